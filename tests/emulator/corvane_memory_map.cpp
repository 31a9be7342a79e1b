// Prints the device-memory layout of one family as shell assignments, so that the
// end-to-end scripts address device memory by name:
//   eval "$(corvane-memory-map keo25)"; emu_cmd "poke 5 $((mem_pad + mem_pad_data1)) 3D"
// Every name starts with mem_. Offsets are within their record, sizes in bytes.
#include "Keo25IIMemory.h"
#include "Keo25Memory.h"
#include "Keo25MiniMemory.h"
#include "PadMinMemory.h"
#include "PavMixerMemory.h"
#include "PavPadMemory.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using Map = std::vector<std::pair<const char*, std::size_t>>;

// Concatenates two maps in order, so the entries of `second` print after those of `first`; `first`
// is taken by value and the result is built in that copy.
Map operator+(Map first, const Map& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A preset area of pad records: the record and area sizes, the first pad, its size and one of its fields.
template <typename Pad>
Map presetArea(std::size_t presetSize, std::size_t presetsSize, std::size_t pads, const char* field, std::size_t at)
{
    // Gives the names mem_preset_size, mem_presets_size, mem_pad, mem_pad_size and mem_ plus
    // `field`. `pads` is the offset of the pad array within a preset record, and `at` is the
    // field's offset within one pad, so a script adds the two (and a preset base) to reach a pad
    // field.
    return {{"preset_size", presetSize}, {"presets_size", presetsSize}, {"pad", pads}, {"pad_size", sizeof(Pad)}, {field, at}};
}

Map keo25Map()
{
    // The same key, poll_size, holds kPollKeybedSize here but kPollHeaderSize in keo25iiMap.
    return Map{{"global_size", keo25::kGlobalSize}, {"global_tempo", offsetof(keo25::t_global, tempo)},
               {"poll_size", keo25::kPollKeybedSize}}
        + presetArea<keo25::t_pad>(keo25::kPresetSize, keo25::kPresetsSize, offsetof(keo25::t_preset, pad), "pad_data1",
                                   offsetof(keo25::t_pad, data1));
}

Map keo25iiMap()
{
    return Map{{"global_size", keo25ii::kGlobalSize}, {"global_tempo", offsetof(keo25ii::t_global, tempo)},
               {"poll_size", keo25ii::kPollHeaderSize}}
        + presetArea<keo25ii::t_pad>(keo25ii::kPresetSize, keo25ii::kPresetsSize, offsetof(keo25ii::t_preset, pad),
                                     "pad_data1", offsetof(keo25ii::t_pad, data1));
}

Map keo25miniMap()
{
    // This family has no preset area; pedal is the offset of pedal_para within the user record,
    // not within the global record.
    return {{"global_size", keo25mini::kGlobalSize}, {"user_size", keo25mini::kUserSize},
            {"pedal", offsetof(keo25mini::t_user, pedal_para)}, {"pedal_size", sizeof(keo25mini::t_pedal)}};
}

Map pavpadMap()
{
    return Map{{"global_size", pavpad::kGlobalSize}, {"global_tempo", offsetof(pavpad::t_global, tempo)},
               {"global_pad_bank", offsetof(pavpad::t_global, padBank)}}
        + presetArea<pavpad::t_pad>(pavpad::kPresetSize, pavpad::kPresetsSize, offsetof(pavpad::t_preset, pad), "pad_led",
                                    offsetof(pavpad::t_pad, led));
}

Map pavpadminMap()
{
    // global_preset and pad_led come from shared padmin constants rather than offsetof. The pad
    // bank lives in the preset record here, hence preset_pad_bank, but in the global record for
    // nivopadmin.
    return Map{{"global_size", pavpadmin::kGlobalSize}, {"global_preset", padmin::kPresetByte},
               {"preset_pad_bank", offsetof(pavpadmin::t_preset, padBank)}}
        + presetArea<pavpadmin::t_pad>(pavpadmin::kPresetSize, pavpadmin::kPresetsSize,
                                       offsetof(pavpadmin::t_preset, pads), "pad_led", padmin::kPadLed);
}

Map nivopadminMap()
{
    return Map{{"global_size", nivopadmin::kGlobalSize}, {"global_preset", padmin::kPresetByte},
               {"global_pad_bank", offsetof(nivopadmin::t_global, padBank)}}
        + presetArea<nivopadmin::t_pad>(nivopadmin::kPresetSize, nivopadmin::kPresetsSize,
                                        offsetof(nivopadmin::t_preset, pads), "pad_led", padmin::kPadLed);
}

Map pavmixerMap()
{
    // No global entries for this family; button offsets are relative to one button record.
    return {{"preset_size", pavmixer::kPresetSize}, {"presets_size", pavmixer::kPresetsSize},
            {"globe", offsetof(pavmixer::t_preset, globe)}, {"button_size", sizeof(pavmixer::t_button)},
            {"button_led", offsetof(pavmixer::t_button, led)}};
}

// Maps each family name on the command line to its builder; usage lists the families in this
// order.
const struct {
    const char* family;
    Map (*map)();
} kFamilies[] = {
    {"keo25", keo25Map},         {"keo25ii", keo25iiMap},     {"keo25mini", keo25miniMap},
    {"pavpad", pavpadMap},       {"pavpadmin", pavpadminMap}, {"nivopadmin", nivopadminMap},
    {"pavmixer", pavmixerMap},
};

} // namespace

int main(int argc, char** argv)
{
    // Takes exactly one argument, matched exactly and case-sensitively; any other count or an
    // unknown name falls through to usage and exit status 2.
    if (argc == 2) {
        for (const auto& f : kFamilies) {
            if (std::strcmp(argv[1], f.family) != 0)
                continue;
            // Each entry prints as a shell assignment; for example, an entry of pad_size 16 prints
            // "mem_pad_size=16".
            for (const auto& entry : f.map())
                std::printf("mem_%s=%zu\n", entry.first, entry.second);
            return 0;
        }
    }
    std::fprintf(stderr, "usage: %s FAMILY\nfamilies:", argv[0]);
    for (const auto& f : kFamilies)
        std::fprintf(stderr, " %s", f.family);
    std::fprintf(stderr, "\n");
    return 2;
}
