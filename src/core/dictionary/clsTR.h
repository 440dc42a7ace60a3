#pragma once

#include "core/dictionary/clsCampo.h"

#include <QList>
#include <QString>

namespace Lumis {

/// One record type of a layout version: its key, the name of its dialog and its fields in line
/// order. Appending a field derives the field's positions, index and messages.
class clsTR
{
public:
    QString sTipo;      ///< the record key, for example "10", "60M" or "61R"
    QString Formulario; ///< objectName of the record type's dialog

    /// Appends \a pCampo after the fields already appended: it starts right after the previous
    /// field (or at position 1), ends Tamanho - 1 later, takes the running index and gets its
    /// two messages derived from its name (any message set before is replaced). The dialog sets
    /// the maximum length of the field's box from Tamanho when it binds the box.
    void Adiciona_Campo(clsCampo pCampo);

    /// The field at 1-based position \a pIndice; the position must lie in 1..Quantidade_Campos().
    const clsCampo &Retorna_Campo(int pIndice) const;

    /// Every field, in line order.
    const QList<clsCampo> &Retorna_Campos() const { return m_campos; }

    int Quantidade_Campos() const { return int(m_campos.size()); }

    /// The index the next appended field receives: the number of fields plus 1.
    qint16 Retorna_Indice() const { return m_indice; }

private:
    QList<clsCampo> m_campos;
    qint16 m_indice = 1;
};

} // namespace Lumis
