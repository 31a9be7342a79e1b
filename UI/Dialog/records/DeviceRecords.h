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

#pragma pack(pop)

static_assert(sizeof(t_sys_pad) == 17, "pad message is 17 bytes");
static_assert(sizeof(t_knob) == 6, "knob is 6 bytes");
static_assert(offsetof(t_knob, cc) == 3, "knob CC at 3");
static_assert(offsetof(t_knob, max) == 5, "knob maximum at 5");

} // namespace records
