#pragma once

namespace Lumis {

/// The commands the main window's table tools send to the active lookup-table window.
class TableCommands
{
public:
    virtual ~TableCommands() = default;

    /// Puts the text of the grid's current cell on the clipboard.
    virtual void Copia() = 0;
    /// Sorts on the current column (\a pAsc ascending) and highlights the first row, now current.
    virtual void Classifica(bool pAsc) = 0;
    /// Shows the grid find dialog bound to this window.
    virtual void ExibirLocalizar() = 0;
};

} // namespace Lumis
