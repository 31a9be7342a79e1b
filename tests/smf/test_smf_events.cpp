// Timed events and event lists: links, note and switch pairing, the order of
// events at one tick, numbering, removal of empty events, copying.
#include "SmfCheck.h"

#include "MidiEventList.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

using smf::MidiEvent;
using smf::MidiEventList;
using smftest::bytes;

namespace {

// One row of a test table: the event's tick, its bytes as hex text for smftest::bytes, and its seq
// number, where these tests use 0 for an unnumbered event.
struct EventRow {
    int tick;
    const char* hex;
    int seq;
};

// Clears the list, then builds each row as a heap event and hands it to the list through
// push_back_no_copy, so the list owns it and holds the rows in the given order until a sort. An
// empty hex string gives an empty event, which numberingAndEmpties relies on.
void fill(MidiEventList& list, const std::vector<EventRow>& rows)
{
    list.clear();
    for (const EventRow& row : rows) {
        std::vector<unsigned char> data = bytes(row.hex);
        MidiEvent* event = new MidiEvent(row.tick, 0, data);
        event->seq = row.seq;
        list.push_back_no_copy(event);
    }
}

// Joins the hex of each event with " | ", the same form as the expected strings in orderAtOneTick,
// so a whole order compares as one string.
std::string order(MidiEventList& list)
{
    std::string text;
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += " | ";
        text += smftest::hex(list[i]);
    }
    return text;
}

// Matches by address, not by bytes, because a list can hold equal events, such as the two "90 3c
// 40" in the nested-notes row. Returns -1 when the event is not in the list.
int indexOf(MidiEventList& list, const MidiEvent* event)
{
    for (int i = 0; i < list.size(); ++i)
        if (&list[i] == event)
            return i;
    return -1;
}

} // namespace

// Each row gives the count that linkNotePairs must return and the partner index of every event.
// The count covers note pairs only: the sustain and controller rows expect 0 although their events
// are linked. In the nested row, ons at 0 and 10 are followed by offs at 20 and 30. The off at 20
// takes the latest open on (index 1) and the off at 30 takes index 0, which gives partners {3, 2,
// 1, 0}.
SMF_TEST(notePairing)
{
    struct Row {
        const char* name;
        std::vector<EventRow> events;
        int pairs;
        // partner index of each event, -1 when unlinked
        std::vector<int> partners;
    };
    const std::vector<Row> rows = {
        { "nested notes pair last-in first-out",
          { { 0, "90 3c 40", 0 }, { 10, "90 3c 40", 0 }, { 20, "80 3c 00", 0 }, { 30, "80 3c 00", 0 } },
          2, { 3, 2, 1, 0 } },
        { "note-off before note-on stays single",
          { { 0, "80 3c 00", 0 }, { 10, "90 3c 40", 0 }, { 20, "90 3c 00", 0 } },
          1, { -1, 2, 1 } },
        { "channels are kept apart",
          { { 0, "91 3c 40", 0 }, { 10, "82 3c 00", 0 } },
          0, { -1, -1 } },
        { "keys are kept apart",
          { { 0, "90 3c 40", 0 }, { 10, "80 3d 00", 0 }, { 20, "80 3c 00", 0 } },
          1, { 2, -1, 0 } },
        { "sustain: first on with first off; repeats ignored",
          { { 0, "b0 40 7f", 0 }, { 1, "b0 40 64", 0 }, { 2, "b0 40 00", 0 }, { 3, "b0 40 00", 0 } },
          0, { 2, -1, 0, -1 } },
        { "switch 63 is off, 64 on; off first stays single",
          { { 0, "b0 40 3f", 0 }, { 1, "b0 40 40", 0 }, { 2, "b0 40 3f", 0 } },
          0, { -1, 2, 1 } },
        { "controller 7 never pairs",
          { { 0, "b0 07 7f", 0 }, { 1, "b0 07 00", 0 } },
          0, { -1, -1 } },
        { "controllers 80..90 and 122 pair",
          { { 0, "b0 5a 7f", 0 }, { 1, "b0 7a 7f", 0 }, { 2, "b0 5a 00", 0 }, { 3, "b0 7a 00", 0 } },
          0, { 2, 3, 0, 1 } },
        { "key bytes above 127 stay in range",
          { { 0, "90 87 40", 0 }, { 1, "80 87 00", 0 } },
          1, { 1, 0 } },
    };
    for (const Row& row : rows) {
        MidiEventList list;
        fill(list, row.events);
        const int pairs = list.linkNotePairs();
        if (pairs != row.pairs)
            smftest::fail(__FILE__, __LINE__, std::string(row.name) + ": pairs " + std::to_string(pairs));
        for (int i = 0; i < list.size(); ++i) {
            // An unlinked event counts as -1, so rows can say "no partner" in the same vector as
            // real indices.
            const int partner = list[i].isLinked() ? indexOf(list, list[i].getLinkedEvent()) : -1;
            if (partner != row.partners[static_cast<size_t>(i)])
                smftest::fail(__FILE__, __LINE__, std::string(row.name) + ": event " + std::to_string(i)
                                                      + " linked to " + std::to_string(partner));
        }
        // Pairing again gives the same links.
        CHECK_EQ(list.linkEventPairs(), row.pairs);
    }
}

SMF_TEST(linksAreSymmetricAndDissolve)
{
    // The three events live on the stack, so the last checks see what destruction and assignment
    // do to their partners.
    MidiEvent on(0x90, 60, 64);
    MidiEvent off(0x80, 60, 0);
    MidiEvent other(0x80, 60, 0);
    on.tick = 96;
    off.tick = 120;
    on.linkEvent(off);
    CHECK(on.getLinkedEvent() == &off);
    CHECK(off.getLinkedEvent() == &on);
    // The duration is off.tick minus on.tick, 120 - 96 = 24, and either end of the pair reports
    // it.
    CHECK_EQ(on.getTickDuration(), 24);
    CHECK_EQ(off.getTickDuration(), 24);
    on.seconds = 1.0;
    off.seconds = 1.25;
    // The same works in seconds from the seconds fields: 1.25 - 1.0 = 0.25.
    CHECK_EQ(off.getDurationInSeconds(), 0.25);

    // Linking an event that is already paired dissolves its old pair.
    other.linkEvent(on);
    CHECK(!off.isLinked());
    CHECK(on.getLinkedEvent() == &other);

    // A copy is never linked; assignment and destruction leave no dangling partner.
    MidiEvent copy(on);
    CHECK(!copy.isLinked());
    // Assigning over a linked event leaves both it and its former partner unlinked.
    on = off;
    CHECK(!on.isLinked());
    CHECK(!other.isLinked());
    {
        MidiEvent shortLived(0x80, 60, 0);
        off.linkEvent(shortLived);
        CHECK(off.isLinked());
    }
    // When shortLived leaves scope, off loses its partner, and its durations fall back to 0
    // instead of reading a destroyed event.
    CHECK(!off.isLinked());
    CHECK_EQ(off.getTickDuration(), 0);
    CHECK_EQ(off.getDurationInSeconds(), 0.0);

    MidiEvent reset(0x90, 1, 2);
    reset.tick = 5;
    reset.track = 2;
    reset.seq = 9;
    // Assigning a plain MidiMessage replaces the bytes and resets tick, track and seq to 0.
    reset = smf::MidiMessage(0xC0, 3);
    CHECK_EQ(reset.tick, 0);
    CHECK_EQ(reset.track, 0);
    CHECK_EQ(reset.seq, 0);
    CHECK_BYTES(reset, "c0 03");
}

// At one tick the rows expect meta events first, then other messages, then note-offs (a note-on of
// velocity 0 counts as one), then note-ons, then end-of-track. The tick always comes first. Equal
// controllers order by number, then value: 01 00, then 07 with 0x14 (20), then 07 with 0x64 (100).
SMF_TEST(orderAtOneTick)
{
    struct Row {
        const char* name;
        std::vector<EventRow> events;
        const char* expected;
    };
    const std::vector<Row> rows = {
        { "classes: meta, other, note-off, note-on, end-of-track",
          { { 0, "ff 2f 00", 0 }, { 0, "90 3c 40", 0 }, { 0, "90 3e 00", 0 }, { 0, "80 3c 00", 0 },
            { 0, "b0 07 64", 0 }, { 0, "ff 51 03 07 a1 20", 0 } },
          "ff 51 03 07 a1 20 | b0 07 64 | 90 3e 00 | 80 3c 00 | 90 3c 40 | ff 2f 00" },
        { "controllers by number then value",
          { { 0, "b0 07 64", 0 }, { 0, "b0 07 14", 0 }, { 0, "b0 01 00", 0 } },
          "b0 01 00 | b0 07 14 | b0 07 64" },
        { "tick first",
          { { 10, "ff 51 03 07 a1 20", 0 }, { 5, "90 3c 40", 0 } },
          "90 3c 40 | ff 51 03 07 a1 20" },
        { "numbered events keep their numbers' order",
          { { 0, "ff 01 00", 5 }, { 0, "90 3c 40", 3 } },
          "90 3c 40 | ff 01 00" },
    };
    for (const Row& row : rows) {
        MidiEventList list;
        fill(list, row.events);
        list.sort();
        const std::string got = order(list);
        if (got != row.expected)
            smftest::fail(__FILE__, __LINE__, std::string(row.name) + ": got " + got);
    }

    // The comparison itself.
    MidiEvent tempo(0xFF, 0x51, 0x03);
    tempo.push_back(7);
    MidiEvent note(0x90, 60, 64);
    MidiEvent* a = &tempo;
    MidiEvent* b = &note;
    // eventcompare takes pointers to event pointers, as a qsort comparator does. Unnumbered, the
    // tempo meta sorts before the note by class.
    CHECK(smf::eventcompare(&a, &b) < 0);
    CHECK(smf::eventcompare(&b, &a) > 0);
    note.seq = 1;
    tempo.seq = 2;
    // Once both events are numbered (note 1, tempo 2), the numbers decide and overturn the class
    // order.
    CHECK(smf::eventcompare(&a, &b) > 0);
    MidiEvent patch(0xC0, 1);
    MidiEvent pressure(0xD0, 1);
    MidiEvent* c = &patch;
    MidiEvent* d = &pressure;
    // A program change and a channel pressure fall in the same class, so they compare equal.
    CHECK_EQ(smf::eventcompare(&c, &d), 0);
}

SMF_TEST(mixedNumberingSortsToOneOrder)
{
    // Numbered A (note-on, 1) and C (meta, 2) with an unnumbered controller B:
    // pairwise A < C by number, C < B and B < A by class, a cycle. Every
    // starting order must give the same result, with A before C.
    const std::vector<EventRow> rows = { { 0, "90 3c 40", 1 }, { 0, "b0 07 64", 0 }, { 0, "ff 01 00", 2 } };
    // next_permutation starting from the sorted {0, 1, 2} visits all six starting orders before it
    // returns false.
    std::vector<int> perm = { 0, 1, 2 };
    std::string first;
    do {
        std::vector<EventRow> shuffled;
        for (const int i : perm)
            shuffled.push_back(rows[static_cast<size_t>(i)]);
        MidiEventList list;
        fill(list, shuffled);
        list.sort();
        const std::string got = order(list);
        if (first.empty())
            first = got;
        CHECK_EQ(got, first);
        CHECK(got.find("90 3c 40") < got.find("ff 01 00"));
    } while (std::next_permutation(perm.begin(), perm.end()));
    // The one result for every order is B, A, C: the unnumbered controller first, then the
    // numbered events by number.
    CHECK_EQ(first, std::string("b0 07 64 | 90 3c 40 | ff 01 00"));

    // A large shuffled list with numbering on part of it sorts the same from
    // any starting order.
    std::vector<EventRow> many;
    const char* kinds[] = { "90 3c 40", "80 3c 00", "b0 07 10", "ff 01 00", "c0 01", "ff 2f 00" };
    // Ticks cycle 0..6 and the kinds cycle through six. Every third event has seq 0 and the others
    // get i + 1, so numbered and unnumbered events mix at every tick.
    for (int i = 0; i < 300; ++i)
        many.push_back({ i % 7, kinds[i % 6], (i % 3 == 0) ? 0 : i + 1 });
    std::string reference;
    for (int round = 0; round < 5; ++round) {
        // Seeding with the round makes each shuffle different from the others but the same on
        // every run.
        std::srand(static_cast<unsigned>(round + 1));
        std::vector<EventRow> shuffled = many;
        // Fisher–Yates shuffle: each position swaps with a random one at or below it.
        for (size_t i = shuffled.size(); i > 1; --i)
            std::swap(shuffled[i - 1], shuffled[static_cast<size_t>(std::rand()) % i]);
        MidiEventList list;
        fill(list, shuffled);
        list.sort();
        for (int i = 1; i < list.size(); ++i)
            CHECK(list[i - 1].tick <= list[i].tick);
        const std::string got = order(list);
        if (reference.empty())
            reference = got;
        CHECK(got == reference);
    }
}

SMF_TEST(numberingAndEmpties)
{
    MidiEventList list;
    fill(list, { { 0, "90 3c 40", 0 }, { 1, "", 0 }, { 2, "80 3c 00", 0 }, { 3, "", 0 } });
    // The four events, empty ones included, get 1..4, and the call returns the next free number,
    // 5. From 10 the same list ends at 14.
    CHECK_EQ(list.markSequence(1), 5);
    CHECK_EQ(list[3].seq, 4);
    list.clearSequence();
    CHECK_EQ(list[0].seq, 0);
    CHECK_EQ(list.markSequence(10), 14);

    MidiEvent* firstEvent = &list[0];
    // Only the two empty events go. The surviving event objects stay where they were, so a pointer
    // taken before still names the first event.
    list.removeEmpties();
    CHECK_EQ(list.getEventCount(), 2);
    CHECK(&list[0] == firstEvent);
    CHECK_BYTES(list.last(), "80 3c 00");
    // With nothing empty left, a second removal changes nothing.
    list.removeEmpties();
    CHECK_EQ(list.getSize(), 2);
}

SMF_TEST(copyingLists)
{
    MidiEventList source;
    fill(source, { { 0, "90 3c 40", 1 }, { 96, "80 3c 00", 2 } });
    source.linkNotePairs();

    MidiEventList copy(source);
    CHECK_EQ(copy.size(), 2);
    // A copied list holds new event objects, and the links of the source are not carried over.
    CHECK(!copy[0].isLinked());
    CHECK(&copy[0] != &source[0]);
    CHECK_EQ(copy[1].tick, 96);

    // Assignment copies and leaves the source as it was.
    MidiEventList assigned;
    fill(assigned, { { 5, "c0 01", 0 } });
    // Assignment replaces the one event of assigned and leaves the source's links in place.
    assigned = source;
    CHECK_EQ(assigned.size(), 2);
    CHECK_EQ(source.size(), 2);
    CHECK(source[0].isLinked());
    CHECK_BYTES(assigned[0], "90 3c 40");

    MidiEventList other;
    fill(other, { { 7, "d0 01", 0 } });
    other.swap(assigned);
    CHECK_EQ(other.size(), 2);
    CHECK_EQ(assigned.size(), 1);

    // Moving, by construction or by assignment, leaves the source list empty.
    MidiEventList moved(std::move(other));
    CHECK_EQ(moved.size(), 2);
    CHECK_EQ(other.size(), 0);
    assigned = std::move(moved);
    CHECK_EQ(assigned.size(), 2);
    CHECK_EQ(moved.size(), 0);

    MidiEvent event(0x90, 1, 2);
    // append and push return the index of the added event: 2 after two events, then 3. The list
    // stores its own copy, not the event passed in.
    CHECK_EQ(assigned.append(event), 2);
    CHECK_EQ(assigned.push(event), 3);
    CHECK(&assigned[3] != &event);
    // Reserving less than the current size keeps every event.
    assigned.reserve(1);
    CHECK_EQ(assigned.size(), 4);
}

// Events come from pooled blocks: many at once, released in any order and
// from several threads, each keeps its own bytes and fields.
SMF_TEST(manyEventsKeepTheirContents)
{
    struct Row {
        const char* name;
        int count;
        int keepEvery;
    };
    const Row rows[] = {
        { "a few", 10, 2 },
        { "several blocks of the pool", 400000, 3 },
    };
    for (const Row& row : rows) {
        std::vector<MidiEvent*> events;
        for (int i = 0; i < row.count; ++i) {
            // Every byte and the tick come from i, so each kept event can be checked later against
            // its own index.
            events.push_back(new MidiEvent(0x90 | (i & 15), i & 127, 1 + i % 127));
            events.back()->tick = i;
        }
        // Release most, then take new ones: the freed room is used again.
        std::vector<MidiEvent*> kept;
        for (int i = 0; i < row.count; ++i) {
            if (i % row.keepEvery == 0)
                kept.push_back(events[static_cast<size_t>(i)]);
            else
                delete events[static_cast<size_t>(i)];
        }
        std::vector<MidiEvent*> fresh;
        for (int i = 0; i < row.count; ++i) {
            fresh.push_back(new MidiEvent(0xB0, 7, i & 127));
            // Negative ticks keep the new events apart from the kept ones, which carry ticks 0 and
            // up.
            fresh.back()->tick = -i;
        }
        int wrong = 0;
        for (size_t k = 0; k < kept.size(); ++k) {
            // The k-th kept event was created as event k * keepEvery.
            const int i = static_cast<int>(k) * row.keepEvery;
            const MidiEvent& e = *kept[k];
            if (e.tick != i || e.size() != 3 || e[0] != (0x90 | (i & 15)) || e[1] != (i & 127)
                || e[2] != 1 + i % 127)
                ++wrong;
        }
        for (size_t i = 0; i < fresh.size(); ++i)
            if (fresh[i]->tick != -static_cast<int>(i) || (*fresh[i])[2] != (i & 127))
                ++wrong;
        if (wrong != 0)
            smftest::fail(__FILE__, __LINE__, std::string(row.name) + ": " + std::to_string(wrong)
                                                  + " events changed");
        for (MidiEvent* e : kept)
            delete e;
        for (MidiEvent* e : fresh)
            delete e;
    }

    // Released events give their memory back, also while others live on.
    MidiEvent* survivor = new MidiEvent(0xC0, 1);
    // The survivor stays allocated across the burst below, so the check covers returning memory
    // while other events still live.
    const std::size_t before = smftest::addressSpace();
    {
        std::vector<MidiEvent*> many(3000000);
        for (MidiEvent*& e : many)
            e = new MidiEvent;
        for (MidiEvent* e : many)
            delete e;
    }
    const std::size_t after = smftest::addressSpace();
    // Allows 80 MiB of growth (80u << 20) after 3,000,000 events have been created and deleted.
    if (after > before + (80u << 20))
        smftest::fail(__FILE__, __LINE__, "released events keep " + std::to_string(after - before) + " bytes");
    CHECK_BYTES(*survivor, "c0 01");
    delete survivor;

    // A class derived with fields of its own is its own heap object.
    struct Annotated : MidiEvent {
        double extra[4] = { 1, 2, 3, 4 };
    };
    Annotated* annotated = new Annotated;
    annotated->makeNoteOn(1, 60, 100);
    CHECK_BYTES(*annotated, "91 3c 64");
    CHECK_EQ(annotated->extra[3], 4.0);
    delete annotated;

    // Lists filled on several threads at once.
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, so the counters are not shared between threads, and
    // they are read only after every join.
    std::vector<int> bad(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &bad] {
            for (int round = 0; round < 20; ++round) {
                MidiEventList list;
                for (int i = 0; i < 5000; ++i) {
                    MidiEvent* e = new MidiEvent(0x90 | t, i & 127, 64);
                    e->tick = i;
                    list.push_back_no_copy(e);
                }
                for (int i = 0; i < list.size(); ++i)
                    if (list[i].tick != i || list[i][0] != (0x90 | t))
                        ++bad[static_cast<size_t>(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    CHECK_EQ(bad[0] + bad[1] + bad[2] + bad[3], 0);
}

SMF_TEST(eventStreamOutput)
{
    MidiEvent event(0x90, 60, 100);
    event.tick = 96;
    std::ostringstream text;
    text << event;
    // The expected form is the tick, then in parentheses the status in hex and the data bytes in
    // decimal.
    CHECK_EQ(text.str(), std::string("96(0x90 60 100)"));
}

SMF_TEST_MAIN
