#pragma once

#include "core/dictionary/clsTR.h"
#include "gui/dialogs/RecordBox.h"
#include "gui/dialogs/RecordDialog.h"
#include "gui/navigation/DictionaryNavigation.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <span>

// What the tests of the record dialogs share: designs as the dialogs state them, and the checks
// of title, boxes, labels, bound fields and tab order.
namespace Lumis::DialogTestSupport {

using namespace Qt::StringLiterals;

// A box in tab order with its label, the field it edits and that field's width.
struct ExpectedBox
{
    QStringView box;
    QStringView label;
    QStringView field;
    int width;
};

struct ExpectedDialog
{
    QStringView name;
    QStringView title;
    std::span<const ExpectedBox> boxes;
};

inline QString labelOf(const RecordDialog &dialog, const QWidget *box)
{
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->buddy() == box)
            return label->text();
    return {};
}

// The next widget that Tab reaches after \a widget.
inline QWidget *nextTabStop(QWidget *widget)
{
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && !(next->focusPolicy() & Qt::TabFocus))
        next = next->nextInFocusChain();
    return next;
}

// Compares the loaded, hidden dialog \a form with its design \a expected and the record type the
// live dictionary binds to it; Tab runs through the boxes, then "Atualizar" and "Cancelar".
inline void verifyDesign(RecordDialog *form, const ExpectedDialog &expected)
{
    QVERIFY(form);
    QCOMPARE(form->Nome(), expected.name);
    QVERIFY(!form->isVisible());
    QCOMPARE(form->findChild<QGroupBox *>(u"Frame1"_s)->title(), expected.title);
    const auto tr = form->recordType();
    QVERIFY(tr);

    QCOMPARE(form->boxes().size(), qsizetype(expected.boxes.size()));
    QWidget *previous = nullptr;
    for (qsizetype i = 0; i < form->boxes().size(); ++i) {
        RecordBox *box = form->boxes().at(i);
        const ExpectedBox &want = expected.boxes[i];
        QCOMPARE(box->objectName(), want.box);
        QCOMPARE(labelOf(*form, box), want.label);
        QCOMPARE(box->maxLength(), want.width);
        const auto bound
                = std::find_if(tr->Retorna_Campos().cbegin(), tr->Retorna_Campos().cend(),
                               [&](const clsCampo &c) { return c.CaixaTexto == want.box; });
        QVERIFY(bound != tr->Retorna_Campos().cend());
        QCOMPARE(bound->DenominacaoCampo, want.field);
        QCOMPARE(bound->Tamanho, want.width);
        if (previous)
            QCOMPARE(nextTabStop(previous), box);
        previous = box;
    }
    auto *atualizar = form->findChild<QPushButton *>(u"cmdAtualizar"_s);
    auto *cancelar = form->findChild<QPushButton *>(u"cmdCancelar"_s);
    QCOMPARE(nextTabStop(previous), atualizar);
    QCOMPARE(nextTabStop(atualizar), cancelar);
    QCOMPARE(cancelar->text(), u"Editar");
    QVERIFY(atualizar->isHidden());
}

// Shows \a form in the main window and answers the widget that "Editar" gives the focus; leaves
// the form hidden in view mode again.
inline QWidget *focusAfterEditar(RecordDialog *form)
{
    QWidget *mainWindow = form->QWidget::window();
    mainWindow->show();
    QApplication::setActiveWindow(mainWindow);
    if (!QTest::qWaitForWindowActive(mainWindow))
        return nullptr;
    modConvenios::showDialog(*form);
    form->findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    QWidget *focused = QApplication::focusWidget();
    form->findChild<QPushButton *>(u"cmdCancelar"_s)->click();
    modConvenios::hideCurrentDialog();
    return focused;
}

} // namespace Lumis::DialogTestSupport
