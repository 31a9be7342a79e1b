/*
 * Holds one MIDI message as a vector of bytes: the status byte first, then its data bytes.
 * Constructors and setters mask each value to a byte and grow the vector as needed. Getters answer
 * -1 when the byte they need is missing or the message is of another kind. The is... tests check
 * both the status nibble and the exact length, so a note-on needs exactly three bytes. The make...
 * builders overwrite the whole message. Meta messages are FF, a type byte, a variable-length count
 * from intToVlv and the content; System Exclusive messages are stored with their length after F0.
 */
#include "MidiMessage.h"

#include <cmath>
#include <iomanip>

namespace smf {

namespace {

// Data bytes after the status byte, by command nibble 8..E; -1 for F0 and below 80.
int dataByteCount(int status)
{
    // The high nibble of the status byte picks the count: 0x93 gives 2, 0xC5 gives 1, and 0xF8 or
    // 0x45 give -1.
    switch (status & 0xF0) {
    case 0x80: case 0x90: case 0xA0: case 0xB0: case 0xE0:
        return 2;
    case 0xC0: case 0xD0:
        return 1;
    default:
        return -1;
    }
}

} // namespace

MidiMessage::MidiMessage() = default;

// Each constructor masks its arguments to bytes, so 0x190 becomes 0x90.
MidiMessage::MidiMessage(int command)
    : std::vector<unsigned char>(1, static_cast<unsigned char>(command & 0xFF))
{
}

MidiMessage::MidiMessage(int command, int p1)
{
    resize(2);
    (*this)[0] = static_cast<unsigned char>(command & 0xFF);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
}

MidiMessage::MidiMessage(int command, int p1, int p2)
{
    resize(3);
    (*this)[0] = static_cast<unsigned char>(command & 0xFF);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
    (*this)[2] = static_cast<unsigned char>(p2 & 0xFF);
}

MidiMessage::MidiMessage(const MidiMessage& message) = default;

MidiMessage::MidiMessage(const std::vector<unsigned char>& message) { setMessage(message); }
MidiMessage::MidiMessage(const std::vector<char>& message) { setMessage(message); }
MidiMessage::MidiMessage(const std::vector<int>& message) { setMessage(message); }

MidiMessage::~MidiMessage()
{
    clear();
}

MidiMessage& MidiMessage::operator=(const MidiMessage& message)
{
    // Self-assignment skips the copy.
    if (this != &message)
        std::vector<unsigned char>::operator=(message);
    return *this;
}

MidiMessage& MidiMessage::operator=(const std::vector<unsigned char>& bytes)
{
    // The cast compares addresses as byte vectors, since a MidiMessage may be passed in as its own
    // vector.
    if (static_cast<const std::vector<unsigned char>*>(this) != &bytes)
        setMessage(bytes);
    return *this;
}

MidiMessage& MidiMessage::operator=(const std::vector<char>& bytes)
{
    setMessage(bytes);
    return *this;
}

MidiMessage& MidiMessage::operator=(const std::vector<int>& bytes)
{
    setMessage(bytes);
    return *this;
}

void MidiMessage::setMessage(const std::vector<unsigned char>& message)
{
    if (static_cast<const std::vector<unsigned char>*>(this) != &message)
        assign(message.begin(), message.end());
}

// Each char keeps its bit pattern: -112 becomes 0x90.
void MidiMessage::setMessage(const std::vector<char>& message)
{
    resize(message.size());
    for (size_t i = 0; i < message.size(); ++i)
        (*this)[i] = static_cast<unsigned char>(message[i]);
}

// Only the low eight bits of each int are kept: 0x190 becomes 0x90.
void MidiMessage::setMessage(const std::vector<int>& message)
{
    resize(message.size());
    for (size_t i = 0; i < message.size(); ++i)
        (*this)[i] = static_cast<unsigned char>(message[i] & 0xFF);
}

int MidiMessage::getSize() const
{
    return static_cast<int>(size());
}

void MidiMessage::setSize(int newSize)
{
    // A negative size empties the message.
    resize(newSize < 0 ? 0 : static_cast<size_t>(newSize));
}

// Trims or pads the message to the size its status byte calls for and returns the new size; 90 3C
// becomes 90 3C 00. An empty message returns 0, and a first byte below 80 or from F0 up keeps the
// current size.
int MidiMessage::setSizeToCommand()
{
    if (empty())
        return 0;
    const int count = dataByteCount((*this)[0]);
    if ((*this)[0] < 0x80 || count < 0)
        return getSize();
    resize(static_cast<size_t>(count) + 1);
    return getSize();
}

int MidiMessage::resizeToCommand()
{
    return setSizeToCommand();
}

// Each getter returns -1 on an empty message, so callers can tell a missing byte from a zero.
int MidiMessage::getCommandByte() const { return empty() ? -1 : (*this)[0]; }
int MidiMessage::getP0() const { return getCommandByte(); }
int MidiMessage::getCommandNibble() const { return empty() ? -1 : ((*this)[0] & 0xF0); }
int MidiMessage::getChannelNibble() const { return empty() ? -1 : ((*this)[0] & 0x0F); }
int MidiMessage::getChannel() const { return getChannelNibble(); }

void MidiMessage::setCommandByte(int value)
{
    if (empty())
        resize(1);
    (*this)[0] = static_cast<unsigned char>(value & 0xFF);
}

void MidiMessage::setCommand(int value)
{
    setCommandByte(value);
}

void MidiMessage::setCommand(int value, int p1)
{
    resize(2);
    (*this)[0] = static_cast<unsigned char>(value & 0xFF);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
}

void MidiMessage::setCommand(int value, int p1, int p2)
{
    resize(3);
    (*this)[0] = static_cast<unsigned char>(value & 0xFF);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
    (*this)[2] = static_cast<unsigned char>(p2 & 0xFF);
}

// Values up to 15 are taken as a nibble and shifted up; larger ones use their high nibble. The
// channel bits are kept, so 0x95 with value 8 becomes 0x85.
void MidiMessage::setCommandNibble(int value)
{
    if (empty())
        resize(1);
    // Both 9 and 0x90 select note-on.
    const int nibble = value <= 15 ? ((value & 0x0F) << 4) : (value & 0xF0);
    (*this)[0] = static_cast<unsigned char>(((*this)[0] & 0x0F) | nibble);
}

// Only the low four bits of value are used and the command bits stay: 0x90 with 17 becomes 0x91.
void MidiMessage::setChannelNibble(int value)
{
    if (empty())
        resize(1);
    (*this)[0] = static_cast<unsigned char>(((*this)[0] & 0xF0) | (value & 0x0F));
}

void MidiMessage::setChannel(int value)
{
    setChannelNibble(value);
}

// resize also shrinks, so a three-byte message loses its third byte here.
void MidiMessage::setParameters(int p1)
{
    resize(2);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
}

void MidiMessage::setParameters(int p1, int p2)
{
    resize(3);
    (*this)[1] = static_cast<unsigned char>(p1 & 0xFF);
    (*this)[2] = static_cast<unsigned char>(p2 & 0xFF);
}

int MidiMessage::getP1() const { return size() < 2 ? -1 : (*this)[1]; }
int MidiMessage::getP2() const { return size() < 3 ? -1 : (*this)[2]; }
int MidiMessage::getP3() const { return size() < 4 ? -1 : (*this)[3]; }

void MidiMessage::setP0(int value)
{
    if (size() < 1)
        resize(1);
    (*this)[0] = static_cast<unsigned char>(value & 0xFF);
}

// These setters pad the message with zero bytes up to their index but never shrink it.
void MidiMessage::setP1(int value)
{
    if (size() < 2)
        resize(2);
    (*this)[1] = static_cast<unsigned char>(value & 0xFF);
}

void MidiMessage::setP2(int value)
{
    if (size() < 3)
        resize(3);
    (*this)[2] = static_cast<unsigned char>(value & 0xFF);
}

void MidiMessage::setP3(int value)
{
    if (size() < 4)
        resize(4);
    (*this)[3] = static_cast<unsigned char>(value & 0xFF);
}

// isNote and isAftertouch require three bytes, so byte 1 exists whenever it is read.
int MidiMessage::getKeyNumber() const
{
    return (isNote() || isAftertouch()) ? (*this)[1] : -1;
}

int MidiMessage::getVelocity() const
{
    return isNote() ? (*this)[2] : -1;
}

// Masked to seven bits, so a data byte with bit 7 set is reported without that bit.
int MidiMessage::getControllerNumber() const
{
    return isController() ? ((*this)[1] & 0x7F) : -1;
}

int MidiMessage::getControllerValue() const
{
    return isController() ? ((*this)[2] & 0x7F) : -1;
}

// Messages of any other kind are left unchanged.
void MidiMessage::setKeyNumber(int key)
{
    if (isNote() || isAftertouch())
        setP1(key);
}

void MidiMessage::setVelocity(int velocity)
{
    if (isNote())
        setP2(velocity);
}

bool MidiMessage::isEmpty() const { return empty(); }
// A meta message needs at least a status, a type and a length byte.
bool MidiMessage::isMeta() const { return size() >= 3 && (*this)[0] == 0xFF; }
bool MidiMessage::isMetaMessage() const { return isMeta(); }

// A note-on with velocity 0 counts as a note-off, not a note-on.
bool MidiMessage::isNoteOn() const
{
    return size() == 3 && ((*this)[0] & 0xF0) == 0x90 && (*this)[2] != 0;
}

bool MidiMessage::isNoteOff() const
{
    if (size() != 3)
        return false;
    const int nibble = (*this)[0] & 0xF0;
    return nibble == 0x80 || (nibble == 0x90 && (*this)[2] == 0);
}

bool MidiMessage::isNote() const { return isNoteOn() || isNoteOff(); }
bool MidiMessage::isAftertouch() const { return size() == 3 && ((*this)[0] & 0xF0) == 0xA0; }
bool MidiMessage::isController() const { return size() == 3 && ((*this)[0] & 0xF0) == 0xB0; }
// A pedal value of 64 or more counts as on, anything below as off.
bool MidiMessage::isSustain() const { return isController() && (*this)[1] == 64; }
bool MidiMessage::isSustainOn() const { return isSustain() && (*this)[2] >= 64; }
bool MidiMessage::isSustainOff() const { return isSustain() && (*this)[2] < 64; }
bool MidiMessage::isSoft() const { return isController() && (*this)[1] == 67; }
bool MidiMessage::isSoftOn() const { return isSoft() && (*this)[2] >= 64; }
bool MidiMessage::isSoftOff() const { return isSoft() && (*this)[2] < 64; }
bool MidiMessage::isTimbre() const { return size() == 2 && ((*this)[0] & 0xF0) == 0xC0; }
bool MidiMessage::isPatchChange() const { return isTimbre(); }
bool MidiMessage::isPressure() const { return size() == 2 && ((*this)[0] & 0xF0) == 0xD0; }
bool MidiMessage::isPitchbend() const { return size() == 3 && ((*this)[0] & 0xF0) == 0xE0; }
bool MidiMessage::isText() const { return isMeta() && (*this)[1] == 0x01; }
bool MidiMessage::isCopyright() const { return isMeta() && (*this)[1] == 0x02; }
bool MidiMessage::isTrackName() const { return isMeta() && (*this)[1] == 0x03; }
bool MidiMessage::isInstrumentName() const { return isMeta() && (*this)[1] == 0x04; }
bool MidiMessage::isLyricText() const { return isMeta() && (*this)[1] == 0x05; }
bool MidiMessage::isMarkerText() const { return isMeta() && (*this)[1] == 0x06; }
// These meta tests also check the size the type implies; a tempo is FF 51 03 followed by three
// data bytes.
bool MidiMessage::isTempo() const { return isMeta() && (*this)[1] == 0x51 && size() == 6; }
bool MidiMessage::isTimeSignature() const { return isMeta() && (*this)[1] == 0x58 && size() == 7; }
bool MidiMessage::isKeySignature() const { return isMeta() && (*this)[1] == 0x59 && size() == 5; }
// Any meta message of type 2F counts, whatever its length byte says.
bool MidiMessage::isEndOfTrack() const { return getMetaType() == 0x2F; }

int MidiMessage::getMetaType() const
{
    return isMeta() ? (*this)[1] : -1;
}

// Returns every byte after the length field, whatever the length value says; FF 01 05 followed by
// "hello" gives "hello".
std::string MidiMessage::getMetaContent()
{
    std::string content;
    if (!isMeta())
        return content;
    // The length field starts at byte 2: at most five bytes, each with bit 7
    // set followed by one more.
    size_t start = 2;
    size_t lengthBytes = 0;
    while (lengthBytes < 5 && start < size()) {
        const unsigned char byte = (*this)[start++];
        ++lengthBytes;
        if ((byte & 0x80) == 0)
            break;
    }
    // A length field that runs to the end leaves the content empty.
    if (start < size())
        content.assign(reinterpret_cast<const char*>(data()) + start, size() - start);
    return content;
}

// Acts only on a message that starts with FF and has a type byte; anything else is left unchanged.
// resize(2) drops the old length and content before the new ones are appended.
void MidiMessage::setMetaContent(const std::string& content)
{
    if (size() < 2 || (*this)[0] != 0xFF)
        return;
    resize(2);
    const std::vector<unsigned char> length = intToVlv(static_cast<int>(content.size()));
    reserve(2 + length.size() + content.size());
    insert(end(), length.begin(), length.end());
    insert(end(), content.begin(), content.end());
}

// Resized first so that setMetaContent finds the FF status and type byte it requires; the type
// keeps only its low seven bits.
void MidiMessage::makeMetaMessage(int type, const std::string& content)
{
    resize(2);
    (*this)[0] = 0xFF;
    (*this)[1] = static_cast<unsigned char>(type & 0x7F);
    setMetaContent(content);
}

// The three bytes after FF 51 03 are a big-endian count of microseconds per quarter note: 07 A1 20
// is 500000, which getTempoBPM turns into 120.
int MidiMessage::getTempoMicro() const
{
    if (!isTempo())
        return -1;
    return ((*this)[3] << 16) | ((*this)[4] << 8) | (*this)[5];
}

int MidiMessage::getTempoMicroseconds() const { return getTempoMicro(); }

double MidiMessage::getTempoSeconds() const
{
    const int microseconds = getTempoMicro();
    return microseconds < 0 ? -1.0 : microseconds / 1000000.0;
}

double MidiMessage::getTempoBPM() const
{
    const int microseconds = getTempoMicro();
    return microseconds < 0 ? -1.0 : 60000000.0 / microseconds;
}

// Ticks per second: 500000 microseconds per quarter at 480 ticks per quarter gives 960.
double MidiMessage::getTempoTPS(int tpq) const
{
    const int microseconds = getTempoMicro();
    return microseconds < 0 ? -1.0 : tpq * 1000000.0 / microseconds;
}

double MidiMessage::getTempoSPT(int tpq) const
{
    // A resolution of 0 ticks (or fewer) per quarter gives a tick no length.
    const int microseconds = getTempoMicro();
    // 500000 microseconds at 480 ticks per quarter gives about 0.00104 seconds per tick.
    return microseconds < 0 || tpq <= 0 ? -1.0 : microseconds / 1000000.0 / tpq;
}

// Overwrites the whole message with FF 51 03 and the low 24 bits of microseconds, most significant
// first.
void MidiMessage::setTempoMicroseconds(int microseconds)
{
    resize(6);
    (*this)[0] = 0xFF;
    (*this)[1] = 0x51;
    (*this)[2] = 0x03;
    (*this)[3] = static_cast<unsigned char>((microseconds >> 16) & 0xFF);
    (*this)[4] = static_cast<unsigned char>((microseconds >> 8) & 0xFF);
    (*this)[5] = static_cast<unsigned char>(microseconds & 0xFF);
}

void MidiMessage::setTempo(double tempo)
{
    // The field holds 24 bits; a tempo of 0, a negative or NaN tempo and
    // tempos slower than about 3.58 bpm get the slowest one it can hold.
    double microseconds = 60.0 / tempo * 1000000.0 + 0.5;
    // 120 bpm gives 500000.5, which is stored as 500000; tempos so fast that they round below 1
    // are raised to 1 microsecond.
    if (!(tempo > 0.0) || !(microseconds < 0xFFFFFF))
        microseconds = 0xFFFFFF;
    else if (microseconds < 1.0)
        microseconds = 1.0;
    setTempoMicroseconds(static_cast<int>(microseconds));
}

void MidiMessage::setMetaTempo(double tempo) { setTempo(tempo); }
void MidiMessage::makeTempo(double tempo) { setTempo(tempo); }

// Channel, key and velocity are masked to their bit widths rather than checked, so channel 17
// becomes 1.
void MidiMessage::makeNoteOn(int channel, int key, int velocity)
{
    setCommand(0x90 | (channel & 0x0F), key & 0x7F, velocity & 0x7F);
}

void MidiMessage::makeNoteOff(int channel, int key, int velocity)
{
    setCommand(0x80 | (channel & 0x0F), key & 0x7F, velocity & 0x7F);
}

void MidiMessage::makeNoteOff(int channel, int key)
{
    // A note-on of velocity 0, which running status keeps compact.
    setCommand(0x90 | (channel & 0x0F), key & 0x7F, 0);
}

// A note-on keeps its channel and key and gets velocity 0; any other message becomes 90 00 00.
void MidiMessage::makeNoteOff()
{
    if (isNoteOn())
        (*this)[2] = 0;
    else
        setCommand(0x90, 0, 0);
}

void MidiMessage::makePatchChange(int channel, int patch)
{
    setCommand(0xC0 | (channel & 0x0F), patch & 0x7F);
}

void MidiMessage::makeTimbre(int channel, int patch) { makePatchChange(channel, patch); }

void MidiMessage::makeController(int channel, int number, int value)
{
    setCommand(0xB0 | (channel & 0x0F), number & 0x7F, value & 0x7F);
}

void MidiMessage::makePitchBend(int channel, int lsb, int msb)
{
    setCommand(0xE0 | (channel & 0x0F), lsb & 0x7F, msb & 0x7F);
}

// The centre value 8192 gives the data bytes 00 40.
void MidiMessage::makePitchBend(int channel, int value)
{
    // 14-bit value, least significant seven bits first.
    setCommand(0xE0 | (channel & 0x0F), value & 0x7F, (value >> 7) & 0x7F);
}

// Maps -1.0 .. +1.0 onto 0 .. 16383 with a scale of 8191.5, so both ends are reachable: -1 gives
// 0, 0 gives 8192 and +1 gives 16383. NaN is treated as the centre.
void MidiMessage::makePitchBendDouble(int channel, double value)
{
    if (std::isnan(value))
        value = 0.0;
    if (value < -1.0)
        value = -1.0;
    if (value > 1.0)
        value = 1.0;
    const int bend = static_cast<int>((value + 1.0) * 8191.5 + 0.5);
    makePitchBend(channel, bend);
}

// Controller 64 is the one isSustain tests for; on is written as 127 and off as 0.
void MidiMessage::makeSustain(int channel, int value) { makeController(channel, 64, value); }
void MidiMessage::makeSustainPedal(int channel, int value) { makeSustain(channel, value); }
void MidiMessage::makeSustainOn(int channel) { makeController(channel, 64, 127); }
void MidiMessage::makeSustainPedalOn(int channel) { makeSustainOn(channel); }
void MidiMessage::makeSustainOff(int channel) { makeController(channel, 64, 0); }
void MidiMessage::makeSustainPedalOff(int channel) { makeSustainOff(channel); }

void MidiMessage::makeText(const std::string& text) { makeMetaMessage(0x01, text); }
void MidiMessage::makeCopyright(const std::string& text) { makeMetaMessage(0x02, text); }
void MidiMessage::makeTrackName(const std::string& name) { makeMetaMessage(0x03, name); }
void MidiMessage::makeInstrumentName(const std::string& name) { makeMetaMessage(0x04, name); }
void MidiMessage::makeLyric(const std::string& text) { makeMetaMessage(0x05, text); }
void MidiMessage::makeMarker(const std::string& text) { makeMetaMessage(0x06, text); }
void MidiMessage::makeCue(const std::string& text) { makeMetaMessage(0x07, text); }

// Key signature meta FF 59 02: sharps as a signed byte, negative for flats (-2 is stored as FE),
// then 1 for minor or 0 for major.
void MidiMessage::makeKeySignature(int sharps, bool minor)
{
    resize(5);
    (*this)[0] = 0xFF;
    (*this)[1] = 0x59;
    (*this)[2] = 0x02;
    (*this)[3] = static_cast<unsigned char>(sharps & 0xFF);
    (*this)[4] = minor ? 1 : 0;
}

void MidiMessage::makeTimeSignature(int top, int bottom, int clocksPerClick,
                                    int num32ndsPerQuarter)
{
    // Denominator as a power of two; a denominator of 0 or below gives 0.
    int power = 0;
    // Counts halvings: 8 gives 3, and 6 gives 2, the exponent of the largest power of two not
    // above it.
    for (int value = bottom; value > 1; value >>= 1)
        ++power;
    resize(7);
    (*this)[0] = 0xFF;
    (*this)[1] = 0x58;
    (*this)[2] = 0x04;
    (*this)[3] = static_cast<unsigned char>(top & 0xFF);
    (*this)[4] = static_cast<unsigned char>(power & 0xFF);
    (*this)[5] = static_cast<unsigned char>(clocksPerClick & 0xFF);
    (*this)[6] = static_cast<unsigned char>(num32ndsPerQuarter & 0xFF);
}

// Accepts the payload with or without its opening F0 and closing F7, and stores F0, a length, the
// payload and F7.
void MidiMessage::makeSysExMessage(const std::vector<unsigned char>& data)
{
    int first = 0;
    int last = static_cast<int>(data.size()) - 1;
    if (!data.empty() && data.front() == 0xF0)
        first = 1;
    if (!data.empty() && data.back() == 0xF7)
        --last;
    // F0 43 12 F7 and 43 12 both become F0 03 43 12 F7; empty data gives F0 01 F7.
    clear();
    reserve(data.size() + 7);
    push_back(0xF0);
    // The count covers the copied bytes and the closing F7.
    const int count = (last >= first ? last - first + 1 : 0) + 1;
    const std::vector<unsigned char> length = intToVlv(count);
    insert(end(), length.begin(), length.end());
    for (int i = first; i <= last; ++i)
        push_back(data[static_cast<size_t>(i)]);
    push_back(0xF7);
}

// Builds a big-endian variable-length quantity of up to five groups; a value below 128 is the
// single byte itself, and 200 gives 81 48.
std::vector<unsigned char> MidiMessage::intToVlv(int value)
{
    std::vector<unsigned char> output;
    if (value < 128) {
        output.push_back(static_cast<unsigned char>(value & 0xFF));
        return output;
    }
    const unsigned long long number = static_cast<unsigned long long>(value);
    unsigned char groups[5];
    for (int i = 0; i < 5; ++i)
        groups[i] = static_cast<unsigned char>((number >> (7 * (4 - i))) & 0x7F);
    // Leading zero groups are skipped. The value is at least 128 here, so at least two groups
    // remain.
    int start = 0;
    while (start < 4 && groups[start] == 0)
        ++start;
    for (int i = start; i < 5; ++i)
        output.push_back(static_cast<unsigned char>(i < 4 ? (groups[i] | 0x80) : groups[i]));
    return output;
}

// Bytes are separated by spaces. Those of 128 and above are shown as 0x and two lowercase hex
// digits, the rest in decimal, so 90 3C 64 prints as "0x90 60 100".
std::ostream& operator<<(std::ostream& out, MidiMessage& message)
{
    for (size_t i = 0; i < message.size(); ++i) {
        if (i > 0)
            out << ' ';
        const int byte = message[i];
        if (byte >= 128)
            out << "0x" << std::hex << std::nouppercase << std::setw(2) << std::setfill('0')
                << byte << std::dec << std::setw(0) << std::setfill(' ');
        else
            out << byte;
    }
    // Restores decimal, zero width and space fill, also when the message is empty.
    out << std::dec << std::setw(0) << std::setfill(' ');
    return out;
}

} // namespace smf
