#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <QVariantList>

#include <functional>

namespace NorvikAux {

class AuxCallQueue;
class clsAux;

/// The refusal of \a request, a call on an object that is not there (or no longer).
QDBusMessage noSuchObject(const QDBusMessage &request);

/// One auxiliary object on the bus: its adaptor forwards the calls here, where the caller is
/// checked against the object's creator before they wait their turn for the object in the
/// program's call queue; each is answered once it has run. The picked date goes to the creator
/// alone.
class AuxBusObject
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT

public:
    AuxBusObject(clsAux *object, const QString &owner, const QString &path,
                 const QDBusConnection &connection, AuxCallQueue &calls);

public Q_SLOTS:
    void ExibeCalendario(const QString &pAppName);
    qulonglong ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight, const QString &pText);
    void ShowAguarde(const QString &pMsg);
    void AtualizaMsgAguarde(const QString &pMsg);
    void HideAguarde();

private:
    bool isCalledByOwner();
    /// Queues the call being delivered, carrying \a textSize characters of text, to run \a call
    /// on the object in its turn and answer what it returns.
    void answerInTurn(qsizetype textSize, std::function<QVariantList(clsAux &)> call);
    /// The same for a call answered without values.
    void runInTurn(qsizetype textSize, std::function<void(clsAux &)> call);
    void sendDataSelecionada(QDate pData);

    clsAux *m_object;
    QString m_owner;
    QString m_path;
    QDBusConnection m_connection;
    AuxCallQueue &m_calls;
};

} // namespace NorvikAux
