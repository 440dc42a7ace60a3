/*
 * Checks that the version registrations and the layout versions list the same codes in the same
 * order. It also checks that building the dictionary named after each dictionary version leaves
 * the current convenio carrying that version's name.
 */
#include "core/dictionary/modConvenios.h"
#include "core/versions/LayoutVersions.h"
#include "gui/navigation/Navigators.h"
#include "gui/versions/VersionRegistrations.h"

#include <QTest>

using namespace Lumis;

class TestVersionRegistrations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneRegistrationPerVersion();
    void dictionaryVersionsBuildTheirOwn();
};

void TestVersionRegistrations::oneRegistrationPerVersion()
{
    QList<char16_t> registered;
    for (const VersionRegistration &registration : versionRegistrations())
        registered.append(registration.code);
    QList<char16_t> versions;
    for (const LayoutVersion &version : layoutVersions())
        versions.append(version.code);
    // The lists compare element by element, so a missing, doubled or reordered registration fails
    // here.
    QCOMPARE(registered, versions);
}

/// Each dictionary version's registration builds that version's dictionary for its files.
void TestVersionRegistrations::dictionaryVersionsBuildTheirOwn()
{
    registerLayoutVersions();
    for (const LayoutVersion &version : layoutVersions()) {
        if (!version.dictionary)
            continue;
        DocumentNavigators::buildDictionary(version.name.toString());
        QCOMPARE(modConvenios::gConvenio()->sNome, version.name);
    }
}

QTEST_MAIN(TestVersionRegistrations)
#include "tst_versionregistrations.moc"
