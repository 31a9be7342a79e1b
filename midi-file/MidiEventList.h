// One track: an owning list of timed events, held by pointer so that sorting
// and moving events between tracks never copies message bytes.
#ifndef SMF_MIDIEVENTLIST_H
#define SMF_MIDIEVENTLIST_H

#include "EventMemory.h"
#include "MidiEvent.h"

#include <vector>

namespace smf {

class MidiFile;

class MidiEventList {
public:
    MidiEventList();
    MidiEventList(const MidiEventList& other);
    MidiEventList(MidiEventList&& other) noexcept;
    ~MidiEventList();

    // Copy assignment copies the events (unlinked) and leaves the source as it
    // was; move assignment takes the source's events over.
    MidiEventList& operator=(const MidiEventList& other);
    MidiEventList& operator=(MidiEventList&& other) noexcept;
    // Exchanges the events of the two lists.
    void swap(MidiEventList& other) noexcept;

    MidiEvent& operator[](int index);
    const MidiEvent& operator[](int index) const;
    MidiEvent& getEvent(int index);
    const MidiEvent& getEvent(int index) const;
    MidiEvent& back();
    const MidiEvent& back() const;
    MidiEvent& last();
    const MidiEvent& last() const;
    MidiEvent** data();

    int getEventCount() const;
    int getSize() const;
    int size() const;

    void reserve(int rsize);
    void clear();
    void detach();

    int append(MidiEvent& event);
    int push(MidiEvent& event);
    int push_back(MidiEvent& event);
    int push_back_no_copy(MidiEvent* event);

    void removeEmpties();
    int linkNotePairs();
    int linkEventPairs();
    void clearLinks();
    void clearSequence();
    int markSequence(int sequence = 1);
    void sort();

private:
    friend class MidiFile;
    // A list without reserved room, for readers that reserve by what they know.
    struct Unreserved {};
    explicit MidiEventList(Unreserved) {}

    // Large arrays come from the system in huge pages (EventMemory.h).
    using EventArray = std::vector<MidiEvent*, memory::ArrayAllocator<MidiEvent*>>;
    EventArray events;
};

// qsort comparison of two elements of a list's event array (pointers to
// events): negative when the first goes first.
int eventcompare(const void* a, const void* b);

} // namespace smf

#endif
