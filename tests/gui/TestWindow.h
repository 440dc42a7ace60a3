#pragma once

#include "gui/common/NamedWindow.h"

#include <QStringList>
#include <QCloseEvent>
#include <QWidget>

/// A loaded program window for tests: answers a given Nome and records the table commands that
/// reach it by member name.
class TestWindow
    : public QWidget
    , public Lumis::NamedWindow
{
    Q_OBJECT

public:
    explicit TestWindow(const QString &nome, const QString &objectName = QString())
        : NamedWindow(this)
        , m_nome(nome)
    {
        setObjectName(objectName.isEmpty() ? nome : objectName);
    }

    QString Nome() const override { return m_nome; }

    Q_INVOKABLE void Copia() { calls << QStringLiteral("Copia"); }
    Q_INVOKABLE void Classifica(bool pAsc)
    {
        calls << (pAsc ? QStringLiteral("Classifica(true)") : QStringLiteral("Classifica(false)"));
    }
    Q_INVOKABLE void ExibirLocalizar() { calls << QStringLiteral("ExibirLocalizar"); }

    QStringList calls;
    bool refusesToClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (refusesToClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }

private:
    QString m_nome;
};
