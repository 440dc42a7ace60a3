#pragma once

#include <QtGlobal>

namespace Lumis {

/// The check a dictionary field's value must pass beyond its format and mandatory tests. The
/// numbers are the field's clsCampo::FuncaoValidacao.
enum class CheckCode : qint16 {
    NoCheck = -1,                   ///< any value
    LettersAndDigits = 0,           ///< only digits and letters
    StateCode = 1,                  ///< a federative-unit code
    Date = 2,                       ///< an AAAAMMDD date
    LayoutCode = 3,                 ///< the live layout's own code
    NatureOfOperations = 4,         ///< 1 to 3
    FilePurpose = 5,                ///< 1 to 5 except 4
    DocumentModel = 6,              ///< a document model the version accepts
    DateInPeriod = 7,               ///< a date within the declared period
    Cfop = 8,                       ///< a CFOP the version accepts
    Issuer = 9,                     ///< P or T
    DocumentStatus = 10,            ///< one of the version's document status codes
    MonthAndYear = 11,              ///< a month and year
    OperationType = 12,             ///< one of the version's operation types
    DocumentModelOrSeries = 13,     ///< a document model when numeric, else 2B, 2C or 2D
    TaxSituationOrRate = 14,        ///< a tax situation or rate
    FreightMode = 15,               ///< one of the version's freight modes
    PossessionCode = 16,            ///< 1, 2 or 3
    RevenueType = 17,               ///< 1 or 2
    TaxSituation = 18,              ///< a tax situation
    Cst = 19,                       ///< a CST
    StateOrAbroad = 20,             ///< a federative-unit code or abroad
    Blank = 21,                     ///< nothing
    Cnpj = 22,                      ///< a valid CNPJ
    AdvancePaymentCode = 23,        ///< blank or 1 to 6
    OptionalCst = 24,               ///< blank or a CST
    ItemNumber = 25,                ///< any number but 994 to 996
    MonthlyTaxSituationOrRate = 26, ///< a tax situation or rate of the month table
    ExportNature = 27,              ///< 1 to 4
    BillOfLadingNumber = 28,        ///< numeric, or the word PROPRIO
    BillOfLadingType = 29,          ///< a bill of lading type
    Zero = 30,                      ///< the number 0
    Relationship = 31,              ///< filled with 0 to 3
    DateOrZero = 32,                ///< a date, or the number 0
    FixedDocumentStatus = 33,       ///< S, N, E or X whatever the version
    OptionalStateOrAbroad = 34,     ///< blank, a federative-unit code or abroad
};

} // namespace Lumis
