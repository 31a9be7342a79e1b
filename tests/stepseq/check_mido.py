"""Reads the sequencer's exported pattern files with mido, and has the sequencer import
a file that mido wrote.  Usage: check_mido.py <seq_pattern_tool> <work dir>"""
import os
import subprocess
import sys

import mido

tool, work = sys.argv[1], sys.argv[2]
failures = []


def expect(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def notes(path):
    """(absolute tick, kind, channel, note, velocity) of every channel message."""
    midi = mido.MidiFile(path)
    expect(f"{path} type", midi.type, 0)
    expect(f"{path} tracks", len(midi.tracks), 1)
    expect(f"{path} ticks per beat", midi.ticks_per_beat, 96)
    out, tick = [], 0
    for message in midi.tracks[0]:
        tick += message.time
        if message.type in ("note_on", "note_off"):
            out.append((tick, message.type, message.channel, message.note, message.velocity))
        elif message.is_meta:
            expect(f"{path} meta event", message.type, "end_of_track")
    return out


subprocess.run([tool, "export", work], check=True)
expect("drum", notes(os.path.join(work, "drum.mid")), [
    (0, "note_on", 9, 36, 127),
    (24, "note_on", 9, 36, 0),
    (24, "note_on", 9, 36, 100),
    (48, "note_on", 9, 36, 0),
    (1512, "note_on", 2, 42, 1),
    (1536, "note_on", 2, 42, 0),
])
expect("key", notes(os.path.join(work, "key.mid")), [
    (0, "note_on", 0, 12, 127),
    (96, "note_on", 0, 12, 0),
    (288, "note_on", 0, 60, 100),
    (384, "note_on", 0, 60, 0),
])
expect("live", notes(os.path.join(work, "live.mid")), [
    (96, "note_on", 0, 60, 90),
    (168, "note_on", 0, 60, 0),
])

# A two-track file from mido: tempo and name first, the drum notes in the second track.
song = mido.MidiFile(type=1, ticks_per_beat=96)
meta = mido.MidiTrack([mido.MetaMessage("set_tempo", tempo=500000), mido.MetaMessage("track_name", name="x")])
drums = mido.MidiTrack([
    mido.Message("note_on", channel=9, note=36, velocity=110, time=0),
    mido.Message("note_off", channel=9, note=36, velocity=64, time=24),
    mido.Message("note_on", channel=9, note=38, velocity=80, time=13),    # tick 37: step 2
    mido.Message("note_off", channel=9, note=38, velocity=0, time=20),
])
song.tracks += [meta, drums]
path = os.path.join(work, "from-mido.mid")
song.save(path)
result = subprocess.run([tool, "import", path], check=True, capture_output=True, text=True)
expect("import", result.stdout.split("\n"), ["0 0 110 9", "2 2 80 9", ""])

for failure in failures:
    print("FAIL:", failure)
print(f"{3 + 1 - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
