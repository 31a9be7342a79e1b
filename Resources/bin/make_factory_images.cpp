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
    return ok ? 0 : 1;
}
