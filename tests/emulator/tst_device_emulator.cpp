/*
 * Checks DeviceEmulator byte for byte: the 7-bit SysEx packing; the replies to name, read, write,
 * save, erase and checksum requests; refusals; injected faults and their timing; per-model area
 * sizes; and use from two threads. Small helpers build request payloads by hand and pack them with
 * packSysex. They pass the wire bytes to receive() or respond() and unpack the single reply, which
 * is compared as hex text. Each test builds its own emulator from a model name, so no state
 * carries between tests, and the request log is read afterwards to see what the device recorded.
 */
#include "DeviceEmulator.h"

#include <QtTest>

#include <atomic>
#include <random>
#include <thread>

using Bytes = std::vector<std::uint8_t>;
// Registered so that QFETCH and QCOMPARE can carry byte vectors and Fault values in data-driven
// rows.
Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(DeviceEmulator::Fault)

namespace {

// Parses space-separated hex tokens. Repeated spaces give empty tokens, which are skipped; a token
// that does not parse becomes 0 through toUInt; each value is cut to its low 8 bits.
Bytes hexBytes(const char* text)
{
    Bytes out;
    for (const QByteArray& token : QByteArray(text).split(' ')) {
        if (!token.isEmpty())
            out.push_back(static_cast<std::uint8_t>(token.toUInt(nullptr, 16)));
    }
    return out;
}

// Renders bytes as upper-case two-digit hex joined by single spaces, the same format hexBytes
// reads, so failed comparisons print readable output.
QString hexText(const Bytes& bytes)
{
    QStringList parts;
    for (std::uint8_t b : bytes)
        parts << QString::asprintf("%02X", b);
    return parts.join(' ');
}

// Wraps a device packet for the wire; the result is F0, the 7-bit body, then F7, as the packing
// rows show.
Bytes packed(const Bytes& packet)
{
    return packSysex(packet.data(), packet.size());
}

// Request builders written out byte by byte, as the editor sends them.
Bytes readRequest(std::uint8_t type, std::uint32_t address, std::uint32_t n)
{
    // Payload layout is type, then address as four little-endian bytes, then count as three; bits
    // of n above 24 are lost. For address 150000 (0x249F0) the address bytes are F0 49 02 00.
    Bytes payload{type};
    for (int i = 0; i < 4; ++i)
        payload.push_back(static_cast<std::uint8_t>(address >> (8 * i)));
    for (int i = 0; i < 3; ++i)
        payload.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    return makeDevicePacket(0x23, payload);
}

Bytes writeRequest(std::uint8_t type, std::uint32_t address, const Bytes& data)
{
    Bytes payload{type};
    for (int i = 0; i < 4; ++i)
        payload.push_back(static_cast<std::uint8_t>(address >> (8 * i)));
    // The count comes from data.size(), so this builder always agrees with its data; rows that
    // need a disagreement are written out in hex instead.
    const auto n = static_cast<std::uint32_t>(data.size());
    for (int i = 0; i < 3; ++i)
        payload.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    payload.insert(payload.end(), data.begin(), data.end());
    return makeDevicePacket(0x22, payload);
}

// Packs and feeds one request; the messages returned are still packed.
std::vector<Bytes> send(DeviceEmulator& device, const Bytes& packet)
{
    const Bytes wire = packed(packet);
    return device.receive(wire.data(), wire.size());
}

// The single reply to a request, unpacked; fails the test if there is not exactly one.
Bytes onlyReply(DeviceEmulator& device, const Bytes& packet)
{
    const auto replies = send(device, packet);
    if (replies.size() != 1) {
        // Returns an empty vector instead of failing here, so the caller's comparison fails and
        // concurrentUse can count the miss.
        qWarning("expected one reply, got %d", int(replies.size()));
        return {};
    }
    return unpackSysex(replies[0].data(), replies[0].size());
}

// Acknowledges carry status 00 for success and 01 for refusal, each followed by the NOT of the
// payload sum: FF and FE.
const Bytes kAckOk = hexBytes("00 59 00 01 00 00 00 FF");
const Bytes kAckFail = hexBytes("00 59 00 01 00 00 01 FE");

} // namespace

class TestDeviceEmulator : public QObject
{
    Q_OBJECT

private slots:
    void packing_data();
    void packing();
    void packRoundTrip();

    void nameReplyIsByteExact();
    void writeWorkedExample();
    void readWorkedExample();
    void saveEraseChecksum();
    void refusedRequests_data();
    void refusedRequests();
    void otherMessagesAreRecordedNotAnswered();

    void faults_data();
    void faults();
    void faultCountSkipAndCommand();
    void timingFaults();

    void areaSizes_data();
    void areaSizes();
    void setMemoryCutsAtTheEnd();
    void concurrentUse();
};

void TestDeviceEmulator::packing_data()
{
    QTest::addColumn<Bytes>("data");
    QTest::addColumn<Bytes>("wire");
    // 24 data bits need ceil(24/7) = 4 wire bytes, plus the F0 and F7 framing, giving 6 bytes.
    QTest::newRow("three bytes") << hexBytes("81 02 FF") << hexBytes("F0 01 05 7C 07 F7");
    // An empty body still gets both framing bytes.
    QTest::newRow("empty") << Bytes{} << hexBytes("F0 F7");
    QTest::newRow("one byte") << hexBytes("FF") << hexBytes("F0 7F 01 F7");
    QTest::newRow("name query") << hexBytes("00 59 11 00 00 00 FF") << hexBytes("F0 00 32 45 00 00 00 40 7F F7");
    QTest::newRow("write one byte")
        << hexBytes("00 59 22 09 00 00 05 12 00 00 00 01 00 00 40 A7")
        << hexBytes("F0 00 32 09 49 00 00 40 02 12 00 00 00 10 00 00 00 40 4E 02 F7");
}

void TestDeviceEmulator::packing()
{
    QFETCH(Bytes, data);
    QFETCH(Bytes, wire);
    QCOMPARE(hexText(packSysex(data.data(), data.size())), hexText(wire));
    QCOMPARE(hexText(unpackSysex(wire.data(), wire.size())), hexText(data));
}

void TestDeviceEmulator::packRoundTrip()
{
    std::mt19937 random(7);
    // Lengths 0 to 1,039 cover every remainder of len*8 modulo 7, and the fixed seed keeps
    // failures repeatable.
    for (std::size_t len = 0; len <= 1039; ++len) {
        Bytes data(len);
        for (auto& b : data)
            b = static_cast<std::uint8_t>(random());
        const Bytes wire = packSysex(data.data(), data.size());
        // Each wire byte carries 7 data bits, so the body is ceil(len*8/7) bytes; for 1,024 bytes
        // that is (8192 + 6) / 7 = 1,171, plus 2 framing bytes.
        QCOMPARE(wire.size(), 2 + (len * 8 + 6) / 7);
        // Only the framing bytes may have the top bit set; every byte between them must be a 7-bit
        // value.
        for (std::size_t i = 1; i + 1 < wire.size(); ++i)
            QVERIFY(wire[i] < 0x80);
        QVERIFY2(unpackSysex(wire.data(), wire.size()) == data, qPrintable(QString::number(len)));
    }
}

void TestDeviceEmulator::nameReplyIsByteExact()
{
    DeviceEmulator device("KEO25Mini_12");
    // The name query has an empty payload, so its checksum is NOT 0 = FF.
    const auto replies = send(device, hexBytes("00 59 11 00 00 00 FF"));
    QCOMPARE(replies.size(), std::size_t(1));
    QCOMPARE(hexText(replies[0]),
             QStringLiteral("F0 00 32 45 58 01 00 40 25 45 1E 49 29 53 29 1A 37 69 3E 45 11 03 00 00 00 00 00 00 "
                            "00 00 00 00 00 00 00 00 00 00 40 1A F7"));
    const Bytes reply = unpackSysex(replies[0].data(), replies[0].size());
    // A 6-byte header, N = 0x1B = 27 payload bytes and one checksum give 34; the name fills the
    // first 12 payload bytes.
    QCOMPARE(reply.size(), std::size_t(34));
    QCOMPARE(hexText(Bytes(reply.begin(), reply.begin() + 6)), QStringLiteral("00 59 11 1B 00 00"));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(reply.data()) + 6, 12), QByteArray("KEO25Mini_12"));
    QCOMPARE(reply[33], std::uint8_t(0x6A));

    const auto log = device.requests();
    QCOMPARE(log.size(), std::size_t(1));
    // The log keeps the packed wire bytes and the parsed command of each device packet it
    // received.
    QVERIFY(log[0].packet);
    QCOMPARE(log[0].command, std::uint8_t(0x11));
    QCOMPARE(hexText(log[0].wire), QStringLiteral("F0 00 32 45 00 00 00 40 7F F7"));
}

void TestDeviceEmulator::writeWorkedExample()
{
    DeviceEmulator device("Pav-Pad_3");
    // Raw wire of the 'write one byte' row: area 5, address 0x12, one byte 0x40, checksum NOT(05 +
    // 12 + 01 + 40) = NOT 0x58 = 0xA7.
    const Bytes wire = hexBytes("F0 00 32 09 49 00 00 40 02 12 00 00 00 10 00 00 00 40 4E 02 F7");
    const auto replies = device.receive(wire.data(), wire.size());
    QCOMPARE(replies.size(), std::size_t(1));
    // An 8-byte acknowledge packs to 12 wire bytes.
    QCOMPARE(hexText(replies[0]), QStringLiteral("F0 00 32 01 08 00 00 00 00 7F 01 F7"));
    QCOMPARE(device.memory(5)[0x12], std::uint8_t(0x40));
    // The neighbouring byte stays 0, so only the addressed byte was written.
    QCOMPARE(device.memory(5)[0x11], std::uint8_t(0));

    const auto request = device.requests().at(0);
    QCOMPARE(request.command, std::uint8_t(0x22));
    QCOMPARE(request.type, std::uint8_t(5));
    QCOMPARE(request.address, std::uint32_t(0x12));
    QCOMPARE(request.length, std::uint32_t(1));
    QCOMPARE(hexText(request.data), QStringLiteral("40"));
    // A write alone does not count as a save.
    QCOMPARE(device.saveCount(5), 0);
}

void TestDeviceEmulator::readWorkedExample()
{
    DeviceEmulator device("KEO25_3");
    Bytes global(20);
    for (int i = 0; i < 20; ++i)
        global[i] = static_cast<std::uint8_t>(0x10 + i);
    QVERIFY(device.setMemory(4, 0, global));

    // Reads 0x14 = 20 bytes of area 4 from address 0; the checksum is NOT(04 + 14) = E7.
    const Bytes request = hexBytes("00 59 23 08 00 00 04 00 00 00 00 14 00 00 E7");
    const Bytes reply = onlyReply(device, request);
    // The reply is a 14-byte header echoing the request with N = 0x1C = 28 (8 + 20 data), then 20
    // data bytes and one checksum: 35.
    QCOMPARE(reply.size(), std::size_t(35));
    QCOMPARE(hexText(Bytes(reply.begin(), reply.begin() + 14)), QStringLiteral("00 59 23 1C 00 00 04 00 00 00 00 14 00 00"));
    QCOMPARE(hexText(Bytes(reply.begin() + 14, reply.begin() + 34)), hexText(global));
    // 04 + 14 + (0x10 + ... + 0x23) = 0x18 + 0x1FE -> low byte 0x16, NOT -> 0xE9
    QCOMPARE(reply[34], std::uint8_t(0xE9));

    // A full chunk: 1,009 bytes give a 1,024-byte reply (1,173 bytes on the wire).
    DeviceEmulator big("KEO-37 Pro_1");
    // 1,009 is the count for which the 15 bytes of header and checksum make a 1,024-byte reply; 2
    // + (8192 + 6) / 7 = 1,173 wire bytes.
    const auto replies = send(big, readRequest(5, 150000, 1009));
    QCOMPARE(replies.size(), std::size_t(1));
    QCOMPARE(replies[0].size(), std::size_t(1173));
    QCOMPARE(unpackSysex(replies[0].data(), replies[0].size()).size(), std::size_t(1024));
}

void TestDeviceEmulator::saveEraseChecksum()
{
    DeviceEmulator device("KEO25Mini_12");
    // Save: a write of length 0, N still 8.
    QCOMPARE(hexText(onlyReply(device, hexBytes("00 59 22 08 00 00 05 00 00 00 00 00 00 00 FA"))), hexText(kAckOk));
    // The save is counted per area and leaves memory unchanged: 93 zero bytes for this model.
    QCOMPARE(device.saveCount(5), 1);
    QCOMPARE(device.saveCount(4), 0);
    QCOMPARE(device.memory(5), Bytes(93, 0));

    QVERIFY(device.setMemory(5, 10, hexBytes("01 02 FF 80")));
    // Checksum over 20 bytes from address 5: 1 + 2 + 0xFF + 0x80 = 0x182.
    const Bytes sum = onlyReply(device, makeDevicePacket(0x24, hexBytes("05 05 00 00 00 14 00 00 00")));
    QCOMPARE(hexText(Bytes(sum.begin(), sum.end() - 1)),
             QStringLiteral("00 59 24 0B 00 00 05 05 00 00 00 14 00 00 00 82 01"));
    // Adding the nonzero payload bytes to the reply's checksum byte must give FF, because the
    // checksum is the NOT of their low-byte sum.
    QCOMPARE(static_cast<std::uint8_t>(sum.back() + 0x05 + 0x05 + 0x14 + 0x82 + 0x01), std::uint8_t(0xFF));

    // Erase: the area from the address on becomes FF.
    QCOMPARE(hexText(onlyReply(device, makeDevicePacket(0x21, hexBytes("05 50 00 00 00")))), hexText(kAckOk));
    const Bytes mem = device.memory(5);
    // Address 0x50 = 80: byte 79 keeps its value, bytes 80 through the last (92) become FF, and
    // the earlier poke at 10 survives.
    QCOMPARE(mem[79], std::uint8_t(0));
    QCOMPARE(mem[80], std::uint8_t(0xFF));
    QCOMPARE(mem[92], std::uint8_t(0xFF));
    QCOMPARE(mem[10], std::uint8_t(1));
}

void TestDeviceEmulator::refusedRequests_data()
{
    QTest::addColumn<Bytes>("packet");
    // KEO25Mini: area 3 256 bytes, 4 16 bytes, 5 93 bytes.
    QTest::newRow("read past the end") << readRequest(5, 90, 4);
    // 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32-bit arithmetic, which lies inside the 16-byte area;
    // the row still expects a refusal.
    QTest::newRow("read at a huge address") << readRequest(4, 0xFFFFFFF0u, 0x20);
    QTest::newRow("read of 1,010 bytes") << readRequest(3, 0, 1010);
    QTest::newRow("read of a missing area") << readRequest(6, 0, 1);
    // 15 + 2 = 17 runs past the 16-byte area.
    QTest::newRow("write past the end") << writeRequest(4, 15, Bytes(2, 7));
    QTest::newRow("write to a missing area") << writeRequest(1, 0, Bytes(1, 7));
    // Erase address 0x5E = 94 lies beyond the 93-byte area.
    QTest::newRow("erase past the end") << makeDevicePacket(0x21, hexBytes("05 5E 00 00 00"));
    // A checksum over 0x11 = 17 bytes of a 16-byte area.
    QTest::newRow("checksum past the end") << makeDevicePacket(0x24, hexBytes("04 00 00 00 00 11 00 00 00"));
    QTest::newRow("unknown command") << makeDevicePacket(0x30, hexBytes("05 00 00 00 00 01 00 00"));
    // The read request from readWorkedExample with its checksum changed from E7 to E8.
    QTest::newRow("bad request checksum") << hexBytes("00 59 23 08 00 00 04 00 00 00 00 14 00 00 E8");
    // N says 9 bytes, but only 8 follow before the checksum.
    QTest::newRow("N longer than the message") << hexBytes("00 59 23 09 00 00 04 00 00 00 00 14 00 00 E7");
    // N = 9 leaves room for one data byte, but the length field says 2.
    QTest::newRow("write length disagrees with N") << hexBytes("00 59 22 09 00 00 05 00 00 00 00 02 00 00 40 B8");
    QTest::newRow("payload too short") << makeDevicePacket(0x23, hexBytes("05 00"));
}

void TestDeviceEmulator::refusedRequests()
{
    QFETCH(Bytes, packet);
    DeviceEmulator device("KEO25Mini_12");
    // Area 4 is compared before and after, showing that a refused request changes no memory.
    const Bytes before4 = device.memory(4);
    QCOMPARE(hexText(onlyReply(device, packet)), hexText(kAckFail));
    QCOMPARE(device.memory(4), before4);
    // Refused requests are still logged as device packets.
    QCOMPARE(device.requestCount(), std::size_t(1));
    QVERIFY(device.requests()[0].packet);
}

void TestDeviceEmulator::otherMessagesAreRecordedNotAnswered()
{
    DeviceEmulator device("KEO25Mini_12");
    // A channel message and a foreign SysEx; neither is a device packet, so neither is answered.
    const Bytes note = hexBytes("90 3C 64");
    const Bytes foreign = hexBytes("F0 7E 7F 06 01 F7");
    QVERIFY(device.receive(note.data(), note.size()).empty());
    QVERIFY(device.receive(foreign.data(), foreign.size()).empty());
    // An empty buffer leaves no log entry, which is why the log holds two entries, not three.
    QVERIFY(device.receive(nullptr, 0).empty());
    const auto log = device.requests();
    QCOMPARE(log.size(), std::size_t(2));
    // The note is logged with packet false, and the foreign SysEx keeps its raw wire bytes.
    QVERIFY(!log[0].packet);
    QCOMPARE(hexText(log[1].wire), hexText(foreign));
    device.clearRequests();
    QCOMPARE(device.requestCount(), std::size_t(0));
}

void TestDeviceEmulator::faults_data()
{
    QTest::addColumn<DeviceEmulator::Fault>("fault");
    QTest::addColumn<Bytes>("packet");
    QTest::addColumn<QString>("expected");   // unpacked replies, "|" between messages

    // Reads 3 bytes of area 4 from address 2; a correct reply ends in NOT(04 + 02 + 03) = F6.
    const Bytes read = readRequest(4, 2, 3);   // memory is 00 .. 00
    const Bytes write = writeRequest(4, 2, hexBytes("11"));
    QTest::newRow("no reply") << DeviceEmulator::Fault::NoReply << write << QString();
    QTest::newRow("nack on write") << DeviceEmulator::Fault::NackCode << write << hexText(kAckFail);
    QTest::newRow("nack on read") << DeviceEmulator::Fault::NackCode << read << hexText(kAckFail);
    // BadChecksum leaves the bytes alone and changes only the checksum: F7 where F6 is correct.
    QTest::newRow("bad checksum on read") << DeviceEmulator::Fault::BadChecksum << read
                                          << QStringLiteral("00 59 23 0B 00 00 04 02 00 00 00 03 00 00 00 00 00 F7");
    // The acknowledge's checksum FF becomes 00.
    QTest::newRow("bad checksum on ack") << DeviceEmulator::Fault::BadChecksum << write
                                         << QStringLiteral("00 59 00 01 00 00 00 00");
    // WrongAddress reports address 03 instead of 02 and recomputes the checksum to match: NOT(04 +
    // 03 + 03) = F5.
    QTest::newRow("wrong address") << DeviceEmulator::Fault::WrongAddress << read
                                   << QStringLiteral("00 59 23 0B 00 00 04 03 00 00 00 03 00 00 00 00 00 F5");
    QTest::newRow("wrong address leaves acks alone") << DeviceEmulator::Fault::WrongAddress << write << hexText(kAckOk);
    // 8 bytes -> 10 packed bytes; two fewer carry 56 bits = 7 bytes.
    QTest::newRow("truncated ack") << DeviceEmulator::Fault::Truncated << write << QStringLiteral("00 59 00 01 00 00 00");
    // Two other messages go out before the acknowledge, a note-on and F8; the expected text shows
    // them raw, separated by '|'.
    QTest::newRow("channel first") << DeviceEmulator::Fault::ChannelFirst << write
                                   << QStringLiteral("90 3C 64|F8|") + hexText(kAckOk);
}

void TestDeviceEmulator::faults()
{
    QFETCH(DeviceEmulator::Fault, fault);
    QFETCH(Bytes, packet);
    QFETCH(QString, expected);

    DeviceEmulator device("KEO25Mini_12");
    device.setFault(fault);
    // Without a count the fault stays: the second request gets the same.
    for (int round = 0; round < 2; ++round) {
        const auto replies = send(device, packet);
        QStringList got;
        for (const Bytes& message : replies)
            got << (message[0] == 0xF0 ? hexText(unpackSysex(message.data(), message.size())) : hexText(message));
        QCOMPARE(got.join('|'), expected);
        // Whatever the fault, the last message still ends with F7, a truncated one included.
        if (!replies.empty())
            QCOMPARE(replies.back().back(), std::uint8_t(0xF7));
        if (fault == DeviceEmulator::Fault::Truncated)
            QCOMPARE(replies.back().size(), std::size_t(12 - 2));
    }
    // Both rounds are logged, including those swallowed by NoReply.
    QCOMPARE(device.requestCount(), std::size_t(2));

    device.setFault(DeviceEmulator::Fault::None);
    // Clearing the fault restores normal acknowledges on the same emulator.
    QCOMPARE(hexText(onlyReply(device, writeRequest(4, 2, hexBytes("11")))), hexText(kAckOk));
}

void TestDeviceEmulator::faultCountSkipAndCommand()
{
    DeviceEmulator device("KEO-37 Pro_1");
    // The second write (after one good one) is swallowed, once; reads are left alone.
    device.setFault(DeviceEmulator::Fault::NoReply, 0x22, 1, 1);
    const Bytes write = writeRequest(5, 0, Bytes(4, 1));
    const Bytes read = readRequest(5, 0, 4);
    // Reads are not command 0x22, so they neither take the fault nor count toward the skip.
    QCOMPARE(send(device, read).size(), std::size_t(1));
    QCOMPARE(send(device, write).size(), std::size_t(1));
    QCOMPARE(send(device, read).size(), std::size_t(1));
    // The second write is the first one after the skip, so it gets no reply.
    QCOMPARE(send(device, write).size(), std::size_t(0));
    // The count of one is used up, so this write is answered.
    QCOMPARE(send(device, write).size(), std::size_t(1));
    // Five requests are logged, the swallowed write among them.
    QCOMPARE(device.requestCount(), std::size_t(5));

    DeviceEmulator::Fault fault;
    QVERIFY(DeviceEmulator::faultFromName("BadChecksum", fault));
    QCOMPARE(fault, DeviceEmulator::Fault::BadChecksum);
    // Name lookup ignores case; an unknown name returns false.
    QVERIFY(DeviceEmulator::faultFromName("channelfirst", fault));
    QCOMPARE(fault, DeviceEmulator::Fault::ChannelFirst);
    QVERIFY(DeviceEmulator::faultFromName("Late", fault));
    QCOMPARE(fault, DeviceEmulator::Fault::Late);
    QVERIFY(!DeviceEmulator::faultFromName("slow", fault));
}

// Doubled: the reply now and the same bytes again a period later; late: the reply only
// later. receive() gives what goes out at once.
void TestDeviceEmulator::timingFaults()
{
    DeviceEmulator device("KEO25Mini_12");
    const Bytes wire = packed(readRequest(4, 2, 3));
    // Unlike receive(), respond() returns every outgoing message with its delay.
    device.setFault(DeviceEmulator::Fault::Doubled, 0x23, 1);
    auto replies = device.respond(wire.data(), wire.size());
    QCOMPARE(replies.size(), std::size_t(2));
    QCOMPARE(replies[0].delayMs, 0u);
    // The copy is identical and scheduled later; this test does not fix the exact period.
    QVERIFY(replies[1].delayMs > 0);
    QCOMPARE(replies[1].bytes, replies[0].bytes);
    QCOMPARE(hexText(unpackSysex(replies[0].bytes.data(), replies[0].bytes.size())),
             QStringLiteral("00 59 23 0B 00 00 04 02 00 00 00 03 00 00 00 00 00 F6"));

    // setLateDelay sets the delay that a Late reply carries.
    device.setLateDelay(2100);
    device.setFault(DeviceEmulator::Fault::Late, 0x23, 1);
    replies = device.respond(wire.data(), wire.size());
    QCOMPARE(replies.size(), std::size_t(1));
    QCOMPARE(replies[0].delayMs, 2100u);
    device.setFault(DeviceEmulator::Fault::Late, 0x23, 1);
    // With Late, receive() returns nothing, since it gives only messages with no delay; this uses
    // up the second one-shot count.
    QVERIFY(device.receive(wire.data(), wire.size()).empty());
    // The counts ran out: one reply at once again.
    replies = device.respond(wire.data(), wire.size());
    QCOMPARE(replies.size(), std::size_t(1));
    QCOMPARE(replies[0].delayMs, 0u);

    DeviceEmulator::Fault fault;
    QVERIFY(DeviceEmulator::faultFromName("doubled", fault));
    QCOMPARE(fault, DeviceEmulator::Fault::Doubled);
}

void TestDeviceEmulator::areaSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("global");
    QTest::addColumn<int>("presets");
    // Area 3 is 256 bytes on every model listed; only areas 4 and 5 vary by name.
    QTest::newRow("KEO25") << "KEO25_1" << 20 << 3792;
    QTest::newRow("Helior-25") << "Helior-25" << 20 << 3792;
    QTest::newRow("KEO25Mini") << "KEO25Mini_12" << 16 << 93;
    // Name matching ignores case.
    QTest::newRow("case ignored") << "ro-stagekey25-mini_2" << 16 << 93;
    QTest::newRow("NIVOPAD PRO") << "NIVOPAD PRO_5" << 12 << 28312;
    QTest::newRow("PAV-PAD Pocket") << "PAV-PAD Pocket" << 8 << 11724;
    QTest::newRow("RO-STAGEPAD-MINI") << "RO-STAGEPAD-MINI_1" << 8 << 11724;
    QTest::newRow("NIVOPAD MINI") << "NIVOPAD MINI_1" << 12 << 18892;
    QTest::newRow("mixer") << "PavMixer_2" << 1 << 6282;
    QTest::newRow("PAV-MIXER") << "Pav-Mixer_2" << 1 << 6282;
    QTest::newRow("KEO25II") << "KEO25II_1" << 20 << 20032;
    QTest::newRow("RO-STAGEKEY25") << "RO-STAGEKEY25_1" << 20 << 20032;
    QTest::newRow("JOLA-37") << "JOLA-37_4" << 100 << 151320;
    // A name that matches no listed model gets the same sizes as JOLA-37.
    QTest::newRow("unknown model") << "TALVIK_1" << 100 << 151320;
}

void TestDeviceEmulator::areaSizes()
{
    QFETCH(QString, name);
    QFETCH(int, global);
    QFETCH(int, presets);
    const auto sizes = DeviceEmulator::areaSizesFor(name.toStdString());
    QCOMPARE(sizes.at(3), std::size_t(256));
    QCOMPARE(sizes.at(4), std::size_t(global));
    QCOMPARE(sizes.at(5), std::size_t(presets));
    DeviceEmulator device(name.toStdString());
    QCOMPARE(device.areaSize(5), std::size_t(presets));
    // An area the model lacks reports size 0.
    QCOMPARE(device.areaSize(6), std::size_t(0));
}

void TestDeviceEmulator::setMemoryCutsAtTheEnd()
{
    // This model's area 4 holds 1 byte.
    DeviceEmulator device("PavMixer_1");
    // setMemory writes what fits and returns false when the data runs past the end, so only 05
    // lands.
    QVERIFY(!device.setMemory(4, 0, hexBytes("05 06")));
    QCOMPARE(device.memory(4), hexBytes("05"));
    // Offset 1 in a 1-byte area is past the end, and area 9 does not exist.
    QVERIFY(!device.setMemory(4, 1, hexBytes("07")));
    QVERIFY(!device.setMemory(9, 0, hexBytes("07")));
    // Growing area 4 to 3 bytes keeps the existing 05, so a write at offset 1 now fits.
    device.setAreaSize(4, 3);
    QVERIFY(device.setMemory(4, 1, hexBytes("07 08")));
    QCOMPARE(device.memory(4), hexBytes("05 07 08"));
}

void TestDeviceEmulator::concurrentUse()
{
    // The JACK process thread answers while the control thread pokes and reads.
    DeviceEmulator device("Pav-Pad_1");
    std::atomic<bool> stop{false};
    // Each pass fills area 4 with 12 copies of one value, then reads memory and the log, racing
    // the main thread's requests.
    std::thread control([&] {
        std::uint8_t v = 0;
        while (!stop.load()) {
            device.setMemory(4, 0, Bytes(12, v++));
            (void)device.memory(5);
            (void)device.requests();
        }
    });
    int good = 0;
    for (int i = 0; i < 2000; ++i) {
        // Requests alternate: odd i reads area 4's 12 bytes, and even i writes 3 bytes to area 5
        // at address i.
        const Bytes reply = onlyReply(device, i % 2 ? readRequest(4, 0, 12) : writeRequest(5, std::uint32_t(i), Bytes(3, 9)));
        if (!reply.empty())
            ++good;
        // 27 = 14-byte header + 12 data bytes + 1 checksum; data starts at index 14, so bytes 14
        // to 25 must all equal the first.
        if (i % 2 && reply.size() == 27) {
            // A read never sees a half-done poke.
            for (int k = 15; k < 26; ++k)
                QCOMPARE(reply[k], reply[14]);
        }
    }
    stop.store(true);
    control.join();
    // Every request got exactly one reply despite the control thread.
    QCOMPARE(good, 2000);
    // The control thread's calls add nothing to the log; only the 2,000 requests appear.
    QCOMPARE(device.requestCount(), std::size_t(2000));
}

QTEST_GUILESS_MAIN(TestDeviceEmulator)
#include "tst_device_emulator.moc"
