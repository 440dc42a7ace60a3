#pragma once

#include "core/dictionary/clsTR.h"

#include <QList>
#include <QString>

#include <memory>

namespace Lumis {

/// One layout version's dictionary: its structure code, its name and its record types in order.
/// Record types are shared, read-only, for as long as anyone holds them.
class clsConvenio
{
public:
    qint16 iCodigo = 0; ///< the structure code of the version: 2 for 142/02, 3 for 76/03
    QString sNome;      ///< the version's name: "14202" or "7603"

    /// Appends \a pTR, complete, at the end; keys and dialogs are not checked for duplicates.
    void Adiciona_TR(clsTR pTR);

    /// The record type at 1-based position \a pIndice, which must lie in 1..Quantidade_TRs().
    std::shared_ptr<const clsTR> Retorna_TR_Indice(int pIndice) const;

    /// The first record type whose key equals \a pTipo, both trimmed of blanks and in capitals;
    /// null when none does.
    std::shared_ptr<const clsTR> Retorna_TR_Tipo(const QString &pTipo) const;

    /// The first record type whose dialog is named exactly \a pFormName (case-sensitive); null
    /// when none is.
    std::shared_ptr<const clsTR> Retorna_TR_Form(const QString &pFormName) const;

    const QList<std::shared_ptr<const clsTR>> &Retorna_TRs() const { return m_trs; }

    int Quantidade_TRs() const { return int(m_trs.size()); }

private:
    QList<std::shared_ptr<const clsTR>> m_trs;
};

} // namespace Lumis
