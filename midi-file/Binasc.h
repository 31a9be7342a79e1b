// Conversion between binary data and a line-oriented text form in which every
// byte, number or string is written as a word, with an annotated form for
// Standard MIDI Files that converts back to the same bytes.

#ifndef SMF_BINASC_H
#define SMF_BINASC_H

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

namespace smf {

class Binasc {
public:
    Binasc();
    ~Binasc();

    // Settings.
    int setLineLength(int length);
    int getLineLength();
    int setLineBytes(int length);
    int getLineBytes();
    void setComments(int state);
    void setCommentsOn();
    void setCommentsOff();
    int getComments();
    void setBytes(int state);
    void setBytesOn();
    void setBytesOff();
    int getBytes();
    void setMidi(int state);
    void setMidiOn();
    void setMidiOff();
    int getMidi();

    // Text to bytes: 1 on success, 0 at the first bad word or unopenable file.
    int writeToBinary(const std::string& outfile, const std::string& infile);
    int writeToBinary(const std::string& outfile, std::istream& input);
    int writeToBinary(std::ostream& out, const std::string& infile);
    int writeToBinary(std::ostream& out, std::istream& input);

    // Bytes to text in the style the settings select: 1 on success, 0 on failure.
    int readFromBinary(const std::string& outfile, const std::string& infile);
    int readFromBinary(const std::string& outfile, std::istream& input);
    int readFromBinary(std::ostream& out, const std::string& infile);
    int readFromBinary(std::ostream& out, std::istream& input);

    // Fixed-width number writers; "Long" is always four bytes (the low 32 bits).
    static std::ostream& writeBigEndianUShort(std::ostream& out, unsigned short value);
    static std::ostream& writeLittleEndianUShort(std::ostream& out, unsigned short value);
    static std::ostream& writeBigEndianShort(std::ostream& out, short value);
    static std::ostream& writeLittleEndianShort(std::ostream& out, short value);
    static std::ostream& writeBigEndianULong(std::ostream& out, unsigned long value);
    static std::ostream& writeLittleEndianULong(std::ostream& out, unsigned long value);
    static std::ostream& writeBigEndianLong(std::ostream& out, long value);
    static std::ostream& writeLittleEndianLong(std::ostream& out, long value);
    static std::ostream& writeBigEndianFloat(std::ostream& out, float value);
    static std::ostream& writeLittleEndianFloat(std::ostream& out, float value);
    static std::ostream& writeBigEndianDouble(std::ostream& out, double value);
    static std::ostream& writeLittleEndianDouble(std::ostream& out, double value);

    // "C4" for 60: pitch class name and octave key / 12 - 1.
    static std::string keyToPitchName(int key);

    // General MIDI program names, 0 to 127.
    static const char* GMinstrument[128];

    // Text to bytes, one line or one word at a time.
    int processLine(std::ostream& out, const std::string& input, int lineCount);
    int getWord(std::string& word, const std::string& input, const std::string& terminators,
                int index);
    int processAsciiWord(std::ostream& out, const std::string& word, int lineNum);
    int processStringWord(std::ostream& out, const std::string& word, int lineNum);
    int processVlvWord(std::ostream& out, const std::string& word, int lineNum);
    int processMidiPitchBendWord(std::ostream& out, const std::string& word, int lineNum);
    int processMidiTempoWord(std::ostream& out, const std::string& word, int lineNum);
    int processDecimalWord(std::ostream& out, const std::string& word, int lineNum);
    int processBinaryWord(std::ostream& out, const std::string& word, int lineNum);
    int processHexWord(std::ostream& out, const std::string& word, int lineNum);

    // Bytes to text, one style each.
    int outputStyleAscii(std::ostream& out, std::istream& input);
    int outputStyleBinary(std::ostream& out, std::istream& input);
    int outputStyleBoth(std::ostream& out, std::istream& input);
    int outputStyleMidi(std::ostream& out, std::istream& input);

    // One track event as one line (no line feed); `remaining` counts the bytes
    // read, `command` carries the running status. 1 to go on, 0 at the end of
    // the track or on an error.
    int readMidiEvent(std::ostream& out, std::istream& infile, int& remaining, int& command);
    int getVLV(std::istream& infile, int& remaining);

private:
    enum EventResult { EventError = -1, EventEndOfTrack = 0, EventNext = 1 };
    EventResult readEvent(std::string& line, std::istream& infile, int& remaining, int& command,
                          std::string& error);
    static bool readVlq(std::istream& infile, int& remaining, std::uint64_t& value);

    int m_bytesQ;        // write byte values (hexadecimal styles)
    int m_commentsQ;     // add comments
    int m_midiQ;         // annotated MIDI style
    int m_maxLineLength; // characters per line of the character style
    int m_maxLineBytes;  // bytes per line of the hexadecimal styles
};

} // namespace smf

#endif // SMF_BINASC_H
