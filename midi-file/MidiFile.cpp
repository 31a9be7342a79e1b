// Construction, copying and reading of MidiFile.
#include "MidiFile.h"

#include "Binasc.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>

namespace smf {

namespace {

void errorLine(const std::string& text)
{
    std::cerr << text << std::endl;
}

// Reads a stream in large blocks, so that the track parser takes bytes from
// memory and never calls the stream per byte. Knows how many bytes are left
// when the stream can seek, which bounds what a read may reserve.
class ByteSource {
public:
    explicit ByteSource(std::istream& input)
        : m_input(input)
    {
        size_t blockSize = 1 << 16;
        std::streambuf* buffer = input.rdbuf();
        if (buffer != nullptr && input.good()) {
            const std::streampos current = buffer->pubseekoff(0, std::ios::cur, std::ios::in);
            if (current != std::streampos(-1)) {
                const std::streampos end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
                buffer->pubseekpos(current, std::ios::in);
                if (end != std::streampos(-1) && end >= current) {
                    m_sizeKnown = true;
                    m_size = static_cast<std::uint64_t>(end - current);
                    if (m_size < blockSize)
                        blockSize = static_cast<size_t>(m_size) + 1;
                }
            }
        }
        m_buffer.resize(blockSize);
    }

    // A stream that can seek is left right after the bytes that were used.
    ~ByteSource()
    {
        const size_t unused = m_end - m_pos;
        std::streambuf* buffer = m_input.rdbuf();
        if (!m_sizeKnown || unused == 0 || buffer == nullptr)
            return;
        if (buffer->pubseekoff(-static_cast<std::streamoff>(unused), std::ios::cur, std::ios::in)
            != std::streampos(-1))
            m_input.clear(m_input.rdstate() & ~std::ios::eofbit);
    }

    ByteSource(const ByteSource&) = delete;
    ByteSource& operator=(const ByteSource&) = delete;

    bool get(unsigned char& byte)
    {
        if (m_pos == m_end && !fill())
            return false;
        byte = m_buffer[m_pos++];
        return true;
    }

    // Appends `count` bytes to `out`; false when the input ends first. Grows
    // `out` only by what was really read.
    bool append(std::vector<unsigned char>& out, std::uint64_t count)
    {
        while (count > 0) {
            if (m_pos == m_end && !fill())
                return false;
            const std::uint64_t chunk = std::min<std::uint64_t>(count, m_end - m_pos);
            out.insert(out.end(), m_buffer.begin() + static_cast<long>(m_pos),
                       m_buffer.begin() + static_cast<long>(m_pos + chunk));
            m_pos += static_cast<size_t>(chunk);
            count -= chunk;
        }
        return true;
    }

    // The next `count` bytes in place when the buffer holds them, else null.
    const unsigned char* span(size_t count) const
    {
        return m_end - m_pos >= count ? m_buffer.data() + m_pos : nullptr;
    }

    void skip(size_t count) { m_pos += count; }

    // Bytes taken so far.
    std::uint64_t position() const { return m_filled - (m_end - m_pos); }

    // Bytes still to come, or the maximum when the stream cannot tell.
    std::uint64_t remaining() const
    {
        if (!m_sizeKnown)
            return std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t consumed = position();
        return consumed >= m_size ? 0 : m_size - consumed;
    }

private:
    bool fill()
    {
        if (m_eof)
            return false;
        std::streambuf* buffer = m_input.rdbuf();
        const std::streamsize got = buffer == nullptr
            ? 0
            : buffer->sgetn(reinterpret_cast<char*>(m_buffer.data()),
                            static_cast<std::streamsize>(m_buffer.size()));
        if (got <= 0) {
            m_eof = true;
            m_input.setstate(std::ios::eofbit);
            return false;
        }
        m_pos = 0;
        m_end = static_cast<size_t>(got);
        m_filled += static_cast<std::uint64_t>(got);
        return true;
    }

    std::istream& m_input;
    std::vector<unsigned char> m_buffer;
    size_t m_pos = 0;
    size_t m_end = 0;
    std::uint64_t m_filled = 0;
    bool m_eof = false;
    bool m_sizeKnown = false;
    std::uint64_t m_size = 0;
};

// The same interface straight on a stream, for the public per-message readers.
class StreamSource {
public:
    explicit StreamSource(std::istream& input) : m_input(input) {}

    bool get(unsigned char& byte)
    {
        const int value = m_input.get();
        if (value == std::char_traits<char>::eof())
            return false;
        byte = static_cast<unsigned char>(value);
        return true;
    }

    bool append(std::vector<unsigned char>& out, std::uint64_t count)
    {
        unsigned char byte = 0;
        for (; count > 0; --count) {
            if (!get(byte))
                return false;
            out.push_back(byte);
        }
        return true;
    }

private:
    std::istream& m_input;
};

// The largest value a variable-length quantity of the file format holds (four
// bytes). The reader takes five, but a longer time or length could never be
// written again.
constexpr std::uint64_t kMaxFileVlq = 0xFFFFFFF;

enum class VlqResult { Ok, EndOfInput, TooLarge };

// Up to five bytes, stopping after the first below 0x80.
template <class Source>
VlqResult readVlq(Source& source, std::uint64_t& value)
{
    value = 0;
    unsigned char byte = 0;
    for (int i = 0; i < 5; ++i) {
        if (!source.get(byte))
            return VlqResult::EndOfInput;
        value = (value << 7) | (byte & 0x7F);
        if (byte < 0x80)
            return VlqResult::Ok;
    }
    return VlqResult::TooLarge;
}

void appendVlq(std::vector<unsigned char>& out, std::uint64_t value)
{
    unsigned char groups[10];
    int count = 0;
    do {
        groups[count++] = static_cast<unsigned char>(value & 0x7F);
        value >>= 7;
    } while (value != 0 && count < 10);
    while (count > 1)
        out.push_back(static_cast<unsigned char>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

const char* const kUnexpectedEnd = "Error: unexpected end of file.";

// One message of a track chunk into `array`; 1 on success, 0 on failure.
template <class Source>
int extractMessage(Source& source, std::vector<unsigned char>& array,
                   unsigned char& runningStatus, bool& status)
{
    array.clear();
    unsigned char byte = 0;
    if (!source.get(byte)) {
        errorLine(kUnexpectedEnd);
        return 0;
    }

    int supplied = 0;
    if (byte < 0x80) {
        if (runningStatus == 0) {
            errorLine("Error: running command with no previous command");
            return 0;
        }
        if (runningStatus >= 0xF0) {
            errorLine("Error: running status not permitted with meta and sysex event.");
            std::ostringstream text;
            text << "Byte is 0x" << std::hex << static_cast<int>(byte);
            errorLine(text.str());
            return 0;
        }
        array.push_back(runningStatus);
        array.push_back(byte);
        supplied = 1;
    } else {
        runningStatus = byte;
        array.push_back(byte);
    }

    int dataBytes = -1;
    switch (runningStatus >> 4) {
    case 0x8: case 0x9: case 0xA: case 0xB: case 0xE:
        dataBytes = 2;
        break;
    case 0xC: case 0xD:
        dataBytes = 1;
        break;
    case 0xF:
        break;
    default:
        std::cout << "Error reading midifile" << std::endl;
        std::cout << "Command byte was " << static_cast<int>(runningStatus) << std::endl;
        return 0;
    }

    if (dataBytes > 0) {
        for (int i = supplied; i < dataBytes; ++i) {
            if (!source.get(byte)) {
                errorLine(kUnexpectedEnd);
                return 0;
            }
            if (byte > 0x7F) {
                errorLine("MIDI data byte too large: " + std::to_string(byte));
                status = false;
                return 0;
            }
            array.push_back(byte);
        }
        return 1;
    }

    if (runningStatus == 0xF0 || runningStatus == 0xF7) {
        // The length is not kept: the message is the status byte and the data.
        std::uint64_t length = 0;
        const VlqResult result = readVlq(source, length);
        if (result == VlqResult::EndOfInput) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        if (result == VlqResult::TooLarge || length > kMaxFileVlq) {
            errorLine("VLV number is too large");
            status = false;
            return 0;
        }
        if (!source.append(array, length)) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        // Data that would pass for a message with its length already in
        // place keeps its length, so that writing it back adds none.
        if (MidiFile::sysExHasLength(array)) {
            std::vector<unsigned char> lengthBytes;
            appendVlq(lengthBytes, length);
            array.insert(array.begin() + 1, lengthBytes.begin(), lengthBytes.end());
        }
        return 1;
    }

    if (runningStatus == 0xFF) {
        // Meta: type, the length as up to four VLQ bytes (kept), then the data.
        if (!source.get(byte)) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        array.push_back(byte);
        std::uint64_t length = 0;
        for (int i = 0; i < 4; ++i) {
            if (!source.get(byte)) {
                errorLine(kUnexpectedEnd);
                return 0;
            }
            array.push_back(byte);
            length = (length << 7) | (byte & 0x7F);
            if (byte < 0x80)
                break;
            if (i == 3) {
                errorLine("Error: cannot handle large VLVs");
                status = false;
                return 0;
            }
        }
        if (!source.append(array, length)) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        return 1;
    }

    // F1 to FE: the status byte alone.
    return 1;
}

// Four identifier bytes of a chunk, with the diagnostics of the header or
// of a track chunk.
bool expectChunkId(ByteSource& source, const char* id, bool track, const std::string& name)
{
    static const char* const ordinals[4] = { "first", "second", "third", "fourth" };
    for (int i = 0; i < 4; ++i) {
        unsigned char byte = 0;
        const std::string where = std::string("'") + id[i] + "' at " + ordinals[i] + " byte"
            + (track ? " in track" : "");
        if (!source.get(byte)) {
            errorLine("In file " + name + ": unexpected end of file.");
            errorLine("Expecting " + where + ", but found nothing.");
            return false;
        }
        if (byte != static_cast<unsigned char>(id[i])) {
            errorLine("File " + name + " is not a MIDI file");
            errorLine("Expecting " + where + " but got '" + std::string(1, static_cast<char>(byte))
                      + "'");
            return false;
        }
    }
    return true;
}

bool readNumber(ByteSource& source, int bytes, std::uint32_t& value)
{
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        unsigned char byte = 0;
        if (!source.get(byte)) {
            errorLine(kUnexpectedEnd);
            return false;
        }
        value = (value << 8) | byte;
    }
    return true;
}

// Runs a read. Reading throws nothing: memory that cannot be had fails the
// read, and what was read until then stays in the tracks, as after any other
// failure.
template <class Read>
bool withinMemory(bool& status, Read read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    // Written without building a string: there may be no memory for one.
    std::cerr << "Error: not enough memory to read the file" << std::endl;
    status = false;
    return false;
}

// Room for the events of the track being read. One array serves the whole
// read: its size is bounded by what the rest of the input can hold, never by
// what a chunk claims alone. A track keeps the array when its events fill half
// of it or when the track's own bytes account for it (half their number, the
// room a chunk length asks for); otherwise it gets an array of its own size
// and the room stays for the next track. Since the tracks' bytes do not
// overlap, the room a read keeps is bounded by the file as a whole, however
// many tracks the header declares and whatever their chunks claim.
class TrackRoom {
public:
    using Array = std::vector<MidiEvent*, memory::ArrayAllocator<MidiEvent*>>;

    ~TrackRoom() { finish(0); }

    // Starts a track whose events go to `target` (an empty array). The room
    // is only a guess: when it cannot be had, the array grows as events come.
    void start(Array& target, std::uint64_t wanted)
    {
        m_target = &target;
        if (m_events.capacity() < wanted) {
            try {
                m_events.reserve(static_cast<size_t>(wanted));
            } catch (const std::exception&) {
            }
        }
    }

    // Makes sure that the next push cannot fail (it may throw itself).
    void makeRoom()
    {
        if (m_events.size() == m_events.capacity())
            grow();
    }

    // Appends an event after makeRoom; the list owns it from then on.
    void push(MidiEvent* event) noexcept { m_events.push_back(event); }

    // Hands the events read so far to the track, which took `trackBytes`
    // bytes of the input.
    void finish(std::uint64_t trackBytes) noexcept
    {
        if (m_target == nullptr)
            return;
        const std::uint64_t earned = std::max<std::uint64_t>(2 * m_events.size(), trackBytes / 2) + 16;
        if (m_events.capacity() > earned) {
            try {
                m_target->assign(m_events.begin(), m_events.end());
                m_events.clear();
                m_target = nullptr;
                return;
            } catch (const std::exception&) {
                // No memory for the copy: the track takes the whole array.
            }
        }
        m_target->swap(m_events);
        m_events.clear();
        m_target = nullptr;
    }

private:
    void grow() { m_events.reserve(m_events.capacity() < 16 ? 16 : m_events.capacity() * 2); }

    Array m_events;
    Array* m_target = nullptr;
};

// Only a regular file (or a link to one) is opened by name: open(2) of a FIFO
// blocks until a writer comes, a device may never end, and reading a folder
// throws.
bool openRegularFile(std::ifstream& input, const std::string& filename)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error))
        return false;
    input.open(filename, std::ios::in | std::ios::binary);
    return input.is_open();
}

} // namespace

const std::string MidiFile::encodeLookup =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";

const std::vector<int> MidiFile::decodeLookup = [] {
    std::vector<int> table(256, -1);
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(encodeLookup[static_cast<size_t>(i)])] = i;
    return table;
}();

MidiFile::MidiFile()
{
    tracks.push_back(new MidiEventList);
}

MidiFile::MidiFile(const std::string& filename) : MidiFile()
{
    read(filename);
}

MidiFile::MidiFile(std::istream& input) : MidiFile()
{
    read(input);
}

MidiFile::MidiFile(const MidiFile& other)
{
    *this = other;
}

MidiFile::MidiFile(MidiFile&& other)
{
    *this = std::move(other);
}

MidiFile::~MidiFile()
{
    releaseTracks();
}

void MidiFile::releaseTracks()
{
    for (MidiEventList*& track : tracks) {
        delete track;
        track = nullptr;
    }
    tracks.clear();
}

MidiFile& MidiFile::operator=(const MidiFile& other)
{
    if (this == &other)
        return *this;
    releaseTracks();
    tracks.reserve(other.tracks.size());
    for (const MidiEventList* track : other.tracks)
        tracks.push_back(new MidiEventList(*track));
    ticksPerQuarterNote = other.ticksPerQuarterNote;
    trackState = other.trackState;
    tickState = other.tickState;
    fileName = other.fileName;
    timeMapValid = other.timeMapValid;
    timeMap = other.timeMap;
    readWriteStatus = other.readWriteStatus;
    onlyEndOfTrackMissing = other.onlyEndOfTrackMissing;
    smpteDivision = other.smpteDivision;
    if (other.pairsLinked)
        linkEventPairs();
    return *this;
}

MidiFile& MidiFile::operator=(MidiFile&& other)
{
    if (this == &other)
        return *this;
    releaseTracks();
    tracks.swap(other.tracks);
    other.tracks.push_back(new MidiEventList);
    pairsLinked = other.pairsLinked;
    other.pairsLinked = false;
    ticksPerQuarterNote = other.ticksPerQuarterNote;
    trackState = other.trackState;
    tickState = other.tickState;
    fileName = other.fileName;
    timeMapValid = other.timeMapValid;
    timeMap = other.timeMap;
    readWriteStatus = other.readWriteStatus;
    onlyEndOfTrackMissing = other.onlyEndOfTrackMissing;
    smpteDivision = other.smpteDivision;
    return *this;
}

void MidiFile::clear()
{
    releaseTracks();
    tracks.push_back(new MidiEventList);
    timeMapValid = false;
    timeMap.clear();
    trackState = 0;
    tickState = 1;
}

bool MidiFile::read(const std::string& filename)
{
    return withinMemory(readWriteStatus, [&] {
        timeMapValid = false;
        onlyEndOfTrackMissing = false;
        setFilename(filename);
        std::ifstream input;
        if (!openRegularFile(input, filename)) {
            readWriteStatus = false;
            return false;
        }
        return read(input);
    });
}

bool MidiFile::read(std::istream& input)
{
    return withinMemory(readWriteStatus, [&] {
        readWriteStatus = true;
        onlyEndOfTrackMissing = false;
        if (input.peek() == 'M')
            return readSmf(input);

        std::stringstream binary;
        Binasc converter;
        converter.writeToBinary(binary, input);
        binary.seekg(0, std::ios::beg);
        if (binary.peek() != 'M') {
            errorLine("Bad MIDI data input");
            readWriteStatus = false;
            return false;
        }
        return readSmf(binary);
    });
}

bool MidiFile::readSmf(const std::string& filename)
{
    return withinMemory(readWriteStatus, [&] {
        timeMapValid = false;
        onlyEndOfTrackMissing = false;
        setFilename(filename);
        std::ifstream input;
        if (!openRegularFile(input, filename)) {
            readWriteStatus = false;
            return false;
        }
        return readSmf(input);
    });
}

bool MidiFile::readSmf(std::istream& input)
{
    return withinMemory(readWriteStatus, [&] { return parseSmf(input); });
}

bool MidiFile::parseSmf(std::istream& input)
{
    readWriteStatus = true;
    onlyEndOfTrackMissing = false;
    ByteSource source(input);
    const std::string& name = fileName;

    if (!expectChunkId(source, "MThd", false, name)) {
        readWriteStatus = false;
        return false;
    }

    // A header cut short is a failed read (all fields are needed).
    std::uint32_t headerSize = 0;
    if (!readNumber(source, 4, headerSize)) {
        readWriteStatus = false;
        return false;
    }
    if (headerSize != 6) {
        errorLine("File " + name + " is not a MIDI 1.0 Standard MIDI file.");
        errorLine("The header size is " + std::to_string(headerSize) + " bytes.");
        readWriteStatus = false;
        return false;
    }

    std::uint32_t format = 0;
    if (!readNumber(source, 2, format)) {
        readWriteStatus = false;
        return false;
    }
    if (format != 0 && format != 1) {
        errorLine("Error: cannot handle a type-" + std::to_string(format) + " MIDI file");
        readWriteStatus = false;
        return false;
    }

    std::uint32_t trackCount = 0;
    if (!readNumber(source, 2, trackCount)) {
        readWriteStatus = false;
        return false;
    }
    if (format == 0 && trackCount != 1) {
        errorLine("Error: Type 0 MIDI file can only contain one track");
        errorLine("Instead track count is: " + std::to_string(trackCount));
        readWriteStatus = false;
        return false;
    }

    clear();
    releaseTracks();
    // Tracks get their room from the one array of the read (TrackRoom), so a
    // track count or chunk length far beyond the file costs nothing.
    tracks.reserve(trackCount);
    for (std::uint32_t i = 0; i < trackCount; ++i)
        tracks.push_back(new MidiEventList(MidiEventList::Unreserved()));

    std::uint32_t division = 0;
    if (!readNumber(source, 2, division)) {
        readWriteStatus = false;
        return false;
    }
    smpteDivision = 0;
    if (division & 0x8000) {
        // High byte: the negative frame rate in two's complement.
        const int framesPerSecond = 256 - static_cast<int>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        if (framesPerSecond != 24 && framesPerSecond != 25 && framesPerSecond != 29
            && framesPerSecond != 30) {
            errorLine("Warning: unknown FPS: " + std::to_string(framesPerSecond));
            errorLine("Using non-standard FPS: " + std::to_string(framesPerSecond));
        }
        ticksPerQuarterNote = framesPerSecond * ticksPerFrame;
        smpteDivision = static_cast<int>(division);
    } else {
        ticksPerQuarterNote = static_cast<int>(division);
    }

    std::vector<unsigned char> message;
    message.reserve(64);
    TrackRoom room;
    for (std::uint32_t j = 0; j < trackCount; ++j) {
        unsigned char runningStatus = 0;
        if (!expectChunkId(source, "MTrk", true, name)) {
            readWriteStatus = false;
            return false;
        }
        std::uint32_t chunkSize = 0;
        if (!readNumber(source, 4, chunkSize)) {
            readWriteStatus = false;
            return false;
        }
        // Each event takes at least two bytes of what is left of the input;
        // when the stream cannot tell, the room grows as events come.
        const std::uint64_t left = source.remaining();
        const std::uint64_t bound = left == std::numeric_limits<std::uint64_t>::max() ? 10000 : left / 2 + 1;
        const std::uint64_t wanted = std::max<std::uint64_t>(10000, chunkSize / 2);
        room.start(tracks[j]->events, std::min(wanted, bound));
        const std::uint64_t trackStart = source.position();

        std::int64_t absoluteTick = 0;
        for (;;) {
            // Fast path for the common case of a short delta and a complete
            // channel message in the buffer; anything else, errors included,
            // goes the general way below.
            if (const unsigned char* p = source.span(7)) {
                size_t used = 0;
                std::uint32_t shortDelta = 0;
                while (used < 3 && (p[used] & 0x80))
                    shortDelta = (shortDelta << 7) | (p[used++] & 0x7F);
                if ((p[used] & 0x80) == 0) {
                    shortDelta = (shortDelta << 7) | p[used++];
                    unsigned char status = p[used];
                    size_t first = used;
                    if (status < 0x80) {
                        status = runningStatus;
                    } else {
                        ++first;
                    }
                    const int count = (status >= 0x80 && status < 0xF0)
                        ? (((status & 0xE0) == 0xC0) ? 1 : 2)
                        : -1;
                    if (count > 0 && (p[first] & 0x80) == 0
                        && (count == 1 || (p[first + 1] & 0x80) == 0)
                        && absoluteTick + shortDelta <= INT_MAX) {
                        absoluteTick += shortDelta;
                        runningStatus = status;
                        room.makeRoom();
                        std::unique_ptr<MidiEvent> event(new MidiEvent);
                        event->resize(static_cast<size_t>(count) + 1);
                        unsigned char* bytes = event->data();
                        bytes[0] = status;
                        bytes[1] = p[first];
                        if (count == 2)
                            bytes[2] = p[first + 1];
                        event->tick = static_cast<int>(absoluteTick);
                        event->track = static_cast<int>(j);
                        room.push(event.release());
                        source.skip(first + static_cast<size_t>(count));
                        continue;
                    }
                }
            }

            std::uint64_t delta = 0;
            const std::uint64_t eventStart = source.position();
            const VlqResult result = readVlq(source, delta);
            if (result == VlqResult::EndOfInput) {
                errorLine(kUnexpectedEnd);
                readWriteStatus = false;
                // The input ended between two events of the last track, right where its
                // chunk says the track ends: only the end-of-track is missing, and every
                // event has been read. A file cut short ends before its chunk does.
                if (source.position() == eventStart && j + 1 == trackCount
                    && source.position() - trackStart == chunkSize) {
                    onlyEndOfTrackMissing = true;
                    room.finish(source.position() - trackStart);
                    tickState = 1;
                    markSequence();
                }
                return false;
            }
            if (result == VlqResult::TooLarge || delta > kMaxFileVlq) {
                errorLine("VLV number is too large");
                readWriteStatus = false;
                return false;
            }
            absoluteTick += static_cast<std::int64_t>(delta);
            if (absoluteTick > INT_MAX) {
                errorLine("Error: tick value too large: " + std::to_string(absoluteTick));
                readWriteStatus = false;
                return false;
            }
            if (!extractMessage(source, message, runningStatus, readWriteStatus)) {
                readWriteStatus = false;
                return false;
            }
            room.makeRoom();
            std::unique_ptr<MidiEvent> event(new MidiEvent);
            event->assign(message.begin(), message.end());
            event->tick = static_cast<int>(absoluteTick);
            event->track = static_cast<int>(j);
            room.push(event.release());
            if (message.size() >= 2 && message[0] == 0xFF && message[1] == 0x2F)
                break;
        }
        room.finish(source.position() - trackStart);
    }

    tickState = 1;
    markSequence();
    return readWriteStatus;
}

bool MidiFile::readBase64(const std::string& base64data)
{
    return withinMemory(readWriteStatus, [&] {
        std::stringstream stream;
        stream << base64Decode(base64data);
        stream.seekg(0, std::ios::beg);
        return read(stream);
    });
}

bool MidiFile::readBase64(std::istream& instream)
{
    return withinMemory(readWriteStatus, [&] {
        std::ostringstream text;
        text << instream.rdbuf();
        return readBase64(text.str());
    });
}

std::string MidiFile::base64Decode(const std::string& input)
{
    std::string output;
    output.reserve(input.size() * 3 / 4 + 3);
    unsigned int accumulator = 0;
    int bits = 0;
    for (const char c : input) {
        if (c == '=')
            break;
        const int value = decodeLookup[static_cast<unsigned char>(c)];
        if (value < 0)
            continue;
        accumulator = ((accumulator << 6) | static_cast<unsigned int>(value)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            output.push_back(static_cast<char>((accumulator >> bits) & 0xFF));
        }
    }
    return output;
}

bool MidiFile::status() const
{
    return readWriteStatus;
}

bool MidiFile::endOfTrackMissing() const
{
    return !readWriteStatus && onlyEndOfTrackMissing;
}

void MidiFile::setFilename(const std::string& aname)
{
    const size_t slash = aname.rfind('/');
    fileName = slash == std::string::npos ? aname : aname.substr(slash + 1);
}

const char* MidiFile::getFilename() const
{
    return fileName.c_str();
}

unsigned char MidiFile::readByte(std::istream& input)
{
    const int value = input.get();
    if (value == std::char_traits<char>::eof()) {
        errorLine(kUnexpectedEnd);
        readWriteStatus = false;
        return 0;
    }
    return static_cast<unsigned char>(value);
}

unsigned long MidiFile::readLittleEndian4Bytes(std::istream& input)
{
    unsigned long value = 0;
    for (int i = 0; i < 4; ++i) {
        const int byte = input.get();
        if (byte == std::char_traits<char>::eof()) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        value = (value << 8) | static_cast<unsigned long>(byte);
    }
    return value;
}

unsigned short MidiFile::readLittleEndian2Bytes(std::istream& input)
{
    unsigned int value = 0;
    for (int i = 0; i < 2; ++i) {
        const int byte = input.get();
        if (byte == std::char_traits<char>::eof()) {
            errorLine(kUnexpectedEnd);
            return 0;
        }
        value = (value << 8) | static_cast<unsigned int>(byte);
    }
    return static_cast<unsigned short>(value);
}

unsigned long MidiFile::readVLValue(std::istream& inputfile)
{
    unsigned char bytes[5] = { 0, 0, 0, 0, 0 };
    for (int i = 0; i < 5; ++i) {
        const int value = inputfile.get();
        if (value == std::char_traits<char>::eof()) {
            errorLine(kUnexpectedEnd);
            readWriteStatus = false;
            return 0;
        }
        bytes[i] = static_cast<unsigned char>(value);
        if (bytes[i] < 0x80)
            break;
    }
    return unpackVLV(bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]);
}

unsigned long MidiFile::unpackVLV(unsigned char a, unsigned char b, unsigned char c,
                                  unsigned char d, unsigned char e)
{
    const unsigned char bytes[5] = { a, b, c, d, e };
    int count = 0;
    while (count < 5 && (bytes[count] & 0x80))
        ++count;
    if (count == 5) {
        errorLine("VLV number is too large");
        readWriteStatus = false;
        return 0;
    }
    unsigned long value = 0;
    for (int i = 0; i <= count; ++i)
        value = (value << 7) | (bytes[i] & 0x7F);
    return value;
}

int MidiFile::extractMidiData(std::istream& inputfile, std::vector<unsigned char>& array,
                              unsigned char& runningCommand)
{
    StreamSource source(inputfile);
    return extractMessage(source, array, runningCommand, readWriteStatus);
}

bool MidiFile::sysExHasLength(const std::vector<unsigned char>& message)
{
    if (message.size() < 2 || (message[0] != 0xF0 && message[0] != 0xF7))
        return false;
    std::uint64_t value = 0;
    size_t index = 1;
    for (int i = 0; i < 4; ++i) {
        if (index >= message.size())
            return false;
        const unsigned char byte = message[index++];
        value = (value << 7) | (byte & 0x7F);
        if (byte < 0x80)
            return value == message.size() - index;
    }
    return false;
}

} // namespace smf
