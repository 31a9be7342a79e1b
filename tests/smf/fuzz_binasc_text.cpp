// libFuzzer target for the text form: the input as text converted to bytes,
// the input (and those bytes) as bytes converted to every text style, and the
// input read as a MIDI file in text form. The annotated text of a Standard MIDI
// File must convert back to the bytes it covers, a file read from text must
// read back from the text it writes, and no conversion may grow without bound.

#include "Binasc.h"
#include "MidiFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace {

class Silence {
public:
    Silence() : m_old(std::cerr.rdbuf(m_sink.rdbuf())) {}
    ~Silence() { std::cerr.rdbuf(m_old); }

private:
    std::ostringstream m_sink;
    std::streambuf* m_old;
};

[[noreturn]] void violated(const char* what)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    std::abort();
}

void checkRoundTrip(const std::string& bytes, int comments)
{
    smf::Binasc toText;
    toText.setMidiOn();
    toText.setComments(comments);
    std::istringstream in(bytes);
    std::ostringstream text;
    if (!toText.readFromBinary(text, in))
        return;
    smf::Binasc toBytes;
    std::istringstream textIn(text.str());
    std::ostringstream back;
    if (!toBytes.writeToBinary(back, textIn))
        violated("annotated text does not convert back");
    const std::string again = back.str();
    if (again.size() > bytes.size() || bytes.compare(0, again.size(), again) != 0)
        violated("annotated text converts back to other bytes");
}

void plainStyles(const std::string& bytes, int lineBytes, int lineLength)
{
    const int styles[3][2] = {{1, 0}, {1, 1}, {0, 0}}; // bytes, comments
    for (const auto& style : styles) {
        smf::Binasc binasc;
        binasc.setBytes(style[0]);
        binasc.setComments(style[1]);
        binasc.setLineBytes(lineBytes);
        binasc.setLineLength(lineLength);
        std::istringstream in(bytes);
        std::ostringstream out;
        binasc.readFromBinary(out, in);
    }
}

// Input that does not begin with M is the text form for the file reader.
void readAsMidiText(const std::string& input)
{
    if (!input.empty() && input[0] == 'M')
        return;
    smf::MidiFile file;
    std::istringstream in(input);
    if (!file.read(in))
        return;
    std::ostringstream text;
    if (!file.writeBinasc(text))
        violated("a file read from text cannot be written as text");
    smf::MidiFile again;
    std::istringstream textIn(text.str());
    if (!again.read(textIn))
        violated("the text of a file does not read back");
    if (again.getTrackCount() != file.getTrackCount())
        violated("the text of a file reads back with other tracks");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Silence quiet;
    const std::string input(reinterpret_cast<const char*>(data), size);

    smf::Binasc binasc;
    std::istringstream text(input);
    std::ostringstream bytes;
    binasc.writeToBinary(bytes, text);
    // The widest word, 8'1. of five characters, gives eight bytes.
    if (bytes.str().size() > 8 * input.size())
        violated("text gives more bytes than it can hold");

    checkRoundTrip(bytes.str(), 1);
    checkRoundTrip(input, static_cast<int>(size & 1));
    const int lineBytes = size > 0 ? data[0] % 130 : 25;
    const int lineLength = size > 1 ? data[1] : 75;
    plainStyles(input, lineBytes, lineLength);
    readAsMidiText(input);
    return 0;
}
