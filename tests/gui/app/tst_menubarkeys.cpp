#include "gui/document/DocumentTestSupport.h"
#include "testing/WindowManagedX.h"

#include "gui/document/DocumentTextView.h"

#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

using namespace Lumis;
using namespace Lumis::DocumentTestSupport;

namespace {
// A wait that a busy machine does not outlast: a window shown, a key pressed, a file written.
constexpr int SlowMs = 60'000;
} // namespace

// The menu bar's keys pressed on an X server under a window manager, with no screen reader
// listening: a chord sent at once, as voice-control tools and macros send it, opens its menu and
// chooses its items, as a chord a hand holds does.
class TestMenuBarKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void chordOpensItsMenu_data();
    void chordOpensItsMenu();
    void chordChoosesAnItemAtMachineSpeed();

private:
    QTemporaryDir m_folder;
    QString m_path;
};

void TestMenuBarKeys::initTestCase()
{
    if (!WindowManagedX::unavailable().isEmpty())
        QSKIP(qPrintable(WindowManagedX::unavailable()));
    if (QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QSKIP("xdotool presses the keys (Debian package xdotool): "
              "scripts/install-dependencies.sh test");
    QVERIFY(m_folder.isValid());
    m_path = writeFile(m_folder, u"exemplo.txt"_s, fiscalFile('2', {"50", "50"}));
    QVERIFY(showMainWindow(1024, 768));
    QVERIFY(open(m_path));
    frmDocument::loaded()->rtfText()->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(frmDocument::loaded()->rtfText()->hasFocus(), SlowMs);
}

void TestMenuBarKeys::cleanup()
{
    // Esc closes the menu, and again leaves the menu bar for the text.
    QVERIFY(WindowManagedX::pressKeys({u"key"_s, u"Escape"_s, u"Escape"_s}, SlowMs));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget()
                                     && frmDocument::loaded()->rtfText()->hasFocus(),
                             SlowMs);
}

void TestMenuBarKeys::chordOpensItsMenu_data()
{
    QTest::addColumn<QStringList>("keys"); // xdotool's arguments
    // Alt, A and their releases at once.
    QTest::newRow("Alt+A at machine speed") << QStringList{u"key"_s, u"alt+a"_s};
    QTest::newRow("Alt held, then A") << QStringList{u"keydown"_s, u"alt"_s, u"sleep"_s, u"0.15"_s,
                                                     u"key"_s,     u"a"_s,   u"keyup"_s, u"alt"_s};
}

void TestMenuBarKeys::chordOpensItsMenu()
{
    QFETCH(QStringList, keys);
    QVERIFY(WindowManagedX::pressKeys(keys, SlowMs));
    const auto opened = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
    QVERIFY2(QTest::qWaitFor([&] { return opened() && opened()->activeAction(); }, SlowMs),
             "no menu opened at an item");
    QCOMPARE(opened()->title(), u"&Arquivo"_s);
    QCOMPARE(opened()->activeAction()->text(), u"&Abrir"_s);
}

void TestMenuBarKeys::chordChoosesAnItemAtMachineSpeed()
{
    // Written long ago: "Salvar" writes it now.
    const QDateTime longAgo(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::ReadWrite)
            && file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(WindowManagedX::pressKeys({u"key"_s, u"alt+a"_s, u"s"_s}, SlowMs));
    QVERIFY2(QTest::qWaitFor([&] { return QFileInfo(m_path).lastModified() != longAgo; }, SlowMs),
             "Alt+A S did not save the file");
}

LUMIS_QTEST_MAIN_ON_WINDOW_MANAGED_X(TestMenuBarKeys)
#include "tst_menubarkeys.moc"
