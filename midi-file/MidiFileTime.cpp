// The tempo map of MidiFile: the time in seconds of every distinct tick at
// which the file has events, built from the tempo events of all tracks, with
// lookups and linear interpolation between its entries.
#include "MidiFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace smf {

void MidiFile::buildTimeMap()
{
    const int oldTickState = tickState;
    makeAbsoluteTicks();
    // Every list ends sorted, as after joining and splitting the tracks. The
    // map itself is computed over a tick-ordered view of all events, so no
    // event changes its list, whatever its `track` field says, and a single
    // unsorted track still gets the right times.
    if (getTrackCount() > 1)
        sortTracks();

    std::vector<MidiEvent*> events;
    for (MidiEventList* list : tracks) {
        MidiEvent** data = list->data();
        events.insert(events.end(), data, data + list->size());
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const MidiEvent* a, const MidiEvent* b) { return a->tick < b->tick; });

    timeMap.clear();
    if (ticksPerQuarterNote <= 0) {
        // A division of 0 gives ticks no length: no time can be told, and
        // every query answers -1.0 as for a time outside the map.
        for (MidiEvent* event : events)
            event->seconds = -1.0;
    } else {
        timeMap.reserve(events.size() + 10);
        // 120 quarter notes per minute until the first tempo event.
        double secondsPerTick = 60.0 / (120.0 * ticksPerQuarterNote);
        int lastTick = 0;
        double lastSeconds = 0.0;
        double currentSeconds = 0.0;
        bool entryMade = false;
        for (MidiEvent* event : events) {
            const int tick = event->tick;
            event->seconds = currentSeconds;
            if (tick > lastTick || !entryMade) {
                currentSeconds = lastSeconds + (static_cast<double>(tick) - lastTick) * secondsPerTick;
                event->seconds = currentSeconds;
                timeMap.push_back(_TickTime { tick, currentSeconds });
                lastTick = tick;
                lastSeconds = currentSeconds;
                entryMade = true;
            }
            // A new tempo takes effect from the next later tick on.
            if (event->isTempo())
                secondsPerTick = event->getTempoSPT(ticksPerQuarterNote);
        }
    }

    if (oldTickState == 0)
        makeDeltaTicks();
    timeMapValid = true;
}

void MidiFile::doTimeAnalysis()
{
    buildTimeMap();
}

double MidiFile::getTimeInSeconds(int aTick)
{
    if (!timeMapValid)
        buildTimeMap();
    const _TickTime probe { aTick, -1.0 };
    const void* found = timeMap.empty()
        ? nullptr
        : std::bsearch(&probe, timeMap.data(), timeMap.size(), sizeof(_TickTime), ticksearch);
    if (found != nullptr)
        return static_cast<const _TickTime*>(found)->seconds;
    return linearSecondInterpolationAtTick(aTick);
}

double MidiFile::getTimeInSeconds(int aTrack, int anIndex)
{
    if (aTrack < 0 || aTrack >= getTrackCount() || anIndex < 0 || anIndex >= getEventCount(aTrack))
        return -1.0;
    if (tickState == 1)
        return getTimeInSeconds(getEvent(aTrack, anIndex).tick);
    // Delta ticks: the event's time is the sum of the deltas up to it.
    std::uint32_t tick = 0;
    for (int i = 0; i <= anIndex; ++i)
        tick += static_cast<std::uint32_t>(getEvent(aTrack, i).tick);
    return getTimeInSeconds(static_cast<int>(tick));
}

double MidiFile::getAbsoluteTickTime(double starttime)
{
    if (!timeMapValid)
        buildTimeMap();
    if (std::isnan(starttime)) // equal to everything for the search
        return -1.0;
    const _TickTime probe { -1, starttime };
    const void* found = timeMap.empty()
        ? nullptr
        : std::bsearch(&probe, timeMap.data(), timeMap.size(), sizeof(_TickTime), secondsearch);
    if (found != nullptr)
        return static_cast<const _TickTime*>(found)->tick;
    return linearTickInterpolationAtSecond(starttime);
}

double MidiFile::linearSecondInterpolationAtTick(int ticktime)
{
    if (!timeMapValid)
        buildTimeMap();
    if (timeMap.empty())
        return -1.0;
    const int last = static_cast<int>(timeMap.size()) - 1;
    if (ticktime < 0 || ticktime > timeMap[static_cast<size_t>(last)].tick)
        return -1.0;

    // The entry at or before the tick. Map ticks are distinct, so the
    // search from either end finds the same entry.
    const auto after = std::upper_bound(timeMap.begin(), timeMap.end(), ticktime,
                                        [](int tick, const _TickTime& entry) { return tick < entry.tick; });
    const int start = static_cast<int>(after - timeMap.begin()) - 1;
    if (start < 0 || start == last)
        return -1.0;

    const _TickTime& from = timeMap[static_cast<size_t>(start)];
    const _TickTime& to = timeMap[static_cast<size_t>(start) + 1];
    if (from.tick == ticktime)
        return from.seconds;
    return from.seconds
        + (static_cast<double>(ticktime) - from.tick) * (to.seconds - from.seconds)
        / (static_cast<double>(to.tick) - from.tick);
}

double MidiFile::linearTickInterpolationAtSecond(double seconds)
{
    if (!timeMapValid)
        buildTimeMap();
    if (timeMap.empty())
        return -1.0;
    const int last = static_cast<int>(timeMap.size()) - 1;
    // The negated test also turns NaN away.
    if (!(seconds >= 0.0) || seconds > timeMap[static_cast<size_t>(last)].seconds)
        return -1.0;

    // Entries may share a time (a tempo of 0): below half the map's length
    // the first of them counts, above it the last, as a scan from the
    // nearer end would find them.
    int start = -1;
    if (seconds < timeMap[static_cast<size_t>(last)].seconds / 2.0) {
        const auto at = std::lower_bound(timeMap.begin(), timeMap.end(), seconds,
                                         [](const _TickTime& entry, double value) { return entry.seconds < value; });
        start = static_cast<int>(at - timeMap.begin());
        if (at->seconds != seconds)
            --start;
    } else {
        const auto after = std::upper_bound(timeMap.begin(), timeMap.end(), seconds,
                                            [](double value, const _TickTime& entry) { return value < entry.seconds; });
        start = static_cast<int>(after - timeMap.begin()) - 1;
    }
    if (start < 0 || start == last)
        return -1.0;

    const _TickTime& from = timeMap[static_cast<size_t>(start)];
    const _TickTime& to = timeMap[static_cast<size_t>(start) + 1];
    // Entries of equal time (a tempo of 0 microseconds per quarter note)
    // have no slope to interpolate along.
    if (from.seconds == seconds || to.seconds == from.seconds)
        return from.tick;
    return from.tick
        + (seconds - from.seconds) * (static_cast<double>(to.tick) - from.tick)
        / (to.seconds - from.seconds);
}

int MidiFile::ticksearch(const void* A, const void* B)
{
    const _TickTime& a = *static_cast<const _TickTime*>(A);
    const _TickTime& b = *static_cast<const _TickTime*>(B);
    if (a.tick < b.tick)
        return -1;
    return a.tick > b.tick ? 1 : 0;
}

int MidiFile::secondsearch(const void* A, const void* B)
{
    const _TickTime& a = *static_cast<const _TickTime*>(A);
    const _TickTime& b = *static_cast<const _TickTime*>(B);
    if (a.seconds < b.seconds)
        return -1;
    return a.seconds > b.seconds ? 1 : 0;
}

int MidiFile::getFileDurationInTicks()
{
    // Absolute ticks are read as they stand; delta ticks are summed, which is
    // what converting to absolute ticks and back would give.
    bool found = false;
    int longest = 0;
    for (const MidiEventList* list : tracks) {
        if (list->size() == 0)
            continue;
        int tick = 0;
        if (tickState == 1) {
            tick = list->back().tick;
        } else {
            std::uint32_t sum = 0;
            for (int i = 0; i < list->size(); ++i)
                sum += static_cast<std::uint32_t>((*list)[i].tick);
            tick = static_cast<int>(sum);
        }
        if (!found || tick > longest)
            longest = tick;
        found = true;
    }
    return longest;
}

double MidiFile::getFileDurationInQuarters()
{
    if (ticksPerQuarterNote <= 0)
        return -1.0;
    return static_cast<double>(getFileDurationInTicks()) / ticksPerQuarterNote;
}

double MidiFile::getFileDurationInSeconds()
{
    if (!timeMapValid)
        buildTimeMap();
    bool found = false;
    double longest = 0.0;
    for (const MidiEventList* list : tracks) {
        if (list->size() == 0)
            continue;
        const double seconds = list->back().seconds;
        if (!found || seconds > longest)
            longest = seconds;
        found = true;
    }
    return longest;
}

} // namespace smf
