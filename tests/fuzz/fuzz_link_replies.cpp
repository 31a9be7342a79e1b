// libFuzzer target for the device link's receive path and its reply readers (name,
// read, acknowledge, checksum, device request): an in-process controller whose answers
// come from the fuzzer's bytes, delivered with each request or while the operation
// waits for its reply.
//
// Input: operations, one byte each followed by their arguments. For every request the
// link sends, the device's answer is read from the input at that moment: a count byte
// (0: the emulator's own replies) and that many message descriptions. A description's
// tag byte: bits 0-2 the kind (raw bytes, the true reply, the true reply with one byte
// changed, a packet of the fuzzer's making, a channel or real-time message, a message
// around the receive ring's size, packed bytes, a name reply), bit 3 "arrives while the
// operation waits", bit 4 "cut short", bit 5 "split in two with a channel message in
// between", bit 6 a variant of the kind.
//
// Whatever comes, no operation writes past the buffer it was given, a wait ends, and
// afterwards a well-behaved device is served again: the link (re)opens, names the
// device and reads its memory right (an open link asks the name again unless a name
// query gave up waiting: its reply is owed, and an identical query waits for it). An operation whose answers were the device's own
// replies, whole or in parts, with only whole channel or real-time messages around and
// between them, ends as it does against the device alone.

#include "FuzzSupport.h"

#include "DeviceEmulator.h"
#include "InProcessDevice.h"
#include "USBConnect.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Messages = std::vector<Bytes>;

constexpr unsigned int kRing = CMIDITranfer::kInBufferSize;
// The most that can wait for the monitor: the device-traffic queue full, the ring full,
// and the start of a SysEx sorted out of an earlier ring. A poll hands over whole
// messages only, so two polls in a row hand over more than one poll's room (the second's
// first message did not fit the first); the polls run dry within twice as many as that
// much would fill.
constexpr unsigned int kMonitorBacklog = CMIDITranfer::kDeviceTrafficSize + 2 * kRing;
constexpr unsigned int kMonitorPolls = 2 * (kMonitorBacklog / CUSBConnect::kMidiDataSize + 1);

struct Run {
    fuzz::Reader in;
    bool hostile = true;
    std::deque<Bytes> later;   // delivered one per step of a wait
    // Whether the answers since the operation began were only what a sound device on a
    // busy port sends: its true replies, possibly in parts, with whole channel or
    // real-time messages before, after or between them.
    bool benign = true;

    bool trueReply = false;    // the current answer holds the device's own reply

    Run(const std::uint8_t* data, std::size_t size) : in(data, size) {}

    Bytes channelMessage()
    {
        const std::uint8_t status = static_cast<std::uint8_t>(in.byte() | 0x80);
        if (status >= 0xF0)
            return {status};
        Bytes m{status, static_cast<std::uint8_t>(in.byte() & 0x7F)};
        if ((status & 0xE0) != 0xC0)   // program change and channel pressure carry one data byte
            m.push_back(static_cast<std::uint8_t>(in.byte() & 0x7F));
        return m;
    }

    // A whole message that may come between the parts of a reply.
    static bool interleavable(const Bytes& m)
    {
        return !m.empty() && (m[0] < 0xF0 || m[0] == 0xF6 || m[0] >= 0xF8);
    }

    static Bytes changed(const Messages& replies, unsigned int position, std::uint8_t value, bool fixSum)
    {
        if (replies.empty())
            return {};
        const Bytes& wire = replies.back();
        Bytes packet = unpackSysex(wire.data(), wire.size());
        if (packet.empty())
            return wire;
        packet[position % packet.size()] = value;
        if (fixSum && packet.size() >= 7) {
            const std::size_t n = packet[3] | (packet[4] << 8) | (packet[5] << 16);
            if (6 + n < packet.size()) {
                std::uint8_t sum = 0;
                for (std::size_t i = 0; i < n; ++i)
                    sum = static_cast<std::uint8_t>(sum + packet[6 + i]);
                packet[6 + n] = static_cast<std::uint8_t>(~sum);
            }
        }
        return packSysex(packet.data(), packet.size());
    }

    Bytes packet(bool lieAboutLength)
    {
        const std::uint8_t command = in.byte();
        const Bytes payload = in.take(in.byte());
        Bytes p = makeDevicePacket(command, payload);
        if (lieAboutLength) {
            const unsigned int n = in.u16();
            p[3] = static_cast<std::uint8_t>(n);
            p[4] = static_cast<std::uint8_t>(n >> 8);
            p[5] = static_cast<std::uint8_t>(in.byte() & 0x03);
        }
        return packSysex(p.data(), p.size());
    }

    Bytes nameReply(bool fill)
    {
        Bytes text = in.take(in.byte() % (fill ? 28 : 25));
        text.resize(27, 0);
        const Bytes p = makeDevicePacket(QUERY_DEVICE_NAME, text);
        return packSysex(p.data(), p.size());
    }

    Bytes longMessage()
    {
        static const unsigned int sizes[] = {kRing - 2, kRing - 1, kRing, kRing + 1, 2 * kRing};
        const unsigned int size = sizes[in.byte() % 5];
        Bytes m(size, static_cast<std::uint8_t>(in.byte() & 0x7F));
        m.front() = 0xF0;
        m.back() = 0xF7;
        return m;
    }

    // One described message (possibly none, or several) appended to `now` or `later`.
    void describe(const Messages& replies, Messages& now)
    {
        const std::uint8_t tag = in.byte();
        const bool variant = tag & 0x40;
        Messages made;
        switch (tag & 7) {
        case 0:
            made.push_back(in.take(in.byte()));
            break;
        case 1:
            made = replies;
            break;
        case 2: {
            const unsigned int position = in.u16();
            made.push_back(changed(replies, position, in.byte(), variant));
            break;
        }
        case 3:
            made.push_back(packet(variant));
            break;
        case 4:
            made.push_back(channelMessage());
            break;
        case 5:
            made.push_back(longMessage());
            break;
        case 6: {
            const Bytes data = in.take(in.byte());
            made.push_back(packSysex(data.data(), data.size()));
            break;
        }
        default:
            made.push_back(nameReply(variant));
            break;
        }
        const unsigned int kind = tag & 7;
        if (!(kind == 1 || (kind == 4 && !(tag & 0x20))) || (tag & 0x18))
            benign = false;
        else if (kind == 1)
            trueReply = true;
        if (made.empty())
            return;
        Bytes& last = made.back();
        if ((tag & 0x10) && !last.empty()) {
            const std::size_t cut = std::min<std::size_t>(last.size(), 1 + in.byte() % 8);
            last.resize(last.size() - cut);
        }
        if ((tag & 0x20) && last.size() > 1) {
            const std::size_t at = 1 + in.u16() % (last.size() - 1);
            Bytes tail(last.begin() + static_cast<std::ptrdiff_t>(at), last.end());
            last.resize(at);
            Bytes between = channelMessage();
            if (!interleavable(between))
                benign = false;
            made.push_back(std::move(between));
            made.push_back(std::move(tail));
        }
        for (Bytes& m : made) {
            if (m.empty())
                continue;
            if (tag & 0x08)
                later.push_back(std::move(m));
            else
                now.push_back(std::move(m));
        }
    }

    // The device's answer to one request.
    Messages answer(Messages replies)
    {
        if (!hostile)
            return replies;
        const unsigned int count = in.byte() % 8;
        if (count == 0)
            return replies;
        Messages now;
        trueReply = false;
        for (unsigned int i = 0; i < count; ++i)
            describe(replies, now);
        if (!trueReply && !replies.empty())
            benign = false;   // the reply itself never came
        return now;
    }

    // Messages that come without a request.
    void unasked()
    {
        for (const Bytes& m : answer({}))
            InProcessDevice::sendFromDevice(m);
    }

    void tick()
    {
        if (later.empty())
            return;
        const Bytes m = std::move(later.front());
        later.pop_front();
        InProcessDevice::sendFromDevice(m);
    }
};

struct Outcome {
    explicit Outcome(int r) : result(r) {}
    int result;
    Bytes data;
};

EFlashType areaOf(std::uint8_t b)
{
    return static_cast<EFlashType>(FLASH_PAD_CALIB + b % 3);
}

Bytes pattern(unsigned int n, std::uint8_t seed)
{
    Bytes data(n);
    for (unsigned int i = 0; i < n; ++i)
        data[i] = static_cast<std::uint8_t>(seed + i * 7);
    return data;
}

void operate(Run& run, std::unique_ptr<CUSBConnect>& link)
{
    fuzz::Reader& in = run.in;
    const std::uint8_t op = in.byte() % 12;
    // Operations that send requests: run once against the answers from the input, and,
    // when those were benign, once more against the device's own answers: the outcome
    // must be the same.
    std::function<Outcome()> perform;
    switch (op) {
    case 0:
        perform = [&link] { return Outcome{link->check_connect()}; };
        break;
    case 1: {
        const EFlashType type = areaOf(in.byte());
        const unsigned int address = in.u16();
        const unsigned int len = in.u16() % 2600;
        perform = [&link, type, address, len] {
            // Exactly the asked length on the heap: a byte past it is seen.
            std::unique_ptr<unsigned char[]> buf(new unsigned char[std::max(1u, len)]);
            Outcome o{link->flash_read(type, address, buf.get(), len)};
            if (o.result)
                o.data.assign(buf.get(), buf.get() + len);
            return o;
        };
        break;
    }
    case 2:
    case 6: {
        const EFlashType type = areaOf(in.byte());
        const unsigned int address = in.u16();
        const Bytes data = pattern(in.u16() % 2200, in.byte());
        const auto n = static_cast<unsigned int>(data.size());
        if (op == 2)
            perform = [&link, type, address, data, n] { return Outcome{link->flash_write(type, address, data.data(), n)}; };
        else
            perform = [&link, type, address, data, n] {
                return Outcome{link->flash_write_and_verify(type, address, data.data(), n, nullptr)};
            };
        break;
    }
    case 3: {
        const EFlashType type = areaOf(in.byte());
        const unsigned int address = in.u16();
        perform = [&link, type, address] { return Outcome{link->flash_save_0(type, address)}; };
        break;
    }
    case 4: {
        const EFlashType type = areaOf(in.byte());
        const unsigned int address = in.u16();
        perform = [&link, type, address] { return Outcome{link->flash_erase(type, address)}; };
        break;
    }
    case 5: {
        const EFlashType type = areaOf(in.byte());
        const unsigned int address = in.u16();
        const unsigned int length = in.u16();
        perform = [&link, type, address, length] {
            unsigned int sum = 0;
            Outcome o{link->flash_checksum(type, address, length, sum)};
            if (o.result)
                o.data = {std::uint8_t(sum), std::uint8_t(sum >> 8), std::uint8_t(sum >> 16), std::uint8_t(sum >> 24)};
            return o;
        };
        break;
    }
    default:
        break;
    }
    if (perform) {
        run.benign = run.later.empty();
        const Outcome first = perform();
        if (run.benign && link->is_open()) {
            run.hostile = false;
            const Outcome again = perform();
            run.hostile = true;
            fuzz::check(first.result == again.result && first.data == again.data,
                        "messages between the parts of true replies change an operation's outcome");
        }
        return;
    }

    switch (op) {
    case 7: {
        run.unasked();
        EFlashType type = FLASH_USER;
        unsigned int address = 0, len = 0;
        link->getLRequest(type, address, len);
        break;
    }
    case 8: {
        run.unasked();
        std::unique_ptr<unsigned char[]> buf(new unsigned char[CUSBConnect::kMidiDataSize]);
        unsigned int len = 0;
        unsigned long long total = 0;
        for (unsigned int polls = 1; link->getMidiData(buf.get(), len); ++polls) {
            fuzz::check(len > 0 && len <= CUSBConnect::kMidiDataSize, "monitor bytes beyond 520");
            total += len;
            fuzz::check(total <= kMonitorBacklog, "monitor hands over more than can wait");
            fuzz::check(polls <= kMonitorPolls, "monitor bytes never run dry");
        }
        fuzz::check(len == 0, "an empty poll reports bytes");
        break;
    }
    case 9: {
        // A reply reader on its own, with a short wait, on whatever came unasked.
        const std::uint8_t which = in.byte();
        const unsigned int timeout = 1 + which / 4 % 4;
        run.unasked();
        switch (which % 4) {
        case 0: {
            int code = -1;
            link->get_responds_responds(code, timeout);
            break;
        }
        case 1: {
            const unsigned int len = 1 + in.byte() % 64;
            std::unique_ptr<unsigned char[]> buf(new unsigned char[len]);
            unsigned int got = 0;
            link->get_query_responds(QUERY_DEVICE_NAME, buf.get(), len, got, timeout, true);
            fuzz::check(got <= len, "query reply longer than its buffer");
            break;
        }
        case 2: {
            const unsigned int n = in.u16() % 1100;
            std::unique_ptr<unsigned char[]> buf(new unsigned char[std::max(1u, n)]);
            EFlashType type = FLASH_USER;
            unsigned int address = 0, len = 0;
            link->get_upload_responds(buf.get(), n, type, address, len, timeout);
            break;
        }
        default: {
            EFlashType type = FLASH_USER;
            unsigned int address = 0, length = 0, sum = 0;
            link->get_flash_checksum_responds(type, address, length, sum, timeout);
            break;
        }
        }
        break;
    }
    case 10:
        link->port().set_transfer_mode(in.byte() & 1 ? USB_MODE_SYSEX_RAW : USB_MODE_SYSEX_8BIT);
        break;
    default:
        link->close();
        InProcessDevice::connect(*link);
        break;
    }
}

// One emulated controller and one link for the whole run (the link is large, and
// making them anew for every input would take most of the time); every input starts
// from the same state: memory as set here, no requests, the link opened afresh.
struct Bench {
    InProcessDevice::Scope scope{"KEO25_12"};
    DeviceEmulator& device = scope.device();
    std::unique_ptr<CUSBConnect> link = std::make_unique<CUSBConnect>();
    Run* run = nullptr;

    Bench()
    {
        InProcessDevice::setReplyFilter([this](const Bytes&, Messages replies) {
            return run ? run->answer(std::move(replies)) : replies;
        });
        InProcessDevice::setWaitHook([this](unsigned int) {
            if (run)
                run->tick();
        });
    }

    void reset()
    {
        for (const int area : {FLASH_PAD_CALIB, FLASH_GLOBAL, FLASH_USER})
            device.setMemory(area, 0, Bytes(device.areaSize(area), 0));
        device.setMemory(FLASH_USER, 0, pattern(64, 0x31));
        device.clearRequests();
        link->close();
    }
};

Bench& bench()
{
    static Bench* b = new Bench;   // lives as long as the process
    return *b;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    bench();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startQt();
    Bench& b = bench();
    b.reset();
    Run run(data, size);
    b.run = &run;
    std::unique_ptr<CUSBConnect>& link = b.link;

    InProcessDevice::connect(*link);
    for (int ops = 0; ops < 16 && !run.in.empty(); ++ops)
        operate(run, link);

    // A well-behaved device from here on.
    run.hostile = false;
    run.later.clear();
    link->port().set_transfer_mode(USB_MODE_SYSEX_8BIT);
    // Unless a name query gave up waiting a moment ago: its reply may still come, and an
    // identical query is not sent until it has or its time is up.
    const bool nameOwed = link->owed_replies().owes(CExpectedReply(QUERY_DEVICE_NAME, false));
    fuzz::check(!link->is_open() || nameOwed || link->check_connect(), "open link does not hear a good device");
    link->close();
    fuzz::check(InProcessDevice::connect(*link), "link does not open to a good device");
    fuzz::check(link->getDeviceName() == QLatin1String("KEO25") && link->getVersion() == 12,
                "good device's name or version not taken");
    Bytes got(64);
    fuzz::check(link->flash_read(FLASH_USER, 0, got.data(), 64), "read from a good device fails");
    const Bytes memory = b.device.memory(FLASH_USER);
    fuzz::check(std::equal(got.begin(), got.end(), memory.begin()), "read from a good device is wrong");
    b.run = nullptr;
    return 0;
}
