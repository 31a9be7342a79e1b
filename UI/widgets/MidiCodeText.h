#pragma once

#include <QString>

// Text form of a custom MIDI message record (a length byte followed by N data bytes):
// two upper-case hex digits and a blank per byte, "F0 7E 7F F7 ". The dialogs keep
// records of 16, 32 and 64 data bytes; these functions serve all of them.
namespace MidiCodeText {

// The first min(length, capacity) bytes of data as text; a length above the capacity
// shows the whole record.
QString toText(const unsigned char* data, unsigned int length, unsigned int capacity);

// Clears the capacity data bytes, then stores the bytes the text spells: white space is
// dropped first (so blanks do not separate bytes), only the first 2 * capacity characters
// count, hex digits are taken in pairs, any other character breaks a pending pair, and a
// digit left over is dropped. Returns the number of bytes stored (0..capacity).
unsigned int fromText(QString text, unsigned char* data, unsigned int capacity);

// The same for a record with the fields `len` and `data[N]` (t_sys and its shorter kin).
template <typename Record>
QString recordToText(const Record& record)
{
    return toText(record.data, record.len, sizeof(record.data));
}

template <typename Record>
void textToRecord(const QString& text, Record* record)
{
    record->len = static_cast<unsigned char>(fromText(text, record->data, sizeof(record->data)));
}

} // namespace MidiCodeText
