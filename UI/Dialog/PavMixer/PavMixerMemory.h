#pragma once

// Device memory of the mixer controllers ("PavMixer", "Pav-Mixer", "TRX8", "BRIOCON",
// "RO-STAGEFADE8", "NIVOCTRL").
//
//   area 4:             one byte at address 0, the preset in use: 0 "DAW Mode", 1 "CC Mode".
//   area 5 (presets):   two t_preset records of 3141 bytes back to back; byte f of preset
//                       p is device address p * 3141 + f.
//
// A preset holds 8 tracks of 4 buttons, 11 global buttons, 8 knobs and 8 sliders. No
// multi-byte numbers. Preset file (.pav): one t_preset. Factory image bin/PVX.bin: both
// presets, 6282 bytes, no global byte.

#include "DeviceRecords.h"

#include <cstddef>

namespace pavmixer {

constexpr int kPresetCount = 2;
constexpr int kTrackCount = 8;
constexpr int kTrackRows = 4;
constexpr int kGlobeCount = 11;
constexpr int kKnobCount = 8;
constexpr int kSliderCount = 8;
constexpr unsigned int kPresetSize = 3141;
constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 6282

// Knob types: 0 CC, 1 Aftertouch, 2 Note, 3 CW.
using t_knob = records::t_knob;

// Track and global buttons alike; the message is used by Custom.
using t_button = records::t_led_button<t_sys>;

#pragma pack(push, 1)

struct t_slider {
    unsigned char type;      // 0 CC, 1 Aftertouch, 2 DAW
    unsigned char channel;
    unsigned char cc;        // used by CC only
    unsigned char min;
    unsigned char max;
};

struct t_preset {
    t_button track[kTrackCount * kTrackRows];   // 0: track t, row r is element t * 4 + r
    t_button globe[kGlobeCount];                // 2272
    t_knob knob[kKnobCount];                    // 3053
    t_slider slider[kSliderCount];              // 3101
};

#pragma pack(pop)

static_assert(sizeof(t_button) == 71, "button is 71 bytes");
static_assert(offsetof(t_button, led) == 70, "LED value at 70 of the button");
static_assert(sizeof(t_slider) == 5, "slider is 5 bytes");
static_assert(offsetof(t_preset, globe) == 2272, "global buttons at 2272");
static_assert(offsetof(t_preset, knob) == 3053, "knobs at 3053");
static_assert(offsetof(t_preset, slider) == 3101, "sliders at 3101");
static_assert(sizeof(t_preset) == kPresetSize, "preset is 3141 bytes");

// --- addresses ---------------------------------------------------------------

// Device address in area 5 of byte `offset` of preset `preset`.
constexpr unsigned int presetAddress(int preset, std::size_t offset) { return records::recordAddress<kPresetSize>(preset, offset); }
// Preset offsets of the elements.
constexpr unsigned int trackOffset(int track, int row)
{
    return records::elementOffset<t_button>(offsetof(t_preset, track), track * kTrackRows + row);
}
constexpr unsigned int globeOffset(int button) { return records::elementOffset<t_button>(offsetof(t_preset, globe), button); }
constexpr unsigned int knobOffset(int knob) { return records::elementOffset<t_knob>(offsetof(t_preset, knob), knob); }
constexpr unsigned int sliderOffset(int slider) { return records::elementOffset<t_slider>(offsetof(t_preset, slider), slider); }

static_assert(presetAddress(1, trackOffset(7, 3)) == 5342, "last track button of preset 2 at 5342");
static_assert(presetAddress(0, globeOffset(10) + offsetof(t_button, led)) == 3052, "LED of global button 11");
static_assert(presetAddress(1, sliderOffset(7) + offsetof(t_slider, max)) == kPresetsSize - 1, "last byte of the area");

} // namespace pavmixer
