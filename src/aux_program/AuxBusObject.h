#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>

namespace NorvikAux {

class clsAux;

/// One auxiliary object on the bus: its adaptor forwards the calls here, where the caller is
/// checked against the object's creator before they reach the object. The picked date goes to
/// the creator alone.
class AuxBusObject
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT

public:
    AuxBusObject(clsAux *object, const QString &owner, const QString &path,
                 const QDBusConnection &connection);

public Q_SLOTS:
    void ExibeCalendario(const QString &pAppName);
    qulonglong ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight, const QString &pText);
    void ShowAguarde(const QString &pMsg);
    void AtualizaMsgAguarde(const QString &pMsg);
    void HideAguarde();

private:
    bool isCalledByOwner();
    void sendDataSelecionada(QDate pData);

    clsAux *m_object;
    QString m_owner;
    QString m_path;
    QDBusConnection m_connection;
};

} // namespace NorvikAux
