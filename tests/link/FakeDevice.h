/*
 * Emulates the controller's side of the packet protocol for link tests. The helpers convert
 * between plain packets (head 00 59, command, 24-bit length N, payload, inverted-sum checksum) and
 * the 7-bit SysEx frames on the wire. FakeBackend passes each send straight to
 * FakeDevice::receive, which records a Request, builds the reply from the areas map and hands it
 * back through the receiver that openIn stored. Tests steer the exchange through public fields:
 * alter edits or drops replies, answer silences the device, loopback echoes, and refuseOpenIn
 * fails the input port.
 */
#pragma once

// A small in-memory controller behind the MIDI back-end interface: it unpacks each
// request, answers from its memory areas like a device does (synchronously, on the
// sending thread), and records what it was sent.

#include "MidiBackend.h"
#include "MIDITranfer.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// Reverses the 7-bit packing: the first and last wire bytes (the F0/F7 frame) are skipped, and
// each inner byte adds 7 bits above those already held; a byte comes out whenever 8 are gathered.
// For inner bytes 7F 01: acc = 0x7F (7 bits), then 0x7F | 0x01 << 7 = 0xFF (14 bits), so FF comes
// out and 6 zero bits remain. Fewer than 8 bits left at the end are dropped.
inline Bytes unpack7(const Bytes& wire)
{
    Bytes out;
    unsigned int acc = 0, bits = 0;
    for (std::size_t i = 1; i + 1 < wire.size(); ++i) {
        acc |= static_cast<unsigned int>(wire[i]) << bits;
        bits += 7;
        if (bits >= 8) {
            out.push_back(static_cast<std::uint8_t>(acc));
            acc >>= 8;
            bits -= 8;
        }
    }
    return out;
}

inline Bytes pack7(const Bytes& data)
{
    // The output is packed_length(size) + 2 bytes: F0, the bytes pack_8_to_7 writes, and F7.
    Bytes out(CMIDITranfer::packed_length(static_cast<unsigned int>(data.size())) + 2);
    out[0] = 0xF0;
    CMIDITranfer::pack_8_to_7(data.data(), static_cast<unsigned int>(data.size()), out.data() + 1);
    out.back() = 0xF7;
    return out;
}

// Packet with head, command, N, payload and a correct checksum.
inline Bytes makePacket(std::uint8_t cmd, const Bytes& payload)
{
    // N goes out little-endian in three bytes, and the checksum, the complement of the payload's
    // byte sum, is present only when N > 0. Payload {00} sums to 0 and gives 00 59 00 01 00 00 00
    // FF, the success acknowledge; an empty payload gives just the 6 head bytes.
    const auto n = static_cast<unsigned int>(payload.size());
    Bytes p(6 + n + (n ? 1 : 0));
    p[0] = 0x00;
    p[1] = 0x59;
    p[2] = cmd;
    p[3] = std::uint8_t(n);
    p[4] = std::uint8_t(n >> 8);
    p[5] = std::uint8_t(n >> 16);
    std::copy(payload.begin(), payload.end(), p.begin() + 6);
    std::uint8_t sum = 0;
    for (auto b : payload)
        sum = std::uint8_t(sum + b);
    if (n)
        p.back() = std::uint8_t(~sum);
    return p;
}

// Recomputes the checksum in place from the N in bytes 3 to 5, for tests that change a packet's
// bytes; the packet must hold at least 7 + N bytes.
inline void fixChecksum(Bytes& packet)
{
    const unsigned int n = packet[3] | (packet[4] << 8) | (packet[5] << 16);
    std::uint8_t sum = 0;
    for (unsigned int i = 0; i < n; ++i)
        sum = std::uint8_t(sum + packet[6 + i]);
    packet[6 + n] = std::uint8_t(~sum);
}

struct FakeDevice
{
    // One message the device got: wire is the raw bytes; command, type, address and length stay 0
    // unless the unpacked packet is long enough to hold them, and data is filled only for writes.
    struct Request
    {
        std::uint8_t command = 0;
        std::uint8_t type = 0;
        std::uint32_t address = 0;
        std::uint32_t length = 0;
        Bytes data;
        Bytes wire;
    };

    std::string nameText = "KEO25Mini_12";
    // Memory keyed by the packet's type byte: reads past an area's end answer 0 and writes past it
    // grow it. FLASH_USER reaches type 5, FLASH_GLOBAL 4 and FLASH_PAD_CALIB 3, as the builder
    // rows in tst_link show.
    std::map<int, Bytes> areas{{3, Bytes(512)}, {4, Bytes(64)}, {5, Bytes(160000)}};
    std::vector<Request> requests;
    // Zero-length writes per type, which this device takes as saves.
    std::map<int, int> saves;
    // May change the reply packet before it goes out; clearing it sends nothing.
    std::function<void(const Request&, Bytes& packet)> alter;
    // When false, requests are still recorded and passed to alter, but no reply is delivered.
    bool answer = true;
    bool loopback = false;   // echo every message instead of answering

    // Back-end state.
    CMidiBackend::Receiver receiver = nullptr;
    void* user = nullptr;
    bool outOpen = false, inOpen = false;
    int outIndex = -1, inIndex = -1;
    bool refuseOpenIn = false;
    std::vector<std::string> calls;

    // Hands bytes to the link's input callback as if the port had received them; with no open
    // input they are lost without trace.
    void deliver(const Bytes& wire)
    {
        if (receiver && inOpen)
            receiver(wire.data(), wire.size(), user);
    }
    void deliverPacket(const Bytes& packet) { deliver(pack7(packet)); }

    std::vector<Request> of(std::uint8_t command) const
    {
        std::vector<Request> list;
        for (const auto& r : requests)
            if (r.command == command)
                list.push_back(r);
        return list;
    }

    // Loopback returns every message untouched and records nothing. Otherwise every message is
    // recorded, but only a framed message that unpacks to at least 7 bytes with head 00 59 is
    // parsed and possibly answered.
    void receive(const unsigned char* data, unsigned int len)
    {
        if (loopback) {
            deliver(Bytes(data, data + len));
            return;
        }
        Request r;
        r.wire.assign(data, data + len);
        if (len < 2 || data[0] != 0xF0 || data[len - 1] != 0xF7) {
            requests.push_back(r);
            return;
        }
        const Bytes p = unpack7(r.wire);
        if (p.size() < 7 || p[0] != 0x00 || p[1] != 0x59) {
            requests.push_back(r);
            return;
        }
        r.command = p[2];
        auto u32 = [&](std::size_t o) { return p[o] | (p[o + 1] << 8) | (p[o + 2] << 16) | (std::uint32_t(p[o + 3]) << 24); };
        auto u24 = [&](std::size_t o) { return std::uint32_t(p[o] | (p[o + 1] << 8) | (p[o + 2] << 16)); };
        if (p.size() >= 11) {
            r.type = p[6];
            r.address = u32(7);
        }
        Bytes reply;
        auto ack = [](std::uint8_t code) { return makePacket(0x00, {code}); };
        switch (r.command) {
        case 0x11: {
            Bytes payload(27, 0);
            for (std::size_t i = 0; i < nameText.size() && i < 24; ++i)
                payload[i] = std::uint8_t(nameText[i]);
            reply = makePacket(0x11, payload);
            break;
        }
        // A request too short for its fields is recorded and gets no answer.
        case 0x22: {
            if (p.size() < 14)
                break;
            // The 24-bit length at offset 11 must be backed by that many data bytes from offset
            // 14; otherwise the write is recorded and gets no answer.
            r.length = u24(11);
            if (p.size() < 14 + std::size_t(r.length))
                break;
            r.data.assign(p.begin() + 14, p.begin() + 14 + r.length);
            Bytes& area = areas[r.type];
            // A zero-length write is the save request: it counts a save and leaves the area as it
            // is; any other write copies its data, growing the area first when it ends past it.
            if (r.length == 0) {
                ++saves[r.type];
            } else {
                if (area.size() < r.address + r.length)
                    area.resize(r.address + r.length);
                std::copy(r.data.begin(), r.data.end(), area.begin() + r.address);
            }
            reply = ack(0);
            break;
        }
        case 0x23: {
            if (p.size() < 14)
                break;
            r.length = u24(11);
            // The reply repeats the request's 8 field bytes (type, address, length) ahead of the
            // data.
            Bytes payload(p.begin() + 6, p.begin() + 14);
            Bytes& area = areas[r.type];
            for (std::uint32_t i = 0; i < r.length; ++i)
                payload.push_back(r.address + i < area.size() ? area[r.address + i] : 0);
            reply = makePacket(0x23, payload);
            break;
        }
        case 0x21:
            reply = ack(0);
            break;
        case 0x24: {
            if (p.size() < 15)
                break;
            // Here the length is 32 bits, so the request needs 15 bytes. The sum stops at the
            // area's end and goes out as two bytes, low first, so only its low 16 bits reach the
            // link.
            r.length = u32(11);
            unsigned int sum = 0;
            const Bytes& area = areas[r.type];
            for (std::uint32_t i = 0; i < r.length && r.address + i < area.size(); ++i)
                sum += area[r.address + i];
            Bytes payload(p.begin() + 6, p.begin() + 15);
            payload.push_back(std::uint8_t(sum));
            payload.push_back(std::uint8_t(sum >> 8));
            reply = makePacket(0x24, payload);
            break;
        }
        default:
            break;
        }
        // The request is recorded before alter runs, and alter runs before delivery, so anything
        // alter delivers reaches the link ahead of the reply; a reply alter empties is not sent.
        requests.push_back(r);
        if (alter)
            alter(r, reply);
        if (answer && !reply.empty())
            deliverPacket(reply);
    }
};

class FakeBackend : public CMidiBackend
{
public:
    explicit FakeBackend(FakeDevice& device) : m_device(device) {}
    // Detaches the device from the link's callback, so a delivery made after the backend is gone
    // reaches nothing.
    ~FakeBackend() override { m_device.receiver = nullptr; m_device.inOpen = m_device.outOpen = false; }

    bool openOut(unsigned int index, std::string&) override
    {
        closeOut();
        m_device.calls.push_back("openOut " + std::to_string(index));
        m_device.outIndex = int(index);
        m_device.outOpen = true;
        return true;
    }
    // Any earlier input is closed first; the attempt is logged even when refuseOpenIn makes it
    // fail, and then no receiver is stored.
    bool openIn(unsigned int index, Receiver receiver, void* user, std::string& error) override
    {
        closeIn();
        m_device.calls.push_back("openIn " + std::to_string(index));
        if (m_device.refuseOpenIn) {
            error = "no such input port";
            return false;
        }
        m_device.inIndex = int(index);
        m_device.receiver = receiver;
        m_device.user = user;
        m_device.inOpen = true;
        return true;
    }
    void closeOut() override
    {
        if (m_device.outOpen)
            m_device.calls.push_back("closeOut");
        m_device.outOpen = false;
    }
    void closeIn() override
    {
        if (m_device.inOpen)
            m_device.calls.push_back("closeIn");
        m_device.inOpen = false;
        m_device.receiver = nullptr;
    }
    bool isOutOpen() const override { return m_device.outOpen; }
    bool isInOpen() const override { return m_device.inOpen; }
    // The device answers inside this call, so a reply can already be in the link's input before
    // send returns; the result is always true.
    bool send(const unsigned char* data, unsigned int len, std::string&) override
    {
        m_device.receive(data, len);
        return true;
    }

private:
    FakeDevice& m_device;
};
