#include "gui/ScreenReader.h"

#include "accessibility/QuietPanelChange.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

using namespace Lumis;
using namespace Qt::StringLiterals;

namespace {

/// The update handler installed now.
QAccessible::UpdateHandler installedHandler()
{
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    return installed;
}

/// A panel of a few boxes, hidden, in a shown window of its own.
class Panel : public QWidget
{
public:
    explicit Panel(QWidget *window)
        : QWidget(window)
    {
        auto *layout = new QVBoxLayout(this);
        for (int box = 0; box < 3; ++box)
            layout->addWidget(new QLineEdit(this));
        hide();
    }

    QLineEdit *firstBox() const { return findChild<QLineEdit *>(); }
};

/// The events a reader was told of \a widget and of what it holds, as "type" or "type (child)",
/// a child of it named by its class.
QStringList toldOf(const QWidget *widget)
{
    QStringList told;
    for (const QAccessibleEvent *event : QTestAccessibility::events()) {
        auto *object = qobject_cast<const QWidget *>(event->object());
        if (object != widget && !(object && widget->isAncestorOf(object)))
            continue;
        const QString type = QString::number(int(event->type()), 16);
        told.append(object == widget
                            ? type
                            : type + u" ("_s + QLatin1String(object->metaObject()->className())
                                      + u')');
    }
    return told;
}

const QString Shown = QString::number(int(QAccessible::ObjectShow), 16);
const QString Hidden = QString::number(int(QAccessible::ObjectHide), 16);

} // namespace

/// What a reader is told of panels shown and hidden while QuietPanelChange scopes live.
class TestQuietPanelChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void aPanelIsToldOnceAndNothingItHolds_data();
    void aPanelIsToldOnceAndNothingItHolds();
    void onlyTheFocusedBoxTellsItsTextChanges();
    void anInnerScopeEndingKeepsTheOuterQuiet();
    void scopesEndingOutOfOrderKeepTheOneStillAliveQuiet();
    void noHandlerFoundIsNoneLeft();
    void aHandlerLeftInstalledIsReported();
    void anEventLoopInsideAScopeIsReported_data();
    void anEventLoopInsideAScopeIsReported();

private:
    std::unique_ptr<ScreenReader> m_reader;
    std::unique_ptr<QWidget> m_window;
    QAccessible::UpdateHandler m_readersHandler = nullptr;
};

void TestQuietPanelChange::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->setLayout(new QVBoxLayout);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_reader = std::make_unique<ScreenReader>();
    m_readersHandler = installedHandler();
}

// Whatever a row did, the reader gets every event again once its scopes have ended.
void TestQuietPanelChange::cleanup()
{
    QVERIFY2(installedHandler() == m_readersHandler,
             "the scopes ended, but the handler they found was not installed again");
    m_reader.reset();
    m_window.reset();
}

void TestQuietPanelChange::aPanelIsToldOnceAndNothingItHolds_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("shown") << true << QStringList{Shown};
    QTest::newRow("hidden") << false << QStringList{Hidden};
}

// Each box a panel holds tells its own showing, and what it is set to while hidden; a reader is
// told the panel's change alone, as its scope ends.
void TestQuietPanelChange::aPanelIsToldOnceAndNothingItHolds()
{
    QFETCH(bool, shown);
    QFETCH(QStringList, told);
    auto *panel = new Panel(m_window.get());
    m_window->layout()->addWidget(panel);
    panel->setVisible(!shown);
    ScreenReader::clear();
    {
        const QuietPanelChange change({panel});
        panel->firstBox()->setText(u"12345678"_s);
        panel->setVisible(shown);
        QVERIFY2(toldOf(panel).isEmpty(), qPrintable(toldOf(panel).join(u", "_s)));
    }
    QCOMPARE(toldOf(panel), told);
}

// A refill sets the boxes in sight: a reader reads each box as it turns to it, and speaks the
// changes of the focused one.
void TestQuietPanelChange::onlyTheFocusedBoxTellsItsTextChanges()
{
    auto *focused = new QLineEdit(m_window.get());
    auto *unfocused = new QLineEdit(m_window.get());
    m_window->layout()->addWidget(focused);
    m_window->layout()->addWidget(unfocused);
    focused->show();
    unfocused->show();
    QApplication::setActiveWindow(m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    ScreenReader::clear();
    {
        const QuietPanelChange refill;
        focused->setText(u"12345678"_s);
        unfocused->setText(u"12345678"_s);
    }
    QVERIFY2(toldOf(unfocused).isEmpty(), qPrintable(toldOf(unfocused).join(u", "_s)));
    QVERIFY(!toldOf(focused).isEmpty());
}

void TestQuietPanelChange::anInnerScopeEndingKeepsTheOuterQuiet()
{
    auto *outerPanel = new Panel(m_window.get());
    auto *innerPanel = new Panel(m_window.get());
    ScreenReader::clear();
    {
        const QuietPanelChange outer({outerPanel});
        {
            const QuietPanelChange inner({innerPanel});
            innerPanel->show();
        }
        QCOMPARE(toldOf(innerPanel), QStringList{Shown});
        outerPanel->show();
        QVERIFY2(toldOf(outerPanel).isEmpty(),
                 qPrintable(u"the outer scope's panel told, its scope alive: "_s
                            + toldOf(outerPanel).join(u", "_s)));
    }
    QCOMPARE(toldOf(outerPanel), QStringList{Shown});
    QCOMPARE(toldOf(innerPanel), QStringList{Shown});
}

// The scope begun first ends first: its panel is told as it ends, the other's still is not.
void TestQuietPanelChange::scopesEndingOutOfOrderKeepTheOneStillAliveQuiet()
{
    auto *firstPanel = new Panel(m_window.get());
    auto *secondPanel = new Panel(m_window.get());
    ScreenReader::clear();
    std::optional<QuietPanelChange> first(std::in_place, QList<QWidget *>{firstPanel});
    std::optional<QuietPanelChange> second(std::in_place, QList<QWidget *>{secondPanel});
    firstPanel->show();
    secondPanel->show();
    first.reset();
    QCOMPARE(toldOf(firstPanel), QStringList{Shown});
    secondPanel->firstBox()->setText(u"12345678"_s);
    QVERIFY2(toldOf(secondPanel).isEmpty(),
             qPrintable(u"the second scope's panel told, its scope alive: "_s
                        + toldOf(secondPanel).join(u", "_s)));
    second.reset();
    QCOMPARE(toldOf(secondPanel), QStringList{Shown});
}

// Without a handler, Qt hands events to the platform's bridge, which the scopes hand them to too,
// and it stays so as they end.
void TestQuietPanelChange::noHandlerFoundIsNoneLeft()
{
    QAccessible::installUpdateHandler(nullptr);
    auto *panel = new Panel(m_window.get());
    {
        const QuietPanelChange outer({panel});
        const QuietPanelChange inner;
        panel->show();
    }
    const QAccessible::UpdateHandler left = installedHandler();
    QAccessible::installUpdateHandler(m_readersHandler);
    QVERIFY2(!left, "a scope's handler stayed installed after the scopes ended");
}

// A scope whose handler outlived it would hand every event on to itself as the next one begins.
void TestQuietPanelChange::aHandlerLeftInstalledIsReported()
{
    QAccessible::UpdateHandler scopesHandler = nullptr;
    {
        const QuietPanelChange ended;
        scopesHandler = installedHandler();
    }
    QAccessible::installUpdateHandler(scopesHandler);
    QTest::ignoreMessage(QtWarningMsg, "QuietPanelChange: a scope began with the handler an ended "
                                       "one left installed");
    auto *panel = new Panel(m_window.get());
    {
        const QuietPanelChange next({panel});
        panel->show();
    }
    QAccessible::installUpdateHandler(m_readersHandler);
}

void TestQuietPanelChange::anEventLoopInsideAScopeIsReported_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("an event loop") << true;
    // A deferred deletion runs outside any loop, as the unloading of a window does.
    QTest::newRow("deferred deletions sent") << false;
}

// What an event loop handles inside a scope (a key, a timer) would be kept from a reader.
void TestQuietPanelChange::anEventLoopInsideAScopeIsReported()
{
    QFETCH(bool, loop);
    const QRegularExpression report(u"^QuietPanelChange: an event loop ran"_s);
    if (loop)
        QTest::ignoreMessage(QtWarningMsg, report);
    else
        QTest::failOnWarning(report);
    {
        const QuietPanelChange outer;
        const QuietPanelChange inner;
        if (loop)
            QCoreApplication::processEvents();
        else
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QTEST_MAIN(TestQuietPanelChange)
#include "tst_quietpanelchange.moc"
