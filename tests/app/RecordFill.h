#pragma once

// Test patterns for plain device records: values set byte by byte in field order.

#include <cstddef>
#include <cstdint>
#include <initializer_list>

// Sets consecutive bytes from `at` on, one value each, taken modulo 256.
inline void setBytes(std::uint8_t* at, std::initializer_list<int> values)
{
    for (const int v : values)
        *at++ = static_cast<std::uint8_t>(v);
}

// Sets the leading fields of a record of single-byte fields, in declaration order.
template <typename Record>
void setFields(Record& record, std::initializer_list<int> values)
{
    setBytes(reinterpret_cast<std::uint8_t*>(&record), values);
}

// Sets consecutive bytes of `record` from `offset` on (the offsetof a field), one value each.
template <typename Record>
void setBytesAt(Record& record, std::size_t offset, std::initializer_list<int> values)
{
    setBytes(reinterpret_cast<std::uint8_t*>(&record) + offset, values);
}

// A custom message: its length, then the bytes.
template <typename Message>
void setMessage(Message& message, std::initializer_list<int> bytes)
{
    message.len = static_cast<std::uint8_t>(bytes.size());
    setBytes(message.data, bytes);
}

// Knob `i` of preset `p` in the 25-key keyboards' images: type, speed, channel, CC, range.
template <typename Knob>
void setKnobPattern(Knob& knob, int i, int p)
{
    setFields(knob, {(i + p) % 4, (i + p) % 5, (i + p) % 16, 20 + i + p, i, 127 - i});
}

// Keybed, key assignments, pitch bend, modulation and pedal of preset `p` of a 25-key keyboard.
template <typename Preset>
void setKeyboardPattern(Preset& c, int p)
{
    setFields(c, {(p + 3) % 16, p % 7 - 3, p - 5, 10 + p, 120 - p});
    for (std::size_t k = 0; k < sizeof(c.keys); ++k)
        c.keys[k] = static_cast<std::uint8_t>(((int(k) + p) % 2 ? 0x80 : 0) | (36 + int(k) + p));
    setBytesAt(c, offsetof(Preset, pitchChannel), {(p + 1) % 16, (p + 2) % 16, 1 + p, p, 127 - p});
    setBytesAt(c, offsetof(Preset, pedalType), {p % 2, (p + 4) % 16, 64, p, 127 - p});
}
