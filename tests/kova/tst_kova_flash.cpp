/*
 * Tests CFlashConfig reading a flash map from INI groups into a list of sectors, and its count of
 * the sectors needed to hold a given number of bytes, along with the CGlobalData pen cache and the
 * custom event classes. Each load row writes its INI text into a temporary file and loads it into
 * a config that already holds a stale sector and total. It then checks the sector addresses, the
 * first sector's size, the total size and the error text.
 */
#include "CustomEvents.h"
#include "FlashConfig.h"
#include "GlobalData.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestKovaFlash : public QObject
{
    Q_OBJECT
private slots:
    void load_data();
    void load();
    void missingFile();
    void sectorCount_data();
    void sectorCount();
    void pens();
    void events();
};

namespace {

// 0 to 0x4000 in 0x1000 sectors gives four sectors at 0, 4096, 8192 and 12288 and a total of
// 16384; the "; 4 KiB" text checks that a trailing comment after a value is ignored.
const char* const kOneGroup = "[FLASH 1]\n"
                              "TYPE=1\n"
                              "Start Address=0x0\n"
                              "End Address=0x4000\n"
                              "Sector Size=0x1000 ; 4 KiB erase sector\n";

} // namespace

void TestKovaFlash::load_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<int>("sectorSize");  // of the first sector
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("error");

    QTest::newRow("one group") << QByteArray(kOneGroup) << true << QList<int>{0, 4096, 8192, 12288} << 4096
                               << 16384 << QString();
    // FLASH 2 starts exactly where FLASH 1 ends. It uses an upper-case "0X" prefix and a decimal
    // sector size of 2048, adding sectors at 16384 and 18432 for a total of 20480.
    QTest::newRow("two groups that follow")
        << QByteArray(kOneGroup) + "[FLASH 2]\nTYPE=1\nStart Address=0x4000\nEnd Address=0X5000\n"
                                   "Sector Size=2048\n"
        << true << QList<int>{0, 4096, 8192, 12288, 16384, 18432} << 4096 << 20480 << QString();
    // On failure the sectors and total already read from FLASH 1 stay, so loading stops at the bad
    // group without undoing earlier groups.
    QTest::newRow("gap before FLASH 2")
        << QByteArray(kOneGroup) + "[FLASH 2]\nTYPE=1\nStart Address=0x5000\nEnd Address=0x6000\n"
                                   "Sector Size=0x1000\n"
        << false << QList<int>{0, 4096, 8192, 12288} << 4096 << 16384
        << "FLASH 2 address not follow the last flash";
    QTest::newRow("other type")
        << QByteArray(kOneGroup) + "[FLASH 2]\nTYPE=2\nStart Address=0x4000\nEnd Address=0x5000\n"
                                   "Sector Size=0x1000\n"
        << false << QList<int>{0, 4096, 8192, 12288} << 4096 << 16384 << "All FLASH should be same type!";
    QTest::newRow("no start") << QByteArray("[FLASH 1]\nTYPE=1\nEnd Address=0x4000\nSector Size=0x1000\n")
                              << false << QList<int>() << 0 << 0 << "FLASH start address is empty";
    // A quoted value that holds only a comment counts as empty.
    QTest::newRow("start only a comment")
        << QByteArray("[FLASH 1]\nTYPE=1\nStart Address=\" ; none\"\nEnd Address=0x4000\nSector Size=1\n")
        << false << QList<int>() << 0 << 0 << "FLASH start address is empty";
    QTest::newRow("no end") << QByteArray("[FLASH 1]\nTYPE=1\nStart Address=0\nSector Size=0x1000\n") << false
                            << QList<int>() << 0 << 0 << "FLASH end address is empty";
    // A sector size of 0 would never reach the end address.
    QTest::newRow("sector size 0")
        << QByteArray("[FLASH 1]\nTYPE=1\nStart Address=0\nEnd Address=0x4000\nSector Size=0\n") << false
        << QList<int>() << 0 << 0 << "FLASH 1 sector size is missing or zero";
    QTest::newRow("sector size missing")
        << QByteArray("[FLASH 1]\nTYPE=1\nStart Address=0\nEnd Address=0x4000\n") << false << QList<int>() << 0
        << 0 << "FLASH 1 sector size is missing or zero";
    QTest::newRow("sector size not a number")
        << QByteArray("[FLASH 1]\nTYPE=1\nStart Address=0\nEnd Address=0x4000\nSector Size=big\n") << false
        << QList<int>() << 0 << 0 << "FLASH 1 sector size is missing or zero";
    // A file with no FLASH group loads successfully with an empty map, a total of 0 and no error.
    QTest::newRow("no group") << QByteArray("[OTHER]\nTYPE=1\n") << true << QList<int>() << 0 << 0 << QString();
}

void TestKovaFlash::load()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, ok);
    QFETCH(QList<int>, addresses);
    QFETCH(int, sectorSize);
    QFETCH(int, total);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.path() + "/flash.ini";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();

    CFlashConfig config;
    // The stale sector and total of 99 must be gone after every load, including failed ones whose
    // expected address list is empty.
    config.m_sectors.push_back({9, 9, 9});  // emptied by the load
    config.m_total_size = 99;
    QCOMPARE(config.load_flash_config(path), ok);
    QList<int> got;
    for (const SFlashSector& s : config.m_sectors) {
        got << s.address;
        // Every sector read from these files must carry type 1.
        QCOMPARE(s.type, 1);
    }
    QCOMPARE(got, addresses);
    if (!addresses.isEmpty())
        QCOMPARE(config.m_sectors.front().size, sectorSize);
    QCOMPARE(config.m_total_size, total);
    QCOMPARE(config.m_error, error);
}

void TestKovaFlash::missingFile()
{
    CFlashConfig config;
    QVERIFY(!config.load_flash_config("/nonexistent/flash.ini"));
    QVERIFY(!config.m_error.isEmpty());
}

void TestKovaFlash::sectorCount_data()
{
    QTest::addColumn<int>("sectors");
    QTest::addColumn<uint>("bytes");
    QTest::addColumn<int>("count");
    // With four 4096-byte sectors, 5000 bytes round up to 2 sectors. Zero bytes still count as 1,
    // more bytes than the map holds stop at 4, and an empty map gives 0.
    QTest::newRow("5000 bytes") << 4 << 5000u << 2;
    QTest::newRow("exactly one") << 4 << 4096u << 1;
    QTest::newRow("zero bytes") << 4 << 0u << 1;
    QTest::newRow("all") << 4 << 16384u << 4;
    QTest::newRow("more than the map") << 4 << 100000u << 4;
    QTest::newRow("empty map") << 0 << 10u << 0;
}

void TestKovaFlash::sectorCount()
{
    QFETCH(int, sectors);
    QFETCH(uint, bytes);
    QFETCH(int, count);
    CFlashConfig config;
    for (int i = 0; i < sectors; ++i)
        config.m_sectors.push_back({1, i * 4096, 4096});
    QCOMPARE(config.envaluate_sector_count_to_save_data(bytes), count);
}

void TestKovaFlash::pens()
{
    // Repeated get_instance calls return the same object.
    CGlobalData* data = CGlobalData::get_instance();
    QCOMPARE(CGlobalData::get_instance(), data);

    // Pens are cached by RGB, width and style; the same key returns the same pointer.
    QPen* red = data->get_pen(QColor(255, 0, 0), 2, Qt::DashLine);
    QCOMPARE(data->get_pen(QColor(255, 0, 0), 2, Qt::DashLine), red);
    // Alpha does not count in the key.
    QCOMPARE(data->get_pen(QColor(255, 0, 0, 10), 2, Qt::DashLine), red);
    QVERIFY(data->get_pen(QColor(255, 0, 0), 3, Qt::DashLine) != red);
    QVERIFY(data->get_pen(QColor(255, 0, 0), 2, Qt::SolidLine) != red);
    QVERIFY(data->get_pen(QColor(0, 0, 255), 2, Qt::DashLine) != red);
    // Four distinct keys are made here (red width 2 dash, red width 3, red solid, blue); the count
    // assumes nothing else in this process has added pens.
    QCOMPARE(int(m_mapPen.size()), 4);

    QCOMPARE(red->color(), QColor(255, 0, 0));
    QCOMPARE(red->brush().style(), Qt::SolidPattern);
    QCOMPARE(red->width(), 2);
    QCOMPARE(red->style(), Qt::DashLine);
    // Cached pens use a solid brush, square caps and bevel joins.
    QCOMPARE(red->capStyle(), Qt::SquareCap);
    QCOMPARE(red->joinStyle(), Qt::BevelJoin);
}

void TestKovaFlash::events()
{
    const int type = QEvent::registerEventType();
    // The event keeps the registered type and stores both parameters as quint64, so 0xFFFFFFFF
    // stays unsigned.
    CEventBase base(type, 0xFFFFFFFFu, 7u);
    QCOMPARE(int(base.type()), type);
    QCOMPARE(base.m_param1, quint64(0xFFFFFFFFu));
    QCOMPARE(base.m_param2, quint64(7));

    // The event does not own the bytes it points at.
    std::vector<unsigned char> bytes{0x90, 0x3C, 0x64};
    {
        // The event stores the vector's address as given, and deleting it leaves the vector and
        // its bytes untouched.
        auto* event = new CMidiEvent(type, &bytes);
        QCOMPARE(event->m_data, &bytes);
        delete event;
    }
    QCOMPARE(bytes.size(), size_t(3));
    QCOMPARE(int(bytes[1]), 0x3C);
}

// Runs without a GUI application object, since no widgets are created here.
QTEST_GUILESS_MAIN(TestKovaFlash)
#include "tst_kova_flash.moc"
