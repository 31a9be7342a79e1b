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

Map keo25Map()
{
    using P = keo25::t_preset;
    return {
        {"global_size", keo25::kGlobalSize},
        {"global_tempo", offsetof(keo25::t_global, tempo)},
        {"preset_size", keo25::kPresetSize},
        {"presets_size", keo25::kPresetsSize},
        {"poll_size", keo25::kPollKeybedSize},
        {"pad", offsetof(P, pad)},
        {"pad_size", sizeof(keo25::t_pad)},
        {"pad_data1", offsetof(keo25::t_pad, data1)},
    };
}

Map keo25iiMap()
{
    using P = keo25ii::t_preset;
    return {
        {"global_size", keo25ii::kGlobalSize},
        {"global_tempo", offsetof(keo25ii::t_global, tempo)},
        {"preset_size", keo25ii::kPresetSize},
        {"presets_size", keo25ii::kPresetsSize},
        {"poll_size", keo25ii::kPollHeaderSize},
        {"pad", offsetof(P, pad)},
        {"pad_size", sizeof(keo25ii::t_pad)},
        {"pad_data1", offsetof(keo25ii::t_pad, data1)},
    };
}

Map keo25miniMap()
{
    using U = keo25mini::t_user;
    return {
        {"global_size", keo25mini::kGlobalSize},
        {"user_size", keo25mini::kUserSize},
        {"pedal", offsetof(U, pedal_para)},
        {"pedal_size", sizeof(keo25mini::t_pedal)},
    };
}

Map pavpadMap()
{
    using P = pavpad::t_preset;
    return {
        {"global_size", pavpad::kGlobalSize},
        {"global_tempo", offsetof(pavpad::t_global, tempo)},
        {"global_pad_bank", offsetof(pavpad::t_global, padBank)},
        {"preset_size", pavpad::kPresetSize},
        {"presets_size", pavpad::kPresetsSize},
        {"pad", offsetof(P, pad)},
        {"pad_size", sizeof(pavpad::t_pad)},
        {"pad_led", offsetof(pavpad::t_pad, led)},
    };
}

Map pavpadminMap()
{
    using P = pavpadmin::t_preset;
    return {
        {"global_size", pavpadmin::kGlobalSize},
        {"global_preset", padmin::kPresetByte},
        {"preset_size", pavpadmin::kPresetSize},
        {"presets_size", pavpadmin::kPresetsSize},
        {"preset_pad_bank", offsetof(P, padBank)},
        {"pad", offsetof(P, pads)},
        {"pad_size", sizeof(pavpadmin::t_pad)},
        {"pad_led", padmin::kPadLed},
    };
}

Map nivopadminMap()
{
    using P = nivopadmin::t_preset;
    return {
        {"global_size", nivopadmin::kGlobalSize},
        {"global_preset", padmin::kPresetByte},
        {"global_pad_bank", offsetof(nivopadmin::t_global, padBank)},
        {"preset_size", nivopadmin::kPresetSize},
        {"presets_size", nivopadmin::kPresetsSize},
        {"pad", offsetof(P, pads)},
        {"pad_size", sizeof(nivopadmin::t_pad)},
        {"pad_led", padmin::kPadLed},
    };
}

Map pavmixerMap()
{
    using P = pavmixer::t_preset;
    return {
        {"preset_size", pavmixer::kPresetSize},
        {"presets_size", pavmixer::kPresetsSize},
        {"globe", offsetof(P, globe)},
        {"button_size", sizeof(pavmixer::t_button)},
        {"button_led", offsetof(pavmixer::t_button, led)},
    };
}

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
    if (argc == 2) {
        for (const auto& f : kFamilies) {
            if (std::strcmp(argv[1], f.family) != 0)
                continue;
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
