// Finds and replaces in a document of the input's bytes, with criteria, answers and commands
// taken from the input, as the find window drives the search of one layout version; then undoes
// every replacement: the bytes must come back exactly.

#include "FuzzInput.h"

#include "core/dictionary/modConvenios.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/search/DocumentSearch.h"
#include "core/search/SearchLayout.h"
#include "core/search/SearchTextCheck.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <QStringList>

#include <memory>

using namespace Lumis;
using namespace Lumis::Fuzz;

namespace {

constexpr int MaximumCommands = 8;
constexpr int MaximumTextLength = 6;

/// The window's side, answering each question from the input (No once it is used up).
struct InputInteraction : SearchInteraction
{
    explicit InputInteraction(FuzzInput &choices)
        : input(choices)
    { }
    void warn(const QString &, Focus) override { }
    int ask(const QString &) override { return input.number(1) == 1 ? 6 : 7; }
    void showHit(qint32, qint16, const QString &) override { }
    void cycleChanged(bool) override { }
    void setBusy(bool) override { }
    void replacementTextChanged(const QString &) override { }

    FuzzInput &input;
};

struct Version
{
    QString name;
    std::shared_ptr<const clsConvenio> dictionary;
};

/// The versions of the version table, in its order, their layout dictionaries built once.
const std::vector<Version> &versions()
{
    static const std::vector<Version> all = [] {
        std::vector<Version> built;
        for (const LayoutVersion &version : layoutVersions()) {
            std::shared_ptr<const clsConvenio> dictionary;
            if (version.dictionary) {
                buildLiveDictionary(*version.dictionary);
                dictionary = modConvenios::gConvenio();
            }
            built.push_back({version.name.toString(), dictionary});
        }
        return built;
    }();
    return all;
}

/// A text to find: mostly a piece of one of the document's lines, so that there are hits.
QString textToFind(FuzzInput &input, const TextDocument &document)
{
    if (input.number(3) == 0)
        return input.text(MaximumTextLength);
    const QString line = document.lineText(qint32(input.number(quint32(document.lineCount()))));
    return line.mid(input.number(127), input.number(MaximumTextLength - 1) + 1);
}

SearchCriteria readCriteria(FuzzInput &input, const SearchLayout &layout,
                            const TextDocument &document)
{
    const QStringList types = layout.recordTypes();
    SearchCriteria criteria;
    criteria.tipo = types.value(qsizetype(input.number(quint32(types.size()))));
    criteria.coluna = qint32(input.number(quint32(layout.columnEntries(criteria.tipo).size()))) - 1;
    criteria.texto = textToFind(input, document);
    criteria.caseSensitive = input.number(1) == 1;
    return criteria;
}

/// The window refuses texts that no record holds before the search sees them.
bool windowAccepts(const SearchCriteria &criteria, const QString &substituto)
{
    return !searchTextRefusal(criteria.texto, SearchText::ToFind)
           && !searchTextRefusal(substituto, SearchText::Replacement);
}

void runCommands(FuzzInput &input, DocumentSearch &search, TextDocument &document,
                 const SearchCriteria &criteria, const QString &substituto)
{
    for (int count = int(input.number(MaximumCommands)); count > 0; --count) {
        switch (input.number(3)) {
        case 0:
            search.LocalizarNoDocumento(document, criteria, input.number(1) == 1);
            break;
        case 1:
            search.Substituir(document, criteria, substituto);
            break;
        case 2:
            search.SubstituirTudo(document, criteria, substituto);
            break;
        default:
            search.criteriaChanged();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const Version &version = versions().at(input.number(quint32(versions().size() - 1)));
    const QByteArray bytes = input.rest();

    modDocument::gsConvenio = version.name;
    modConvenios::setGConvenio(version.dictionary);
    TextDocument document;
    document.setBuffer(DocumentBuffer(bytes));
    const std::unique_ptr<SearchLayout> layout = searchLayoutFor(version.name);

    const SearchCriteria criteria = readCriteria(input, *layout, document);
    const QString substituto = input.text(MaximumTextLength);
    qint64 foundStart = 0;
    qint64 foundEnd = 0;
    const auto characters = quint32(document.buffer().characterCount());
    DocumentSearch::ProcuraTextoDocumento(document, criteria.texto, input.number(characters),
                                          qint64(input.number(characters + 1)) - 1, foundStart,
                                          foundEnd, criteria.caseSensitive);
    if (!windowAccepts(criteria, substituto))
        return 0;

    InputInteraction interaction(input);
    DocumentSearch search(*layout, interaction);
    const qint32 lines = document.lineCount();
    runCommands(input, search, document, criteria, substituto);
    expect(document.lineCount() == lines, "a replacement never splits or joins records");
    while (document.canUndo())
        document.undo();
    expect(document.buffer().toBytes() == bytes, "undoing every replacement brings the bytes back");
    return 0;
}
