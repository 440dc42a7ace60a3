#pragma once

class QWidget;

namespace Lumis {

/// Tells a screen reader that \a widget holds the focus, at its current item where it is a view
/// that has one (a table's current cell), as Qt's view tells each move of it: a reader told
/// the view alone reads the whole view, not the item the user is on. Does nothing while no
/// reader listens.
void tellFocusAtCurrentItem(QWidget &widget);

} // namespace Lumis
