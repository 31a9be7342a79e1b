// MIDI message: makers, classifiers, getters and setters, VLQs, text output.
#include "SmfCheck.h"

#include "MidiMessage.h"

#include <cmath>
#include <functional>

using smf::MidiMessage;
using smftest::bytes;

namespace {

MidiMessage msg(const std::string& hexText)
{
    return MidiMessage(bytes(hexText));
}

} // namespace

// Each row applies one maker or setter to a fresh message, or to one it first replaces, and
// compares bytes as hex. Out-of-range arguments are masked: makeNoteOn(17, 200, 300) gives channel
// 17 & 15 = 1 (status 91), key 200 & 0x7f = 0x48 and velocity 300 & 0x7f = 0x2c.
SMF_TEST(makersGiveTheirBytes)
{
    // name labels a failure, make mutates the message under test, and expected holds the bytes it
    // must end with, in the same hex notation that bytes() parses.
    struct Row {
        const char* name;
        std::function<void(MidiMessage&)> make;
        const char* expected;
    };
    // With 200 characters the length of the text meta message below needs two VLQ bytes: 200 = 1 *
    // 128 + 72, so the length field reads 81 48.
    const std::string text200(200, 'x');
    // The table pins these rules. Two-argument makeNoteOff writes a note-on with velocity 0.
    // makeNoteOff() zeroes the velocity of a note-on but turns anything else into 90 00 00.
    // Pitch-bend doubles map -1..1 onto 0..16383 with 0 at 8192 (00 40), and 2.0 clamps to 7f 7f.
    // A tempo of 120 bpm is 60000000 / 120 = 500000 µs = 07 a1 20, and tempos of 0 or 1 bpm
    // saturate at ff ff ff. Time-signature denominators are stored as powers of two (8 becomes 3,
    // 6 becomes 2, and zero or negative becomes 0).
    const Row rows[] = {
        { "noteOn masks", [](MidiMessage& m) { m.makeNoteOn(17, 200, 300); }, "91 48 2c" },
        { "noteOff two args", [](MidiMessage& m) { m.makeNoteOff(3, 60); }, "93 3c 00" },
        { "noteOff three args", [](MidiMessage& m) { m.makeNoteOff(3, 60, 64); }, "83 3c 40" },
        { "noteOff() of note-on", [](MidiMessage& m) { m = msg("95 3c 40"); m.makeNoteOff(); }, "95 3c 00" },
        { "noteOff() of other", [](MidiMessage& m) { m = msg("b0 07 10"); m.makeNoteOff(); }, "90 00 00" },
        { "patch", [](MidiMessage& m) { m.makePatchChange(1, 130); }, "c1 02" },
        { "timbre", [](MidiMessage& m) { m.makeTimbre(18, 5); }, "c2 05" },
        { "controller", [](MidiMessage& m) { m.makeController(2, 7 + 128, 255); }, "b2 07 7f" },
        { "bend lsb msb", [](MidiMessage& m) { m.makePitchBend(3, 0x81, 0x40); }, "e3 01 40" },
        { "bend 14-bit", [](MidiMessage& m) { m.makePitchBend(15, 8192); }, "ef 00 40" },
        { "bend double 0", [](MidiMessage& m) { m.makePitchBendDouble(0, 0.0); }, "e0 00 40" },
        { "bend double -1", [](MidiMessage& m) { m.makePitchBendDouble(0, -1.0); }, "e0 00 00" },
        { "bend double 2 clamps", [](MidiMessage& m) { m.makePitchBendDouble(0, 2.0); }, "e0 7f 7f" },
        { "bend double NaN centres", [](MidiMessage& m) { m.makePitchBendDouble(0, std::nan("")); }, "e0 00 40" },
        { "sustain", [](MidiMessage& m) { m.makeSustain(1, 70); }, "b1 40 46" },
        { "sustain on", [](MidiMessage& m) { m.makeSustainPedalOn(2); }, "b2 40 7f" },
        { "sustain off", [](MidiMessage& m) { m.makeSustainOff(2); }, "b2 40 00" },
        { "tempo 120", [](MidiMessage& m) { m.makeTempo(120.0); }, "ff 51 03 07 a1 20" },
        { "tempo micro", [](MidiMessage& m) { m.setTempoMicroseconds(0x123456); }, "ff 51 03 12 34 56" },
        { "tempo 0 bpm is slowest", [](MidiMessage& m) { m.setTempo(0.0); }, "ff 51 03 ff ff ff" },
        { "tempo too slow", [](MidiMessage& m) { m.setMetaTempo(1.0); }, "ff 51 03 ff ff ff" },
        { "track name", [](MidiMessage& m) { m.makeTrackName("abc"); }, "ff 03 03 61 62 63" },
        { "text", [](MidiMessage& m) { m.makeText("a"); }, "ff 01 01 61" },
        { "copyright", [](MidiMessage& m) { m.makeCopyright(""); }, "ff 02 00" },
        { "instrument", [](MidiMessage& m) { m.makeInstrumentName("a"); }, "ff 04 01 61" },
        { "lyric", [](MidiMessage& m) { m.makeLyric("a"); }, "ff 05 01 61" },
        { "marker", [](MidiMessage& m) { m.makeMarker("a"); }, "ff 06 01 61" },
        { "cue", [](MidiMessage& m) { m.makeCue("a"); }, "ff 07 01 61" },
        { "meta type masked", [](MidiMessage& m) { m.makeMetaMessage(0xFF, "x"); }, "ff 7f 01 78" },
        { "time signature", [](MidiMessage& m) { m.makeTimeSignature(3, 8, 24, 8); }, "ff 58 04 03 03 18 08" },
        { "time sig 6 -> 2", [](MidiMessage& m) { m.makeTimeSignature(4, 6, 24, 8); }, "ff 58 04 04 02 18 08" },
        { "time sig 0 denominator", [](MidiMessage& m) { m.makeTimeSignature(4, 0, 24, 8); }, "ff 58 04 04 00 18 08" },
        { "time sig negative", [](MidiMessage& m) { m.makeTimeSignature(4, -8, 24, 8); }, "ff 58 04 04 00 18 08" },
        { "key signature", [](MidiMessage& m) { m.makeKeySignature(-3, true); }, "ff 59 02 fd 01" },
        { "key signature major", [](MidiMessage& m) { m.makeKeySignature(2, false); }, "ff 59 02 02 00" },
        { "sysex plain", [](MidiMessage& m) { m.makeSysExMessage(bytes("01 02")); }, "f0 03 01 02 f7" },
        { "sysex framed", [](MidiMessage& m) { m.makeSysExMessage(bytes("f0 01 02 f7")); }, "f0 03 01 02 f7" },
        { "sysex empty", [](MidiMessage& m) { m.makeSysExMessage({}); }, "f0 01 f7" },
        { "sysex only f0", [](MidiMessage& m) { m.makeSysExMessage(bytes("f0")); }, "f0 01 f7" },
        { "command nibble 9", [](MidiMessage& m) { m = msg("c5 00"); m.setCommandNibble(9); }, "95 00" },
        { "command nibble 0x90", [](MidiMessage& m) { m = msg("c5 00"); m.setCommandNibble(0x90); }, "95 00" },
        { "channel nibble", [](MidiMessage& m) { m = msg("95 00"); m.setChannel(0x1A); }, "9a 00" },
        { "channel on empty", [](MidiMessage& m) { m.setChannelNibble(3); }, "03" },
        { "parameters keep status", [](MidiMessage& m) { m = msg("b3"); m.setParameters(7, 300); }, "b3 07 2c" },
        { "parameters on empty", [](MidiMessage& m) { m.setParameters(1); }, "00 01" },
        { "setP3 grows", [](MidiMessage& m) { m = msg("90"); m.setP3(0x1ff); }, "90 00 00 ff" },
        { "setCommand 3", [](MidiMessage& m) { m = msg("01 02 03 04"); m.setCommand(0x190, 1, 2); }, "90 01 02" },
        { "key on note", [](MidiMessage& m) { m = msg("90 3c 40"); m.setKeyNumber(62); }, "90 3e 40" },
        { "key on controller ignored", [](MidiMessage& m) { m = msg("b0 3c 40"); m.setKeyNumber(62); }, "b0 3c 40" },
        { "velocity on aftertouch ignored", [](MidiMessage& m) { m = msg("a0 3c 40"); m.setVelocity(1); }, "a0 3c 40" },
        { "meta content on non-meta ignored", [](MidiMessage& m) { m = msg("90 3c 40"); m.setMetaContent("abc"); }, "90 3c 40" },
        { "meta content replaced", [](MidiMessage& m) { m = msg("ff 01 01 61"); m.setMetaContent("bc"); }, "ff 01 02 62 63" },
    };
    // Rows built on a default message show what the setters do to an empty one.
    // setChannelNibble(3) gives the single byte 03, and setParameters(1) puts a 00 status in
    // front.
    for (const Row& row : rows) {
        // A new message per row keeps each row independent of the bytes left by the previous one.
        MidiMessage message;
        row.make(message);
        // Comparing hex text lets the failure line print both sides readably, and the loop goes on
        // to report every failing row rather than only the first.
        if (smftest::hex(message) != smftest::hex(bytes(row.expected)))
            smftest::fail(__FILE__, __LINE__, std::string(row.name) + ": got " + smftest::hex(message)
                                                  + ", expected " + row.expected);
    }

    MidiMessage longText;
    longText.makeText(text200);
    // 204 = ff + type 01 + two length bytes + 200 content bytes.
    CHECK_EQ(longText.size(), size_t(204));
    CHECK_BYTES(std::vector<unsigned char>(longText.begin(), longText.begin() + 4), "ff 01 81 48");
    // Reading the content back must skip the two-byte length and return all 200 characters.
    CHECK_EQ(longText.getMetaContent(), text200);
}

// Each row gives the bytes of a message and the mask of every predicate that must be true, so
// every predicate outside the mask must be false. Rows with one byte too many or too few expect 0,
// which shows that classification checks the exact length as well as the status byte.
SMF_TEST(classifiersDecideByTheBytes)
{
    // One bit per predicate lets a whole classification be compared as a single unsigned value and
    // printed as a number on failure.
    constexpr unsigned
        On = 1u << 0, Off = 1u << 1, Note = 1u << 2, After = 1u << 3, Ctrl = 1u << 4,
        Sus = 1u << 5, SusOn = 1u << 6, SusOff = 1u << 7, Soft = 1u << 8, SoftOn = 1u << 9,
        SoftOff = 1u << 10, Patch = 1u << 11, Press = 1u << 12, Bend = 1u << 13, Meta = 1u << 14,
        Tempo = 1u << 15, TimeSig = 1u << 16, KeySig = 1u << 17, Eot = 1u << 18, Text = 1u << 19,
        Name = 1u << 20, Empty = 1u << 21;
    struct Row {
        const char* hex;
        unsigned expected;
    };
    // The rows show these rules. 9f 3c 00 is a note-on with velocity 0 and counts as a note-off.
    // The sustain controller 0x40 is on at value 0x40 and off at 0x3f, so 64 is the threshold. ff
    // 51 with length 02 is meta but not tempo. End-of-track is accepted with a length of 01 but
    // not when its length byte is missing.
    const Row rows[] = {
        { "", Empty },
        { "90 3c 40", On | Note },
        { "9f 3c 00", Off | Note },
        { "80 3c 40", Off | Note },
        { "90 3c 40 00", 0 },
        { "90 3c", 0 },
        { "a0 3c 10", After },
        { "b0 40 40", Ctrl | Sus | SusOn },
        { "b0 40 3f", Ctrl | Sus | SusOff },
        { "b0 43 7f", Ctrl | Soft | SoftOn },
        { "b0 43 00", Ctrl | Soft | SoftOff },
        { "b0 07 64 00", 0 },
        { "c0 05", Patch },
        { "c0 05 00", 0 },
        { "d0 10", Press },
        { "e0 00 40", Bend },
        { "e0 00", 0 },
        { "ff 51 03 07 a1 20", Meta | Tempo },
        { "ff 51 02 07 a1", Meta },
        { "ff 58 04 04 02 18 08", Meta | TimeSig },
        { "ff 59 02 00 00", Meta | KeySig },
        { "ff 2f 00", Meta | Eot },
        { "ff 2f 01 00", Meta | Eot },
        { "ff 2f", 0 },
        { "ff 01 00", Meta | Text },
        { "ff 03 01 61", Meta | Name },
    };
    for (const Row& row : rows) {
        const MidiMessage m = msg(row.hex);
        unsigned got = 0;
        got |= m.isNoteOn() ? On : 0;
        got |= m.isNoteOff() ? Off : 0;
        got |= m.isNote() ? Note : 0;
        got |= m.isAftertouch() ? After : 0;
        got |= m.isController() ? Ctrl : 0;
        got |= m.isSustain() ? Sus : 0;
        got |= m.isSustainOn() ? SusOn : 0;
        got |= m.isSustainOff() ? SusOff : 0;
        got |= m.isSoft() ? Soft : 0;
        got |= m.isSoftOn() ? SoftOn : 0;
        got |= m.isSoftOff() ? SoftOff : 0;
        // Patch change and timbre share one bit, so the row passes only when both predicates
        // agree.
        got |= (m.isPatchChange() && m.isTimbre()) ? Patch : 0;
        got |= m.isPressure() ? Press : 0;
        got |= m.isPitchbend() ? Bend : 0;
        // The same pairing holds for the two meta predicates.
        got |= (m.isMeta() && m.isMetaMessage()) ? Meta : 0;
        got |= m.isTempo() ? Tempo : 0;
        got |= m.isTimeSignature() ? TimeSig : 0;
        got |= m.isKeySignature() ? KeySig : 0;
        got |= m.isEndOfTrack() ? Eot : 0;
        got |= m.isText() ? Text : 0;
        got |= m.isTrackName() ? Name : 0;
        got |= m.isEmpty() ? Empty : 0;
        if (got != row.expected)
            smftest::fail(__FILE__, __LINE__, std::string("classes of [") + row.hex + "]: got "
                                                  + std::to_string(got) + ", expected "
                                                  + std::to_string(row.expected));
    }
    // These meta kinds have no bit in the mask, so they are checked separately, each with
    // zero-length content.
    CHECK(msg("ff 02 00").isCopyright());
    CHECK(msg("ff 04 00").isInstrumentName());
    CHECK(msg("ff 05 00").isLyricText());
    CHECK(msg("ff 06 00").isMarkerText());
}

// Getters return -1 when the byte they read is absent or the message is of another kind.
SMF_TEST(gettersGiveMinusOneForOtherKinds)
{
    const MidiMessage empty;
    CHECK_EQ(empty.getCommandByte(), -1);
    CHECK_EQ(empty.getP0(), -1);
    CHECK_EQ(empty.getCommandNibble(), -1);
    CHECK_EQ(empty.getChannel(), -1);
    CHECK_EQ(empty.getP1(), -1);
    CHECK_EQ(empty.getMetaType(), -1);

    // 93 87 10 has three bytes, P0 to P2, so getP3 finds no fourth byte and returns -1.
    const MidiMessage note = msg("93 87 10");
    CHECK_EQ(note.getCommandNibble(), 0x90);
    CHECK_EQ(note.getChannelNibble(), 3);
    // 0x87 = 135 comes back unmasked: the key getter does not strip the high bit.
    CHECK_EQ(note.getKeyNumber(), 135);
    CHECK_EQ(note.getVelocity(), 16);
    CHECK_EQ(note.getControllerNumber(), -1);
    CHECK_EQ(note.getP3(), -1);
    CHECK_EQ(msg("90 3c 00").getVelocity(), 0);
    CHECK_EQ(msg("a0 3c 10").getKeyNumber(), 60);
    // Aftertouch has a key number but no velocity, so only the key getter answers.
    CHECK_EQ(msg("a0 3c 10").getVelocity(), -1);

    const MidiMessage controller = msg("b0 87 90");
    // Unlike the key getter above, controller number and value are masked: 0x87 & 0x7f = 7 and
    // 0x90 & 0x7f = 0x10.
    CHECK_EQ(controller.getControllerNumber(), 7);
    CHECK_EQ(controller.getControllerValue(), 0x10);
    CHECK_EQ(controller.getKeyNumber(), -1);

    const MidiMessage tempo = msg("ff 51 03 07 a1 20");
    // 07 a1 20 = 500000 µs per quarter. That gives 60000000 / 500000 = 120 bpm and 0.5 s, 96 ticks
    // / 0.5 s = 192 ticks per second, and 0.5 s / 100 = 0.005 s per tick.
    CHECK_EQ(tempo.getTempoMicroseconds(), 500000);
    CHECK_EQ(tempo.getTempoBPM(), 120.0);
    CHECK_EQ(tempo.getTempoSeconds(), 0.5);
    CHECK_EQ(tempo.getTempoTPS(96), 192.0);
    CHECK_EQ(tempo.getTempoSPT(100), 0.005);
    // On a message that is not a tempo, every tempo getter returns -1, whether it returns int or
    // double.
    CHECK_EQ(note.getTempoMicro(), -1);
    CHECK_EQ(note.getTempoBPM(), -1.0);
    CHECK_EQ(note.getTempoSeconds(), -1.0);
    CHECK_EQ(note.getTempoTPS(96), -1.0);
    CHECK_EQ(note.getTempoSPT(96), -1.0);
}

// Each row trims or zero-pads the message to the length its status byte calls for and checks the
// returned size. f0 and ff messages keep their bytes and only report their size. A message
// starting with a data byte is left unchanged, and an empty one returns 0.
SMF_TEST(sizeToCommand)
{
    struct Row {
        const char* before;
        const char* after;
        int result;
    };
    const Row rows[] = {
        { "90 3c 40 11", "90 3c 40", 3 },
        { "90", "90 00 00", 3 },
        { "c0 01 02", "c0 01", 2 },
        { "d0", "d0 00", 2 },
        { "f0 01 02", "f0 01 02", 3 },
        { "ff 2f", "ff 2f", 2 },
        { "3c 40", "3c 40", 2 },
        { "", "", 0 },
    };
    for (const Row& row : rows) {
        MidiMessage m = msg(row.before);
        const int result = m.setSizeToCommand();
        CHECK_EQ(smftest::hex(m), smftest::hex(bytes(row.after)));
        CHECK_EQ(result, row.result);
    }
    MidiMessage m = msg("e0");
    // resizeToCommand gives the same result: pitch bend takes three bytes, so e0 is padded to e0
    // 00 00.
    CHECK_EQ(m.resizeToCommand(), 3);
}

SMF_TEST(metaContentNeverReadsPastTheEnd)
{
    // Length fields that promise more than the message holds.
    CHECK_EQ(msg("ff 01 81").getMetaContent(), std::string());
    // The length byte promises five bytes but only 61 follows, so the content is clipped to "a".
    CHECK_EQ(msg("ff 01 05 61").getMetaContent(), std::string("a"));
    // A length field made of a run of ff continuation bytes still yields only the one byte
    // present.
    CHECK_EQ(msg("ff 01 ff ff ff ff ff 61").getMetaContent(), std::string("a"));
    // A message that is not meta has no content.
    CHECK_EQ(msg("90 3c 40").getMetaContent(), std::string());
}

// Values are split into 7-bit groups, most significant first, with the high bit set on every byte
// but the last. 128 gives 81 00, and 16384 = 1 * 128² gives 81 80 00. 2^28 needs five bytes, 81 80
// 80 80 00. -1 gives the single byte ff.
SMF_TEST(intToVlvGroups)
{
    struct Row {
        int value;
        const char* expected;
    };
    const Row rows[] = {
        { 0, "00" },
        { 127, "7f" },
        { 128, "81 00" },
        { 16383, "ff 7f" },
        { 16384, "81 80 00" },
        { 268435456, "81 80 80 80 00" },
        { -1, "ff" },
    };
    for (const Row& row : rows)
        CHECK_EQ(smftest::hex(MidiMessage::intToVlv(row.value)), smftest::hex(bytes(row.expected)));
}

SMF_TEST(vectorsAreTakenByLowByte)
{
    // Elements of char, int or unsigned char vectors keep only their low byte: char -112 becomes
    // 0x90, int 0x1B0 becomes b0 and -1 becomes ff.
    MidiMessage m(std::vector<char> { static_cast<char>(-112), 60, 100 });
    CHECK_BYTES(m, "90 3c 64");
    m = std::vector<int> { 0x1B0, 0x107, -1 };
    CHECK_BYTES(m, "b0 07 ff");
    m = std::vector<unsigned char> { 0xC0, 0x05 };
    CHECK(m.isPatchChange());
    // Self-assignment must leave the bytes as they were.
    m = m;
    CHECK_BYTES(m, "c0 05");
    // The integer constructors also keep only the low byte of each argument: 0x190 becomes 90 and
    // 0x105 becomes 05.
    CHECK_BYTES(MidiMessage(0x190), "90");
    CHECK_BYTES(MidiMessage(0xC0, 0x105), "c0 05");
}

SMF_TEST(streamOutput)
{
    MidiMessage note = msg("90 3c 64");
    std::ostringstream text;
    text << note;
    // The status byte prints in hex with a 0x prefix and the data bytes print in decimal: 0x3c =
    // 60 and 0x64 = 100.
    CHECK_EQ(text.str(), std::string("0x90 60 100"));
    text << ' ' << 255;
    // The int written after the message comes out as 255, not ff, so printing the message leaves
    // the stream in decimal.
    CHECK_EQ(text.str(), std::string("0x90 60 100 255"));

    MidiMessage meta = msg("ff 2f 00");
    std::ostringstream metaText;
    metaText << meta;
    // Meta messages use the same form: 0x2f = 47 and the length is 0.
    CHECK_EQ(metaText.str(), std::string("0xff 47 0"));
}

SMF_TEST_MAIN
