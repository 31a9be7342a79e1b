#!/usr/bin/env python3
"""Cross-checks Standard MIDI Files with an independent reader, Python's mido.

    smf_mido_check.py <smf_mido_fixtures program> <work folder>

1. The fixture program writes files with the smf library (built, edited,
   merged, split, joined, read back and written again), each with a
   description of what it holds; mido reads every file and must find the
   same header, tracks, events, ticks, tempos and times in seconds.
2. mido writes a file (with running status); the library reads it through
   the fixture program's --dump and must describe what mido wrote.

Exits 77 (skipped) when mido is not installed.
"""
import os
import subprocess
import sys

try:
    import mido
except ImportError:
    print("SKIP: Python's mido package is not installed (Debian package python3-mido); "
          "files written by the smf library were not cross-checked")
    sys.exit(77)

TOLERANCE = 1e-6
failures = []


def fail(name, text):
    failures.append(f"{name}: {text}")


def parse_description(text):
    info = {"tracks_events": []}
    for line in text.splitlines():
        words = line.split()
        if not words:
            continue
        if words[0] == "track":
            info["tracks_events"].append([])
        elif words[0] == "e":
            info["tracks_events"][-1].append((int(words[1]), words[2], float(words[3])))
        elif words[0] == "length":
            info["length"] = float(words[1])
        else:
            info[words[0]] = int(words[1])
    return info


def mido_description(path):
    """The same description as the fixture program gives, as mido reads it."""
    mid = mido.MidiFile(path)
    info = {
        "type": mid.type,
        "division": mid.ticks_per_beat & 0xFFFF,
        "tracks": len(mid.tracks),
        "tracks_events": [],
        "smpte": mid.ticks_per_beat < 0,
    }
    for track in mid.tracks:
        tick = 0
        events = []
        for msg in track:
            tick += msg.time
            if msg.type == "end_of_track":
                continue
            events.append((tick, bytes(msg.bytes()).hex()))
        info["tracks_events"].append(events)
    # Times in seconds: mido plays the tracks merged through the tempo map.
    # It takes the division as a signed number and so knows no SMPTE timing.
    if not info["smpte"]:
        info["length"] = mid.length
        now = 0.0
        timed = []
        for msg in mid:
            now += msg.time
            if not msg.is_meta and msg.type != "sysex":
                timed.append((bytes(msg.bytes()).hex(), now))
        info["timed"] = sorted(timed)
    return info


def compare(name, ours, theirs):
    for key in ("type", "division", "tracks"):
        if ours[key] != theirs[key]:
            fail(name, f"{key} {theirs[key]} read by mido, {ours[key]} described")
    if len(ours["tracks_events"]) != len(theirs["tracks_events"]):
        fail(name, "track lists differ in number")
        return
    for index, (mine, read) in enumerate(zip(ours["tracks_events"], theirs["tracks_events"])):
        plain = [(tick, data) for tick, data, _ in mine]
        if plain != read:
            for position, (a, b) in enumerate(zip(plain, read)):
                if a != b:
                    fail(name, f"track {index} event {position}: described {a}, mido read {b}")
                    break
            else:
                fail(name, f"track {index}: {len(plain)} events described, mido read {len(read)}")
    if theirs["smpte"]:
        return
    if abs(ours["length"] - theirs["length"]) > TOLERANCE:
        fail(name, f"length {theirs['length']} s by mido, {ours['length']} s described")
    timed = sorted((data, seconds) for track in ours["tracks_events"]
                   for _, data, seconds in track if int(data[:2], 16) < 0xF0)
    if len(timed) != len(theirs["timed"]):
        fail(name, f"{len(theirs['timed'])} timed channel messages by mido, {len(timed)} described")
        return
    for (data, seconds), (their_data, their_seconds) in zip(timed, theirs["timed"]):
        if data != their_data or abs(seconds - their_seconds) > TOLERANCE:
            fail(name, f"{data} at {seconds} s described, mido has {their_data} at {their_seconds} s")
            break


def write_with_mido(path):
    mid = mido.MidiFile(type=1, ticks_per_beat=192)
    conductor = mido.MidiTrack()
    conductor.append(mido.MetaMessage("track_name", name="tempo", time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=400000, time=0))
    conductor.append(mido.MetaMessage("time_signature", numerator=7, denominator=8, time=0))
    conductor.append(mido.MetaMessage("set_tempo", tempo=1000000, time=384))
    conductor.append(mido.MetaMessage("set_tempo", tempo=250000, time=200))
    mid.tracks.append(conductor)
    notes = mido.MidiTrack()
    notes.append(mido.Message("program_change", channel=2, program=40, time=0))
    for i in range(12):
        # Consecutive note-ons and note-offs share their status: running status.
        notes.append(mido.Message("note_on", channel=2, note=50 + i, velocity=70, time=0 if i == 0 else 10))
        notes.append(mido.Message("note_on", channel=2, note=50 + i, velocity=0, time=80))
    notes.append(mido.Message("note_off", channel=2, note=40, velocity=64, time=5))
    notes.append(mido.Message("pitchwheel", channel=2, pitch=-8192, time=1))
    notes.append(mido.Message("control_change", channel=2, control=64, value=127, time=0))
    notes.append(mido.Message("sysex", data=[0x43, 0x10, 0x4C], time=3))
    notes.append(mido.Message("aftertouch", channel=2, value=33, time=2))
    notes.append(mido.Message("polytouch", channel=2, note=50, value=20, time=2))
    mid.tracks.append(notes)
    mid.save(path)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    program, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    subprocess.run([program, folder], check=True)

    names = sorted(f[:-len(".mid")] for f in os.listdir(folder) if f.endswith(".mid")
                   and f != "from_mido.mid")
    if len(names) < 10:
        fail("fixtures", f"only {len(names)} files written")
    for name in names:
        with open(os.path.join(folder, name + ".expect")) as expect:
            ours = parse_description(expect.read())
        compare(name, ours, mido_description(os.path.join(folder, name + ".mid")))

    path = os.path.join(folder, "from_mido.mid")
    write_with_mido(path)
    dump = subprocess.run([program, "--dump", path], check=True, capture_output=True, text=True)
    compare("from_mido", parse_description(dump.stdout), mido_description(path))

    for line in failures:
        print("FAIL " + line)
    print(f"{len(names) + 1} files cross-checked with mido {mido.__version__}, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
