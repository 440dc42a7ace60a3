#pragma once

#include <QString>

class QWidget;

namespace Lumis::modGeneral {

/// The program's one warning box: \a texto with the exclamation icon, an OK button and the
/// title "Lumis  -  Atenção", shown modally. An enabled \a controle then gets the focus, a line
/// edit with its whole text selected. An hourglass pointer goes back to the default arrow.
void Mensagem(const QString &texto, QWidget *controle = nullptr);

} // namespace Lumis::modGeneral
