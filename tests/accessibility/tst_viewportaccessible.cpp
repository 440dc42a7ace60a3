#include "accessibility/ViewportAccessible.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace Lumis;

using ScrollAreaMaker = std::function<QAbstractScrollArea *()>;
Q_DECLARE_METATYPE(ScrollAreaMaker)

/// What ViewportAccessible::install() makes of the viewport of a focused scroll area.
class TestViewportAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyTheAreaReadsFocused_data();
    void onlyTheAreaReadsFocused();
};

void TestViewportAccessible::initTestCase()
{
    ViewportAccessible::install();
}

void TestViewportAccessible::onlyTheAreaReadsFocused_data()
{
    QTest::addColumn<ScrollAreaMaker>("make");
    QTest::newRow("a text") << ScrollAreaMaker([] { return new QPlainTextEdit(); });
    QTest::newRow("a table") << ScrollAreaMaker([] { return new QTableWidget(3, 2); });
}

// The viewport hands the focus to its area, which Qt reports as the viewport's own: a reader
// asking what lies under the mouse would land on the unnamed viewport, told focused.
void TestViewportAccessible::onlyTheAreaReadsFocused()
{
    QFETCH(ScrollAreaMaker, make);
    const std::unique_ptr<QAbstractScrollArea> area(make());
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    area->activateWindow();
    area->setFocus();
    QTRY_VERIFY(area->hasFocus());
    QVERIFY2(area->viewport()->hasFocus(),
             "Qt no longer reports the area's focus as its viewport's");

    QVERIFY(QAccessible::queryAccessibleInterface(area.get())->state().focused);
    QAccessibleInterface *viewport = QAccessible::queryAccessibleInterface(area->viewport());
    QVERIFY(viewport);
    QVERIFY(!viewport->state().focused);
}

QTEST_MAIN(TestViewportAccessible)
#include "tst_viewportaccessible.moc"
