// The editor core every device dialog stands on: bound fields against the in-process
// emulator (what an edit writes, that fills write nothing), the poll, an unread device,
// failure messages, timers after closing, and the factory-reset question.
#include "AppTestSupport.h"
#include "GeneralFunctions.h"
#include "BaseProductView.h"
#include "InProcessDevice.h"
#include "SwitchButton.h"
#include "USBConnect.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <functional>
#include <map>
#include <memory>

namespace {

// Size in bytes of the global area: the length of the glob mirror, of its area and of its poll
// range, and the total the opening read of type 4 must reach.
constexpr unsigned int kGlobal = 20;
// Record 1 starts at byte 1200, so presets holds 2400 bytes and offset 1 of record 1 lives at
// address 1201.
constexpr unsigned int kPreset = 1200;   // two records: a poll of both takes two chunks

// A dialog with one editor of every coding. Preset fields belong to the record the
// preset list shows; the list itself follows global byte 0.
class CoreDialog : public BaseProductView
{
public:
    // Builds the mirrors, widgets and bindings, then starts timers and loads, so each test gets a
    // dialog that has already tried its first read; tests passing 0 call pollDevice themselves.
    explicit CoreDialog(CUSBConnect* usb, int pollMs = 0)
        : BaseProductView(usb)
    {
        std::memset(glob, 0, sizeof glob);
        std::memset(presets, 0, sizeof presets);
        resize(600, 400);
        // The handles g and u name the areas in the field addresses below; writes to g reach the
        // emulator as type 4 and writes to u as type 5, as the edits rows expect.
        g = addArea(FLASH_GLOBAL, glob, kGlobal);
        u = addArea(FLASH_USER, presets, sizeof presets);

        presetList = new QComboBox(this);
        presetList->addItems({"1", "2"});
        combo = new QComboBox(this);
        combo->addItems({"a", "b", "c", "d"});
        octave = new QSpinBox(this);
        octave->setRange(-3, 3);
        velocity = new QSpinBox(this);
        velocity->setRange(0, 99);
        sw = new SwitchButton(this);
        tempo = new QSpinBox(this);
        tempo->setRange(30, 300);
        offList = new QComboBox(this);
        offList->addItems({"OFF", "C", "C#", "D"});
        key = new QSpinBox(this);
        key->setRange(0, 127);
        text = new QTextEdit(this);
        keyOn = new SwitchButton(this);

        // Evaluated at each access: with list index 1 it gives 1200, so {u, 1} resolves to address
        // 1201.
        const auto record = [this] { return static_cast<unsigned int>(presetList->currentIndex()) * kPreset; };
        // The extra callback counts edits; edited staying 0 after opening shows that a fill does
        // not run it.
        bindField(combo, {u, 1}, record, [this] { ++edited; });
        bindField(octave, {u, 2}, record);
        bindField(velocity, {u, 3}, record);
        // Global fields take no record function, so their address stays fixed whichever preset is
        // shown.
        bindField(sw, {g, 3});
        // Stored as two bytes, low first: 300 = 0x012C is written as 0x2C, 0x01.
        bindField(tempo, {g, 4, FieldCoding::Tempo});
        // Item 0 ("OFF") is stored as 0xFF, so the 255 in global byte 6 shows as index 0.
        bindField(offList, {g, 6, FieldCoding::OffList});
        // Byte 7 is shared with keyOn: the low seven bits hold the note and bit 7 the flag, so
        // 0xBC shows 60 and setting 61 writes 0xBD with the flag kept.
        bindField(key, {u, 7, FieldCoding::KeyNote}, record);
        // A length byte at offset 8, then at most 4 message bytes: "f0 7e 7f f7 99" stores 4, F0
        // 7E 7F F7 and drops the fifth.
        bindField(text, {u, 8, FieldCoding::Message, 4}, record);
        // The flag half of byte 7: a click clears the set bit 7 and keeps the note, turning 0xBC
        // into 0x3C.
        bindEditor(keyOn, {u, 7, FieldCoding::KeyFlag}, record);

        // One handler serves every editor; sender() tells editField which widget, and so which
        // binding, changed.
        const auto edit = [this] { editField(sender()); };
        // These signals also fire when fillFields sets values; openingFillsWithoutWriting checks
        // that such fills send no write.
        for (QComboBox* c : {combo, offList})
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, edit);
        for (QSpinBox* s : {octave, velocity, tempo, key})
            connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, edit);
        connect(sw, &SwitchButton::toggled, this, edit);
        connect(text, &QTextEdit::textChanged, this, edit);
        // These editors stay disabled while the device is unread; presetList and keyOn are not
        // among them.
        setEditors({combo, octave, velocity, sw, tempo, offList, key, text});
        addPollRange(g, kGlobal);
        addPollRange(u, sizeof presets);

        // Timers start before the first load, so a failed opening read is retried by the poll.
        startDeviceTimers(pollMs, 0, nullptr);
        loadDevice();
    }

    // The list is set before fillFields because the record function reads its index: once glob[0]
    // is 1 the fields fill from record 1.
    void fillView() override
    {
        // Indexes 0 and 1 pass through; any larger value of global byte 0 shows record 1.
        presetList->setCurrentIndex(glob[0] < 2 ? glob[0] : 1);
        fillFields();
        // Lets a poll test tell whether the poll refilled the view.
        ++fills;
    }

    using BaseProductView::m_files;
    using BaseProductView::pollDevice;
    using BaseProductView::ResetFactory;

    // Found by object name; may be null while the device has been read, so tests accept null or
    // hidden.
    QLabel* notice() const { return findChild<QLabel*>("lbl_deviceNotRead"); }

    unsigned char glob[kGlobal];
    unsigned char presets[2 * kPreset];
    int g = 0;
    int u = 0;
    int fills = 0;
    int edited = 0;
    QComboBox* presetList;
    QComboBox* combo;
    QSpinBox* octave;
    QSpinBox* velocity;
    SwitchButton* sw;
    QSpinBox* tempo;
    QComboBox* offList;
    QSpinBox* key;
    QTextEdit* text;
    SwitchButton* keyOn;
};

using Bytes = std::vector<std::uint8_t>;
using Action = std::function<void(CoreDialog*)>;

} // namespace

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(Action)

class TestEditorCore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void edits_data();
    void edits();
    void openingFillsWithoutWriting();
    void pollFollowsTheDeviceWithoutWriting();
    void pollOvertakenByAWriteIsDropped();
    void unreadDeviceWaitsDisabled();
    void failingReadsReportOncePerEpisode();
    void timersStopWhenClosed();
    void resetAsksFirstThenReads();

private:
    DeviceEmulator& device() { return InProcessDevice::device(); }
    std::unique_ptr<CoreDialog> open(int pollMs = 0)
    {
        return std::unique_ptr<CoreDialog>(new CoreDialog(m_link.get(), pollMs));
    }
    // Only command 0x22 requests, the writes, logged after the count first was taken.
    std::vector<DeviceEmulator::Request> writesSince(std::size_t first)
    {
        std::vector<DeviceEmulator::Request> out;
        for (const auto& r : device().requestsSince(first)) {
            if (r.command == 0x22)
                out.push_back(r);
        }
        return out;
    }
    // Counts command 0x23 requests, the reads, over the whole log; callers compare with an earlier
    // count.
    std::size_t readCount()
    {
        std::size_t n = 0;
        for (const auto& r : device().requests())
            n += r.command == 0x23;
        return n;
    }

    std::unique_ptr<CUSBConnect> m_link;
    // Records each box the dialog raises and supplies the answer a question box returns.
    std::unique_ptr<BoxLog> m_boxes;
};

void TestEditorCore::init()
{
    InProcessDevice::install("KEO25_1");
    // Global: preset 0, switch off, tempo 120, scale root 255 (OFF). Preset 0: combo 2,
    // octave -1, velocity 120 (past the spin box), key 0x80 | 60, message F0 F7.
    device().setMemory(4, 0, {0, 0, 0, 0, 120, 0, 255});
    device().setMemory(5, 0, {0, 2, 0xFF, 120, 0, 0, 0, 0xBC, 2, 0xF0, 0xF7});
    // Record 1's combo byte 3 is what the poll test shows once the device switches records.
    device().setMemory(5, kPreset, {0, 3});
    m_link.reset(new CUSBConnect);
    QVERIFY(InProcessDevice::connect(*m_link));
    // Clearing after connect leaves only the dialog's own requests, so openingFillsWithoutWriting
    // can demand that each is a read.
    device().clearRequests();
    m_boxes.reset(new BoxLog);
}

void TestEditorCore::cleanup()
{
    m_boxes.reset();
    m_link.reset();
    InProcessDevice::uninstall();
}

void TestEditorCore::edits_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("address");
    QTest::addColumn<Bytes>("bytes");

    QTest::newRow("combo item") << Action([](CoreDialog* d) { d->combo->setCurrentIndex(3); }) << 5 << 1 << Bytes{3};
    QTest::newRow("combo of the second record")
        << Action([](CoreDialog* d) { d->presetList->setCurrentIndex(1); d->combo->setCurrentIndex(1); })
        << 5 << int(kPreset + 1) << Bytes{1};
    // -3 goes out as its two's-complement byte 0xFD.
    QTest::newRow("negative number") << Action([](CoreDialog* d) { d->octave->setValue(-3); }) << 5 << 2 << Bytes{0xFD};
    QTest::newRow("switch on") << Action([](CoreDialog* d) { QTest::mouseClick(d->sw, Qt::LeftButton); })
                               << 4 << 3 << Bytes{1};
    QTest::newRow("tempo as a pair") << Action([](CoreDialog* d) { d->tempo->setValue(300); }) << 4 << 4
                                     << Bytes{0x2C, 0x01};
    // The fill already left index 0 current and setting the current index again emits nothing, so
    // the row goes to 3 first; the write back to 0 must carry 0xFF.
    QTest::newRow("OFF item") << Action([](CoreDialog* d) { d->offList->setCurrentIndex(3); d->offList->setCurrentIndex(0); })
                              << 4 << 6 << Bytes{0xFF};
    QTest::newRow("key note keeps its enable bit") << Action([](CoreDialog* d) { d->key->setValue(61); }) << 5 << 7
                                                    << Bytes{0xBD};
    QTest::newRow("key switch keeps its note") << Action([](CoreDialog* d) { QTest::mouseClick(d->keyOn, Qt::LeftButton); })
                                               << 5 << 7 << Bytes{0x3C};
    QTest::newRow("custom message") << Action([](CoreDialog* d) { d->text->setPlainText("f0 7e 7f f7 99"); })
                                    << 5 << 8 << Bytes{4, 0xF0, 0x7E, 0x7F, 0xF7};
}

// Each edit stores into the mirror and writes just its field, once.
void TestEditorCore::edits()
{
    QFETCH(Action, action);
    QFETCH(int, area);
    QFETCH(int, address);
    QFETCH(Bytes, bytes);

    auto dlg = open();
    QVERIFY(dlg->isLoaded());
    const std::size_t first = device().requestCount();
    action(dlg.get());
    const auto writes = writesSince(first);
    QVERIFY(!writes.empty());
    // The last write is checked because a row may write twice, as the OFF row does.
    const auto& last = writes.back();
    QCOMPARE(int(last.type), area);
    QCOMPARE(int(last.address), address);
    QCOMPARE(last.data, bytes);
    const unsigned char* mirror = area == 4 ? dlg->glob : dlg->presets;
    QCOMPARE(Bytes(mirror + address, mirror + address + bytes.size()), bytes);
    // Only the first byte is compared with the emulator's memory.
    QCOMPARE(device().memory(area).at(address), bytes.front());
    QVERIFY(m_boxes->boxes.isEmpty());
}

void TestEditorCore::openingFillsWithoutWriting()
{
    auto dlg = open();
    // Two reads of whole areas (the second in chunks), nothing else.
    std::map<int, std::uint32_t> read;
    for (const auto& r : device().requests()) {
        QCOMPARE(int(r.command), 0x23);
        // Lengths are summed per type, so a read split into chunks still adds up to the whole
        // area.
        read[r.type] += r.length;
    }
    QCOMPARE(read, (std::map<int, std::uint32_t>{{4, kGlobal}, {5, 2 * kPreset}}));

    QCOMPARE(dlg->combo->currentIndex(), 2);
    QCOMPARE(dlg->octave->value(), -1);
    QCOMPARE(dlg->tempo->value(), 120);
    QCOMPARE(dlg->offList->currentIndex(), 0);
    QCOMPARE(dlg->key->value(), 60);
    // Each message byte shows as hex followed by a space.
    QCOMPARE(dlg->text->toPlainText(), QString("F0 F7 "));
    QVERIFY(dlg->combo->isEnabled());
    QVERIFY(!dlg->notice() || dlg->notice()->isHidden());
    // The spin box cannot show 120: it shows 99, and neither mirror nor device take it.
    QCOMPARE(dlg->velocity->value(), 99);
    QCOMPARE(dlg->presets[3], 120);
    QVERIFY(dlg->m_sendEnabled);
    QCOMPARE(dlg->edited, 0);
}

void TestEditorCore::pollFollowsTheDeviceWithoutWriting()
{
    auto dlg = open();
    const int fills = dlg->fills;
    // Global byte 0 now selects record 1, whose octave byte becomes 0xFE, that is -2.
    device().setMemory(4, 0, {1});            // the device switched to the second record
    device().setMemory(5, kPreset + 2, {0xFE});
    const std::size_t first = device().requestCount();
    dlg->pollDevice();
    QCOMPARE(dlg->fills, fills + 1);
    QCOMPARE(dlg->presetList->currentIndex(), 1);
    QCOMPARE(dlg->combo->currentIndex(), 3);
    QCOMPARE(dlg->octave->value(), -2);
    QVERIFY(writesSince(first).empty());

    dlg->pollDevice();                         // nothing changed: no refill
    QCOMPARE(dlg->fills, fills + 1);
}

// The poll's two-chunk read lets events run between its chunks; an edit made there
// writes, and what the poll read before it must not overwrite the edit in the mirror.
void TestEditorCore::pollOvertakenByAWriteIsDropped()
{
    auto dlg = open();
    device().setMemory(5, 1, {1});            // the device's own change, read by the poll
    // Fires inside the poll's event processing between chunks, writing 3 to byte 1 after the
    // device's 1 was already read.
    QTimer::singleShot(0, dlg.get(), [&] { dlg->combo->setCurrentIndex(3); });
    const int fills = dlg->fills;
    dlg->pollDevice();
    // The edit survives in mirror and device, and the unchanged fill count shows the stale poll
    // data led to no refill.
    QCOMPARE(dlg->presets[1], 3);
    QCOMPARE(dlg->combo->currentIndex(), 3);
    QCOMPARE(dlg->fills, fills);
    QCOMPARE(device().memory(5).at(1), 3);
}

void TestEditorCore::unreadDeviceWaitsDisabled()
{
    // Only reads go unanswered, so the opening load fails.
    device().setFault(DeviceEmulator::Fault::NoReply, 0x23);
    auto dlg = open(30);
    QVERIFY(!dlg->isLoaded());
    for (QWidget* w : {static_cast<QWidget*>(dlg->combo), static_cast<QWidget*>(dlg->tempo),
                       static_cast<QWidget*>(dlg->text)})
        QVERIFY(!w->isEnabled());
    QVERIFY(dlg->notice());
    QVERIFY(!dlg->notice()->isHidden());
    QVERIFY(!dlg->notice()->text().isEmpty());
    QCOMPARE(dlg->edited, 0);

    // The poll keeps trying; the first complete read fills and enables the editors.
    device().setFault(DeviceEmulator::Fault::None);
    // QTRY keeps the event loop running, so the 30 ms poll fires while it waits.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->isLoaded(), 10000);
    QVERIFY(dlg->combo->isEnabled());
    QVERIFY(dlg->notice()->isHidden());
    QCOMPARE(dlg->combo->currentIndex(), 2);
    // From index 0: no write anywhere in the log, so the late fill wrote nothing either.
    QVERIFY(writesSince(0).empty());
}

// Replies that always fail their checksum: one box for the episode, not one per poll.
void TestEditorCore::failingReadsReportOncePerEpisode()
{
    // The opening load already raises the first box before open returns.
    device().setFault(DeviceEmulator::Fault::BadChecksum, 0x23);
    auto dlg = open(20);
    QCOMPARE(m_boxes->boxes.size(), 1);
    QVERIFY(m_boxes->boxes.front().text.startsWith("Checksum error"));
    const std::size_t reads = readCount();
    QTRY_VERIFY_WITH_TIMEOUT(readCount() >= reads + 3, 10000);
    QCOMPARE(m_boxes->boxes.size(), 1);

    device().setFault(DeviceEmulator::Fault::None);
    // A successful read ends the episode, so the failure that follows opens a new one with its own
    // box.
    QTRY_VERIFY_WITH_TIMEOUT(dlg->isLoaded(), 10000);
    device().setFault(DeviceEmulator::Fault::BadChecksum, 0x23);
    QTRY_COMPARE_WITH_TIMEOUT(m_boxes->boxes.size(), 2, 10000);
    // A user's edit inside the failing episode still reports its own failure.
    device().setFault(DeviceEmulator::Fault::NackCode, 0x22, 1);
    // 2 to 0 is an edit, so it writes at once and its refused write raises a box.
    dlg->combo->setCurrentIndex(0);
    QCOMPARE(m_boxes->boxes.size(), 3);
    QCOMPARE(m_boxes->boxes.last().text, QString("Failed to send data!"));
}

void TestEditorCore::timersStopWhenClosed()
{
    auto dlg = open(10);
    const std::size_t reads = readCount();
    QTRY_VERIFY_WITH_TIMEOUT(readCount() > reads, 10000);
    dlg->reject();
    const std::size_t closed = readCount();
    // No timer is left anywhere in the dialog to wake it; what was already posted runs.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    // Each child is checked too, with the class of any child still holding a timer named in the
    // failure.
    QVERIFY(dispatcher->registeredTimers(dlg.get()).isEmpty());
    for (QObject* o : dlg->findChildren<QObject*>())
        QVERIFY2(dispatcher->registeredTimers(o).isEmpty(), qPrintable(o->metaObject()->className()));
    // Delivers what was already posted; a read among it would raise the count.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(readCount(), closed);
}

// The question is a Yes/No box when the dialog names its title; "No" reads nothing.
void TestEditorCore::resetAsksFirstThenReads()
{
    auto dlg = open();
    dlg->m_files.questionTitle = "Revert Config Tip";
    // A pattern that shows whether the reset wrote into the buffer.
    QByteArray buffer(16, char(0x55));
    int applied = 0;
    const auto apply = [&] { return ++applied > 0; };

    // The box log answers No to the question.
    m_boxes->answer = false;
    dlg->ResetFactory("KEB", buffer.data(), buffer.size(), apply, "Continue?", "Done");
    QCOMPARE(applied, 0);
    QCOMPARE(buffer, QByteArray(16, char(0x55)));
    QCOMPARE(m_boxes->summary(), QStringList{"Question/Revert Config Tip/Continue?"});

    m_boxes->answer = true;
    m_boxes->boxes.clear();
    dlg->ResetFactory("KEB", buffer.data(), buffer.size(), apply, "Continue?", "Done");
    QCOMPARE(applied, 1);
    // The model string passed to ResetFactory names the image under the application directory.
    QFile image(KOVA::GetAppDir() + "bin/KEB.bin");
    QVERIFY(image.open(QIODevice::ReadOnly));
    QCOMPARE(buffer, image.read(16));
    QCOMPARE(m_boxes->summary(), (QStringList{"Question/Revert Config Tip/Continue?", "Alert/1/Hint/Done"}));
}

QTEST_MAIN(TestEditorCore)
#include "tst_editorcore.moc"
