/*
 * Converts bytes to a readable text of them and back. The text-to-bytes path reads line by line,
 * splits each line into words, and lets a word's first character or shape pick a writer: hex byte,
 * binary byte, sized decimal with endianness, variable-length value, pitch bend, tempo, quoted
 * string or single character. The bytes-to-text path picks one of four styles from the settings:
 * plain hex, hex with a commented character line, printable words only, or an annotated standard
 * MIDI file whose event lines are built to convert back to the same bytes. Errors go to stderr,
 * and the conversions return 1 for success and 0 for failure.
 */
#include "Binasc.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>
#include <sstream>

namespace smf {

// Indexed by program number 0 to 127; readEvent masks the patch byte with 0x7F before indexing, so
// any byte stays inside the table.
const char* Binasc::GMinstrument[128] = {
    "acoustic grand piano",
    "bright acoustic piano",
    "electric grand piano",
    "honky-tonk piano",
    "rhodes piano",
    "chorused piano",
    "harpsichord",
    "clavinet",
    "celeste",
    "glockenspiel",
    "music box",
    "vibraphone",
    "marimba",
    "xylophone",
    "tubular bells",
    "dulcimer",
    "hammond organ",
    "percussive organ",
    "rock organ",
    "church organ",
    "reed organ",
    "accordion",
    "harmonica",
    "tango accordion",
    "nylon guitar",
    "steel guitar",
    "jazz guitar",
    "clean guitar",
    "muted guitar",
    "overdriven guitar",
    "distortion guitar",
    "guitar harmonics",
    "acoustic bass",
    "fingered electric bass",
    "picked electric bass",
    "fretless bass",
    "slap bass 1",
    "slap bass 2",
    "synth bass 1",
    "synth bass 2",
    "violin",
    "viola",
    "cello",
    "contrabass",
    "tremolo strings",
    "pizzcato strings",
    "orchestral harp",
    "timpani",
    "string ensemble 1",
    "string ensemble 2",
    "synth strings 1",
    "synth strings 2",
    "choir aahs",
    "voice oohs",
    "synth voices",
    "orchestra hit",
    "trumpet",
    "trombone",
    "tuba",
    "muted trumpet",
    "frenc horn",
    "brass section",
    "syn brass 1",
    "synth brass 2",
    "soprano sax",
    "alto sax",
    "tenor sax",
    "baritone sax",
    "oboe",
    "english horn",
    "bassoon",
    "clarinet",
    "piccolo",
    "flute",
    "recorder",
    "pan flute",
    "bottle blow",
    "shakuhachi",
    "whistle",
    "ocarina",
    "square wave",
    "saw wave",
    "calliope lead",
    "chiffer lead",
    "charang lead",
    "voice lead",
    "fifths lead",
    "brass lead",
    "newage pad",
    "warm pad",
    "polysyn pad",
    "choir pad",
    "bowed pad",
    "metallic pad",
    "halo pad",
    "sweep pad",
    "rain",
    "soundtrack",
    "crystal",
    "atmosphere",
    "brightness",
    "goblins",
    "echoes",
    "sci-fi",
    "sitar",
    "banjo",
    "shamisen",
    "koto",
    "kalimba",
    "bagpipes",
    "fiddle",
    "shanai",
    "tinkle bell",
    "agogo",
    "steel drums",
    "woodblock",
    "taiko drum",
    "melodoc tom",
    "synth drum",
    "reverse cymbal",
    "guitar fret noise",
    "breath noise",
    "seashore",
    "bird tweet",
    "telephone ring",
    "helicopter",
    "applause",
    "gunshot",
};

namespace {

// Lower-case digits, so every hex byte written is lower case, while processHexWord reads either
// case.
const char kHexDigits[] = "0123456789abcdef";

// The largest value five 7-bit groups can hold.
constexpr std::uint64_t kMaxVlq = 0x7FFFFFFFFULL;
// The largest tempo three bytes can hold, in microseconds per quarter note.
constexpr std::uint32_t kMaxTempo = 0xFFFFFF;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Two hex digits for the low eight bits: 171 (0xAB) gives "ab", and higher bits are dropped by the
// nibble masks.
std::string hexByte(int value)
{
    std::string text(2, '0');
    text[0] = kHexDigits[(value >> 4) & 0x0F];
    text[1] = kHexDigits[value & 0x0F];
    return text;
}

// Reads a double independently of the C locale: a Qt application sets the
// process locale from the environment, which would turn "1.5" into 1 for strtod.
double parseDouble(const std::string& text)
{
    // The classic locale makes '.' the decimal point; text that does not start with a number
    // leaves value at 0.0.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    return value;
}

// Integer text saturates at the limits of 64 bits instead of overflowing.
long long parseInteger(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

// Microseconds per quarter note for a tempo in beats per minute; tempos too slow
// for three bytes (including 0 and infinity) give the largest three-byte value.
std::uint32_t tempoFromBpm(double bpm)
{
    // The sign is ignored, so t-120 and t120 give the same tempo; NaN fails the test below and
    // also gives the maximum.
    const double beats = std::fabs(bpm);
    if (!(beats > 0.0))
        return kMaxTempo;
    // Rounded to the nearest microsecond: 120 bpm gives 60000000 / 120 + 0.5 = 500000.5, stored as
    // 500000 (07 A1 20).
    const double micro = 60000000.0 / beats + 0.5;
    // At or above 0xFFFFFF, as 3 bpm with 20,000,000 is, the maximum is returned, so the cast
    // below always fits three bytes.
    if (!(micro < static_cast<double>(kMaxTempo)))
        return kMaxTempo;
    return static_cast<std::uint32_t>(micro);
}

void writeWordError(int lineNum, const std::string& word, const std::string& message)
{
    std::cerr << "Error on line " << lineNum << " at token: " << word << '\n'
              << message << std::endl;
}

// isPrintable admits the space for the character line; isWordCharacter excludes it, so spaces
// split words in the ASCII style.
bool isPrintable(int c) { return c >= 0x20 && c < 0x7F; }
bool isWordCharacter(int c) { return c > 0x20 && c < 0x7F; }

// Reads a big-endian number of `count` bytes; false at the end of the input.
bool readBigEndian(std::istream& in, int count, std::uint32_t& value)
{
    // Most significant byte first: 00 00 01 E0 gives 480. On a false return value holds only the
    // bytes read so far.
    value = 0;
    for (int i = 0; i < count; i++) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            return false;
        value = (value << 8) | static_cast<std::uint32_t>(c & 0xFF);
    }
    return true;
}

const char kEndOfFile[] = "Error: unexpected end of file.";

// A folder opens like a file but reads as empty, which would pass for an empty
// input converted successfully.
bool openInput(std::ifstream& input, const std::string& name)
{
    std::error_code error;
    // With an error code the check never throws; a missing path is not a folder and falls through
    // to open(), which then fails.
    if (std::filesystem::is_directory(name, error))
        return false;
    input.open(name, std::ios::in | std::ios::binary);
    return input.is_open();
}

// open(2) of a FIFO for writing blocks until a reader comes, and a socket never opens.
// A device opens: /dev/full fails in the write, as a full disk does.
bool openOutput(std::ofstream& output, const std::string& name)
{
    std::error_code error;
    // A missing output file gives file_type::not_found and is created by the truncating open
    // below.
    const std::filesystem::file_type type = std::filesystem::status(name, error).type();
    if (type == std::filesystem::file_type::fifo || type == std::filesystem::file_type::socket)
        return false;
    output.open(name, std::ios::out | std::ios::binary | std::ios::trunc);
    return output.is_open();
}

} // namespace

// Five 32-bit settings and nothing else: no virtual table, no hidden state.
static_assert(sizeof(Binasc) == 5 * sizeof(std::int32_t), "Binasc holds five 32-bit settings");

// Defaults: hex bytes on, comments off, MIDI off, 75 characters per ASCII line, 25 bytes per hex
// line.
Binasc::Binasc()
    : m_bytesQ(1), m_commentsQ(0), m_midiQ(0), m_maxLineLength(75), m_maxLineBytes(25)
{
}

Binasc::~Binasc() = default;

int Binasc::setLineLength(int length)
{
    // Values below 1 fall back to 75; the return value is the length now in force.
    m_maxLineLength = length < 1 ? 75 : length;
    return m_maxLineLength;
}

int Binasc::getLineLength() { return m_maxLineLength; }

int Binasc::setLineBytes(int length)
{
    // Values below 1 fall back to 25; outputStyleBinary takes the byte count modulo this value, so
    // zero must never be stored.
    m_maxLineBytes = length < 1 ? 25 : length;
    return m_maxLineBytes;
}

int Binasc::getLineBytes() { return m_maxLineBytes; }

// Any nonzero state is stored as 1, so the getters of these three flags only ever return 0 or 1.
void Binasc::setComments(int state) { m_commentsQ = state ? 1 : 0; }
void Binasc::setCommentsOn() { setComments(1); }
void Binasc::setCommentsOff() { setComments(0); }
int Binasc::getComments() { return m_commentsQ; }

void Binasc::setBytes(int state) { m_bytesQ = state ? 1 : 0; }
void Binasc::setBytesOn() { setBytes(1); }
void Binasc::setBytesOff() { setBytes(0); }
int Binasc::getBytes() { return m_bytesQ; }

void Binasc::setMidi(int state) { m_midiQ = state ? 1 : 0; }
void Binasc::setMidiOn() { setMidi(1); }
void Binasc::setMidiOff() { setMidi(0); }
int Binasc::getMidi() { return m_midiQ; }

// ---------------------------------------------------------------------------
// Opening files

int Binasc::writeToBinary(const std::string& outfile, const std::string& infile)
{
    std::ifstream input;
    // A folder is refused here, so an empty read from it cannot pass for a converted empty file.
    if (!openInput(input, infile)) {
        std::cerr << "Cannot open " << infile << " for reading in binasc." << std::endl;
        return 0;
    }
    return writeToBinary(outfile, input);
}

int Binasc::writeToBinary(const std::string& outfile, std::istream& input)
{
    std::ofstream output;
    if (!openOutput(output, outfile)) {
        std::cerr << "Cannot open " << outfile << " for writing in binasc." << std::endl;
        return 0;
    }
    // close() flushes the file buffer, so a write error can first show after it; fail() is checked
    // only when the conversion succeeded, so a failed conversion keeps its own message.
    const int status = writeToBinary(output, input);
    output.close();
    if (status && output.fail()) {
        std::cerr << "Error writing " << outfile << " in binasc." << std::endl;
        return 0;
    }
    return status;
}

int Binasc::writeToBinary(std::ostream& out, const std::string& infile)
{
    std::ifstream input;
    if (!openInput(input, infile)) {
        std::cerr << "Cannot open " << infile << " for reading in binasc." << std::endl;
        return 0;
    }
    return writeToBinary(out, input);
}

int Binasc::readFromBinary(const std::string& outfile, const std::string& infile)
{
    std::ifstream input;
    if (!openInput(input, infile)) {
        std::cerr << "Cannot open " << infile << " for reading in binasc." << std::endl;
        return 0;
    }
    return readFromBinary(outfile, input);
}

int Binasc::readFromBinary(const std::string& outfile, std::istream& input)
{
    std::ofstream output;
    if (!openOutput(output, outfile)) {
        std::cerr << "Cannot open " << outfile << " for writing in binasc." << std::endl;
        return 0;
    }
    // Same close-then-check as in writeToBinary: a flush failure in close() turns a successful
    // conversion into 0.
    const int status = readFromBinary(output, input);
    output.close();
    if (status && output.fail()) {
        std::cerr << "Error writing " << outfile << " in binasc." << std::endl;
        return 0;
    }
    return status;
}

int Binasc::readFromBinary(std::ostream& out, const std::string& infile)
{
    std::ifstream input;
    if (!openInput(input, infile)) {
        std::cerr << "Cannot open " << infile << " for reading in binasc." << std::endl;
        return 0;
    }
    return readFromBinary(out, input);
}

// ---------------------------------------------------------------------------
// Text to bytes

int Binasc::writeToBinary(std::ostream& out, std::istream& input)
{
    std::string line;
    int lineNum = 0;
    // Line numbers count from 1 and serve only the error messages; the first failing word stops
    // the whole conversion, leaving the bytes already written in out.
    while (std::getline(input, line)) {
        lineNum++;
        if (!processLine(out, line, lineNum))
            return 0;
    }
    // A full disk or a closed pipe must not pass for a finished conversion.
    out.flush();
    if (out.fail()) {
        std::cerr << "Error writing the output in binasc." << std::endl;
        return 0;
    }
    return 1;
}

int Binasc::processLine(std::ostream& out, const std::string& input, int lineCount)
{
    const int length = static_cast<int>(input.size());
    int i = 0;
    std::string word;
    while (i < length) {
        const char c = input[i];
        // ;, # or / at the start of a word discard the rest of the line; the same characters
        // inside a word stay part of it, since getWord reads up to whitespace.
        if (c == ';' || c == '#' || c == '/')
            return 1;
        if (c == ' ' || c == '\t' || c == '\n') {
            i++;
            continue;
        }
        int status;
        if (c == '"') {
            // getWord starts at the opening quote and stops just past the closing one, so i lands
            // after the string; an unclosed string runs to the end of the line.
            i = getWord(word, input, "\"", i);
            status = processStringWord(out, word, lineCount);
        } else {
            i = getWord(word, input, " \n\t", i);
            // word is never empty here: c is not whitespace, so getWord copies at least that
            // character.
            switch (word[0]) {
            case '+': status = processAsciiWord(out, word, lineCount); break;
            case 'v': status = processVlvWord(out, word, lineCount); break;
            case 'p': status = processMidiPitchBendWord(out, word, lineCount); break;
            case 't': status = processMidiTempoWord(out, word, lineCount); break;
            default:
                // Dispatch by shape: an apostrophe makes a decimal number, a comma or more than
                // two characters a binary byte, and one or two characters a hex byte, so "100" is
                // binary 4 while "10" is hex 16.
                if (word.find('\'') != std::string::npos)
                    status = processDecimalWord(out, word, lineCount);
                else if (word.find(',') != std::string::npos || word.size() > 2)
                    status = processBinaryWord(out, word, lineCount);
                else
                    status = processHexWord(out, word, lineCount);
                break;
            }
        }
        if (status == 0)
            return 0;
    }
    return 1;
}

int Binasc::getWord(std::string& word, const std::string& input, const std::string& terminators,
                    int index)
{
    word.clear();
    const int length = static_cast<int>(input.size());
    // Quote mode is chosen by the terminator set; in it the first quote opens the string and the
    // second closes it, so neither quote is part of the word.
    const bool quoted = terminators.find('"') != std::string::npos;
    int i = index < 0 ? 0 : index;
    int quotes = 0;
    while (i < length) {
        const char c = input[i];
        if (quoted && c == '"') {
            i++;
            if (++quotes >= 2)
                break;
            continue;
        }
        // Only a backslash directly before a quote is an escape, giving the quote alone; any other
        // backslash is copied as it is.
        if (quoted && c == '\\' && i + 1 < length && input[i + 1] == '"') {
            word += '"';
            i += 2;
            continue;
        }
        // In quote mode the terminator set holds only the quote, handled above, so spaces and tabs
        // stay inside the string.
        if (terminators.find(c) != std::string::npos) {
            i++;
            break;
        }
        word += c;
        i++;
    }
    // The index just past the terminator, or the line length when none came.
    return i;
}

int Binasc::processAsciiWord(std::ostream& out, const std::string& word, int lineNum)
{
    if (word.empty() || word[0] != '+') {
        writeWordError(lineNum, word, "character byte must start with '+' sign: ");
        return 0;
    }
    if (word.size() > 2) {
        writeWordError(lineNum, word,
                       "character byte word is too long -- specify only one character");
        return 0;
    }
    // "+A" writes 0x41; a bare "+" writes a space (0x20), since a space after the sign would end
    // the word.
    out << (word.size() == 2 ? word[1] : ' ');
    return 1;
}

int Binasc::processStringWord(std::ostream& out, const std::string& word, int /*lineNum*/)
{
    // getWord has already dropped the quotes and resolved escaped quotes, so the text goes out
    // byte for byte with no terminator.
    out << word;
    return 1;
}

int Binasc::processVlvWord(std::ostream& out, const std::string& word, int lineNum)
{
    if (word.size() < 2 || !isDigit(word[1])) {
        std::cerr << "Error on line: " << lineNum
                  << ": 'v' needs to be followed immediately by a decimal digit" << std::endl;
        return 0;
    }
    // Digits beyond what five groups hold saturate at the five-group maximum.
    std::uint64_t value = 0;
    // Digits are read up to the first non-digit; anything after them in the word is ignored.
    for (std::size_t i = 1; i < word.size() && isDigit(word[i]); i++) {
        value = value * 10 + static_cast<std::uint64_t>(word[i] - '0');
        if (value > kMaxVlq)
            value = kMaxVlq;
    }
    // Five 7-bit groups, most significant first, and every group but the last gets the
    // continuation bit: v300 has groups 2 and 44 and is written 82 2C; v0 writes the single byte
    // 00.
    unsigned char bytes[5];
    bytes[0] = static_cast<unsigned char>((value >> 28) & 0x7F);
    bytes[1] = static_cast<unsigned char>((value >> 21) & 0x7F);
    bytes[2] = static_cast<unsigned char>((value >> 14) & 0x7F);
    bytes[3] = static_cast<unsigned char>((value >> 7) & 0x7F);
    bytes[4] = static_cast<unsigned char>(value & 0x7F);
    // Leading zero groups are skipped, four at most, so the last group is always written.
    int start = 0;
    while (start < 4 && bytes[start] == 0)
        start++;
    for (int i = start; i < 4; i++)
        out << static_cast<char>(bytes[i] | 0x80);
    out << static_cast<char>(bytes[4]);
    return 1;
}

int Binasc::processMidiPitchBendWord(std::ostream& out, const std::string& word, int lineNum)
{
    const bool numberFollows = word.size() >= 2
        && (isDigit(word[1]) || word[1] == '.' || word[1] == '-' || word[1] == '+');
    if (!numberFollows) {
        std::cerr << "Error on line: " << lineNum << ": 'p' needs to be followed immediately by "
                  << "a floating-point number" << std::endl;
        return 0;
    }
    // The number is clamped to -1..1 before scaling.
    double value = parseDouble(word.substr(1));
    if (value > 1.0)
        value = 1.0;
    if (value < -1.0)
        value = -1.0;
    // 14-bit bend, 0 .. 16383 with 8192 the centre; least significant 7 bits first.
    const int n = static_cast<int>((value + 1.0) * 8191.5 + 0.5);
    // Scaling maps -1 to 0, 0 to 8192 and 1 to 16383: p0 gives (0 + 1) * 8191.5 + 0.5 = 8192,
    // written 00 40.
    out << static_cast<char>(n & 0x7F) << static_cast<char>((n >> 7) & 0x7F);
    return 1;
}

int Binasc::processMidiTempoWord(std::ostream& out, const std::string& word, int lineNum)
{
    const bool numberFollows = word.size() >= 2
        && (isDigit(word[1]) || word[1] == '.' || word[1] == '-' || word[1] == '+');
    if (!numberFollows) {
        std::cerr << "Error on line: " << lineNum << ": 't' needs to be followed immediately by "
                  << "a floating-point number" << std::endl;
        return 0;
    }
    // Three bytes, most significant first: t120 gives 500000, written 07 A1 20.
    const std::uint32_t micro = tempoFromBpm(parseDouble(word.substr(1)));
    out << static_cast<char>((micro >> 16) & 0xFF) << static_cast<char>((micro >> 8) & 0xFF)
        << static_cast<char>(micro & 0xFF);
    return 1;
}

int Binasc::processDecimalWord(std::ostream& out, const std::string& word, int lineNum)
{
    const int length = static_cast<int>(word.size());
    int quoteIndex = -1;
    bool minus = false;
    bool period = false;
    bool littleEndian = false;
    int byteCount = -1;

    // This pass validates the whole word and gathers its parts: an optional size digit (1, 2, 3, 4
    // or 8) and 'u' before the apostrophe, a minus sign only right after it, and at most one
    // period after it.
    for (int i = 0; i < length; i++) {
        const char c = word[i];
        if (c == '\'') {
            if (quoteIndex >= 0) {
                writeWordError(lineNum, word, "extra quote in decimal number");
                return 0;
            }
            quoteIndex = i;
        } else if (c == '-') {
            if (minus) {
                writeWordError(lineNum, word, "cannot have more than two minus signs in number");
                return 0;
            }
            if (quoteIndex < 0 || i != quoteIndex + 1) {
                writeWordError(lineNum, word, "minus sign must immediately follow quote mark");
                return 0;
            }
            minus = true;
        } else if (c == '.') {
            if (quoteIndex < 0) {
                writeWordError(lineNum, word, "cannot have decimal marker before quote");
                return 0;
            }
            if (period) {
                writeWordError(lineNum, word, "extra period in decimal number");
                return 0;
            }
            period = true;
        } else if (c == 'u' || c == 'U') {
            if (quoteIndex >= 0) {
                writeWordError(lineNum, word, "cannot have endian specified after quote");
                return 0;
            }
            if (littleEndian) {
                writeWordError(lineNum, word, "extra \"u\" in decimal number");
                return 0;
            }
            littleEndian = true;
        } else if (isDigit(c)) {
            if (quoteIndex < 0) {
                if (c != '1' && c != '2' && c != '3' && c != '4' && c != '8') {
                    writeWordError(lineNum, word,
                                   "cannot have numbers before quote in decimal number");
                    return 0;
                }
                if (byteCount >= 0) {
                    writeWordError(lineNum, word,
                                   "invalid byte specificaton before quote in decimal number");
                    return 0;
                }
                byteCount = c - '0';
            }
        } else {
            writeWordError(lineNum, word,
                           "Invalid character in decimal number (character number "
                               + std::to_string(i) + ")");
            return 0;
        }
    }

    if (quoteIndex < 0) {
        writeWordError(lineNum, word, "there must be a quote to signify a decimal number");
        return 0;
    }
    if (quoteIndex == length - 1) {
        writeWordError(lineNum, word, "there must be a decimal number after the quote");
        return 0;
    }
    // An 8-byte size needs a period, so integers are at most four bytes; a period without a size
    // means a 4-byte float.
    if (byteCount == 8 && !period) {
        writeWordError(lineNum, word, "only floating-point numbers can use 8 bytes");
        return 0;
    }
    if (period && byteCount < 0)
        byteCount = 4;

    // Everything after the apostrophe, minus sign included, goes to the number parser.
    const std::string number = word.substr(static_cast<std::size_t>(quoteIndex) + 1);

    if (period) {
        if (byteCount != 4 && byteCount != 8) {
            writeWordError(lineNum, word, "floating-point numbers can be only 4 or 8 bytes");
            return 0;
        }
        const double value = parseDouble(number);
        // "'1.5" writes the single-precision bits 3F C0 00 00, "u'1.5" the same bytes reversed,
        // and "8'1.5" eight double-precision bytes.
        if (byteCount == 4) {
            const float single = static_cast<float>(value);
            if (littleEndian)
                writeLittleEndianFloat(out, single);
            else
                writeBigEndianFloat(out, single);
        } else {
            if (littleEndian)
                writeLittleEndianDouble(out, value);
            else
                writeBigEndianDouble(out, value);
        }
        return 1;
    }

    // strtoll reads only leading digits and a sign; the validation above has already limited the
    // text to digits after an optional minus.
    const long long value = parseInteger(number);
    switch (byteCount) {
    // No size digit: one byte, range-checked to -128..127 with a minus and 0..255 without, so '-1
    // gives FF and '200 gives C8.
    case -1:
        if (minus) {
            if (value < -128 || value > 127) {
                writeWordError(lineNum, word, "Decimal number out of range from -128 to 127");
                return 0;
            }
        } else if (value < 0 || value > 255) {
            writeWordError(lineNum, word, "Decimal number out of range from 0 to 255");
            return 0;
        }
        out << static_cast<char>(value & 0xFF);
        break;
    // An explicit size of 1 takes the low eight bits with no range check: 1'300 gives 2C.
    case 1:
        out << static_cast<char>(value & 0xFF);
        break;
    // Two bytes from the low 16 bits; signed and unsigned give the same bytes, so 2'-1 gives FF FF
    // and 2'300 gives 01 2C, or 2C 01 with 'u'.
    case 2:
        if (minus) {
            const short v = static_cast<short>(value & 0xFFFF);
            littleEndian ? writeLittleEndianShort(out, v) : writeBigEndianShort(out, v);
        } else {
            const unsigned short v = static_cast<unsigned short>(value & 0xFFFF);
            littleEndian ? writeLittleEndianUShort(out, v) : writeBigEndianUShort(out, v);
        }
        break;
    case 3: {
        if (minus) {
            writeWordError(lineNum, word, "negative decimal numbers cannot be stored in 3 bytes");
            return 0;
        }
        // Low 24 bits only: 3'70000 gives 01 11 70.
        const unsigned long v = static_cast<unsigned long>(value) & 0xFFFFFFUL;
        const char high = static_cast<char>((v >> 16) & 0xFF);
        const char middle = static_cast<char>((v >> 8) & 0xFF);
        const char low = static_cast<char>(v & 0xFF);
        if (littleEndian)
            out << low << middle << high;
        else
            out << high << middle << low;
        break;
    }
    // The low 32 bits of the parsed value: 4'-1 gives FF FF FF FF.
    case 4:
        if (minus) {
            const long v = static_cast<long>(value);
            littleEndian ? writeLittleEndianLong(out, v) : writeBigEndianLong(out, v);
        } else {
            const unsigned long v = static_cast<unsigned long>(value);
            littleEndian ? writeLittleEndianULong(out, v) : writeBigEndianULong(out, v);
        }
        break;
    default:
        break;
    }
    return 1;
}

int Binasc::processBinaryWord(std::ostream& out, const std::string& word, int lineNum)
{
    const int length = static_cast<int>(word.size());
    int commaIndex = -1;
    for (int i = 0; i < length; i++) {
        const char c = word[i];
        if (c == ',') {
            if (commaIndex >= 0) {
                writeWordError(lineNum, word, "extra comma in binary number");
                return 0;
            }
            commaIndex = i;
        } else if (c != '0' && c != '1') {
            writeWordError(lineNum, word,
                           std::string("Invalid character in binary number (character is ") + c
                               + ")");
            return 0;
        }
    }
    if (commaIndex == 0) {
        writeWordError(lineNum, word, "cannot start binary number with a comma");
        return 0;
    }
    if (commaIndex >= 0 && commaIndex == length - 1) {
        writeWordError(lineNum, word, "cannot end binary number with a comma");
        return 0;
    }
    // Up to eight digits; with a comma, up to four on each side form the high and low nibbles, so
    // 1,101 gives 0x15 and 1111,0000 gives F0.
    const int digits = commaIndex >= 0 ? length - 1 : length;
    if (digits > 8) {
        writeWordError(lineNum, word, "too many digits in binary number");
        return 0;
    }
    int value = 0;
    // Without a comma the digits are one number: 101 gives 5.
    if (commaIndex < 0) {
        for (int i = 0; i < length; i++)
            value = (value << 1) | (word[i] - '0');
    } else {
        if (commaIndex > 4) {
            writeWordError(lineNum, word, "too many digits to left of comma");
            return 0;
        }
        if (length - commaIndex - 1 > 4) {
            writeWordError(lineNum, word, "too many digits to right of comma");
            return 0;
        }
        int high = 0;
        int low = 0;
        for (int i = 0; i < commaIndex; i++)
            high = (high << 1) | (word[i] - '0');
        for (int i = commaIndex + 1; i < length; i++)
            low = (low << 1) | (word[i] - '0');
        value = (high << 4) | low;
    }
    out << static_cast<char>(value & 0xFF);
    return 1;
}

int Binasc::processHexWord(std::ostream& out, const std::string& word, int lineNum)
{
    // processLine sends only words of one or two characters here: ff gives 255 and 7 gives 7.
    if (word.size() > 2) {
        writeWordError(lineNum, word, "Size of hexadecimal number is too large.  Max is ff.");
        return 0;
    }
    if (word.empty()) {
        writeWordError(lineNum, word, "Invalid character in hexadecimal number.");
        return 0;
    }
    int value = 0;
    for (char c : word) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else {
            writeWordError(lineNum, word, "Invalid character in hexadecimal number.");
            return 0;
        }
        value = value * 16 + digit;
    }
    out << static_cast<char>(value);
    return 1;
}

// ---------------------------------------------------------------------------
// Byte writers

std::ostream& Binasc::writeBigEndianUShort(std::ostream& out, unsigned short value)
{
    // High byte first: 300 gives 01 2C.
    out << static_cast<char>((value >> 8) & 0xFF) << static_cast<char>(value & 0xFF);
    return out;
}

std::ostream& Binasc::writeLittleEndianUShort(std::ostream& out, unsigned short value)
{
    out << static_cast<char>(value & 0xFF) << static_cast<char>((value >> 8) & 0xFF);
    return out;
}

// Signed values go through the unsigned writers, so negatives come out in two's complement: -2
// gives FF FE.
std::ostream& Binasc::writeBigEndianShort(std::ostream& out, short value)
{
    return writeBigEndianUShort(out, static_cast<unsigned short>(value));
}

std::ostream& Binasc::writeLittleEndianShort(std::ostream& out, short value)
{
    return writeLittleEndianUShort(out, static_cast<unsigned short>(value));
}

std::ostream& Binasc::writeBigEndianULong(std::ostream& out, unsigned long value)
{
    // Only the low 32 bits are written, even where unsigned long is wider.
    out << static_cast<char>((value >> 24) & 0xFF) << static_cast<char>((value >> 16) & 0xFF)
        << static_cast<char>((value >> 8) & 0xFF) << static_cast<char>(value & 0xFF);
    return out;
}

std::ostream& Binasc::writeLittleEndianULong(std::ostream& out, unsigned long value)
{
    out << static_cast<char>(value & 0xFF) << static_cast<char>((value >> 8) & 0xFF)
        << static_cast<char>((value >> 16) & 0xFF) << static_cast<char>((value >> 24) & 0xFF);
    return out;
}

std::ostream& Binasc::writeBigEndianLong(std::ostream& out, long value)
{
    return writeBigEndianULong(out, static_cast<unsigned long>(value));
}

std::ostream& Binasc::writeLittleEndianLong(std::ostream& out, long value)
{
    return writeLittleEndianULong(out, static_cast<unsigned long>(value));
}

std::ostream& Binasc::writeBigEndianFloat(std::ostream& out, float value)
{
    std::uint32_t bits;
    static_assert(sizeof(bits) == sizeof(value), "IEEE 754 single precision expected");
    // memcpy copies the bit pattern without any numeric conversion: 1.0f becomes 3F 80 00 00.
    std::memcpy(&bits, &value, sizeof(bits));
    return writeBigEndianULong(out, bits);
}

std::ostream& Binasc::writeLittleEndianFloat(std::ostream& out, float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return writeLittleEndianULong(out, bits);
}

std::ostream& Binasc::writeBigEndianDouble(std::ostream& out, double value)
{
    std::uint64_t bits;
    static_assert(sizeof(bits) == sizeof(value), "IEEE 754 double precision expected");
    std::memcpy(&bits, &value, sizeof(bits));
    // Eight bytes from shift 56 down: 1.0 gives 3F F0 00 00 00 00 00 00; the little-endian writer
    // below gives the same bytes reversed.
    for (int shift = 56; shift >= 0; shift -= 8)
        out << static_cast<char>((bits >> shift) & 0xFF);
    return out;
}

std::ostream& Binasc::writeLittleEndianDouble(std::ostream& out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    for (int shift = 0; shift <= 56; shift += 8)
        out << static_cast<char>((bits >> shift) & 0xFF);
    return out;
}

// ---------------------------------------------------------------------------
// Bytes to text

std::string Binasc::keyToPitchName(int key)
{
    static const char* const names[12] = {"C",  "C#", "D",  "D#", "E",  "F",
                                          "F#", "G",  "G#", "A",  "A#", "B"};
    // Floor division, so that a negative key names a real pitch below C-1.
    int octave = key / 12;
    int pitchClass = key % 12;
    if (pitchClass < 0) {
        pitchClass += 12;
        octave -= 1;
    }
    // Key 60 names C4 (60 / 12 = 5, minus 1); key -1 gives pitch class 11 in octave -1, named B-2.
    return std::string(names[pitchClass]) + std::to_string(octave - 1);
}

int Binasc::readFromBinary(std::ostream& out, std::istream& input)
{
    int status;
    // MIDI mode wins over the other flags; otherwise hex off gives the ASCII style, and hex with
    // comments gives hex plus a character line.
    if (m_midiQ)
        status = outputStyleMidi(out, input);
    else if (!m_bytesQ)
        status = outputStyleAscii(out, input);
    else if (m_commentsQ)
        status = outputStyleBoth(out, input);
    else
        status = outputStyleBinary(out, input);
    // Flushed and checked only after a successful style, so a style's own error message is not
    // followed by a second one.
    if (status) {
        out.flush();
        if (out.fail()) {
            std::cerr << "Error writing the output in binasc." << std::endl;
            return 0;
        }
    }
    return status;
}

int Binasc::outputStyleBinary(std::ostream& out, std::istream& input)
{
    // Empty input fails here, while the hex-and-character and ASCII styles write nothing for it
    // and succeed.
    int c = input.get();
    if (c == std::char_traits<char>::eof()) {
        std::cerr << "End of the file right away!" << std::endl;
        return 0;
    }
    long long count = 0;
    std::string line;
    while (c != std::char_traits<char>::eof()) {
        line += hexByte(c & 0xFF);
        line += ' ';
        // Every m_maxLineBytes bytes end a line: with 25, thirty bytes make one line of 25 and one
        // of 5, each byte followed by a space.
        if (++count % m_maxLineBytes == 0) {
            line += '\n';
            out << line;
            line.clear();
        }
        c = input.get();
    }
    // The last partial line gets its line feed; when count is an exact multiple, the loop has
    // already ended the line.
    if (count % m_maxLineBytes != 0) {
        line += '\n';
        out << line;
    }
    return 1;
}

int Binasc::outputStyleBoth(std::ostream& out, std::istream& input)
{
    std::string hexLine;
    std::string charLine;
    int inGroup = 0;
    auto flushGroup = [&]() {
        // The character line starts with ';' so reading the text back treats it as a comment; each
        // character takes three columns, matching one "xx " hex word above it.
        out << ' ' << hexLine << "\n;" << charLine << "\n\n";
        hexLine.clear();
        charLine.clear();
        inGroup = 0;
    };
    int c;
    while ((c = input.get()) != std::char_traits<char>::eof()) {
        hexLine += hexByte(c & 0xFF);
        hexLine += ' ';
        charLine += ' ';
        // Unprintable bytes show as a space, so only the hex line carries the data.
        charLine += isPrintable(c) ? static_cast<char>(c) : ' ';
        charLine += ' ';
        if (++inGroup == m_maxLineBytes)
            flushGroup();
    }
    if (inGroup > 0)
        flushGroup();
    return 1;
}

int Binasc::outputStyleAscii(std::ostream& out, std::istream& input)
{
    std::string word;
    long long lineCount = 0;
    bool anyWord = false;
    auto flushWord = [&]() {
        if (word.empty())
            return;
        const long long w = static_cast<long long>(word.size());
        // A word starts a new line when it would reach m_maxLineLength: with 75, a line at 70 and
        // a 5-letter word break before the word.
        if (lineCount + w >= m_maxLineLength) {
            out << '\n' << word;
            lineCount = w;
        } else {
            // The separating space counts toward the line length; the first word of a line gets
            // none.
            if (lineCount != 0) {
                out << ' ';
                lineCount++;
            }
            out << word;
            lineCount += w;
        }
        word.clear();
        anyWord = true;
    };
    int c;
    while ((c = input.get()) != std::char_traits<char>::eof()) {
        if (isWordCharacter(c))
            word += static_cast<char>(c);
        else
            flushWord();
    }
    flushWord();
    // A final line feed only when something was written, so input without printable words gives
    // empty output.
    if (anyWord)
        out << '\n';
    return 1;
}

// ---------------------------------------------------------------------------
// Annotated MIDI text

namespace {

// Reads a variable-length quantity of at most five bytes. `word` receives its
// text: "v" and the value, or, for a quantity padded with leading zero groups
// (80 00 for 0), its bytes as hexadecimal words, so that the text converts back
// to the same bytes.
bool readVlqWord(std::istream& in, int& remaining, std::uint64_t& value, std::string& word,
                 std::string& error)
{
    unsigned char bytes[5];
    int count = 0;
    value = 0;
    for (;;) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof()) {
            error = kEndOfFile;
            return false;
        }
        // remaining counts every byte consumed, so the track reader can compare its total with the
        // declared chunk size.
        remaining++;
        bytes[count++] = static_cast<unsigned char>(c);
        // Seven bits per byte, most significant group first: 81 48 gives (1 << 7) | 72 = 200.
        value = (value << 7) | static_cast<std::uint64_t>(c & 0x7F);
        if ((c & 0x80) == 0)
            break;
        // A fifth byte with its continuation bit set fails, so value never holds more than 35
        // bits.
        if (count == 5) {
            error = "VLV number is too large";
            return false;
        }
    }
    // A leading 80 adds a zero group that "v" and the number would drop: 80 00 is written as the
    // words 80 00, which read back as those two hex bytes.
    if (count > 1 && bytes[0] == 0x80) {
        word.clear();
        for (int i = 0; i < count; i++) {
            if (i > 0)
                word += ' ';
            word += hexByte(bytes[i]);
        }
    } else {
        word = "v" + std::to_string(value);
    }
    return true;
}

std::string signedByte(int value)
{
    // The byte read as signed: 200 gives "-56", which processDecimalWord reads back with a minus
    // and writes as 200 again; bytes below 128 keep their value.
    return std::to_string(static_cast<int>(static_cast<signed char>(value & 0xFF)));
}

// The beats-per-minute word of a tempo: six significant digits as a stream
// writes a double by default, more only where six would not give the same
// microseconds back; empty when no number does (a tempo of 0).
std::string tempoWordText(std::uint32_t micro)
{
    // Microseconds per quarter note to bpm: 500000 gives 120, written "120" because
    // tempoFromBpm(120) gives 500000 back.
    const double bpm = 1000000.0 / static_cast<double>(micro) * 60.0;
    // Precision rises until the text parses back to the same microseconds, 17 digits at most; when
    // none does, the caller keeps the tempo bytes instead.
    for (int precision = 6; precision <= 17; precision++) {
        std::ostringstream text;
        text.imbue(std::locale::classic());
        text.precision(precision);
        text << bpm;
        if (tempoFromBpm(parseDouble(text.str())) == micro)
            return text.str();
    }
    return std::string();
}

// Number of data bytes of the meta types written as numbers, -1 for the others.
int fixedMetaLength(int type)
{
    // Only these types are written as numbers, and only when the length field equals this count;
    // other lengths go to the string or hex forms.
    switch (type) {
    case 0x00: return 2;
    case 0x20: return 1;
    case 0x21: return 1;
    case 0x51: return 3;
    case 0x54: return 5;
    case 0x58: return 4;
    case 0x59: return 2;
    default: return -1;
    }
}

const char* metaName(int type)
{
    switch (type) {
    case 0x00: return "sequence number";
    case 0x01: return "text";
    case 0x02: return "copyright notice";
    case 0x03: return "track name";
    case 0x04: return "instrument name";
    case 0x05: return "lyric";
    case 0x06: return "marker";
    case 0x07: return "cue point";
    case 0x08: return "program name";
    case 0x09: return "device name";
    case 0x20: return "MIDI channel prefix";
    case 0x21: return "MIDI port";
    case 0x51: return "tempo";
    case 0x54: return "SMPTE offset";
    case 0x58: return "time signature";
    case 0x59: return "key signature";
    case 0x2F: return "end-of-track";
    case 0x7F: return "system exclusive";
    default: return "meta-message";
    }
}

// A string word cannot hold a line feed (the text is read line by line) nor end
// in a backslash (it would escape the closing quote).
bool fitsStringWord(const std::string& data)
{
    return data.find('\n') == std::string::npos && (data.empty() || data.back() != '\\');
}

void appendHexWords(std::string& line, const std::string& data)
{
    // Each byte becomes a blank and two hex digits, which processLine reads back as hex words.
    for (char c : data) {
        line += ' ';
        line += hexByte(static_cast<unsigned char>(c));
    }
}

} // namespace

bool Binasc::readVlq(std::istream& infile, int& remaining, std::uint64_t& value)
{
    std::string word;
    std::string error;
    // Same reader as the event path, with the error printed instead of returned; the word text is
    // discarded.
    if (!readVlqWord(infile, remaining, value, word, error)) {
        std::cerr << error << std::endl;
        return false;
    }
    return true;
}

int Binasc::getVLV(std::istream& infile, int& remaining)
{
    std::uint64_t value = 0;
    if (!readVlq(infile, remaining, value))
        return 0;
    // Values above INT_MAX, reachable with 35 bits, are clamped; a failed read also returns 0, the
    // same as a zero value, and only stderr tells them apart.
    const auto limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return static_cast<int>(value > limit ? limit : value);
}

int Binasc::readMidiEvent(std::ostream& out, std::istream& infile, int& remaining, int& command)
{
    std::string line;
    std::string error;
    const EventResult result = readEvent(line, infile, remaining, command, error);
    if (result == EventError) {
        std::cerr << error << std::endl;
        return 0;
    }
    out << line;
    // 1 while more events follow, 0 both at the end of the track and on error; only an error
    // prints a message.
    return result == EventNext ? 1 : 0;
}

Binasc::EventResult Binasc::readEvent(std::string& line, std::istream& in, int& remaining,
                                      int& command, std::string& error)
{
    line.clear();
    // Every byte read here advances remaining, the running byte count of the track.
    auto getByte = [&](int& value) {
        value = in.get();
        if (value == std::char_traits<char>::eof()) {
            error = kEndOfFile;
            return false;
        }
        remaining++;
        return true;
    };
    // Gives back the byte just read: the statuses that carry no data byte.
    auto putBack = [&]() {
        // unget and the decrement undo exactly one getByte, keeping remaining equal to the bytes
        // consumed.
        in.unget();
        remaining--;
    };

    std::uint64_t delta = 0;
    std::string word;
    // Each event line starts with its delta time, as a v word or hex bytes, then a tab.
    if (!readVlqWord(in, remaining, delta, word, error))
        return EventError;
    line += word;
    line += '\t';

    int byte;
    if (!getByte(byte))
        return EventError;
    int first = -1; // the first data byte, when running status supplied it
    // A byte of 0x80 or more is a new status, kept in command for running status; a smaller byte
    // reuses the previous status and is already the first data byte, shown by three blanks in the
    // status column.
    if (byte >= 0x80) {
        command = byte;
        line += hexByte(byte);
    } else {
        // command starts at 0 for each track, so a track that opens with a data byte fails here.
        if (command < 0x80) {
            error = "Error: running command with no previous command";
            return EventError;
        }
        line += "   ";
        first = byte;
    }

    EventResult result = EventNext;
    std::string comment;
    const int kind = command & 0xF0;
    if (kind != 0xF0) {
        if (first < 0 && !getByte(first))
            return EventError;
        line += " '";
        line += signedByte(first);
        int second = -1;
        // Program change (C0) and channel pressure (D0) carry one data byte; the other channel
        // messages carry two.
        if (kind != 0xC0 && kind != 0xD0) {
            if (!getByte(second))
                return EventError;
            line += " '";
            line += signedByte(second);
        }
        switch (kind) {
        case 0x80: comment = "note-off " + keyToPitchName(first); break;
        case 0x90:
            // A note-on with velocity 0 is labelled note-off; the bytes are written unchanged.
            comment = (second == 0 ? "note-off " : "note-on ") + keyToPitchName(first);
            break;
        case 0xA0: comment = "after-touch"; break;
        case 0xB0: comment = "controller"; break;
        case 0xC0:
            // With comments on, patch changes get an extra tab before their comment; the tab is
            // whitespace to the parser.
            if (m_commentsQ)
                line += '\t';
            comment = std::string("patch-change (") + GMinstrument[first & 0x7F] + ")";
            break;
        case 0xD0: comment = "channel pressure"; break;
        case 0xE0: comment = "pitch-bend"; break;
        default: break;
        }
    } else if (command == 0xF0 || command == 0xF7) {
        // Under running status F0 or F7, the byte already read is the first byte of the length, so
        // it goes back to be read with it.
        if (first >= 0)
            putBack();
        std::uint64_t length = 0;
        if (!readVlqWord(in, remaining, length, word, error))
            return EventError;
        line += ' ';
        line += word;
        // The data bytes follow the length as hex words.
        for (std::uint64_t i = 0; i < length; i++) {
            int data;
            if (!getByte(data))
                return EventError;
            line += ' ';
            line += hexByte(data);
        }
    } else if (command == 0xFF) {
        // Under running status FF the byte already read is the meta type.
        int type = first;
        if (type < 0 && !getByte(type))
            return EventError;
        std::uint64_t length = 0;
        if (!readVlqWord(in, remaining, length, word, error))
            return EventError;
        {
            std::ostringstream typeText;
            // The type is written in hex without padding, 0x51 as 51 and 0x05 as 5; one- and
            // two-character words read back as hex bytes.
            typeText << std::hex << type;
            line += ' ';
            line += typeText.str();
        }
        line += ' ';
        line += word;
        // Read the whole declared length: a fixed-size type whose length field
        // says otherwise keeps its bytes in its own event.
        std::string data;
        for (std::uint64_t i = 0; i < length; i++) {
            int value;
            if (!getByte(value))
                return EventError;
            data += static_cast<char>(value);
        }
        auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
        const int fixed = fixedMetaLength(type);
        std::string tempo;
        // The tempo is decoded only when exactly three bytes came, so u8 never indexes past data.
        if (type == 0x51 && length == 3)
            tempo = tempoWordText((static_cast<std::uint32_t>(u8(0)) << 16)
                                  | (static_cast<std::uint32_t>(u8(1)) << 8) | u8(2));
        // Numeric form only for a fixed-size type whose length matches, and for a tempo only when
        // some bpm text gives the exact microseconds back; otherwise the bytes are kept as they
        // are.
        if (fixed >= 0 && length == static_cast<std::uint64_t>(fixed)
            && (type != 0x51 || !tempo.empty())) {
            if (type == 0x00) {
                // Sequence number as a two-byte big-endian decimal: 00 07 gives 2'7.
                line += " 2'";
                line += std::to_string(u8(0) * 256 + u8(1));
            } else if (type == 0x51) {
                line += " t";
                line += tempo;
            } else {
                // The other fixed types write each byte as an unsized decimal word, 0 to 255.
                for (std::size_t i = 0; i < data.size(); i++) {
                    line += " '";
                    line += std::to_string(u8(i));
                }
            }
        } else if (type >= 0x01 && type <= 0x09 && fitsStringWord(data)) {
            line += " \"";
            for (char c : data) {
                // Types 1 to 9 are written as a quoted string; a quote inside gets a backslash,
                // which getWord removes on the way back.
                if (c == '"')
                    line += '\\';
                line += c;
            }
            line += '"';
        } else {
            // Any other data, including text with a line feed or a final backslash, goes out as
            // hex words.
            appendHexWords(line, data);
        }
        // End-of-track (2F) is what ends the event loop of a track in outputStyleMidi.
        if (type == 0x2F)
            result = EventEndOfTrack;
        comment = metaName(type);
    } else if (first >= 0) {
        // F1 to F6 and F8 to FE stand alone; the byte after them is the next
        // event's delta time. Active sensing (FE) too: the file reader takes
        // it as a message of its own, so its text must hold it.
        putBack();
    }

    // The comment follows a tab and a semicolon, so converting the text back ignores it.
    if (m_commentsQ && !comment.empty()) {
        line += "\t; ";
        line += comment;
    }
    return result;
}

int Binasc::outputStyleMidi(std::ostream& out, std::istream& input)
{
    // All text is built in memory and written to out only at the end, so a failure midway leaves
    // out untouched; the classic locale keeps numbers free of grouping separators.
    std::ostringstream text;
    text.imbue(std::locale::classic());
    auto fail = [](const std::string& message) {
        std::cerr << message << std::endl;
        return 0;
    };
    const bool comments = m_commentsQ != 0;

    // The first byte is read on its own to tell empty input from a wrong header.
    int c = input.get();
    if (c == std::char_traits<char>::eof())
        return fail("End of the file right away!");
    static const char header[] = "MThd";
    for (int i = 0; i < 4; i++) {
        if (i > 0)
            c = input.get();
        // The error names the expected letter at the first mismatch.
        if (c != header[i])
            return fail(std::string("Not a MIDI file ") + header[i]);
    }
    text << "\"MThd\"";
    if (comments)
        text << "\t\t\t; MIDI header chunk marker";
    text << '\n';

    std::uint32_t headerSize;
    if (!readBigEndian(input, 4, headerSize))
        return fail(kEndOfFile);
    // Header fields are written as sized decimals, 4' for the chunk length and 2' for format,
    // track count and division, so they convert back to the same widths.
    text << "4'" << headerSize;
    if (comments)
        text << "\t\t\t; bytes to follow in header chunk";
    text << '\n';

    std::uint32_t format;
    if (!readBigEndian(input, 2, format))
        return fail(kEndOfFile);
    text << "2'" << format;
    if (comments) {
        const char* name = format == 0 ? "single track"
            : format == 1              ? "multitrack"
            : format == 2              ? "multisegment"
                                       : "unknown";
        text << "\t\t\t; file format: Type-" << format << " (" << name << ")";
    }
    text << '\n';

    std::uint32_t trackCount;
    if (!readBigEndian(input, 2, trackCount))
        return fail(kEndOfFile);
    text << "2'" << trackCount;
    if (comments)
        text << "\t\t\t; number of tracks";
    text << '\n';

    std::uint32_t division;
    if (!readBigEndian(input, 2, division))
        return fail(kEndOfFile);
    const std::uint32_t divisionHigh = division >> 8;
    const std::uint32_t divisionLow = division & 0xFF;
    // Division E7 28 has high byte 231, written as '-25 (256 - 231), and low byte 40 as '40; both
    // one-byte words convert back to E7 and 28.
    if (divisionHigh & 0x80) {
        // SMPTE: the high byte is the negative frame rate.
        text << "'-" << (256 - divisionHigh);
        if (comments)
            text << "\t\t\t; SMPTE frames/second";
        text << '\n' << "'" << divisionLow;
        if (comments)
            text << "\t\t\t; subframes per frame";
        text << '\n';
    } else {
        text << "2'" << division;
        if (comments)
            text << "\t\t\t; ticks per quarter note";
        text << '\n';
    }

    // A header longer than six bytes keeps its extra bytes as hex words on one line after the
    // division.
    if (headerSize > 6) {
        // Blank-separated pairs, each a hexadecimal word of its own.
        std::string extra;
        for (std::uint32_t i = 6; i < headerSize; i++) {
            const int value = input.get();
            if (value == std::char_traits<char>::eof())
                return fail(kEndOfFile);
            if (!extra.empty())
                extra += ' ';
            extra += hexByte(value);
        }
        text << extra << "\t\t\t; unknown header bytes\n";
    }

    static const char trackMarker[] = "MTrk";
    static const char* const trackErrors[4] = {"Not a MIDI file M2", "Not a MIDI file T2",
                                               "Not a MIDI file r", "Not a MIDI file k"};
    std::string line;
    std::string error;
    // Exactly trackCount chunks are read; bytes after them are not looked at.
    for (std::uint32_t track = 0; track < trackCount; track++) {
        text << "\n;;; TRACK " << track << " ----------------------------------\n";
        for (int i = 0; i < 4; i++) {
            // Each wrong marker letter has its own message, chosen by position.
            if (input.get() != trackMarker[i])
                return fail(trackErrors[i]);
        }
        text << "\"MTrk\"";
        if (comments)
            text << "\t\t\t; MIDI track chunk marker";
        text << '\n';

        std::uint32_t trackSize;
        if (!readBigEndian(input, 4, trackSize))
            return fail(kEndOfFile);
        text << "4'" << trackSize;
        if (comments)
            text << "\t\t\t; bytes to follow in track chunk";
        text << '\n';

        // byteCount restarts and command resets for each track, so running status never carries
        // across tracks.
        int byteCount = 0;
        int command = 0;
        // Only an end-of-track meta or an error stops this loop; the declared trackSize does not
        // bound it.
        for (;;) {
            const EventResult result = readEvent(line, input, byteCount, command, error);
            // An unhandled status or the end of the input leaves the rest of the
            // track unread: the text would silently lack it.
            if (result == EventError)
                return fail(error);
            text << line << '\n';
            if (result == EventEndOfTrack)
                break;
        }
        // The counted bytes are compared with the declared size; a mismatch is noted as a comment
        // line and the conversion still succeeds.
        if (static_cast<std::uint32_t>(byteCount) != trackSize)
            text << "; TRACK SIZE ERROR, ACTUAL SIZE: " << byteCount << '\n';
    }

    out << text.str();
    return 1;
}

} // namespace smf
