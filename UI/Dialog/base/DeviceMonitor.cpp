#include "DeviceMonitor.h"

#include "MidiMonitor.h"

#include "USBConnect.h"

namespace KOVA {

namespace {

// The link hands over whole messages, at most 520 bytes per call; the buffer leaves room
// to spare. A SysEx longer than that comes once, cut, and its line says so.
MonitorPoll pollLink(CUSBConnect* link)
{
    unsigned char buffer[1024];
    unsigned int count = 0;
    bool cut = false;
    link->getMidiData(buffer, count, cut);
    if (count > sizeof(buffer))
        count = sizeof(buffer);
    return formatMidiData(buffer, count, cut);
}

} // namespace

void showSysEx(CUSBConnect* link, QPlainTextEdit* pane)
{
    const MonitorPoll poll = pollLink(link);
    for (const MonitorLine& line : poll.lines)
        appendMonitorLine(pane, line);
}

QString showSysEx1(CUSBConnect* link, QPlainTextEdit* pane)
{
    const MonitorPoll poll = pollLink(link);
    for (const MonitorLine& line : poll.lines)
        appendMonitorLine(pane, line);
    return poll.sysex;
}

} // namespace KOVA
