/*
 * Owns a vector of heap-allocated events, deleting each on clear or destruction, and offers
 * sorting, note and controller pairing, and sequence numbering on it. Sorting goes by tick, then
 * at equal ticks by the seq numbers markSequence sets and by the classes of orderClass and
 * orderKey; eventcompare applies the same rules as a qsort-style comparison. Pairing matches
 * events in list order, so it follows time only once the list is sorted.
 */
#include "MidiEventList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace smf {

namespace {

// Order classes at one tick: meta events first, then the other non-note
// events, note-offs, note-ons, and end-of-track last.
int orderClass(const MidiEvent& event)
{
    // A note-on of velocity 0 counts as a note-off (class 3), and end-of-track (FF 2F) gets class
    // 5 so it sorts after everything else at its tick.
    const int p0 = event.getP0();
    const int p1 = event.getP1();
    const int p2 = event.getP2();
    if (p0 == 0xFF)
        return p1 == 0x2F ? 5 : 1;
    if ((p0 & 0xF0) == 0x80 || ((p0 & 0xF0) == 0x90 && p2 == 0))
        return 3;
    if ((p0 & 0xF0) == 0x90)
        return 4;
    return 2;
}

bool isControllerStatus(const MidiEvent& event)
{
    return !event.empty() && (event[0] & 0xF0) == 0xB0;
}

// A total order that refines the class order: controllers by number and value
// before the other events of their class, so that the order never depends on
// which pairs a sort happens to compare.
std::uint32_t orderKey(const MidiEvent& event)
{
    const int cls = orderClass(event);
    // The class sits in bits 24 and up, so it decides first. Controller 7 value 100 gives
    // (2<<24)|(8<<9)|101; other class-2 events get bit 18, above any controller key with number
    // and value up to 127, so controllers come first.
    std::uint32_t key = static_cast<std::uint32_t>(cls) << 24;
    if (cls == 2) {
        if (isControllerStatus(event))
            key |= static_cast<std::uint32_t>(((event.getP1() + 1) << 9) | (event.getP2() + 1));
        else
            key |= 1u << 18;
    }
    return key;
}

struct Keyed {
    MidiEvent* event;
    std::uint32_t key;
};

} // namespace

int eventcompare(const void* a, const void* b)
{
    const MidiEvent& aevent = **static_cast<MidiEvent* const*>(a);
    const MidiEvent& bevent = **static_cast<MidiEvent* const*>(b);

    if (aevent.tick != bevent.tick)
        return aevent.tick < bevent.tick ? -1 : 1;
    // Sequence numbers decide only when both are nonzero; zero means unnumbered.
    if (aevent.seq != 0 && bevent.seq != 0 && aevent.seq != bevent.seq)
        return aevent.seq < bevent.seq ? -1 : 1;

    const int aclass = orderClass(aevent);
    const int bclass = orderClass(bevent);
    if (aclass != bclass)
        return aclass < bclass ? -1 : 1;
    if (aclass == 2 && isControllerStatus(aevent) && isControllerStatus(bevent)) {
        if (aevent.getP1() != bevent.getP1())
            return aevent.getP1() < bevent.getP1() ? -1 : 1;
        if (aevent.getP2() != bevent.getP2())
            return aevent.getP2() < bevent.getP2() ? -1 : 1;
    }
    // Equal for events of one class that are not both controllers, so qsort may leave them in
    // either order.
    return 0;
}

MidiEventList::MidiEventList()
{
    events.reserve(1000);
}

MidiEventList::MidiEventList(const MidiEventList& other)
{
    events.reserve(other.events.size());
    // Each event is duplicated, so the two lists own separate events; links are not carried over.
    for (const MidiEvent* event : other.events)
        events.push_back(new MidiEvent(*event));
}

MidiEventList::MidiEventList(MidiEventList&& other) noexcept
    : events(std::move(other.events))
{
    other.events.clear();
}

MidiEventList::~MidiEventList()
{
    clear();
}

MidiEventList& MidiEventList::operator=(const MidiEventList& other)
{
    if (this == &other)
        return *this;
    // If the copy throws, this list is untouched; otherwise the old events are deleted when `copy`
    // goes out of scope.
    MidiEventList copy(other);
    swap(copy);
    return *this;
}

MidiEventList& MidiEventList::operator=(MidiEventList&& other) noexcept
{
    if (this == &other)
        return *this;
    clear();
    events.swap(other.events);
    return *this;
}

void MidiEventList::swap(MidiEventList& other) noexcept
{
    events.swap(other.events);
}

// No bounds check: the index must be 0 to size - 1.
MidiEvent& MidiEventList::operator[](int index) { return *events[static_cast<size_t>(index)]; }
const MidiEvent& MidiEventList::operator[](int index) const { return *events[static_cast<size_t>(index)]; }
MidiEvent& MidiEventList::getEvent(int index) { return *events[static_cast<size_t>(index)]; }
const MidiEvent& MidiEventList::getEvent(int index) const { return *events[static_cast<size_t>(index)]; }
MidiEvent& MidiEventList::back() { return *events.back(); }
const MidiEvent& MidiEventList::back() const { return *events.back(); }
MidiEvent& MidiEventList::last() { return back(); }
const MidiEvent& MidiEventList::last() const { return back(); }
MidiEvent** MidiEventList::data() { return events.data(); }

int MidiEventList::getEventCount() const { return static_cast<int>(events.size()); }
int MidiEventList::getSize() const { return getEventCount(); }
int MidiEventList::size() const { return getEventCount(); }

void MidiEventList::reserve(int rsize)
{
    if (rsize > getEventCount())
        events.reserve(static_cast<size_t>(rsize));
}

void MidiEventList::clear()
{
    for (MidiEvent*& event : events) {
        // Deleting an event also unlinks its partner, which may live in another list.
        delete event;
        event = nullptr;
    }
    events.clear();
}

void MidiEventList::detach()
{
    // Drops the pointers without deleting; whoever holds them now owns those events.
    events.clear();
}

int MidiEventList::append(MidiEvent& event)
{
    events.push_back(new MidiEvent(event));
    return getEventCount() - 1;
}

int MidiEventList::push(MidiEvent& event) { return append(event); }
int MidiEventList::push_back(MidiEvent& event) { return append(event); }

int MidiEventList::push_back_no_copy(MidiEvent* event)
{
    // Takes ownership: the list deletes this event on clear or destruction.
    events.push_back(event);
    return getEventCount() - 1;
}

void MidiEventList::removeEmpties()
{
    size_t kept = 0;
    bool removed = false;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i]->empty()) {
            delete events[i];
            events[i] = nullptr;
            removed = true;
        } else {
            events[kept++] = events[i];
        }
    }
    if (!removed)
        return;
    // Copying the kept prefix into a fresh array drops the leftover tail and spare capacity; with
    // nothing removed the array is left as it is.
    EventArray remaining(events.begin(), events.begin() + static_cast<long>(kept));
    events.swap(remaining);
}

int MidiEventList::linkNotePairs()
{
    // Open note-ons per channel and key byte, as stacks threaded through
    // `below` (index of the note-on pushed before, or -1).
    std::vector<int> top(16 * 256, -1);
    std::vector<int> below(events.size(), -1);

    // Switch-type controllers: 64-69, 80-90 and 122 take part.
    std::array<int, 256> slotOf;
    slotOf.fill(-1);
    int slot = 0;
    for (int number = 64; number <= 69; ++number)
        slotOf[static_cast<size_t>(number)] = slot++;
    for (int number = 80; number <= 90; ++number)
        slotOf[static_cast<size_t>(number)] = slot++;
    slotOf[122] = slot++;
    std::array<MidiEvent*, 18 * 16> switchEvent {};
    std::array<int, 18 * 16> switchState;
    switchState.fill(-1);

    int pairs = 0;
    for (size_t i = 0; i < events.size(); ++i) {
        MidiEvent* event = events[i];
        event->unlinkEvent();
        if (event->isNoteOn()) {
            const size_t k = static_cast<size_t>(((*event)[0] & 0x0F) * 256 + (*event)[1]);
            below[i] = top[k];
            top[k] = static_cast<int>(i);
        } else if (event->isNoteOff()) {
            const size_t k = static_cast<size_t>(((*event)[0] & 0x0F) * 256 + (*event)[1]);
            const int on = top[k];
            if (on >= 0) {
                // Last in, first out: note-ons at 0 and 1 on one key with note-offs at 2 and 3
                // link 1 with 2 and 0 with 3. A note-off with no open note-on stays unlinked.
                top[k] = below[static_cast<size_t>(on)];
                events[static_cast<size_t>(on)]->linkEvent(event);
                ++pairs;
            }
        } else if (event->isController()) {
            const int s = slotOf[(*event)[1]];
            if (s < 0)
                continue;
            const size_t k = static_cast<size_t>(s * 16 + ((*event)[0] & 0x0F));
            const int state = (*event)[2] >= 64 ? 1 : 0;
            const int last = switchState[k];
            // A value of 64 or more is on; repeats of a state and an off before any on are
            // skipped, so sustain 127, 100, 0 links the 127 event to the 0 event.
            if (last == state || (last == -1 && state == 0))
                continue;
            if (last == 1 && state == 0 && switchEvent[k] != nullptr)
                switchEvent[k]->linkEvent(event);
            switchEvent[k] = event;
            switchState[k] = state;
        }
    }
    // Only note pairs are counted; controller pairs are linked but not counted.
    return pairs;
}

int MidiEventList::linkEventPairs()
{
    return linkNotePairs();
}

void MidiEventList::clearLinks()
{
    for (MidiEvent* event : events)
        event->unlinkEvent();
}

void MidiEventList::clearSequence()
{
    for (MidiEvent* event : events)
        event->seq = 0;
}

int MidiEventList::markSequence(int sequence)
{
    // Numbers follow the current order and the next free number is returned: 1 on three events
    // gives 1, 2, 3 and returns 4. Starting at 0 leaves the first event unnumbered.
    for (MidiEvent* event : events)
        event->seq = sequence++;
    return sequence;
}

void MidiEventList::sort()
{
    // Ordered by tick; at one tick numbered events keep their numbered order
    // and unnumbered ones go by class. Where both meet, the two sorted runs are
    // merged by class. This gives the order of eventcompare wherever that
    // comparison is consistent, and a definite order where it is not (an
    // unnumbered event between numbered ones of other classes).
    std::stable_sort(events.begin(), events.end(),
                     [](const MidiEvent* a, const MidiEvent* b) { return a->tick < b->tick; });

    std::vector<Keyed> numbered;
    std::vector<Keyed> unnumbered;
    size_t start = 0;
    while (start < events.size()) {
        size_t end = start + 1;
        while (end < events.size() && events[end]->tick == events[start]->tick)
            ++end;
        if (end - start > 1) {
            numbered.clear();
            unnumbered.clear();
            for (size_t i = start; i < end; ++i) {
                Keyed item { events[i], orderKey(*events[i]) };
                (events[i]->seq != 0 ? numbered : unnumbered).push_back(item);
            }
            std::stable_sort(numbered.begin(), numbered.end(), [](const Keyed& a, const Keyed& b) {
                if (a.event->seq != b.event->seq)
                    return a.event->seq < b.event->seq;
                return a.key < b.key;
            });
            std::stable_sort(unnumbered.begin(), unnumbered.end(),
                             [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
            size_t n = 0;
            size_t u = 0;
            size_t out = start;
            // Only the heads are compared, so numbered events keep their seq order while
            // unnumbered ones slot in by key, ties going to numbered. Numbered note-on seq 1 and
            // meta seq 2 with an unnumbered controller yield controller, note-on, meta.
            while (n < numbered.size() || u < unnumbered.size()) {
                if (u == unnumbered.size()
                    || (n < numbered.size() && numbered[n].key <= unnumbered[u].key))
                    events[out++] = numbered[n++].event;
                else
                    events[out++] = unnumbered[u++].event;
            }
        }
        start = end;
    }
}

} // namespace smf
