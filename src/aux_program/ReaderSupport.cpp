#include "aux_program/ReaderSupport.h"

#include "accessibility/ComboBoxAccessible.h"
#include "accessibility/SpokenNotice.h"

#include <QApplication>
#include <QStatusBar>

namespace NorvikAux {

namespace {

// The notice of \a window, made on first use inside a status bar that takes no room, as Lumis's
// main window holds its own: a reader says a notice of a status bar as its message alone, any
// other with its role's name before it ("notificação").
Lumis::SpokenNotice &noticeOf(QWidget &window)
{
    if (auto *notice = window.findChild<Lumis::SpokenNotice *>())
        return *notice;
    auto *bar = new QStatusBar(&window);
    bar->setSizeGripEnabled(false);
    bar->setGeometry(0, 0, 0, 0);
    bar->show();
    return *new Lumis::SpokenNotice(bar);
}

// A box's value changes by the keys while it holds the focus, in the active window.
void sayInTheActiveWindow(const QString &value)
{
    if (QWidget *window = QApplication::activeWindow())
        noticeOf(*window).say(value);
}

} // namespace

void readBoxesWithTheirValue()
{
    Lumis::ComboBoxAccessible::install(sayInTheActiveWindow);
}

} // namespace NorvikAux
