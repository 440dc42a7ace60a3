// Binds the input, a record line, to the boxes of its record dialog in every version that has
// its record type, runs the version's field rules and key filters on the values, and rebuilds
// the line: a rebuilt line is a whole record, and binding it and rebuilding it again changes
// nothing.

#include "FuzzInput.h"

#include "core/dictionary/LineBinding.h"
#include "core/dictionary/modConvenios.h"
#include "core/document/RecordKey.h"
#include "core/document/Windows1252.h"
#include "core/layouts/FieldRuleDispatch.h"
#include "core/layouts/legacy/LegacyDialogFields.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <memory>

using namespace Lumis;
using namespace Lumis::Fuzz;

namespace {

/// The layout dictionaries of the versions of the version table that have one, built once.
const std::vector<std::shared_ptr<const clsConvenio>> &dictionaries()
{
    static const std::vector<std::shared_ptr<const clsConvenio>> built = [] {
        std::vector<std::shared_ptr<const clsConvenio>> all;
        for (const LayoutVersion &version : layoutVersions()) {
            if (!version.dictionary)
                continue;
            buildLiveDictionary(*version.dictionary);
            all.push_back(modConvenios::gConvenio());
        }
        return all;
    }();
    return built;
}

BuiltLine rebuild(const clsTR &tr, const BoxTexts &boxes)
{
    return tr.sTipo == u"90" ? modConvenios::MontaLinhaTR90(tr, boxes)
                             : modConvenios::MontaLinha(tr, boxes);
}

/// Each key the box's own characters would type, through the version's key filter.
void typeInto(const clsTR &tr, const QString &box, const QString &texto)
{
    for (const QChar character : texto)
        modConvenios::ControlaKeyPress(box, tr, character.unicode());
}

void checkDictionaryRecord(const clsConvenio &dictionary, const QString &line)
{
    const std::shared_ptr<const clsTR> tr
            = dictionary.Retorna_TR_Tipo(modConvenios::RetornaTipoTR(line));
    if (!tr)
        return;
    const BoxTexts boxes = modConvenios::RetornaValoresSemEspacos(*tr, line);
    modConvenios::ValidaCampos(*tr, boxes);
    for (const clsCampo &field : tr->Retorna_Campos()) {
        modConvenios::helpPanelOf(field);
        if (field.CaixaTexto.isEmpty())
            continue;
        modConvenios::PreencheNomes(field.CaixaTexto, *tr);
        typeInto(*tr, field.CaixaTexto, boxes.value(field.CaixaTexto));
    }

    const BuiltLine built = rebuild(*tr, boxes);
    expect(built.line.size() == RecordLineWidth, "a rebuilt line is a whole record");
    expect(modConvenios::RetornaValoresSemEspacos(*tr, built.line) == built.boxes,
           "the boxes show what the rebuilt line holds");
    expect(rebuild(*tr, built.boxes).line == built.line,
           "rebuilding a rebuilt line changes nothing");
}

void checkLegacyRecord(const LegacyRecordFields &record, QStringView key, const QString &line)
{
    const BoxTexts boxes = legacyBoxTexts(record, line);
    const bool accepted = !legacyFirstRefusal(record, boxes);
    for (const LegacyBoxField &field : record.fields) {
        legacyHelpPanel(field);
        for (const QChar character : boxes.value(field.box.toString()))
            legacyFilterKey(field.filter, character.unicode());
    }

    const QString prefix = key.first(record.withSubtype ? 3 : 2).toString();
    const BuiltLine built = legacyBuildLine(record, prefix, boxes);
    expect(built.line.size() == RecordLineWidth, "a rebuilt line is a whole record");
    // A dialog writes only what its checks accept. These boxes keep the blanks that fill their
    // fields.
    if (!accepted)
        return;
    expect(legacyBuildLine(record, prefix, built.boxes).line == built.line,
           "rebuilding from the boxes shown changes nothing");
    expect(legacyBuildLine(record, prefix, legacyBoxTexts(record, built.line)).line == built.line,
           "rebuilding a rebuilt line changes nothing");
}

void checkLegacyRecords(const QString &line)
{
    const QString key = modConvenios::RetornaTipoTR(line);
    for (const LayoutVersion &version : layoutVersions()) {
        if (!version.legacy)
            continue;
        if (const LegacyRecordFields *record
            = legacyDialogRecord(version.legacy->dialogRecords(), key))
            checkLegacyRecord(*record, key, line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString line = Windows1252::decode(
            QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    for (const std::shared_ptr<const clsConvenio> &dictionary : dictionaries()) {
        modConvenios::setGConvenio(dictionary);
        checkDictionaryRecord(*dictionary, line);
    }
    checkLegacyRecords(line);
    return 0;
}
