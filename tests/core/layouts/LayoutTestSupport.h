#pragma once

#include "core/dictionary/clsTR.h"
#include "core/dictionary/modConvenios.h"
#include "core/layouts/CodeChecks.h"

#include <QTest>

#include <functional>
#include <span>

// What the tests of the dictionary versions share: layout tables as the layouts state them, and
// the field messages and lookups the field rules use.
namespace Lumis::LayoutTestSupport {

using namespace Qt::StringLiterals;

// One field of a layout: name, first position, width, format, box, mandatory flag, check code.
struct ExpectedField
{
    QStringView name;
    int start;
    int width;
    QStringView format;
    QStringView box;
    bool mandatory;
    int check;
};

struct ExpectedLayout
{
    QStringView key;
    QStringView dialog;
    clsTR (*build)();
    std::span<const ExpectedField> fields;
};

// Builds the layout and compares every field with the table; the fields must tile the 126
// characters of a line and each carry a help text.
inline void verifyLayout(const ExpectedLayout &expected)
{
    const clsTR tr = expected.build();
    QCOMPARE(tr.sTipo, expected.key);
    QCOMPARE(tr.Formulario, expected.dialog);
    QCOMPARE(tr.Quantidade_Campos(), int(expected.fields.size()));
    int next = 1;
    for (int i = 0; i < tr.Quantidade_Campos(); ++i) {
        const clsCampo &actual = tr.Retorna_Campo(i + 1);
        const ExpectedField &field = expected.fields[i];
        const QByteArray where = actual.DenominacaoCampo.toUtf8();
        QVERIFY2(actual.Indice == i + 1, where.constData());
        QCOMPARE(actual.DenominacaoCampo, field.name);
        QVERIFY2(actual.PosicaoIni == next, where.constData());
        QVERIFY2(actual.PosicaoIni == field.start, where.constData());
        QVERIFY2(actual.Tamanho == field.width, where.constData());
        QVERIFY2(actual.PosicaoFim == field.start + field.width - 1, where.constData());
        QVERIFY2(actual.Formato == field.format, where.constData());
        QVERIFY2(actual.CaixaTexto == field.box, where.constData());
        QVERIFY2(actual.CampoObrigatorio == field.mandatory, where.constData());
        QVERIFY2(actual.FuncaoValidacao == field.check, where.constData());
        QVERIFY2(!actual.DescricaoConteudo.trimmed().isEmpty(), where.constData());
        next = actual.PosicaoFim + 1;
    }
    QCOMPARE(next, 127);
}

inline const clsCampo &fieldNamed(const clsTR &tr, const QString &name)
{
    for (const clsCampo &field : tr.Retorna_Campos())
        if (field.DenominacaoCampo == name)
            return field;
    qFatal("no such field");
}

// The field \a nome of record type \a tipo in the live dictionary.
inline const clsCampo &field(const QString &tipo, const QString &nome)
{
    return fieldNamed(*modConvenios::gConvenio()->Retorna_TR_Tipo(tipo), nome);
}

inline QString invalido(const QString &nome)
{
    return u"Conteúdo do campo \""_s + nome + u"\" inválido."_s;
}

inline QString obrigatorio(const QString &nome)
{
    return u"O Campo \""_s + nome + u"\" deve ser informado."_s;
}

// A lookup database that is open, whose CFOP table holds codes of every length, and whose
// lookups of a code answer `hasRow(sql, code)`.
inline void abreConsultaCom(std::function<bool(const QString &sql, const QVariant &value)> hasRow)
{
    modConvenios::setCodeLookup({[] { return true; },
                                 [hasRow](const QString &sql, const QVariant &value) {
                                     return sql.contains(u"length(Cfop_Codigo)"_s)
                                            || hasRow(sql, value);
                                 }});
}

// A lookup database that is open and answers every lookup of a code with `hasRow`.
inline void abreConsulta(bool hasRow)
{
    abreConsultaCom([hasRow](const QString &, const QVariant &) { return hasRow; });
}

} // namespace Lumis::LayoutTestSupport
