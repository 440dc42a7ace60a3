/*
 * Checks that installQtTranslations puts Qt's own Portuguese texts in place while the default
 * locale is English. initTestCase installs them once, the data-driven test asks
 * QCoreApplication::translate for texts in several Qt contexts, and a standard Cancel button is
 * read back.
 */
#include "gui/app/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using namespace Lumis;

// The test runs under LC_ALL=C.UTF-8 and also makes English the default locale, as a user
// with LANG unset or an English desktop has: Qt's texts must still come out in Portuguese.
class TestQtTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void qtTextsArePortugueseWhateverTheLocale_data();
    void qtTextsArePortugueseWhateverTheLocale();
    void aStandardButtonSpeaksPortuguese();
};

void TestQtTranslations::initTestCase()
{
    // Set before installing, so the installation cannot lean on an English default locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const bool installed = installQtTranslations(*qApp);
    // A false result is skipped only when qtbase_pt_BR.qm is absent from Qt's translations folder;
    // with the file there, a false result fails at the QVERIFY below.
    if (!installed
        && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                          + QStringLiteral("/qtbase_pt_BR.qm")))
        QSKIP("Qt's Portuguese translations are not installed");
    QVERIFY(installed);
}

void TestQtTranslations::qtTextsArePortugueseWhateverTheLocale_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    // Each row pairs a Qt class context with one of its source texts.
    QTest::newRow("file dialog") << QStringLiteral("QFileDialog") << QStringLiteral("Look in:");
    QTest::newRow("file name") << QStringLiteral("QFileDialog") << QStringLiteral("File &name:");
    QTest::newRow("text box menu") << QStringLiteral("QLineEdit") << QStringLiteral("&Paste");
    QTest::newRow("text area menu")
            << QStringLiteral("QWidgetTextControl") << QStringLiteral("Select All");
}

void TestQtTranslations::qtTextsArePortugueseWhateverTheLocale()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    const QString translated = QCoreApplication::translate(qPrintable(context), qPrintable(source));
    // The failure message prints what came back, which is the source itself when no translator
    // knew it.
    QVERIFY2(translated != source, qPrintable(translated));
}

void TestQtTranslations::aStandardButtonSpeaksPortuguese()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    // The button is built after the installation, so its text shows the translation reaches
    // widgets too.
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
}

QTEST_MAIN(TestQtTranslations)
#include "tst_qttranslations.moc"
