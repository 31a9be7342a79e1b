/*
 * Tests the helper routines declared in GeneralFunctions.h: bit splitting, version text,
 * checksums, device names, path and text conversion, settings, and file opening, reading and
 * writing. Each routine is checked against a table of inputs or a hand-built case. Dialog boxes
 * are captured through KOVA::setBoxHandler by BoxCapture, so the tests can count the boxes and
 * read their caption and text instead of showing them. File tests work inside one temporary folder
 * owned by the fixture. Some rows build FIFOs, sockets, folders and links to check that the open,
 * read and write helpers refuse special files and do not block on them.
 */
#include "GeneralFunctions.h"

#include "../app/StuckFifo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>

// Captures every box instead of showing it.
struct BoxCapture {
    QList<KOVA::BoxRecord> boxes;
    // Installs a handler that records each box and returns true, so nothing is shown. The handler
    // keeps this pointer, so the capture must stay where it was built until it is destroyed.
    BoxCapture()
    {
        KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>&) {
            boxes.append(box);
            return true;
        });
    }
    // Clears the handler instead of putting back an earlier one, so two captures must follow each
    // other and never overlap; the tests give each one its own scope.
    ~BoxCapture() { KOVA::setBoxHandler({}); }
};

// Qt Test runs each private slot in turn; each *_data slot fills the table that its partner reads
// row by row with QFETCH.
class TestKovaHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void appDir();
    void sleepAndPump();
    void bit8ToBitN_data();
    void bit8ToBitN();
    void versionToStr_data();
    void versionToStr();
    void strToVersion_data();
    void strToVersion();
    void checksums_data();
    void checksums();
    void deviceName_data();
    void deviceName();
    void folderFromPath();
    void textHelpers();
    void stringToU8_data();
    void stringToU8();
    void settingsRoundTrip();
    void openFileFailure_data();
    void openFileFailure();
    void openFileRefusesWhatIsNotAFile_data();
    void openFileRefusesWhatIsNotAFile();
    void openFileForWriting_data();
    void openFileForWriting();
    void readFile_data();
    void readFile();
    void readWholeFile();
    void writeFile();
    void writeFileShortIsFailure();
    void fileExistence();

private:
    // The settings file sits next to the test executable; settingsRoundTrip expects readConfig and
    // writeConfig to use exactly this path.
    QString m_configPath;
    // Every file the tests create lives here and is deleted with the fixture.
    QTemporaryDir m_dir;
};

// Starts from no settings file, so no earlier run can leak values into settingsRoundTrip.
void TestKovaHelpers::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_configPath = QCoreApplication::applicationDirPath() + "/AppConfig.ini";
    QFile::remove(m_configPath);
}

void TestKovaHelpers::cleanupTestCase()
{
    QFile::remove(m_configPath);
}

void TestKovaHelpers::appDir()
{
    // Calling twice must give the same text, and it keeps the ".." segment as it is.
    const QString first = KOVA::GetAppDir();
    QCOMPARE(KOVA::GetAppDir(), first);
    // Not canonical: the ".." stays.
    QCOMPARE(first, QCoreApplication::applicationDirPath() + "/../Resources/");
}

void TestKovaHelpers::sleepAndPump()
{
    // Sleep(0) does not wait at all: ten thousand of them stay far below the ten
    // seconds that even a one-millisecond minimum would take, however busy the machine.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 10000; ++i)
        KOVA::Sleep(0);
    // A generous limit: it only proves that Sleep(0) does not round up to a real wait.
    QVERIFY(timer.elapsed() < 2000);

    // Sleep lets no event run, PeekAndPump runs the pending ones.
    bool ran = false;
    // A zero-delay timer only fires when the event loop runs, so it shows whether Sleep or
    // PeekAndPump processed events.
    QTimer::singleShot(0, [&ran] { ran = true; });
    timer.restart();
    KOVA::Sleep(20);
    QVERIFY(timer.elapsed() >= 20);
    QVERIFY(!ran);
    // PeekAndPump returns true here, and the pending timer has run by the time it returns.
    QVERIFY(KOVA::PeekAndPump());
    QVERIFY(ran);
}

void TestKovaHelpers::bit8ToBitN_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    // 0xB5 is 1011 0101; the top n=3 bits 101 give 5 and the low five bits 10101 give 0x15. With
    // n=0 everything is low, with n=8 everything is high.
    QTest::newRow("B5 n3") << 0xB5 << 3 << 5 << 0x15;
    QTest::newRow("B5 n0") << 0xB5 << 0 << 0 << 0xB5;
    QTest::newRow("B5 n8") << 0xB5 << 8 << 0xB5 << 0;
    QTest::newRow("enable bit set") << 0xBC << 1 << 1 << 0x3C;
    QTest::newRow("enable bit clear") << 0x3C << 1 << 0 << 0x3C;
    QTest::newRow("FF n4") << 0xFF << 4 << 0x0F << 0x0F;
}

void TestKovaHelpers::bit8ToBitN()
{
    QFETCH(int, value);
    QFETCH(int, n);
    QFETCH(int, high);
    QFETCH(int, low);
    // Both bytes are filled with 0xEE first, so a byte the call fails to write would show up as
    // 0xEE.
    unsigned char out[2] = {0xEE, 0xEE};
    KOVA::bit8ToBitN(static_cast<unsigned char>(value), static_cast<unsigned char>(n), out);
    QCOMPARE(int(out[0]), high);
    QCOMPARE(int(out[1]), low);
}

void TestKovaHelpers::versionToStr_data()
{
    QTest::addColumn<quint32>("version");
    QTest::addColumn<QString>("text");
    QTest::newRow("1.4.8") << quint32(0x010408) << "1.4.8";
    // Only the low three bytes count, as major.minor.patch; the top byte 0xFF is dropped.
    QTest::newRow("top byte hidden") << quint32(0xFF0A0B0C) << "10.11.12";
    QTest::newRow("zero") << quint32(0) << "0.0.0";
    QTest::newRow("255") << quint32(0xFFFFFF) << "255.255.255";
}

void TestKovaHelpers::versionToStr()
{
    QFETCH(quint32, version);
    QFETCH(QString, text);
    QCOMPARE(KOVA::convert_version_to_str(version), text);
}

void TestKovaHelpers::strToVersion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("version");
    QTest::newRow("1.4.8") << "1.4.8" << quint32(0x010408);
    // An empty or non-numeric part counts as 0, so "1..8" gives 1, 0, 8 and "1.x.3" gives 1, 0, 3.
    QTest::newRow("empty middle") << "1..8" << quint32(0x010008);
    QTest::newRow("empty text") << "" << quint32(0);
    QTest::newRow("not a number") << "1.x.3" << quint32(0x010003);
    // Each part shifts the value left by a byte: 1,2,3,4,5 builds 0x0102030405, and 32 bits keep
    // 0x02030405.
    QTest::newRow("five parts") << "1.2.3.4.5" << quint32(0x02030405);
    // Parts are added rather than masked: 2 shifted is 0x200, and adding 256 carries into the same
    // byte, giving 0x300.
    QTest::newRow("part above 255") << "2.256" << quint32(0x300);
}

void TestKovaHelpers::strToVersion()
{
    QFETCH(QString, text);
    QFETCH(quint32, version);
    QCOMPARE(KOVA::convert_str_to_version(text), version);
}

void TestKovaHelpers::checksums_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<quint32>("byteSum");
    QTest::addColumn<quint32>("wordSum");
    // The byte sum is 1+2+3+4 = 10. The word sum reads little-endian words: 0x0201 + 0x0403 =
    // 0x0604.
    QTest::newRow("01 02 03 04") << QByteArray::fromHex("01020304") << quint32(10) << quint32(0x0604);
    QTest::newRow("empty") << QByteArray() << quint32(0) << quint32(0);
    // The sums are not cut to 8 or 16 bits: 4 x 0xFF = 0x3FC and 2 x 0xFFFF = 0x1FFFE.
    QTest::newRow("no truncation") << QByteArray::fromHex("ffffffff") << quint32(0x3FC) << quint32(0x1FFFE);
    // Odd length: the last byte counts as a word with high byte 0.
    QTest::newRow("odd") << QByteArray::fromHex("010203") << quint32(6) << quint32(0x0204);
}

void TestKovaHelpers::checksums()
{
    QFETCH(QByteArray, bytes);
    QFETCH(quint32, byteSum);
    QFETCH(quint32, wordSum);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    QCOMPARE(KOVA::GetChecksumByByte(data, bytes.size()), byteSum);
    QCOMPARE(KOVA::GetChecksumByWord(data, bytes.size()), wordSum);
}

void TestKovaHelpers::deviceName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::newRow("keo25") << "keo25" << 9;
    QTest::newRow("TALVIK") << "TALVIK" << 0;
    QTest::newRow("pav-mixer") << "pav-mixer" << 12;
    QTest::newRow("keo25mini") << "keo25mini" << 1;
    QTest::newRow("keo25ii") << "keo25ii" << 4;
    QTest::newRow("nivopad pro") << "nivopad pro" << 29;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("unknown") << "KEO26" << -1;
    // Names are not trimmed, so a trailing blank is enough to find no row.
    QTest::newRow("trailing blank") << "KEO25 " << -1;
}

void TestKovaHelpers::deviceName()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    QCOMPARE(KOVA::CompDeviceName(name), row);
    // IsTalvikDevice must agree with CompDeviceName: true exactly when a row is found.
    QCOMPARE(KOVA::IsTalvikDevice(name), row >= 0);
}

void TestKovaHelpers::folderFromPath()
{
    QCOMPARE(KOVA::get_folder_from_path("/a/b/c.kec"), QString("/a/b/"));
    QString out = "old";
    // The out-parameter form overwrites what the string held before ("old") rather than appending
    // to it.
    KOVA::get_folder_from_path("/a/b/c.kec", out);
    QCOMPARE(out, QString("/a/b/"));
    // A relative path becomes absolute.
    QCOMPARE(KOVA::get_folder_from_path("c.kec"), QDir::currentPath() + "/");
}

void TestKovaHelpers::textHelpers()
{
    const unsigned char withZero[] = {'A', 'b', 0, 'c', 'd'};
    // Conversion stops at the first zero byte or at the given length, whichever comes first, and
    // decodes the bytes as UTF-8.
    QCOMPARE(KOVA::getStringByU8Array(withZero, 5), QString("Ab"));
    const unsigned char noZero[] = {'x', 'y', 'z', 'w'};
    QCOMPARE(KOVA::getStringByU8Array(noZero, 3), QString("xyz"));
    const unsigned char utf8[] = {0xC3, 0xA9, 't', 0xC3, 0xA9};
    QCOMPARE(KOVA::getStringByU8Array(utf8, 5), QString::fromUtf8("\xC3\xA9t\xC3\xA9"));

    unsigned char buffer[] = {'h', 'e', 'l', 'l', 'o'};
    // With length 4, u8PToQString writes a zero into buffer[3] and returns the three bytes before
    // it; buffer[4] is left alone.
    QCOMPARE(KOVA::u8PToQString(buffer, 4), QString("hel"));
    QCOMPARE(int(buffer[3]), 0);
    QCOMPARE(int(buffer[4]), int('o'));
}

void TestKovaHelpers::stringToU8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("expected");  // the buffer's first `size` bytes after the copy
    // Only UTF-8 bytes are copied and no terminator is added: after "abc" the two 0xAA fill bytes
    // remain.
    QTest::newRow("fits") << "abc" << 5 << QByteArray("abc\xAA\xAA");
    QTest::newRow("cut at size") << "abcdef" << 4 << QByteArray("abcd");
    QTest::newRow("utf-8 bytes") << QString::fromUtf8("\xC3\xA9") << 3 << QByteArray("\xC3\xA9\xAA");
    QTest::newRow("empty") << "" << 2 << QByteArray("\xAA\xAA");
    QTest::newRow("size 0") << "abc" << 0 << QByteArray();
}

void TestKovaHelpers::stringToU8()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(QByteArray, expected);
    // 16 fill bytes give room past every row's size, so bytes written beyond size would be caught.
    QByteArray buffer(16, char(0xAA));
    KOVA::QStringToU8(text, buffer.data(), size);
    QCOMPARE(buffer.left(size), expected);
    // Nothing beyond size is touched.
    QCOMPARE(buffer.mid(size), QByteArray(16 - size, char(0xAA)));
}

void TestKovaHelpers::settingsRoundTrip()
{
    QFile::remove(m_configPath);
    // Reading a key when no file exists returns an empty string and must not create the file.
    QCOMPARE(KOVA::readConfig("/Config/EXPORT_DIR"), QString());
    QVERIFY(!QFile::exists(m_configPath));

    // A "/Config/NAME" key lands as NAME=value under a [Config] section in the file.
    KOVA::writeConfig("/Config/EXPORT_DIR", "/tmp/x/");
    QFile file(m_configPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    file.close();
    QVERIFY2(content.contains("[Config]"), qPrintable(content));
    QVERIFY2(content.contains("EXPORT_DIR=/tmp/x/"), qPrintable(content));
    QCOMPARE(KOVA::readConfig("/Config/EXPORT_DIR"), QString("/tmp/x/"));

    // Writing a second key keeps the first one.
    KOVA::writeConfig("/Config/IMPORT_DIR", "/tmp/y/");
    QCOMPARE(KOVA::readConfig("/Config/IMPORT_DIR"), QString("/tmp/y/"));
    QCOMPARE(KOVA::readConfig("/Config/EXPORT_DIR"), QString("/tmp/x/"));

    // read_config returns the given default while the key is absent, and the stored value after
    // write_config.
    QCOMPARE(KOVA::read_config("/Config/COUNT", 7).toInt(), 7);
    KOVA::write_config("/Config/COUNT", 42);
    QCOMPARE(KOVA::read_config("/Config/COUNT", 7).toInt(), 42);

    QFile::remove(m_configPath);
    QCOMPARE(KOVA::readConfig("/Config/EXPORT_DIR"), QString());
}

void TestKovaHelpers::openFileFailure_data()
{
    QTest::addColumn<QString>("fileName");
    // The expected text holds only the file name, not the folder, so each row compares just
    // fileName.
    QTest::newRow("plain") << "c.kec";
    // A name with printf directives must come out as it is.
    QTest::newRow("percent") << "100%d %s %n.kec";
}

void TestKovaHelpers::openFileFailure()
{
    QFETCH(QString, fileName);
    const QString path = m_dir.path() + "/missing/" + fileName;
    {
        BoxCapture capture;
        QFile file;
        // The last argument asks for a box on failure: one Message box whose text quotes the file
        // name.
        QVERIFY(!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1));
        QCOMPARE(capture.boxes.size(), 1);
        QCOMPARE(capture.boxes[0].kind, KOVA::BoxRecord::Message);
        QCOMPARE(capture.boxes[0].caption, QString("Message"));
        QCOMPARE(capture.boxes[0].text,
                 QString("Open file '%1' failed, it may be occupied by other process").arg(fileName));
    }
    {
        BoxCapture capture;
        QFile file;
        // With 0 the same failure shows no box.
        QVERIFY(!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 0));
        QCOMPARE(capture.boxes.size(), 0);
    }
    {
        // Success leaves the file open for the caller.
        const QString good = m_dir.path() + "/good.bin";
        QFile writer(good);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("abc");
        writer.close();
        BoxCapture capture;
        QFile file;
        QVERIFY(KOVA::OpenFile(&file, good, QIODevice::ReadOnly, 1));
        QVERIFY(file.isOpen());
        QCOMPARE(file.readAll(), QByteArray("abc"));
        QCOMPARE(capture.boxes.size(), 0);
    }
}

void TestKovaHelpers::openFileRefusesWhatIsNotAFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("refused");
    QTest::newRow("FIFO") << "fifo" << true;
    QTest::newRow("folder") << "folder" << true;
    QTest::newRow("character device") << "device" << true;
    QTest::newRow("socket") << "socket" << true;
    QTest::newRow("link to a regular file") << "link" << false;
}

// Refused before open(2): a FIFO blocks it until a writer comes, a device reads forever.
void TestKovaHelpers::openFileRefusesWhatIsNotAFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, refused);
    QString path = m_dir.path() + "/special-" + kind;
    QFile::remove(path);
    std::unique_ptr<StuckFifo> fifo;
    int socketFd = -1;
    if (kind == "fifo") {
        // StuckFifo creates a FIFO at the path; made() reports whether that worked.
        fifo.reset(new StuckFifo(path.toStdString()));
        QVERIFY(fifo->made());
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "device") {
        path = "/dev/zero";
        if (!QFile::exists(path))
            QSKIP("no /dev/zero here");
    } else if (kind == "socket") {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path needs room for the terminating zero. The address was zero-filled, so copying
        // only the name bytes leaves it terminated.
        if (name.size() >= int(sizeof address.sun_path))
            QSKIP("temporary folder too deep for a socket name");
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        // Binding creates the socket file at the path, which is what OpenFile then meets.
        QVERIFY(::bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    } else {
        const QString target = m_dir.path() + "/target.bin";
        QFile writer(target);
        QVERIFY(writer.open(QIODevice::WriteOnly));
        writer.write("xyz");
        writer.close();
        // The link row checks that a symlink to a regular file is followed, not refused.
        QVERIFY(QFile::link(target, path));
    }

    const QString openFailed =
        QString("Open file '%1' failed, it may be occupied by other process").arg(QFileInfo(path).fileName());
    QElapsedTimer clock;
    clock.start();
    QStringList shown;
    {
        BoxCapture capture;
        QFile file;
        // For a refused path, the open, both ReadFile forms and the silent open all fail. For the
        // link, all of them succeed.
        QCOMPARE(KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1), !refused);
        QCOMPARE(file.isOpen(), !refused);
        QCOMPARE(KOVA::ReadFile(path).isEmpty(), refused);
        unsigned char byte = 0;
        QCOMPARE(KOVA::ReadFile(path, 0, 1, &byte), !refused);
        QFile silent;
        QCOMPARE(KOVA::OpenFile(&silent, path, QIODevice::ReadOnly, 0), !refused);
        for (const KOVA::BoxRecord& box : capture.boxes)
            shown << box.caption + "/" + box.text;
    }
    const qint64 elapsed = clock.elapsed();
    // The socket file stays after close; the removal below deletes it.
    if (socketFd >= 0)
        ::close(socketFd);
    // Only what the test made: the device row uses the system's own node.
    if (path.startsWith(m_dir.path() + "/")) {
        // Both are tried: remove handles files, FIFOs, sockets and links, rmdir handles the folder
        // row, and the call that does not apply just fails.
        QFile::remove(path);
        QDir().rmdir(path);
    }
    // fired() reporting true fails the row with the message shown.
    QVERIFY2(!fifo || !fifo->fired(), "open(2) blocked on the FIFO");
    // One second bounds the whole block, which would not finish if a read of /dev/zero went on
    // forever.
    QVERIFY2(elapsed < 1000, qPrintable(QString("took %1 ms").arg(elapsed)));
    // One box per call that asked for it; the silent one shows none.
    const QString box = "Message/" + openFailed;
    // Three boxes: the loud open and the two ReadFile calls. The silent open adds none.
    QCOMPARE(shown, refused ? QStringList({box, box, box}) : QStringList());
}

void TestKovaHelpers::openFileForWriting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("written");
    QTest::newRow("FIFO") << "fifo" << false << false;
    QTest::newRow("link to a FIFO") << "fifo link" << false << false;
    QTest::newRow("device that takes no byte") << "device" << true << false;
    QTest::newRow("new file") << "new" << true << true;
    QTest::newRow("link to a regular file") << "link" << true << true;
}

// A FIFO is refused before open(2), which would block until a reader came. A device
// opens: what it refuses fails the write, not the open.
void TestKovaHelpers::openFileForWriting()
{
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QFETCH(bool, written);
    // One folder per row, with blanks turned to dashes, so the rows cannot trip over each other's
    // target.bin and linked.bin.
    const QString folder = m_dir.path() + "/write-" + QString(kind).replace(' ', '-');
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + "/target.bin";
    const QString linked = folder + "/linked.bin";
    std::unique_ptr<StuckFifo> fifo;
    if (kind == "fifo" || kind == "fifo link") {
        fifo.reset(new StuckFifo(linked.toStdString()));
        QVERIFY(fifo->made());
        if (kind == "fifo")
            path = linked;
        else
            QVERIFY(QFile::link(linked, path));
    } else if (kind == "device") {
        path = "/dev/full";
        if (!QFile::exists(path))
            QSKIP("no /dev/full here");
    } else if (kind == "link") {
        QFile old(linked);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is longer than the three bytes written later, so a missing truncation
        // would leave its tail in the file.
        old.write("a longer old content");
        old.close();
        QVERIFY(QFile::link(linked, path));
    }

    const unsigned char data[] = {1, 2, 3};
    QStringList shown;
    bool loud = false, loudIsOpen = false, quiet = false, wrote = false;
    // blockedOn runs the block with the FIFO; a non-empty result describes a blocking call and
    // fails the row with that text.
    const std::string blocked = blockedOn(fifo.get(), [&] {
        BoxCapture capture;
        QFile file;
        loud = KOVA::OpenFile(&file, path, QIODevice::WriteOnly, 1);
        loudIsOpen = file.isOpen();
        file.close();
        QFile silent;
        quiet = KOVA::OpenFile(&silent, path, QIODevice::WriteOnly, 0);
        silent.close();
        // WriteFile opens on its own, so for a refused path it shows its own box.
        wrote = KOVA::WriteFile(path, data, sizeof data);
        for (const KOVA::BoxRecord& box : capture.boxes)
            shown << box.caption + "/" + box.text;
    });
    QVERIFY2(blocked.empty(), blocked.c_str());
    QCOMPARE(loud, opens);
    QCOMPARE(loudIsOpen, opens);
    QCOMPARE(quiet, opens);
    QCOMPARE(wrote, written);
    // The write of a device that takes nothing fails without a box: it opened.
    const QString box = QString("Message/Open file '%1' failed, it may be occupied by other process")
                            .arg(QFileInfo(path).fileName());
    // A refused path gives two boxes, one from the loud open and one from WriteFile. /dev/full
    // opens, so its failing write shows none.
    QCOMPARE(shown, opens ? QStringList() : QStringList({box, box}));
    if (written)
        QCOMPARE(KOVA::ReadFile(kind == "link" ? linked : path), QByteArray::fromHex("010203"));
    if (kind == "link")
        QVERIFY(QFileInfo(path).isSymLink());
}

void TestKovaHelpers::readFile_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<uint>("length");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");  // what lands in the buffer (filled with EE before)
    QTest::newRow("all") << 0u << 4u << true << QByteArray::fromHex("01020304");
    QTest::newRow("tail") << 1u << 3u << true << QByteArray::fromHex("020304");
    QTest::newRow("nothing") << 4u << 0u << true << QByteArray();
    // A short read returns false but keeps what it got: offset 2 yields 03 04, and the rest of the
    // buffer stays EE.
    QTest::newRow("short") << 2u << 4u << false << QByteArray::fromHex("0304eeee");
    // Past the end nothing is read, and the buffer stays untouched.
    QTest::newRow("past end") << 9u << 2u << false << QByteArray::fromHex("eeee");
}

void TestKovaHelpers::readFile()
{
    QFETCH(uint, offset);
    QFETCH(uint, length);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.path() + "/four.bin";
    const unsigned char four[] = {1, 2, 3, 4};
    {
        // This capture is gone before the next one starts, since each one clears the handler when
        // destroyed.
        BoxCapture capture;
        QVERIFY(KOVA::WriteFile(path, four, 4));
    }
    QByteArray buffer(int(length), char(0xEE));
    BoxCapture capture;
    QCOMPARE(KOVA::ReadFile(path, offset, length, reinterpret_cast<unsigned char*>(buffer.data())), ok);
    QCOMPARE(buffer, bytes);
    // A range that does not fit is not an open failure, so no box is shown.
    QCOMPARE(capture.boxes.size(), 0);
}

void TestKovaHelpers::readWholeFile()
{
    const QString path = m_dir.path() + "/whole.bin";
    const QByteArray content = QByteArray::fromHex("00ff10207f80");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    BoxCapture capture;
    QCOMPARE(KOVA::ReadFile(path), content);
    QCOMPARE(capture.boxes.size(), 0);

    QVERIFY(KOVA::ReadFile(m_dir.path() + "/nothere.bin").isEmpty());
    unsigned char byte = 0;
    QVERIFY(!KOVA::ReadFile(m_dir.path() + "/nothere.bin", 0, 1, &byte));
    // A missing file shows a box from each ReadFile form, and the box text quotes the file name.
    QCOMPARE(capture.boxes.size(), 2);
    QVERIFY(capture.boxes[1].text.contains("'nothere.bin'"));
}

void TestKovaHelpers::writeFile()
{
    const QString path = m_dir.path() + "/out.bin";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a longer old content");
    }
    const unsigned char data[] = {9, 8, 7};
    BoxCapture capture;
    QVERIFY(KOVA::WriteFile(path, data, 3));
    // The 20 old bytes are gone, so WriteFile truncates before writing.
    QCOMPARE(KOVA::ReadFile(path), QByteArray::fromHex("090807"));  // emptied first
    QCOMPARE(capture.boxes.size(), 0);

    // A folder cannot be opened for writing: box and false.
    QVERIFY(!KOVA::WriteFile(m_dir.path(), data, 3));
    // Only the failed folder write added a box.
    QCOMPARE(capture.boxes.size(), 1);
}

void TestKovaHelpers::writeFileShortIsFailure()
{
    // /dev/full opens but takes no byte.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    const unsigned char data[64] = {};
    BoxCapture capture;
    // 64 bytes that /dev/full refuses make WriteFile return false.
    QVERIFY(!KOVA::WriteFile("/dev/full", data, sizeof(data)));
    QCOMPARE(capture.boxes.size(), 0);  // it opened; the failure is the write
}

void TestKovaHelpers::fileExistence()
{
    const QString path = m_dir.path() + "/exists.bin";
    QVERIFY(!KOVA::is_path_file_exist(path));
    KOVA::remove_if_exist(path);  // absent: nothing happens
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(KOVA::is_path_file_exist(path));
    KOVA::remove_if_exist(path);
    // remove_if_exist deletes an existing file.
    QVERIFY(!KOVA::is_path_file_exist(path));
}

// No GUI: these helpers need only the core application.
QTEST_GUILESS_MAIN(TestKovaHelpers)
#include "tst_kova_helpers.moc"
