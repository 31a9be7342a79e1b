/*
 * Tests SByteCycleArray, a byte ring with read and write positions, length, free space and an
 * overrun counter, in single-threaded cases and in two producer-consumer runs. GuardedRing places
 * a ring on a vector with sentinel bytes on both sides and sets the positions directly, so wrap
 * cases can start at any offset. pattern() gives reproducible bytes below 0x80. The tests expect a
 * ring of size N to hold N - 1 bytes, a refused Write of a byte block to store nothing and add one
 * overrun, and Write from another ring to move whatever fits.
 */
#include "CycleBuffer.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

constexpr unsigned int kSize = 51200;
constexpr unsigned int kGuard = 64;
// pattern() only yields values up to 0x7F, so a pattern byte written over a sentinel always
// changes it.
constexpr unsigned char kSentinel = 0xA5;

// A ring on external storage with guard bytes on both sides, so a write outside the
// storage shows up as a changed guard byte.
struct GuardedRing
{
    // Declared before ring, so the storage is built before Init uses it and is destroyed after the
    // ring.
    std::vector<unsigned char> block;
    SByteCycleArray ring;

    explicit GuardedRing(unsigned int size) : block(size + 2 * kGuard, kSentinel)
    {
        ring.Init(block.data() + kGuard, size);
    }
    // Stores straight into the ring's atomic positions, bypassing Write and Read, to place a test
    // at any offset.
    void setPositions(unsigned int read, unsigned int write)
    {
        ring.dwReadPos = read;
        ring.dwWritePos = write;
    }
    bool guardsIntact() const
    {
        for (unsigned int i = 0; i < kGuard; ++i)
            if (block[i] != kSentinel || block[block.size() - 1 - i] != kSentinel)
                return false;
        return true;
    }
    unsigned char at(unsigned int pos) const { return block[kGuard + pos]; }
};

std::vector<unsigned char> pattern(unsigned int len, unsigned int seed)
{
    std::vector<unsigned char> v(len);
    // For example, with seed 1 the bytes are 31, 38, 45 and so on, masked to seven bits.
    for (unsigned int i = 0; i < len; ++i)
        v[i] = static_cast<unsigned char>((seed * 31u + i * 7u) & 0x7F);   // never kSentinel
    return v;
}

} // namespace

class TestRing : public QObject
{
    Q_OBJECT

private slots:
    void newRingIsEmpty();
    void writeThenReadInOrder();
    void writeAtPositions_data();
    void writeAtPositions();
    void lengthAcrossWrap();
    void clearDiscardsUnreadOnly();
    void bulkReadAcrossWrap();
    void peekAndSkipAcrossWrap();
    void writeFromOtherRing();
    void writeFromOtherRingKeepsWhatDoesNotFit();
    void producerThreadStreamIsExact();
    void producerThreadOverrunsDropWholeMessages();
};

void TestRing::newRingIsEmpty()
{
    SByteCycleArray ring(kSize);
    unsigned char b = 0x42;
    QCOMPARE(ring.length(), 0u);
    // A failed Read must leave its output byte untouched, which is why b starts at 0x42.
    QVERIFY(!ring.Read(b));
    QCOMPARE(b, static_cast<unsigned char>(0x42));
    QVERIFY(ring.Read() == nullptr);
    // One slot always stays free, so a new ring of 51200 bytes can take 51199.
    QCOMPARE(ring.freeSpace(), kSize - 1);
}

void TestRing::writeThenReadInOrder()
{
    SByteCycleArray ring(kSize);
    const auto data = pattern(10, 1);
    QVERIFY(ring.Write(data.data(), 10));
    QCOMPARE(ring.length(), 10u);
    for (unsigned char expected : data) {
        unsigned char b = 0;
        QVERIFY(ring.Read(b));
        QCOMPARE(b, expected);
    }
    QCOMPARE(ring.length(), 0u);
    unsigned char b;
    QVERIFY(!ring.Read(b));

    QVERIFY(ring.Write(0x33));
    unsigned char* p = ring.Read();
    QVERIFY(p != nullptr);
    QCOMPARE(*p, static_cast<unsigned char>(0x33));
    // The pointer form of Read returns the byte in place; after ten bytes were read, that is
    // offset 10 of pbyBuf.
    QCOMPARE(p, ring.pbyBuf + 10);
}

// Every row writes `len` pattern bytes with the positions set as given, then checks the
// new write position, the stored bytes, that no other byte of the storage changed and
// that nothing outside the storage was touched.
void TestRing::writeAtPositions_data()
{
    QTest::addColumn<unsigned int>("readPos");
    QTest::addColumn<unsigned int>("writePos");
    QTest::addColumn<unsigned int>("len");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<unsigned int>("newWritePos");
    QTest::addColumn<unsigned int>("newLength");

    // Length is write minus read modulo the size: write 51190 + 10 wraps to 0, and 0 - 100 + 51200
    // = 51100.
    QTest::newRow("ends at the storage end") << 100u << 51190u << 10u << true << 0u << 51100u;
    QTest::newRow("wraps 5 + 5") << 100u << 51195u << 10u << true << 5u << 51105u;
    QTest::newRow("empty ring takes 51199") << 0u << 0u << 51199u << true << 51199u << 51199u;
    QTest::newRow("empty ring refuses 51200") << 0u << 0u << 51200u << false << 0u << 0u;
    // With 51095 bytes stored, free space is 51199 - 51095 = 104; writing 104 puts the write
    // position at 99, one behind read.
    QTest::newRow("fills exactly across the wrap") << 100u << 51195u << 104u << true << 99u << 51199u;
    QTest::newRow("one byte too many across the wrap") << 100u << 51195u << 105u << false << 51195u << 51095u;
    QTest::newRow("full ring refuses one byte") << 100u << 99u << 1u << false << 99u << 51199u;
    QTest::newRow("write behind read fits") << 5000u << 10u << 4989u << true << 4999u << 51199u;
    // Read 5000 and write 10 hold 10 - 5000 + 51200 = 46210 bytes, leaving 4989 free, so 4990 is
    // refused.
    QTest::newRow("write behind read overruns") << 5000u << 10u << 4990u << false << 10u << 46210u;
}

void TestRing::writeAtPositions()
{
    QFETCH(unsigned int, readPos);
    QFETCH(unsigned int, writePos);
    QFETCH(unsigned int, len);
    QFETCH(bool, stored);
    QFETCH(unsigned int, newWritePos);
    QFETCH(unsigned int, newLength);

    GuardedRing g(kSize);
    g.setPositions(readPos, writePos);
    const auto data = pattern(len, 3);
    QCOMPARE(g.ring.Write(data.data(), len), stored);
    QCOMPARE(g.ring.dwWritePos.load(), newWritePos);
    QCOMPARE(g.ring.dwReadPos.load(), readPos);
    QCOMPARE(g.ring.length(), newLength);
    // Each refused call counts exactly one overrun, and an accepted call counts none.
    QCOMPARE(g.ring.dwOverruns.load(), stored ? 0u : 1u);
    QVERIFY(g.guardsIntact());

    for (unsigned int pos = 0; pos < kSize; ++pos) {
        // Maps a storage position to its index in data. For example, with writePos 51195, position
        // 2 gives (2 + 51200 - 51195) % 51200 = 7.
        const unsigned int offset = (pos + kSize - writePos) % kSize;   // index into data
        // A refused write must leave every storage byte at the sentinel.
        const bool written = stored && offset < len;
        const unsigned char expected = written ? data[offset] : kSentinel;
        if (g.at(pos) != expected)
            QFAIL(qPrintable(QString("storage byte %1 is %2, expected %3")
                                 .arg(pos).arg(g.at(pos)).arg(expected)));
    }
}

void TestRing::lengthAcrossWrap()
{
    GuardedRing g(kSize);
    // 100 bytes run from 51100 to the end and 50 more from 0 to 49, 150 in all; the sentinel bytes
    // serve as content.
    g.setPositions(51100, 50);
    QCOMPARE(g.ring.length(), 150u);
    QCOMPARE(g.ring.freeSpace(), kSize - 1 - 150u);
    // Reading walks over the wrap point and empties the ring after exactly 150 bytes.
    unsigned int n = 0;
    unsigned char b;
    while (g.ring.Read(b))
        ++n;
    QCOMPARE(n, 150u);
    QCOMPARE(g.ring.dwReadPos.load(), 50u);
}

void TestRing::clearDiscardsUnreadOnly()
{
    SByteCycleArray ring(kSize);
    const auto first = pattern(20, 4);
    QVERIFY(ring.Write(first.data(), 20));
    unsigned char b;
    for (int i = 0; i < 5; ++i)
        QVERIFY(ring.Read(b));
    // Clear moves the read position up to the write position, dropping the 15 unread bytes;
    // neither position goes back to 0.
    ring.Clear();
    QCOMPARE(ring.length(), 0u);
    QCOMPARE(ring.dwWritePos.load(), 20u);
    QCOMPARE(ring.dwReadPos.load(), 20u);
    const auto second = pattern(3, 5);
    QVERIFY(ring.Write(second.data(), 3));
    for (unsigned char expected : second) {
        QVERIFY(ring.Read(b));
        QCOMPARE(b, expected);
    }
    QVERIFY(!ring.Read(b));
}

void TestRing::bulkReadAcrossWrap()
{
    GuardedRing g(kSize);
    // The twelve bytes land as five at 51195 to 51199 and seven at 0 to 6.
    g.setPositions(51195, 51195);
    const auto data = pattern(12, 6);
    QVERIFY(g.ring.Write(data.data(), 12));
    unsigned char out[16] = {};
    QCOMPARE(g.ring.Read(out, 4), 4u);
    // Bulk Read returns how many bytes it copied, at most what is stored: 16 are asked for, but
    // only 8 remain.
    QCOMPARE(g.ring.Read(out + 4, 16), 8u);
    QCOMPARE(std::vector<unsigned char>(out, out + 12), data);
    QCOMPARE(g.ring.length(), 0u);
    QCOMPARE(g.ring.Read(out, 16), 0u);
}

// Peek leaves the bytes where they are; Skip drops them as a read would, no more than wait.
void TestRing::peekAndSkipAcrossWrap()
{
    GuardedRing g(kSize);
    g.setPositions(51195, 51195);
    const auto data = pattern(12, 8);
    QVERIFY(g.ring.Write(data.data(), 12));
    unsigned char b = 0;
    for (unsigned int i = 0; i < 12; ++i) {
        // Peek's index counts from the current read position, and the read position does not move.
        QVERIFY(g.ring.Peek(i, b));
        QCOMPARE(b, data[i]);
    }
    QVERIFY(!g.ring.Peek(12, b));
    QCOMPARE(g.ring.length(), 12u);
    QCOMPARE(g.ring.Skip(7), 7u);
    QVERIFY(g.ring.Peek(0, b));
    QCOMPARE(b, data[7]);
    // Skip stops at the stored length, so asking for 100 drops only the 5 left, and the read
    // position ends at (51195 + 12) % 51200 = 7.
    QCOMPARE(g.ring.Skip(100), 5u);
    QCOMPARE(g.ring.length(), 0u);
    QCOMPARE(g.ring.dwReadPos.load(), 7u);
    QVERIFY(!g.ring.Peek(0, b));
    QVERIFY(g.guardsIntact());
}

void TestRing::writeFromOtherRing()
{
    SByteCycleArray source(16);
    SByteCycleArray target(kSize);
    const unsigned char bytes[] = {0x90, 0x3C, 0x7F};
    source.dwReadPos = 14;
    // In a ring of 16 the bytes go to positions 14, 15 and 0.
    source.dwWritePos = 14;   // the three bytes straddle the source's wrap
    QVERIFY(source.Write(bytes, 3));
    QVERIFY(target.Write(source));
    QCOMPARE(source.length(), 0u);
    QCOMPARE(target.length(), 3u);
    unsigned char out[3];
    QCOMPARE(target.Read(out, 3), 3u);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(out), 3), QByteArray("\x90\x3C\x7F", 3));
}

void TestRing::writeFromOtherRingKeepsWhatDoesNotFit()
{
    SByteCycleArray source(32);
    SByteCycleArray target(8);   // holds 7
    const auto data = pattern(10, 7);
    QVERIFY(source.Write(data.data(), 10));
    // Unlike a refused block Write, a Write from another ring still moves the 7 bytes that fit and
    // returns false. The other 3 stay in the source, in order.
    QVERIFY(!target.Write(source));
    QCOMPARE(target.length(), 7u);
    QCOMPARE(source.length(), 3u);
    unsigned char out[10];
    QCOMPARE(target.Read(out, 10), 7u);
    QCOMPARE(source.Read(out + 7, 10), 3u);
    QCOMPARE(std::vector<unsigned char>(out, out + 10), data);
}

// A producer thread writes messages of varying length (waiting for room, as a MIDI
// callback never has to with the transport's ring size) while this thread consumes with
// single-byte and bulk reads; the consumed stream must be the produced one, byte for byte.
void TestRing::producerThreadStreamIsExact()
{
    SByteCycleArray ring(1021);   // small and odd, so positions wrap at every offset
    constexpr unsigned int kMessages = 20000;
    std::vector<unsigned char> expected;
    for (unsigned int m = 0; m < kMessages; ++m) {
        // Message lengths run from 1 to 300, always below the ring's free space of 1020 when it is
        // empty, so the wait below always ends.
        const auto msg = pattern(1 + (m * 37) % 300, m);
        expected.insert(expected.end(), msg.begin(), msg.end());
    }

    std::thread producer([&ring] {
        for (unsigned int m = 0; m < kMessages; ++m) {
            const auto msg = pattern(1 + (m * 37) % 300, m);
            // Writing only when the whole message fits means Write never refuses, so the overrun
            // count must stay 0.
            while (ring.freeSpace() < msg.size())
                std::this_thread::yield();
            ring.Write(msg.data(), static_cast<unsigned int>(msg.size()));
        }
    });

    std::vector<unsigned char> got;
    got.reserve(expected.size());
    unsigned char chunk[97];
    unsigned int turn = 0;
    while (got.size() < expected.size()) {
        // Odd turns read one byte and even turns read up to 97 at once, so both read paths race
        // the producer.
        if (++turn % 2) {
            unsigned char b;
            if (ring.Read(b))
                got.push_back(b);
        } else {
            const unsigned int n = ring.Read(chunk, sizeof chunk);
            got.insert(got.end(), chunk, chunk + n);
        }
    }
    producer.join();
    QCOMPARE(ring.dwOverruns.load(), 0u);
    QCOMPARE(ring.length(), 0u);
    QCOMPARE(got.size(), expected.size());
    QVERIFY(got == expected);
}

// The producer writes without waiting, so some messages do not fit. Each message is
// self-describing (length, sequence number, payload from the sequence): every message
// that arrives must be whole and intact, in order, and arrivals plus drops = sent.
void TestRing::producerThreadOverrunsDropWholeMessages()
{
    SByteCycleArray ring(509);
    constexpr unsigned int kMessages = 30000;
    auto makeMessage = [](unsigned int seq) {
        // Payload lengths run from 0 to 119, so a message of 4 + payload bytes always fits in an
        // empty ring of 509.
        const unsigned int payload = (seq * 13) % 120;
        // The header is the payload length, then seq in three 7-bit groups. For example, seq 200
        // gives payload 80 and the bytes 80, 72, 1, 0.
        std::vector<unsigned char> msg{static_cast<unsigned char>(payload),
                                       static_cast<unsigned char>(seq & 0x7F),
                                       static_cast<unsigned char>((seq >> 7) & 0x7F),
                                       static_cast<unsigned char>((seq >> 14) & 0x7F)};
        const auto body = pattern(payload, seq);
        msg.insert(msg.end(), body.begin(), body.end());
        return msg;
    };
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (unsigned int seq = 0; seq < kMessages; ++seq) {
            const auto msg = makeMessage(seq);
            ring.Write(msg.data(), static_cast<unsigned int>(msg.size()));
        }
        done = true;
    });

    // Let the ring overflow before consuming, so drops are certain.
    while (ring.dwOverruns.load() == 0 && !done.load())
        std::this_thread::yield();
    std::vector<unsigned char> stream;
    unsigned char chunk[64];
    for (;;) {
        // done is read before draining, so the loop ends only after a drain that started once
        // every write was done, and no byte is left behind.
        const bool finished = done.load();
        unsigned int n;
        while ((n = ring.Read(chunk, sizeof chunk)) > 0)
            stream.insert(stream.end(), chunk, chunk + n);
        if (finished)
            break;
    }
    producer.join();

    unsigned int received = 0;
    long lastSeq = -1;
    std::size_t pos = 0;
    while (pos < stream.size()) {
        QVERIFY(pos + 4 <= stream.size());
        // Rebuilds seq from its three 7-bit groups.
        const unsigned int seq = stream[pos + 1] | (stream[pos + 2] << 7) | (stream[pos + 3] << 14);
        // Sequence numbers must rise strictly, so a duplicate or out-of-order message fails, while
        // dropped messages show only as gaps.
        QVERIFY(long(seq) > lastSeq);
        const auto msg = makeMessage(seq);
        QVERIFY(pos + msg.size() <= stream.size());
        // The whole message must match what makeMessage builds; a partly stored message would also
        // shift the parsing of every message after it.
        QVERIFY(std::equal(msg.begin(), msg.end(), stream.begin() + pos));
        pos += msg.size();
        lastSeq = seq;
        ++received;
    }
    QVERIFY(ring.dwOverruns.load() > 0);
    QVERIFY(received > 0);
    // Holds only if each message was either stored whole or counted as one overrun.
    QCOMPARE(received + ring.dwOverruns.load(), kMessages);
}

// QTEST_GUILESS_MAIN uses a QCoreApplication, since these tests create no widgets.
QTEST_GUILESS_MAIN(TestRing)
#include "tst_ring.moc"
