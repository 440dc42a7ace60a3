#pragma once

#include <QString>

namespace Lumis {

/// The field that stopped a record's update: its box (objectName) and the message to show there.
struct CampoRecusado
{
    QString caixa;
    QString mensagem;
};

} // namespace Lumis
