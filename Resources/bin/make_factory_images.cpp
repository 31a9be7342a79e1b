// Writes the factory images that ship in Resources/bin/, from the factory values below.
// Usage: corvane_factory_images <output folder>
// Each image is the raw memory of the model's preset area (KEMB: global block, then
// the user configuration), with no header: exactly what a factory reset writes.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 25-key keyboards with 16 pads: eight presets of 474 bytes.
constexpr std::size_t kKeo25Preset = 474;
constexpr std::size_t kKeo25Presets = 8;

void keo25Transport(Bytes& p, std::size_t at, std::uint8_t cc)
{
    p[at + 0] = 0;     // "CC Single"
    p[at + 1] = 0;     // channel 1
    p[at + 2] = cc;
    p[at + 3] = 127;   // Value1
    p[at + 4] = 0;     // Value2
    p[at + 5] = 0;     // custom message: empty (bytes 6..69 stay 0)
}

Bytes keo25Preset(int preset)
{
    Bytes p(kKeo25Preset, 0);
    p[0] = 0;          // keybed channel 1
    p[1] = 0;          // octave shift
    p[2] = 0;          // transpose
    p[3] = 0;          // minimum velocity
    p[4] = 127;        // maximum velocity
    for (int key = 1; key <= 25; ++key)
        p[4 + key] = static_cast<std::uint8_t>(0x80 | (48 + key - 1));  // on, C3 upwards
    keo25Transport(p, 30, 118);   // PLAY
    keo25Transport(p, 100, 117);  // STOP
    keo25Transport(p, 170, 119);  // REC
    for (int knob = 0; knob < 16; ++knob) {
        const std::size_t at = 240 + 6 * knob;
        p[at + 0] = 0;                                      // "CC"
        p[at + 1] = 2;                                      // "Normal"
        p[at + 2] = 0;                                      // channel 1
        p[at + 3] = static_cast<std::uint8_t>(20 + knob);   // CC 20..35
        p[at + 4] = 0;
        p[at + 5] = 127;
    }
    // Pad colours change with the preset, so the presets tell apart on the device.
    static const std::uint8_t colours[8][3] = {
        {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
        {0, 255, 255}, {255, 0, 255}, {255, 128, 0}, {255, 255, 255},
    };
    for (int pad = 0; pad < 16; ++pad) {
        const std::size_t at = 336 + 8 * pad;
        p[at + 0] = 0;                                      // "Note"
        p[at + 1] = 9;                                      // channel 10 (drums)
        p[at + 2] = static_cast<std::uint8_t>(36 + pad);    // C1 upwards
        p[at + 3] = 0;                                      // MinVel
        p[at + 4] = 127;                                    // MaxVel
        p[at + 5] = colours[preset][0];
        p[at + 6] = colours[preset][1];
        p[at + 7] = colours[preset][2];
    }
    p[464] = 0;        // pitch-bend channel
    p[465] = 0;        // modulation channel
    p[466] = 1;        // modulation CC
    p[467] = 0;
    p[468] = 127;
    p[469] = 0;        // pedal "Sustain"
    p[470] = 0;
    p[471] = 64;
    p[472] = 0;        // up
    p[473] = 127;      // down
    return p;
}

Bytes keb()
{
    Bytes image;
    for (std::size_t i = 0; i < kKeo25Presets; ++i) {
        const Bytes p = keo25Preset(static_cast<int>(i));
        image.insert(image.end(), p.begin(), p.end());
    }
    return image;
}

// Small 25-key keyboards: 16-byte global block, then the 93-byte user configuration.
Bytes kemb()
{
    Bytes g(16, 0);
    g[0] = 0;          // key curve "1"
    g[1] = 0;          // "Major"
    g[2] = 255;        // scale root OFF
    g[3] = 255;        // chord OFF
    g[4] = 0;          // arpeggiator "Up"
    g[5] = 0;          // octave range "1"
    g[6] = 50;         // gate, 20..100
    g[7] = 50;         // swing, 50..75
    g[8] = 0;          // latch off
    g[9] = 4;          // "1/16"
    g[10] = 0;         // sync off
    g[12] = 120;       // tempo 120, little-endian
    g[13] = 0;
    g[14] = 0;         // port "Pedal"

    Bytes u(93, 0);
    u[0] = 0; u[1] = 0; u[2] = 0; u[3] = 0; u[4] = 127;   // keybed
    u[5] = 0;          // SUS button "CC Single"
    u[6] = 0;
    u[7] = 64;
    u[8] = 127;
    u[9] = 0;
    u[10] = 0;         // custom message empty
    u[75] = 0;         // knob "CC"
    u[76] = 2;         // "Normal"
    u[77] = 0;
    u[78] = 74;
    u[79] = 0;
    u[80] = 127;
    u[81] = 0;         // pitch channel
    u[82] = 1;         // "Normal"
    u[83] = 0;         // modulation channel
    u[84] = 1;         // "Normal"
    u[85] = 1;         // CC 1
    u[86] = 0;
    u[87] = 127;
    u[88] = 0;         // pedal: the editor's sustain defaults
    u[89] = 0;
    u[90] = 64;
    u[91] = 0;
    u[92] = 127;

    Bytes image(g);
    image.insert(image.end(), u.begin(), u.end());
    return image;
}

// 16-pad controllers: eight presets of 3539 bytes (5 buttons, 16 knobs, 128 pads).
constexpr std::size_t kPavPadPreset = 3539;

void knobs(Bytes& p, std::size_t at, int count, int firstCc)
{
    for (int k = 0; k < count; ++k) {
        const std::size_t o = at + 6 * static_cast<std::size_t>(k);
        p[o + 0] = 0;                                           // "CC"
        p[o + 1] = 2;                                           // "Normal"
        p[o + 2] = 0;
        p[o + 3] = static_cast<std::uint8_t>(firstCc + k);
        p[o + 4] = 0;
        p[o + 5] = 127;
    }
}

// Pad LED colours by bank or preset.
const std::uint8_t kPalette[8][3] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0},
    {0, 255, 255}, {255, 0, 255}, {255, 128, 0}, {255, 255, 255},
};

// The 26-byte pad record of the pad controllers: type, channel, data 1..3, RGB, LED
// value, then a 17-byte custom message (left empty).
void notePad(Bytes& p, std::size_t at, int note, const std::uint8_t* rgb)
{
    p[at + 0] = 0;                                              // "Note"
    p[at + 1] = 9;                                              // channel 10
    p[at + 2] = static_cast<std::uint8_t>(note > 127 ? 127 : note);
    p[at + 3] = 0;                                              // MinVel
    p[at + 4] = 127;                                            // MaxVel
    p[at + 5] = rgb[0];
    p[at + 6] = rgb[1];
    p[at + 7] = rgb[2];
    p[at + 8] = 127;                                            // LED value
}

Bytes pvb()
{
    Bytes image;
    for (int preset = 0; preset < 8; ++preset) {
        Bytes p(kPavPadPreset, 0);
        // [ < ], [ > ], [ |> ], [ || ], [ O ]
        static const std::uint8_t buttonCc[5] = {115, 116, 118, 117, 119};
        for (int b = 0; b < 5; ++b) {
            const std::size_t o = 23 * static_cast<std::size_t>(b);
            p[o + 0] = 2;                                       // "CC Push"
            p[o + 1] = 0;
            p[o + 2] = buttonCc[b];
            p[o + 3] = 127;
            p[o + 4] = 0;
            p[o + 22] = 127;                                    // LED value
        }
        knobs(p, 115, 16, 20);
        // The strip of 112 notes: octave page 2 with transpose 0 (the default global
        // block) shows records 32..47, C1 (36) upwards.
        for (int r = 0; r < 112; ++r)
            notePad(p, 211 + 26 * static_cast<std::size_t>(r), r + 4, kPalette[r / 16]);
        // The bank page: CC toggles on the undefined controllers 102..117.
        for (int r = 112; r < 128; ++r) {
            const std::size_t o = 211 + 26 * static_cast<std::size_t>(r);
            p[o + 0] = 1;                                       // "CC Toggle"
            p[o + 1] = 0;
            p[o + 2] = static_cast<std::uint8_t>(102 + r - 112);
            p[o + 3] = 127;
            p[o + 4] = 0;
            p[o + 5] = kPalette[7][0];
            p[o + 6] = kPalette[7][1];
            p[o + 7] = kPalette[7][2];
            p[o + 8] = 127;
        }
        image.insert(image.end(), p.begin(), p.end());
    }
    return image;
}

// Pocket pad controllers: four presets of 2931 bytes (7 banks of 16 pads, pad modes,
// pad bank, curve, aftertouch).
constexpr std::size_t kPocketPreset = 2931;

Bytes pvqb()
{
    Bytes image;
    for (int preset = 0; preset < 4; ++preset) {
        Bytes p(kPocketPreset, 0);
        for (int r = 0; r < 112; ++r)
            notePad(p, 26 * static_cast<std::size_t>(r), r + 4, kPalette[r / 16]);
        // 2912..2927: every button plays its pad (mode 0).
        p[2928] = 2;                                            // pad bank "3": notes 36..51
        p[2929] = 1;                                            // pad curve "2"
        p[2930] = 1;                                            // aftertouch on
        image.insert(image.end(), p.begin(), p.end());
    }
    return image;
}

// Second-generation 25-key keyboards: eight presets of 2504 bytes (keybed, 25 key
// bytes, 16 knobs, 32 pads of 74 bytes, pitch, modulation, pedal).
constexpr std::size_t kKeo25IIPreset = 2504;

Bytes keib()
{
    Bytes image;
    for (int preset = 0; preset < 8; ++preset) {
        Bytes p(kKeo25IIPreset, 0);
        p[0] = 0; p[1] = 0; p[2] = 0; p[3] = 0; p[4] = 127;  // keybed
        for (int k = 0; k < 25; ++k)
            p[5 + k] = static_cast<std::uint8_t>(48 + k);       // MCP off, note C3 upwards
        knobs(p, 30, 16, 20);
        for (int pad = 0; pad < 32; ++pad) {
            const std::size_t o = 126 + 74 * static_cast<std::size_t>(pad);
            p[o + 0] = 0;                                       // "Note"
            p[o + 1] = 9;
            p[o + 2] = static_cast<std::uint8_t>(36 + pad);
            p[o + 3] = 0;
            p[o + 4] = 127;
            p[o + 5] = kPalette[preset][0];
            p[o + 6] = kPalette[preset][1];
            p[o + 7] = kPalette[preset][2];
            p[o + 8] = 127;
            // 9..73: custom message, empty
        }
        p[2494] = 0;                                            // pitch-bend channel
        p[2495] = 0;                                            // modulation channel
        p[2496] = 1;
        p[2497] = 0;
        p[2498] = 127;
        p[2499] = 0;                                            // pedal "Sustain"
        p[2500] = 0;
        p[2501] = 64;
        p[2502] = 0;
        p[2503] = 127;
        image.insert(image.end(), p.begin(), p.end());
    }
    return image;
}

// Mixer controllers: two presets of 3141 bytes (32 track buttons and 11 global buttons
// of 71 bytes, 8 knobs, 8 sliders). Preset 0 is "DAW Mode", preset 1 "CC Mode".
constexpr std::size_t kMixerPreset = 3141;

void mixerButton(Bytes& p, std::size_t at, std::uint8_t mode, std::uint8_t cc)
{
    p[at + 0] = mode;
    p[at + 1] = 0;
    p[at + 2] = cc;
    p[at + 3] = 127;                                            // Value1
    p[at + 4] = 0;                                              // Value2
    // 5..69: custom message, empty
    p[at + 70] = 127;                                           // LED value
}

Bytes pvx()
{
    Bytes image;
    for (int preset = 0; preset < 2; ++preset) {
        Bytes p(kMixerPreset, 0);
        for (int t = 0; t < 8; ++t)
            for (int r = 0; r < 4; ++r)
                mixerButton(p, 284 * static_cast<std::size_t>(t) + 71 * static_cast<std::size_t>(r), 1,
                            static_cast<std::uint8_t>(20 + 4 * t + r));   // "CC Toggle", CC 20..51
        for (int n = 0; n < 11; ++n)
            mixerButton(p, 2272 + 71 * static_cast<std::size_t>(n), 2,
                        static_cast<std::uint8_t>(102 + n));               // "CC Push", CC 102..112
        knobs(p, 3053, 8, 52);                                              // CC 52..59
        for (int n = 0; n < 8; ++n) {
            const std::size_t o = 3101 + 5 * static_cast<std::size_t>(n);
            p[o + 0] = preset == 0 ? 2 : 0;                     // "DAW" / "CC"
            p[o + 1] = 0;
            p[o + 2] = static_cast<std::uint8_t>(60 + n);       // CC 60..67
            p[o + 3] = 0;
            p[o + 4] = 127;
        }
        image.insert(image.end(), p.begin(), p.end());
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
    ok = writeImage(folder, "KEB", keb(), kKeo25Preset * kKeo25Presets) && ok;
    ok = writeImage(folder, "KEMB", kemb(), 16 + 93) && ok;
    ok = writeImage(folder, "PVB", pvb(), 8 * kPavPadPreset) && ok;
    ok = writeImage(folder, "PVQB", pvqb(), 4 * kPocketPreset) && ok;
    ok = writeImage(folder, "KEIB", keib(), 8 * kKeo25IIPreset) && ok;
    ok = writeImage(folder, "PVX", pvx(), 2 * kMixerPreset) && ok;
    return ok ? 0 : 1;
}
