#include "core/document/DocumentBuffer.h"
#include "core/document/DocumentState.h"
#include "core/document/TextDocument.h"
#include "core/document/Windows1252.h"
#include "core/verification/FileChecker.h"
#include "core/verification/Problem.h"
#include "core/verification/VersionCheckers.h"
#include "core/versions/LayoutVersions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

QString fixturesFolder()
{
    return qEnvironmentVariable("LUMIS_TEST_DATA") + u"/verification"_s;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

/// The lines the document window would show for these bytes.
qint32 editorLineCount(const QByteArray &bytes)
{
    return qint32(bytes.count('\n')) + 1;
}

/// The expected problems of a fixture: one "line<TAB>message" per row.
QList<Problem> expectedProblems(const QString &path)
{
    QList<Problem> problems;
    const QString text = QString::fromUtf8(readAll(path));
    for (const QString &row : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype tab = row.indexOf(u'\t');
        problems.append({row.sliced(tab + 1), row.first(tab).toInt()});
    }
    return problems;
}

/// The version whose checker a fixture is meant for, named by its folder's prefix ("14202_…");
/// none for a folder that names no version.
const LayoutVersion *versionOfCase(const QString &caseName)
{
    for (const LayoutVersion &version : layoutVersions()) {
        if (caseName.startsWith(version.name + u'_'))
            return &version;
    }
    return nullptr;
}

struct Run
{
    bool verdict = false;
    QList<Problem> problems;
};

Run check(FileChecker &checker, const QString &path, qint32 totalLines)
{
    Run run;
    QObject::connect(&checker, &FileChecker::Erro, &checker,
                     [&run](const QString &message, qint32 line) {
                         run.problems.append({message, line});
                     });
    run.verdict = checker.checkFile(path, totalLines);
    return run;
}

Run check(QChar structureCode, const QString &path, qint32 totalLines)
{
    const std::unique_ptr<FileChecker> checker = checkerForCode(structureCode);
    return check(*checker, path, totalLines);
}

QString join(const QList<Problem> &problems)
{
    QStringList rows;
    for (const Problem &problem : problems)
        rows.append(QString::number(problem.line) + u'\t' + problem.message);
    return rows.join(u'\n');
}

const Problem CleanEnd{u"Fim das Verificações - Arquivo Ok!"_s, 0};

} // namespace

class TestFileCheckers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void goldenFixtures_data();
    void goldenFixtures();
    void everyVersionHasFixtures();
    void documentBoundsTheRun();
    void cancel_data();
    void cancel();
    void unreadableFile_data();
    void unreadableFile();
    void unknownStructureCode();
};

/// Every folder under tests/data/verification is one case: input.txt and expected.txt. The
/// folder's prefix names the version whose checker runs; the "_damaged_records" cases are generated
/// files with random damage.
void TestFileCheckers::goldenFixtures_data()
{
    QTest::addColumn<QString>("caseName");
    const QStringList cases = QDir(fixturesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(!cases.isEmpty());
    for (const QString &caseName : cases)
        QTest::newRow(qPrintable(caseName)) << caseName;
}

void TestFileCheckers::goldenFixtures()
{
    QFETCH(QString, caseName);
    const QString folder = fixturesFolder() + u'/' + caseName;
    const QString input = folder + u"/input.txt"_s;
    const QList<Problem> expected = expectedProblems(folder + u"/expected.txt"_s);

    const LayoutVersion *version = versionOfCase(caseName);
    QVERIFY2(version, "the folder's name starts with no version's name and \"_\"");
    const Run run = check(version->code, input, editorLineCount(readAll(input)));

    QCOMPARE(join(run.problems), join(expected));
    QCOMPARE(run.verdict, !expected.isEmpty() && expected.last() == CleanEnd);
}

/// A clean file and one of every record check stand for each version among the fixtures.
void TestFileCheckers::everyVersionHasFixtures()
{
    for (const LayoutVersion &version : layoutVersions()) {
        for (const QString &suffix : {u"_clean"_s, u"_record_checks"_s}) {
            const QString caseName = version.name + suffix;
            QVERIFY2(QFile::exists(fixturesFolder() + u'/' + caseName + u"/input.txt"_s),
                     qPrintable(caseName));
        }
    }
}

/// The run reads the saved file through the document's line count: lines beyond it are not read.
void TestFileCheckers::documentBoundsTheRun()
{
    modGeneral::gsArquivo = fixturesFolder() + u"/14202_clean/input.txt"_s;
    QByteArray bytes = readAll(modGeneral::gsArquivo);
    bytes.truncate(bytes.lastIndexOf("\r\n90"));
    TextDocument shown;
    shown.setBuffer(DocumentBuffer(bytes));

    const std::unique_ptr<FileChecker> checker = checkerForCode(u'2');
    QList<Problem> problems;
    connect(checker.get(), &FileChecker::Erro, this,
            [&problems](const QString &message, qint32 line) {
                problems.append({message, line});
            });
    QCOMPARE(checker->GetTotalLines(shown), editorLineCount(bytes));
    QVERIFY(!checker->VerificaArquivo(shown));
    QCOMPARE(join(problems), u"0\tNenhum registro Tipo 90 encontrado. Arquivo incompleto."_s);
}

void TestFileCheckers::cancel_data()
{
    QTest::addColumn<int>("cancelBeforeLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first line") << 1
                                << u"0\tRegistro tipo 10 não encontrado.\n"
                                   u"0\tRegistro tipo 11 não encontrado."_s;
    QTest::newRow("mid-way") << 5
                             << u"3\tLinha 3 - CFOP inválido no registro tipo 50: 5X02\n"
                                u"4\tLinha 4 - CFOP inválido no registro tipo 50: 5X02"_s;
}

/// A cancel stops the run before the next line; what was reported stays, no findings follow
/// but the missing header records.
void TestFileCheckers::cancel()
{
    QFETCH(int, cancelBeforeLine);
    QFETCH(QString, expected);
    const QString folder = fixturesFolder() + u"/14202_clean/input.txt"_s;
    const QStringList clean = Windows1252::decode(readAll(folder)).split(u"\r\n"_s);
    QString badLine = clean.at(2);
    badLine.replace(51, 4, u"5X02"_s);
    QStringList lines = clean.first(2);
    for (int i = 0; i < 1000; ++i)
        lines.append(badLine);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cancel.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Windows1252::encode(lines.join(u"\r\n"_s)));
    file.close();

    const std::unique_ptr<FileChecker> checker = checkerForCode(u'2');
    int hookCalls = 0;
    checker->setLineHook([&] {
        if (++hookCalls == cancelBeforeLine)
            checker->ProcCancelado();
    });
    const Run run = check(*checker, path, qint32(lines.size()));
    QVERIFY(!run.verdict);
    QCOMPARE(join(run.problems), expected);
    QCOMPARE(hookCalls, cancelBeforeLine);
}

void TestFileCheckers::unreadableFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << u"/nonexistent/lumis/arquivo.txt"_s;
    QTest::newRow("a folder") << QDir::tempPath();
}

/// A file that cannot be read is one problem of the whole file, with the failure's number and
/// description; nothing else is reported.
void TestFileCheckers::unreadableFile()
{
    QFETCH(QString, path);
    const Run run = check(u'1', path, 10);
    QVERIFY(!run.verdict);
    QCOMPARE(run.problems.size(), 1);
    QCOMPARE(run.problems.first().line, 0);
    QVERIFY2(run.problems.first().message.startsWith(u"53 - "_s),
             qPrintable(run.problems.first().message));
}

void TestFileCheckers::unknownStructureCode()
{
    QVERIFY(!checkerForCode(u'9'));
    QVERIFY(!checkerForCode(u' '));
}

QTEST_GUILESS_MAIN(TestFileCheckers)
#include "tst_filecheckers.moc"
