#include "gui/app/QtTranslations.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QtTest>

using namespace Lumis;

class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qtTextsFollowTheUserLanguage_data();
    void qtTextsFollowTheUserLanguage();
    void aLanguageWithoutTranslationsKeepsEnglish();
};

void TestQtTranslations::qtTextsFollowTheUserLanguage_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::newRow("file dialog") << QStringLiteral("QFileDialog") << QStringLiteral("Look in:");
    QTest::newRow("file name") << QStringLiteral("QFileDialog") << QStringLiteral("File &name:");
    QTest::newRow("standard button")
            << QStringLiteral("QPlatformTheme") << QStringLiteral("Cancel");
    QTest::newRow("text box menu") << QStringLiteral("QLineEdit") << QStringLiteral("&Paste");
    QTest::newRow("text area menu")
            << QStringLiteral("QWidgetTextControl") << QStringLiteral("Select All");
}

void TestQtTranslations::qtTextsFollowTheUserLanguage()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    static const bool installed = installQtTranslations(*qApp, QLocale(QStringLiteral("pt_BR")));
    if (!installed
        && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                          + QStringLiteral("/qtbase_pt_BR.qm")))
        QSKIP("Qt's Portuguese translations are not installed");
    QVERIFY(installed);
    const QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    QVERIFY2(translated != source, qPrintable(translated));
}

void TestQtTranslations::aLanguageWithoutTranslationsKeepsEnglish()
{
    QVERIFY(!installQtTranslations(*qApp, QLocale(QLocale::Esperanto)));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
