/*
 * Turns constant field rows into a record type. Each row becomes a clsCampo carrying only its
 * declared attributes. clsTR::Adiciona_Campo, called in row order, then fills in the positions,
 * index and messages.
 */
#include "core/dictionary/RecordTypeTable.h"

namespace Lumis {

clsCampo campoFromRow(const FieldRow &row)
{
    clsCampo field;
    field.DenominacaoCampo = row.name.toString();
    field.DescricaoConteudo = row.help.toString();
    field.Tamanho = row.width;
    field.Formato = row.format.toString();
    field.CaixaTexto = row.box.toString();
    field.CampoObrigatorio = row.mandatory;
    // The check code's numeric value is stored as it is.
    field.FuncaoValidacao = qint16(row.check);
    return field;
}

clsTR recordTypeFromTable(QStringView sTipo, QStringView formName, std::span<const FieldRow> rows)
{
    clsTR tr;
    tr.sTipo = sTipo.toString();
    tr.Formulario = formName.toString();
    for (const FieldRow &row : rows)
        tr.Adiciona_Campo(campoFromRow(row));
    return tr;
}

} // namespace Lumis
