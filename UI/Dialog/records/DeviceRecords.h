#pragma once

// Records that several device families lay out alike. Plain bytes of fixed layout, copied
// byte for byte to and from device memory, preset files and factory images.

#include <cstddef>

#pragma pack(push, 1)

// A user-defined MIDI message as a device keeps it inside a control's record:
// a length byte (0..64) and the message bytes.
struct t_sys {
    unsigned char len;
    unsigned char data[64];
};

#pragma pack(pop)

static_assert(sizeof(t_sys) == 65, "t_sys is 65 bytes in device memory");

namespace records {

#pragma pack(push, 1)

// The shorter custom message of the pad controllers: length 0..16, then the bytes;
// bytes past the length are 0 after an edit.
struct t_sys_pad {
    unsigned char len;
    unsigned char data[16];
};

// The knob of the 25-key keyboards, the 16-pad controllers and the mixer. The type
// codes are each family's own; the CC byte means something for the CC types only.
struct t_knob {
    unsigned char type;
    unsigned char speed;    // 0 Lowest .. 4 Fastest
    unsigned char channel;  // 0..15
    unsigned char cc;
    unsigned char min;      // "Left" for CW
    unsigned char max;      // "Right" for CW
};

// A pad with a colour, an LED value and a custom message of the family's capacity.
template <typename Sys>
struct t_led_pad {
    unsigned char type, channel;        // the family's type codes; 0..15
    unsigned char data1, data2, data3;  // note / CC / LSB, MinVel / Value1 / Up / MSB, MaxVel / Value2 / Down / Program
    unsigned char red, green, blue;     // the colour is always written as three bytes
    unsigned char led;                  // 0..255
    Sys sys;
};

// A transport, track or global button of the pad controllers and the mixer.
template <typename Sys>
struct t_led_button {
    unsigned char mode;                 // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 Note
    unsigned char channel;              // 0..15
    unsigned char data1, data2, data3;  // CC / LSB / note, Value1 / MSB, Value2 / Program
    Sys sys;                            // sent in mode Custom
    unsigned char led;                  // 0..255
};

#pragma pack(pop)

static_assert(sizeof(t_sys_pad) == 17, "pad message is 17 bytes");
static_assert(sizeof(t_knob) == 6, "knob is 6 bytes");
static_assert(offsetof(t_knob, cc) == 3, "knob CC at 3");
static_assert(offsetof(t_knob, max) == 5, "knob maximum at 5");
static_assert(sizeof(t_led_pad<t_sys_pad>) == 26 && sizeof(t_led_pad<t_sys>) == 74, "pads of 26 and 74 bytes");
static_assert(offsetof(t_led_pad<t_sys>, red) == 5, "pad colour at 5");
static_assert(offsetof(t_led_pad<t_sys>, led) == 8, "pad LED value at 8");
static_assert(offsetof(t_led_pad<t_sys>, sys) == 9, "pad message at 9");
static_assert(sizeof(t_led_button<t_sys_pad>) == 23 && sizeof(t_led_button<t_sys>) == 71, "buttons of 23 and 71 bytes");
static_assert(offsetof(t_led_button<t_sys>, sys) == 5, "button message at 5");

// --- addresses ---------------------------------------------------------------

// Byte `offset` of record `index` of an area of `Size`-byte records back to back.
template <unsigned int Size>
constexpr unsigned int recordAddress(int index, std::size_t offset)
{
    return unsigned(index) * Size + unsigned(offset);
}

// Offset of element `index` of an array member at `base` whose elements are `Element`.
template <typename Element>
constexpr unsigned int elementOffset(std::size_t base, int index)
{
    return unsigned(base + sizeof(Element) * unsigned(index));
}

static_assert(recordAddress<474>(7, 30 + 70 * 2) == 3488, "byte 170 of record 8 of 474");
static_assert(elementOffset<t_knob>(240, 15) == 330, "knob 16 at 240 + 90");

} // namespace records
