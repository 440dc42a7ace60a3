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

LinhaMontada montaLinha(const clsTR &tr, const TextosCaixas &caixas, VazioNumerico vazio)
{
    LinhaMontada montada{tr.sTipo, {}};
    for (const clsCampo &campo : tr.Retorna_Campos()) {
        if (!campo.temCaixaTexto())
            continue;
        const QString preenchido
                = preenche(campo, trimBlanks(caixas.value(campo.CaixaTexto)), vazio);
        montada.linha += preenchido;
        montada.caixas.insert(campo.CaixaTexto, trimBlanks(preenchido));
    }
    return montada;
}

} // namespace

TextosCaixas RetornaValoresSemEspacos(const clsTR &tr, QStringView linha)
{
    TextosCaixas caixas;
    for (const clsCampo &campo : tr.Retorna_Campos()) {
        if (campo.temCaixaTexto())
            caixas.insert(campo.CaixaTexto,
                          trimBlanks(linha.mid(campo.PosicaoIni - 1, campo.Tamanho)));
    }
    return caixas;
}

LinhaMontada MontaLinha(const clsTR &tr, const TextosCaixas &caixas)
{
    return montaLinha(tr, caixas, VazioNumerico::Zeros);
}

LinhaMontada MontaLinhaTR90(const clsTR &tr, const TextosCaixas &caixas)
{
    return montaLinha(tr, caixas, VazioNumerico::Brancos);
}

std::optional<PainelAjuda> PreencheNomes(const QString &caixa, const clsTR &tr)
{
    const QList<clsCampo> &campos = tr.Retorna_Campos();
    const auto campo = std::find_if(campos.cbegin(), campos.cend(), [&](const clsCampo &c) {
        return c.temCaixaTexto() && c.CaixaTexto == caixa;
    });
    if (campo == campos.cend())
        return std::nullopt;
    return PainelDoCampo(*campo);
}

PainelAjuda PainelDoCampo(const clsCampo &campo)
{
    std::optional<QString> tipo;
    if (campo.Formato == u"X")
        tipo = u"Alfanumérico"_s;
    else if (campo.Formato == u"N")
        tipo = u"Numérico"_s;
    return PainelAjuda{campo.DenominacaoCampo, tipo, TamanhoEmPosicoes(campo.Tamanho),
                       campo.DescricaoConteudo};
}

QString TamanhoEmPosicoes(int tamanho)
{
    return QString::number(tamanho) + (tamanho < 2 ? u" posição"_s : u" posições"_s);
}

} // namespace Lumis::modConvenios
