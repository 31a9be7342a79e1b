// Writing of MidiFile: the Standard MIDI File bytes and the text forms
// derived from them, tick conversions and number writers.
#include "MidiFile.h"

#include "Binasc.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace smf {

namespace {

void errorLine(const std::string& text)
{
    std::cerr << text << std::endl;
}

// The largest value a four-byte variable-length quantity holds.
constexpr std::int64_t kMaxVlq = 0xFFFFFFF;

// Appends value as a big-endian variable-length quantity: seven bits per byte, with the
// continuation bit 0x80 set on all but the last byte. At most four bytes are built, so only values
// up to kMaxVlq, which checkWritable enforces, come out whole.
void putVlq(std::string& out, std::uint32_t value)
{
    char bytes[4];
    int count = 0;
    // The lowest group is built first and has no continuation bit because it is written last; for
    // example 200 gives 0x48 here, then 0x81 from the loop, and is emitted as 81 48.
    bytes[count++] = static_cast<char>(value & 0x7F);
    value >>= 7;
    while (value != 0 && count < 4) {
        bytes[count++] = static_cast<char>((value & 0x7F) | 0x80);
        value >>= 7;
    }
    // Bytes were gathered lowest first, so they are pushed in reverse to put the most significant
    // group first.
    while (count > 0)
        out.push_back(bytes[--count]);
}

// Appends the low `bytes` bytes of value, most significant first; with a count of 2, the header
// length 6 becomes 00 06.
void putBigEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A FIFO is refused before open(2), which would block until a reader came; a socket
// never opens. A device such as /dev/full opens, and its write fails as on a full disk.
bool openForWriting(std::ofstream& file, const std::string& filename, std::ios::openmode mode)
{
    // The error_code overload of status does not throw. A missing file reports not_found, which is
    // neither type, so the file is opened and created.
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(filename, error).type();
    if (type != std::filesystem::file_type::fifo && type != std::filesystem::file_type::socket)
        file.open(filename, mode);
    // Also reached when the open was skipped, since the stream then stays closed.
    if (!file.is_open()) {
        errorLine("Error: could not write: " + filename);
        return false;
    }
    return true;
}

// Closes the file and tells whether everything reached it.
bool finish(std::ofstream& file, bool written)
{
    // close flushes the buffer, so a write error seen only at that flush still sets failbit and is
    // counted here.
    file.close();
    return written && !file.fail();
}

} // namespace

// Times are taken as absolute here whatever the tick state; an event that
// is not written (no bytes, or an end-of-track before the end) passes its
// time on to the next one written, and a final end-of-track keeps its time.
template <class Events, class Visit>
static bool walkTrack(const Events& events, bool absolute, Visit visit)
{
    // time is the absolute tick of the current event, lastWritten that of the last event visited,
    // and endTime the latest time reached by a skipped or visited event.
    std::int64_t time = 0;
    std::int64_t lastWritten = 0;
    std::int64_t endTime = 0;
    for (const MidiEvent* event : events) {
        // With delta ticks each tick is added to the running time; with absolute ticks it is taken
        // as it stands.
        time = absolute ? event->tick : time + event->tick;
        // Skipped events still stretch the end. For example, a note at 0, an empty event at 10, a
        // note at 20 and an end-of-track at 30 give visits with deltas 0 and 20, then the closing
        // visit with 10.
        if (event->empty() || event->isEndOfTrack()) {
            if (time > endTime)
                endTime = time;
            continue;
        }
        if (!visit(event, time - lastWritten))
            return false;
        lastWritten = time;
        endTime = time;
    }
    // The closing visit gets a null event, standing for the single end-of-track that is written.
    // Its delta is never negative, since a skipped event earlier than the last written one leaves
    // endTime at lastWritten.
    return visit(nullptr, endTime > lastWritten ? endTime - lastWritten : 0);
}

// Checks every track before anything is written, so that a file that cannot
// be written leaves no partial output.
bool MidiFile::checkWritable()
{
    // The track count goes into a two-byte header field.
    if (tracks.size() > 0xFFFF) {
        errorLine("Error: too many tracks to write: " + std::to_string(tracks.size()));
        return false;
    }
    for (const MidiEventList* list : tracks) {
        // Uses the same walk as encodeTrack, so the deltas checked here are exactly those that
        // will be written.
        const bool ok = walkTrack(list->events, tickState == 1, [](const MidiEvent* event, std::int64_t delta) {
            if (delta < 0) {
                errorLine("Error: negative delta tick value: " + std::to_string(delta));
                errorLine("Timestamps must be sorted first (use MidiFile::sortTracks() before writing).");
                return false;
            }
            // Both the delta and a message's length after its status byte must fit a four-byte
            // quantity; the length counts because System Exclusive data may have it written as
            // one. The closing null event carries no bytes to check.
            if (delta > kMaxVlq || (event != nullptr && event->size() - 1 > static_cast<size_t>(kMaxVlq))) {
                errorLine("Error: number too large to convert to VLV");
                return false;
            }
            return true;
        });
        if (!ok)
            return false;
    }
    return true;
}

// Track data: delta times and messages, no running status, then the
// end-of-track. System Exclusive and escape messages get their length after
// the status byte unless they already carry it.
void MidiFile::encodeTrack(const MidiEventList& list, std::string& data) const
{
    // write reuses data for every track, so it is emptied first. The walk cannot fail here,
    // because this visitor always returns true and checkWritable has already bounded every delta.
    data.clear();
    walkTrack(list.events, tickState == 1, [&data](const MidiEvent* event, std::int64_t delta) {
        putVlq(data, static_cast<std::uint32_t>(delta));
        if (event == nullptr) {
            // FF 2F 00, the end-of-track meta message, follows the closing delta.
            data.append("\xFF\x2F\x00", 3);
            return true;
        }
        // walkTrack skips empty events, so a non-null event always has a first byte.
        const unsigned char status = (*event)[0];
        // When no length is carried, a stored F0 43 12 F7 is written as F0 03 43 12 F7, the count
        // being the three bytes after the status.
        if ((status == 0xF0 || status == 0xF7) && !sysExHasLength(*event)) {
            const size_t count = event->size() - 1;
            data.push_back(static_cast<char>(status));
            putVlq(data, static_cast<std::uint32_t>(count));
            data.append(reinterpret_cast<const char*>(event->data()) + 1, count);
        } else {
            data.append(reinterpret_cast<const char*>(event->data()), event->size());
        }
        return true;
    });
}

bool MidiFile::write(const std::string& filename)
{
    std::ofstream output;
    if (!openForWriting(output, filename, std::ios::out | std::ios::binary | std::ios::trunc))
        return false;
    // finish runs even when writing failed, so the file is always closed; readWriteStatus records
    // the combined result.
    readWriteStatus = finish(output, write(output));
    return readWriteStatus;
}

bool MidiFile::write(std::ostream& out)
{
    // Checked first, so that on failure nothing at all is sent to out.
    if (!checkWritable())
        return false;

    // Resolution: the SMPTE division the file was read with, while the
    // resolution it decodes to is unchanged; else the value as it stands.
    const std::uint32_t division = smpteDivision != 0
        ? static_cast<std::uint32_t>(smpteDivision)
        : static_cast<std::uint32_t>(ticksPerQuarterNote) & 0xFFFF;
    std::string head = "MThd";
    putBigEndian(head, 6, 4);
    // Format 0 for a single track, format 1 otherwise, including zero tracks.
    putBigEndian(head, tracks.size() == 1 ? 0 : 1, 2);
    putBigEndian(head, static_cast<std::uint32_t>(tracks.size()), 2);
    putBigEndian(head, division, 2);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));

    // Each track is assembled in memory, so that its length precedes it, and
    // written in one block.
    std::string data;
    // Only a starting capacity; the buffer grows as needed.
    data.reserve(123456);
    for (const MidiEventList* list : tracks) {
        encodeTrack(*list, data);
        // The MTrk length is a four-byte field.
        if (data.size() > 0xFFFFFFFFu) {
            errorLine("Error: track too large to write");
            return false;
        }
        std::string chunk = "MTrk";
        putBigEndian(chunk, static_cast<std::uint32_t>(data.size()), 4);
        out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
    }
    out.flush();
    // fail reflects every write above as well as the flush.
    return !out.fail();
}

bool MidiFile::writeBase64(const std::string& filename, int width)
{
    std::ofstream output;
    if (!openForWriting(output, filename, std::ios::out | std::ios::binary | std::ios::trunc))
        return false;
    readWriteStatus = finish(output, writeBase64(output, width));
    return readWriteStatus;
}

// The binary file is built in memory first, so a failed write leaves out untouched.
bool MidiFile::writeBase64(std::ostream& out, int width)
{
    std::ostringstream binary;
    if (!write(binary))
        return false;
    const std::string encoded = base64Encode(binary.str());
    // A width of 0 or below gives one unbroken line with no newline.
    if (width <= 0) {
        out << encoded;
    } else {
        std::string text;
        text.reserve(encoded.size() + encoded.size() / static_cast<size_t>(width) + 1);
        for (size_t i = 0; i < encoded.size(); ++i) {
            text.push_back(encoded[i]);
            // A newline follows every width characters, and one more ends a shorter last line:
            // width 4 and 10 characters give lines of 4, 4 and 2, each ending in a newline.
            if ((i + 1) % static_cast<size_t>(width) == 0)
                text.push_back('\n');
        }
        if (encoded.size() % static_cast<size_t>(width) != 0)
            text.push_back('\n');
        out << text;
    }
    out.flush();
    return !out.fail();
}

// Returns an empty string when the MIDI data cannot be written.
std::string MidiFile::getBase64(int width)
{
    std::ostringstream text;
    if (!writeBase64(text, width))
        return std::string();
    return text.str();
}

// Base64 with '=' padding; encodeLookup maps each six-bit group to its character.
std::string MidiFile::base64Encode(const std::string& input)
{
    std::string output;
    // Four characters for each started group of three input bytes.
    output.reserve((input.size() + 2) / 3 * 4);
    unsigned int accumulator = 0;
    int bits = 0;
    for (const char c : input) {
        // Only the bits not yet emitted matter. Fewer than 6 remain before each byte is added, so
        // at most 13 are live and 16 bits hold them.
        accumulator = ((accumulator << 8) | static_cast<unsigned char>(c)) & 0xFFFF;
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            output.push_back(encodeLookup[(accumulator >> bits) & 0x3F]);
        }
    }
    // Leftover bits are padded with zeros on the right to form one last group. A single trailing
    // byte leaves 2 bits, giving one more character and then two '='.
    if (bits > 0)
        output.push_back(encodeLookup[(accumulator << (6 - bits)) & 0x3F]);
    while (output.size() % 4 != 0)
        output.push_back('=');
    return output;
}

bool MidiFile::writeHex(const std::string& filename, int width)
{
    std::ofstream output;
    // Text mode, unlike the binary and base64 file writers, since the output is plain text with
    // newlines.
    if (!openForWriting(output, filename, std::ios::out | std::ios::trunc))
        return false;
    readWriteStatus = finish(output, writeHex(output, width));
    return readWriteStatus;
}

bool MidiFile::writeHex(std::ostream& out, int width)
{
    std::ostringstream binary;
    if (!write(binary))
        return false;
    const std::string bytes = binary.str();
    // A negative width selects 25 bytes per line; 0 puts all bytes on one line with no closing
    // newline.
    const int lineWidth = width < 0 ? 25 : width;
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 3 + 1);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        // Each byte after the first is preceded by a space, or by a newline when it starts a new
        // line; with width 25, bytes 25, 50 and so on begin lines.
        if (i > 0) {
            if (lineWidth > 0 && i % static_cast<size_t>(lineWidth) == 0)
                text.push_back('\n');
            else
                text.push_back(' ');
        }
        // Two lowercase hex digits, high nibble first: 0x4D becomes "4d".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    if (lineWidth > 0)
        text.push_back('\n');
    out << text;
    out.flush();
    return !out.fail();
}

// Text mode, since the Binasc form is text.
bool MidiFile::writeBinasc(const std::string& filename)
{
    std::ofstream output;
    if (!openForWriting(output, filename, std::ios::out | std::ios::trunc))
        return false;
    const bool written = writeBinasc(output);
    readWriteStatus = finish(output, written);
    return readWriteStatus;
}

bool MidiFile::writeBinascWithComments(const std::string& filename)
{
    std::ofstream output;
    if (!openForWriting(output, filename, std::ios::out | std::ios::trunc))
        return false;
    const bool written = writeBinascWithComments(output);
    readWriteStatus = finish(output, written);
    return readWriteStatus;
}

namespace {

// Shared by both Binasc writers. status refers to the caller's readWriteStatus and is set on every
// path.
bool binascOut(MidiFile& file, std::ostream& out, bool comments, bool& status)
{
    // A stringstream rather than an ostringstream, because the bytes are read back from it.
    std::stringstream binary;
    status = file.write(binary);
    if (!status)
        return false;
    // Reading starts from the first byte of the written file.
    binary.seekg(0, std::ios::beg);
    Binasc converter;
    converter.setMidiOn();
    if (comments)
        converter.setCommentsOn();
    if (!converter.readFromBinary(out, binary)) {
        status = false;
        return false;
    }
    out.flush();
    status = !out.fail();
    return status;
}

} // namespace

bool MidiFile::writeBinasc(std::ostream& out)
{
    return binascOut(*this, out, false, readWriteStatus);
}

bool MidiFile::writeBinascWithComments(std::ostream& out)
{
    return binascOut(*this, out, true, readWriteStatus);
}

// Turns absolute ticks into the difference from the previous event in the same track; the first
// event keeps its tick as its delta from 0.
void MidiFile::makeDeltaTicks()
{
    if (tickState == 0)
        return;
    for (MidiEventList* list : tracks) {
        int previous = 0;
        bool first = true;
        for (MidiEvent* event : list->events) {
            const int absolute = event->tick;
            if (!first) {
                // Computed in long long, so the subtraction cannot overflow int. A negative
                // difference is reported but still stored.
                const long long delta = static_cast<long long>(absolute) - previous;
                if (delta < 0) {
                    errorLine("Error: negative delta tick value: " + std::to_string(delta));
                    errorLine("Timestamps must be sorted first (use MidiFile::sortTracks() before writing).");
                }
                event->tick = static_cast<int>(static_cast<std::uint32_t>(delta));
            }
            // previous holds the absolute tick read before this event was overwritten.
            previous = absolute;
            first = false;
        }
    }
    tickState = 0;
}

void MidiFile::deltaTicks()
{
    makeDeltaTicks();
}

void MidiFile::makeAbsoluteTicks()
{
    if (tickState == 1)
        return;
    for (MidiEventList* list : tracks) {
        // Running sum per track in unsigned 32 bits, where wraparound is defined; deltas 0, 10 and
        // 5 become ticks 0, 10 and 15.
        std::uint32_t sum = 0;
        for (MidiEvent* event : list->events) {
            sum += static_cast<std::uint32_t>(event->tick);
            event->tick = static_cast<int>(sum);
        }
    }
    tickState = 1;
}

void MidiFile::absoluteTicks()
{
    makeAbsoluteTicks();
}

// Appends aValue as a variable-length quantity of at most four bytes. Values of 2^28 or more,
// including negative ones, which become huge as unsigned, are reported and written as 0xFFFFFFF,
// the largest four-byte value.
void MidiFile::writeVLValue(long aValue, std::vector<unsigned char>& outdata)
{
    unsigned long value = static_cast<unsigned long>(aValue);
    if (value >= (1ul << 28)) {
        errorLine("Error: number too large to convert to VLV");
        value = 0xFFFFFFF;
    }
    const unsigned char groups[4] = {
        static_cast<unsigned char>((value >> 21) & 0x7F),
        static_cast<unsigned char>((value >> 14) & 0x7F),
        static_cast<unsigned char>((value >> 7) & 0x7F),
        static_cast<unsigned char>(value & 0x7F),
    };
    // Leading zero groups are dropped, but the last group always stays: 0 gives the single byte
    // 00, and 128 gives 81 00.
    int start = 0;
    while (start < 3 && groups[start] == 0)
        ++start;
    for (int i = start; i < 3; ++i)
        outdata.push_back(static_cast<unsigned char>(groups[i] | 0x80));
    outdata.push_back(groups[3]);
}

// Works like writeVLValue but fills a caller buffer, which must hold four bytes, and returns how
// many bytes were filled. Out-of-range input fills four zeros and returns 1, so a caller writes a
// single 00 byte.
int MidiFile::makeVLV(unsigned char* buffer, int number)
{
    const unsigned long value = static_cast<unsigned long>(static_cast<unsigned int>(number));
    if (number < 0 || value >= (1ul << 28)) {
        errorLine("Error: Meta-message size too large to handle");
        buffer[0] = buffer[1] = buffer[2] = buffer[3] = 0;
        return 1;
    }
    unsigned char groups[4] = {
        static_cast<unsigned char>((value >> 21) & 0x7F),
        static_cast<unsigned char>((value >> 14) & 0x7F),
        static_cast<unsigned char>((value >> 7) & 0x7F),
        static_cast<unsigned char>(value & 0x7F),
    };
    int first = 0;
    while (first < 3 && groups[first] == 0)
        ++first;
    const int count = 4 - first;
    // Continuation bits go on every kept group but the last, and the kept groups are then moved to
    // the front of buffer: 300 gives 82 2C and a count of 2.
    for (int i = first; i < 3; ++i)
        groups[i] |= 0x80;
    for (int i = 0; i < count; ++i)
        buffer[i] = groups[first + i];
    return count;
}

namespace {

// Writes the low count bytes of value, most significant first when bigEndian, else least
// significant first; 0x1234 in two bytes is 12 34 or 34 12.
std::ostream& putBytes(std::ostream& out, std::uint64_t value, int count, bool bigEndian)
{
    for (int i = 0; i < count; ++i) {
        const int shift = bigEndian ? 8 * (count - 1 - i) : 8 * i;
        out.put(static_cast<char>((value >> shift) & 0xFF));
    }
    return out;
}

} // namespace

std::ostream& MidiFile::writeLittleEndianUShort(std::ostream& out, unsigned short value)
{
    return putBytes(out, value, 2, false);
}

std::ostream& MidiFile::writeBigEndianUShort(std::ostream& out, unsigned short value)
{
    return putBytes(out, value, 2, true);
}

std::ostream& MidiFile::writeLittleEndianShort(std::ostream& out, short value)
{
    // The cast keeps the two's complement bit pattern, so -1 is written as FF FF.
    return putBytes(out, static_cast<unsigned short>(value), 2, false);
}

std::ostream& MidiFile::writeBigEndianShort(std::ostream& out, short value)
{
    return putBytes(out, static_cast<unsigned short>(value), 2, true);
}

std::ostream& MidiFile::writeLittleEndianULong(std::ostream& out, unsigned long value)
{
    // Only the low 32 bits are written, since unsigned long can be wider.
    return putBytes(out, value & 0xFFFFFFFFul, 4, false);
}

std::ostream& MidiFile::writeBigEndianULong(std::ostream& out, unsigned long value)
{
    return putBytes(out, value & 0xFFFFFFFFul, 4, true);
}

std::ostream& MidiFile::writeLittleEndianLong(std::ostream& out, long value)
{
    return putBytes(out, static_cast<unsigned long>(value) & 0xFFFFFFFFul, 4, false);
}

std::ostream& MidiFile::writeBigEndianLong(std::ostream& out, long value)
{
    return putBytes(out, static_cast<unsigned long>(value) & 0xFFFFFFFFul, 4, true);
}

std::ostream& MidiFile::writeLittleEndianFloat(std::ostream& out, float value)
{
    // memcpy copies the float's stored bit pattern unchanged, so those bytes are written rather
    // than a converted number.
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return putBytes(out, bits, 4, false);
}

std::ostream& MidiFile::writeBigEndianFloat(std::ostream& out, float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return putBytes(out, bits, 4, true);
}

std::ostream& MidiFile::writeLittleEndianDouble(std::ostream& out, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return putBytes(out, bits, 8, false);
}

std::ostream& MidiFile::writeBigEndianDouble(std::ostream& out, double value)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return putBytes(out, bits, 8, true);
}

} // namespace smf

// Streams the commented Binasc text of the file. The success flag is not returned; it is left only
// in readWriteStatus.
std::ostream& operator<<(std::ostream& out, smf::MidiFile& aMidiFile)
{
    aMidiFile.writeBinascWithComments(out);
    return out;
}
