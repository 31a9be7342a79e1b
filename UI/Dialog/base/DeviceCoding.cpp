/*
 * Stateless conversions between device bytes and editor values, plus controller and note name
 * lookups that are guarded to 0..127.
 */
#include "DeviceCoding.h"

#include "DeviceTables.h"

namespace DeviceCoding {

bool isSysExMessages(const unsigned char* data, qint64 size)
{
    if (size <= 0)
        return false;
    // Set while an F0 waits for its F7: F0 01 F7 F0 02 F7 passes, but F0 01 ends open and fails.
    bool inMessage = false;
    for (qint64 i = 0; i < size; ++i) {
        const unsigned char b = data[i];
        if (!inMessage) {
            if (b != 0xF0)
                return false;
            inMessage = true;
        } else if (b == 0xF7) {
            inMessage = false;
        } else if (b >= 0x80) {
            return false;
        }
    }
    return !inMessage;
}

unsigned char offListToByte(int index)
{
    // A negative index also gives 255; index 3 gives byte 2.
    return index <= 0 ? 255 : static_cast<unsigned char>(index - 1);
}

int byteToOffList(unsigned char value)
{
    return value == 255 ? 0 : value + 1;
}

int tempoOf(const unsigned char* bytes)
{
    // The bytes 0x2C, 0x01 give 300.
    return bytes[0] | (bytes[1] << 8);
}

void storeTempo(unsigned char* bytes, int tempo)
{
    bytes[0] = static_cast<unsigned char>(tempo & 0xFF);
    bytes[1] = static_cast<unsigned char>((tempo >> 8) & 0xFF);
}

QString ccName(int number)
{
    return number >= 0 && number < 128 ? s_arrCcStr[static_cast<std::size_t>(number)] : QString();
}

QString noteName(int number)
{
    return number >= 0 && number < 128 ? s_arrOctaveStr[static_cast<std::size_t>(number)] : QString();
}

} // namespace DeviceCoding
