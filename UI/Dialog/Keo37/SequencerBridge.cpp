#include "SequencerBridge.h"

#include "DrumDialog.h"
#include "Keo37.h"

using namespace keo37;

namespace {

// Octave of the current preset for each note page: page k shows the notes the keybed
// then plays.
constexpr int kPageOctave[5] = {-3, -1, 0, 1, 3};

} // namespace

void SequencerBridge::attach(DrumDialog& sequencer, Keo37& editor)
{
    Keo37* view = &editor;
    const auto pattern = [view] { return view->currentPattern(); };
    // Stores a byte of the global block and writes it, while the editor may send.
    const auto setGlobal = [view](unsigned int offset, int value) {
        const unsigned char byte = static_cast<unsigned char>(value);
        view->editMirror(view->m_globalArea, globalAddress(offset), &byte, 1);
    };
    // Writes bytes of the current pattern's record the window already changed.
    const auto sendPattern = [view, pattern](unsigned int offset, unsigned int length = 1) {
        return view->writeMirror(view->m_presetArea, userAddress(pattern(), offset), length);
    };

    sequencer.cbSeqMode = [=](int mode) { setGlobal(offsetof(t_glob, seqMode) + pattern(), mode); };
    sequencer.cbSeqSwing = [=](int swing) { setGlobal(offsetof(t_glob, seqSwing) + pattern(), swing); };
    sequencer.cbSeqGate = [=](int gate) { setGlobal(offsetof(t_glob, seqGate) + pattern(), gate); };
    sequencer.cbSeqTempo = [=](int tempo) {
        unsigned char bytes[2];
        writeU16(bytes, tempo);
        view->editMirror(view->m_globalArea, globalAddress(offsetof(t_glob, seqTempo) + 2 * pattern()), bytes, 2);
    };
    sequencer.cbSeqExtra = [=](int value) { setGlobal(offsetof(t_glob, seqSpare) + pattern(), value); };
    sequencer.cbSeqPattern = [=](int p) { setGlobal(offsetof(t_glob, pattern), p); };
    sequencer.cbDrumChannel = [=](int pad) { sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, channel)); };
    sequencer.cbDrumNote = [=](int pad) { sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, note)); };
    sequencer.cbDrumCell = [=](int pad, int step) {
        sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, steps) + step);
        setGlobal(offsetof(t_glob, drumGroup), pad);
    };
    sequencer.cbSeqTime = [=](int time) { setGlobal(offsetof(t_glob, seqTime) + pattern(), time); };
    sequencer.cbImported = [=](int mode) {
        unsigned int offset = offsetof(t_usr, liveSlots);
        unsigned int length = kLiveBlockSize;
        if (mode == SEQ_MODE_DRUM) {
            offset = offsetof(t_usr, drumPads);
            length = kDrumBlockSize;
        } else if (mode == SEQ_MODE_KEY) {
            offset = offsetof(t_usr, keyGrid);
            length = kKeyGridSize;
        }
        // Flash keeps what the device holds: saving after a failed or refused write would
        // report success for a pattern the device never received.
        if (sendPattern(offset, length))
            view->Save_0(FLASH_USER);
    };
    sequencer.cbKeyCell = [=](int row, int step) { sendPattern(keyCellOffset(step, row)); };
    sequencer.cbClosed = [=] { setGlobal(offsetof(t_glob, seqOpen), 0); };
    sequencer.cbNotePage = [=](int page) {
        if (page < 0 || page > 4)
            return;
        const int octave = kPageOctave[page];
        // The octave spin box's own edit writes it when the value it shows changes.
        view->m_presets[view->currentRecord()].octave = static_cast<unsigned char>(octave);
        view->ui.glob_oct->setValue(octave);
    };
    sequencer.cbDrumGroup = [=](int group) { setGlobal(offsetof(t_glob, drumGroup), group); };
}

void SequencerBridge::open(DrumDialog& sequencer, Keo37& editor)
{
    sequencer.switchMode();
    sequencer.show();
    sequencer.m_opened = true;
    const unsigned char open = 1;
    editor.editMirror(editor.m_globalArea, globalAddress(offsetof(t_glob, seqOpen)), &open, 1);
}
