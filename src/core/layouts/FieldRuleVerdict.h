#pragma once

#include <QString>

namespace Lumis {

/// The field that stopped a record's update: its box (objectName) and the message to show there.
struct FieldRefusal
{
    QString box;
    QString message;
};

} // namespace Lumis
