#pragma once

#include <QDate>
#include <QObject>

namespace NorvikAux {

class AuxWindows;

/// One auxiliary object of a client: it shows the program's shared windows on the client's
/// behalf and reports the day picked in the drop-down calendar it opened. Its end closes the
/// windows it showed that no other living object showed too (AuxWindows).
class clsAux : public QObject
{
    Q_OBJECT

public:
    explicit clsAux(AuxWindows &windows, QObject *parent = nullptr);
    ~clsAux() override;

    void ExibeCalendario(const QString &pAppName);
    quint64 ExibeCalendarioDropDown(int pLeft, int pTop, int pHeight, const QString &pText);
    void ShowAguarde(const QString &pMsg);
    void AtualizaMsgAguarde(const QString &pMsg);
    void HideAguarde();

    /// Raises DataSelecionada(); called by the drop-down this object opened.
    void DisparaDataSelecionada(QDate pData);

Q_SIGNALS:
    void DataSelecionada(QDate pData);

private:
    AuxWindows &m_windows;
};

} // namespace NorvikAux
