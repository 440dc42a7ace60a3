/*
 * Shared record-type tables for the dictionary and line-binding tests, plus a dictionary built
 * from them through recordTypeFromTable and Adiciona_TR.
 */
#pragma once

#include "core/dictionary/RecordTypeTable.h"
#include "core/dictionary/clsConvenio.h"

namespace Lumis::TestRecordTypes {

// A record 11 as the dictionary versions lay it out, and a record with a subtype letter.
// clang-format off
inline constexpr FieldRow Registro11[] = {
    {u"Tipo",            2,  u"N", u"",               false, CheckCode::NoCheck,      u"\"11\""},
    {u"Logradouro",      34, u"X", u"txtLogradouro",  true,  CheckCode::NoCheck,      u"Logradouro do estabelecimento"},
    {u"Número",          5,  u"N", u"txtNumero",      false, CheckCode::NoCheck,      u"Número\r\ndo imóvel"},
    {u"Complemento",     22, u"X", u"txtComplemento", false, CheckCode::NoCheck,      u"Complemento"},
    {u"Bairro",          15, u"X", u"txtBairro",      false, CheckCode::NoCheck,      u"Bairro"},
    {u"CEP",             8,  u"N", u"txtCEP",         true,  CheckCode::NoCheck,      u"Código de Endereçamento Postal"},
    {u"Nome do Contato", 28, u"X", u"txtNome",        true,  CheckCode::NoCheck,      u"Pessoa a contatar"},
    {u"Telefone",        12, u"N", u"txtTelefone",    true,  CheckCode::NoCheck,      u"Telefone do contato"},
};

// Registro11's widths, 2+34+5+22+15+8+28+12, make 126, and these, 2+1+8+1+114, fill the same
// 126-character line. Key fields have an empty box name and their quoted key as description.
// Situação uses format "S", neither "N" nor "X".
inline constexpr FieldRow Registro60M[] = {
    {u"Tipo",     2,   u"N", u"",         false, CheckCode::NoCheck,      u"\"60\""},
    {u"Subtipo",  1,   u"X", u"",         false, CheckCode::NoCheck,      u"\"M\""},
    {u"Data",     8,   u"N", u"txtData",  true,  CheckCode::DateInPeriod, u"Data"},
    {u"Situação", 1,   u"S", u"txtSit",   false, CheckCode::NoCheck,      u"Formato fora do comum"},
    {u"Brancos",  114, u"X", u"txtBrancos", false, CheckCode::Blank,        u"Brancos"},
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
