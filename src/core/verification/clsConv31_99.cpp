/*
 * Builds the 31/99 checker from the shared fixed-layout tables and replaces the record 10 check
 * with the legacy header check, which reads the header codes as characters.
 */
#include "core/verification/clsConv31_99.h"

#include "core/verification/LegacyRecordChecks.h"
#include "core/versions/LayoutVersions.h"

namespace Lumis {

namespace {

// There is no row for key "10" because record 10 goes through the VerificaTR10 override below, not
// through these tables.
constexpr FileChecker::RecordChecks Records[] = {
        {u"50", LegacyRecordChecks::VerificaTR50},
        {u"51", LegacyRecordChecks::VerificaTR51},
        {u"53", LegacyRecordChecks::VerificaTR53},
        {u"54", LegacyRecordChecks::VerificaTR54_3199},
        {u"70", LegacyRecordChecks::VerificaTR70_AteCFOP_3199,
         LegacyRecordChecks::VerificaTR70_Valores},
        {u"71", LegacyRecordChecks::VerificaTR71},
        {u"75", LegacyRecordChecks::VerificaTR75_3199},
};

} // namespace

// Stops at the first failure and accepts only S or N as the document status. Records 54 and 75 are
// counted so that a 54 without a 75 is reported.
clsConv31_99::clsConv31_99(QObject *parent)
    : FileChecker(VersionRules{.stopsAtFirstFailure = true,
                               .countsItemsAndProducts = true,
                               .itemsWithoutProducts = u"Existe Tr54 sem Tr75. Arquivo incompleto.",
                               .hasExportRecords = false,
                               .documentStatusCodes = u"S|N",
                               .freightCodes = u"",
                               .records = Records},
                  parent)
{ }

bool clsConv31_99::VerificaTR10(qint32 lLinha)
{
    return checkLegacyHeader(lLinha, layoutVersionOf(LegacyVersion::Conv31_99).code,
                             HeaderCodes::Characters);
}

} // namespace Lumis
