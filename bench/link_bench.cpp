// link_bench: the device link against the emulator over real JACK MIDI ports.
//
// Times reading the largest preset area (151,320 bytes, 150 chunks) and writing
// 28,312 bytes (28 chunks) through CUSBConnect, next to a bare loop that sends the very
// same packets with RtMidi and waits for each reply, nothing else; writing the whole
// 151,320 bytes back, as a KEO-37 Pro import does, on a clean wire and on one that
// doubles every acknowledge (where the write is read back); and the 7-bit pack/unpack
// throughput of the transport. Run it through tests/jack/with-jack.sh
// (target run-link-bench). Exit status 1 when the link is slower than 1.2x the loop.
//
//   link_bench [--rounds N] [--period FRAMES-just-for-the-report]
#include "EmulatorProcess.h"
#include "../tests/jack/JackPorts.h"
#include "MIDITranfer.h"
#include "USBConnect.h"
#include "USBPort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <RtMidi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <cstdio>
#include <mutex>
#include <random>
#include <vector>

namespace {

constexpr unsigned int kReadSize = 151320;    // preset area of the 37-key keyboards
constexpr unsigned int kWriteSize = 28312;    // preset area of the 16-pad controllers
constexpr double kAllowedRatio = 1.2;
// A whole-area write on a clean wire is the bare loop's 148 exchanges and the settle
// after the last acknowledge, which must cost no more than this.
constexpr double kAllowedImportRatio = 1.1;

using Bytes = std::vector<unsigned char>;

// Packets exactly as the link builds them, packed for the wire.
std::vector<Bytes> wirePackets(bool write, const Bytes& data)
{
    std::vector<Bytes> packets;
    std::vector<unsigned char> packet(CUSBConnect::kBufferSize);
    const unsigned int total = write ? static_cast<unsigned int>(data.size()) : kReadSize;
    const unsigned int chunk = write ? CUSBConnect::s_dwMaxWriteData : CUSBConnect::s_dwReadChunk;
    for (unsigned int at = 0; at < total; at += chunk) {
        const unsigned int n = std::min(chunk, total - at);
        const unsigned int len = write
            ? CUSBConnect::make_flash_write_packet(packet.data(), FLASH_USER, at, data.data() + at, n)
            : CUSBConnect::make_flash_read_packet(packet.data(), FLASH_USER, at, n);
        Bytes wire(2 + CMIDITranfer::packed_length(len));
        wire.front() = 0xF0;
        CMIDITranfer::pack_8_to_7(packet.data(), len, wire.data() + 1);
        wire.back() = 0xF7;
        packets.push_back(std::move(wire));
    }
    return packets;
}

// Sends each packet and waits for one SysEx message back. Seconds, or < 0 on a time-out.
class BareLoop
{
public:
    bool open(unsigned int inIndex, unsigned int outIndex)
    {
        try {
            m_in = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, "bare loop in");
            m_out = std::make_unique<RtMidiOut>(RtMidi::UNIX_JACK, "bare loop out");
            m_in->ignoreTypes(false, false, false);
            m_in->setCallback(&BareLoop::received, this);
            m_in->openPort(inIndex, "bare in");
            m_out->openPort(outIndex, "bare out");
        } catch (const RtMidiError& e) {
            std::fprintf(stderr, "bare loop: %s\n", e.getMessage().c_str());
            return false;
        }
        // JACK makes new connections effective a cycle or more later: ask the name until
        // a reply comes back, before anything is timed.
        const std::vector<Bytes> query{{0xF0, 0x00, 0x32, 0x45, 0x00, 0x00, 0x00, 0x40, 0x7F, 0xF7}};
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (run(query, 200) >= 0)
                return true;
        }
        std::fprintf(stderr, "bare loop: the device does not answer\n");
        return false;
    }

    double run(const std::vector<Bytes>& packets, int timeoutMs = 2000)
    {
        const auto start = std::chrono::steady_clock::now();
        for (const Bytes& p : packets) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_replies = 0;
            lock.unlock();
            m_out->sendMessage(p.data(), p.size());
            lock.lock();
            if (!m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_replies > 0; }))
                return -1;
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    static void received(double, std::vector<unsigned char>* message, void* user)
    {
        auto* self = static_cast<BareLoop*>(user);
        if (message->empty() || message->front() != 0xF0)
            return;
        std::lock_guard<std::mutex> lock(self->m_mutex);
        ++self->m_replies;
        self->m_wake.notify_one();
    }

    // The input goes first: it must stop calling back before the rest is torn down.
    std::unique_ptr<RtMidiOut> m_out;
    std::unique_ptr<RtMidiIn> m_in;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    int m_replies = 0;
};

// A second try when the name reply was lost to the connection race (see above).
std::unique_ptr<CUSBConnect> openLink(long long pair)
{
    auto link = std::make_unique<CUSBConnect>();
    QString why;
    if (openLinkOnJack(*link, pair, &why) || openLinkOnJack(*link, pair, &why))
        return link;
    std::fprintf(stderr, "link_bench: %s\n", qPrintable(why));
    return nullptr;
}

double seconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e9;
}

void packThroughput()
{
    constexpr unsigned int kData = 40000;   // one message that fits the receive ring packed
    Bytes data(kData);
    std::mt19937 random(1);
    for (auto& b : data)
        b = static_cast<unsigned char>(random());
    Bytes wire(2 + CMIDITranfer::packed_length(kData));

    // Pack: the transport's own packing.
    QElapsedTimer timer;
    std::size_t packed = 0;
    timer.start();
    while (timer.elapsed() < 500) {
        wire.front() = 0xF0;
        CMIDITranfer::pack_8_to_7(data.data(), kData, wire.data() + 1);
        wire.back() = 0xF7;
        packed += kData;
    }
    const double packSeconds = seconds(timer);

    // Unpack: a message handed to the transport as its input thread would, then read.
    auto transport = std::make_unique<CMIDITranfer>();
    Bytes out(kData);
    std::size_t unpacked = 0;
    bool same = true;
    timer.restart();
    while (timer.elapsed() < 500) {
        transport->ReceiveEvent(wire.data(), wire.size());
        const unsigned int n = transport->read(out.data(), kData, 10);
        if (n != kData)
            same = false;
        unpacked += n;
    }
    const double unpackSeconds = seconds(timer);
    same = same && out == data;

    std::printf("7-bit pack    %8.1f MB/s   (data bytes in, %u-byte messages)\n", packed / packSeconds / 1e6, kData);
    std::printf("7-bit unpack  %8.1f MB/s   (data bytes out, through the receive ring)%s\n",
                unpacked / unpackSeconds / 1e6, same ? "" : "   MISMATCH");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The emulator is a JACK client: the link must use JACK even where ALSA is the default.
    if (qEnvironmentVariableIsEmpty("CORVANE_MIDI_API"))
        qputenv("CORVANE_MIDI_API", "jack");
    QApplication app(argc, argv);
    int rounds = 3;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--rounds")
            rounds = std::max(1, atoi(argv[++i]));
    }
    if (qEnvironmentVariableIsEmpty("JACK_DEFAULT_SERVER")) {
        std::fprintf(stderr, "link_bench: run it through tests/jack/with-jack.sh (a JACK server of its own)\n");
        return 2;
    }

    EmulatorProcess emu;
    if (!emu.start({QStringLiteral("--name"), QStringLiteral("KEO-37 Pro_1")})) {
        std::fprintf(stderr, "link_bench: the emulator did not start: %s\n", qPrintable(emu.standardError()));
        return 2;
    }
    QString why;
    const long long pair = findPortPair("KEO-37 Pro", &why);
    if (pair < 0) {
        std::fprintf(stderr, "link_bench: the emulator's ports are not listed (%s)\n", qPrintable(why));
        return 2;
    }
    const unsigned int inIndex = port_pair_input(static_cast<unsigned int>(pair));
    const unsigned int outIndex = port_pair_output(static_cast<unsigned int>(pair));

    Bytes writeData(kWriteSize);
    std::mt19937 random(2);
    for (auto& b : writeData)
        b = static_cast<unsigned char>(random());
    Bytes importData(kReadSize);
    for (auto& b : importData)
        b = static_cast<unsigned char>(random());
    const auto readPackets = wirePackets(false, writeData);
    const auto writePackets = wirePackets(true, writeData);
    const auto importPackets = wirePackets(true, importData);

    // Best of `rounds` for each, the link and the loop taking turns.
    double linkRead = 1e9, linkWrite = 1e9, bareRead = 1e9, bareWrite = 1e9, linkImport = 1e9, bareImport = 1e9;
    Bytes readBuf(kReadSize);
    for (int round = 0; round < rounds; ++round) {
        {
            auto link = openLink(pair);
            if (!link)
                return 2;
            QElapsedTimer timer;
            timer.start();
            if (!link->flash_read(FLASH_USER, 0, readBuf.data(), kReadSize, nullptr)) {
                std::fprintf(stderr, "link_bench: flash_read failed\n");
                return 2;
            }
            linkRead = std::min(linkRead, seconds(timer));
            timer.restart();
            if (!link->flash_write(FLASH_USER, 0, writeData.data(), kWriteSize, nullptr)) {
                std::fprintf(stderr, "link_bench: flash_write failed\n");
                return 2;
            }
            linkWrite = std::min(linkWrite, seconds(timer));
            timer.restart();
            if (!link->flash_write(FLASH_USER, 0, importData.data(), kReadSize, nullptr)) {
                std::fprintf(stderr, "link_bench: flash_write of the whole area failed\n");
                return 2;
            }
            linkImport = std::min(linkImport, seconds(timer));
        }
        {
            BareLoop loop;
            if (!loop.open(inIndex, outIndex))
                return 2;
            const double r = loop.run(readPackets);
            const double w = loop.run(writePackets);
            const double i = loop.run(importPackets);
            if (r < 0 || w < 0 || i < 0) {
                std::fprintf(stderr, "link_bench: the bare loop missed a reply\n");
                return 2;
            }
            bareRead = std::min(bareRead, r);
            bareWrite = std::min(bareWrite, w);
            bareImport = std::min(bareImport, i);
        }
    }

    // Every acknowledge twice, the copy a period later, as a busy JACK graph delivers it:
    // the stray copies have the whole-area write read back. Not held to a ratio.
    double doubledImport = 1e9;
    if (!emu.command(QStringLiteral("fault doubled 22"))) {
        std::fprintf(stderr, "link_bench: the emulator took no fault\n");
        return 2;
    }
    for (int round = 0; round < rounds; ++round) {
        auto link = openLink(pair);
        if (!link)
            return 2;
        const QStringList before = emu.log();
        QElapsedTimer timer;
        timer.start();
        if (!link->flash_write(FLASH_USER, 0, importData.data(), kReadSize, nullptr)) {
            std::fprintf(stderr, "link_bench: flash_write of the whole area failed with doubled acknowledges\n");
            return 2;
        }
        doubledImport = std::min(doubledImport, seconds(timer));
        // Timed only when the write was read back: 150 reads of the area after its chunks.
        const QStringList requests = emu.log().mid(before.size());
        const int reads = requests.filter(QRegularExpression(QStringLiteral("^packet 23 type=5 "))).size();
        if (reads != 150) {
            std::fprintf(stderr, "link_bench: with doubled acknowledges the write sent %d reads, not the 150 of a read-back\n",
                         reads);
            return 2;
        }
    }

    const double readRatio = linkRead / bareRead;
    const double writeRatio = linkWrite / bareWrite;
    const double importRatio = linkImport / bareImport;
    std::printf("JACK server %s, best of %d rounds\n", qgetenv("JACK_DEFAULT_SERVER").constData(), rounds);
    std::printf("%-34s %10s %10s %7s\n", "exchange", "link ms", "loop ms", "ratio");
    std::printf("%-34s %10.1f %10.1f %7.2f\n", "read 151,320 bytes (150 chunks)", linkRead * 1e3, bareRead * 1e3, readRatio);
    std::printf("%-34s %10.1f %10.1f %7.2f\n", "write 28,312 bytes (28 chunks)", linkWrite * 1e3, bareWrite * 1e3, writeRatio);
    std::printf("%-34s %10.1f %10.1f %7.2f\n", "write 151,320 bytes (148 chunks)", linkImport * 1e3, bareImport * 1e3,
                importRatio);
    std::printf("%-34s %10.1f %10s %7.2f\n", "  the same, acknowledges doubled", doubledImport * 1e3, "-",
                doubledImport / bareImport);
    std::printf("per chunk: read %.2f / %.2f ms, write %.2f / %.2f ms (link / loop)\n", linkRead * 1e3 / 150,
                bareRead * 1e3 / 150, linkWrite * 1e3 / 28, bareWrite * 1e3 / 28);
    packThroughput();

    const bool within = readRatio <= kAllowedRatio && writeRatio <= kAllowedRatio && importRatio <= kAllowedImportRatio;
    std::printf("%s: the link is %s %.1fx the bare loop (%.1fx for the whole-area write)\n", within ? "OK" : "SLOW",
                within ? "within" : "beyond", kAllowedRatio, kAllowedImportRatio);
    return within ? 0 : 1;
}
