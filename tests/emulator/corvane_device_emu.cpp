// corvane-device-emu: a controller on real JACK MIDI ports.
//
// The ports carry the names the ALSA-to-JACK bridge gives a USB device:
//   a2j:NAME [N] (capture): NAME MIDI 1    the device sends on it (JACK output port)
//   a2j:NAME [N] (playback): NAME MIDI 1   the device receives on it (JACK input port)
//
// Options: --name KEO25Mini_12 (name reply; NAME is the part before "_"), --client a2j,
//          --alsa-client 24 (the N above), --fault KIND, --late-ms MS (delay of the
//          "late" fault, 2500 by default), --log FILE (one line per request).
// Control on stdin, one command a line; each answers "ok" (or "error ...") on stdout:
//   unplug | plug | fault KIND [COMMAND-HEX] [COUNT] [SKIP] | poke AREA ADDR HEX...
//   send HEX... | dump AREA ADDR LEN | saves AREA | release | sync | quit
// "sync" waits two process cycles and brings the log up to date, so the log then holds
// every request a client sent before it. "release" sends the replies held by the "late"
// fault at once, whatever their time, and answers once they are out.
// "ready" is printed once the ports exist. End of input quits.
//
// Requests are answered in the JACK process callback: incoming events go to the
// emulator, its replies are queued in a lock-free ring and written to the output port
// in the same cycle as far as they fit the port buffer (the rest in the next cycles).
// Replies of the timing faults ("doubled": a second copy in the next cycle, as a busy
// JACK graph delivers a late client's buffer twice; "late": after --late-ms) wait in a
// queue of their own until their time.

#include "DeviceEmulator.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <poll.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kRingBytes = 1 << 20;

struct Emu {
    std::unique_ptr<DeviceEmulator> device;
    std::string portBase;                       // "NAME [N]"
    std::string model;
    jack_client_t* client = nullptr;
    std::atomic<jack_port_t*> capture{nullptr};  // we send
    std::atomic<jack_port_t*> playback{nullptr}; // we receive
    // Producer and consumer of `replies` are both the process thread; of `sends`, the
    // control thread produces and the process thread consumes. Entries: 4-byte length, bytes.
    jack_ringbuffer_t* replies = nullptr;
    jack_ringbuffer_t* sends = nullptr;
    // Process thread only: delayed replies. Entries: LaterHead, bytes.
    jack_ringbuffer_t* later = nullptr;
    std::atomic<std::uint64_t> cycles{0};
    std::atomic<jack_time_t> releasedAt{0};       // later replies queued before this go out
    std::atomic<std::uint64_t> dropped{0};
    std::atomic<std::size_t> portBufferBytes{0};   // largest event an empty output buffer takes
    std::atomic<bool> shutdown{false};
    FILE* log = nullptr;
    std::size_t logged = 0;
};

bool queueMessage(jack_ringbuffer_t* ring, const std::uint8_t* data, std::uint32_t len)
{
    if (jack_ringbuffer_write_space(ring) < sizeof(len) + len)
        return false;
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(&len), sizeof(len));
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(data), len);
    return true;
}

struct LaterHead {
    std::uint32_t len;
    std::uint64_t cycle;   // queued in this cycle: never goes out in it
    jack_time_t queued;    // microseconds, jack_get_time
    jack_time_t due;
};

bool queueLater(jack_ringbuffer_t* ring, const std::vector<std::uint8_t>& bytes, std::uint64_t cycle, jack_time_t now,
                std::uint32_t delayMs)
{
    const LaterHead head{static_cast<std::uint32_t>(bytes.size()), cycle, now, now + jack_time_t(delayMs) * 1000};
    if (jack_ringbuffer_write_space(ring) < sizeof head + bytes.size())
        return false;
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(&head), sizeof head);
    jack_ringbuffer_write(ring, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return true;
}

// Moves the delayed replies that are due into the port buffer, in order; false when one
// that is due had to wait for room.
bool drainLater(Emu& emu, void* out, std::uint64_t cycle, jack_time_t now)
{
    while (jack_ringbuffer_read_space(emu.later) >= sizeof(LaterHead)) {
        LaterHead head;
        jack_ringbuffer_peek(emu.later, reinterpret_cast<char*>(&head), sizeof head);
        if (head.cycle >= cycle || (head.due > now && head.queued >= emu.releasedAt.load(std::memory_order_acquire)))
            return true;
        jack_midi_data_t* slot = head.len <= jack_midi_max_event_size(out) ? jack_midi_event_reserve(out, 0, head.len) : nullptr;
        if (slot == nullptr) {
            if (jack_midi_get_event_count(out) > 0)
                return false;
            jack_ringbuffer_read_advance(emu.later, sizeof head + head.len);
            emu.dropped.fetch_add(1);
            continue;
        }
        jack_ringbuffer_read_advance(emu.later, sizeof head);
        jack_ringbuffer_read(emu.later, reinterpret_cast<char*>(slot), head.len);
    }
    return true;
}

// Moves queued messages into the port buffer while they fit; false when one had to wait.
bool drainToPort(Emu& emu, jack_ringbuffer_t* ring, void* out)
{
    while (jack_ringbuffer_read_space(ring) >= sizeof(std::uint32_t)) {
        std::uint32_t len = 0;
        jack_ringbuffer_peek(ring, reinterpret_cast<char*>(&len), sizeof(len));
        if (jack_ringbuffer_read_space(ring) < sizeof(len) + len)
            return true;   // half written (cannot happen with one producer per ring)
        jack_midi_data_t* slot = len <= jack_midi_max_event_size(out) ? jack_midi_event_reserve(out, 0, len) : nullptr;
        if (slot == nullptr) {
            if (jack_midi_get_event_count(out) > 0)
                return false;   // next cycle
            // Larger than an empty port buffer: it can never go out.
            jack_ringbuffer_read_advance(ring, sizeof(len) + len);
            emu.dropped.fetch_add(1);
            continue;
        }
        jack_ringbuffer_read_advance(ring, sizeof(len));
        jack_ringbuffer_read(ring, reinterpret_cast<char*>(slot), len);
    }
    return true;
}

int process(jack_nframes_t nframes, void* arg)
{
    Emu& emu = *static_cast<Emu*>(arg);
    jack_port_t* in = emu.playback.load(std::memory_order_acquire);
    jack_port_t* outPort = emu.capture.load(std::memory_order_acquire);
    if (in != nullptr && outPort != nullptr) {
        const std::uint64_t cycle = emu.cycles.load(std::memory_order_relaxed);
        const jack_time_t now = jack_get_time();
        void* inBuf = jack_port_get_buffer(in, nframes);
        const jack_nframes_t count = jack_midi_get_event_count(inBuf);
        for (jack_nframes_t i = 0; i < count; ++i) {
            jack_midi_event_t event;
            if (jack_midi_event_get(&event, inBuf, i) != 0)
                continue;
            for (const auto& reply : emu.device->respond(event.buffer, event.size)) {
                const bool queued = reply.delayMs == 0
                    ? queueMessage(emu.replies, reply.bytes.data(), static_cast<std::uint32_t>(reply.bytes.size()))
                    : queueLater(emu.later, reply.bytes, cycle, now, reply.delayMs);
                if (!queued)
                    emu.dropped.fetch_add(1);
            }
        }
        void* out = jack_port_get_buffer(outPort, nframes);
        jack_midi_clear_buffer(out);
        emu.portBufferBytes.store(jack_midi_max_event_size(out), std::memory_order_relaxed);
        if (drainLater(emu, out, cycle, now) && drainToPort(emu, emu.replies, out))
            drainToPort(emu, emu.sends, out);
    }
    emu.cycles.fetch_add(1, std::memory_order_release);
    return 0;
}

void onShutdown(void* arg)
{
    static_cast<Emu*>(arg)->shutdown.store(true);
}

std::string hex(const std::vector<std::uint8_t>& bytes)
{
    std::string s;
    s.reserve(bytes.size() * 3);
    char b[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", bytes[i]);
        s += b;
    }
    return s;
}

bool parseHexBytes(std::istringstream& in, std::vector<std::uint8_t>& out)
{
    std::string token;
    while (in >> token) {
        // Accept "F0 7E" as well as "F07E".
        if (token.size() % 2 != 0)
            return false;
        for (std::size_t i = 0; i < token.size(); i += 2) {
            char* end = nullptr;
            const std::string pair = token.substr(i, 2);
            const long v = std::strtol(pair.c_str(), &end, 16);
            if (*end != '\0')
                return false;
            out.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return true;
}

bool parseNumber(const std::string& text, unsigned long& value, int base = 0)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, base);
    return *end == '\0';
}

// One line per request: command, area, address, length, then the wire bytes.
void flushLog(Emu& emu)
{
    if (emu.log == nullptr)
        return;
    const auto fresh = emu.device->requestsSince(emu.logged);
    for (const auto& r : fresh) {
        std::fprintf(emu.log, "%s %02X type=%u addr=%" PRIu32 " len=%" PRIu32 " wire=%s\n",
                     r.packet ? "packet" : "other", r.command, r.type, r.address, r.length, hex(r.wire).c_str());
    }
    emu.logged += fresh.size();
    std::fflush(emu.log);
}

bool registerPorts(Emu& emu, std::string& error)
{
    const std::string portName = emu.model + " MIDI 1";
    jack_port_t* capture = jack_port_register(emu.client, (emu.portBase + " (capture): " + portName).c_str(),
                                              JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput | JackPortIsPhysical | JackPortIsTerminal, 0);
    jack_port_t* playback = jack_port_register(emu.client, (emu.portBase + " (playback): " + portName).c_str(),
                                               JACK_DEFAULT_MIDI_TYPE, JackPortIsInput | JackPortIsPhysical | JackPortIsTerminal, 0);
    if (capture == nullptr || playback == nullptr) {
        if (capture)
            jack_port_unregister(emu.client, capture);
        if (playback)
            jack_port_unregister(emu.client, playback);
        error = "cannot register the ports";
        return false;
    }
    // Empty the queues of an earlier life before the process thread sees the ports.
    jack_ringbuffer_reset(emu.replies);
    jack_ringbuffer_reset(emu.later);
    emu.playback.store(playback, std::memory_order_release);
    emu.capture.store(capture, std::memory_order_release);
    return true;
}

// Waits until the process thread has finished a cycle that began after this call.
void waitForCycles(Emu& emu)
{
    const std::uint64_t start = emu.cycles.load(std::memory_order_acquire);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (emu.cycles.load(std::memory_order_acquire) < start + 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void unregisterPorts(Emu& emu)
{
    jack_port_t* capture = emu.capture.exchange(nullptr);
    jack_port_t* playback = emu.playback.exchange(nullptr);
    waitForCycles(emu);
    if (capture)
        jack_port_unregister(emu.client, capture);
    if (playback)
        jack_port_unregister(emu.client, playback);
}

// Returns false to quit.
bool handleCommand(Emu& emu, const std::string& line)
{
    std::istringstream in(line);
    std::string cmd;
    if (!(in >> cmd))
        return true;
    auto reply = [](const char* text) {
        std::printf("%s\n", text);
        std::fflush(stdout);
    };

    if (cmd == "quit") {
        return false;
    } else if (cmd == "unplug") {
        if (emu.capture.load() == nullptr)
            return reply("error not plugged"), true;
        unregisterPorts(emu);
        reply("ok");
    } else if (cmd == "plug") {
        std::string error;
        if (emu.capture.load() != nullptr)
            return reply("error already plugged"), true;
        if (!registerPorts(emu, error))
            return reply(("error " + error).c_str()), true;
        reply("ok");
    } else if (cmd == "fault") {
        std::string kind, command, count, skip;
        in >> kind >> command >> count >> skip;
        DeviceEmulator::Fault fault;
        unsigned long c = 0, n = 0, s = 0;
        if (!DeviceEmulator::faultFromName(kind, fault) || (!command.empty() && !parseNumber(command, c, 16))
            || (!skip.empty() && !parseNumber(skip, s))) {
            return reply("error bad fault"), true;
        }
        int times = -1;
        if (!count.empty()) {
            if (!parseNumber(count, n))
                return reply("error bad fault"), true;
            times = static_cast<int>(n);
        }
        emu.device->setFault(fault, static_cast<std::uint8_t>(c), times, static_cast<int>(s));
        reply("ok");
    } else if (cmd == "poke") {
        std::string area, address;
        unsigned long a = 0, addr = 0;
        std::vector<std::uint8_t> bytes;
        if (!(in >> area >> address) || !parseNumber(area, a) || !parseNumber(address, addr) || !parseHexBytes(in, bytes)
            || !emu.device->setMemory(static_cast<int>(a), static_cast<std::uint32_t>(addr), bytes)) {
            return reply("error bad poke"), true;
        }
        reply("ok");
    } else if (cmd == "send") {
        std::vector<std::uint8_t> bytes;
        if (!parseHexBytes(in, bytes) || bytes.empty())
            return reply("error bad send"), true;
        if (!queueMessage(emu.sends, bytes.data(), static_cast<std::uint32_t>(bytes.size())))
            return reply("error queue full"), true;
        reply("ok");
    } else if (cmd == "dump") {
        std::string area, address, length;
        unsigned long a = 0, addr = 0, len = 0;
        if (!(in >> area >> address >> length) || !parseNumber(area, a) || !parseNumber(address, addr) || !parseNumber(length, len))
            return reply("error bad dump"), true;
        const auto mem = emu.device->memory(static_cast<int>(a));
        if (addr > mem.size() || len > mem.size() - addr)
            return reply("error out of range"), true;
        std::printf("%s\n", hex(std::vector<std::uint8_t>(mem.begin() + addr, mem.begin() + addr + len)).c_str());
        reply("ok");
    } else if (cmd == "saves") {
        std::string area;
        unsigned long a = 0;
        if (!(in >> area) || !parseNumber(area, a))
            return reply("error bad saves"), true;
        std::printf("%d\n", emu.device->saveCount(static_cast<int>(a)));
        reply("ok");
    } else if (cmd == "release") {
        emu.releasedAt.store(jack_get_time(), std::memory_order_release);
        if (emu.capture.load() != nullptr)
            waitForCycles(emu);
        reply("ok");
    } else if (cmd == "sync") {
        // Two full cycles: whatever a client sent before this line has been received.
        if (emu.capture.load() != nullptr)
            waitForCycles(emu);
        flushLog(emu);
        reply("ok");
    } else {
        reply("error unknown command");
    }
    return true;
}

void usage()
{
    std::fprintf(stderr,
                 "usage: corvane-device-emu [--name KEO25Mini_12] [--client a2j] [--alsa-client 24]\n"
                 "                          [--fault KIND] [--late-ms MS] [--log FILE]\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::string name = "KEO25Mini_12";
    std::string clientName = "a2j";
    std::string faultName;
    std::string logPath;
    int alsaClient = 24;
    long lateMs = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--name")
            name = value;
        else if (arg == "--client")
            clientName = value;
        else if (arg == "--alsa-client")
            alsaClient = std::atoi(value.c_str());
        else if (arg == "--fault")
            faultName = value;
        else if (arg == "--log")
            logPath = value;
        else if (arg == "--late-ms")
            lateMs = std::atol(value.c_str());
        else {
            usage();
            return 2;
        }
    }

    std::signal(SIGPIPE, SIG_IGN);
    Emu emu;
    emu.device = std::make_unique<DeviceEmulator>(name);
    emu.model = DeviceEmulator::modelOf(name);
    emu.portBase = emu.model + " [" + std::to_string(alsaClient) + "]";
    if (lateMs >= 0)
        emu.device->setLateDelay(static_cast<std::uint32_t>(lateMs));
    if (!faultName.empty()) {
        DeviceEmulator::Fault fault;
        if (!DeviceEmulator::faultFromName(faultName, fault)) {
            std::fprintf(stderr, "corvane-device-emu: unknown fault '%s'\n", faultName.c_str());
            return 2;
        }
        emu.device->setFault(fault);
    }
    if (!logPath.empty()) {
        emu.log = std::fopen(logPath.c_str(), "w");
        if (emu.log == nullptr) {
            std::fprintf(stderr, "corvane-device-emu: cannot write %s\n", logPath.c_str());
            return 1;
        }
    }

    emu.replies = jack_ringbuffer_create(kRingBytes);
    emu.sends = jack_ringbuffer_create(kRingBytes);
    emu.later = jack_ringbuffer_create(kRingBytes);
    // Exactly the name asked for: a client of the same name that is still closing
    // (the emulator of the test before) is waited for, since JACK's renaming to
    // "a2j-01" fails now and then while other servers are busy on the machine.
    jack_status_t status = jack_status_t(0);
    for (int attempt = 0; attempt < 50 && emu.client == nullptr; ++attempt) {
        emu.client = jack_client_open(clientName.c_str(), jack_options_t(JackNoStartServer | JackUseExactName), &status);
        if (emu.client == nullptr && (status & JackNameNotUnique) == 0)
            break;
        if (emu.client == nullptr)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (emu.client == nullptr && (status & JackNameNotUnique) != 0)
        emu.client = jack_client_open(clientName.c_str(), JackNoStartServer, &status);   // a second device
    if (emu.client == nullptr) {
        std::fprintf(stderr, "corvane-device-emu: cannot reach the JACK server (status 0x%x)\n", status);
        return 1;
    }
    jack_set_process_callback(emu.client, process, &emu);
    jack_on_shutdown(emu.client, onShutdown, &emu);
    std::string error;
    if (!registerPorts(emu, error) || jack_activate(emu.client) != 0) {
        std::fprintf(stderr, "corvane-device-emu: %s\n", error.empty() ? "cannot activate the client" : error.c_str());
        jack_client_close(emu.client);
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    // Control loop: stdin lines; between them the request log is brought up to date.
    std::string pending;
    bool running = true;
    bool bufferChecked = false;
    while (running && !emu.shutdown.load()) {
        pollfd pfd{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, 10);
        flushLog(emu);
        // A full read reply (1,024 bytes, 1,173 on the wire) has to go out in one period.
        const std::size_t room = emu.portBufferBytes.load(std::memory_order_relaxed);
        if (!bufferChecked && room > 0) {
            bufferChecked = true;
            if (room < 1173)
                std::fprintf(stderr, "corvane-device-emu: a period's MIDI buffer takes only %zu bytes; "
                                     "read replies of 1,173 bytes will be dropped\n", room);
        }
        if (ready <= 0)
            continue;
        char buf[4096];
        const ssize_t got = ::read(STDIN_FILENO, buf, sizeof buf);
        if (got <= 0)
            break;   // end of input: the controlling process is gone
        pending.append(buf, static_cast<std::size_t>(got));
        std::size_t eol;
        while (running && (eol = pending.find('\n')) != std::string::npos) {
            std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            running = handleCommand(emu, line);
        }
    }

    jack_deactivate(emu.client);
    jack_client_close(emu.client);
    flushLog(emu);
    if (emu.log)
        std::fclose(emu.log);
    if (emu.dropped.load() > 0)
        std::fprintf(stderr, "corvane-device-emu: %" PRIu64 " messages did not fit the port buffer and were dropped\n",
                     emu.dropped.load());
    jack_ringbuffer_free(emu.replies);
    jack_ringbuffer_free(emu.sends);
    jack_ringbuffer_free(emu.later);
    return emu.shutdown.load() ? 1 : 0;
}
