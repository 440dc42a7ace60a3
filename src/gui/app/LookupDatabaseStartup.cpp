#include "gui/app/LookupDatabaseStartup.h"

#include "core/database/LookupQueries.h"
#include "core/database/LookupStartup.h"
#include "gui/common/WarningBox.h"

#include <QDebug>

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

DatabaseGate openInstalledLookupDatabase(const QString &installedData, BuildingLockWait wait)
{
    wait.tellWaiting = [](const QString &text) { qInfo().noquote() << text; };
    if (const auto setUp = setUpOwnLookupInstance(installedData, wait); !setUp)
        qWarning().noquote() << "The lookup database could not be created:" << setUp.message();
    return openLookupDatabase();
}

} // namespace Lumis
