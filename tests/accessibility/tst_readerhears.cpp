#include "accessibility/AccessibilityBus.h"
#include "accessibility/AccessibilityListener.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/VirtualXServer.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

/// What a screen reader gets over the accessibility bus, not inside the program: a program of the
/// tests (reader_subject) shows Lumis's windows on an X display, a session bus and an
/// accessibility bus of this test's own, and the test listens there as a reader does, reading
/// back the objects the events name.
class TestReaderHears : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void invalidRecordPanelIsSpokenAsItComesUp();
    void fieldIsNamedWithItsValue_data();
    void fieldIsNamedWithItsValue();
    void fieldHelpIsReadLineByLine();
    void calendarDaysTakeTheFocusWithTheirDay();
    void windowGivingUpTheFocusIsNeverToldActivated();
    void waitMessageChangesAreSpokenOnce();
    void fieldHelpNamesItsField_data();
    void fieldHelpNamesItsField();
    void recordBoxValueIsReadWhole_data();
    void recordBoxValueIsReadWhole();
    void recordBoxAnswersEveryPiece_data();
    void recordBoxAnswersEveryPiece();
    void readerIsToldOnlyWhatTheScreenShows_data();
    void readerIsToldOnlyWhatTheScreenShows();
    void readerHearsWhereTheFocusIsWithoutDocument_data();
    void readerHearsWhereTheFocusIsWithoutDocument();
    void readOnlyBoxRefusesEveryWrite_data();
    void readOnlyBoxRefusesEveryWrite();
    void editedBoxTakesAWriteAsTyping_data();
    void editedBoxTakesAWriteAsTyping();
    void atualizarOutsideEditModeWritesNothing();
    void atualizarGivesTheTextBackToldOnce();
    void hiddenRecordDialogRefusesEditMode();
    void toolAnswersItsPressAsItActs_data();
    void toolAnswersItsPressAsItActs();
    void readerFocusesOnlyWhatTheScreenShows_data();
    void readerFocusesOnlyWhatTheScreenShows();
    void editarSelectsTheFirstBoxAndIsHeard_data();
    void editarSelectsTheFirstBoxAndIsHeard();
    void caretIsToldAtTheSelectionsMovingEnd_data();
    void caretIsToldAtTheSelectionsMovingEnd();
    void caretMoveIsHeardOnce_data();
    void caretMoveIsHeardOnce();
    void findBoxIsHeardOnceWithItsText();
    void listBoxSaysItsValue();
    void closeTellsTheRecordDialogGone_data();
    void closeTellsTheRecordDialogGone();
    void frameIsNeverFocusedForItsBox_data();
    void frameIsNeverFocusedForItsBox();
    void tabHearsEachStopOnce_data();
    void tabHearsEachStopOnce();
    void namelessObjectIsNeverFocused_data();
    void namelessObjectIsNeverFocused();
    void menuOpenedByAKeyIsHeardAtItsFirstItem_data();
    void menuOpenedByAKeyIsHeardAtItsFirstItem();
    void barsMenuOpensFromAltEveryTime();
    void chordOpensItsMenuHoweverItsKeysCome_data();
    void chordOpensItsMenuHoweverItsKeysCome();
    void chordChoosesAnItemAtMachineSpeed();
    void escFromATablesMenuTellsItsCurrentCell();
    void boxOutsideRecordsIsHeardWholeAndOnce_data();
    void boxOutsideRecordsIsHeardWholeAndOnce();
    void readOnlyTextRefusesEveryWrite_data();
    void readOnlyTextRefusesEveryWrite();

private:
    /// Starts the subject on the test's display and buses; false when it did not start.
    bool startSubject();
    /// Ends the subject as its input closes; false when it did not end.
    bool stopSubject();
    /// Ends the subject, however it stands (a subject that no longer answers too), and starts
    /// another; false when it did not start.
    bool restartSubject();
    /// Ends the subject as its input closes and starts another, which has built no dialog yet;
    /// false when either failed.
    bool startFreshSubject();
    /// Has the subject run \a command; false when it failed or did not answer.
    bool run(const QString &command);
    /// Opens \a path in the main window, unless it is the file open.
    bool openFile(const QString &path);
    /// Opens the fixture, whose line 2 is a 76/03 record 11 (address), line 3 empty, line 4
    /// of an unknown type and line 5 a record 50.
    bool openFixture();
    /// Puts the caret on line 1 of \a path and moves it Down onto line 2, whose record dialog
    /// comes up in place of line 1's: the event that told that dialog's frame shown; nothing
    /// when no frame was told shown.
    std::optional<AccessibilityListener::Event> showLineTwoRecordDialog(const QString &path);
    /// Whether the object of \a event now holds the focused state, as a reader reads it when it
    /// asks a window for its focused object.
    bool holdsFocusedState(const AccessibilityListener::Event &event);
    /// The event that gave the focus to the record dialog's box of the field under \a column of
    /// \a line of \a path, reached from the text with Ctrl+Tab; nothing when none came.
    std::optional<AccessibilityListener::Event> focusRecordBox(const QString &path, int line,
                                                               int column);
    /// A copy of the 66/98 example named \a name in the test's folder, as the example holds it;
    /// empty when it could not be made.
    QString copyOf66_98(const QString &name);
    /// Presses the record dialog's button named \a name, near \a box, by its action, as a
    /// voice-control tool does: whether it answered True (false when there is no such button,
    /// it offers no press, or it refused it).
    bool pressByAction(const AccessibilityListener::Event &box, const QString &name);
    /// Opens a copy of the 142/02 example, 43 records and the empty line after them, whose
    /// "Propriedades" show the times PropertiesModified and PropertiesAccessed, set once it is
    /// open; false when it could not be made or opened.
    bool openPropertiesFile();
    /// Runs \a steps, clearing what the reader heard before the last: the focus gain the last one
    /// told, if exactly one; nothing otherwise.
    std::optional<AccessibilityListener::Event> focusAfter(const QStringList &steps);

    QTemporaryDir m_folder;
    VirtualXServer m_display;
    PrivateSessionBus m_sessionBus;
    AccessibilityBus m_accessibilityBus;
    AccessibilityListener m_reader;
    std::unique_ptr<QProcess> m_subject;
    QString m_fixture;
    QString m_openFile;
};

void TestReaderHears::initTestCase()
{
    QVERIFY2(m_display.start({u"-screen"_s, u"0"_s, u"1280x1024x24"_s}, 60000),
             qPrintable(m_display.errorString()));
    QVERIFY(m_sessionBus.start());
    QVERIFY2(m_accessibilityBus.start(m_display.display(), 60000),
             qPrintable(m_accessibilityBus.errorString()));
    QVERIFY(m_reader.listen(m_accessibilityBus.address()));

    QFile example(QStringLiteral(LUMIS_EXAMPLES_FOLDER "/exemplo-76-03.txt"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = example.readAll().split('\n');
    lines.insert(2, "\r");
    lines.insert(3, QByteArray("99").leftJustified(126, 'X') + '\r');
    m_fixture = m_folder.filePath(u"damaged.txt"_s);
    QFile fixture(m_fixture);
    QVERIFY(fixture.open(QIODevice::WriteOnly) && fixture.write(lines.join('\n')) > 0);
    fixture.close();

    QVERIFY2(startSubject(), qPrintable(m_subject->errorString()));
}

void TestReaderHears::cleanupTestCase()
{
    QVERIFY(stopSubject());
}

bool TestReaderHears::startSubject()
{
    QProcessEnvironment environment = AccessibilityBus::withoutCallersAccessibility(
            QProcessEnvironment::systemEnvironment());
    environment.insert(u"DISPLAY"_s, m_display.display());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, m_sessionBus.address());
    // What the program takes for its own fault (a focus passage that loops) ends the subject.
    environment.insert(u"QT_FATAL_CRITICALS"_s, u"1"_s);
    m_subject = std::make_unique<QProcess>();
    m_subject->setProcessEnvironment(environment);
    m_subject->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithThisProcess(*m_subject);
    m_subject->start(QStringLiteral(LUMIS_READER_SUBJECT), {});
    return m_subject->waitForStarted();
}

bool TestReaderHears::stopSubject()
{
    if (!m_subject)
        return true;
    m_subject->closeWriteChannel();
    return m_subject->waitForFinished(60000);
}

bool TestReaderHears::restartSubject()
{
    m_subject->kill();
    m_subject->waitForFinished(60000);
    m_openFile.clear();
    return startSubject();
}

bool TestReaderHears::startFreshSubject()
{
    m_openFile.clear();
    return stopSubject() && startSubject();
}

void TestReaderHears::init()
{
    m_reader.catchUp();
    m_reader.clear();
}

bool TestReaderHears::run(const QString &command)
{
    m_subject->write(command.toUtf8() + '\n');
    // A wait a busy machine does not outlast: the first command starts Qt's bridge.
    if (!answersBeforeItEnds(*m_subject, command, 120000))
        return false;
    const bool done = m_subject->readLine().trimmed() == "done";
    // What the command made the subject send left it before its answer.
    m_reader.catchUp();
    return done;
}

bool TestReaderHears::openFile(const QString &path)
{
    if (m_openFile != path && run(u"open "_s + path))
        m_openFile = path;
    return m_openFile == path;
}

bool TestReaderHears::openFixture()
{
    return openFile(m_fixture);
}

std::optional<AccessibilityListener::Event> TestReaderHears::focusRecordBox(const QString &path,
                                                                            int line, int column)
{
    if (!openFile(path) || !run(u"main"_s) || !run(u"caret %1 %2"_s.arg(line).arg(column)))
        return std::nullopt;
    m_reader.clear();
    if (!run(u"key Ctrl+Tab"_s) || m_reader.focusGains().isEmpty())
        return std::nullopt;
    return m_reader.focusGains().constLast();
}

// The panel's message is shown to the eye as the caret reaches a line that is no record; a
// reader hears it from a notification of the status bar, once, and the focus stays in the text.
void TestReaderHears::invalidRecordPanelIsSpokenAsItComesUp()
{
    QVERIFY(openFixture());
    QVERIFY(run(u"key Down"_s));
    m_reader.clear();
    QVERIFY(run(u"key Down"_s));
    QCOMPARE(m_reader.notifications().join(u" | "), u"Tipo de Registro Inválido"_s);
    // A reader speaks a status bar's notification without naming its role.
    QCOMPARE(m_reader.shownNotifications().constFirst().parentRole, u"status bar"_s);
    QVERIFY(m_reader.focusGains().isEmpty());
    // Up lands on line 2's record key, which is named as any field the caret reaches.
    QVERIFY(run(u"key Up"_s));
    QVERIFY(run(u"key Down"_s));
    QCOMPARE(m_reader.notifications().join(u" | "),
             u"Tipo de Registro Inválido | Tipo, 11 | Tipo de Registro Inválido"_s);
    // From the empty line onto line 4, of no known type, the panel stays up for another line
    // that is no record, and is told again; a move along that line tells nothing new.
    m_reader.clear();
    QVERIFY(run(u"key Down"_s));
    QVERIFY(run(u"key Right"_s));
    QCOMPARE(m_reader.notifications().join(u" | "), u"Tipo de Registro Inválido"_s);
}

void TestReaderHears::fieldIsNamedWithItsValue_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("spoken");
    // Line 2 holds the address: "RUA DAS INDUSTRIAS" in columns 3 to 36, "00450" in 37 to 41,
    // "GALPAO 2" from 42; line 1's company name stands above the number.
    QTest::newRow("Tab") << u"2 10"_s << u"Tab"_s << u"Número, 00450"_s;
    QTest::newRow("Right") << u"2 38"_s << u"Right"_s << u"Complemento, GALPAO 2"_s;
    QTest::newRow("line move") << u"2 38"_s << u"Up"_s
                               << u"Nome do Contribuinte, FERRAGENS EXEMPLO LTDA"_s;
    // The release selects the field again, undoing the selection a reader heard: it is told again.
    QTest::newRow("Shift+End") << u"2 38"_s << u"Shift+End"_s << u"Número, 00450"_s;
}

// As the caret reaches another field, which the help panel names to the eye, a reader hears the
// field's name with its value, and the focus stays in the text.
void TestReaderHears::fieldIsNamedWithItsValue()
{
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QString, spoken);
    QVERIFY(openFixture());
    QVERIFY(run(u"caret "_s + start));
    m_reader.clear();
    QVERIFY(run(u"key "_s + key));
    QCOMPARE(m_reader.notifications().join(u" | "), spoken);
    QVERIFY(m_reader.focusGains().isEmpty());
}

// Shift+F1 leads from the text to the help of the caret's field: a reader hears it named as that
// field's help with the line at its caret, then each line the arrows reach.
void TestReaderHears::fieldHelpIsReadLineByLine()
{
    QVERIFY(openFixture());
    // Line 5 holds a record 50; column 126, its situation.
    QVERIFY(run(u"caret 5 126"_s));
    m_reader.clear();
    QVERIFY(run(u"key Shift+F1"_s));
    QVERIFY(!m_reader.focusGains().isEmpty());
    const AccessibilityListener::Event help = m_reader.focusGains().constLast();
    QCOMPARE(help.name, u"Ajuda do campo Situação"_s);
    QCOMPARE(help.line.trimmed(), u"Situação da nota fiscal."_s);
    m_reader.clear();
    QVERIFY(run(u"key Down"_s));
    QStringList heard;
    for (const AccessibilityListener::Event &event : m_reader.events()) {
        if (event.kind == u"TextCaretMoved")
            heard.append(event.line.trimmed());
    }
    QCOMPARE(heard, QStringList{u"Preencher conforme tabela abaixo:"_s});
}

// As the days take the focus, the focus a reader follows ends on the day the keys stand on.
void TestReaderHears::calendarDaysTakeTheFocusWithTheirDay()
{
    QVERIFY(run(u"calendar 2026-12-15"_s));
    QVERIFY(!m_reader.focusGains().isEmpty());
    const AccessibilityListener::Event focused = m_reader.focusGains().last();
    QCOMPARE(focused.role, u"cell"_s);
    QCOMPARE(focused.name, u"terça-feira, 15 de dezembro de 2026"_s);
    QVERIFY(focused.focused);
    QVERIFY(focused.selected);
}

// A reader follows the program of the window it last heard activated: a window that hands the
// focus to another, as Lumis's hands it to NorvikAux's calendar, is told deactivated only, or
// the reader turns back to it and forgets where it stood in the window that has the focus.
void TestReaderHears::windowGivingUpTheFocusIsNeverToldActivated()
{
    QVERIFY(openFixture());
    QVERIFY(run(u"main"_s));
    m_reader.clear();
    QVERIFY(run(u"calendar 2026-12-15"_s));
    const QStringList activated = m_reader.windowsActivated();
    QVERIFY(!activated.isEmpty());
    QVERIFY2(activated.filter(u"Lumis"_s).isEmpty(), qPrintable(activated.join(u" | ")));
}

// A reader hears each new message of the wait window once; the first is read with the window.
void TestReaderHears::waitMessageChangesAreSpokenOnce()
{
    QVERIFY(run(u"wait Lendo o arquivo"_s));
    QVERIFY(m_reader.notifications().isEmpty());
    QVERIFY(run(u"update Gravando o arquivo"_s));
    QVERIFY(run(u"update Gravando o arquivo"_s));
    QCOMPARE(m_reader.notifications().join(u" | "), u"Gravando o arquivo"_s);
}

namespace {

// How long a question to the subject may go unanswered before the test calls it hung: far more
// than a busy machine takes, far less than the test's own limit.
constexpr int AnswerBound = 20000;

// AT-SPI's text boundaries.
constexpr uint CharBoundary = 0;
constexpr uint WordStartBoundary = 1;
constexpr uint WordEndBoundary = 2;
constexpr uint SentenceStartBoundary = 3;
constexpr uint LineStartBoundary = 5;
constexpr uint LineEndBoundary = 6;

QString examplePath(const char *version)
{
    return QStringLiteral(LUMIS_EXAMPLES_FOLDER "/exemplo-%1.txt").arg(QLatin1String(version));
}

/// A row for each layout version, named by it ("31-99"), with its example file in "example".
void addExampleOfEachVersion()
{
    QTest::addColumn<QString>("example");
    for (const char *version : {"31-99", "66-98", "142-02", "76-03"})
        QTest::newRow(version) << examplePath(version);
}

/// A piece as a message shows it: "01" 0-2.
QString described(const AccessibilityListener::TextPiece &piece)
{
    return u"\"%1\" %2-%3"_s.arg(piece.text).arg(piece.start).arg(piece.end);
}

/// The caret moves and selection changes of the document's text among \a events, by kind.
QStringList marksOfTheText(const QList<AccessibilityListener::Event> &events)
{
    QStringList told;
    for (const AccessibilityListener::Event &event : events) {
        if (event.name == u"Documento"
            && (event.kind == u"TextSelectionChanged" || event.kind == u"TextCaretMoved"))
            told.append(event.kind);
    }
    return told;
}

} // namespace

void TestReaderHears::fieldHelpNamesItsField_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nextName"); // after Ctrl+Tab into the dialog and Tab
    // Line 3 holds a record 50. On its key, the legacy versions' panel shows the help of the box
    // the keyboard enters the dialog at, which a reader would take for the key's own.
    QTest::newRow("31/99, on the record key")
            << examplePath("31-99") << 3 << 1 << u"Ajuda do campo Inscrição Estadual"_s
            << u"Ajuda do campo UF"_s;
    QTest::newRow("66/98, on the record key")
            << examplePath("66-98") << 3 << 1 << u"Ajuda do campo Inscrição Estadual"_s
            << u"Ajuda do campo UF"_s;
    QTest::newRow("142/02, on the record key")
            << examplePath("142-02") << 3 << 1 << u"Ajuda do campo Tipo"_s
            << u"Ajuda do campo UF"_s;
}

// The way into the help says whose help it is, as the panel's field name shows it to the eye,
// also after a step to another box. In a program of its own, whose dialogs no other row stepped
// through.
void TestReaderHears::fieldHelpNamesItsField()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, name);
    QFETCH(QString, nextName);
    QVERIFY2(startFreshSubject(), qPrintable(m_subject->errorString()));
    QVERIFY(openFile(example));
    QVERIFY(run(u"main"_s));
    QVERIFY(run(u"caret %1 %2"_s.arg(line).arg(column)));
    m_reader.clear();
    QVERIFY(run(u"key Shift+F1"_s));
    QVERIFY(!m_reader.focusGains().isEmpty());
    QCOMPARE(m_reader.focusGains().constLast().name, name);
    // Back to the text, into the dialog and on to the next box, whose help it then is.
    QVERIFY(run(u"key Shift+F1"_s));
    QVERIFY(run(u"key Ctrl+Tab"_s));
    QVERIFY(run(u"key Tab"_s));
    m_reader.clear();
    QVERIFY(run(u"key Shift+F1"_s));
    QVERIFY(!m_reader.focusGains().isEmpty());
    QCOMPARE(m_reader.focusGains().constLast().name, nextName);
}

void TestReaderHears::recordBoxValueIsReadWhole_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    // The fixture's line 5 holds a 76/03 record 50: Modelo "01" in columns 41 and 42, Série "1"
    // from 43, Número "001001" from 46, Emitente "P" in 56.
    QTest::newRow("Modelo") << m_fixture << 5 << 41 << u"01"_s;
    QTest::newRow("Série") << m_fixture << 5 << 43 << u"1"_s;
    QTest::newRow("Número") << m_fixture << 5 << 46 << u"001001"_s;
    QTest::newRow("Emitente") << m_fixture << 5 << 56 << u"P"_s;
    QTest::newRow("31/99, Modelo") << examplePath("31-99") << 3 << 41 << u"01"_s;
    QTest::newRow("66/98, Modelo") << examplePath("66-98") << 3 << 41 << u"01"_s;
}

// A box that takes the focus is read as a common reader reads it: the line at its caret, which
// stands after the value, run of attributes by run. Every character of the value is said. Each
// row runs in a program of its own, whose first open builds its version's dialogs only: what
// reads the boxes is theirs, not left by another version's dialogs built before.
void TestReaderHears::recordBoxValueIsReadWhole()
{
    QFETCH(QString, example);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, value);
    QVERIFY2(startFreshSubject(), qPrintable(m_subject->errorString()));
    const std::optional<AccessibilityListener::Event> box = focusRecordBox(example, line, column);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QCOMPARE(box->role, u"text"_s);
    QCOMPARE(box->line, value);
    QCOMPARE(m_reader.lineReadInRuns(*box, AnswerBound), value);
}

void TestReaderHears::recordBoxAnswersEveryPiece_data()
{
    QTest::addColumn<QPoint>("place"); // line, column
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("side"); // "At", "Before" or "After" the offset
    QTest::addColumn<int>("offset");
    QTest::addColumn<uint>("boundary");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // The fixture's line 5 holds the record 50 of recordBoxValueIsReadWhole, line 2 a record 11
    // whose Logradouro, from column 3, is "RUA DAS INDUSTRIAS". A reader asks most at the
    // caret's place after the value, where the pieces ending there are answered.
    const QPoint modelo(5, 41);
    const QPoint serie(5, 43);
    const QPoint numero(5, 46);
    const QPoint emitente(5, 56);
    const QPoint logradouro(2, 3);
    const QString address = u"RUA DAS INDUSTRIAS"_s;
    const uint Char = CharBoundary;
    const uint Word = WordStartBoundary;
    // clang-format off
    QTest::newRow("01: character")                 << modelo << u"01"_s << u"At"_s     << 0 << Char            << u"0"_s  << 0  << 1;
    QTest::newRow("01: character at the end")      << modelo << u"01"_s << u"At"_s     << 2 << Char            << u""_s   << 2  << 2;
    QTest::newRow("01: character before the end")  << modelo << u"01"_s << u"Before"_s << 2 << Char            << u"1"_s  << 1  << 2;
    QTest::newRow("01: no character after the end")<< modelo << u"01"_s << u"After"_s  << 2 << Char            << u""_s   << -1 << -1;
    QTest::newRow("01: word")                      << modelo << u"01"_s << u"At"_s     << 0 << Word            << u"01"_s << 0  << 2;
    QTest::newRow("01: word at the end")           << modelo << u"01"_s << u"At"_s     << 2 << Word            << u"01"_s << 0  << 2;
    QTest::newRow("01: word's end at the end")     << modelo << u"01"_s << u"At"_s     << 2 << WordEndBoundary << u"01"_s << 0  << 2;
    QTest::newRow("01: no word before the end")    << modelo << u"01"_s << u"Before"_s << 2 << Word            << u""_s   << -1 << -1;
    QTest::newRow("01: sentence at the end")       << modelo << u"01"_s << u"At"_s     << 2 << SentenceStartBoundary << u"01"_s << 0 << 2;
    QTest::newRow("01: line at the end")           << modelo << u"01"_s << u"At"_s     << 2 << LineStartBoundary << u"01"_s << 0 << 2;
    QTest::newRow("1: character")                  << serie  << u"1"_s  << u"At"_s     << 0 << Char            << u"1"_s  << 0  << 1;
    QTest::newRow("1: character at the end")       << serie  << u"1"_s  << u"At"_s     << 1 << Char            << u""_s   << 1  << 1;
    QTest::newRow("1: word at the end")            << serie  << u"1"_s  << u"At"_s     << 1 << Word            << u"1"_s  << 0  << 1;
    QTest::newRow("1: line at the end")            << serie  << u"1"_s  << u"At"_s     << 1 << LineStartBoundary << u"1"_s << 0 << 1;
    QTest::newRow("P: word at the end")            << emitente << u"P"_s << u"At"_s    << 1 << Word            << u"P"_s  << 0  << 1;
    QTest::newRow("P: character before the end")   << emitente << u"P"_s << u"Before"_s << 1 << Char           << u"P"_s  << 0  << 1;
    QTest::newRow("001001: word at the end")       << numero << u"001001"_s << u"At"_s << 6 << Word            << u"001001"_s << 0 << 6;
    QTest::newRow("001001: line's end at the end") << numero << u"001001"_s << u"At"_s << 6 << LineEndBoundary << u"001001"_s << 0 << 6;
    QTest::newRow("001001: character before the end") << numero << u"001001"_s << u"Before"_s << 6 << Char     << u"1"_s << 5 << 6;
    QTest::newRow("words: word at the end")        << logradouro << address << u"At"_s     << 18 << Word       << u"INDUSTRIAS"_s << 8 << 18;
    QTest::newRow("words: word before the end")    << logradouro << address << u"Before"_s << 18 << Word       << u"DAS "_s << 4 << 8;
    QTest::newRow("words: word after the first")   << logradouro << address << u"After"_s  << 0  << Word       << u"DAS "_s << 4 << 8;
    // The word a reader says as Ctrl+Right leaves the first one: from its start to the next's.
    QTest::newRow("words: first word")             << logradouro << address << u"At"_s     << 0  << Word       << u"RUA "_s << 0 << 4;
    QTest::newRow("words: sentence at the end")    << logradouro << address << u"At"_s     << 18 << SentenceStartBoundary << address << 0 << 18;
    // clang-format on
}

// Every box answers a reader's questions on its text right at every offset, the caret's place
// after the value included, and none goes unanswered: a question left unanswered is a program
// that hangs, its windows dead.
void TestReaderHears::recordBoxAnswersEveryPiece()
{
    QFETCH(QPoint, place);
    QFETCH(QString, value);
    QFETCH(QString, side);
    QFETCH(int, offset);
    QFETCH(uint, boundary);
    QFETCH(QString, piece);
    QFETCH(int, start);
    QFETCH(int, end);
    const std::optional<AccessibilityListener::Event> box
            = focusRecordBox(m_fixture, place.x(), place.y());
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QCOMPARE(box->line, value);
    const QString method = u"GetText%1Offset"_s.arg(side);
    const std::optional<AccessibilityListener::TextPiece> answered
            = m_reader.textPiece(*box, method, offset, boundary, AnswerBound);
    if (!answered) {
        QVERIFY(restartSubject());
        QFAIL(qPrintable(
                u"%1(%2, boundary %3) of \"%4\" had no answer in %5 s: Lumis hangs"_s.arg(method)
                        .arg(offset)
                        .arg(boundary)
                        .arg(value)
                        .arg(AnswerBound / 1000)));
    }
    QCOMPARE(described(*answered), described({piece, start, end}));
}

namespace {
const QString FirstOpen = u"first open"_s;
const QString OpenAgain = u"open again"_s;
const QString Closing = u"Fechar"_s;
const QString DownFromMidRecord = u"Down from mid-record"_s;

/// The record type of a line as the caret's record shows it: "50", "60M".
QString recordTypeOf(const QByteArray &line)
{
    return QString::fromLatin1(line.startsWith("60") ? line.left(3) : line.left(2)).trimmed();
}

/// The events by kind, detail and the object's role, the most frequent first: "StateChanged
/// showing label x24".
QString tally(const QList<AccessibilityListener::Event> &events)
{
    QMap<QString, int> counts;
    for (const AccessibilityListener::Event &event : events)
        ++counts[event.kind + u' ' + event.detail + u' ' + event.role];
    QList<std::pair<int, QString>> ordered;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        ordered.append({it.value(), it.key()});
    std::sort(ordered.begin(), ordered.end(), std::greater<>());
    QStringList parts;
    for (const auto &[count, what] : ordered.first(std::min<qsizetype>(ordered.size(), 5)))
        parts.append(what + u" x"_s + QString::number(count));
    return parts.join(u", "_s);
}

} // namespace

void TestReaderHears::readerIsToldOnlyWhatTheScreenShows_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("situation");
    for (const char *version : {"142-02", "76-03", "31-99", "66-98"}) {
        for (const QString &situation : {FirstOpen, OpenAgain, Closing, DownFromMidRecord})
            QTest::addRow("%s, %s", version, qPrintable(situation))
                    << examplePath(version) << situation;
    }
}

// A reader that gets more events than it can take drops what waits: past a hundred, a common one
// ignores every showing of an object but the focused one, and the notices that name the field are
// such showings. What Lumis tells stays bounded by what the user sees change: the record dialogs
// built hidden after an open tell nothing, a file closed with its record dialog in sight tells
// the window and the dialog gone, and a line move tells the caret, the selection, its notice and
// what changes in the dialog in sight, onto a record of another type too, from any field.
void TestReaderHears::readerIsToldOnlyWhatTheScreenShows()
{
    QFETCH(QString, example);
    QFETCH(QString, situation);
    // An open again tells about 50 events; one that told each box of the dialog in sight hidden,
    // as the window closed, told 86.
    const qsizetype openBound = situation == OpenAgain ? 72 : 200;
    constexpr qsizetype CloseBound = 40;
    constexpr qsizetype LineMoveBound = 40;
    // A program of its own, whose first open builds the version's dialogs.
    QVERIFY2(startFreshSubject(), qPrintable(m_subject->errorString()));
    QVERIFY(run(u"main"_s));
    if (situation != FirstOpen) {
        // Line 2's record dialog in sight.
        QVERIFY(run(u"open "_s + example));
        QVERIFY(run(u"key Down"_s));
    }
    // QtTest shortens a long message: what was told is summed up for the open or the close and
    // for the largest line move only.
    m_reader.clear();
    if (situation == Closing) {
        QVERIFY(run(u"close"_s));
        qInfo("the close told %lld events", qlonglong(m_reader.events().size()));
        QVERIFY2(m_reader.events().size() <= CloseBound,
                 qPrintable(u"the close: %1 events (%2)"_s.arg(m_reader.events().size())
                                    .arg(tally(m_reader.events()))));
        return;
    }
    if (situation != DownFromMidRecord) {
        QVERIFY(run(u"open "_s + example));
        qInfo("the open told %lld events", qlonglong(m_reader.events().size()));
        QVERIFY2(m_reader.events().size() <= openBound,
                 qPrintable(u"the open: %1 events (%2)"_s.arg(m_reader.events().size())
                                    .arg(tally(m_reader.events()))));
        if (situation == OpenAgain)
            return;
    } else {
        QVERIFY(run(u"caret 1 60"_s));
    }

    QFile file(example);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QStringList overBound;
    QList<AccessibilityListener::Event> largest;
    for (qsizetype line = 1; line < lines.size() && !lines.at(line).trimmed().isEmpty(); ++line) {
        m_reader.clear();
        QVERIFY(run(u"key Down"_s));
        if (m_reader.events().size() > LineMoveBound)
            overBound.append(u"%1 (%2): %3"_s.arg(line + 1)
                                     .arg(recordTypeOf(lines.at(line)))
                                     .arg(m_reader.events().size()));
        if (m_reader.events().size() > largest.size())
            largest = m_reader.events();
    }
    qInfo("the largest line move told %lld events", qlonglong(largest.size()));
    QVERIFY2(overBound.isEmpty(),
             qPrintable(overBound.join(u"; "_s)
                        + u"\nevents of Down onto line (type), the largest: "_s + tally(largest)));
}

void TestReaderHears::readerHearsWhereTheFocusIsWithoutDocument_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Fechar") << u"close"_s;
    QTest::newRow("Abrir cancelled") << u"open-cancelled"_s;
}

// Once the file closed, or an open was cancelled, a reader is told the focus on the main window's
// empty document area by its name, which says that no file is open.
void TestReaderHears::readerHearsWhereTheFocusIsWithoutDocument()
{
    QFETCH(QString, command);
    QVERIFY(openFixture());
    QVERIFY(run(u"main"_s));
    m_reader.clear();
    QVERIFY2(run(command), qPrintable(u"the subject did not run \"%1\""_s.arg(command)));
    m_openFile.clear();
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    QVERIFY2(!gains.isEmpty(), "no object was told focused");
    QCOMPARE(gains.constLast().name, u"Nenhum arquivo aberto"_s);
}

QString TestReaderHears::copyOf66_98(const QString &name)
{
    const QString copy = m_folder.filePath(name);
    QFile::remove(copy);
    return QFile::copy(examplePath("66-98"), copy) ? copy : QString();
}

bool TestReaderHears::pressByAction(const AccessibilityListener::Event &box, const QString &name)
{
    const std::optional<AccessibilityListener::Event> button
            = m_reader.nearby(box, u"push button"_s, name, 3, AnswerBound);
    return button && m_reader.doAction(*button, u"Press"_s, AnswerBound).value_or(false);
}

namespace {

// The 66/98 example's line 3 holds a record 50 whose CNPJ/CPF, from column 3, fills its box, and
// whose Inscrição Estadual, from column 17, leaves room in its box.
constexpr int CnpjLine = 3;
constexpr int CnpjColumn = 3;
const QString Cnpj = u"12345678000195"_s;
constexpr int InscricaoColumn = 17;
const QString Inscricao = u"123456785016"_s;

/// Adds a row for each write a reader makes of a text, \a newRow naming it and filling the
/// columns before "method" and "arguments".
void addEveryWrite(const std::function<QTestData &(const QString &write)> &newRow)
{
    newRow(u"set text contents"_s) << u"SetTextContents"_s << QVariantList{u"99"_s};
    newRow(u"insert"_s) << u"InsertText"_s << QVariantList{0, u"99"_s, 2};
    newRow(u"delete"_s) << u"DeleteText"_s << QVariantList{0, 2};
    newRow(u"cut"_s) << u"CutText"_s << QVariantList{0, 2};
    newRow(u"paste"_s) << u"PasteText"_s << QVariantList{0};
}

} // namespace

void TestReaderHears::readOnlyBoxRefusesEveryWrite_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    addEveryWrite(
            [](const QString &write) -> QTestData & { return QTest::newRow(qPrintable(write)); });
}

// A voice-control or dictation tool writes into a box over the accessibility bus: a box of a
// dialog in view mode, read-only to the keyboard, is read-only to it too.
void TestReaderHears::readOnlyBoxRefusesEveryWrite()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    const QString copy = copyOf66_98(u"read-only.txt"_s);
    QVERIFY(!copy.isEmpty());
    QVERIFY(run(u"clipboard 99"_s));
    const std::optional<AccessibilityListener::Event> box
            = focusRecordBox(copy, CnpjLine, InscricaoColumn);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QCOMPARE(box->line, Inscricao);
    QVERIFY2(m_reader.write(*box, method, arguments, AnswerBound),
             qPrintable(method + u" had no answer"_s));
    QCOMPARE(m_reader.text(*box, AnswerBound).value_or(u"(no answer)"_s), Inscricao);
}

void TestReaderHears::editedBoxTakesAWriteAsTyping_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("value");
    // The box takes digits only, 14 at most.
    QTest::newRow("digits") << u"SetTextContents"_s << QVariantList{u"99"_s} << u"99"_s;
    QTest::newRow("letters among digits")
            << u"SetTextContents"_s << QVariantList{u"9A9"_s} << u"99"_s;
    QTest::newRow("letters only") << u"SetTextContents"_s << QVariantList{u"AB"_s} << Cnpj;
    QTest::newRow("too long") << u"SetTextContents"_s << QVariantList{u"123456789012345678"_s}
                              << u"12345678901234"_s;
    QTest::newRow("insert into a full box")
            << u"InsertText"_s << QVariantList{0, u"7"_s, 1} << Cnpj;
    QTest::newRow("delete") << u"DeleteText"_s << QVariantList{0, 2} << Cnpj.mid(2);
    QTest::newRow("a line break among digits")
            << u"SetTextContents"_s << QVariantList{u"1\n2"_s} << u"12"_s;
}

// In edit mode, what a reader writes passes the box's filter and its length as the user's typing
// does.
void TestReaderHears::editedBoxTakesAWriteAsTyping()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, value);
    const QString copy = copyOf66_98(u"edited.txt"_s);
    QVERIFY(!copy.isEmpty());
    const std::optional<AccessibilityListener::Event> box
            = focusRecordBox(copy, CnpjLine, CnpjColumn);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QVERIFY2(pressByAction(*box, u"Editar"_s), "\"Editar\" could not be pressed by its action");
    // "Cancelar" ends the edit, the line as it was, whatever the row found.
    const auto cancel = qScopeGuard([&] {
        if (!pressByAction(*box, u"Cancelar"_s) || !run(u"main"_s))
            QVERIFY(restartSubject());
    });
    QVERIFY(run(u"main"_s));
    QCOMPARE(m_reader.write(*box, method, arguments, AnswerBound), std::optional<bool>(true));
    QCOMPARE(m_reader.text(*box, AnswerBound).value_or(u"(no answer)"_s), value);
}

// "Atualizar" writes a record back from its dialog's boxes in edit mode only: hidden in view mode,
// it refuses a press by its action, answering a failure, and the record and the saved file stay as
// they were.
void TestReaderHears::atualizarOutsideEditModeWritesNothing()
{
    const QString copy = copyOf66_98(u"atualizar.txt"_s);
    QVERIFY(!copy.isEmpty());
    QFile example(examplePath("66-98"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QByteArray before = example.readAll();
    const std::optional<AccessibilityListener::Event> box
            = focusRecordBox(copy, CnpjLine, CnpjColumn);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    // A value the record does not hold, shown as the program shows one.
    QVERIFY(run(u"fill txtCNPJ 99"_s));
    QVERIFY2(!pressByAction(*box, u"Atualizar"_s),
             "\"Atualizar\", hidden in view mode, answered its press True");
    QVERIFY(run(u"save"_s));
    QFile saved(copy);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QList<QByteArray> savedLines = saved.readAll().split('\n');
    QCOMPARE(QString::fromLatin1(savedLines.value(CnpjLine - 1)),
             QString::fromLatin1(before.split('\n').value(CnpjLine - 1)));
    QVERIFY2(savedLines.join('\n') == before, "the saved file differs from the example");
}

// "Atualizar" writes the record back by selecting its line whole, then gives the user's selection
// back, and the text takes the focus again, read with that selection. Told meanwhile, the
// selection was heard before the text, against what a reader last heard selected there: a field
// of another line "desmarcado", then the one given back "selecionado".
void TestReaderHears::atualizarGivesTheTextBackToldOnce()
{
    const QString copy = copyOf66_98(u"written.txt"_s);
    QVERIFY(!copy.isEmpty());
    const std::optional<AccessibilityListener::Event> box
            = focusRecordBox(copy, CnpjLine, CnpjColumn);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QVERIFY(run(u"key Return"_s));
    m_reader.clear();
    QVERIFY(run(u"key Return"_s));
    // The record written back leaves the file changed for the rows after.
    const auto save = qScopeGuard([&] {
        if (!run(u"save"_s))
            QVERIFY(restartSubject());
    });
    const QStringList toldMarks = marksOfTheText(m_reader.events());
    QVERIFY2(toldMarks.isEmpty(),
             qPrintable(u"the write-back told the text's marks before its focus: "_s
                        + toldMarks.join(u", ")));
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    QVERIFY2(!gains.isEmpty() && gains.constLast().name == u"Documento",
             "\"Atualizar\" did not give the focus back to the text");
}

// A voice-control tool presses "Editar" by its name, and the first in the tree is that of a dialog
// left hidden from another file: nothing the tool presses or writes there reaches the file open,
// and a press there answers the tool a failure, not True.
void TestReaderHears::hiddenRecordDialogRefusesEditMode()
{
    QVERIFY2(startFreshSubject(), qPrintable(m_subject->errorString()));
    // A dialog left in edit mode would hold the document for the rows after.
    const auto restart = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            QVERIFY(restartSubject());
    });
    const QString copy = m_folder.filePath(u"hidden.txt"_s);
    QFile::remove(copy);
    QVERIFY(QFile::copy(examplePath("31-99"), copy));
    // Line 1's header dialog of another version stays behind, hidden.
    QVERIFY(openFile(examplePath("142-02")));
    const std::optional<AccessibilityListener::Event> box = focusRecordBox(copy, 1, 3);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QList<AccessibilityListener::Event> editar
            = m_reader.everyNamed(*box, u"push button"_s, u"Editar"_s, AnswerBound);
    editar.removeIf([](const AccessibilityListener::Event &button) { return button.showing; });
    QVERIFY2(!editar.isEmpty(), "no hidden \"Editar\" in the tree");
    QVERIFY2(!m_reader.doAction(editar.constFirst(), u"Press"_s, AnswerBound).value_or(false),
             "a hidden dialog's \"Editar\" answered its press True");
    QVERIFY(run(u"main"_s));
    QVERIFY(m_reader.everyNamed(*box, u"push button"_s, u"Cancelar"_s, AnswerBound).isEmpty());
    const std::optional<AccessibilityListener::Event> cnpj
            = m_reader.nearby(editar.constFirst(), u"text"_s, u"CNPJ:"_s, 3, AnswerBound);
    QVERIFY2(cnpj, "the hidden dialog has no box named \"CNPJ:\"");
    QVERIFY(m_reader.write(*cnpj, u"SetTextContents"_s, {u"99999999000191"_s}, AnswerBound));
    QVERIFY2(!pressByAction(*cnpj, u"Atualizar"_s),
             "a hidden dialog's \"Atualizar\" answered its press True");
    QVERIFY(run(u"save"_s));
    QFile example(examplePath("31-99"));
    QFile saved(copy);
    QVERIFY(example.open(QIODevice::ReadOnly) && saved.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(saved.readLine()), QString::fromLatin1(example.readLine()));
    QVERIFY2(saved.readAll() == example.readAll(), "the saved file differs from the example");
}

void TestReaderHears::toolAnswersItsPressAsItActs_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("atQuestion");
    QTest::addColumn<bool>("acts");
    const QString item = u"menu item"_s;
    for (const QString &tool : {u"Sair"_s, u"Fechar"_s, u"Abrir"_s}) {
        QTest::addRow("%s at Fechar's save question", qPrintable(tool))
                << item << tool << true << false;
        QTest::addRow("%s with no command waiting", qPrintable(tool))
                << item << tool << false << true;
    }
    QTest::newRow("toolbar's Calculadora at Fechar's save question")
            << u"push button"_s << u"Calculadora"_s << true << false;
    QTest::newRow("Verificar, disabled") << item << u"Verificar(suspenso)"_s << false << false;
}

// A voice-control tool presses a menu item or a toolbar button by its name, whatever holds back
// the keys and the mouse: the answer is True where the press runs the command, and a failure
// where it does nothing (the item disabled, or another command waiting for the save question).
void TestReaderHears::toolAnswersItsPressAsItActs()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(bool, atQuestion);
    QFETCH(bool, acts);
    // A question left unanswered would hold the rows after.
    const auto restart = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            QVERIFY(restartSubject());
    });
    m_openFile.clear();
    QVERIFY(openFile(examplePath("142-02")));
    QVERIFY(!m_reader.events().isEmpty());
    const QList<AccessibilityListener::Event> tools
            = m_reader.everyNamed(m_reader.events().constLast(), role, name, AnswerBound);
    QVERIFY2(tools.size() == 1, qPrintable(u"%1 found named \"%2\""_s.arg(tools.size()).arg(name)));
    if (atQuestion) {
        m_reader.clear();
        QVERIFY(run(u"ask-close"_s));
        QVERIFY2(QTest::qWaitFor(
                         [&] {
                             const QList<AccessibilityListener::Event> gains
                                     = m_reader.focusGains();
                             return !gains.isEmpty() && gains.constLast().role == u"push button";
                         },
                         AnswerBound),
                 "the save question's button was never told focused");
        QVERIFY(run(u"asking"_s));
    } else if (name == u"Abrir") {
        QVERIFY(run(u"cancel-next"_s));
    }
    const std::optional<bool> answer
            = m_reader.doAction(tools.constFirst(), u"Press"_s, AnswerBound);
    m_openFile.clear();
    if (acts)
        QCOMPARE(answer, std::optional<bool>(true));
    else
        QVERIFY2(!answer.value_or(false), "a press that did nothing answered True");
    if (atQuestion) {
        QVERIFY2(run(u"asking"_s), "the press did not leave the question over the changed file");
        QVERIFY(run(u"answer-no"_s));
        QVERIFY(run(u"no-file"_s));
    } else if (acts && name == u"Sair") {
        QVERIFY2(m_subject->waitForFinished(60000), "\"Sair\" left the program running");
        QCOMPARE(m_subject->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_subject->exitCode(), 0);
        QVERIFY(startSubject());
    } else if (acts) {
        QVERIFY2(run(u"no-file"_s), "the file is still open");
    }
}

void TestReaderHears::readerFocusesOnlyWhatTheScreenShows_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("byAction"); // the action "SetFocus", else Component's GrabFocus
    // Whether a hidden one answers that it refused: Qt's own interface of a button answers that
    // it took the focus, whatever became of it.
    QTest::addColumn<bool>("answersRefusal");
    // Whether the main window is minimised as the request comes: what it shows is out of sight.
    QTest::addColumn<bool>("minimised");
    // Line 1 shows record 10's dialog; line 2's record 11 dialog waits hidden, built as the file
    // opened.
    for (const bool byAction : {false, true}) {
        const char *how = byAction ? "SetFocus" : "GrabFocus";
        QTest::addRow("hidden box, %s", how)
                << u"text"_s << u"Logradouro:"_s << false << byAction << true << false;
        QTest::addRow("hidden button, %s", how)
                << u"push button"_s << u"Editar"_s << false << byAction << false << false;
        // Hidden itself in view mode: Qt leaves the focus, but told a reader it moved there.
        QTest::addRow("button hidden itself, %s", how)
                << u"push button"_s << u"Atualizar"_s << false << byAction << false << false;
        QTest::addRow("shown box, %s", how)
                << u"text"_s << u"Inscrição Estadual:"_s << true << byAction << false << false;
        QTest::addRow("box of a minimised window, %s", how)
                << u"text"_s << u"Inscrição Estadual:"_s << true << byAction << true << true;
        QTest::addRow("button of a minimised window, %s", how)
                << u"push button"_s << u"Editar"_s << true << byAction << false << true;
    }
}

// A voice-control tool focuses an object by its name, and the first in the tree may belong to a
// dialog no one sees, or to a window the user minimised: such an object refuses the focus, which
// stays where the user left it (where the window gives it back as it is restored), and a reader
// hears nothing; an object in sight takes it and is heard.
void TestReaderHears::readerFocusesOnlyWhatTheScreenShows()
{
    QFETCH(QString, role);
    QFETCH(QString, name);
    QFETCH(bool, shown);
    QFETCH(bool, byAction);
    QFETCH(bool, answersRefusal);
    QFETCH(bool, minimised);
    // A focus left in a hidden dialog would hold the keys of the rows after, and a minimised
    // window the rows' keys.
    const auto restart = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            QVERIFY(restartSubject());
    });
    const std::optional<AccessibilityListener::Event> box = focusRecordBox(m_fixture, 1, 3);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QList<AccessibilityListener::Event> targets
            = m_reader.everyNamed(*box, role, name, AnswerBound);
    targets.removeIf(
            [&](const AccessibilityListener::Event &target) { return target.showing != shown; });
    QVERIFY2(!targets.isEmpty(), qPrintable(u"no such %1 \"%2\" in the tree"_s.arg(role, name)));
    const AccessibilityListener::Event target = targets.constFirst();
    if (minimised)
        QVERIFY(run(u"minimise"_s));
    m_reader.clear();
    const std::optional<bool> answer
            = byAction ? m_reader.doAction(target, u"SetFocus"_s, AnswerBound)
                       : m_reader.grabFocus(target, AnswerBound);
    QVERIFY(run(u"main"_s));
    if (shown && !minimised) {
        QCOMPARE(answer, std::optional<bool>(true));
        QVERIFY2(!m_reader.focusGains().isEmpty(), "the reader heard no focus");
        QCOMPARE(m_reader.focusGains().constLast().name, name);
        QVERIFY(holdsFocusedState(target));
        return;
    }
    const QStringList heard = [&] {
        QStringList names;
        for (const AccessibilityListener::Event &gain : m_reader.focusGains())
            names.append(gain.role + u' ' + gain.name);
        return names;
    }();
    QVERIFY2(heard.isEmpty(), qPrintable(u"the reader heard "_s + heard.join(u" | "_s)));
    if (minimised)
        QVERIFY(run(u"restore"_s));
    QVERIFY2(!holdsFocusedState(target), "the object out of sight took the focus");
    QVERIFY2(holdsFocusedState(*box), "the box the user left lost the focus");
    // A bus call that answers says it refused; the action is not offered at all.
    if (answersRefusal)
        QVERIFY2(answer != std::optional<bool>(true), "the hidden object answered that it took it");
}

void TestReaderHears::editarSelectsTheFirstBoxAndIsHeard_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("column"); // of line 1, the header, whose box Ctrl+Tab enters
    // The header of every example: CNPJ from column 3, Inscrição Estadual, the first box, from
    // column 17.
    for (const char *version : {"31-99", "66-98", "142-02", "76-03"}) {
        QTest::addRow("%s, from CNPJ", version) << examplePath(version) << 3;
        QTest::addRow("%s, from the first box", version) << examplePath(version) << 17;
    }
}

// Enter presses "Editar" from a box: the first box takes the typing with its value selected, so
// that what is typed replaces it, and a reader hears the box with its value, now editable, even
// when the focus was there already: a reader speaks no focus given to the object it is on, so the
// box is then told in a notice.
void TestReaderHears::editarSelectsTheFirstBoxAndIsHeard()
{
    QFETCH(QString, example);
    QFETCH(int, column);
    const std::optional<AccessibilityListener::Event> pressedIn
            = focusRecordBox(example, 1, column);
    QVERIFY2(pressedIn, "Ctrl+Tab gave no box the focus");
    m_reader.clear();
    QVERIFY(run(u"key Return"_s));
    // Esc cancels the edit, the file as it was, whatever the row found.
    const auto cancel = qScopeGuard([&] {
        if (!run(u"key Escape"_s))
            QVERIFY(restartSubject());
    });
    // A selection told on its own is heard before the box, as a bare value.
    const qsizetype selections = std::count_if(m_reader.events().cbegin(), m_reader.events().cend(),
                                               [](const AccessibilityListener::Event &event) {
                                                   return event.kind == u"TextSelectionChanged";
                                               });
    QVERIFY2(
            selections == 0,
            qPrintable(u"%1 selection changes told apart from the box, heard as a bare value"_s.arg(
                    selections)));
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    const AccessibilityListener::Event heard = gains.isEmpty() ? *pressedIn : gains.constLast();
    QCOMPARE(heard.name, u"Inscrição Estadual:"_s);
    if (heard.path == pressedIn->path) {
        QVERIFY2(m_reader.notifications().contains(u"Inscrição Estadual, editável, 110042490114"_s),
                 qPrintable(u"the box kept the focus and no notice told it editable; told: "_s
                            + m_reader.notifications().join(u" | "_s)));
    } else {
        QCOMPARE(heard.line, u"110042490114"_s);
    }
    const std::optional<AccessibilityListener::TextPiece> selection
            = m_reader.selection(heard, AnswerBound);
    QVERIFY2(selection, "the box told no selection");
    QCOMPARE(QPoint(selection->start, selection->end), QPoint(0, 12));
}

void TestReaderHears::caretIsToldAtTheSelectionsMovingEnd_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Número, "001001", of the fixture's record 50.
    QTest::newRow("Shift+Left from the end")
            << QStringList{u"End"_s, u"Shift+Left"_s, u"Shift+Left"_s} << 4 << 4 << 6;
    QTest::newRow("Shift+Right from the start")
            << QStringList{u"Home"_s, u"Shift+Right"_s, u"Shift+Right"_s} << 2 << 0 << 2;
}

// A reader says the selection from the caret, which stands where the keys moved it: at the
// selection's start or at its end.
void TestReaderHears::caretIsToldAtTheSelectionsMovingEnd()
{
    QFETCH(QStringList, keys);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, end);
    const std::optional<AccessibilityListener::Event> box = focusRecordBox(m_fixture, 5, 46);
    QVERIFY2(box, "Ctrl+Tab gave no box the focus");
    QCOMPARE(box->line, u"001001"_s);
    for (const QString &key : std::as_const(keys))
        QVERIFY(run(u"key "_s + key));
    const std::optional<AccessibilityListener::TextPiece> selection
            = m_reader.selection(*box, AnswerBound);
    QVERIFY2(selection, "the box told no selection");
    QCOMPARE(QPoint(selection->start, selection->end), QPoint(start, end));
    QCOMPARE(m_reader.caret(*box, AnswerBound).value_or(-1), caret);
}

void TestReaderHears::caretMoveIsHeardOnce_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<QString>("start"); // the caret's line and column, or "open" for a fresh open
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("selected");   // what a reader that asks reads as selected
    QTest::addColumn<int>("selectionsTold"); // how often the selection is told
    const QString v31 = examplePath("31-99");
    // Line 1 holds the header, line 2 the address (Logradouro from column 3, Número "00450" from
    // 37, Complemento "GALPAO 2" from 42), line 3 a record 50; the last line is empty. Line 4 of
    // the fixture is of no known type.
    // clang-format off
    QTest::newRow("31/99, first Down after an open") << v31 << u"open"_s << u"Down"_s      << u"TR, 11"_s << u"11"_s << 1;
    QTest::newRow("31/99, Down")                     << v31 << u"2 1"_s  << u"Down"_s      << u"TR, 50"_s << u"50"_s << 1;
    QTest::newRow("31/99, Up")                       << v31 << u"3 1"_s  << u"Up"_s        << u"TR, 11"_s << u"11"_s << 1;
    QTest::newRow("31/99, Tab")                      << v31 << u"1 1"_s  << u"Tab"_s       << u"CNPJ, 11222333000181"_s << u"11222333000181"_s << 1;
    QTest::newRow("31/99, Shift+Tab")                << v31 << u"2 38"_s << u"Shift+Tab"_s << u"Complemento, GALPAO 2"_s << u"GALPAO 2"_s << 1;
    QTest::newRow("31/99, Right")                    << v31 << u"2 3"_s  << u"Right"_s     << u"Número, 00450"_s << u"00450"_s << 1;
    QTest::newRow("31/99, Left")                     << v31 << u"2 45"_s << u"Left"_s      << u"Número, 00450"_s << u"00450"_s << 1;
    QTest::newRow("31/99, Backspace")                << v31 << u"2 45"_s << u"Backspace"_s << u"Número, 00450"_s << u"00450"_s << 1;
    QTest::newRow("31/99, Ctrl+Home")                << v31 << u"3 45"_s << u"Ctrl+Home"_s << u"TR, 10"_s << u"10"_s << 1;
    QTest::newRow("31/99, Ctrl+End")                 << v31 << u"3 45"_s << u"Ctrl+End"_s  << u"Tipo de Registro Inválido"_s << u""_s << 1;
    QTest::newRow("66/98, Down")                     << examplePath("66-98")  << u"1 1"_s << u"Down"_s << u"TR, 11"_s << u"11"_s << 1;
    QTest::newRow("142/02, Down")                    << examplePath("142-02") << u"2 1"_s << u"Down"_s << u"Tipo, 50"_s << u"50"_s << 1;
    QTest::newRow("76/03, Tab")                      << examplePath("76-03")  << u"2 1"_s << u"Tab"_s  << u"Logradouro, RUA DAS INDUSTRIAS"_s << u"RUA DAS INDUSTRIAS"_s << 1;
    // Along a line that is no record nothing is selected, and nothing new is named.
    QTest::newRow("a line of no known type, Right")  << m_fixture << u"4 5"_s << u"Right"_s  << u""_s << u""_s << 0;
    QTest::newRow("a line of no known type, Delete") << m_fixture << u"4 5"_s << u"Delete"_s << u""_s << u""_s << 0;
    // The key selects as it goes down; the release selects the field again, and names it again.
    QTest::newRow("31/99, Shift+Right")              << v31 << u"2 38"_s << u"Shift+Right"_s << u"Número, 00450"_s << u"00450"_s << 2;
    // clang-format on
}

// A key's move in the text is told to a reader where it lands, once: the selection and the caret
// (at the offset the text answers), then the notice naming the field reached with its value. A
// selection the keys make is told as it is made, then the field selected again as the key goes
// up; a reader that asks reads the field as the selection.
void TestReaderHears::caretMoveIsHeardOnce()
{
    QFETCH(QString, example);
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QString, spoken);
    QFETCH(QString, selected);
    QFETCH(int, selectionsTold);
    if (start == u"open") {
        QVERIFY(run(u"open "_s + example));
        m_openFile = example;
    } else {
        QVERIFY(openFile(example));
        QVERIFY(run(u"caret "_s + start));
    }
    m_reader.clear();
    QVERIFY(run(u"key "_s + key));
    QCOMPARE(m_reader.notifications().join(u" | "), spoken);
    const QStringList toldMarks = marksOfTheText(m_reader.events());
    QVERIFY2(toldMarks.count(u"TextSelectionChanged"_s) == selectionsTold
                     && toldMarks.count(u"TextCaretMoved"_s) == std::max(selectionsTold, 1),
             qPrintable(u"the move was not told once where it lands: "_s + toldMarks.join(u", ")));
    // The text as the last caret move told it, where it answers for itself.
    const auto lastCaretMove
            = std::find_if(m_reader.events().crbegin(), m_reader.events().crend(),
                           [](const AccessibilityListener::Event &event) {
                               return event.kind == u"TextCaretMoved" && event.name == u"Documento";
                           });
    QVERIFY(lastCaretMove != m_reader.events().crend());
    const AccessibilityListener::Event moved = *lastCaretMove;
    QCOMPARE(moved.detail1, m_reader.caret(moved, AnswerBound).value_or(-1));
    const std::optional<AccessibilityListener::TextPiece> selection
            = m_reader.selection(moved, AnswerBound);
    const std::optional<QString> text = m_reader.text(moved, AnswerBound);
    QVERIFY2(selection && text, "the text did not answer");
    const qsizetype length = std::max(selection->end - selection->start, 0);
    QCOMPARE(text->mid(std::max(selection->start, 0), length).trimmed(), selected);
}

// The find window opens at its find box, holding the text of the caret's field: a reader reads
// the box with that text as it turns to it, once, and is told nothing of the text as the window
// puts it there.
void TestReaderHears::findBoxIsHeardOnceWithItsText()
{
    QVERIFY(openFixture());
    QVERIFY(run(u"caret 2 3"_s));
    m_reader.clear();
    QVERIFY2(run(u"find"_s), "the find window did not come up active");
    // Hidden behind the main window, whatever the row found; it opens afresh in the next row.
    const auto hide = qScopeGuard([this] { QVERIFY(run(u"main"_s)); });
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    QVERIFY2(!gains.isEmpty(), "nothing was told focused as the find window opened");
    QCOMPARE(gains.constLast().role, u"combo box"_s);
    QCOMPARE(gains.constLast().name.trimmed(), u"RUA DAS INDUSTRIAS"_s);
    const QList<AccessibilityListener::Event> &events = m_reader.events();
    const qsizetype boxChanges = std::count_if(
            events.cbegin(), events.cend(), [](const AccessibilityListener::Event &event) {
                return (event.kind == u"TextChanged" || event.kind == u"TextSelectionChanged")
                       && event.parentRole == u"combo box";
            });
    QVERIFY2(boxChanges == 0,
             qPrintable(u"the find box's text was told %1 times as the window put it there, "
                        "beside the box's focus"_s.arg(boxChanges)));
}

// A box that chooses from a list is read with its value as it takes the focus (a reader takes a
// combo box's value from its text, not from its name), and a key that changes the value has it
// said, once: Localizar's "Campo" and "Tipo Registro", reached by their labels' mnemonics.
void TestReaderHears::listBoxSaysItsValue()
{
    QVERIFY(openFixture());
    QVERIFY(run(u"caret 2 3"_s));
    QVERIFY2(run(u"find"_s), "the find window did not come up active");
    // Hidden behind the main window, whatever the test found.
    const auto hide = qScopeGuard([this] { QVERIFY(run(u"main"_s)); });
    for (const QString &mnemonic : {u"Alt+C"_s, u"Alt+R"_s}) {
        m_reader.clear();
        QVERIFY(run(u"key "_s + mnemonic));
        const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
        QVERIFY2(!gains.isEmpty() && gains.constLast().role == u"combo box",
                 qPrintable(mnemonic + u" left no combo box told focused"_s));
        const AccessibilityListener::Event box = gains.constLast();
        const std::optional<QString> before = m_reader.text(box, AnswerBound);
        QVERIFY2(before && !before->isEmpty(), "the box answers no text for its value");
        QCOMPARE(*before, box.name);
        m_reader.clear();
        QVERIFY(run(u"key Down"_s));
        const std::optional<QString> after = m_reader.text(box, AnswerBound);
        QVERIFY2(after && *after != *before, "Down changed nothing, or the box answers no text");
        QCOMPARE(m_reader.notifications(), QStringList{*after});
    }
}

void TestReaderHears::closeTellsTheRecordDialogGone_data()
{
    addExampleOfEachVersion();
}

std::optional<AccessibilityListener::Event>
TestReaderHears::showLineTwoRecordDialog(const QString &path)
{
    if (!run(u"main"_s) || !openFile(path) || !run(u"caret 1 1"_s))
        return std::nullopt;
    m_reader.clear();
    if (!run(u"key Down"_s))
        return std::nullopt;
    QList<AccessibilityListener::Event> shown = m_reader.events(u"StateChanged"_s, u"showing"_s, 1);
    shown.removeIf(
            [](const AccessibilityListener::Event &event) { return event.role != u"frame"; });
    return shown.size() == 1 ? std::optional(shown.constFirst()) : std::nullopt;
}

bool TestReaderHears::holdsFocusedState(const AccessibilityListener::Event &event)
{
    constexpr int FocusedState = 12; // as at-spi2-core numbers the states
    const QDBusConnection bus
            = QDBusConnection::connectToBus(m_accessibilityBus.address(), u"state-reader"_s);
    const QDBusMessage reply = QDBusConnection(bus).call(
            QDBusMessage::createMethodCall(event.service, event.path,
                                           u"org.a11y.atspi.Accessible"_s, u"GetState"_s),
            QDBus::Block, AnswerBound);
    QList<uint> words;
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        reply.arguments().constFirst().value<QDBusArgument>() >> words;
    return !words.isEmpty() && (words.constFirst() >> FocusedState) & 1;
}

// A file closed with a record dialog in sight tells a reader the dialog's frame hidden, as it
// told it shown: a reader that still holds the dialog would read it as there.
void TestReaderHears::closeTellsTheRecordDialogGone()
{
    QFETCH(QString, example);
    const std::optional<AccessibilityListener::Event> frame = showLineTwoRecordDialog(example);
    QVERIFY2(frame, "Down onto line 2 told no record dialog's frame shown");
    m_reader.clear();
    QVERIFY(run(u"close"_s));
    m_openFile.clear();
    QStringList hidden;
    for (const AccessibilityListener::Event &gone :
         m_reader.events(u"StateChanged"_s, u"showing"_s, 0))
        hidden.append(gone.role.isEmpty() ? u"an object gone"_s : gone.role);
    const bool toldHidden = std::any_of(m_reader.events().cbegin(), m_reader.events().cend(),
                                        [&](const AccessibilityListener::Event &event) {
                                            return event.path == frame->path
                                                   && event.detail == u"showing"
                                                   && event.detail1 == 0;
                                        });
    QVERIFY2(toldHidden,
             qPrintable(u"the close told the record dialog's frame nothing; told hidden: "_s
                        + hidden.join(u", "_s)));
}

void TestReaderHears::frameIsNeverFocusedForItsBox_data()
{
    addExampleOfEachVersion();
}

// A reader that asks the window for its focused object, as one does for a key pressed before it
// heard where the focus went, finds the box that holds the focus, not the nameless frame the
// record dialog sits in.
void TestReaderHears::frameIsNeverFocusedForItsBox()
{
    QFETCH(QString, example);
    const std::optional<AccessibilityListener::Event> frame = showLineTwoRecordDialog(example);
    QVERIFY2(frame, "Down onto line 2 told no record dialog's frame shown");
    QVERIFY(run(u"key Ctrl+Tab"_s));
    QVERIFY2(!m_reader.focusGains().isEmpty(), "Ctrl+Tab gave no box the focus");
    QVERIFY2(!holdsFocusedState(*frame),
             qPrintable(u"the record dialog's frame holds the focused state for its box %1"_s.arg(
                     m_reader.focusGains().constLast().name)));
}

void TestReaderHears::tabHearsEachStopOnce_data()
{
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("editing");
    for (const char *version : {"31-99", "66-98", "142-02", "76-03"}) {
        QTest::addRow("%s, view mode", version) << examplePath(version) << false;
        QTest::addRow("%s, edit mode", version) << examplePath(version) << true;
    }
}

// Tab round a record dialog: a reader hears each stop once, as it takes the focus, by its name and
// value. A box that took the focus with its value selected was heard as a selection too, and as a
// selection dropped as Tab left it: each value two or three times. In edit mode the value entered
// stays selected, so that what is typed replaces it; the reader reads that as the focus comes.
void TestReaderHears::tabHearsEachStopOnce()
{
    QFETCH(QString, example);
    QFETCH(bool, editing);
    // Line 3 holds a record 50; column 41 its Modelo.
    std::optional<AccessibilityListener::Event> first = focusRecordBox(example, 3, 41);
    QVERIFY2(first, "Ctrl+Tab gave no box the focus");
    if (editing) {
        QVERIFY(run(u"key Return"_s));
        QVERIFY2(!m_reader.focusGains().isEmpty(), "\"Editar\" gave no box the focus");
        first = m_reader.focusGains().constLast();
    }
    // Esc cancels the edit, the file as it was, whatever the row found.
    const auto cancel = qScopeGuard([&] {
        if (editing && !run(u"key Escape"_s))
            QVERIFY(restartSubject());
    });
    constexpr int MostStops = 40;
    QStringList faults;
    QString reached;
    for (int stop = 1; stop <= MostStops && reached != first->path; ++stop) {
        m_reader.clear();
        QVERIFY(run(u"key Tab"_s));
        const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
        const qsizetype selections
                = std::count_if(m_reader.events().cbegin(), m_reader.events().cend(),
                                [](const AccessibilityListener::Event &event) {
                                    return event.kind == u"TextSelectionChanged";
                                });
        const QString name = gains.isEmpty() ? u"?"_s : gains.constLast().name;
        if (gains.size() != 1)
            faults.append(u"stop %1 (%2): %3 focus gains"_s.arg(stop).arg(name).arg(gains.size()));
        if (selections > 0)
            faults.append(
                    u"stop %1 (%2): %3 selection changes"_s.arg(stop).arg(name).arg(selections));
        if (gains.isEmpty())
            break;
        // The field's help, read-only, is entered unselected.
        if (editing && gains.constLast().role == u"text" && !gains.constLast().line.isEmpty()
            && !name.startsWith(u"Ajuda do campo")) {
            const std::optional<AccessibilityListener::TextPiece> selected
                    = m_reader.selection(gains.constLast(), AnswerBound);
            if (!selected || selected->start != 0 || selected->end != gains.constLast().line.size())
                faults.append(u"stop %1 (%2): the value is not selected"_s.arg(stop).arg(name));
        }
        reached = gains.constLast().path;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    QVERIFY2(reached == first->path,
             qPrintable(u"Tab did not come back round to %1 in %2 stops"_s.arg(first->name)
                                .arg(MostStops)));
}

void TestReaderHears::namelessObjectIsNeverFocused_data()
{
    addExampleOfEachVersion();
}

// A reader turns to whatever it is told focused and reads it there: an object without a name, or
// one gone by then, leaves it with nothing to say, and a common reader may stay there. A file
// opened through its dialog, opened again with a record box focused, and closed, tells only
// named objects focused on the way.
void TestReaderHears::namelessObjectIsNeverFocused()
{
    QFETCH(QString, example);
    QVERIFY(run(u"main"_s));
    m_openFile.clear();
    m_reader.clear();
    const QString open = u"dialog-open "_s + example;
    for (const QString &command : {open, u"caret 3 41"_s, u"key Ctrl+Tab"_s, open, u"close"_s})
        QVERIFY2(run(command), qPrintable(command));
    QStringList nameless;
    for (const AccessibilityListener::Event &gain : m_reader.focusGains()) {
        if (gain.name.isEmpty())
            nameless.append(gain.role.isEmpty() ? u"an object gone"_s : gain.role);
    }
    QVERIFY2(nameless.isEmpty(),
             qPrintable(u"told focused without a name: "_s + nameless.join(u", "_s)));
}

void TestReaderHears::menuOpenedByAKeyIsHeardAtItsFirstItem_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("item");
    const QStringList menuKey{u"Menu"_s};
    const QStringList altThenMenu{u"Alt"_s, u"Menu"_s};
    const QStringList inText{u"caret 2 3"_s};
    const QStringList inRecordBox{u"caret 2 3"_s, u"key Ctrl+Tab"_s};
    const QStringList inFindBox{u"caret 2 3"_s, u"find"_s};
    QTest::newRow("Menu key in the text") << true << inText << menuKey << u"Copiar"_s;
    QTest::newRow("Shift+F10 in the text")
            << true << inText << QStringList{u"Shift+F10"_s} << u"Copiar"_s;
    QTest::newRow("Menu key in a table")
            << true << QStringList{u"table"_s} << menuKey << u"Copiar"_s;
    QTest::newRow("Ctrl+Menu in a table")
            << true << QStringList{u"table"_s} << QStringList{u"Ctrl+Menu"_s}
            << u"Exbir Todas Colunas"_s;
    // The menu bar takes the keys from Alt, the focus where the program puts it without a file.
    // Qt builds the bars' menu anew each time, of the bars' own items.
    QTest::newRow("Alt, then the Menu key")
            << false << QStringList{u"main"_s} << altThenMenu << u"Barra de ferramentas"_s;
    // Qt's own menu of a box, built anew each time: a record box shows a value, read-only, with
    // nothing selected; the find box, the text it brought selected.
    QTest::newRow("Menu key in a record box")
            << true << inRecordBox << menuKey << u"Select All\tCtrl+A"_s;
    QTest::newRow("Shift+F10 in a record box")
            << true << inRecordBox << QStringList{u"Shift+F10"_s} << u"Select All\tCtrl+A"_s;
    QTest::newRow("Shift+F10 in the find box")
            << true << inFindBox << QStringList{u"Shift+F10"_s} << u"Cut\tCtrl+X"_s;
    QTest::newRow("Ctrl+Menu in the find box")
            << true << inFindBox << QStringList{u"Ctrl+Menu"_s} << u"Cut\tCtrl+X"_s;
    // F10 leads to the menu bar as Alt does, at its first title.
    QTest::newRow("F10 in the text") << true << inText << QStringList{u"F10"_s} << u"Arquivo"_s;
    QTest::newRow("F10 in a record box")
            << true << inRecordBox << QStringList{u"F10"_s} << u"Arquivo"_s;
}

// A menu the keys open is heard as it opens, each time, as a menu of the menu bar is: at its first
// item, told focused, which a reader says with the menu. Opened with no item current, it was heard
// as nothing until an arrow reached an item.
void TestReaderHears::menuOpenedByAKeyIsHeardAtItsFirstItem()
{
    QFETCH(bool, fileOpen);
    QFETCH(QStringList, before);
    QFETCH(QStringList, keys);
    QFETCH(QString, item);
    if (fileOpen) {
        QVERIFY(openFixture());
    } else {
        QVERIFY(run(u"close"_s));
        m_openFile.clear();
    }
    for (int time = 1; time <= 2; ++time) {
        QVERIFY(run(u"main"_s));
        for (const QString &command : std::as_const(before))
            QVERIFY2(run(command), qPrintable(command));
        m_reader.clear();
        // Each key opened a level, which Esc closes.
        const auto close = qScopeGuard([this, &keys] {
            for (qsizetype level = 0; level < keys.size(); ++level)
                QVERIFY(run(u"key Escape"_s));
            QVERIFY(run(u"main"_s));
        });
        for (const QString &key : std::as_const(keys))
            QVERIFY2(run(u"key "_s + key), qPrintable(key));
        const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
        QVERIFY2(!gains.isEmpty(),
                 qPrintable(u"nothing was told focused as the menu opened, time %1"_s.arg(time)));
        // Which opening told what.
        const QString at = u"time %1: "_s.arg(time);
        QCOMPARE(at + gains.constLast().role + u": "_s + gains.constLast().name,
                 at + u"menu item: "_s + item);
    }
}

namespace {

// The object a reader was last told focused, as its role and name.
QString lastToldFocused(const AccessibilityListener &reader)
{
    const QList<AccessibilityListener::Event> gains = reader.focusGains();
    return gains.isEmpty() ? u"nothing"_s
                           : gains.constLast().role + u": "_s + gains.constLast().name;
}

} // namespace

// The bars' menu opens from the menu bar each time in a row, and each closing gives the focus
// back to the empty document area, told to the reader: Qt tells nothing, and a reader heard the
// window come back and no more.
void TestReaderHears::barsMenuOpensFromAltEveryTime()
{
    QVERIFY(run(u"close"_s));
    m_openFile.clear();
    QVERIFY(run(u"main"_s));
    const auto lastTold = [this] { return lastToldFocused(m_reader); };
    for (int time = 1; time <= 3; ++time) {
        const QString at = u"time %1: "_s.arg(time);
        m_reader.clear();
        QVERIFY(run(u"key Alt"_s));
        QVERIFY(run(u"key Menu"_s));
        QCOMPARE(at + lastTold(), at + u"menu item: Barra de ferramentas"_s);
        m_reader.clear();
        QVERIFY(run(u"key Escape"_s));
        QVERIFY2(lastTold().endsWith(u": Nenhum arquivo aberto"_s),
                 qPrintable(at + u"closing the menu told "_s + lastTold()));
    }
}

void TestReaderHears::chordOpensItsMenuHoweverItsKeysCome_data()
{
    QTest::addColumn<QString>("chord");
    // As voice-control tools and macros send a chord: Alt, A and their releases at once.
    QTest::newRow("Alt+A at machine speed") << u"Alt+A"_s;
    QTest::newRow("Alt held, then A") << u"held:Alt+A"_s;
}

// Alt+A opens "Arquivo" however its keys come, with a reader holding each key and handing it over
// again: Down then reaches its second item. Sent at once, Alt's press handed over came after A had
// opened the menu, and closed it; Down went to the text.
void TestReaderHears::chordOpensItsMenuHoweverItsKeysCome()
{
    QFETCH(QString, chord);
    QVERIFY(openFixture());
    const auto lastTold = [this] {
        m_reader.catchUp();
        return lastToldFocused(m_reader);
    };
    for (int time = 1; time <= 3; ++time) {
        QVERIFY(run(u"main"_s));
        m_reader.clear();
        const auto close = qScopeGuard([this] {
            QVERIFY(run(u"key Escape"_s));
            QVERIFY(run(u"key Escape"_s));
            QVERIFY(run(u"main"_s));
        });
        QVERIFY(run(u"sent "_s + chord + u" Down"_s));
        // The text's caret moves tell no focus: the last told is an item of the menu, or the
        // window the menu gave the focus back to.
        const QString at = u"time %1: "_s.arg(time);
        QVERIFY2(QTest::qWaitFor([&] { return lastTold() == u"menu item: Fechar"_s; }, AnswerBound),
                 qPrintable(at + u"Down reached no second item of \"Arquivo\"; last told "_s
                            + lastTold()));
    }
}

// Alt+A S, sent at once, saves the open file.
void TestReaderHears::chordChoosesAnItemAtMachineSpeed()
{
    const QString path = copyOf66_98(u"salvo.txt"_s);
    QVERIFY(!path.isEmpty());
    // Written long ago: "Salvar" writes it now.
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite)
            && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(openFile(path));
    QVERIFY(run(u"main"_s));
    const auto close = qScopeGuard([this] { QVERIFY(run(u"main"_s)); });
    QVERIFY(run(u"sent Alt+A S"_s));
    QVERIFY2(
            QTest::qWaitFor([&] { return QFileInfo(path).lastModified() != longAgo; }, AnswerBound),
            "Alt+A S did not save the file");
}

// Esc from a table's pop-up menu gives the focus back to the table, told at the cell the user was
// on: told the table alone, a reader said the table's name and size, not the row.
void TestReaderHears::escFromATablesMenuTellsItsCurrentCell()
{
    QVERIFY(run(u"table"_s));
    const auto close = qScopeGuard([this] { QVERIFY(run(u"main"_s)); });
    m_reader.clear();
    QVERIFY(run(u"key Down"_s));
    const QString cell = lastToldFocused(m_reader);
    QVERIFY2(cell.startsWith(u"cell: "), qPrintable(u"Down told "_s + cell));
    QVERIFY(run(u"key Menu"_s));
    m_reader.clear();
    QVERIFY(run(u"key Escape"_s));
    QCOMPARE(lastToldFocused(m_reader), cell);
}

namespace {

// What "Propriedades" shows of the file openPropertiesFile opens: its times as it sets them.
const QDateTime PropertiesModified(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC);
const QDateTime PropertiesAccessed(QDate(2025, 11, 17), QTime(8, 30, 59), Qt::UTC);

QString propertiesFilePath(const QTemporaryDir &folder)
{
    return folder.filePath(u"propriedades.txt"_s);
}

} // namespace

bool TestReaderHears::openPropertiesFile()
{
    const QString path = propertiesFilePath(m_folder);
    if (!QFile::exists(path) && !QFile::copy(examplePath("142-02"), path))
        return false;
    // Set once the open has read the file, which may mark it accessed.
    QFile file(path);
    return openFile(path) && file.open(QIODevice::ReadOnly)
           && file.setFileTime(PropertiesModified, QFileDevice::FileModificationTime)
           && file.setFileTime(PropertiesAccessed, QFileDevice::FileAccessTime);
}

std::optional<AccessibilityListener::Event> TestReaderHears::focusAfter(const QStringList &steps)
{
    for (const QString &step : steps) {
        if (&step == &steps.constLast())
            m_reader.clear();
        if (!run(step))
            return std::nullopt;
    }
    const QList<AccessibilityListener::Event> gains = m_reader.focusGains();
    return gains.size() == 1 ? std::optional(gains.constFirst()) : std::nullopt;
}

void TestReaderHears::boxOutsideRecordsIsHeardWholeAndOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readOnly");
    const QString properties = u"properties"_s;
    const QString tab = u"key Tab"_s;
    // The file is 43 lines of 128 bytes: 5504 bytes, 5.375 KB.
    QTest::newRow("Propriedades: Arquivo, as the window opens")
            << QStringList{properties} << u"propriedades.txt"_s << true;
    QTest::newRow("Propriedades: Localização")
            << QStringList{properties, tab} << propertiesFilePath(m_folder) << true;
    QTest::newRow("Propriedades: Tamanho")
            << QStringList{properties, tab, tab} << u"5"_s + QLocale().decimalPoint() + u"37 KB"_s
            << true;
    QTest::newRow("Propriedades: Nro de linhas")
            << QStringList{properties, tab, tab, tab} << u"44"_s << true;
    QTest::newRow("Propriedades: Modificado em")
            << QStringList{properties, tab, tab, tab, tab, tab} << u"05/03/2024 14:07:09"_s << true;
    QTest::newRow("Propriedades: Último acesso, by Shift+Tab round the window")
            << QStringList{properties, u"key Shift+Tab"_s} << u"17/11/2025 08:30:59"_s << true;
    QTest::newRow("a prompt") << QStringList{u"prompt Teste"_s} << u"Teste"_s << false;
}

// A box of a window that is no record dialog reads to a reader as a record box does: the line at
// its caret, run of attributes by run, every character of the value said. A read-only one that
// takes the focus is heard once: its value is not selected, as the keyboard enters it or as its
// window opens, nor heard as a selection and its dropping beside the focus.
void TestReaderHears::boxOutsideRecordsIsHeardWholeAndOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, value);
    QFETCH(bool, readOnly);
    QVERIFY(openPropertiesFile());
    const auto dismiss = qScopeGuard([this] { QVERIFY(run(u"dismiss"_s)); });
    const std::optional<AccessibilityListener::Event> box = focusAfter(steps);
    QVERIFY2(box, "the last step did not tell one object focused");
    QCOMPARE(box->role, u"text"_s);
    QCOMPARE(box->line, value);
    QCOMPARE(m_reader.lineReadInRuns(*box, AnswerBound), value);
    if (readOnly) {
        const qsizetype selections
                = std::count_if(m_reader.events().cbegin(), m_reader.events().cend(),
                                [](const AccessibilityListener::Event &event) {
                                    return event.kind == u"TextSelectionChanged";
                                });
        QCOMPARE(selections, 0);
    }
}

void TestReaderHears::readOnlyTextRefusesEveryWrite_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    const QString tab = u"key Tab"_s;
    const QStringList toLineCount{u"properties"_s, tab, tab, tab};
    const QStringList toHelp{u"main"_s, u"caret 5 126"_s, u"key Shift+F1"_s};
    const std::pair<QString, QStringList> targets[]
            = {{u"Nro de linhas"_s, toLineCount}, {u"Ajuda do campo"_s, toHelp}};
    for (const auto &target : targets) {
        addEveryWrite([&](const QString &write) -> QTestData & {
            return QTest::newRow(qPrintable(target.first + u": "_s + write))
                   << (target.second == toHelp ? m_fixture : propertiesFilePath(m_folder))
                   << target.second;
        });
    }
}

// The read-only texts of windows that are no record dialog, Propriedades' boxes and a record
// dialog's help, are read-only to a voice-control or dictation tool too.
void TestReaderHears::readOnlyTextRefusesEveryWrite()
{
    QFETCH(QString, file);
    QFETCH(QStringList, steps);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QVERIFY(file == m_fixture ? openFixture() : openPropertiesFile());
    QVERIFY(run(u"clipboard 99"_s));
    const auto dismiss = qScopeGuard([this] { QVERIFY(run(u"dismiss"_s)); });
    const std::optional<AccessibilityListener::Event> text = focusAfter(steps);
    QVERIFY2(text, "the last step did not tell one object focused");
    const std::optional<QString> before = m_reader.text(*text, AnswerBound);
    QVERIFY2(before && !before->isEmpty(), "the text read empty before the write");
    QVERIFY2(m_reader.write(*text, method, arguments, AnswerBound),
             qPrintable(method + u" had no answer"_s));
    QCOMPARE(m_reader.text(*text, AnswerBound).value_or(u"(no answer)"_s), *before);
}

QTEST_GUILESS_MAIN(TestReaderHears)
#include "tst_readerhears.moc"
