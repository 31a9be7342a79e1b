/*
 * Defines the constant tables declared in the header: the device list pairing each reported model
 * name with its picture, names for every control-change and note number, the status-to-colour map
 * of the MIDI monitor, and one shared colour. The two 128-entry name arrays are built by helper
 * functions. Device rows give only name and picture, so extra, inPort and outPort take their
 * defaults.
 */
#include "DeviceTables.h"

// Row 0 uses the 25-key picture: the device reports "TALVIK" but ships no picture of its own.
const DeviceInfo s_arrDeviceInfo[kDeviceInfoCount] = {
    {"TALVIK", ":/Resources/Pic/Keo25.png"},
    {"KEO25Mini", ":/Resources/Pic/Keo25Mini.png"},
    {"QWMICRO25", ":/Resources/Pic/Keo25Mini.png"},
    {"PetiKey25", ":/Resources/Pic/Keo25Mini.png"},
    {"KEO25II", ":/Resources/Pic/Keo25II.png"},
    {"TRK25Pro", ":/Resources/Pic/Keo25II.png"},
    {"TRK25", ":/Resources/Pic/Keo25.png"},
    {"TRP16", ":/Resources/Pic/PavPad.png"},
    {"TRX8", ":/Resources/Pic/PavMixer.png"},
    {"KEO25", ":/Resources/Pic/Keo25.png"},
    {"BRIOKEY25", ":/Resources/Pic/Keo25.png"},
    {"KEO25V2", ":/Resources/Pic/Keo25.png"},
    {"PAV-MIXER", ":/Resources/Pic/PavMixer.png"},
    {"BRIOCON", ":/Resources/Pic/PavMixer.png"},
    {"Helior-25", ":/Resources/Pic/Keo25.png"},
    {"Pav-Pad", ":/Resources/Pic/PavPad.png"},
    {"BRIOPAD", ":/Resources/Pic/PavPad.png"},
    {"KEO-37 Pro", ":/Resources/Pic/keo37.png"},
    {"PAV-PAD Pocket", ":/Resources/Pic/pavpad-pocket.png"},
    {"NIVOPAD MINI", ":/Resources/Pic/NIVOPADMINI.png"},
    {"JOLA-37", ":/Resources/Pic/Wendl.png"},
    {"NIVOKEY-37 PLAY", ":/Resources/Pic/VESPIN.png"},
    {"KEO-37 Elite", ":/Resources/Pic/KEO-37 Elite.png"},
    {"RO-STAGEFADE8", ":/Resources/Pic/RO-STAGEFADE8.jpg"},
    {"RO-STAGEPAD16", ":/Resources/Pic/RO-STAGEPAD16.png"},
    {"RO-STAGEPAD-MINI", ":/Resources/Pic/RO-STAGEPAD-MINI.png"},
    {"RO-STAGEKEY25-MINI", ":/Resources/Pic/Keo25Mini.png"},
    {"RO-STAGEKEY25", ":/Resources/Pic/RO-STAGEKEY25.jpg"},
    {"NIVOCTRL", ":/Resources/Pic/PavMixer.png"},
    {"NIVOPAD PRO", ":/Resources/Pic/NIVOPAD PRO.png"},
};

namespace {

// All 128 entries start as "Undefined" and only listed numbers are overwritten. Numbers such as 3,
// 9, 20..31 and 102..119 keep the placeholder.
std::array<QString, 128> makeCcNames()
{
    std::array<QString, 128> names;
    for (QString& n : names)
        n = QStringLiteral("Undefined");
    // Every controller that has a name; the rest stay "Undefined".
    // 12 really has no blank before "MSB".
    static const struct {
        int cc;
        const char* name;
    } named[] = {
        {0, "Bank Select MSB"}, {1, "Modulation Wheel MSB"}, {2, "Breath Control MSB"},
        {4, "Foot Control MSB"}, {5, "Portamento Time MSB"}, {6, "Data Entry MSB"},
        {7, "Channel Volume MSB"}, {8, "Balance MSB"}, {10, "Pan MSB"}, {11, "Expression MSB"},
        {12, "Effect Control 1MSB"}, {13, "Effect Control 2 MSB"},
        {16, "General Purpose 1 MSB"}, {17, "General Purpose 2 MSB"},
        {18, "General Purpose 3 MSB"}, {19, "General Purpose 4 MSB"},
        {32, "Bank Select LSB"}, {33, "Modulation Wheel LSB"}, {34, "Breath Control LSB"},
        {36, "Foot Control LSB"}, {37, "Portamento Time LSB"}, {38, "Data Entry LSB"},
        {39, "Channel Volume LSB"}, {40, "Balance LSB"}, {42, "Pan LSB"}, {43, "Expression LSB"},
        {44, "Effect Control 1 LSB"}, {45, "Effect Control 2 LSB"},
        {48, "General Purpose 1 LSB"}, {49, "General Purpose 2 LSB"},
        {50, "General Purpose 3 LSB"}, {51, "General Purpose 4 LSB"},
        {64, "Sustain Pedal On/Off"}, {65, "Portamento On/Off"}, {66, "Sostenuto On/Off"},
        {67, "Soft Pedal On/Off"}, {68, "Legato Footswitch"}, {69, "Hold 2"},
        {70, "Sound Variation"}, {71, "Timbre"}, {72, "Release Time"}, {73, "Attack Time"},
        {74, "Brightness"}, {75, "Decay Time"}, {76, "Vibrato Rate"}, {77, "Vibrato Depth"},
        {78, "Vibrato Delay"}, {80, "General Purpose 5"}, {81, "General Purpose 6"},
        {82, "General Purpose 7"}, {83, "General Purpose 8"}, {84, "Portamento Control"},
        {88, "High Res. Velocity"}, {91, "Effect 1 Depth"}, {92, "Effect 2 Depth"},
        {93, "Effect 3 Depth"}, {94, "Effect 4 Depth"}, {95, "Effect 5 Depth"},
        {96, "Data Increment"}, {97, "Data Decrement"}, {98, "NRPN LSB"}, {99, "NRPN MSB"},
        {100, "RPN LSB"}, {101, "RPN MSB"}, {120, "All Sound Off"},
        {121, "Reset All Controllers"}, {122, "Local Control On/Off"}, {123, "All Notes Off"},
        {124, "Omni Mode Off"}, {125, "Omni Mode On"}, {126, "Mono Mode On"},
        {127, "Poly Mode On"},
    };
    // Every cc in the list lies in 0..127, so each index is valid; the names are plain ASCII, so
    // Latin-1 conversion keeps them unchanged.
    for (const auto& entry : named)
        names[entry.cc] = QString::fromLatin1(entry.name);
    return names;
}

std::array<QString, 128> makeNoteNames()
{
    // This gives the pitch class for each note number modulo 12.
    static const char* const pitch[12] = {"C", "C#", "D", "D#", "E", "F",
                                          "F#", "G", "G#", "A", "A#", "B"};
    std::array<QString, 128> names;
    for (int n = 0; n < 128; ++n)
        names[n] = QStringLiteral("%1 (%2)").arg(QLatin1String(pitch[n % 12])).arg(n / 12 - 1);
    return names;
}

} // namespace

// Both arrays are built once by the helpers and then only read.
const std::array<QString, 128> s_arrCcStr = makeCcNames();
const std::array<QString, 128> s_arrOctaveStr = makeNoteNames();

// Keys are channel statuses with the low four channel bits cleared. The length field counts the
// status byte, so Program Change and Channel Aftertouch have 2 and the other messages have 3.
const QMap<int, KOVA::MidiTypeColor> s_mapMidiTypeColor = {
    {0x80, {"#ff0000", "Note OFF", 3}},
    {0x90, {"#00ff00", "Note ON", 3}},
    {0xA0, {"#0f0fff", "Poly Aftertouch", 3}},
    {0xB0, {"#ff00f0", "Control/Mode Change", 3}},
    {0xC0, {"#00ffff", "Program Change", 2}},
    {0xD0, {"#ff00ff", "Channel Aftertouch", 2}},
    {0xE0, {"#ffff00", "Pitch Bend", 3}},
};

// Fully opaque; alpha 255 is given explicitly.
const QColor s_colorOrange(255, 170, 0, 255);
