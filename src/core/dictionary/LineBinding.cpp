#include "core/dictionary/LineBinding.h"

#include "core/common/Blanks.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Lumis::modConvenios {

namespace {

enum class VazioNumerico { Zeros, Brancos };

QString preenche(const clsCampo &campo, const QString &valor, VazioNumerico vazio)
{
    const qsizetype tamanho = campo.Tamanho;
    if (campo.Formato == u"N") {
        if (valor.isEmpty() && vazio == VazioNumerico::Brancos)
            return QString(tamanho, u' ');
        return QString(QString(tamanho, u'0') + valor).right(tamanho);
    }
    return QString(valor + QString(tamanho, u' ')).left(tamanho);
}

BuiltLine montaLinha(const clsTR &tr, const BoxTexts &boxes, VazioNumerico vazio)
{
    BuiltLine montada{tr.sTipo, {}};
    for (const clsCampo &campo : tr.Retorna_Campos()) {
        if (!campo.temCaixaTexto())
            continue;
        const QString preenchido
                = preenche(campo, trimBlanks(boxes.value(campo.CaixaTexto)), vazio);
        montada.linha += preenchido;
        montada.boxes.insert(campo.CaixaTexto, trimBlanks(preenchido));
    }
    return montada;
}

} // namespace

BoxTexts RetornaValoresSemEspacos(const clsTR &tr, QStringView linha)
{
    BoxTexts boxes;
    for (const clsCampo &campo : tr.Retorna_Campos()) {
        if (campo.temCaixaTexto())
            boxes.insert(campo.CaixaTexto,
                          trimBlanks(linha.mid(campo.PosicaoIni - 1, campo.Tamanho)));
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
    const QList<clsCampo> &campos = tr.Retorna_Campos();
    const auto campo = std::find_if(campos.cbegin(), campos.cend(), [&](const clsCampo &c) {
        return c.temCaixaTexto() && c.CaixaTexto == box;
    });
    if (campo == campos.cend())
        return std::nullopt;
    return PainelDoCampo(*campo);
}

HelpPanel PainelDoCampo(const clsCampo &campo)
{
    std::optional<QString> tipo;
    if (campo.Formato == u"X")
        tipo = u"Alfanumérico"_s;
    else if (campo.Formato == u"N")
        tipo = u"Numérico"_s;
    return HelpPanel{campo.DenominacaoCampo, tipo, TamanhoEmPosicoes(campo.Tamanho),
                       campo.DescricaoConteudo};
}

QString TamanhoEmPosicoes(int tamanho)
{
    return QString::number(tamanho) + (tamanho < 2 ? u" posição"_s : u" posições"_s);
}

} // namespace Lumis::modConvenios
