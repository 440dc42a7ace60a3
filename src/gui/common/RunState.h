#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

/// State of the running program shared by the main window, the document and the dialogs.
namespace Lumis::modGeneral {

/// The record dialog now shown under the document, or none.
inline QPointer<QWidget> gfrmTRAtual;

/// The Nome of the lookup-table window a grid pop-up was last opened for (or last activated).
inline QString gsTabelaAtiva;

/// The command-bar layout version, part of the layout file's name.
inline qint32 glVersaoLayout = 0;

} // namespace Lumis::modGeneral
