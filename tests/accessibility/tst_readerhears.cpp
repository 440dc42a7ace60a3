#include "accessibility/AccessibilityBus.h"
#include "accessibility/AccessibilityListener.h"
#include "testing/ChildProcess.h"
#include "testing/PrivateSessionBus.h"
#include "testing/VirtualXServer.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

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
    void readerIsToldOnlyWhatTheScreenShows_data();
    void readerIsToldOnlyWhatTheScreenShows();

private:
    /// Starts the subject on the test's display and buses; false when it did not start.
    bool startSubject();
    /// Ends the subject as its input closes; false when it did not end.
    bool stopSubject();
    /// Has the subject run \a command; false when it failed or did not answer.
    bool run(const QString &command);
    /// Opens the fixture, whose line 2 is a 76/03 record 11 (address), line 3 empty and line 4
    /// of an unknown type.
    bool openFixture();

    QTemporaryDir m_folder;
    VirtualXServer m_display;
    PrivateSessionBus m_sessionBus;
    AccessibilityBus m_accessibilityBus;
    AccessibilityListener m_reader;
    std::unique_ptr<QProcess> m_subject;
    QString m_fixture;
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

void TestReaderHears::init()
{
    m_reader.catchUp();
    m_reader.clear();
}

bool TestReaderHears::run(const QString &command)
{
    m_subject->write(command.toUtf8() + '\n');
    // A wait a busy machine does not outlast: the first command starts Qt's bridge.
    if (!QTest::qWaitFor([this] { return m_subject->canReadLine(); }, 120000))
        return false;
    const bool done = m_subject->readLine().trimmed() == "done";
    // What the command made the subject send left it before its answer.
    m_reader.catchUp();
    return done;
}

bool TestReaderHears::openFixture()
{
    static bool opened = false;
    opened = opened || run(u"open "_s + m_fixture);
    return opened;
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

// Shift+F1 leads from the text to the help of the caret's field: a reader hears it named as the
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
    QCOMPARE(help.name, u"Ajuda do campo"_s);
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
                    << QStringLiteral(LUMIS_EXAMPLES_FOLDER "/exemplo-%1.txt")
                               .arg(QLatin1String(version))
                    << situation;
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
    constexpr qsizetype OpenBound = 200;
    constexpr qsizetype CloseBound = 40;
    constexpr qsizetype LineMoveBound = 40;
    // A program of its own, whose first open builds the version's dialogs.
    QVERIFY(stopSubject());
    QVERIFY2(startSubject(), qPrintable(m_subject->errorString()));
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
        QVERIFY2(m_reader.events().size() <= OpenBound,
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

QTEST_GUILESS_MAIN(TestReaderHears)
#include "tst_readerhears.moc"
