/*
 * For each layout version, opens the example file named "exemplo-" plus the version's label and
 * checks three things. The first line carries the version's structure code at position 123. Every
 * record type the version's search layout lists appears among the lines' types as
 * modConvenios::RetornaTipoTR reads them. The version's checker reports nothing but its clean end.
 * The data slot makes one row per entry of layoutVersions(), so each version in the table needs
 * its own example file.
 */
#include "core/dictionary/modConvenios.h"
#include "core/document/RecordKey.h"
#include "core/document/Windows1252.h"
#include "core/search/SearchLayout.h"
#include "core/versions/DictionaryVersion.h"
#include "core/versions/LayoutVersions.h"
#include "core/verification/FileChecker.h"
#include "core/verification/VersionCheckers.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

QStringList linesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    // A file ending in CRLF leaves one empty string after the split; it is dropped so the loop
    // below does not read it as a record.
    QStringList lines = Windows1252::decode(file.readAll()).split(u"\r\n"_s);
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

/// The record types of the version whose structure code is \a code, as its search layout lists
/// them (a dictionary version's from its live dictionary).
QSet<QString> recordTypesOf(QChar code)
{
    const LayoutVersion *version = layoutVersionOfCode(code);
    if (!version)
        qFatal("no layout version has code %c", char(code.unicode()));
    if (version->dictionary)
        buildLiveDictionary(*version->dictionary);
    const QStringList keys = version->createSearchLayout()->recordTypes();
    return QSet<QString>(keys.cbegin(), keys.cend());
}

} // namespace

/// The example files shipped for users to open at once: each must stay a clean file of its
/// version that shows every record type of it.
class TestExamples : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void examplesAreCompleteAndClean_data();
    void examplesAreCompleteAndClean();
};

void TestExamples::examplesAreCompleteAndClean_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QChar>("code");
    for (const LayoutVersion &version : layoutVersions()) {
        QString fileName = u"exemplo-"_s + version.label + u".txt"_s;
        QTest::newRow(qPrintable(version.label.toString()))
                << fileName.replace(u'/', u'-') << QChar(version.code);
    }
}

void TestExamples::examplesAreCompleteAndClean()
{
    QFETCH(QString, fileName);
    QFETCH(QChar, code);
    const QString path = QStringLiteral(LUMIS_EXAMPLES_FOLDER) + u'/' + fileName;
    const QStringList lines = linesOf(path);
    QCOMPARE(lines.first().at(123), code);

    QSet<QString> keys;
    for (const QString &line : lines)
        keys.insert(modConvenios::RetornaTipoTR(line));
    // Only types the layout lists but the file lacks fail; extra keys in the file are ignored, and
    // the missing ones are named in the failure message.
    const QSet<QString> missing = recordTypesOf(code) - keys;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.begin(), missing.end()).join(u' ')));

    const std::unique_ptr<FileChecker> checker = checkerForCode(code);
    QStringList findings;
    connect(checker.get(), &FileChecker::Erro, this, [&findings](const QString &text, qint32 line) {
        findings.append(QString::number(line) + u'\t' + text);
    });
    const bool clean = checker->checkFile(path, qint32(lines.size()));
    QCOMPARE(findings.join(u'\n'), u"0\t\n0\tFim das Verificações - Arquivo Ok!"_s);
    QVERIFY(clean);
}

QTEST_GUILESS_MAIN(TestExamples)
#include "tst_examples.moc"
