// The dialog base: device writes and save, connection states and the mask,
// preset export and import, factory reset and the shipped factory images.
#include "AppTestSupport.h"
#include "BaseProductView.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "MaskWidget.h"
#include "Startup.h"
#include "StuckFifo.h"
#include "USBConnect.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>

#include <unistd.h>

namespace {

// Appends m_connected each time the base calls ConnectStateChange, so a test can see which
// connection changes reached the hook and in what order; connectionStates shows that repeated
// DisConnect or ReConnect calls add nothing.
class ProbeView : public BaseProductView
{
public:
    using BaseProductView::BaseProductView;
    void ConnectStateChange() override { states.append(m_connected); }
    QList<bool> states;
};

// Deterministic filler whose byte i is (i * 7 + seed) mod 256; size 3 with seed 5 gives 05, 0C,
// 13. Because 7 is odd, the sequence repeats only after 256 bytes, so a shifted or cut copy rarely
// compares equal, and different seeds keep file, buffer and image contents apart.
QByteArray pattern(int size, int seed)
{
    QByteArray b(size, 0);
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

// Succeeds only if the file opened, every byte was written and the flush went through, so a short
// write fails the QVERIFY that wraps the call.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

// A file that cannot be opened yields the marker text instead of empty bytes, so an expected empty
// content cannot match merely because the file is absent.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Settings keys holding the folder last used for export and for import; tests read them back to
// see whether a chosen folder was remembered.
const char* const kExportKey = "/Config/EXPORT_DIR";
const char* const kImportKey = "/Config/IMPORT_DIR";

} // namespace

class TestBaseView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void construction();
    void connectionStates();
    void sendData_data();
    void sendData();
    void save_data();
    void save();

    void exportPreset();
    void exportCancelled();
    void exportWriteFails();
    void exportCannotOpen();
    void exportImportNonAsciiPath();
    void importExact_data();
    void importExact();
    void importMissingFile();
    void importAnySize_data();
    void importAnySize();
    void importTooLargeIsNotRead_data();
    void importTooLargeIsNotRead();
    void fifoIsRefusedUnopened_data();
    void fifoIsRefusedUnopened();
    void resetFactory_data();
    void resetFactory();
    void resetFactoryCancelled();
    void resetFactoryMissingImage();
    void shippedFactoryImages_data();
    void shippedFactoryImages();
    void factoryImageFields();

private:
    // Rebuilt for every test: init makes an emulated device and a link connected to it, and
    // cleanup drops both.
    std::unique_ptr<InProcessDevice::Scope> m_scope;
    std::unique_ptr<CUSBConnect> m_link;
    // One temporary folder for the whole run, removed with the test object; the preset, bank and
    // FIFO files of the tests live inside it.
    QTemporaryDir m_dir;
    QStringList m_images;  // test images put into the resource folder
    QString m_savedExport;  // the settings file outlives the run: give its folders back
    QString m_savedImport;
};

void TestBaseView::initTestCase()
{
    // The base looks factory images up by name, so each shipped image is placed once for the whole
    // run, and its name doubles as the failure message.
    for (const char* name : {"KEB", "KEMB", "PVB", "PVQB", "KEIB", "PVX"})
        QVERIFY2(placeShippedImage(QStringLiteral(CORVANE_SHIPPED_IMAGES "/%1.bin").arg(name)), name);
    // Keeps the user's remembered folders so cleanupTestCase can write them back after the tests
    // have overwritten them.
    m_savedExport = KOVA::readConfig(kExportKey);
    m_savedImport = KOVA::readConfig(kImportKey);
}

void TestBaseView::cleanupTestCase()
{
    KOVA::writeConfig(kExportKey, m_savedExport);
    KOVA::writeConfig(kImportKey, m_savedImport);
}

void TestBaseView::init()
{
    // The link connects before the request log is cleared, so request checks in each test see only
    // the traffic of the operation under test.
    m_scope.reset(new InProcessDevice::Scope("KEO25_3"));
    m_link.reset(new CUSBConnect());
    QVERIFY(InProcessDevice::connect(*m_link));
    m_scope->device().clearRequests();
    // Every test starts with no remembered folder; importMissingFile relies on this when it
    // expects the import key to stay empty.
    KOVA::writeConfig(kExportKey, QString());
    KOVA::writeConfig(kImportKey, QString());
}

void TestBaseView::cleanup()
{
    // Deletes the images resetFactory wrote into the app's bin folder, so they do not pile up
    // between rows.
    for (const QString& path : qAsConst(m_images))
        QFile::remove(path);
    m_images.clear();
    // The link goes first so it never outlives the emulated device it was connected to.
    m_link.reset();
    m_scope.reset();
}

void TestBaseView::construction()
{
    // The flags asked for include Tool and a maximise button; the checks below show the base
    // replaces them with a plain window that has only minimise and close.
    ProbeView view(m_link.get(), nullptr, Qt::Tool | Qt::WindowMaximizeButtonHint);
    QCOMPARE(view.m_usb, m_link.get());
    QVERIFY(view.m_connected);
    QVERIFY(!view.m_busy);
    QVERIFY(view.m_sendEnabled);
    QVERIFY(!view.isMasked());
    QCOMPARE(view.m_mask->parentWidget(), &view);
    QCOMPARE(view.m_mask->label()->text(), QString("Wait for the device to reconnect!"));
    // Only minimise and close, whatever was asked for.
    const Qt::WindowFlags flags = view.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    // Tool is a window-type value, so requiring the type bits to equal Window shows Tool was
    // dropped, not merely combined with other flags.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
}

void TestBaseView::connectionStates()
{
    ProbeView view(m_link.get());
    // A shown view of known size lets the mask geometry be checked against the whole 400 x 300
    // area.
    view.resize(400, 300);
    view.show();
    view.ReConnect();  // connected already: only hides the mask
    QVERIFY(view.states.isEmpty());

    // The first DisConnect calls the hook once with false and raises the mask over the view, from
    // 0,0 at 400 by 300.
    view.DisConnect();
    QVERIFY(view.isMasked());
    QCOMPARE(view.m_mask->geometry(), QRect(0, 0, 400, 300));
    view.DisConnect();  // only shows the mask again
    QCOMPARE(view.states, QList<bool>({false}));
    QVERIFY(view.isMasked());

    // ReConnect from the disconnected state calls the hook with true and hides the mask; a second
    // ReConnect leaves the record at two entries.
    view.ReConnect();
    QVERIFY(!view.isMasked());
    QCOMPARE(view.states, QList<bool>({false, true}));
    view.ReConnect();
    QCOMPARE(view.states.size(), 2);
}

void TestBaseView::sendData_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("nack");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("writes");
    QTest::addColumn<QStringList>("boxes");

    // The 1500-byte row shows a long payload goes out as two write requests; an empty payload
    // counts as success with no request; with sending disabled the call fails before any traffic
    // and shows no box.
    QTest::newRow("written") << true << false << 3 << true << 1 << QStringList();
    QTest::newRow("two chunks") << true << false << 1500 << true << 2 << QStringList();
    QTest::newRow("sending off") << false << false << 3 << false << 0 << QStringList();
    QTest::newRow("empty write") << true << false << 0 << true << 0 << QStringList();
    // A refused write fails the call after a single attempt and shows one failure box.
    QTest::newRow("refused") << true << true << 3 << false << 1
                             << QStringList{"Alert/2/Hint/Failed to send data!"};
}

void TestBaseView::sendData()
{
    QFETCH(bool, enabled);
    QFETCH(bool, nack);
    QFETCH(int, length);
    QFETCH(bool, result);
    QFETCH(int, writes);
    QFETCH(QStringList, boxes);

    BoxLog log;
    ProbeView view(m_link.get());
    view.m_sendEnabled = enabled;
    // NackCode makes the emulator refuse command 0x22, the command counted below.
    if (nack)
        m_scope->device().setFault(DeviceEmulator::Fault::NackCode, 0x22);
    const QByteArray data = pattern(length, 5);
    QCOMPARE(view.SendDataToDevice(FLASH_USER, 100, reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<unsigned int>(length)),
             result);
    QCOMPARE(log.summary(), boxes);

    int seen = 0;
    // Each 0x22 request is one write, so this counts the chunks sent.
    for (const auto& r : m_scope->device().requests())
        seen += r.command == 0x22 ? 1 : 0;
    QCOMPARE(seen, writes);
    // On success the payload must lie in area 5 at offset 100, the area the emulator fills for
    // FLASH_USER in these tests; an empty payload leaves nothing to compare.
    if (result && length > 0) {
        const auto mem = m_scope->device().memory(5);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(mem.data()) + 100, length), data);
    }
}

void TestBaseView::save_data()
{
    QTest::addColumn<bool>("nack");
    QTest::addColumn<QStringList>("boxes");
    // Success and refusal differ in box level, caption and text.
    QTest::newRow("saved") << false << QStringList{"Alert/1/Hint/save successfully!"};
    QTest::newRow("refused") << true << QStringList{"Alert/2/Error!/Fail to save!"};
}

void TestBaseView::save()
{
    QFETCH(bool, nack);
    QFETCH(QStringList, boxes);
    BoxLog log;
    ProbeView view(m_link.get());
    if (nack)
        m_scope->device().setFault(DeviceEmulator::Fault::NackCode);
    view.Save_0(FLASH_USER);
    QCOMPARE(log.summary(), boxes);
    int saves = 0;
    for (const auto& r : m_scope->device().requests())
        saves += (r.command == 0x22 && r.type == 5 && r.length == 0) ? 1 : 0;
    QCOMPARE(saves, 1);
}

void TestBaseView::exportPreset()
{
    BoxLog log;
    ProbeView view(m_link.get());
    // The remembered folder, even one that does not exist, is what the save dialog opens in.
    KOVA::writeConfig(kExportKey, "/some/where/");
    QByteArray preset = pattern(2504, 1);
    const QString path = m_dir.filePath("one.dedUD");
    // Queues the path the next file dialog returns as the user's pick.
    log.fileAnswers << path;
    view.ExportConfig("DEDUD File(*.dedUD)", preset.data(), preset.size());

    QCOMPARE(log.fileDialogs.size(), 1);
    QVERIFY(log.fileDialogs[0].save);
    QCOMPARE(log.fileDialogs[0].caption, QString("Exporting configuration"));
    QCOMPARE(log.fileDialogs[0].dir, QString("/some/where/"));
    QCOMPARE(log.fileDialogs[0].filter, QString("DEDUD File(*.dedUD)"));
    QCOMPARE(readFile(path), preset);
    // After a successful export the remembered folder becomes the chosen file's absolute folder
    // with a trailing slash.
    QCOMPARE(KOVA::readConfig(kExportKey), QDir(m_dir.path()).absolutePath() + "/");
    QCOMPARE(log.summary(), QStringList{"Alert/1/Hint/Export successfully!"});
    QVERIFY(m_scope->device().requests().empty());  // files only, no device traffic
}

void TestBaseView::exportCancelled()
{
    BoxLog log;
    ProbeView view(m_link.get());
    KOVA::writeConfig(kExportKey, "/kept/");
    QByteArray preset = pattern(10, 1);
    // No answer is queued, so the dialog comes back with no file: no box appears and the
    // remembered folder stays.
    view.ExportConfig("PVC File(*.pvc)", preset.data(), preset.size());
    QCOMPARE(log.fileDialogs.size(), 1);
    QVERIFY(log.boxes.isEmpty());
    QCOMPARE(KOVA::readConfig(kExportKey), QString("/kept/"));
}

void TestBaseView::exportWriteFails()
{
    // /dev/full opens for writing and refuses every byte: a full disk.
    if (!QFile::exists("/dev/full"))
        QSKIP("no /dev/full here");
    BoxLog log;
    ProbeView view(m_link.get());
    QByteArray preset = pattern(3539, 2);
    log.fileAnswers << "/dev/full";
    view.ExportConfig("PVC File(*.pvc)", preset.data(), preset.size());
    // The open succeeds and the write fails, which yields the export failure box rather than the
    // open-failure message.
    QCOMPARE(log.summary(), QStringList{"Alert/2/Hint/Export failure!"});
    // The file was opened, so its folder is remembered all the same.
    QCOMPARE(KOVA::readConfig(kExportKey), QString("/dev/"));
}

void TestBaseView::exportCannotOpen()
{
    BoxLog log;
    ProbeView view(m_link.get());
    KOVA::writeConfig(kExportKey, "/kept/");
    QByteArray preset = pattern(10, 1);
    // A file inside a folder that does not exist cannot be opened; the message names only the
    // file, and the remembered folder is left as it was.
    log.fileAnswers << m_dir.filePath("no-such-folder/x.pvc");
    view.ExportConfig("PVC File(*.pvc)", preset.data(), preset.size());
    QCOMPARE(log.summary(),
             QStringList{"Message/Message/Open file 'x.pvc' failed, it may be occupied by other process"});
    QCOMPARE(KOVA::readConfig(kExportKey), QString("/kept/"));
}

void TestBaseView::exportImportNonAsciiPath()
{
    // With the codec that start-up sets, file names reach the disk as UTF-8: the exported
    // file is where other programs look for it, and their files open here.
    Startup::setLocaleCodec();
    BoxLog log;
    ProbeView view(m_link.get());
    // The folder name mixes accented Latin and CJK letters, so any narrowing to an 8-bit encoding
    // would alter it.
    const QString folder = QDir(m_dir.path()).absoluteFilePath(QString::fromUtf8("Préréglages 预设"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QString::fromUtf8("/Grüße.kec");
    QByteArray preset = pattern(474, 9);
    // Two answers: the first for the export dialog, the second for the exact-size import below.
    log.fileAnswers << path << path;
    view.ExportConfig("KEC Files(*.kec)", preset.data(), preset.size());
    // access() takes raw bytes, so it finds the file only if the exported name was stored as
    // UTF-8.
    QVERIFY2(::access(path.toUtf8().constData(), R_OK) == 0, "the exported name is not UTF-8 on disk");
    QCOMPARE(readFile(path), preset);

    QByteArray mirror(474, 0);
    bool applied = false;
    // Reads the same file back into a zeroed 474-byte buffer; apply runs, and the import folder is
    // remembered with a trailing slash.
    view.ImprotConfig("KEC Files(*.kec)", mirror.data(), mirror.size(), [&] { return applied = true; });
    QVERIFY(applied);
    QCOMPARE(mirror, preset);
    QCOMPARE(KOVA::readConfig(kImportKey), folder + "/");

    // A file another program named in UTF-8, read by the any-size import.
    const QByteArray bank = pattern(300, 21);
    const QByteArray foreignName = (folder + QString::fromUtf8("/Bänk ñ.syx")).toUtf8();
    // Made through the C library with UTF-8 bytes, so the name on disk does not depend on the Qt
    // codec under test.
    FILE* raw = std::fopen(foreignName.constData(), "wb");
    QVERIFY(raw);
    QCOMPARE(std::fwrite(bank.constData(), 1, size_t(bank.size()), raw), size_t(bank.size()));
    std::fclose(raw);
    log.fileAnswers << QString::fromUtf8(foreignName);
    QByteArray received;
    view.ImprotConfig("SYX File(*.syx)", [&](char* data, int n) {
        received = QByteArray(data, n);
        return true;
    });
    QCOMPARE(received, bank);
    // Each of the three operations ends with its own success box; the last one comes from the
    // any-size overload.
    QCOMPARE(log.summary(), QStringList({"Alert/1/Hint/Export successfully!", "Alert/1/Hint/Import successfully!",
                                         "Alert/1/Hint/Import successfully!"}));
}

void TestBaseView::importExact_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<bool>("applyResult");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<bool>("overwritten");
    QTest::addColumn<bool>("remembered");
    QTest::addColumn<QStringList>("boxes");

    // Only a file of exactly the buffer's 2931 bytes is taken; one byte short or long gives the
    // format error, leaves buffer and remembered folder alone, and never calls apply.
    QTest::newRow("exact size") << 2931 << true << true << true << true
                                << QStringList{"Alert/1/Hint/Import successfully!"};
    QTest::newRow("one short") << 2930 << true << false << false << false
                               << QStringList{"Alert/2/Hint/File format error!"};
    QTest::newRow("one long") << 2932 << true << false << false << false
                              << QStringList{"Alert/2/Hint/File format error!"};
    // When apply fails, the file has still been copied and the folder still remembered; only the
    // box differs.
    QTest::newRow("apply fails, buffer keeps the file") << 2931 << false << true << true << true
                                                        << QStringList{"Alert/2/Hint/Import failure!"};
}

void TestBaseView::importExact()
{
    QFETCH(int, fileSize);
    QFETCH(bool, applyResult);
    QFETCH(bool, applied);
    QFETCH(bool, overwritten);
    QFETCH(bool, remembered);
    QFETCH(QStringList, boxes);

    BoxLog log;
    ProbeView view(m_link.get());
    KOVA::writeConfig(kImportKey, "/before/");
    const QByteArray file = pattern(fileSize, 3);
    const QString path = m_dir.filePath("preset.pvp");
    QVERIFY(writeFile(path, file));
    log.fileAnswers << path;

    const QByteArray original = pattern(2931, 100);
    QByteArray mirror = original;
    bool called = false;
    QByteArray seenInApply;
    // Copies the buffer as it is while apply runs, to show the file is already in place.
    view.ImprotConfig("PVP File(*.pvp)", mirror.data(), mirror.size(), [&] {
        called = true;
        seenInApply = mirror;  // the file is in the buffer before apply runs
        return applyResult;
    });

    QCOMPARE(log.fileDialogs.size(), 1);
    QVERIFY(!log.fileDialogs[0].save);
    QCOMPARE(log.fileDialogs[0].caption, QString("Importing configuration"));
    QCOMPARE(log.fileDialogs[0].dir, QString("/before/"));
    QCOMPARE(called, applied);
    // Rows that refuse the file must leave the 2931-byte pattern with seed 100 untouched.
    QCOMPARE(mirror, overwritten ? file : original);
    if (called)
        QCOMPARE(seenInApply, file);
    QCOMPARE(KOVA::readConfig(kImportKey), remembered ? QDir(m_dir.path()).absolutePath() + "/" : QString("/before/"));
    QCOMPARE(log.summary(), boxes);
}

void TestBaseView::importMissingFile()
{
    BoxLog log;
    ProbeView view(m_link.get());
    // One answer per call: the exact-size overload first, then the any-size one.
    log.fileAnswers << m_dir.filePath("gone.pvp") << m_dir.filePath("gone.syx");
    QByteArray mirror = pattern(20, 1);
    const QByteArray original = mirror;
    bool called = false;
    view.ImprotConfig("PVP File(*.pvp)", mirror.data(), mirror.size(), [&] { return called = true; });
    view.ImprotConfig("SYX File(*.syx)", [&](char*, int) { return called = true; });
    QVERIFY(!called);
    QCOMPARE(mirror, original);
    const QString openFailed = "Message/Message/Open file '%1' failed, it may be occupied by other process";
    // For both overloads a missing file gives the open-failure message followed by the format
    // error, and apply is never called.
    QCOMPARE(log.summary(), QStringList({openFailed.arg("gone.pvp"), "Alert/2/Hint/File format error!",
                                         openFailed.arg("gone.syx"), "Alert/2/Hint/File format error!"}));
    // init cleared the key, so its staying empty shows neither failed import remembered a folder.
    QCOMPARE(KOVA::readConfig(kImportKey), QString());
}

void TestBaseView::importAnySize_data()
{
    QTest::addColumn<int>("fileSize");
    QTest::addColumn<bool>("applyResult");
    QTest::addColumn<QStringList>("boxes");
    // Even an empty file reaches apply once with zero bytes, since this overload has no size to
    // match.
    QTest::newRow("empty file") << 0 << true << QStringList{"Alert/1/Hint/Import successfully!"};
    QTest::newRow("some bytes") << 777 << true << QStringList{"Alert/1/Hint/Import successfully!"};
    QTest::newRow("apply fails") << 5 << false << QStringList{"Alert/2/Hint/Import failure!"};
}

void TestBaseView::importAnySize()
{
    QFETCH(int, fileSize);
    QFETCH(bool, applyResult);
    QFETCH(QStringList, boxes);
    BoxLog log;
    ProbeView view(m_link.get());
    const QByteArray file = pattern(fileSize, 4);
    const QString path = m_dir.filePath("bank.syx");
    QVERIFY(writeFile(path, file));
    log.fileAnswers << path;
    int calls = 0;
    QByteArray received;
    view.ImprotConfig("SYX File(*.syx)", [&](char* data, int n) {
        ++calls;
        received = QByteArray(data, n);
        return applyResult;
    });
    // Apply runs exactly once with the whole file, whatever it returns, and the folder is
    // remembered in every row.
    QCOMPARE(calls, 1);
    QCOMPARE(received, file);
    QCOMPARE(log.summary(), boxes);
    QCOMPARE(KOVA::readConfig(kImportKey), QDir(m_dir.path()).absolutePath() + "/");
}

void TestBaseView::importTooLargeIsNotRead_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("overload");
    // 3 GiB is more than an int can count.
    const qint64 gib3 = qint64(3) << 30;
    const qint64 wraps = (qint64(1) << 32) + 2;   // an int of 2
    QTest::newRow("any size, 3 GiB") << gib3 << "any";
    // 2^32 + 2 narrowed to int is 2, so a check made after narrowing would see a tiny file; the
    // exact row uses a 2-byte buffer, so such a check would even match.
    QTest::newRow("any size, 2^32 + 2") << wraps << "any";
    // kImportLimit + 1 probes the boundary of the any-size overload's own cap.
    QTest::newRow("any size, one above the limit") << qint64(BaseProductView::kImportLimit) + 1 << "any";
    // With the caller's limit of 1000, a file of 1001 bytes is refused.
    QTest::newRow("own limit, one above") << qint64(1001) << "limit";
    QTest::newRow("exact size, 2^32 + 2") << wraps << "exact";
}

void TestBaseView::importTooLargeIsNotRead()
{
    QFETCH(qint64, size);
    QFETCH(QString, overload);
    // A sparse file: nothing of it is on disk, and nothing of it may be read.
    const QString path = m_dir.filePath("huge.syx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two real bytes; resize then extends the file without writing the rest.
    QCOMPARE(file.write("\xF0\xF7", 2), qint64(2));
    // A filesystem that cannot hold a file of that length skips the row instead of failing it.
    if (!file.resize(size))
        QSKIP("no sparse file of that size here");
    file.close();

    BoxLog log;
    ProbeView view(m_link.get());
    KOVA::writeConfig(kImportKey, "/before/");
    log.fileAnswers << path;
    bool called = false;
    qint64 refused = -1;
    // Reading gigabytes would take far longer than two seconds, so the clock shows the size was
    // checked before any read.
    QElapsedTimer clock;
    clock.start();
    const auto apply = [&](char*, int) { return called = true; };
    QByteArray mirror(2, 0);
    // Three paths: any-size, any-size with the caller's limit of 1000 and a refusal callback, and
    // exact-size into a 2-byte buffer.
    if (overload == "any")
        view.ImprotConfig("SYX File(*.syx)", apply);
    else if (overload == "limit")
        view.ImprotConfig("SYX File(*.syx)", 1000, apply, [&](qint64 n) { refused = n; });
    else
        view.ImprotConfig("PVP File(*.pvp)", mirror.data(), 2, [&] { return called = true; });
    QVERIFY2(clock.elapsed() < 2000, "the file was read");
    // Removed before the checks, so a failing check cannot leave the huge file behind.
    QFile::remove(path);
    QVERIFY(!called);
    QCOMPARE(mirror, QByteArray(2, 0));
    // The limit overload hands the size to the refusal callback and shows no box; the other paths
    // show the format error.
    if (overload == "limit") {
        QCOMPARE(refused, size);
        QVERIFY(log.boxes.isEmpty());
    } else {
        QCOMPARE(log.summary(), QStringList{"Alert/2/Hint/File format error!"});
    }
    // No path remembers the folder of a refused file.
    QCOMPARE(KOVA::readConfig(kImportKey), QString("/before/"));
}

void TestBaseView::fifoIsRefusedUnopened_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("boxes");   // %1: the FIFO's name
    const QString openFailed = "Message/Message/Open file '%1' failed, it may be occupied by other process";
    // Every import path shows the open-failure message naming the picked file, then the format
    // error.
    QTest::newRow("exact size") << "exact" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    QTest::newRow("any size") << "any" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    QTest::newRow("own limit") << "limit" << QStringList{openFailed, "Alert/2/Hint/File format error!"};
    // A factory reset first asks for confirmation, then fails to open the image and reports the
    // configuration-file-loss failure.
    QTest::newRow("factory image")
        << "factory"
        << QStringList{"Select//Revert?", openFailed, "Alert/2/Hint/Recovery failure! Configuration file loss"};
    // Export shows only the open-failure message.
    QTest::newRow("preset export") << "export" << QStringList{openFailed};
    // For the link row the message names the link, not the FIFO behind it.
    QTest::newRow("preset export through a link") << "export link" << QStringList{openFailed};
}

// A FIFO nobody reads or writes: open(2) would block the window until the other end came.
void TestBaseView::fifoIsRefusedUnopened()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, boxes);
    // The process id keeps this FIFO apart from those of other runs sharing the app folder.
    const QString name = QString("TSTFIFO%1").arg(QCoreApplication::applicationPid());
    QString path = m_dir.filePath(name + ".syx");
    // ResetFactory takes a bare name and opens it as a .bin file in the app's bin folder, so the
    // factory row places its FIFO there.
    if (operation == "factory") {
        QDir().mkpath(KOVA::GetAppDir() + "bin");
        path = KOVA::GetAppDir() + "bin/" + name + ".bin";
    }
    StuckFifo fifo(path.toStdString());
    QVERIFY(fifo.made());
    // What the user picked: the FIFO, or a link to it.
    QString chosen = path;
    if (operation == "export link") {
        chosen = m_dir.filePath(name + ".pvc");
        // A link to the FIFO, so the refusal must hold for whatever the picked path leads to.
        QVERIFY(QFile::link(path, chosen));
    }

    BoxLog log;
    ProbeView view(m_link.get());
    KOVA::writeConfig(kImportKey, "/before/");
    KOVA::writeConfig(kExportKey, "/before/");
    log.fileAnswers << chosen;
    QByteArray mirror = pattern(16, 3);
    const QByteArray original = mirror;
    bool called = false;
    const auto apply = [&](char*, int) { return called = true; };
    // Runs the operation under watch; a non-empty result means it got stuck on the FIFO, and the
    // assertion below prints it.
    const std::string blocked = blockedOn(&fifo, [&] {
        if (operation == "exact")
            view.ImprotConfig("SYX File(*.syx)", mirror.data(), mirror.size(), [&] { return called = true; });
        else if (operation == "any")
            view.ImprotConfig("SYX File(*.syx)", apply);
        else if (operation == "limit")
            view.ImprotConfig("SYX File(*.syx)", 1000, apply, [&](qint64) { called = true; });
        else if (operation == "factory")
            view.ResetFactory(name, mirror.data(), mirror.size(), [&] { return called = true; }, "Revert?", "Done");
        else
            view.ExportConfig("PVC File(*.pvc)", mirror.data(), mirror.size());
    });
    // The link goes before the checks, so a failing check does not leave it behind.
    if (chosen != path)
        QFile::remove(chosen);

    QVERIFY2(blocked.empty(), blocked.c_str());
    QVERIFY(!called);
    QCOMPARE(mirror, original);
    QStringList expected;
    // Each %1 becomes the file name the user picked: the FIFO's, or the link's.
    for (const QString& box : boxes)
        expected << box.arg(QFileInfo(chosen).fileName());
    QCOMPARE(log.summary(), expected);
    // Whichever path ran, neither folder is remembered and the device gets no request.
    QCOMPARE(KOVA::readConfig(kImportKey), QString("/before/"));
    QCOMPARE(KOVA::readConfig(kExportKey), QString("/before/"));
    QVERIFY(m_scope->device().requests().empty());
}

void TestBaseView::resetFactory_data()
{
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("applyResult");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<int>("replaced");   // bytes of the buffer that now hold the image
    QTest::addColumn<QStringList>("boxes");

    const QString ok = "Alert/1/Hint/Successful recovery. Click [Save All Config] to make it persistent";
    // With a 1000-byte buffer, an exact or longer image fills it whole; bytes past 1000 are
    // ignored.
    QTest::newRow("exact image") << 1000 << true << true << 1000 << QStringList{ok};
    QTest::newRow("longer image: the rest ignored") << 1200 << true << true << 1000 << QStringList{ok};
    // When apply fails the image is still in the buffer; only the box differs.
    QTest::newRow("apply fails") << 1000 << false << true << 1000
                                 << QStringList{"Alert/2/Hint/Recovery failure!"};
    // A short image is refused whole: no old presets behind new ones on the device.
    QTest::newRow("half image refused") << 500 << true << false << 0
                                        << QStringList{"Alert/2/Hint/Recovery failure!"};
    // An empty image is refused the same way as a half one.
    QTest::newRow("empty image refused") << 0 << true << false << 0
                                         << QStringList{"Alert/2/Hint/Recovery failure!"};
}

void TestBaseView::resetFactory()
{
    QFETCH(int, imageSize);
    QFETCH(bool, applyResult);
    QFETCH(bool, applied);
    QFETCH(int, replaced);
    QFETCH(QStringList, boxes);

    // The pid-based name keeps this image apart from the shipped ones and from other runs.
    const QString name = QString("TSTIMG%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(KOVA::GetAppDir() + "bin");
    const QString path = KOVA::GetAppDir() + "bin/" + name + ".bin";
    const QByteArray image = pattern(imageSize, 11);
    QVERIFY(writeFile(path, image));
    // Recorded so cleanup removes the image after the row.
    m_images << path;

    BoxLog log;
    ProbeView view(m_link.get());
    const QByteArray original = pattern(1000, 200);
    QByteArray mirror = original;
    bool called = false;
    // The last two arguments are the confirmation text and the success text; the success box shows
    // the latter.
    view.ResetFactory(name, mirror.data(), mirror.size(), [&] {
        called = true;
        return applyResult;
    }, "Revert to factory Settings?", "Successful recovery. Click [Save All Config] to make it persistent");

    QCOMPARE(called, applied);
    // The first replaced bytes must be the image's and the rest the original pattern; with
    // replaced 0 the whole buffer is unchanged.
    QCOMPARE(mirror.left(replaced), image.left(replaced));
    QCOMPARE(mirror.mid(replaced), original.mid(replaced));
    // Every row starts with the confirmation box, answered yes.
    QCOMPARE(log.summary(), QStringList{"Select//Revert to factory Settings?"} + boxes);
}

void TestBaseView::resetFactoryCancelled()
{
    BoxLog log;
    // The confirmation is answered no: nothing is read, apply is not called and no other box
    // follows.
    log.answer = false;
    ProbeView view(m_link.get());
    QByteArray mirror = pattern(3792, 1);
    const QByteArray original = mirror;
    bool called = false;
    view.ResetFactory("KEB", mirror.data(), mirror.size(), [&] { return called = true; }, "Revert?", "Done");
    QVERIFY(!called);
    QCOMPARE(mirror, original);
    QCOMPARE(log.summary(), QStringList{"Select//Revert?"});
}

void TestBaseView::resetFactoryMissingImage()
{
    BoxLog log;
    ProbeView view(m_link.get());
    QByteArray mirror = pattern(64, 1);
    const QByteArray original = mirror;
    bool called = false;
    // An unknown name gets the confirmation, then the open-failure message naming the .bin file,
    // then the loss failure.
    view.ResetFactory("NO_SUCH_IMAGE", mirror.data(), mirror.size(), [&] { return called = true; }, "Revert?",
                      "Done");
    QVERIFY(!called);
    QCOMPARE(mirror, original);
    QCOMPARE(log.summary(),
             QStringList({"Select//Revert?",
                          "Message/Message/Open file 'NO_SUCH_IMAGE.bin' failed, it may be occupied by other process",
                          "Alert/2/Hint/Recovery failure! Configuration file loss"}));
}

void TestBaseView::shippedFactoryImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    // Several sizes are whole multiples of the preset records walked in factoryImageFields: KEB
    // 3792 = 8 x 474, PVB 28312 = 8 x 3539, PVQB 11724 = 4 x 2931, KEIB 20032 = 8 x 2504, PVX 6282
    // = 2 x 3141.
    QTest::newRow("KEB") << "KEB" << 3792;
    QTest::newRow("KEMB") << "KEMB" << 109;
    QTest::newRow("PVB") << "PVB" << 28312;
    QTest::newRow("PVQB") << "PVQB" << 11724;
    QTest::newRow("KEIB") << "KEIB" << 20032;
    QTest::newRow("PVX") << "PVX" << 6282;
}

// Each field of the shipped images lies in the range its editor offers: a record laid
// at a wrong offset puts note or LED bytes where channels and types belong.
void TestBaseView::factoryImageFields()
{
    // Same folder and .bin naming that ResetFactory reads from.
    const auto image = [](const char* name) { return readFile(KOVA::GetAppDir() + "bin/" + name + ".bin"); };
    // Casting to unsigned char makes bytes from 0x80 up read as 128 to 255 rather than negative,
    // so the bit test and the 255 check work.
    const auto u8 = [](const QByteArray& b, int at) { return int(static_cast<unsigned char>(b.at(at))); };

    const QByteArray keb = image("KEB");
    for (int p = 0; p < 8; ++p) {
        // Eight KEB presets of 474 bytes each.
        const int base = p * 474;
        QCOMPARE(u8(keb, base + 4), 127);
        for (int k = 0; k < 25; ++k)
            QVERIFY(u8(keb, base + 5 + k) & 0x80);              // keys assigned
        for (int b = 0; b < 3; ++b)
            QVERIFY(u8(keb, base + 30 + 70 * b) <= 5 && u8(keb, base + 35 + 70 * b) <= 64);
        // The sixteen 6-byte records from 240 end at 336, where the sixteen 8-byte records begin.
        for (int k = 0; k < 16; ++k)
            QVERIFY(u8(keb, base + 240 + 6 * k) <= 3 && u8(keb, base + 242 + 6 * k) <= 15);
        for (int d = 0; d < 16; ++d)
            QVERIFY(u8(keb, base + 336 + 8 * d) <= 4 && u8(keb, base + 337 + 8 * d) <= 15);
        QCOMPARE(u8(keb, base + 471), 64);                      // sustain pedal CC
    }

    const QByteArray kemb = image("KEMB");
    QCOMPARE(u8(kemb, 2), 255);                                 // scale root OFF
    // The tempo is 16-bit little-endian: low byte at 12, high byte at 13.
    QCOMPARE(u8(kemb, 12) | (u8(kemb, 13) << 8), 120);          // tempo
    QCOMPARE(kemb.mid(16 + 88, 5), QByteArray::fromHex("000040007F"));  // the editor's pedal defaults

    const QByteArray pvb = image("PVB");
    for (int p = 0; p < 8; ++p) {
        // 211 + 26 x 128 = 3539, so the 128 records end exactly where the next preset starts.
        const int base = p * 3539;
        for (int b = 0; b < 5; ++b)
            QVERIFY(u8(pvb, base + 23 * b) <= 5 && u8(pvb, base + 23 * b + 5) <= 16);
        for (int r = 0; r < 128; ++r) {
            const int o = base + 211 + 26 * r;
            QVERIFY(u8(pvb, o) <= 6 && u8(pvb, o + 1) <= 15 && u8(pvb, o + 2) <= 127 && u8(pvb, o + 9) <= 16);
        }
        QCOMPARE(u8(pvb, base + 211 + 26 * 32 + 2), 36);       // page 3 starts at C1
    }

    const QByteArray pvqb = image("PVQB");
    for (int p = 0; p < 4; ++p) {
        // 112 records of 26 bytes fill 0 to 2911, then 16 bytes reach 2927, with two more at 2928
        // and 2929.
        const int base = p * 2931;
        for (int r = 0; r < 112; ++r)
            QVERIFY(u8(pvqb, base + 26 * r) <= 4 && u8(pvqb, base + 26 * r + 1) <= 15 && u8(pvqb, base + 26 * r + 9) <= 16);
        for (int k = 0; k < 16; ++k)
            QVERIFY(u8(pvqb, base + 2912 + k) <= 8);
        QVERIFY(u8(pvqb, base + 2928) <= 6 && u8(pvqb, base + 2929) <= 3);
    }

    const QByteArray keib = image("KEIB");
    for (int p = 0; p < 8; ++p) {
        const int base = p * 2504;
        for (int d = 0; d < 32; ++d) {
            // 32 records of 74 bytes from 126 end at 2494.
            const int o = base + 126 + 74 * d;
            QVERIFY(u8(keib, o) <= 6 && u8(keib, o + 1) <= 15 && u8(keib, o + 9) <= 64);
        }
        QCOMPARE(u8(keib, base + 2501), 64);
    }

    const QByteArray pvx = image("PVX");
    for (int p = 0; p < 2; ++p) {
        // 43 buttons of 71 bytes end at 3053, and the eight 5-byte entries from 3101 end at 3141,
        // the preset stride.
        const int base = p * 3141;
        for (int b = 0; b < 43; ++b) {
            const int o = base + 71 * b;  // 32 track buttons, then 11 global buttons
            QVERIFY(u8(pvx, o) <= 5 && u8(pvx, o + 1) <= 15 && u8(pvx, o + 5) <= 64);
        }
        for (int n = 0; n < 8; ++n)
            QVERIFY(u8(pvx, base + 3101 + 5 * n) <= 2 && u8(pvx, base + 3102 + 5 * n) <= 15);
    }
}

void TestBaseView::shippedFactoryImages()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    // The size check catches a wrong or truncated image before it is used for a reset.
    const QByteArray image = readFile(KOVA::GetAppDir() + "bin/" + name + ".bin");
    QCOMPARE(image.size(), size);

    // A reset through the base takes the whole image.
    BoxLog log;
    ProbeView view(m_link.get());
    // Filled with 0x55, so every byte must be overwritten by the image for the comparison to pass.
    QByteArray mirror(size, char(0x55));
    view.ResetFactory(name, mirror.data(), mirror.size(), [] { return true; }, "Revert?", "Done");
    QCOMPARE(mirror, image);
    QCOMPARE(log.summary(), QStringList({"Select//Revert?", "Alert/1/Hint/Done"}));
}

// Builds main around the test object; the moc output is included because the Q_OBJECT class is
// declared in this file.
QTEST_MAIN(TestBaseView)
#include "tst_baseview.moc"
