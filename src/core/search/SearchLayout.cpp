#include "core/search/SearchLayout.h"

#include "core/common/Blanks.h"
#include "core/dictionary/modConvenios.h"
#include "core/layouts/FindSupport.h"
#include "core/layouts/legacy/LegacyModules.h"
#include "core/layouts/v142_02/modConv142_02.h"
#include "core/layouts/v76_03/modConv76_03.h"

#include <optional>

namespace Lumis {

namespace {

/// A version's check of one dictionary field: the message of a refused value, nothing when the
/// value passes.
using FieldCheck = std::optional<QString> (*)(const clsCampo &campo, const QString &valor);

struct DictionaryFieldCheck
{
    QString (*nomeConvenio)();
    FieldCheck valida;
};

// One row per dictionary version; a dictionary of any other version accepts every value.
// clang-format off
const DictionaryFieldCheck dictionaryFieldChecks[] = {
    {&modConv142_02::RetornaNomeConvenio, &modConv142_02::ValidaCampo},
    {&modConv76_03::RetornaNomeConvenio,  &modConv76_03::ValidaCampo},
};
// clang-format on

FieldCheck fieldCheckOf(const QString &nomeConvenio)
{
    for (const DictionaryFieldCheck &row : dictionaryFieldChecks)
        if (row.nomeConvenio() == nomeConvenio)
            return row.valida;
    return nullptr;
}

/// The hand-coded tables of 31/99 or 66/98.
template<LegacyVersion Version>
class LegacySearchLayout final : public SearchLayout
{
    using Module = LegacyModule<Version>;

public:
    QStringList recordTypes() const override { return Module::MontaCboTr(); }

    QList<SearchColumnEntry> columnEntries(const QString &tipo) const override
    {
        return Module::MontaCboColunas(tipo);
    }

    qint16 columnWidth(const QString &tipo, qint32 coluna) const override
    {
        return Module::TamanhoCampo(tipo, coluna, false);
    }

    qint16 columnIndex(const QString &tipo, qint32 posicao, qint32 inicioLinha) const override
    {
        return Module::IndiceColuna(tipo, posicao, inicioLinha);
    }

    bool replacementAllowed(const QString &tipo, qint32 coluna, QString &valor,
                            const MessageSink &mensagem) const override
    {
        // These rules judge a copy: the value is written as the user typed it.
        QString copia = valor;
        return Module::ValidaSubstituicao(tipo, coluna, copia, mensagem);
    }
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
        return modConvenios::Find_ListaTRs(m_convenio.get());
    }

    QList<SearchColumnEntry> columnEntries(const QString &tipo) const override
    {
        return modConvenios::Find_ListaCampos(recordType(tipo));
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
                            const MessageSink &mensagem) const override
    {
        const FieldCheck valida = m_convenio ? fieldCheckOf(m_convenio->sNome) : nullptr;
        if (!valida)
            return true;
        // A column the record type does not have is never written into.
        const clsTR *tr = recordType(tipo);
        if (!tr || coluna < 0 || coluna >= tr->Quantidade_Campos())
            return false;
        valor = trimBlanks(valor);
        if (const std::optional<QString> recusa = valida(tr->Retorna_Campo(coluna + 1), valor)) {
            mensagem(*recusa);
            return false;
        }
        return true;
    }

private:
    // The record type lives as long as the dictionary this layout holds.
    const clsTR *recordType(const QString &tipo) const
    {
        return m_convenio ? m_convenio->Retorna_TR_Tipo(tipo).get() : nullptr;
    }

    std::shared_ptr<const clsConvenio> m_convenio;
};

} // namespace

std::unique_ptr<SearchLayout> searchLayoutFor(const QString &nomeConvenio)
{
    const std::optional<LegacyVersion> legacy = legacyVersionFromName(nomeConvenio);
    if (legacy == LegacyVersion::Conv31_99)
        return std::make_unique<LegacySearchLayout<LegacyVersion::Conv31_99>>();
    if (legacy == LegacyVersion::Conv66_98)
        return std::make_unique<LegacySearchLayout<LegacyVersion::Conv66_98>>();
    return std::make_unique<DictionarySearchLayout>(modConvenios::gConvenio());
}

} // namespace Lumis
