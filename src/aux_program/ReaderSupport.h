#pragma once

namespace NorvikAux {

/// Has the boxes of the program's windows that choose from a list (the calendar's month and
/// year) read with their value, and say the value the keys give them through a notice of their
/// window, as Lumis's own boxes do (ComboBoxAccessible). Once a run, before such a box is read.
void readBoxesWithTheirValue();

} // namespace NorvikAux
