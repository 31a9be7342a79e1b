/*
 * Simulates a device on the far side of a MIDI link for tests. Each incoming SysEx message is
 * unpacked from 7-bit form, checked as a packet of header 00 59, command, 3-byte little-endian
 * length, payload and inverted-sum checksum, and answered from per-area memory buffers whose sizes
 * come from the model in the name reply. respond() logs every incoming message as a Request,
 * builds the reply with answer(), then lets the armed fault rule alter, delay, duplicate or drop
 * it; receive() keeps only the replies due at once. One mutex guards memory, the request log, the
 * fault rule and the settings, so a test can inspect state from another thread while messages
 * arrive.
 */
#include "DeviceEmulator.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::uint8_t kHead0 = 0x00;
constexpr std::uint8_t kHead1 = 0x59;
constexpr std::uint8_t kCmdRespond = 0x00;
constexpr std::uint8_t kCmdName = 0x11;
constexpr std::uint8_t kCmdErase = 0x21;
constexpr std::uint8_t kCmdWrite = 0x22;
constexpr std::uint8_t kCmdRead = 0x23;
constexpr std::uint8_t kCmdChecksum = 0x24;

constexpr std::size_t kNameTextSize = 24;   // reply bytes 6..29
constexpr std::size_t kNamePayloadSize = 27; // name text and three unused bytes

// Reads bytes little-endian from p[at] onward: at=3, bytes=3 over 10 02 00 gives 0x000210 = 528.
// The caller must ensure p holds at+bytes elements.
std::uint32_t le(const std::vector<std::uint8_t>& p, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[at + i];
    return v;
}

// Appends the low bytes of v, least significant first; higher bits are dropped.
void putLe(std::vector<std::uint8_t>& p, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        p.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A one-byte reply under command 0x00. Throughout answer(), code 0 marks success and code 1 a
// rejected request.
std::vector<std::uint8_t> acknowledge(std::uint8_t code)
{
    return makeDevicePacket(kCmdRespond, {code});
}

} // namespace

// Packs 8-bit data into 7-bit bytes, least significant bits first, framed by F0 and F7. Example:
// the single byte FF gives 7F (its low seven bits) and then 01 (the leftover bit), so the wire is
// F0 7F 01 F7. The reserve is ceil(len*8/7) plus the two frame bytes.
std::vector<std::uint8_t> packSysex(const std::uint8_t* data, std::size_t len)
{
    std::vector<std::uint8_t> out;
    out.reserve(2 + (len * 8 + 6) / 7);
    out.push_back(0xF0);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < len; ++i) {
        acc |= static_cast<std::uint32_t>(data[i]) << bits;
        bits += 8;
        while (bits >= 7) {
            out.push_back(static_cast<std::uint8_t>(acc & 0x7F));
            acc >>= 7;
            bits -= 7;
        }
    }
    // Leftover bits that do not fill seven still get a byte of their own.
    if (bits != 0)
        out.push_back(static_cast<std::uint8_t>(acc & 0x7F));
    out.push_back(0xF7);
    return out;
}

// Reverses packSysex. Any F0 is skipped, the first F7 ends the scan, and each wire byte adds 7
// bits; a byte is emitted once 8 bits have gathered, so 7F 01 yields FF and the 6 leftover zero
// bits are discarded.
std::vector<std::uint8_t> unpackSysex(const std::uint8_t* wire, std::size_t len)
{
    std::vector<std::uint8_t> out;
    out.reserve(len * 7 / 8);
    std::uint32_t acc = 0;
    int bits = 0;
    for (std::size_t i = 0; i < len; ++i) {
        const std::uint8_t b = wire[i];
        if (b == 0xF0)
            continue;
        if (b == 0xF7)
            break;
        acc |= static_cast<std::uint32_t>(b & 0x7F) << bits;
        bits += 7;
        if (bits >= 8) {
            out.push_back(static_cast<std::uint8_t>(acc & 0xFF));
            acc >>= 8;
            bits -= 8;
        }
    }
    return out;
}

// The packet is 00 59, the command, the payload length as 3 little-endian bytes, the payload, and
// then the complement of the payload's byte sum. It is always payload+7 bytes long, and an empty
// payload carries checksum FF.
std::vector<std::uint8_t> makeDevicePacket(std::uint8_t command, const std::vector<std::uint8_t>& payload)
{
    std::vector<std::uint8_t> p;
    p.reserve(payload.size() + 7);
    p.push_back(kHead0);
    p.push_back(kHead1);
    p.push_back(command);
    putLe(p, static_cast<std::uint32_t>(payload.size()), 3);
    std::uint8_t sum = 0;
    for (std::uint8_t b : payload) {
        p.push_back(b);
        sum = static_cast<std::uint8_t>(sum + b);
    }
    p.push_back(static_cast<std::uint8_t>(~sum));
    return p;
}

// Each area the model needs starts zero-filled.
DeviceEmulator::DeviceEmulator(const std::string& nameReply)
    : m_nameReply(nameReply)
{
    for (const auto& area : areaSizesFor(modelOf(nameReply)))
        m_areas[area.first].assign(area.second, 0);
}

// The model is the text before the first '_', or the whole string when it has none.
std::string DeviceEmulator::modelOf(const std::string& nameReply)
{
    return nameReply.substr(0, nameReply.find('_'));
}

// Matching ignores case and runs through every family, so a later match wins; an unknown model
// falls back to 100 global and 151320 preset bytes. Area 3 is always 256 bytes, area 4 takes the
// global size and area 5 the preset size.
std::map<int, std::size_t> DeviceEmulator::areaSizesFor(const std::string& modelOrReply)
{
    struct Family {
        std::vector<const char*> models;
        std::size_t global;
        std::size_t presets;
    };
    static const std::vector<Family> families = {
        {{"KEO25", "TRK25", "BRIOKEY25", "KEO25V2", "Helior-25"}, 20, 3792},
        {{"KEO25Mini", "QWMICRO25", "PetiKey25", "RO-STAGEKEY25-MINI"}, 16, 93},
        {{"Pav-Pad", "TRP16", "BRIOPAD", "RO-STAGEPAD16", "NIVOPAD PRO"}, 12, 28312},
        {{"PAV-PAD Pocket", "RO-STAGEPAD-MINI"}, 8, 11724},
        {{"NIVOPAD MINI"}, 12, 18892},
        {{"PAV-MIXER", "PavMixer", "TRX8", "BRIOCON", "RO-STAGEFADE8", "NIVOCTRL"}, 1, 6282},
        {{"KEO25II", "TRK25Pro", "RO-STAGEKEY25"}, 20, 20032},
        {{"KEO-37 Pro", "NIVOKEY-37 PLAY", "KEO-37 Elite", "JOLA-37"}, 100, 151320},
    };
    const std::string wanted = lower(modelOf(modelOrReply));
    std::size_t global = 100;
    std::size_t presets = 151320;
    for (const auto& family : families) {
        for (const char* model : family.models) {
            if (lower(model) == wanted) {
                global = family.global;
                presets = family.presets;
            }
        }
    }
    return {{3, 256}, {4, global}, {5, presets}};
}

// The name is lower-cased before lookup. On an unknown name, fault is left untouched and false is
// returned.
bool DeviceEmulator::faultFromName(const std::string& name, Fault& fault)
{
    static const std::map<std::string, Fault> names = {
        {"none", Fault::None},
        {"noreply", Fault::NoReply},
        {"badchecksum", Fault::BadChecksum},
        {"wrongaddress", Fault::WrongAddress},
        {"nack", Fault::NackCode},
        {"truncated", Fault::Truncated},
        {"channelfirst", Fault::ChannelFirst},
        {"doubled", Fault::Doubled},
        {"late", Fault::Late},
    };
    const auto it = names.find(lower(name));
    if (it == names.end())
        return false;
    fault = it->second;
    return true;
}

void DeviceEmulator::setFault(Fault fault, std::uint8_t command, int count, int skip)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative skip is stored as zero.
    m_fault = FaultRule{fault, command, count, std::max(skip, 0)};
}

// Called from respond() with m_mutex held. A rule with command 0 matches every command. The first
// skip matching calls pass clean, and each later one gets the fault; a positive count disarms the
// rule when it reaches zero, while a negative one never does. Example: count 2 and skip 1 leave
// the first matching request clean and hit the next two.
DeviceEmulator::Fault DeviceEmulator::takeFault(std::uint8_t command)
{
    if (m_fault.fault == Fault::None || m_fault.count == 0)
        return Fault::None;
    if (m_fault.command != 0 && m_fault.command != command)
        return Fault::None;
    if (m_fault.skip > 0) {
        --m_fault.skip;
        return Fault::None;
    }
    const Fault fault = m_fault.fault;
    if (m_fault.count > 0 && --m_fault.count == 0)
        m_fault.fault = Fault::None;
    return fault;
}

void DeviceEmulator::setLateDelay(std::uint32_t milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lateMs = milliseconds;
}

std::uint32_t DeviceEmulator::lateDelay() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lateMs;
}

// Replies with a nonzero delay are dropped: the second Doubled copy always, and the Late reply
// unless the late delay is 0.
std::vector<std::vector<std::uint8_t>> DeviceEmulator::receive(const std::uint8_t* data, std::size_t len)
{
    std::vector<std::vector<std::uint8_t>> out;
    for (Message& m : respond(data, len)) {
        if (m.delayMs == 0)
            out.push_back(std::move(m.bytes));
    }
    return out;
}

std::vector<DeviceEmulator::Message> DeviceEmulator::respond(const std::uint8_t* data, std::size_t len)
{
    std::vector<Message> out;
    if (data == nullptr || len == 0)
        return out;

    std::lock_guard<std::mutex> lock(m_mutex);
    Request request;
    request.wire.assign(data, data + len);
    if (data[0] != 0xF0) {
        // Channel and real-time messages: recorded, never answered.
        m_requests.push_back(std::move(request));
        return out;
    }

    const std::vector<std::uint8_t> packet = unpackSysex(data, len);
    // A packet needs at least its seven framing bytes and the 00 59 header; anything else is
    // logged as a plain message and not answered.
    if (packet.size() < 7 || packet[0] != kHead0 || packet[1] != kHead1) {
        m_requests.push_back(std::move(request));
        return out;
    }
    request.packet = true;
    request.command = packet[2];

    // The reply is built before the fault is taken, so a write or erase changes memory even when
    // its reply is then dropped or replaced.
    std::vector<std::uint8_t> reply = answer(packet, request);
    const Fault fault = takeFault(request.command);
    // The request enters the log only after answer() has filled in its type, address, length and
    // data.
    m_requests.push_back(std::move(request));

    switch (fault) {
    case Fault::NoReply:
        return out;
    case Fault::NackCode:
        // A NAK replaces whatever reply answer() built, even a successful one.
        reply = acknowledge(1);
        break;
    case Fault::BadChecksum:
        // Bumping the last byte breaks the packet checksum; the F7 framing is added later, so it
        // stays intact.
        reply.back() = static_cast<std::uint8_t>(reply.back() + 1);
        break;
    case Fault::WrongAddress:
        // Only read and checksum replies carry an address; acknowledgements pass unchanged. For
        // example, address 0x100 is echoed as 0x101.
        if ((reply[2] == kCmdRead || reply[2] == kCmdChecksum) && reply.size() >= 11) {
            // Address at 7..10; keep the checksum right so only the echo is wrong.
            const std::uint32_t address = le(reply, 7, 4) + 1;
            for (int i = 0; i < 4; ++i)
                reply[7 + i] = static_cast<std::uint8_t>(address >> (8 * i));
            const std::uint32_t n = le(reply, 3, 3);
            std::uint8_t sum = 0;
            for (std::uint32_t i = 0; i < n; ++i)
                sum = static_cast<std::uint8_t>(sum + reply[6 + i]);
            reply[6 + n] = static_cast<std::uint8_t>(~sum);
        }
        break;
    case Fault::ChannelFirst:
        // A note-on and a clock byte go out, undelayed, before the reply.
        out.push_back({{0x90, 0x3C, 0x64}});
        out.push_back({{0xF8}});
        break;
    case Fault::Truncated:
    case Fault::Doubled:
    case Fault::Late:
    case Fault::None:
        break;
    }

    std::vector<std::uint8_t> wire = packSysex(reply.data(), reply.size());
    // Removes the two wire bytes just before F7, so the frame still ends properly; a wire of four
    // bytes or fewer is left whole.
    if (fault == Fault::Truncated && wire.size() > 4)
        wire.erase(wire.end() - 3, wire.end() - 1);
    // Doubled sends an undelayed copy first, then the same bytes again with a 1 ms delay.
    if (fault == Fault::Doubled)
        out.push_back({wire, 0});
    out.push_back({std::move(wire), fault == Fault::Late ? m_lateMs : fault == Fault::Doubled ? 1u : 0u});
    return out;
}

// A request is rejected with code 1 when its declared length disagrees with the packet size or its
// checksum fails; an empty payload skips the checksum test. The request's type, address, length
// and data are filled in as they are parsed.
std::vector<std::uint8_t> DeviceEmulator::answer(const std::vector<std::uint8_t>& packet, Request& request)
{
    const std::uint32_t n = le(packet, 3, 3);
    if (packet.size() != 7 + static_cast<std::size_t>(n))
        return acknowledge(1);
    if (n > 0) {
        std::uint8_t sum = 0;
        for (std::uint32_t i = 0; i < n; ++i)
            sum = static_cast<std::uint8_t>(sum + packet[6 + i]);
        if (static_cast<std::uint8_t>(~sum) != packet[6 + n])
            return acknowledge(1);
    }

    // The name reply carries the first 24 bytes of the name string, zero-padded to 27 bytes; a
    // longer name is cut.
    if (request.command == kCmdName) {
        std::vector<std::uint8_t> payload(kNamePayloadSize, 0);
        const std::size_t textLen = std::min(m_nameReply.size(), kNameTextSize);
        std::copy(m_nameReply.begin(), m_nameReply.begin() + textLen, payload.begin());
        return makeDevicePacket(kCmdName, payload);
    }

    // Every other command starts its payload with type and address.
    if (n < 5)
        return acknowledge(1);
    // The type byte is payload byte 0 and the address payload bytes 1..4, little-endian. An
    // unknown area counts as size 0.
    request.type = packet[6];
    request.address = le(packet, 7, 4);
    auto area = m_areas.find(request.type);
    const std::uint64_t address = request.address;
    const std::uint64_t size = area == m_areas.end() ? 0 : area->second.size();

    switch (request.command) {
    case kCmdErase:
        // An erase payload is exactly type and address. Everything from the address to the end of
        // the area becomes FF, and an address equal to the size is accepted and erases nothing.
        if (n != 5 || area == m_areas.end() || address > size)
            return acknowledge(1);
        std::fill(area->second.begin() + static_cast<std::ptrdiff_t>(address), area->second.end(), 0xFF);
        return acknowledge(0);

    case kCmdWrite: {
        if (n < 8)
            return acknowledge(1);
        // A write payload is type, address, a 3-byte length at payload bytes 5..7, then the data;
        // the declared size must equal 8+length.
        request.length = le(packet, 11, 3);
        if (n != 8 + request.length || area == m_areas.end())
            return acknowledge(1);
        request.data.assign(packet.begin() + 14, packet.begin() + 14 + request.length);
        // A zero-length write counts as a save of its area and is accepted before any bounds
        // check, so its address can be anything.
        if (request.length == 0) {
            ++m_saves[request.type];
            return acknowledge(0);
        }
        if (address + request.length > size)
            return acknowledge(1);
        std::copy(request.data.begin(), request.data.end(), area->second.begin() + static_cast<std::ptrdiff_t>(address));
        return acknowledge(0);
    }

    // A read takes exactly 8 payload bytes and at most kMaxReadData bytes of data. The reply
    // echoes those 8 bytes, then the requested memory.
    case kCmdRead: {
        if (n != 8)
            return acknowledge(1);
        request.length = le(packet, 11, 3);
        if (area == m_areas.end() || request.length > kMaxReadData || address + request.length > size)
            return acknowledge(1);
        std::vector<std::uint8_t> payload(packet.begin() + 6, packet.begin() + 14);
        payload.insert(payload.end(), area->second.begin() + static_cast<std::ptrdiff_t>(address),
                       area->second.begin() + static_cast<std::ptrdiff_t>(address + request.length));
        return makeDevicePacket(kCmdRead, payload);
    }

    // A checksum request has a 4-byte length. The reply echoes the 9 request bytes, then the low
    // 16 bits of the byte sum, little-endian: 300 bytes of FF sum to 76500 = 0x12AD4, which is
    // sent as D4 2A.
    case kCmdChecksum: {
        if (n != 9)
            return acknowledge(1);
        request.length = le(packet, 11, 4);
        if (area == m_areas.end() || address + request.length > size)
            return acknowledge(1);
        std::uint32_t sum = 0;
        for (std::uint32_t i = 0; i < request.length; ++i)
            sum += area->second[address + i];
        std::vector<std::uint8_t> payload(packet.begin() + 6, packet.begin() + 15);
        putLe(payload, sum & 0xFFFF, 2);
        return makeDevicePacket(kCmdChecksum, payload);
    }

    default:
        return acknowledge(1);
    }
}

std::string DeviceEmulator::nameReply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nameReply;
}

void DeviceEmulator::setNameReply(const std::string& nameReply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nameReply = nameReply;
}

std::size_t DeviceEmulator::areaSize(int area) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_areas.find(area);
    return it == m_areas.end() ? 0 : it->second.size();
}

// Growing adds zero bytes and shrinking drops the tail; an unknown area is created.
void DeviceEmulator::setAreaSize(int area, std::size_t size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_areas[area].resize(size, 0);
}

std::vector<std::uint8_t> DeviceEmulator::memory(int area) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_areas.find(area);
    return it == m_areas.end() ? std::vector<std::uint8_t>() : it->second;
}

// Copies as many bytes as fit and returns true only when all of them fit. Empty input counts as
// success even for an unknown area or an address past the end.
bool DeviceEmulator::setMemory(int area, std::uint32_t address, const std::vector<std::uint8_t>& bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_areas.find(area);
    if (it == m_areas.end())
        return bytes.empty();
    std::vector<std::uint8_t>& mem = it->second;
    if (address >= mem.size())
        return bytes.empty();
    const std::size_t n = std::min(bytes.size(), mem.size() - address);
    std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n), mem.begin() + address);
    return n == bytes.size();
}

std::vector<DeviceEmulator::Request> DeviceEmulator::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::size_t DeviceEmulator::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

// Lets a test take the requests logged after a mark taken from requestCount(); a mark at or past
// the end gives none.
std::vector<DeviceEmulator::Request> DeviceEmulator::requestsSince(std::size_t first) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (first >= m_requests.size())
        return {};
    return std::vector<Request>(m_requests.begin() + static_cast<std::ptrdiff_t>(first), m_requests.end());
}

void DeviceEmulator::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

// Counts the zero-length writes made to each area.
int DeviceEmulator::saveCount(int area) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_saves.find(area);
    return it == m_saves.end() ? 0 : it->second;
}
