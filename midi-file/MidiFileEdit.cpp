// Queries and editing of MidiFile: counts and settings, adding events and
// tracks, sorting, numbering and note pairing.
#include "MidiFile.h"

#include <iostream>
#include <stdexcept>
#include <string>

namespace smf {

namespace {

// Writes to standard error only; each checked per-track method that calls it then returns without
// changing anything, or returns null.
void warnMissingTrack(int track)
{
    std::cerr << "Warning: track " << track << " does not exist." << std::endl;
}

} // namespace

// The track count is the size of the pointer array; getNumTracks and size answer the same value.
int MidiFile::getTrackCount() const { return static_cast<int>(tracks.size()); }
int MidiFile::getNumTracks() const { return getTrackCount(); }
int MidiFile::size() const { return getTrackCount(); }

// The track index is not checked here, so it must lie in 0 to getTrackCount()-1.
MidiEventList& MidiFile::operator[](int aTrack) { return *tracks[static_cast<size_t>(aTrack)]; }
const MidiEventList& MidiFile::operator[](int aTrack) const { return *tracks[static_cast<size_t>(aTrack)]; }

// The track index is not checked here; the event index is passed to the list's own operator[].
MidiEvent& MidiFile::getEvent(int aTrack, int anIndex)
{
    return (*tracks[static_cast<size_t>(aTrack)])[anIndex];
}

const MidiEvent& MidiFile::getEvent(int aTrack, int anIndex) const
{
    return (*tracks[static_cast<size_t>(aTrack)])[anIndex];
}

// Same precondition on the track index as operator[].
int MidiFile::getEventCount(int aTrack) const { return tracks[static_cast<size_t>(aTrack)]->getEventCount(); }
int MidiFile::getNumEvents(int aTrack) const { return getEventCount(aTrack); }

int MidiFile::getTicksPerQuarterNote() const { return ticksPerQuarterNote; }
int MidiFile::getTPQ() const { return ticksPerQuarterNote; }

// Clearing smpteDivision makes a later write use this resolution instead of the SMPTE division of
// the file last read.
void MidiFile::setTicksPerQuarterNote(int ticks)
{
    ticksPerQuarterNote = ticks;
    smpteDivision = 0;
}

void MidiFile::setTPQ(int ticks) { setTicksPerQuarterNote(ticks); }

// Going through setTicksPerQuarterNote stores the raw value 0xE728 in ticksPerQuarterNote and
// clears smpteDivision.
void MidiFile::setMillisecondTicks()
{
    // Written as the division: SMPTE, 25 frames per second of 40 ticks each.
    setTicksPerQuarterNote(0xE728);
}

// Only tickState 1 counts as absolute and 0 as delta, and only trackState 1 as joined and 0 as
// split; any other value answers false to both questions.
int MidiFile::getTickState() const { return tickState; }
bool MidiFile::isDeltaTicks() const { return tickState == 0; }
bool MidiFile::isAbsoluteTicks() const { return tickState == 1; }
int MidiFile::getTrackState() const { return trackState; }
bool MidiFile::hasJoinedTracks() const { return trackState == 1; }
bool MidiFile::hasSplitTracks() const { return trackState == 0; }

void MidiFile::erase() { clear(); }

// Every list is detached, deleted and its slot set to null, then the file is left with one new
// empty track, so getTrackCount() is 1 afterwards; only the tracks and the time map are reset,
// while ticksPerQuarterNote, tickState, trackState and pairsLinked keep their values.
void MidiFile::clear_no_deallocate()
{
    for (MidiEventList*& track : tracks) {
        track->detach();
        delete track;
        track = nullptr;
    }
    tracks.clear();
    tracks.push_back(new MidiEventList);
    timeMapValid = false;
    timeMap.clear();
}

// Returns the new track's index, for example 3 when the file had tracks 0 to 2; room for 10000
// events is reserved at once.
int MidiFile::addTrack()
{
    MidiEventList* list = new MidiEventList;
    list->reserve(10000);
    tracks.push_back(list);
    return getTrackCount() - 1;
}

// Returns the index of the last track: with 2 tracks and count 3, tracks 2, 3 and 4 are added and
// 4 is returned. A count of 0 or less adds nothing and returns the current last index.
int MidiFile::addTrack(int count)
{
    for (int i = 0; i < count; ++i)
        addTrack();
    return getTrackCount() - 1;
}

int MidiFile::addTracks(int count) { return addTrack(count); }

void MidiFile::allocateEvents(int track, int aSize)
{
    if (track < 0 || track >= getTrackCount()) {
        warnMissingTrack(track);
        return;
    }
    tracks[static_cast<size_t>(track)]->reserve(aSize);
}

// Each track removes its own empty events; the track count stays the same.
void MidiFile::removeEmpties()
{
    for (MidiEventList* track : tracks)
        track->removeEmpties();
}

// The adders refuse a track that does not exist (warning, null result)
// instead of writing past the end of the track array.
MidiEvent* MidiFile::addEvent(int aTrack, int aTick, std::vector<unsigned char>& midiData)
{
    if (aTrack < 0 || aTrack >= getTrackCount()) {
        warnMissingTrack(aTrack);
        return nullptr;
    }
    // A new event can move the tempo map, so it is marked stale and rebuilt by the next time query
    // in MidiFileTime.cpp. Unlike the MidiEvent overloads, this one does not redirect to track 0
    // when the tracks are joined.
    timeMapValid = false;
    MidiEvent* event = new MidiEvent;
    event->setMessage(midiData);
    event->tick = aTick;
    event->track = aTrack;
    tracks[static_cast<size_t>(aTrack)]->push_back_no_copy(event);
    return event;
}

// A negative track number names no track, joined or split.
MidiEvent* MidiFile::addEvent(MidiEvent& mfevent)
{
    // Too large a number throws from at() while the tracks are split; while they are joined, every
    // event goes into list 0 and the event's own track field is left as it is.
    if (mfevent.track < 0)
        throw std::out_of_range("MidiFile::addEvent: no track " + std::to_string(mfevent.track));
    MidiEventList& list = *tracks.at(static_cast<size_t>(trackState == 1 ? 0 : mfevent.track));
    timeMapValid = false;
    const int index = list.append(mfevent);
    // The result points to the entry at the index append reports, not to mfevent.
    return &list[index];
}

MidiEvent* MidiFile::addEvent(int aTrack, MidiEvent& mfevent)
{
    if (aTrack < 0)
        throw std::out_of_range("MidiFile::addEvent: no track " + std::to_string(aTrack));
    MidiEventList& list = *tracks.at(static_cast<size_t>(trackState == 1 ? 0 : aTrack));
    timeMapValid = false;
    const int index = list.append(mfevent);
    // Unlike the one-argument overload, the stored event's track field is overwritten with aTrack,
    // so it is correct even when the event lands in joined list 0.
    list[index].track = aTrack;
    return &list[index];
}

// The message is FF, the type masked to 7 bits, the data length as a variable-length quantity from
// makeVLV, then the data. For example, type 0x81 is stored as 0x01, and a 5-byte name under type
// 0x03 gives FF 03 05 followed by the five bytes. metaData is only read.
MidiEvent* MidiFile::addMetaEvent(int aTrack, int aTick, int aType,
                                  std::vector<unsigned char>& metaData)
{
    unsigned char length[4];
    const int lengthBytes = makeVLV(length, static_cast<int>(metaData.size()));
    std::vector<unsigned char> bytes;
    bytes.reserve(2 + static_cast<size_t>(lengthBytes) + metaData.size());
    bytes.push_back(0xFF);
    bytes.push_back(static_cast<unsigned char>(aType & 0x7F));
    bytes.insert(bytes.end(), length, length + lengthBytes);
    bytes.insert(bytes.end(), metaData.begin(), metaData.end());
    return addEvent(aTrack, aTick, bytes);
}

MidiEvent* MidiFile::addMetaEvent(int aTrack, int aTick, int aType, const std::string& metaData)
{
    std::vector<unsigned char> bytes(metaData.begin(), metaData.end());
    return addMetaEvent(aTrack, aTick, aType, bytes);
}

namespace {

// A new event holding `message`, appended to the track without copying.
template <class Make>
MidiEvent* addMade(std::vector<MidiEventList*>& tracks, bool& timeMapValid, int aTrack,
                   int aTick, Make make)
{
    if (aTrack < 0 || static_cast<size_t>(aTrack) >= tracks.size()) {
        warnMissingTrack(aTrack);
        return nullptr;
    }
    timeMapValid = false;
    MidiEvent* event = new MidiEvent;
    // make runs before tick and track are set, so whatever tick or track the maker writes is
    // replaced by aTick and aTrack.
    make(*event);
    event->tick = aTick;
    event->track = aTrack;
    tracks[static_cast<size_t>(aTrack)]->push_back_no_copy(event);
    return event;
}

} // namespace

MidiEvent* MidiFile::addText(int aTrack, int aTick, const std::string& text)
{
    // Each of these adders passes a lambda that calls the matching MidiEvent maker. Capturing by
    // reference is enough because addMade calls the lambda before it returns.
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeText(text); });
}

MidiEvent* MidiFile::addCopyright(int aTrack, int aTick, const std::string& text)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeCopyright(text); });
}

MidiEvent* MidiFile::addTrackName(int aTrack, int aTick, const std::string& name)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeTrackName(name); });
}

MidiEvent* MidiFile::addInstrumentName(int aTrack, int aTick, const std::string& name)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeInstrumentName(name); });
}

MidiEvent* MidiFile::addLyric(int aTrack, int aTick, const std::string& text)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeLyric(text); });
}

MidiEvent* MidiFile::addMarker(int aTrack, int aTick, const std::string& text)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeMarker(text); });
}

MidiEvent* MidiFile::addCue(int aTrack, int aTick, const std::string& text)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeCue(text); });
}

MidiEvent* MidiFile::addTempo(int aTrack, int aTick, double aTempo)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) { e.makeTempo(aTempo); });
}

MidiEvent* MidiFile::addKeySignature(int aTrack, int aTick, int key, bool mode)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeKeySignature(key, mode); });
}

MidiEvent* MidiFile::addTimeSignature(int aTrack, int aTick, int top, int bottom,
                                      int clocksPerClick, int num32nds)
{
    return addMade(tracks, timeMapValid, aTrack, aTick, [&](MidiEvent& e) {
        e.makeTimeSignature(top, bottom, clocksPerClick, num32nds);
    });
}

// Forwards exactly the same arguments as addTimeSignature.
MidiEvent* MidiFile::addCompoundTimeSignature(int aTrack, int aTick, int top, int bottom,
                                              int clocksPerClick, int num32nds)
{
    return addTimeSignature(aTrack, aTick, top, bottom, clocksPerClick, num32nds);
}

MidiEvent* MidiFile::addNoteOn(int aTrack, int aTick, int aChannel, int key, int vel)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeNoteOn(aChannel, key, vel); });
}

MidiEvent* MidiFile::addNoteOff(int aTrack, int aTick, int aChannel, int key, int vel)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeNoteOff(aChannel, key, vel); });
}

MidiEvent* MidiFile::addNoteOff(int aTrack, int aTick, int aChannel, int key)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeNoteOff(aChannel, key); });
}

MidiEvent* MidiFile::addController(int aTrack, int aTick, int aChannel, int num, int value)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makeController(aChannel, num, value); });
}

MidiEvent* MidiFile::addPatchChange(int aTrack, int aTick, int aChannel, int patchnum)
{
    return addMade(tracks, timeMapValid, aTrack, aTick,
                   [&](MidiEvent& e) { e.makePatchChange(aChannel, patchnum); });
}

MidiEvent* MidiFile::addTimbre(int aTrack, int aTick, int aChannel, int patchnum)
{
    return addPatchChange(aTrack, aTick, aChannel, patchnum);
}

// Controller 64 is the MIDI sustain pedal; the On and Off forms send 127 and 0.
MidiEvent* MidiFile::addSustain(int aTrack, int aTick, int aChannel, int value)
{
    return addController(aTrack, aTick, aChannel, 64, value);
}

MidiEvent* MidiFile::addSustainPedal(int aTrack, int aTick, int aChannel, int value)
{
    return addSustain(aTrack, aTick, aChannel, value);
}

MidiEvent* MidiFile::addSustainOn(int aTrack, int aTick, int aChannel)
{
    return addSustain(aTrack, aTick, aChannel, 127);
}

MidiEvent* MidiFile::addSustainPedalOn(int aTrack, int aTick, int aChannel)
{
    return addSustainOn(aTrack, aTick, aChannel);
}

MidiEvent* MidiFile::addSustainOff(int aTrack, int aTick, int aChannel)
{
    return addSustain(aTrack, aTick, aChannel, 0);
}

MidiEvent* MidiFile::addSustainPedalOff(int aTrack, int aTick, int aChannel)
{
    return addSustainOff(aTrack, aTick, aChannel);
}

// In delta mode the call only warns. buildTimeMap switches to absolute ticks before it calls this,
// so its call always sorts.
void MidiFile::sortTracks()
{
    if (tickState != 1) {
        std::cerr << "Warning: Sorting only allowed in absolute tick mode." << std::endl;
        return;
    }
    for (MidiEventList* track : tracks)
        track->sort();
}

// Unlike sortTracks, the tick state is not checked here.
void MidiFile::sortTrack(int track)
{
    if (track < 0 || track >= getTrackCount()) {
        warnMissingTrack(track);
        return;
    }
    tracks[static_cast<size_t>(track)]->sort();
}

// The number each track's markSequence returns starts the next track, so the numbering runs
// through the tracks in order, starting at 1.
void MidiFile::markSequence()
{
    int sequence = 1;
    for (MidiEventList* track : tracks)
        sequence = track->markSequence(sequence);
}

// A single track starts at the given number (1 by default); the returned number is discarded.
void MidiFile::markSequence(int track, int sequence)
{
    if (track < 0 || track >= getTrackCount()) {
        warnMissingTrack(track);
        return;
    }
    tracks[static_cast<size_t>(track)]->markSequence(sequence);
}

void MidiFile::clearSequence()
{
    for (MidiEventList* track : tracks)
        track->clearSequence();
}

void MidiFile::clearSequence(int track)
{
    if (track < 0 || track >= getTrackCount()) {
        warnMissingTrack(track);
        return;
    }
    tracks[static_cast<size_t>(track)]->clearSequence();
}

// Pairs are linked within each list only, never across tracks; the result is the sum of the
// per-track counts, for example 4 and 6 give 10.
int MidiFile::linkNotePairs()
{
    int pairs = 0;
    for (MidiEventList* track : tracks)
        pairs += track->linkNotePairs();
    pairsLinked = true;
    return pairs;
}

int MidiFile::linkEventPairs() { return linkNotePairs(); }

// Clearing the flag lets later code see that the links are gone.
void MidiFile::clearLinks()
{
    for (MidiEventList* track : tracks)
        track->clearLinks();
    pairsLinked = false;
}

} // namespace smf
