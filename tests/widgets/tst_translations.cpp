// The eleven catalogues under ":/i18n" and the look-up that start-up performs.
#include "ImageTextWidget.h"

#include <QApplication>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

struct Row {
    const char* context;
    const char* source;
};

// Rows every catalogue carries.
const Row kRows[] = {
    {"MainView", "Waiting for a device to connect"},
    {"MainView", "Failed to connect to the device correctly"},
    {"MainView", "Corvane 1.4.6"},
    {"ImageTextWidget", "Connect"},
    {"Keo25Mini", "Clear"},
    {"Keo25Mini", "Save Config"},
    {"Keo25Mini", "Restoring factory Settings"},
};

const char* const kLanguages[] = {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh_CN", "zh_Hans"};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyCatalogueLoads_data();
    void everyCatalogueLoads();
    void germanRows_data();
    void germanRows();
    void englishMapsToItself();
    void chineseCataloguesAgree();
    void lookupByLocale_data();
    void lookupByLocale();
    void tileSpeaksGerman();
};

// One data row per suffix, named by the suffix, so a failing run names the language whose
// catalogue is at fault.
void TestTranslations::everyCatalogueLoads_data()
{
    QTest::addColumn<QString>("language");
    for (const char* lang : kLanguages)
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

void TestTranslations::everyCatalogueLoads()
{
    QFETCH(QString, language);
    QTranslator t;
    // load returns false for a missing or unreadable file, so this check tells a missing catalogue
    // apart from a catalogue that merely lacks rows.
    QVERIFY(t.load(QStringLiteral(":/i18n/Corvane_") + language + QStringLiteral(".qm")));
    // translate gives an empty string for any context and source pair the catalogue does not hold;
    // passing the source as the message makes a failure name the missing text.
    for (const Row& row : kRows)
        QVERIFY2(!t.translate(row.context, row.source).isEmpty(), row.source);
    // the title stays the form's own
    const QString title = t.translate("MainView", "Corvane 1.4.8");
    // A source text absent from the catalogue comes back empty, so either absence or an entry
    // equal to the source itself passes here.
    QVERIFY(title.isEmpty() || title == QLatin1String("Corvane 1.4.8"));
}

void TestTranslations::germanRows_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    // The char literals become QString through the const char* conversion, which reads them as
    // UTF-8, so the umlauts reach the column intact.
    QTest::newRow("waiting") << "MainView" << "Waiting for a device to connect" << "Warten auf Geräteverbindung";
    QTest::newRow("connect") << "ImageTextWidget" << "Connect" << "Verbinden";
    QTest::newRow("failed")
        << "MainView" << "Failed to connect to the device correctly"
        << "Verbindung mit dem Gerät konnte nicht ordnungsgemäß hergestellt werden";
    QTest::newRow("clear") << "Keo25Mini" << "Clear" << "Löschen";
    QTest::newRow("save") << "Keo25Mini" << "Save Config" << "Konfiguration speichern";
    QTest::newRow("factory") << "Keo25Mini" << "Restoring factory Settings"
                             << "Werkseinstellungen werden wiederhergestellt";
}

void TestTranslations::germanRows()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    QTranslator t;
    QVERIFY(t.load(QStringLiteral(":/i18n/Corvane_de.qm")));
    // translate takes const char*, so the QString columns go back to UTF-8 bytes; each temporary
    // QByteArray lives until the end of the full expression.
    QCOMPARE(t.translate(context.toUtf8().constData(), source.toUtf8().constData()), german);
    // the context matters
    QVERIFY(t.translate("SomeOtherClass", source.toUtf8().constData()).isEmpty());
}

void TestTranslations::englishMapsToItself()
{
    QTranslator t;
    QVERIFY(t.load(QStringLiteral(":/i18n/Corvane_en.qm")));
    // The English catalogue must return each source text itself rather than nothing, which is also
    // what lets the non-empty check in everyCatalogueLoads hold for "en".
    for (const Row& row : kRows)
        QCOMPARE(t.translate(row.context, row.source), QString::fromUtf8(row.source));
}

void TestTranslations::chineseCataloguesAgree()
{
    QTranslator cn, hans;
    QVERIFY(cn.load(QStringLiteral(":/i18n/Corvane_zh_CN.qm")));
    QVERIFY(hans.load(QStringLiteral(":/i18n/Corvane_zh_Hans.qm")));
    // lookupByLocale's zh_CN row expects one text whichever of these two files the locale look-up
    // reaches, so both must agree row for row.
    for (const Row& row : kRows)
        QCOMPARE(cn.translate(row.context, row.source), hans.translate(row.context, row.source));
    QCOMPARE(cn.translate("MainView", "Waiting for a device to connect"), QStringLiteral("等待设备连接"));
}

void TestTranslations::lookupByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("waiting");  // empty: no catalogue
    // No catalogue carries the suffix "de_AT"; the locale overload of load falls back to the
    // shorter name "de", as "pt_BR" falls back to "pt". "nl" is not among the catalogues, so the
    // Dutch row expects load to fail.
    QTest::newRow("German") << "de_DE" << "Warten auf Geräteverbindung";
    QTest::newRow("Austrian German") << "de_AT" << "Warten auf Geräteverbindung";
    QTest::newRow("French") << "fr_FR" << "En attente de la connexion d'un appareil";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Aguardando a conexão de um dispositivo";
    QTest::newRow("Simplified Chinese") << "zh_CN" << "等待设备连接";
    QTest::newRow("Dutch") << "nl_NL" << "";
}

void TestTranslations::lookupByLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, waiting);
    // as start-up does it: base name "Corvane", separator "_", folder ":/i18n", no suffix
    QTranslator t;
    const bool loaded = t.load(QLocale(locale), QStringLiteral("Corvane"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    // The expected text doubles as the expected outcome of load: an empty cell means load must
    // return false.
    QCOMPARE(loaded, !waiting.isEmpty());
    if (loaded)
        QCOMPARE(t.translate("MainView", "Waiting for a device to connect"), waiting);
}

void TestTranslations::tileSpeaksGerman()
{
    QTranslator t;
    QVERIFY(t.load(QLocale(QStringLiteral("de_DE")), QStringLiteral("Corvane"), QStringLiteral("_"),
                   QStringLiteral(":/i18n")));
    // The translator is installed before the tile is built, so the tile's constructor already
    // translates its button text through it.
    QVERIFY(QCoreApplication::installTranslator(&t));
    ImageTextWidget tile(QStringLiteral(":/Resources/Pic/Keo25.png"), QStringLiteral("KEO25"));
    QCOMPARE(tile.findChild<QPushButton*>()->text(), QStringLiteral("Verbinden"));
    // Removing it here keeps the application from holding a pointer to t, which is destroyed when
    // the slot returns.
    QCoreApplication::removeTranslator(&t);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
