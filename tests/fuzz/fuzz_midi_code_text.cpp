// libFuzzer target for the hex text of custom MIDI messages, at every record size the
// dialogs keep (16, 32 and 64 data bytes; the first input byte picks one). The rest of
// the input is taken as UTF-8 text and as raw UTF-16 (lone surrogates included), and
// as a record (length byte, data). Whatever the text:
//  - fromText stores at most the capacity and never writes past the record;
//  - blanks anywhere in the text change nothing;
//  - toText of what it stored spells the bytes as "XX " and reads back to them;
//  - toText never shows more than the capacity, whatever the length byte says.

#include "FuzzSupport.h"
#include "MidiCodeText.h"

#include <QRegularExpression>
#include <QString>

#include <cstring>
#include <memory>
#include <vector>

namespace {

template <unsigned int N>
struct Record {
    unsigned char len;
    unsigned char data[N];
};

bool wellFormed(const QString& text, unsigned int count)
{
    static const QRegularExpression form(QStringLiteral("\\A(?:[0-9A-F]{2} )*\\z"));
    return text.size() == int(3 * count) && form.match(text).hasMatch();
}

QString withBlanks(const QString& text)
{
    QString spread;
    spread.reserve(text.size() * 2);
    for (const QChar c : text) {
        spread += c;
        spread += QLatin1Char(' ');
    }
    return spread;
}

template <unsigned int N>
void fromTextAt(const QString& text)
{
    // Exactly the capacity on the heap, so a write past it is seen.
    std::unique_ptr<unsigned char[]> data(new unsigned char[N]);
    std::memset(data.get(), 0xAA, N);
    const unsigned int count = MidiCodeText::fromText(text, data.get(), N);
    fuzz::check(count <= N, "more bytes than the capacity");
    for (unsigned int i = count; i < N; ++i)
        fuzz::check(data[i] == 0, "bytes past the count are not cleared");

    std::unique_ptr<unsigned char[]> spread(new unsigned char[N]);
    fuzz::check(MidiCodeText::fromText(withBlanks(text), spread.get(), N) == count
                    && std::memcmp(spread.get(), data.get(), N) == 0,
                "blanks change the bytes");

    const QString shown = MidiCodeText::toText(data.get(), count, N);
    fuzz::check(wellFormed(shown, count), "text is not \"XX \" per byte");
    std::unique_ptr<unsigned char[]> back(new unsigned char[N]);
    fuzz::check(MidiCodeText::fromText(shown, back.get(), N) == count
                    && std::memcmp(back.get(), data.get(), N) == 0,
                "text does not read back to the same bytes");

    Record<N> record;
    std::memset(&record, 0x55, sizeof record);
    MidiCodeText::textToRecord(text, &record);
    fuzz::check(record.len == count && std::memcmp(record.data, data.get(), N) == 0,
                "record differs from the plain form");
    fuzz::check(MidiCodeText::recordToText(record) == shown, "record text differs");
}

template <unsigned int N>
void toTextAt(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return;
    Record<N> record;
    std::memset(&record, 0, sizeof record);
    record.len = bytes[0];
    std::memcpy(record.data, bytes + 1, std::min<std::size_t>(size - 1, N));
    const QString shown = MidiCodeText::recordToText(record);
    const unsigned int count = record.len < N ? record.len : N;
    fuzz::check(wellFormed(shown, count), "record text is not \"XX \" per byte");
    Record<N> back;
    MidiCodeText::textToRecord(shown, &back);
    fuzz::check(back.len == count && std::memcmp(back.data, record.data, count) == 0,
                "record text does not read back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::startQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startQt();
    if (size == 0)
        return 0;
    // The first byte picks the record size, the rest is the text.
    const unsigned int capacity = 16u << (data[0] % 3);
    ++data;
    --size;
    const QString utf8 = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    std::vector<char16_t> units(size / 2);
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * 2);
    const QString utf16 = QString::fromUtf16(units.data(), int(units.size()));
    for (const QString& text : {utf8, utf16}) {
        if (capacity == 16)
            fromTextAt<16>(text);
        else if (capacity == 32)
            fromTextAt<32>(text);
        else
            fromTextAt<64>(text);
    }
    if (capacity == 16)
        toTextAt<16>(data, size);
    else if (capacity == 32)
        toTextAt<32>(data, size);
    else
        toTextAt<64>(data, size);
    return 0;
}
