#include "core/dictionary/RecordTypeTable.h"

namespace Lumis {

clsCampo campoFromRow(const FieldRow &row)
{
    clsCampo campo;
    campo.DenominacaoCampo = row.name.toString();
    campo.DescricaoConteudo = row.help.toString();
    campo.Tamanho = row.width;
    campo.Formato = row.format.toString();
    campo.CaixaTexto = row.box.toString();
    campo.CampoObrigatorio = row.mandatory;
    campo.FuncaoValidacao = qint16(row.check);
    return campo;
}

clsTR recordTypeFromTable(QStringView sTipo, QStringView formulario, std::span<const FieldRow> rows)
{
    clsTR tr;
    tr.sTipo = sTipo.toString();
    tr.Formulario = formulario.toString();
    for (const FieldRow &row : rows)
        tr.Adiciona_Campo(campoFromRow(row));
    return tr;
}

} // namespace Lumis
