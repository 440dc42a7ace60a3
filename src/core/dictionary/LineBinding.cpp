/*
 * Moves text between a record line and its dialog's boxes using a clsTR's field layout. Splitting
 * reads each boxed field's slice by its position; rebuilding appends padded box values after the
 * record key. The two rebuild variants differ only in how they write an empty numeric field. Help
 * panel texts come from a field's name, format, width and help.
 */
#include "core/dictionary/LineBinding.h"

#include "core/common/Blanks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Lumis::modConvenios {

namespace {

enum class VazioNumerico { Zeros, Brancos };

// Numeric fields are padded with zeros on the left and keep the rightmost Tamanho characters: at
// width 4, "123" gives "0123" and "12345" gives "2345". Other formats are padded with blanks on
// the right and keep the leftmost characters.
QString preenche(const clsCampo &field, const QString &valor, VazioNumerico emptyNumbers)
{
    const qsizetype tamanho = field.Tamanho;
    if (field.Formato == u"N") {
        if (valor.isEmpty() && emptyNumbers == VazioNumerico::Brancos)
            return QString(tamanho, u' ');
        return QString(QString(tamanho, u'0') + valor).right(tamanho);
    }
    return QString(valor + QString(tamanho, u' ')).left(tamanho);
}

BuiltLine montaLinha(const clsTR &tr, const BoxTexts &boxes, VazioNumerico emptyNumbers)
{
    BuiltLine built{tr.sTipo, {}};
    for (const clsCampo &field : tr.Retorna_Campos()) {
        if (!field.hasBox())
            continue;
        const QString preenchido
                = preenche(field, trimBlanks(boxes.value(field.CaixaTexto)), emptyNumbers);
        built.line += preenchido;
        // The box gets its padded value back trimmed of blanks, so a numeric box shows its leading
        // zeros after a rebuild.
        built.boxes.insert(field.CaixaTexto, trimBlanks(preenchido));
    }
    return built;
}

} // namespace

BoxTexts RetornaValoresSemEspacos(const clsTR &tr, QStringView line)
{
    BoxTexts boxes;
    for (const clsCampo &field : tr.Retorna_Campos()) {
        if (field.hasBox())
            boxes.insert(field.CaixaTexto,
                         trimBlanks(line.mid(field.PosicaoIni - 1, field.Tamanho)));
    }
    return boxes;
}

BuiltLine MontaLinha(const clsTR &tr, const BoxTexts &boxes)
{
    return montaLinha(tr, boxes, VazioNumerico::Zeros);
}

BuiltLine MontaLinhaTR90(const clsTR &tr, const BoxTexts &boxes)
{
    return montaLinha(tr, boxes, VazioNumerico::Brancos);
}

std::optional<HelpPanel> PreencheNomes(const QString &box, const clsTR &tr)
{
    const QList<clsCampo> &fields = tr.Retorna_Campos();
    const auto field = std::find_if(fields.cbegin(), fields.cend(), [&](const clsCampo &c) {
        return c.hasBox() && c.CaixaTexto == box;
    });
    if (field == fields.cend())
        return std::nullopt;
    return helpPanelOf(*field);
}

HelpPanel helpPanelOf(const clsCampo &field)
{
    std::optional<QString> tipo;
    if (field.Formato == u"X")
        tipo = u"Alfanumérico"_s;
    else if (field.Formato == u"N")
        tipo = u"Numérico"_s;
    return HelpPanel{field.DenominacaoCampo, tipo, widthInPositions(field.Tamanho),
                     field.DescricaoConteudo};
}

QString widthInPositions(int tamanho)
{
    // Only widths below 2 take the singular, so 0 and 1 both read "posição".
    return QString::number(tamanho) + (tamanho < 2 ? u" posição"_s : u" posições"_s);
}

} // namespace Lumis::modConvenios
