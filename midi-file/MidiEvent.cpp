/*
 * Adds a time, track and sequence number to a MIDI message, plus a two-way pointer to one partner
 * event from which tick and second durations are measured. Events are allocated through the shared
 * event pool, and destroying, overwriting or relinking an event first dissolves its link on both
 * sides.
 */
#include "MidiEvent.h"

#include "EventMemory.h"

#include <cmath>
#include <cstdlib>

namespace smf {

MidiEvent::MidiEvent() = default;

MidiEvent::MidiEvent(int command) : MidiMessage(command) {}
MidiEvent::MidiEvent(int command, int p1) : MidiMessage(command, p1) {}
MidiEvent::MidiEvent(int command, int p1, int p2) : MidiMessage(command, p1, p2) {}

MidiEvent::MidiEvent(int aTime, int aTrack, std::vector<unsigned char>& message)
    : MidiMessage(message), tick(aTime), track(aTrack)
{
}

// The link is not copied, so the copy starts unpaired and the source keeps its partner.
MidiEvent::MidiEvent(const MidiEvent& mfevent)
    : MidiMessage(mfevent),
      tick(mfevent.tick),
      track(mfevent.track),
      seconds(mfevent.seconds),
      seq(mfevent.seq)
{
}

// Pool or heap is chosen by size, so a type of another size that uses this operator goes to the
// ordinary heap here and in delete alike.
void* MidiEvent::operator new(std::size_t size)
{
    return memory::allocateEvent(size);
}

void MidiEvent::operator delete(void* block, std::size_t size) noexcept
{
    memory::releaseEvent(block, size);
}

MidiEvent::~MidiEvent()
{
    // A partner must not keep pointing at a deleted event.
    unlinkEvent();
}

MidiEvent& MidiEvent::operator=(const MidiEvent& mfevent)
{
    if (this == &mfevent)
        return *this;
    // Dropping the old link first keeps the old partner from pointing at this event's new
    // contents; the source's link is not taken over.
    unlinkEvent();
    MidiMessage::operator=(mfevent);
    tick = mfevent.tick;
    track = mfevent.track;
    seconds = mfevent.seconds;
    seq = mfevent.seq;
    return *this;
}

MidiEvent& MidiEvent::operator=(const MidiMessage& message)
{
    if (static_cast<const MidiMessage*>(this) == &message)
        return *this;
    clearVariables();
    MidiMessage::operator=(message);
    return *this;
}

MidiEvent& MidiEvent::operator=(const std::vector<unsigned char>& bytes)
{
    clearVariables();
    MidiMessage::operator=(bytes);
    return *this;
}

MidiEvent& MidiEvent::operator=(const std::vector<char>& bytes)
{
    clearVariables();
    setMessage(bytes);
    return *this;
}

MidiEvent& MidiEvent::operator=(const std::vector<int>& bytes)
{
    clearVariables();
    setMessage(bytes);
    return *this;
}

void MidiEvent::clearVariables()
{
    tick = 0;
    track = 0;
    seconds = 0.0;
    seq = 0;
    unlinkEvent();
}

void MidiEvent::linkEvent(MidiEvent* mev)
{
    if (mev == nullptr)
        return;
    // Both sides' old pairs are broken first, so their former partners end up unlinked rather than
    // half-linked.
    if (mev->linkedEvent != nullptr)
        mev->unlinkEvent();
    if (linkedEvent != nullptr)
        linkedEvent->unlinkEvent();
    unlinkEvent();
    mev->linkedEvent = this;
    linkedEvent = mev;
}

void MidiEvent::linkEvent(MidiEvent& mev)
{
    linkEvent(&mev);
}

void MidiEvent::unlinkEvent()
{
    MidiEvent* partner = linkedEvent;
    if (partner == nullptr)
        return;
    // Clearing this side before calling the partner ends the recursion: the partner's call back
    // here finds null and returns.
    linkedEvent = nullptr;
    partner->unlinkEvent();
}

MidiEvent* MidiEvent::getLinkedEvent() { return linkedEvent; }
const MidiEvent* MidiEvent::getLinkedEvent() const { return linkedEvent; }
bool MidiEvent::isLinked() const { return linkedEvent != nullptr; }

int MidiEvent::getTickDuration() const
{
    if (linkedEvent == nullptr)
        return 0;
    // Taken in long long so the subtraction cannot overflow int; the order does not matter, e.g.
    // ticks 960 and 480 give 480.
    const long long difference = static_cast<long long>(linkedEvent->tick) - tick;
    return static_cast<int>(difference < 0 ? -difference : difference);
}

double MidiEvent::getDurationInSeconds() const
{
    if (linkedEvent == nullptr)
        return 0.0;
    return std::fabs(linkedEvent->seconds - seconds);
}

std::ostream& operator<<(std::ostream& out, MidiEvent& event)
{
    out << event.tick << '(';
    out << static_cast<MidiMessage&>(event);
    out << ')';
    return out;
}

} // namespace smf
