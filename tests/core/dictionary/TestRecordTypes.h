#pragma once

#include "core/dictionary/RecordTypeTable.h"
#include "core/dictionary/clsConvenio.h"

namespace Lumis::TestRecordTypes {

// A record 11 as the dictionary versions lay it out, and a record with a subtype letter.
// clang-format off
inline constexpr FieldRow Registro11[] = {
    {u"Tipo",            2,  u"N", u"",               false, -1, u"\"11\""},
    {u"Logradouro",      34, u"X", u"txtLogradouro",  true,  -1, u"Logradouro do estabelecimento"},
    {u"Número",          5,  u"N", u"txtNumero",      false, -1, u"Número\r\ndo imóvel"},
    {u"Complemento",     22, u"X", u"txtComplemento", false, -1, u"Complemento"},
    {u"Bairro",          15, u"X", u"txtBairro",      false, -1, u"Bairro"},
    {u"CEP",             8,  u"N", u"txtCEP",         true,  -1, u"Código de Endereçamento Postal"},
    {u"Nome do Contato", 28, u"X", u"txtNome",        true,  -1, u"Pessoa a contatar"},
    {u"Telefone",        12, u"N", u"txtTelefone",    true,  -1, u"Telefone do contato"},
};

inline constexpr FieldRow Registro60M[] = {
    {u"Tipo",     2,   u"N", u"",         false, -1, u"\"60\""},
    {u"Subtipo",  1,   u"X", u"",         false, -1, u"\"M\""},
    {u"Data",     8,   u"N", u"txtData",  true,   7, u"Data"},
    {u"Situação", 1,   u"S", u"txtSit",   false, -1, u"Formato fora do comum"},
    {u"Brancos",  114, u"X", u"txtBrancos", false, 21, u"Brancos"},
};
// clang-format on

inline clsConvenio dicionario()
{
    clsConvenio convenio;
    convenio.sNome = QStringLiteral("14202");
    convenio.iCodigo = 2;
    convenio.Adiciona_TR(recordTypeFromTable(u"11", u"frm14202_Tr11", Registro11));
    convenio.Adiciona_TR(recordTypeFromTable(u"60M", u"frm14202_Tr60M", Registro60M));
    return convenio;
}

} // namespace Lumis::TestRecordTypes
