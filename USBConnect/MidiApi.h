#pragma once

#include <memory>
#include <string>

class RtMidiIn;
class RtMidiOut;

// RtMidi objects on a MIDI API this machine can open. The platform default is tried
// first; when it cannot be opened every other compiled API is tried in RtMidi's order
// (JACK). Without an ALSA sequencer device ALSA is not asked at all (it would print its
// errors on stderr) and the fallback is one line in the log. The environment variable
// CORVANE_MIDI_API=alsa|jack forces one API.
// Null with a reason in `error` when no API can be opened; never throws.
// Used by the link's back end, the port scan and the port watcher alike, so that
// they all index the same port list.
std::unique_ptr<RtMidiIn> createRtMidiIn(const std::string& clientName, unsigned int queueSizeLimit,
                                         std::string* error = nullptr);
std::unique_ptr<RtMidiOut> createRtMidiOut(const std::string& clientName, std::string* error = nullptr);

// The longest message RtMidi's JACK output delivers: its ring buffer of 16,384 bytes
// keeps one byte free and a 4-byte length in front of each message. Longer messages
// are dropped without a word, so the back end refuses them.
constexpr unsigned int kJackMaxMessage = 16379;
// Wait after connecting JACK ports before the first request goes out.
constexpr unsigned int kJackSettleMs = 50;
