#include "ScaledScreens.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

/// The Qt settings of a desktop's profile that profile_qt_settings gives the tests it runs.
QStringList profileSettings()
{
    return QString::fromLatin1(LUMIS_PROFILE_QT_SETTINGS_GIVEN).split(u' ', Qt::SkipEmptyParts);
}

/// Those of them in this program's environment, as NAME=value.
QStringList profileSettingsReceived()
{
    QStringList received;
    for (const QString &name : profileSettings()) {
        if (qEnvironmentVariableIsSet(qPrintable(name)))
            received.append(name + u'=' + qEnvironmentVariable(qPrintable(name)));
    }
    return received;
}

} // namespace

/// What a test is given by Qt whatever the caller's profile holds: no Qt setting of the
/// profile, the offscreen screens at their own device-pixel ratios and DPI, Qt's own style.
class TestQtSettingsSeen : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        ScaledScreens::use();
        // Qt's GTK theme ends the program as the application starts, before any row runs.
        for (const QString &setting : profileSettingsReceived())
            std::fprintf(stderr, "%s of the caller reached the test\n", qPrintable(setting));
    }

private Q_SLOTS:
    void noProfileSettingReachesTheTest();
    void screensKeepTheirRatioAndDpi_data();
    void screensKeepTheirRatioAndDpi();
    void styleIsQtsOwn();
};

void TestQtSettingsSeen::noProfileSettingReachesTheTest()
{
    QVERIFY(!profileSettings().isEmpty());
    const QStringList received = profileSettingsReceived();
    QVERIFY2(received.isEmpty(),
             qPrintable(u"Settings of the caller reached the test: "_s + received.join(u", ")));
}

void TestQtSettingsSeen::screensKeepTheirRatioAndDpi_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("ratio");
    // The ratios each screen must show, written out rather than taken from the screens' own
    // configuration.
    const std::pair<QString, qreal> screens[]{
            {u"ratio 1"_s, 1}, {u"ratio 1.5"_s, 1.5}, {u"ratio 2"_s, 2}};
    for (const auto &[name, ratio] : screens)
        QTest::newRow(qPrintable(name)) << name << ratio;
}

void TestQtSettingsSeen::screensKeepTheirRatioAndDpi()
{
    QFETCH(QString, screen);
    QFETCH(qreal, ratio);
    const QScreen *scaled = ScaledScreens::named(screen);
    QVERIFY(scaled);
    QCOMPARE(scaled->devicePixelRatio(), ratio);
    QCOMPARE(scaled->logicalDotsPerInch(), 96);
}

void TestQtSettingsSeen::styleIsQtsOwn()
{
    QCOMPARE(QApplication::style()->name(), u"fusion"_s);
}

QTEST_MAIN(TestQtSettingsSeen)
#include "tst_qtsettingsseen.moc"
