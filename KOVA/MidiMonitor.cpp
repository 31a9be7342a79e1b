#include "MidiMonitor.h"

#include "DeviceTables.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCharFormat>

namespace KOVA {

namespace {

const char* const kSysExName = "SyeEx";
const char* const kSysExColor = "#70ff70";

// Appends "%02X " without a format parse: a poll can hold hundreds of bytes.
inline void appendHex(QString& text, unsigned char b)
{
    static const char digits[] = "0123456789ABCDEF";
    text += QLatin1Char(digits[b >> 4]);
    text += QLatin1Char(digits[b & 0x0F]);
    text += QLatin1Char(' ');
}

void showEntry(QLabel* label, const QString& entry)
{
    label->setText(entry);
    label->setToolTip(entry);
}

} // namespace

MonitorPoll formatMidiData(const unsigned char* data, unsigned int count, bool cut)
{
    MonitorPoll poll;
    unsigned int pos = 0;
    while (pos < count) {
        const unsigned char b = data[pos];
        if (b == 0xF0) {
            // From F0 up to and including F7. Any other status byte (a second F0 and
            // real-time bytes included) cuts the message; one still open when the
            // poll's bytes end is shown as far as it came.
            const unsigned int start = pos;
            QString text;
            bool complete = true;
            bool terminated = false;
            while (pos < count) {
                const unsigned char c = data[pos];
                if (c < 0x80 || pos == start || c == 0xF7) {
                    appendHex(text, c);
                    if (c == 0xF7) {
                        terminated = true;
                        break;
                    }
                    ++pos;
                } else {
                    complete = false;
                    break;
                }
            }
            poll.sysex += text;
            if (cut && complete && !terminated && pos == count)
                text += QLatin1String("...");
            if (complete)
                poll.lines.append({QStringLiteral("%1 - %2").arg(QLatin1String(kSysExName), text),
                                   QColor(QLatin1String(kSysExColor))});
            // Past the F7; a cutting byte is looked at again, it may start a message.
            if (terminated)
                ++pos;
            continue;
        }

        const auto entry = s_mapMidiTypeColor.constFind(b & 0xF0);
        if (entry == s_mapMidiTypeColor.constEnd()) {
            ++pos;  // F1..FF and stray data bytes have no line
            continue;
        }
        // No running status: the status byte must lead every message.
        const unsigned int start = pos;
        const int length = entry->length;
        QString text;
        bool complete = true;
        for (int i = 0; i < length; ++i) {
            if (pos >= count) {
                complete = false;
                break;
            }
            const unsigned char c = data[pos];
            if (c >= 0x80 && pos != start) {
                complete = false;
                break;  // the status byte is looked at again
            }
            appendHex(text, c);
            ++pos;
        }
        if (complete)
            poll.lines.append({QStringLiteral("%1 - %2").arg(entry->name, text), QColor(entry->color)});
    }
    return poll;
}

void appendMonitorLine(QPlainTextEdit* pane, const MonitorLine& line)
{
    QTextCharFormat format;
    format.setForeground(QBrush(line.color, Qt::SolidPattern));
    format.setFontPointSize(8);
    pane->mergeCurrentCharFormat(format);
    pane->appendPlainText(line.text);
    pane->moveCursor(QTextCursor::End);
}

void setCcStr(QLabel* label, unsigned char number)
{
    showEntry(label, s_arrCcStr[number < 127 ? number : 127]);
}

void setOctaveStr(QLabel* label, unsigned char number)
{
    showEntry(label, s_arrOctaveStr[number < 127 ? number : 127]);
}

} // namespace KOVA
