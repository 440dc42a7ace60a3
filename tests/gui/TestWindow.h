#pragma once

#include "gui/common/NamedWindow.h"
#include "gui/tables/TableCommands.h"

#include <QStringList>
#include <QCloseEvent>
#include <QWidget>

/// A loaded program window for tests: answers a given Nome and records the table commands that
/// reach it.
class TestWindow
    : public QWidget
    , public Lumis::NamedWindow
    , public Lumis::TableCommands
{
    Q_OBJECT

public:
    explicit TestWindow(const QString &nome, const QString &objectName = QString())
        : NamedWindow(this)
        , m_nome(nome)
    {
        // With no object name given, the name doubles as the object name, so two windows built
        // with one name share it.
        setObjectName(objectName.isEmpty() ? nome : objectName);
    }

    QString Nome() const override { return m_nome; }

    void Copia() override { calls << QStringLiteral("Copia"); }
    void Classifica(bool pAsc) override
    {
        calls << (pAsc ? QStringLiteral("Classifica(true)") : QStringLiteral("Classifica(false)"));
    }
    void ExibirLocalizar() override { calls << QStringLiteral("ExibirLocalizar"); }

    QStringList calls;
    bool refusesToClose = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        // Ignoring the event keeps the window open; otherwise the base class handles the close.
        if (refusesToClose)
            event->ignore();
        else
            QWidget::closeEvent(event);
    }

private:
    QString m_nome;
};
