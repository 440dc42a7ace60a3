/*
 * Builds the SearchLayout that find and replace consult, in two kinds: one passes each question to
 * the fixed legacy tables of a LegacyVersion, and the other answers from a layout dictionary it
 * holds by shared pointer. searchLayoutFor chooses by version name: a row of the version table
 * makes its own layout, and any other name falls back to the live dictionary. Both kinds answer
 * the same five questions, so the search code never sees which kind it holds.
 */
#include "core/search/SearchLayout.h"

#include "core/common/Blanks.h"
#include "core/dictionary/modConvenios.h"
#include "core/layouts/FindSupport.h"
#include "core/layouts/legacy/LegacyModules.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"

#include <optional>

namespace Lumis {

namespace {

/// The fixed tables of a version of the legacy family.
class LegacySearchLayout final : public SearchLayout
{
public:
    explicit LegacySearchLayout(LegacyVersion version)
        : m_version(version)
    { }

    QStringList recordTypes() const override { return legacyRecordKeys(m_version); }

    QList<SearchColumnEntry> columnEntries(const QString &tipo) const override
    {
        return legacyColumnItems(m_version, tipo);
    }

    qint16 columnWidth(const QString &tipo, qint32 coluna) const override
    {
        return legacyFieldWidth(m_version, tipo, coluna, false);
    }

    qint16 columnIndex(const QString &tipo, qint32 posicao, qint32 inicioLinha) const override
    {
        return legacyColumnIndex(m_version, tipo, posicao, inicioLinha);
    }

    // The legacy rules get a copy, so whatever they do to it, the caller's valor stays as typed
    // and is what gets written; only the answer and any message count.
    bool replacementAllowed(const QString &tipo, qint32 coluna, QString &valor,
                            const MessageSink &message) const override
    {
        // These rules judge a copy: the value is written as the user typed it.
        QString copia = valor;
        return legacyReplacementAllowed(m_version, tipo, coluna, copia, message);
    }

private:
    LegacyVersion m_version;
};

/// A layout dictionary (142/02, 76/03).
class DictionarySearchLayout final : public SearchLayout
{
public:
    explicit DictionarySearchLayout(std::shared_ptr<const clsConvenio> convenio)
        : m_convenio(std::move(convenio))
    { }

    QStringList recordTypes() const override
    {
        return modConvenios::recordTypeKeys(m_convenio.get());
    }

    QList<SearchColumnEntry> columnEntries(const QString &tipo) const override
    {
        return modConvenios::columnItems(recordType(tipo));
    }

    qint16 columnWidth(const QString &tipo, qint32 coluna) const override
    {
        return modConvenios::Find_LargurasTR(recordType(tipo), coluna, false);
    }

    qint16 columnIndex(const QString &tipo, qint32 posicao, qint32 inicioLinha) const override
    {
        return modConvenios::Find_IndiceTR(recordType(tipo), posicao, inicioLinha);
    }

    bool replacementAllowed(const QString &tipo, qint32 coluna, QString &valor,
                            const MessageSink &message) const override
    {
        // The rules come from the version table entry named after the dictionary's sNome; with no
        // dictionary or no such entry, every value passes.
        const DictionaryVersion *version
                = m_convenio ? dictionaryVersionNamed(m_convenio->sNome) : nullptr;
        if (!version)
            return true;
        // A column the record type does not have is never written into.
        const clsTR *tr = recordType(tipo);
        // Columns run from 0 to Quantidade_Campos() - 1, so with 5 fields, column 5 or -1 is
        // refused before any field is read.
        if (!tr || coluna < 0 || coluna >= tr->Quantidade_Campos())
            return false;
        // The caller's string itself is trimmed, so the trimmed text is both what is checked and
        // what gets written.
        valor = trimBlanks(valor);
        if (const std::optional<QString> refusal
            = version->checkField(tr->Retorna_Campo(coluna + 1), valor)) {
            message(*refusal);
            return false;
        }
        return true;
    }

private:
    // The record type lives as long as the dictionary this layout holds.
    const clsTR *recordType(const QString &tipo) const
    {
        // With no dictionary this yields null, which replacementAllowed refuses as a missing
        // column.
        return m_convenio ? m_convenio->Retorna_TR_Tipo(tipo).get() : nullptr;
    }

    std::shared_ptr<const clsConvenio> m_convenio;
};

} // namespace

std::unique_ptr<SearchLayout> legacySearchLayout(LegacyVersion version)
{
    return std::make_unique<LegacySearchLayout>(version);
}

std::unique_ptr<SearchLayout> liveDictionarySearchLayout()
{
    return std::make_unique<DictionarySearchLayout>(modConvenios::gConvenio());
}

std::unique_ptr<SearchLayout> searchLayoutFor(const QString &versionName)
{
    const LayoutVersion *version = layoutVersionNamed(versionName);
    return version ? version->createSearchLayout() : liveDictionarySearchLayout();
}

} // namespace Lumis
