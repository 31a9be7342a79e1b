// A MIDI message with its time, its track and a link to a partner event
// (note-on/note-off, switch controller on/off).
#ifndef SMF_MIDIEVENT_H
#define SMF_MIDIEVENT_H

#include "MidiMessage.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace smf {

class MidiEvent : public MidiMessage {
public:
    MidiEvent();
    explicit MidiEvent(int command);
    MidiEvent(int command, int p1);
    MidiEvent(int command, int p1, int p2);
    MidiEvent(int aTime, int aTrack, std::vector<unsigned char>& message);
    MidiEvent(const MidiEvent& mfevent);
    ~MidiEvent();

    // Events live in pooled blocks (EventMemory.h); `new` and `delete` work
    // as usual.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    MidiEvent& operator=(const MidiEvent& mfevent);
    MidiEvent& operator=(const MidiMessage& message);
    MidiEvent& operator=(const std::vector<unsigned char>& bytes);
    MidiEvent& operator=(const std::vector<char>& bytes);
    MidiEvent& operator=(const std::vector<int>& bytes);

    // Resets tick, track, seq and seconds and dissolves the link (both sides).
    void clearVariables();

    void linkEvent(MidiEvent* mev);
    void linkEvent(MidiEvent& mev);
    void unlinkEvent();
    MidiEvent* getLinkedEvent();
    const MidiEvent* getLinkedEvent() const;
    bool isLinked() const;
    int getTickDuration() const;
    double getDurationInSeconds() const;

    int tick = 0;
    int track = 0;
    double seconds = 0.0;
    int seq = 0;

private:
    MidiEvent* linkedEvent = nullptr;
};

std::ostream& operator<<(std::ostream& out, MidiEvent& event);

} // namespace smf

#endif
