#pragma once

#include "AuxStandIn.h"

/// Stands in for the auxiliary program: creates objects at once, but leaves every call on an
/// object unanswered, as a program that stopped answering does.
class SilentAuxStandIn : public AuxStandIn
{
public:
    SilentAuxStandIn()
        : AuxStandIn([](const QDBusMessage &call, const QDBusConnection &bus) {
            if (call.member() == QStringLiteral("Create"))
                bus.send(call.createReply(QVariant::fromValue(objectPath())));
        })
    { }
};
