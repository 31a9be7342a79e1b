#pragma once

// The dialogs' monitor poll: what the link received since the last call, as lines in
// the "Midi Code View" pane.

#include <QString>

class CUSBConnect;
class QPlainTextEdit;

namespace KOVA {

// One poll of the link's received MIDI bytes into the pane.
void showSysEx(CUSBConnect* link, QPlainTextEdit* pane);
// The same, and returns the poll's System Exclusive bytes as text ("F0 ... F7 ").
QString showSysEx1(CUSBConnect* link, QPlainTextEdit* pane);

} // namespace KOVA
