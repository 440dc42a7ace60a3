/*
 * Holds the box tables for records 11, 50, 53, 70 and 90 that two legacy versions share, so an
 * edit here changes both. A row counts within its own frame: the " Contato " boxes of record 11
 * start again at row 1, while the address boxes in the record frame use rows 1 and 2. Box names
 * repeat across tables but never within one. The dialog finds each box's field by that name, so a
 * name must match the field table of its record key.
 */
#pragma once

#include "gui/dialogs/RecordDialogDesign.h"

/// The designs that the legacy dialogs of 31/99 and 66/98 have in common, identical in both: box,
/// label, row (within its frame) and frame caption, in tab order.
namespace Lumis::LegacyShared {

// Boxes placed directly in the record frame rather than in a captioned sub-frame.
inline constexpr QStringView Frame1;

// clang-format off
inline constexpr BoxDesign BoxesTr11[] = {
    {u"txtLogradouro",  u"Logradouro:",  1, Frame1},
    {u"txtNumero",      u"Número:",      1, Frame1},
    {u"txtComplemento", u"Complemento:", 2, Frame1},
    {u"txtBairro",      u"Bairro:",      2, Frame1},
    {u"txtCEP",         u"CEP:",         2, Frame1},
    {u"txtNome",        u"Nome:",        1, u" Contato "},
    {u"txtTelefone",    u"Telefone:",    1, u" Contato "},
};

// Record 50 has 16 boxes: three on row 1, six on row 2, three on row 3 and four on row 4. Unlike
// boxesTr50 of Dialogs142_02, it has txtSubSerie and no txtEmitente.
inline constexpr BoxDesign BoxesTr50[] = {
    {u"txtIE",         u"Inscrição Estadual:",      1, Frame1},
    {u"txtUF",         u"UF:",                      1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                1, Frame1},
    {u"txtModelo",     u"Modelo:",                  2, Frame1},
    {u"txtSerie",      u"Série:",                   2, Frame1},
    {u"txtSubSerie",   u"Subsérie:",                2, Frame1},
    {u"txtNro",        u"Número:",                  2, Frame1},
    {u"txtData",       u"Data:",                    2, Frame1},
    {u"txtCfop",       u"CFOP:",                    2, Frame1},
    {u"txtVlrTotal",   u"Valor Total:",             3, Frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, Frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, Frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 4, Frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, Frame1},
    {u"txtAliquota",   u"Alíquota:",                4, Frame1},
    {u"txtSituacao",   u"Situação:",                4, Frame1},
};

// Record 53 has 14 boxes. Rows 1 and 2 match record 50, row 3 holds the base, the retained ICMS
// and txtVlrDespesas, and row 4 holds txtBrancos and txtSituacao. Dialogs142_02's boxesTr53 adds
// txtEmitente and drops txtSubSerie.
inline constexpr BoxDesign BoxesTr53[] = {
    {u"txtIE",          u"Inscrição Estadual:",      1, Frame1},
    {u"txtUF",          u"UF:",                      1, Frame1},
    {u"txtCNPJ",        u"CNPJ/CPF:",                1, Frame1},
    {u"txtModelo",      u"Modelo:",                  2, Frame1},
    {u"txtSerie",       u"Série:",                   2, Frame1},
    {u"txtSubSerie",    u"Subsérie:",                2, Frame1},
    {u"txtNro",         u"Número:",                  2, Frame1},
    {u"txtData",        u"Data:",                    2, Frame1},
    {u"txtCfop",        u"CFOP:",                    2, Frame1},
    {u"txtVlrBIcms",    u"Base de Cálculo do ICMS:", 3, Frame1},
    {u"txtVlrIcms",     u"Valor ICMS Retido:",       3, Frame1},
    {u"txtVlrDespesas", u"Despesas Acessórias:",     3, Frame1},
    {u"txtBrancos",     u"Brancos:",                 4, Frame1},
    {u"txtSituacao",    u"Situação:",                4, Frame1},
};

// Record 70 uses record 50's layout of 16 boxes, with txtCifFob in place of txtAliquota on row 4.
inline constexpr BoxDesign BoxesTr70[] = {
    {u"txtIE",         u"Inscrição Estadual:",      1, Frame1},
    {u"txtUF",         u"UF:",                      1, Frame1},
    {u"txtCNPJ",       u"CNPJ/CPF:",                1, Frame1},
    {u"txtModelo",     u"Modelo:",                  2, Frame1},
    {u"txtSerie",      u"Série:",                   2, Frame1},
    {u"txtSubSerie",   u"Subsérie:",                2, Frame1},
    {u"txtNro",        u"Número:",                  2, Frame1},
    {u"txtData",       u"Data:",                    2, Frame1},
    {u"txtCfop",       u"CFOP:",                    2, Frame1},
    {u"txtVlrTotal",   u"Valor Total:",             3, Frame1},
    {u"txtVlrBIcms",   u"Base de Cálculo do ICMS:", 3, Frame1},
    {u"txtVlrIcms",    u"Valor ICMS:",              3, Frame1},
    {u"txtVlrIsentas", u"Isenta ou Não Tributada:", 4, Frame1},
    {u"txtVlrOutras",  u"Outras:",                  4, Frame1},
    {u"txtCifFob",     u"CIF/FOB:",                 4, Frame1},
    {u"txtSituacao",   u"Situação:",                4, Frame1},
};

// Record 90 has 22 boxes. Nine type-and-total pairs sit three pairs per row on rows 2 to 4, six
// boxes each. Row 5 holds the count of type-90 records and txtBrancos.
inline constexpr BoxDesign BoxesTr90[] = {
    {u"txtIE",        u"Inscrição Estadual:", 1, Frame1},
    {u"txtCNPJ",      u"CNPJ:",               1, Frame1},
    {u"txtTipo1",     u"1º Tipo:",            2, Frame1},
    {u"txtTotTipo1",  u"Total 1º Tipo:",      2, Frame1},
    {u"txtTipo2",     u"2º Tipo:",            2, Frame1},
    {u"txtTotTipo2",  u"Total 2º Tipo:",      2, Frame1},
    {u"txtTipo3",     u"3º Tipo:",            2, Frame1},
    {u"txtTotTipo3",  u"Total 3º Tipo:",      2, Frame1},
    {u"txtTipo4",     u"4º Tipo:",            3, Frame1},
    {u"txtTotTipo4",  u"Total 4º Tipo:",      3, Frame1},
    {u"txtTipo5",     u"5º Tipo:",            3, Frame1},
    {u"txtTotTipo5",  u"Total 5º Tipo:",      3, Frame1},
    {u"txtTipo6",     u"6º Tipo:",            3, Frame1},
    {u"txtTotTipo6",  u"Total 6º Tipo:",      3, Frame1},
    {u"txtTipo7",     u"7º Tipo:",            4, Frame1},
    {u"txtTotTipo7",  u"Total 7º Tipo:",      4, Frame1},
    {u"txtTipo8",     u"8º Tipo:",            4, Frame1},
    {u"txtTotTipo8",  u"Total 8º Tipo:",      4, Frame1},
    {u"txtTipo9",     u"9º Tipo:",            4, Frame1},
    {u"txtTotTipo9",  u"Total 9º Tipo:",      4, Frame1},
    {u"txtNumRegT90", u"Nº Reg. Tipo 90:",    5, Frame1},
    {u"txtBrancos",   u"Brancos:",            5, Frame1},
};
// clang-format on

} // namespace Lumis::LegacyShared
