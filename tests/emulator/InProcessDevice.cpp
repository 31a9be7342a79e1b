/*
 * Puts in-process MIDI ports in place of the application's backend and port lister, each port pair
 * backed by a DeviceEmulator and all held in one process-wide Registry under a mutex. install()
 * sets the factories and adds the first device, and add() and addSilentPort() append more entries.
 * A backend opened on an output hands each message it sends to that entry's emulator. The replies
 * reach, under the mutex and before send() returns, every listener a backend opened on the entry's
 * input. Replies with a delay wait in the entry's queue until the simulated clock passes them in
 * wait(), or until the next send() or deliverDelayed() flushes them. uninstall() clears the
 * entries and bumps a generation number, which open output backends check so they fail instead of
 * reaching new entries.
 */
#include "InProcessDevice.h"

#include "MidiBackend.h"
#include "USBConnect.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <stdexcept>

namespace {

// An entry's index is its position in Registry::entries, which listeners and backends hold;
// entries are not removed before uninstall, so the index stays put.
struct Entry {
    std::unique_ptr<DeviceEmulator> device;   // null for a silent port
    std::string inputName;                    // empty: no input port
    std::string outputName;                   // empty: no output port
    // An unplugged entry drops out of the port lists and port indexes, and sends to it fail.
    bool plugged = true;
    InProcessDevice::ReplyFilter filter;
    // Replies of timing faults not sent yet, in order, each due at a time of the clock.
    std::vector<std::pair<std::uint64_t, std::vector<std::uint8_t>>> later;
};

// owner lets closeIn() remove only its own backend's listeners; an entry of size_t(-1) matches no
// entry, which detaches the listener.
struct Listener {
    const void* owner;
    std::size_t entry;
    CMidiBackend::Receiver receiver;
    void* user;
};

// Everything the in-process ports share. Receivers are called with the mutex held, so
// a closed input (which removes its listener under the mutex) hears nothing afterwards.
struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;            // never shrinks until uninstall
    // Silent ports get no device number, so numbers and entry indexes can differ: after add,
    // addSilentPort and add, device 1 is entry 2.
    std::vector<std::size_t> deviceEntries; // device number -> entry
    std::vector<Listener> listeners;
    unsigned generation = 0;               // bumped by uninstall: old bindings die
    // When set, this replaces the real sleep in wait().
    std::function<void(unsigned int)> waitHook;
    // Time as the reads see it: it moves only while a read waits (1 ms a step).
    std::uint64_t clockMs = 0;
};

Registry& registry()
{
    // One registry per process, built on first use.
    static Registry r;
    return r;
}

// Entry of the index-th plugged port in one direction.
bool entryAt(const Registry& r, bool input, unsigned int index, std::size_t& entry)
{
    // Only plugged entries with a name in that direction count. With entries A (in and out), B
    // (out only) and C (in and out), input index 1 is C and output index 1 is B.
    unsigned int seen = 0;
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        const Entry& e = r.entries[i];
        if (!e.plugged || (input ? e.inputName : e.outputName).empty())
            continue;
        if (seen++ == index) {
            entry = i;
            return true;
        }
    }
    return false;
}

bool indexOf(const Registry& r, bool input, std::size_t entry, unsigned int& index)
{
    // The reverse of entryAt(); false for an unplugged entry or one lacking that direction.
    unsigned int seen = 0;
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
        const Entry& e = r.entries[i];
        if (!e.plugged || (input ? e.inputName : e.outputName).empty())
            continue;
        if (i == entry) {
            index = seen;
            return true;
        }
        ++seen;
    }
    return false;
}

std::vector<std::string> names(bool input)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Listed in the same order that entryAt() numbers the ports.
    std::vector<std::string> list;
    for (const Entry& e : r.entries) {
        const std::string& name = input ? e.inputName : e.outputName;
        if (e.plugged && !name.empty())
            list.push_back(name);
    }
    return list;
}

// Caller holds the mutex.
bool deliver(Registry& r, std::size_t entry, const std::vector<std::uint8_t>& message)
{
    // False when no input is open on the entry, so nobody heard the message.
    bool heard = false;
    for (const Listener& l : r.listeners) {
        if (l.entry == entry) {
            l.receiver(message.data(), message.size(), l.user);
            heard = true;
        }
    }
    return heard;
}

// Caller holds the mutex. Sends the delayed replies of an entry that are due by `until`.
void deliverLater(Registry& r, std::size_t entry, std::uint64_t until)
{
    auto& later = r.entries[entry].later;
    std::size_t sent = 0;
    // Sends from the front while due and stops at the first one not due. At until = 200 with items
    // due at 150 and 2800, only the first goes and the second stays queued.
    while (sent < later.size() && later[sent].first <= until)
        deliver(r, entry, later[sent++].second);
    later.erase(later.begin(), later.begin() + static_cast<std::ptrdiff_t>(sent));
}

class InProcessBackend final : public CMidiBackend
{
public:
    ~InProcessBackend() override
    {
        // Removing the listeners first means the registry never calls this backend's receiver
        // after destruction.
        closeIn();
        closeOut();
    }

    bool openOut(unsigned int index, std::string& error) override
    {
        closeOut();
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        std::size_t entry;
        if (!entryAt(r, false, index, entry)) {
            error = "no MIDI output port " + std::to_string(index);
            return false;
        }
        m_outEntry = entry;
        // A later uninstall changes the generation and so makes this binding fail in send().
        m_outGeneration = r.generation;
        m_outOpen = true;
        return true;
    }

    bool openIn(unsigned int index, Receiver receiver, void* user, std::string& error) override
    {
        closeIn();
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        std::size_t entry;
        if (!entryAt(r, true, index, entry)) {
            error = "no MIDI input port " + std::to_string(index);
            return false;
        }
        // Several backends may listen on one entry, and each hears every message.
        r.listeners.push_back(Listener{this, entry, receiver, user});
        m_inOpen = true;
        return true;
    }

    // Output holds nothing in the registry, so a flag is enough.
    void closeOut() override { m_outOpen = false; }

    void closeIn() override
    {
        if (!m_inOpen)
            return;
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        r.listeners.erase(std::remove_if(r.listeners.begin(), r.listeners.end(),
                                         [this](const Listener& l) { return l.owner == this; }),
                          r.listeners.end());
        m_inOpen = false;
    }

    bool isOutOpen() const override { return m_outOpen; }
    bool isInOpen() const override { return m_inOpen; }

    bool send(const unsigned char* data, unsigned int len, std::string& error) override
    {
        if (!m_outOpen) {
            error = "MIDI output port is not open";
            return false;
        }
        // What the MIDI libraries refuse.
        if (len == 0) {
            error = "no data in message";
            return false;
        }
        if (data[0] != 0xF0 && len > 3) {
            error = "message format problem: not sysex but more than 3 bytes";
            return false;
        }
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        // Fails after an uninstall (the generation moved), when the entry no longer exists, or
        // while it is unplugged.
        if (m_outGeneration != r.generation || m_outEntry >= r.entries.size() || !r.entries[m_outEntry].plugged) {
            error = "MIDI output port is gone";
            return false;
        }
        // A late or repeated reply of an earlier request arrives just as this one goes out.
        deliverLater(r, m_outEntry, UINT64_MAX);
        // A silent port accepts the message and no reply comes back.
        Entry& e = r.entries[m_outEntry];
        if (e.device) {
            std::vector<std::vector<std::uint8_t>> replies;
            // Zero-delay replies go out now; the others wait in the queue until clockMs + delay.
            // At a clock of 300, a Late reply of 2,500 ms is due at 2800.
            for (auto& m : e.device->respond(data, len)) {
                if (m.delayMs == 0)
                    replies.push_back(std::move(m.bytes));
                else
                    e.later.emplace_back(r.clockMs + m.delayMs, std::move(m.bytes));
            }
            // The filter sees the request and only the immediate replies; queued replies bypass
            // it. It may change or drop replies, and empty ones are skipped below.
            if (e.filter)
                replies = e.filter(std::vector<std::uint8_t>(data, data + len), std::move(replies));
            for (const auto& reply : replies) {
                if (!reply.empty())
                    deliver(r, m_outEntry, reply);
            }
        }
        return true;
    }

    void wait(unsigned int milliseconds) override
    {
        std::function<void(unsigned int)> hook;
        {
            Registry& r = registry();
            std::lock_guard<std::mutex> lock(r.mutex);
            hook = r.waitHook;
            // The clock jumps by the whole wait at once, and every reply due by then goes out
            // before the sleep.
            r.clockMs += milliseconds;
            for (std::size_t entry = 0; entry < r.entries.size(); ++entry) {
                if (r.entries[entry].plugged)
                    deliverLater(r, entry, r.clockMs);
            }
        }
        // The hook or the real sleep runs after the lock is released, so a hook can call back into
        // the registry; std::mutex is not recursive.
        if (hook)
            hook(milliseconds);
        else
            CMidiBackend::wait(milliseconds);
    }

private:
    // Meaningful only while m_outOpen is true.
    std::size_t m_outEntry = 0;
    unsigned m_outGeneration = 0;
    bool m_outOpen = false;
    bool m_inOpen = false;
};

class InProcessLister final : public CMidiPortLister
{
public:
    // Each call reads the registry as it is now, so plugging and unplugging show up at once.
    std::vector<std::string> inputNames() override { return names(true); }
    std::vector<std::string> outputNames() override { return names(false); }
};

std::size_t entryOfDevice(Registry& r, std::size_t number)
{
    if (number >= r.deviceEntries.size())
        throw std::out_of_range("InProcessDevice: no device " + std::to_string(number));
    return r.deviceEntries[number];
}

} // namespace

DeviceEmulator& InProcessDevice::install(const std::string& nameReply)
{
    // Starts from an empty registry; the device returned is number 0.
    uninstall();
    // From here on, every backend and lister the application creates uses the registry.
    setMidiBackendFactory([] { return std::unique_ptr<CMidiBackend>(new InProcessBackend); });
    setMidiPortListerFactory([] { return std::unique_ptr<CMidiPortLister>(new InProcessLister); });
    return add(nameReply);
}

DeviceEmulator& InProcessDevice::add(const std::string& nameReply, const std::string& inputName,
                                     const std::string& outputName)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::string model = DeviceEmulator::modelOf(nameReply);
    Entry e;
    e.device = std::make_unique<DeviceEmulator>(nameReply);
    // An empty name takes the model text, so "KEO25Mini_12" gives ports named "KEO25Mini".
    e.inputName = inputName.empty() ? model : inputName;
    e.outputName = outputName.empty() ? model : outputName;
    r.entries.push_back(std::move(e));
    r.deviceEntries.push_back(r.entries.size() - 1);
    // The emulator sits behind a unique_ptr, so vector growth leaves this reference valid until
    // uninstall.
    return *r.entries.back().device;
}

void InProcessDevice::addSilentPort(const std::string& inputName, const std::string& outputName)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    Entry e;
    // The device stays null and no device number is assigned; an empty name leaves out that
    // direction.
    e.inputName = inputName;
    e.outputName = outputName;
    r.entries.push_back(std::move(e));
}

void InProcessDevice::uninstall()
{
    // The factories are cleared before the registry is, and outside its lock.
    setMidiBackendFactory(nullptr);
    setMidiPortListerFactory(nullptr);
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Backends still open keep their listeners until they close; they no longer match
    // any entry (entries are gone and the generation moved on).
    for (Listener& l : r.listeners)
        l.entry = static_cast<std::size_t>(-1);
    // Clearing the entries destroys the emulators, so references from add() and device() must not
    // be used afterwards.
    r.entries.clear();
    r.deviceEntries.clear();
    // Reset so that a later install sleeps for real unless a new hook is set.
    r.waitHook = nullptr;
    ++r.generation;
}

void InProcessDevice::setReplyFilter(ReplyFilter filter, std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // Replaces any earlier filter; an empty function removes it.
    r.entries[entryOfDevice(r, number)].filter = std::move(filter);
}

void InProcessDevice::setWaitHook(std::function<void(unsigned int)> hook)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.waitHook = std::move(hook);
}

DeviceEmulator& InProcessDevice::device(std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return *r.entries[entryOfDevice(r, number)].device;
}

std::size_t InProcessDevice::deviceCount()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.deviceEntries.size();
}

void InProcessDevice::unplug(std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::size_t entry = entryOfDevice(r, number);
    // The port leaves the lists and later ports' indexes shift down; its queued replies stay,
    // since wait() skips unplugged entries.
    r.entries[entry].plugged = false;
    // Open inputs on it hear nothing more.
    for (Listener& l : r.listeners) {
        // plug() does not reattach these listeners, so an input must be reopened after plugging
        // back in.
        if (l.entry == entry)
            l.entry = static_cast<std::size_t>(-1);
    }
}

void InProcessDevice::plug(std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The port is listed again, and queued replies go out on the next wait(), send() or
    // deliverDelayed().
    r.entries[entryOfDevice(r, number)].plugged = true;
}

bool InProcessDevice::sendFromDevice(const std::vector<std::uint8_t>& message, std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::size_t entry = entryOfDevice(r, number);
    // False when unplugged, when the message is empty, or when no input is open on the port.
    return r.entries[entry].plugged && !message.empty() && deliver(r, entry, message);
}

bool InProcessDevice::deliverDelayed(std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::size_t entry = entryOfDevice(r, number);
    // Reports whether anything was queued, even when unplugged and so nothing was sent.
    const bool any = !r.entries[entry].later.empty();
    if (r.entries[entry].plugged)
        deliverLater(r, entry, UINT64_MAX);
    return any;
}

long long InProcessDevice::portPair(std::size_t number)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::size_t entry = entryOfDevice(r, number);
    unsigned int in = 0, out = 0;
    // Indexes are the port's current positions; -1 when either direction is missing or the port is
    // unplugged.
    if (!indexOf(r, true, entry, in) || !indexOf(r, false, entry, out))
        return -1;
    return static_cast<long long>(make_port_pair(in, out));
}

bool InProcessDevice::connect(CUSBConnect& link, std::size_t number)
{
    const long long pair = portPair(number);
    // Fails without opening the link when the device has no port pair.
    return pair >= 0 && link.open(static_cast<unsigned int>(pair), true);
}

std::vector<std::string> InProcessDevice::inputNames()
{
    return names(true);
}

std::vector<std::string> InProcessDevice::outputNames()
{
    return names(false);
}
