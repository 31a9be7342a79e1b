// The RtMidi back end on real MIDI ports: a private JACK server (with-jack.sh) with a
// second client that plays the device. Label "jack"; without a JACK server the port
// tests skip.
#include "MIDITranfer.h"
#include "MidiApi.h"
#include "MidiBackend.h"

#include <RtMidi.h>

#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using Bytes = std::vector<unsigned char>;

namespace {

// What reaches a port. Probes are counted apart and never listed.
struct Inbox
{
    static const Bytes& probe()
    {
        static const Bytes noncommercial{0xF0, 0x7D, 0x7B, 0xF7};
        return noncommercial;
    }

    std::mutex mutex;
    std::vector<Bytes> messages;
    std::size_t probes = 0;

    void add(const unsigned char* data, std::size_t len)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (Bytes(data, data + len) == probe())
            ++probes;
        else
            messages.emplace_back(data, data + len);
    }
    std::size_t probesSeen()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return probes;
    }
    std::vector<Bytes> waitFor(std::size_t count, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (messages.size() >= count || t.elapsed() > ms)
                    return messages;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex);
        messages.clear();
    }
};

void toInbox(const unsigned char* data, std::size_t len, void* user)
{
    static_cast<Inbox*>(user)->add(data, len);
}

void deviceIn(double, std::vector<unsigned char>* message, void* user)
{
    static_cast<Inbox*>(user)->add(message->data(), message->size());
}

// Messages normally arrive within a few JACK periods; the long limit only matters on a
// machine too busy to run the server's cycles in time.
constexpr int kReplyWaitMs = 10000;

// A new connection carries messages once a probe sent over it arrives: a busy server can
// lose what is sent right after connecting, so the probe goes out again until one comes.
bool connectionLive(Inbox& inbox, const std::function<void()>& sendProbe)
{
    QElapsedTimer t;
    t.start();
    const std::size_t before = inbox.probesSeen();
    while (t.elapsed() < kReplyWaitMs) {
        sendProbe();
        for (int i = 0; i < 50 && inbox.probesSeen() == before; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (inbox.probesSeen() != before)
            return true;
    }
    return false;
}

bool jackServerRunning()
{
    return qEnvironmentVariableIsSet("JACK_DEFAULT_SERVER");
}

Bytes sysex(std::size_t len, unsigned seed)
{
    Bytes m(len);
    for (std::size_t i = 0; i < len; ++i)
        m[i] = static_cast<unsigned char>((i * 5 + seed) & 0x7F);
    m.front() = 0xF0;
    m.back() = 0xF7;
    return m;
}

int indexOf(const std::vector<std::string>& names, const std::string& suffix)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].size() >= suffix.size() && names[i].compare(names[i].size() - suffix.size(), suffix.size(), suffix) == 0)
            return int(i);
    return -1;
}

bool alsaSequencerOpens()
{
    const int fd = ::open("/dev/snd/seq", O_RDWR | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// What the editor does with MIDI as it starts: the port watcher's thread and the
// window's scan list the ports at the same time, then the link makes its output.
// Prints the API the output runs on.
int startMidi()
{
    const auto list = [] {
        auto lister = createMidiPortLister();
        lister->inputNames();
        lister->outputNames();
    };
    std::thread watcher(list);
    list();
    watcher.join();
    auto out = createRtMidiOut("startup");
    std::printf("%s\n", out ? RtMidi::getApiName(out->getCurrentApi()).c_str() : "none");
    return 0;
}

} // namespace

class TestRtMidiBackend : public QObject
{
    Q_OBJECT

private:
    // The device: an output port it sends on and an input port it receives on.
    std::unique_ptr<RtMidiOut> m_devOut;
    std::unique_ptr<RtMidiIn> m_devIn;
    Inbox m_deviceGot;
    unsigned int m_outIndex = 0;   // index of the device's input among our outputs
    unsigned int m_inIndex = 0;    // index of the device's output among our inputs

private slots:
    void initTestCase();
    void apiChoice();
    void quietStart_data();
    void quietStart();
    void backendSendsAndRefuses();
    void backendReceivesEveryType();
    void badIndexFailsWithText();
    void transportRoundTrip();
    void cleanupTestCase();
};

void TestRtMidiBackend::initTestCase()
{
    if (!jackServerRunning())
        return;
    m_devOut = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "linktest");
    m_devIn = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "linktestin", 100);
    m_devIn->ignoreTypes(false, false, false);
    m_devIn->setCallback(&deviceIn, &m_deviceGot);
    m_devOut->openVirtualPort("dev out");
    m_devIn->openVirtualPort("dev in");

    auto lister = createMidiPortLister();
    const auto inputs = lister->inputNames();
    const auto outputs = lister->outputNames();
    QVERIFY2(lister->error().empty(), lister->error().c_str());
    const int in = indexOf(inputs, ":dev out");
    const int out = indexOf(outputs, ":dev in");
    QVERIFY(in >= 0 && out >= 0);
    m_inIndex = unsigned(in);
    m_outIndex = unsigned(out);
}

void TestRtMidiBackend::cleanupTestCase()
{
    m_devIn.reset();
    m_devOut.reset();
}

// The platform default where it opens, otherwise the next compiled API; a forced API
// that cannot be opened gives null and a reason, never an exception.
void TestRtMidiBackend::apiChoice()
{
    const QByteArray saved = qgetenv("CORVANE_MIDI_API");
    qunsetenv("CORVANE_MIDI_API");
    std::string error;
    auto out = createRtMidiOut("apitest", &error);
    QVERIFY2(out != nullptr, error.c_str());
    if (!alsaSequencerOpens())
        QCOMPARE(out->getCurrentApi(), RtMidi::UNIX_JACK);
    auto in = createRtMidiIn("apitest", 100, &error);
    QVERIFY(in != nullptr);
    QCOMPARE(in->getCurrentApi(), out->getCurrentApi());

    qputenv("CORVANE_MIDI_API", "bogus");
    error.clear();
    QVERIFY(createRtMidiOut("apitest", &error) == nullptr);
    QVERIFY(QString::fromStdString(error).contains("bogus"));

    qputenv("CORVANE_MIDI_API", "jack");
    out = createRtMidiOut("apitest", &error);
    QVERIFY(out != nullptr);
    QCOMPARE(out->getCurrentApi(), RtMidi::UNIX_JACK);

    if (!alsaSequencerOpens()) {
        qputenv("CORVANE_MIDI_API", "alsa");
        error.clear();
        QVERIFY(createRtMidiIn("apitest", 100, &error) == nullptr);
        QVERIFY(!error.empty());
    }
    if (saved.isNull())
        qunsetenv("CORVANE_MIDI_API");
    else
        qputenv("CORVANE_MIDI_API", saved);
}

void TestRtMidiBackend::quietStart_data()
{
    QTest::addColumn<QString>("api");            // CORVANE_MIDI_API; empty: not set
    QTest::addColumn<QString>("chosen");         // the API the start ends on
    QTest::addColumn<QStringList>("noSequencer"); // stderr without an ALSA sequencer

    QTest::newRow("default") << QString() << "jack"
                             << QStringList{"MIDI: no ALSA sequencer, using JACK"};
    QTest::newRow("jack") << "jack" << "jack" << QStringList();
    QTest::newRow("alsa") << "alsa" << "none"
                          << QStringList{"MIDI: CORVANE_MIDI_API=alsa, but the ALSA sequencer "
                                         "(/dev/snd/seq) cannot be opened"};
}

// Without an ALSA sequencer neither the ALSA library nor RtMidi print on stderr: the
// fallback is one line, however many objects the start makes and on how many threads.
void TestRtMidiBackend::quietStart()
{
    if (!jackServerRunning())
        QSKIP("needs a JACK server (run through with-jack.sh)");
    QFETCH(QString, api);
    QFETCH(QString, chosen);
    QFETCH(QStringList, noSequencer);
    const bool sequencer = alsaSequencerOpens();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("CORVANE_MIDI_API");
    env.remove("QT_MESSAGE_PATTERN");
    env.remove("QT_LOGGING_RULES");
    if (!api.isEmpty())
        env.insert("CORVANE_MIDI_API", api);
    QProcess start;
    start.setProcessEnvironment(env);
    start.start(QCoreApplication::applicationFilePath(), {"--start-midi"});
    QVERIFY(start.waitForFinished(30000));
    QCOMPARE(start.exitCode(), 0);

    const QString err = QString::fromLocal8Bit(start.readAllStandardError());
    QVERIFY2(!err.contains("ALSA lib"), qPrintable(err));
    QVERIFY2(!err.contains(QRegularExpression("Midi(In|Out)\\w*::")), qPrintable(err));
    QStringList lines = err.split('\n', Qt::SkipEmptyParts);
    if (api == "alsa")
        lines.removeDuplicates();  // every object asked for says it
    QCOMPARE(lines, sequencer ? QStringList() : noSequencer);
    if (!sequencer)
        QCOMPARE(QString::fromLocal8Bit(start.readAllStandardOutput()).trimmed(), chosen);
}

// JACK's RtMidi output carries at most 16,379 bytes per message and drops longer ones
// silently: the back end must refuse them, and what RtMidi refuses with only a
// warning, instead of reporting them sent.
void TestRtMidiBackend::backendSendsAndRefuses()
{
    if (!jackServerRunning())
        QSKIP("needs a JACK server (run through with-jack.sh)");
    auto backend = createMidiBackend();
    std::string error;
    QVERIFY2(backend->openOut(m_outIndex, error), error.c_str());
    QVERIFY(backend->isOutOpen());
    QVERIFY(connectionLive(m_deviceGot, [&] { backend->send(Inbox::probe().data(), 4, error); }));
    m_deviceGot.clear();

    const Bytes longest = sysex(kJackMaxMessage, 1);
    QVERIFY2(backend->send(longest.data(), unsigned(longest.size()), error), error.c_str());
    auto got = m_deviceGot.waitFor(1, kReplyWaitMs);
    QCOMPARE(got.size(), std::size_t(1));
    QVERIFY(got[0] == longest);

    m_deviceGot.clear();
    const Bytes tooLong = sysex(kJackMaxMessage + 1, 2);
    error.clear();
    QVERIFY(!backend->send(tooLong.data(), unsigned(tooLong.size()), error));
    QVERIFY(!error.empty());
    const Bytes notSysex{0x01, 0x02, 0x03, 0x04};
    error.clear();
    QVERIFY(!backend->send(notSysex.data(), 4, error));
    QVERIFY(!error.empty());
    QVERIFY(!backend->send(notSysex.data(), 0, error));
    const Bytes note{0x90, 0x3C, 0x7F};
    QVERIFY(backend->send(note.data(), 3, error));
    got = m_deviceGot.waitFor(1, kReplyWaitMs);
    QCOMPARE(got.size(), std::size_t(1));
    QVERIFY(got[0] == note);

    backend->closeOut();
    QVERIFY(!backend->isOutOpen());
    QVERIFY(!backend->send(note.data(), 3, error));
}

void TestRtMidiBackend::backendReceivesEveryType()
{
    if (!jackServerRunning())
        QSKIP("needs a JACK server (run through with-jack.sh)");
    auto backend = createMidiBackend();
    Inbox inbox;
    std::string error;
    QVERIFY2(backend->openIn(m_inIndex, &toInbox, &inbox, error), error.c_str());
    QVERIFY(backend->isInOpen());
    QVERIFY(connectionLive(inbox, [&] { m_devOut->sendMessage(Inbox::probe().data(), 4); }));

    const std::vector<Bytes> sent{sysex(1173, 3), {0xF8}, {0xFE}, {0x90, 0x3C, 0x7F}};
    for (const Bytes& m : sent)
        m_devOut->sendMessage(m.data(), m.size());
    const auto got = inbox.waitFor(sent.size(), kReplyWaitMs);
    QCOMPARE(got.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i)
        QVERIFY(got[i] == sent[i]);

    backend->closeIn();
    QVERIFY(!backend->isInOpen());
    inbox.clear();
    m_devOut->sendMessage(sent[3].data(), 3);
    QCOMPARE(inbox.waitFor(1, 200).size(), std::size_t(0));
}

void TestRtMidiBackend::badIndexFailsWithText()
{
    if (!jackServerRunning())
        QSKIP("needs a JACK server (run through with-jack.sh)");
    auto backend = createMidiBackend();
    std::string error;
    QVERIFY(!backend->openOut(999, error));
    QVERIFY(!error.empty());
    QVERIFY(!backend->isOutOpen());
    error.clear();
    Inbox inbox;
    QVERIFY(!backend->openIn(999, &toInbox, &inbox, error));
    QVERIFY(!error.empty());
    QVERIFY(!backend->isInOpen());
}

// A packet packed by the transport reaches the device intact, and the device's answer
// comes back through the receive ring.
void TestRtMidiBackend::transportRoundTrip()
{
    if (!jackServerRunning())
        QSKIP("needs a JACK server (run through with-jack.sh)");
    auto midi = std::make_unique<CMIDITranfer>();
    QVERIFY2(midi->open(m_outIndex, m_inIndex, true), midi->get_last_error().c_str());
    QVERIFY(connectionLive(m_deviceGot, [&] { midi->write_sysex(Inbox::probe().data(), 4); }));
    // The way back: the probe shows among what the device sent by itself.
    Inbox heard;
    QVERIFY(connectionLive(heard, [&] {
        m_devOut->sendMessage(Inbox::probe().data(), 4);
        for (int i = 0; i < 50 && heard.probesSeen() == 0; ++i) {
            unsigned char buf[64];
            const unsigned int n = midi->readMidi(buf, sizeof buf);
            if (n != 0)
                heard.add(buf, n);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }));
    m_deviceGot.clear();

    Bytes packet(1039);
    for (std::size_t i = 0; i < packet.size(); ++i)
        packet[i] = static_cast<unsigned char>(i * 37 + 11);
    QCOMPARE(midi->write(packet.data(), 1039), 1039u);
    const auto got = m_deviceGot.waitFor(1, kReplyWaitMs);
    QCOMPARE(got.size(), std::size_t(1));
    QCOMPARE(got[0].size(), std::size_t(CMIDITranfer::packed_length(1039) + 2));

    m_devOut->sendMessage(got[0].data(), got[0].size());   // echo
    Bytes back(1039);
    QCOMPARE(midi->read(back.data(), 1039, 2000), 1039u);
    QVERIFY(back == packet);
    midi->close();
}

int main(int argc, char* argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--start-midi") == 0)
        return startMidi();
    QCoreApplication app(argc, argv);
    TestRtMidiBackend test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rtmidi_backend.moc"
