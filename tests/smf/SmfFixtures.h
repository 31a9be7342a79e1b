// Builders of Standard MIDI File bytes for the tests.
#ifndef SMF_TEST_SMFFIXTURES_H
#define SMF_TEST_SMFFIXTURES_H

#include "SmfCheck.h"

#include "MidiFile.h"

#include <sstream>
#include <string>
#include <vector>

namespace smftest {

inline void putBE(std::string& out, unsigned long value, int count)
{
    for (int i = count - 1; i >= 0; --i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A track chunk whose length field counts the data.
inline std::string track(const std::string& dataHex)
{
    const std::vector<unsigned char> data = bytes(dataHex);
    std::string out = "MTrk";
    putBE(out, data.size(), 4);
    out.append(data.begin(), data.end());
    return out;
}

inline std::string header(int format, int count, int division)
{
    std::string out = "MThd";
    putBE(out, 6, 4);
    putBE(out, static_cast<unsigned long>(format), 2);
    putBE(out, static_cast<unsigned long>(count), 2);
    putBE(out, static_cast<unsigned long>(division), 2);
    return out;
}

// A whole file of format 0 or 1 with the given tracks' data.
inline std::string smfFile(const std::vector<std::string>& trackHex, int division = 96)
{
    std::string out = header(trackHex.size() == 1 ? 0 : 1, static_cast<int>(trackHex.size()), division);
    for (const std::string& data : trackHex)
        out += track(data);
    return out;
}

inline bool readBytes(smf::MidiFile& file, const std::string& data)
{
    std::istringstream input(data);
    return file.read(input);
}

inline std::string writeBytes(smf::MidiFile& file, bool* ok = nullptr)
{
    std::ostringstream output;
    const bool written = file.write(output);
    if (ok != nullptr)
        *ok = written;
    return output.str();
}

// "tick:bytes" of every event of a track, for comparing files.
inline std::string dump(smf::MidiFile& file, int trackIndex)
{
    std::string text;
    for (int i = 0; i < file[trackIndex].size(); ++i) {
        if (i > 0)
            text += " | ";
        text += std::to_string(file[trackIndex][i].tick) + ":" + hex(file[trackIndex][i]);
    }
    return text;
}

} // namespace smftest

#endif
