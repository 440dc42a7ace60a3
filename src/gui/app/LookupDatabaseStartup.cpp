#include "gui/app/LookupDatabaseStartup.h"

#include "core/database/LookupQueries.h"
#include "core/database/LookupStartup.h"
#include "gui/common/WarningBox.h"

namespace Lumis {

DatabaseGate openLookupDatabase()
{
    connectLookupDatabase([](const QString &text) { modGeneral::Mensagem(text); });
    DatabaseGate gate;
    gate.connectionOpen = modGeneral::isLookupConnectionOpen();
    if (const auto minimum = readMinimumProgramVersion()) {
        gate.minimumVersionRead = true;
        gate.minimumVersion = *minimum;
    }
    return gate;
}

} // namespace Lumis
