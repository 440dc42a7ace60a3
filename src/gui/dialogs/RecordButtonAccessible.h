#pragma once

#include "accessibility/ShownWidgetAccessible.h"

class QPushButton;

namespace Lumis {

class RecordDialog;

/// What a screen reader reads of a record dialog's button ("Atualizar", "Editar", "Cancelar"):
/// what Qt gives a push button (named by its text, default and pressed as it is, pressed by its
/// action), but a button whose press the dialog would refuse (hidden, or its dialog not the one on
/// screen) offers no press. Qt's bridge answers every press it passes on True, whatever the
/// button then does: a voice-control tool that pressed a hidden dialog's "Editar" heard it done.
/// Offered no press, the tool is answered a failure.
class RecordButtonAccessible : public ShownWidgetAccessible
{
public:
    explicit RecordButtonAccessible(QPushButton *button);

    /// Makes Qt's accessibility give every record dialog's button this interface (once a run).
    static void install();

    /// Whether \a button is a record dialog's: other buttons answer through Qt's own interface.
    static bool serves(const QPushButton &button);

    QString text(QAccessible::Text type) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QPushButton *button() const;
    /// Whether the dialog acts on the button's press: the button enabled and in sight, in the
    /// dialog on screen.
    bool isPressable() const;
};

} // namespace Lumis
