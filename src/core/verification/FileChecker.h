#pragma once

#include "core/verification/FieldPredicates.h"
#include "core/verification/FieldCheck.h"

#include <QByteArrayView>
#include <QDate>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

class QIODevice;

namespace Lumis {

class DocumentView;

/// The whole-file check of one layout version, behind the interface that the verification
/// window drives: VerificaArquivo, ProcCancelado, GetTotalLines and the signal Erro.
///
/// A checker reads the file saved on disk, one line at a time (a line ends at LF, a CR before it
/// belonging to the break, as the document window splits them), and reports every problem at
/// once through Erro (text first, then the 1-based line, 0 for the whole file). It shows no box:
/// a file it cannot read becomes one Erro with the failure's number and description. One
/// object serves one run.
class FileChecker : public QObject
{
    Q_OBJECT

public:
    /// The checks of one record key, in the order they run; up to three spans taken in turn.
    struct RecordChecks
    {
        QStringView key;
        std::span<const FieldCheck> checks;
        std::span<const FieldCheck> moreChecks = {};
        std::span<const FieldCheck> lastChecks = {};
    };

    /// What tells one version's checker from another's.
    struct VersionRules
    {
        bool stopsAtFirstFailure;
        bool countsItemsAndProducts;           ///< counts records 54 and 75
        const char16_t *itemsWithoutProducts;  ///< finding for 54 without 75, or nullptr
        bool hasExportRecords;                 ///< counts records 85 and 86
        const char16_t *documentStatusCodes;   ///< accepted by FieldRule::DocumentStatus
        const char16_t *freightCodes;          ///< accepted by FieldRule::FreightCode
        std::span<const RecordChecks> records; ///< record "10" is checked by VerificaTR10
    };

    ~FileChecker() override;

    /// Checks the file saved at modGeneral::gsArquivo, reading at most as many lines as
    /// \a rtbArquivo (the document shown) has. True only for a run that found no problem and
    /// was not cancelled.
    bool VerificaArquivo(const DocumentView &rtbArquivo);
    /// As VerificaArquivo, for the file at \a path, reading at most \a totalLines lines.
    bool checkFile(const QString &path, qint32 totalLines);
    /// Makes a running check stop before its next line.
    void ProcCancelado();
    /// Number of lines of \a rtbArquivo.
    qint32 GetTotalLines(const DocumentView &rtbArquivo) const;

    /// Runs \a hook before every line, ahead of the cancel check: the window lets its pending
    /// events run there, so the user can press cancel during a long check.
    void setLineHook(std::function<void()> hook);

    /// The rules this checker was built with, its record checks included.
    const VersionRules &versionRules() const { return m_rules; }

Q_SIGNALS:
    void Erro(const QString &sMsgErro, qint32 lLinha);

protected:
    FileChecker(const VersionRules &rules, QObject *parent);

    /// The check of the file's first record 10; by default the checks of key "10".
    virtual bool VerificaTR10(qint32 lLinha);

    /// Runs \a checks on the line now read, reporting each failure with \a lLinha.
    bool runChecks(std::span<const FieldCheck> checks, qint32 lLinha);
    /// The bytes of the field at 1-based \a start, \a length characters, of the line now read.
    QByteArrayView field(qsizetype start, qsizetype length) const;
    /// The same field as text.
    QString fieldText(qsizetype start, qsizetype length) const;
    /// Sets the declared period from the header's Data Inicial and Data Final (positions
    /// 108-123) without testing them first, as the legacy layouts do: a date that cannot be
    /// converted ends the whole run as a failure. False in that case.
    bool convertDeclaredPeriod();
    /// How a legacy layout's header check reads its structure and purpose codes.
    enum class HeaderCodes {
        Characters, ///< as they stand; the messages speak of line 1 wherever the header is
        Digits,     ///< as digit values (any other character reads 0); the messages name the line
    };
    /// The header check of the legacy layouts: the structure code must be \a versionCode, the
    /// declared period must convert and the purpose must be 1 or 2.
    bool checkLegacyHeader(qint32 lLinha, QChar versionCode, HeaderCodes codes);
    /// Ends the whole run as a failure of the given number and description.
    void failRun(int number, const QString &description);
    void report(const QString &message, qint32 lLinha);

    QDate mDataInicial;
    QDate mDataFinal;

private:
    struct RunState;

    bool readLines(QIODevice &file, qint32 totalLines, RunState &run);
    bool checkLine(QByteArrayView key, qint32 lLinha, RunState &run);
    bool runRecordChecks(const RecordChecks &record, qint32 lLinha);
    bool passes(const FieldCheck &check, QByteArrayView value, bool &endsChain);
    void reportWholeFileFindings(RunState &run);

    const VersionRules m_rules;
    FieldPredicates::NumberFormat m_numberFormat;
    std::function<void()> m_lineHook;
    std::array<char, 126> mLinha{}; ///< the line now read
    bool mCancelado = false;
    std::optional<QString> m_runFailure;
};

} // namespace Lumis
