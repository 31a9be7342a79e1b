// libFuzzer target for the MIDI monitor: whatever a device sends reaches the link's
// receive ring as messages, and the dialogs' monitor poll (KOVA::showSysEx and
// KOVA::showSysEx1) turns it into lines of the "Midi Code" pane.
//
// Input: a list of steps. A step byte with bit 7 set polls the link (bit 6 picks
// showSysEx1); otherwise bit 6 asks for a long message (around the ring's size) of one
// repeated byte, and bits 0-5 give the length of a message taken from the input.
// After the steps the link is polled until it has nothing left.
//
// Every line must be "<name> - XX XX ... " with the bytes of one message the device sent,
// in their order, and never a link reply; together the lines show no more bytes than were
// sent; a channel line has its kind's length; a System Exclusive line runs from F0 to F7,
// or, marked "..." at its end, holds the first 520 bytes of one too long for a poll; the
// pane keeps at most 100 lines. A message is dropped whole exactly when it does not fit the
// ring's free space. The formatter is also run on the raw input as one poll's bytes, where
// each line must lie in that poll's bytes, after the previous line's, and only a System
// Exclusive line the poll ends in is marked cut when the poll says so.

#include "FuzzSupport.h"

#include "DeviceMonitor.h"
#include "DeviceTables.h"
#include "InProcessDevice.h"
#include "MidiMonitor.h"
#include "USBConnect.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

bool hexText(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("\\A(?:[0-9A-F]{2} )*\\z"));
    return form.match(text).hasMatch();
}

Bytes bytesOf(const QString& hex)
{
    Bytes out;
    for (int i = 0; i + 2 < hex.size() + 1; i += 3)
        out.push_back(static_cast<std::uint8_t>(hex.mid(i, 2).toUInt(nullptr, 16)));
    return out;
}

// The bytes one poll handed over: each line's bytes must lie in them, after the
// previous line's.
class Window
{
public:
    Window(const std::uint8_t* begin, const std::uint8_t* end) : m_begin(begin), m_end(end), m_cursor(begin) {}

    void line(const QString& text)
    {
        const int dash = text.indexOf(QStringLiteral(" - "));
        fuzz::check(dash > 0, "line without \" - \"");
        const QString name = text.left(dash);
        const QString hex = text.mid(dash + 3);
        fuzz::check(!hex.isEmpty() && hexText(hex), "line bytes are not \"XX \" each");
        const Bytes message = bytesOf(hex);
        const std::uint8_t* at = std::search(m_cursor, m_end, message.begin(), message.end());
        fuzz::check(at != m_end, "line bytes are not the poll's bytes in order");
        m_cursor = at + message.size();

        for (std::size_t i = 1; i < message.size(); ++i)
            fuzz::check(message[i] < 0x80 || (i + 1 == message.size() && message[i] == 0xF7),
                        "status byte inside a message");
        if (message[0] == 0xF0) {
            fuzz::check(name == QLatin1String("SyeEx"), "System Exclusive line misnamed");
            if (message.back() != 0xF7) {
                // Still open: it is what the poll's bytes end with.
                fuzz::check(std::size_t(m_end - at) >= message.size()
                                && std::equal(message.begin(), message.end(), m_end - message.size()),
                            "open System Exclusive line before the poll's end");
                m_cursor = m_end;
            }
            return;
        }
        const auto entry = s_mapMidiTypeColor.constFind(message[0] & 0xF0);
        fuzz::check(entry != s_mapMidiTypeColor.constEnd(), "line of an unknown kind");
        fuzz::check(name == entry->name, "channel line misnamed");
        fuzz::check(message.size() == std::size_t(entry->length), "channel line of the wrong length");
    }

    void sysex(const QString& text)
    {
        fuzz::check(hexText(text), "System Exclusive text is not \"XX \" each");
        const Bytes got = bytesOf(text);
        fuzz::check(got.empty() || got[0] == 0xF0, "System Exclusive text does not start at F0");
        fuzz::check(got.size() <= std::size_t(m_end - m_begin), "System Exclusive text longer than the poll");
        // Its bytes come from the poll, in order.
        const std::uint8_t* p = m_begin;
        for (const std::uint8_t b : got) {
            p = std::find(p, m_end, b);
            fuzz::check(p != m_end, "System Exclusive text holds bytes the poll did not");
            ++p;
        }
    }

private:
    const std::uint8_t* m_begin;
    const std::uint8_t* m_end;
    const std::uint8_t* m_cursor;
};

QPlainTextEdit& pane()
{
    static QPlainTextEdit* p = [] {
        auto* edit = new QPlainTextEdit;   // lives as long as the process
        edit->setMaximumBlockCount(100);
        return edit;
    }();
    return *p;
}

// What the link took from the device, in order. The link sorts it before the monitor
// sees it (protocol replies out, a message that came inside a SysEx ahead of it), so each
// line is checked to be one message of these bytes, in their order, not a contiguous run.
struct Received {
    Bytes bytes;
    std::size_t shown = 0;   // bytes the lines have shown so far
};

bool inOrderWithin(const Bytes& part, const Bytes& whole)
{
    auto at = whole.begin();
    for (const std::uint8_t b : part) {
        at = std::find(at, whole.end(), b);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

// A SysEx line that carries the link's reply head (00 59, packed to 7 bits).
bool linkReply(const Bytes& message)
{
    return message.size() >= 4 && message[0] == 0xF0 && message[1] == 0x00 && message[2] == 0x32
           && (message[3] & 0x03) == 0x01;
}

// One poll as a dialog runs it; checks the lines it appended.
void poll(CUSBConnect& link, bool withText, Received& received)
{
    QPlainTextEdit& view = pane();
    if (!view.document()->isEmpty())
        view.clear();
    if (withText) {
        const QString text = KOVA::showSysEx1(&link, &view);
        fuzz::check(hexText(text), "System Exclusive text is not \"XX \" each");
        const Bytes got = bytesOf(text);
        fuzz::check(got.empty() || got[0] == 0xF0, "System Exclusive text does not start at F0");
        fuzz::check(inOrderWithin(got, received.bytes), "System Exclusive text holds bytes the device did not send");
    } else {
        KOVA::showSysEx(&link, &view);
    }
    fuzz::check(view.document()->blockCount() <= 100, "pane keeps more than 100 lines");
    const QString shown = view.toPlainText();
    if (shown.isEmpty())
        return;
    for (QString line : shown.split(QLatin1Char('\n'))) {
        const bool cut = line.endsWith(QLatin1String("..."));
        if (cut)
            line.chop(3);
        const int dash = line.indexOf(QStringLiteral(" - "));
        fuzz::check(dash > 0, "line without \" - \"");
        const QString hex = line.mid(dash + 3);
        fuzz::check(!hex.isEmpty() && hexText(hex), "line bytes are not \"XX \" each");
        const Bytes message = bytesOf(hex);
        fuzz::check(inOrderWithin(message, received.bytes), "line bytes are not bytes the device sent, in order");
        fuzz::check(!linkReply(message), "a link reply shown as device traffic");
        received.shown += message.size();
        fuzz::check(received.shown <= received.bytes.size(), "the lines show more bytes than the device sent");
        // Its form, as the formatter's own check below. The link hands over whole messages:
        // a System Exclusive line ends in F7, unless it is the start of one no poll holds.
        Window form(message.data(), message.data() + message.size());
        form.line(line);
        if (cut)
            fuzz::check(message[0] == 0xF0 && message.back() != 0xF7 && message.size() == CUSBConnect::kMidiDataSize,
                        "a line marked cut is not the start of a System Exclusive message too long for a poll");
        else
            fuzz::check(message[0] != 0xF0 || message.back() == 0xF7, "a System Exclusive line shown cut, unmarked");
    }
}

void formatRaw(const std::uint8_t* data, std::size_t size)
{
    Window window(data, data + size);
    const KOVA::MonitorPoll result = KOVA::formatMidiData(data, static_cast<unsigned int>(size));
    for (const KOVA::MonitorLine& line : result.lines)
        window.line(line.text);
    window.sysex(result.sysex);

    // The same bytes as a poll that ends cut: the same lines, the last one marked when it
    // is a System Exclusive message the bytes end in.
    const KOVA::MonitorPoll cut = KOVA::formatMidiData(data, static_cast<unsigned int>(size), true);
    fuzz::check(cut.lines.size() == result.lines.size() && cut.sysex == result.sysex,
                "a cut poll shows other lines or System Exclusive text");
    for (int i = 0; i < result.lines.size(); ++i) {
        const QString& plain = result.lines[i].text;
        // Only the System Exclusive message the bytes end in is shown without its F7.
        const bool marked = plain.startsWith(QLatin1String("SyeEx - ")) && !plain.endsWith(QLatin1String("F7 "));
        fuzz::check(cut.lines[i].text == (marked ? plain + QLatin1String("...") : plain),
                    "a cut poll marks a line other than the System Exclusive message it ends in");
    }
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
    formatRaw(data, size);

    // One emulator and one link for the whole run: the link is large, and making it
    // anew for every input would take most of the time. Each input opens it afresh.
    static InProcessDevice::Scope* scope = new InProcessDevice::Scope("KEO25_12");
    static CUSBConnect* link = new CUSBConnect;
    scope->device().clearRequests();
    link->close();
    fuzz::check(InProcessDevice::connect(*link), "link to the emulator does not open");
    const CMIDITranfer& transport = link->port().transport();

    Received received;
    fuzz::Reader in(data, size);
    while (!in.empty()) {
        const std::uint8_t step = in.byte();
        if (step & 0x80) {
            poll(*link, step & 0x40, received);
            continue;
        }
        Bytes message;
        if (step & 0x40) {
            static const unsigned int sizes[] = {CMIDITranfer::kInBufferSize - 2, CMIDITranfer::kInBufferSize - 1,
                                                 CMIDITranfer::kInBufferSize, CMIDITranfer::kInBufferSize + 1,
                                                 CUSBConnect::kMidiDataSize, CUSBConnect::kMidiDataSize + 1};
            message.assign(sizes[(step & 0x3F) % 6], in.byte());
        } else {
            message = in.take(step & 0x3F);
        }
        if (message.empty())
            continue;
        // A message that does not fit the ring's free space is dropped whole; one that fits
        // is taken and comes out of the polls in order (checked against `received`).
        const bool fits = message.size() <= transport.ring_free_space();
        const unsigned int dropped = transport.overruns();
        InProcessDevice::sendFromDevice(message);
        fuzz::check((transport.overruns() == dropped) == fits, "ring took a message it has no room for, or "
                                                               "dropped one it has room for");
        if (fits)
            received.bytes.insert(received.bytes.end(), message.begin(), message.end());
    }
    // Whatever is left comes out in polls of whole messages, at most 520 bytes: two polls in
    // a row hand over more than one poll's room.
    const std::size_t polls = 2 * (received.bytes.size() / CUSBConnect::kMidiDataSize + 1);
    bool withText = false;
    for (std::size_t i = 0; i < polls; ++i, withText = !withText)
        poll(*link, withText, received);
    unsigned char rest[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    fuzz::check(!link->getMidiData(rest, len) && len == 0, "bytes left after the last poll");
    return 0;
}
