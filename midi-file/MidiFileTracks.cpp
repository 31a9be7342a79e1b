// Track editing of MidiFile: deleting, merging, joining and splitting tracks,
// pitch-bend events and the General MIDI instrument names.
//
// In split state list i holds track i, and every event's `track` field says
// so; in joined state all events sit in list 0 and the field records the
// track each came from. Every operation here keeps that true, so that a
// join followed by a split always gives the same tracks back.
#include "Binasc.h"
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace smf {

namespace {

void warnMissingTrack(int track)
{
    std::cerr << "Warning: track " << track << " does not exist." << std::endl;
}

// Takes the event pointers out of a list, which then owns nothing.
void takeEvents(MidiEventList& list, std::vector<MidiEvent*>& out)
{
    MidiEvent** events = list.data();
    out.insert(out.end(), events, events + list.size());
    list.detach();
}

} // namespace

// New lists in place of `tracks` (which must be empty), each with room for
// exactly the events it is about to receive: a split into many tracks never
// reserves more than it fills.
void MidiFile::makeTracks(const std::vector<int>& counts)
{
    tracks.reserve(counts.size());
    for (const int count : counts) {
        MidiEventList* list = new MidiEventList;
        MidiEventList::EventArray().swap(list->events);
        list->events.reserve(static_cast<size_t>(count));
        tracks.push_back(list);
    }
}

int MidiFile::getSplitTrack(int track, int index) const
{
    if (trackState == 0)
        return track;
    if (track < 0 || track >= getTrackCount() || index < 0 || index >= getEventCount(track))
        return -1;
    return getEvent(track, index).track;
}

int MidiFile::getSplitTrack(int index) const
{
    if (trackState == 0)
        return 0;
    return getSplitTrack(0, index);
}

int MidiFile::getTrackCountAsType1()
{
    if (trackState == 0)
        return getTrackCount();
    int highest = 0;
    if (getTrackCount() > 0) {
        const MidiEventList& list = *tracks[0];
        for (int i = 0; i < list.size(); ++i)
            highest = std::max(highest, list[i].track);
    }
    return highest + 1;
}

std::string MidiFile::getGMInstrumentName(int patchIndex)
{
    if (patchIndex < 0 || patchIndex > 127)
        return std::string();
    return Binasc::GMinstrument[patchIndex];
}

MidiEvent* MidiFile::addPitchBend(int aTrack, int aTick, int aChannel, double amount)
{
    // -1.0 .. +1.0 onto 0 .. 0x3FFF, 0x2000 the centre; least significant
    // seven bits first. Limited as a double, so that no value (NaN included)
    // reaches the integer conversion out of range.
    double value = (amount + 1.0) * 8192.0 + 0.5;
    if (!(value >= 0.0))
        value = 0.0;
    if (value > 16383.0)
        value = 16383.0;
    const int bend = static_cast<int>(value);
    const int channel = std::min(std::max(aChannel, 0), 15);
    std::vector<unsigned char> bytes {
        static_cast<unsigned char>(0xE0 | channel),
        static_cast<unsigned char>(bend & 0x7F),
        static_cast<unsigned char>((bend >> 7) & 0x7F),
    };
    return addEvent(aTrack, aTick, bytes);
}

void MidiFile::setPitchBendRange(int aTrack, int aTick, int aChannel, double range)
{
    if (aTrack < 0 || aTrack >= getTrackCount()) {
        warnMissingTrack(aTrack);
        return;
    }
    if (std::isnan(range))
        range = 0.0;
    if (range < 0.0)
        range = -range;
    if (range > 24.0) {
        std::cerr << "Warning: pitch bend range is too large: " << range << std::endl;
        std::cerr << "Setting to 24." << std::endl;
        range = 24.0;
    }
    int semitones = static_cast<int>(range);
    int cents = static_cast<int>((range - semitones) * 100.0 + 0.5);
    // 2.996 rounds to 100 cents: that is one more semitone, as the fine
    // value only goes to 99.
    if (cents >= 100) {
        ++semitones;
        cents -= 100;
    }
    // Registered parameter 0 (pitch-bend sensitivity): select it with
    // controllers 101 and 100, then data entry coarse (6) and fine (38).
    addController(aTrack, aTick, aChannel, 101, 0);
    addController(aTrack, aTick, aChannel, 100, 0);
    addController(aTrack, aTick, aChannel, 6, semitones);
    addController(aTrack, aTick, aChannel, 38, cents);
}

void MidiFile::deleteTrack(int aTrack)
{
    const int count = getTrackCount();
    if (aTrack < 0 || aTrack >= count || count <= 1)
        return;
    delete tracks[static_cast<size_t>(aTrack)];
    tracks.erase(tracks.begin() + aTrack);
    // The later tracks move down one place; their events follow them.
    if (trackState == 0) {
        for (int i = aTrack; i < getTrackCount(); ++i) {
            MidiEventList& list = *tracks[static_cast<size_t>(i)];
            for (int j = 0; j < list.size(); ++j)
                list[j].track = i;
        }
    }
}

void MidiFile::mergeTracks(int aTrack1, int aTrack2)
{
    const int count = getTrackCount();
    if (aTrack1 < 0 || aTrack1 >= count) {
        warnMissingTrack(aTrack1);
        return;
    }
    if (aTrack2 < 0 || aTrack2 >= count) {
        warnMissingTrack(aTrack2);
        return;
    }
    if (aTrack1 == aTrack2)
        return;

    const int oldTickState = tickState;
    makeAbsoluteTicks();

    MidiEventList& first = *tracks[static_cast<size_t>(aTrack1)];
    MidiEventList& second = *tracks[static_cast<size_t>(aTrack2)];
    MidiEventList* merged = new MidiEventList;
    merged->reserve(first.size() + second.size());
    for (int i = 0; i < first.size(); ++i)
        (*merged)[merged->append(first[i])].track = aTrack1;
    for (int i = 0; i < second.size(); ++i)
        (*merged)[merged->append(second[i])].track = aTrack1;
    merged->sort();

    delete tracks[static_cast<size_t>(aTrack1)];
    tracks[static_cast<size_t>(aTrack1)] = merged;
    delete tracks[static_cast<size_t>(aTrack2)];
    tracks.erase(tracks.begin() + aTrack2);
    for (int i = aTrack2; i < getTrackCount(); ++i) {
        MidiEventList& list = *tracks[static_cast<size_t>(i)];
        for (int j = 0; j < list.size(); ++j)
            list[j].track = i;
    }

    if (oldTickState == 0)
        makeDeltaTicks();
}

void MidiFile::joinTracks()
{
    if (trackState == 1)
        return;
    if (getTrackCount() == 1) {
        trackState = 1;
        return;
    }

    int total = 0;
    for (const MidiEventList* list : tracks)
        total += list->size();
    MidiEventList* joined = new MidiEventList;
    joined->reserve(static_cast<int>(total + 32 + total / 10.0));

    const int oldTickState = tickState;
    makeAbsoluteTicks();
    // Split state: the list an event sits in is its track.
    for (int i = 0; i < getTrackCount(); ++i) {
        MidiEventList& list = *tracks[static_cast<size_t>(i)];
        for (int j = 0; j < list.size(); ++j) {
            list[j].track = i;
            joined->push_back_no_copy(&list[j]);
        }
    }
    clear_no_deallocate();
    delete tracks[0];
    tracks[0] = joined;

    sortTracks();
    if (oldTickState == 0)
        makeDeltaTicks();
    trackState = 1;
}

void MidiFile::splitTracks()
{
    if (trackState == 0)
        return;
    const int oldTickState = tickState;
    makeAbsoluteTicks();

    // List 0 holds the joined events; lists added while joined are taken
    // along so that none of their events is lost.
    std::vector<MidiEvent*> events;
    int highest = 0;
    for (const MidiEventList* list : tracks) {
        for (int i = 0; i < list->size(); ++i)
            highest = std::max(highest, (*list)[i].track);
    }
    if (highest == 0 && getTrackCount() == 1) {
        MidiEventList& list = *tracks[0];
        for (int i = 0; i < list.size(); ++i)
            list[i].track = 0;
    } else {
        for (MidiEventList* list : tracks)
            takeEvents(*list, events);
        for (MidiEventList*& list : tracks) {
            delete list;
            list = nullptr;
        }
        tracks.clear();
        // A track number below 0 names no track: such events stay in 0.
        std::vector<int> counts(static_cast<size_t>(highest) + 1, 0);
        for (MidiEvent* event : events) {
            if (event->track < 0)
                event->track = 0;
            ++counts[static_cast<size_t>(event->track)];
        }
        makeTracks(counts);
        for (MidiEvent* event : events)
            tracks[static_cast<size_t>(event->track)]->push_back_no_copy(event);
    }

    if (oldTickState == 0)
        makeDeltaTicks();
    trackState = 0;
}

void MidiFile::splitTracksByChannel()
{
    joinTracks();
    const int oldTickState = tickState;
    makeAbsoluteTicks();

    std::vector<MidiEvent*> events;
    for (MidiEventList* list : tracks)
        takeEvents(*list, events);

    // Channel messages go to list channel + 1; meta, System Exclusive and
    // empty events to list 0.
    int highest = 0;
    for (const MidiEvent* event : events) {
        if (!event->empty() && (*event)[0] < 0xF0)
            highest = std::max(highest, (*event)[0] & 0x0F);
    }
    for (MidiEventList*& list : tracks) {
        delete list;
        list = nullptr;
    }
    tracks.clear();
    std::vector<int> counts(static_cast<size_t>(highest) + 2, 0);
    for (MidiEvent* event : events) {
        event->track = !event->empty() && (*event)[0] < 0xF0 ? ((*event)[0] & 0x0F) + 1 : 0;
        ++counts[static_cast<size_t>(event->track)];
    }
    makeTracks(counts);
    for (MidiEvent* event : events)
        tracks[static_cast<size_t>(event->track)]->push_back_no_copy(event);

    if (oldTickState == 0)
        makeDeltaTicks();
    trackState = 0;
}

} // namespace smf
