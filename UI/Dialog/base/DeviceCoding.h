#pragma once

// Codings that several device images share.

#include <QString>
#include <QtGlobal>

#include <cstddef>

namespace DeviceCoding {

// Offset of `field` of record i of the array at `base` (records of `size` bytes).
constexpr unsigned int inRecord(std::size_t base, std::size_t size, int i, std::size_t field)
{
    return static_cast<unsigned int>(base + size * static_cast<std::size_t>(i) + field);
}

// Scale-root and chord lists: item 0 "OFF" is the byte 255, item k the byte k - 1.
unsigned char offListToByte(int index);
int byteToOffList(unsigned char value);

// Tempo: 16 bits, little-endian.
int tempoOf(const unsigned char* bytes);
void storeTempo(unsigned char* bytes, int tempo);

// True when the bytes are one or more complete System Exclusive messages back to back:
// each F0, data bytes below 0x80, F7. Nothing else (no status byte, nothing between or
// after the messages, no empty input) passes.
bool isSysExMessages(const unsigned char* data, qint64 size);

// Controller and note names; a number outside 0..127 has no name.
QString ccName(int number);
QString noteName(int number);

} // namespace DeviceCoding
