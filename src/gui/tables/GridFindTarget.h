#pragma once

namespace Lumis {

class FlexGrid;

/// What the grid find dialog (frmLocalizar) needs of the window it is bound to.
class GridFindTarget
{
public:
    virtual ~GridFindTarget() = default;

    /// The grid to search. \a pUsaIndex: a window that keeps an array of grids answers the one
    /// its current index selects; a window of one grid answers that grid either way.
    virtual FlexGrid *gridToSearch(bool pUsaIndex) const = 0;
    /// Makes \a pRow the current and top row and highlights it (the dialog's hit).
    virtual void Localizar(int pRow) = 0;
};

} // namespace Lumis
