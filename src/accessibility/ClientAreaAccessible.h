#pragma once

#include "accessibility/ShownWidgetAccessible.h"

class QMdiArea;

namespace Lumis {

/// What a screen reader reads of a stack of pages (QStackedWidget, as a QTabWidget's) or an MDI
/// area (QMdiArea): a plain client area, as any container widget, with the name it is given. Qt's
/// own interfaces make them layered panes, which a reader names on every way into a control
/// inside, by role alone while they have no name: "painel sobreposto" before the document's text
/// as the main window takes the focus back, and before the find window's first box as it opens.
/// A reader passes a client area without a name in silence; one with a name (the empty document
/// area, "Nenhum arquivo aberto") it reads by its name.
class ClientAreaAccessible : public ShownWidgetAccessible
{
public:
    explicit ClientAreaAccessible(QWidget *area);

    /// Makes Qt's accessibility give every QStackedWidget and QMdiArea this interface (once a
    /// run), before the first of them is read.
    static void install();
};

/// An MDI area's client area: its children are its frames, as in Qt's own interface, not its
/// viewport, which reads focused with the area and holds no name.
class MdiAreaAccessible : public ClientAreaAccessible
{
public:
    explicit MdiAreaAccessible(QMdiArea *area);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> frames() const;
};

} // namespace Lumis
