// Writes the factory images that ship in Resources/bin/, from the factory values below.
// Usage: corvane_factory_images <output folder>
// Each image is the raw memory of the model's preset area (KEMB: global block, then
// the user configuration), with no header: exactly what a factory reset writes.
#include "Keo25IIMemory.h"
#include "Keo25Memory.h"
#include "Keo25MiniMemory.h"
#include "PadMinMemory.h"
#include "PavMixerMemory.h"
#include "PavPadMemory.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

template <typename Record>
void append(Bytes& image, const Record& record)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    image.insert(image.end(), bytes, bytes + sizeof(Record));
}

// Pad LED colours by bank or preset, so that they tell apart on the device.
const std::uint8_t kPalette[8][3] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
    {0, 255, 255}, {255, 0, 255}, {255, 128, 0}, {255, 255, 255},
};

void knobs(records::t_knob* knob, int count, int firstCc)
{
    for (int k = 0; k < count; ++k) {
        knob[k].type = 0;                                       // "CC"
        knob[k].speed = 2;                                      // "Normal"
        knob[k].channel = 0;
        knob[k].cc = static_cast<std::uint8_t>(firstCc + k);
        knob[k].min = 0;
        knob[k].max = 127;
    }
}

// A pad that plays a note on channel 10 (drums) and lights in `rgb`.
template <typename Pad>
void colourPad(Pad& pad, int note, const std::uint8_t* rgb)
{
    pad.type = 0;                                               // "Note"
    pad.channel = 9;
    pad.data1 = static_cast<std::uint8_t>(note > 127 ? 127 : note);
    pad.data2 = 0;                                              // MinVel
    pad.data3 = 127;                                            // MaxVel
    pad.red = rgb[0];
    pad.green = rgb[1];
    pad.blue = rgb[2];
}

// The same with an LED value; the custom message stays empty.
template <typename Pad>
void notePad(Pad& pad, int note, const std::uint8_t* rgb, std::uint8_t led)
{
    colourPad(pad, note, rgb);
    pad.led = led;
}

// Pitch bend and modulation on channel 1, a sustain pedal: the 25-key keyboards' tail.
template <typename Preset>
void keyboardControls(Preset& p)
{
    p.pitchChannel = 0;
    p.modChannel = 0;
    p.modCC = 1;
    p.modMin = 0;
    p.modMax = 127;
    p.pedalType = 0;       // "Sustain"
    p.pedalChannel = 0;
    p.pedalCC = 64;
    p.pedalUp = 0;
    p.pedalDown = 127;
}

// 25-key keyboards with 16 pads: eight presets.
void keo25Transport(keo25::t_ppr& button, std::uint8_t cc)
{
    button.type = 0;       // "CC Single"
    button.channel = 0;
    button.cc = cc;
    button.value1 = 127;
    button.value2 = 0;
    button.sys.len = 0;    // custom message: empty
}

keo25::t_preset keo25Preset(int preset)
{
    keo25::t_preset p{};
    p.keybedChannel = 0;
    p.keybedOctave = 0;
    p.keybedTranspose = 0;
    p.keybedMinVel = 0;
    p.keybedMaxVel = 127;
    for (int key = 0; key < keo25::kKeyCount; ++key)
        p.keys[key] = static_cast<std::uint8_t>(0x80 | (48 + key));   // on, C3 upwards
    keo25Transport(p.ppr[0], 118);   // PLAY
    keo25Transport(p.ppr[1], 117);   // STOP
    keo25Transport(p.ppr[2], 119);   // REC
    knobs(p.knob, keo25::kKnobCount, 20);                     // CC 20..35
    // Pad colours change with the preset.
    for (int pad = 0; pad < keo25::kPadCount; ++pad)
        colourPad(p.pad[pad], 36 + pad, kPalette[preset]);     // C1 upwards
    keyboardControls(p);
    return p;
}

Bytes keb()
{
    Bytes image;
    for (int preset = 0; preset < keo25::kPresetCount; ++preset)
        append(image, keo25Preset(preset));
    return image;
}

// Small 25-key keyboards: the global block, then the user configuration.
Bytes kemb()
{
    keo25mini::t_global g{};
    g.keyCurve = 0;        // "1"
    g.scaleType = 0;       // "Major"
    g.scaleRoot = 255;     // OFF
    g.chord = 255;         // OFF
    g.arpMode = 0;         // "Up"
    g.arpOctave = 0;       // "1"
    g.gate = 50;
    g.swing = 50;
    g.latch = 0;
    g.arpTime = 4;         // "1/16"
    g.sync = 0;
    g.tempo[0] = 120;      // tempo 120, little-endian
    g.tempo[1] = 0;
    g.imputMode = 0;       // port "Pedal"

    keo25mini::t_user u{};
    u.keybed_para = {0, 0, 0, 0, 127};
    u.btn_para.type = 0;   // SUS button "CC Single"
    u.btn_para.channel = 0;
    u.btn_para.cc = 64;
    u.btn_para.value1 = 127;
    u.btn_para.value2 = 0;
    u.btn_para.sys.len = 0;
    u.encoder_para = {0, 2, 0, 74, 0, 127};   // "CC", "Normal", channel 1, CC 74
    u.pitch_para = {0, 1};                    // channel 1, "Normal"
    u.mod_para = {0, 1, 1, 0, 127};           // channel 1, "Normal", CC 1
    u.pedal_para = {0, 0, 64, 0, 127};        // the editor's sustain defaults

    Bytes image;
    append(image, g);
    append(image, u);
    return image;
}

// 16-pad controllers: eight presets of 5 buttons, 16 knobs and 128 pads.
Bytes pvb()
{
    Bytes image;
    for (int preset = 0; preset < pavpad::kPresetCount; ++preset) {
        pavpad::t_preset p{};
        // [ < ], [ > ], [ |> ], [ || ], [ O ]
        static const std::uint8_t buttonCc[pavpad::kButtonCount] = {115, 116, 118, 117, 119};
        for (int b = 0; b < pavpad::kButtonCount; ++b) {
            pavpad::t_btn& button = p.btn[b];
            button.mode = 2;                                    // "CC Push"
            button.channel = 0;
            button.data1 = buttonCc[b];
            button.data2 = 127;
            button.data3 = 0;
            button.led = 127;
        }
        knobs(p.knob, pavpad::kKnobCount, 20);
        // The strip of 112 notes: octave page 2 with transpose 0 (the default global
        // block) shows records 32..47, C1 (36) upwards.
        for (int r = 0; r < pavpad::kStripRecords; ++r)
            notePad(p.pad[r], r + 4, kPalette[r / 16], 127);
        // The bank page: CC toggles on the undefined controllers 102..117.
        for (int r = pavpad::kStripRecords; r < pavpad::kRecordCount; ++r) {
            pavpad::t_pad& pad = p.pad[r];
            pad.type = 1;                                       // "CC Toggle"
            pad.channel = 0;
            pad.data1 = static_cast<std::uint8_t>(102 + r - pavpad::kStripRecords);
            pad.data2 = 127;
            pad.data3 = 0;
            pad.red = kPalette[7][0];
            pad.green = kPalette[7][1];
            pad.blue = kPalette[7][2];
            pad.led = 127;
        }
        append(image, p);
    }
    return image;
}

// Pocket pad controllers: four presets of 7 banks of 16 pads, pad modes, pad bank,
// curve and aftertouch.
Bytes pvqb()
{
    Bytes image;
    for (int preset = 0; preset < padmin::kPresetCount; ++preset) {
        pavpadmin::t_preset p{};
        for (int r = 0; r < padmin::kRecordCount; ++r)
            notePad(p.pads[r], r + 4, kPalette[r / 16], 127);
        // Every button plays its pad (mode 0).
        p.padBank = 2;                                          // "3": notes 36..51
        p.padCurve = 1;                                         // "2"
        p.aftertouch = 1;
        append(image, p);
    }
    return image;
}

// Second-generation 25-key keyboards: eight presets (keybed, 25 key bytes, 16 knobs,
// 32 pads, pitch, modulation, pedal).
Bytes keib()
{
    Bytes image;
    for (int preset = 0; preset < keo25ii::kPresetCount; ++preset) {
        keo25ii::t_preset p{};
        p.keybedMaxVel = 127;
        for (int k = 0; k < keo25ii::kKeyCount; ++k)
            p.keys[k] = static_cast<std::uint8_t>(48 + k);      // MCP off, note C3 upwards
        knobs(p.knob, keo25ii::kKnobCount, 20);
        for (int pad = 0; pad < keo25ii::kPadCount; ++pad)
            notePad(p.pad[pad], 36 + pad, kPalette[preset], 127);
        keyboardControls(p);
        append(image, p);
    }
    return image;
}

// Mixer controllers: two presets of 32 track buttons, 11 global buttons, 8 knobs and
// 8 sliders. Preset 0 is "DAW Mode", preset 1 "CC Mode".
void mixerButton(pavmixer::t_button& button, std::uint8_t mode, std::uint8_t cc)
{
    button.mode = mode;
    button.channel = 0;
    button.data1 = cc;
    button.data2 = 127;                                         // Value1
    button.data3 = 0;                                           // Value2
    button.led = 127;                                           // the custom message stays empty
}

Bytes pvx()
{
    Bytes image;
    for (int preset = 0; preset < pavmixer::kPresetCount; ++preset) {
        pavmixer::t_preset p{};
        for (int t = 0; t < pavmixer::kTrackCount; ++t)
            for (int r = 0; r < pavmixer::kTrackRows; ++r)
                mixerButton(p.track[t * pavmixer::kTrackRows + r], 1,
                            static_cast<std::uint8_t>(20 + 4 * t + r));   // "CC Toggle", CC 20..51
        for (int n = 0; n < pavmixer::kGlobeCount; ++n)
            mixerButton(p.globe[n], 2, static_cast<std::uint8_t>(102 + n));   // "CC Push", CC 102..112
        knobs(p.knob, pavmixer::kKnobCount, 52);                            // CC 52..59
        for (int n = 0; n < pavmixer::kSliderCount; ++n) {
            pavmixer::t_slider& slider = p.slider[n];
            slider.type = preset == 0 ? 2 : 0;                  // "DAW" / "CC"
            slider.channel = 0;
            slider.cc = static_cast<std::uint8_t>(60 + n);      // CC 60..67
            slider.min = 0;
            slider.max = 127;
        }
        append(image, p);
    }
    return image;
}

bool writeImage(const std::string& folder, const char* name, const Bytes& data, std::size_t expected)
{
    if (data.size() != expected) {
        std::fprintf(stderr, "%s: %zu bytes, expected %zu\n", name, data.size(), expected);
        return false;
    }
    const std::string path = folder + "/" + name + ".bin";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    return (std::fclose(f) == 0) && ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    ok = writeImage(folder, "KEB", keb(), keo25::kPresetsSize) && ok;
    ok = writeImage(folder, "KEMB", kemb(), keo25mini::kImageSize) && ok;
    ok = writeImage(folder, "PVB", pvb(), pavpad::kPresetsSize) && ok;
    ok = writeImage(folder, "PVQB", pvqb(), pavpadmin::kPresetsSize) && ok;
    ok = writeImage(folder, "KEIB", keib(), keo25ii::kPresetsSize) && ok;
    ok = writeImage(folder, "PVX", pvx(), pavmixer::kPresetsSize) && ok;
    return ok ? 0 : 1;
}
