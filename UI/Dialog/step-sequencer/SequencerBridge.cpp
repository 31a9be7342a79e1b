/*
 * Connects the step-sequencer window to the 37-key editor. attach fills the window's callbacks
 * with lambdas that put each change into the global block or a pattern record of the mirror and
 * send the changed bytes to the device; open shows the window and reports it open. The per-pattern
 * global settings sit at a field offset plus the current pattern index, which each call reads
 * again, so switching patterns needs no second attach. Global writes are skipped entirely, mirror
 * byte included, while the editor's sending is disabled.
 */
#include "SequencerBridge.h"

#include "BaseProductView.h"
#include "DrumDialog.h"

using namespace keo37;

namespace SequencerBridge {

namespace {

// Octave of the current preset for each note page: page k shows the notes the keybed
// then plays.
constexpr int kPageOctave[5] = {-3, -1, 0, 1, 3};

} // namespace

void attach(DrumDialog& sequencer, BaseProductView& owner, t_glob& glob, t_usr* usr,
            std::function<void(int)> showOctave)
{
    BaseProductView* view = &owner;
    t_glob* g = &glob;
    // Read on every call rather than captured once, so each callback follows the pattern chosen
    // after attach.
    const auto pattern = [g] { return recordIndex(g->pattern); };
    unsigned char* globBytes = reinterpret_cast<unsigned char*>(g);
    unsigned char* usrBytes = reinterpret_cast<unsigned char*>(usr);
    // Stores a byte of the global block and writes it, while the editor may send.
    const auto setGlobal = [view, globBytes](unsigned int offset, int value) {
        // Returning before the store leaves the mirror untouched too, so mirror and device keep
        // the same value.
        if (!view->m_sendEnabled)
            return;
        globBytes[offset] = static_cast<unsigned char>(value);
        view->SendDataToDevice(FLASH_GLOBAL, globalAddress(offset), globBytes + offset, 1);
    };
    // Writes a byte of the current pattern's record the window already changed.
    const auto sendPattern = [view, usrBytes, pattern](unsigned int offset) {
        if (!view->m_sendEnabled)
            return;
        // The same address indexes the device's user area and the mirror bytes, so usrBytes +
        // address is the byte just sent.
        const unsigned int address = userAddress(pattern(), offset);
        view->SendDataToDevice(FLASH_USER, address, usrBytes + address, 1);
    };

    sequencer.cbSeqMode = [=](int mode) { setGlobal(offsetof(t_glob, seqMode) + pattern(), mode); };
    sequencer.cbSeqSwing = [=](int swing) { setGlobal(offsetof(t_glob, seqSwing) + pattern(), swing); };
    sequencer.cbSeqGate = [=](int gate) { setGlobal(offsetof(t_glob, seqGate) + pattern(), gate); };
    sequencer.cbSeqTempo = [=](int tempo) {
        if (!view->m_sendEnabled)
            return;
        // Tempo takes two bytes per pattern, so pattern 3's value starts at seqTempo + 6; both
        // bytes go out in one write.
        const unsigned int offset = offsetof(t_glob, seqTempo) + 2 * pattern();
        writeU16(globBytes + offset, tempo);
        view->SendDataToDevice(FLASH_GLOBAL, globalAddress(offset), globBytes + offset, 2);
    };
    sequencer.cbSeqExtra = [=](int value) { setGlobal(offsetof(t_glob, seqSpare) + pattern(), value); };
    sequencer.cbSeqPattern = [=](int p) { setGlobal(offsetof(t_glob, pattern), p); };
    sequencer.cbDrumChannel = [=](int pad) {
        sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, channel));
    };
    sequencer.cbDrumNote = [=](int pad) { sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, note)); };
    // A cell edit also makes its pad the current drum group, a second write that follows the
    // record byte.
    sequencer.cbDrumCell = [=](int pad, int step) {
        sendPattern(drumPadOffset(pad) + offsetof(t_drum_pad, steps) + step);
        setGlobal(offsetof(t_glob, drumGroup), pad);
    };
    sequencer.cbSeqTime = [=](int time) { setGlobal(offsetof(t_glob, seqTime) + pattern(), time); };
    // Any mode that is neither drum nor key sends the live block; the whole block goes in a single
    // write.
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
        const unsigned int address = userAddress(pattern(), offset);
        // Flash keeps what the device holds: saving after a failed write would report
        // success for a pattern the device never received.
        if (view->SendDataToDevice(FLASH_USER, address, usrBytes + address, length))
            view->Save_0(FLASH_USER);
    };
    // Unlike sendPattern, this sends whatever m_sendEnabled says.
    sequencer.cbKeyCell = [=](int row, int step) {
        const unsigned int address = userAddress(pattern(), keyCellOffset(step, row));
        view->SendDataToDevice(FLASH_USER, address, usrBytes + address, 1);
    };
    sequencer.cbClosed = [=] { setGlobal(offsetof(t_glob, seqOpen), 0); };
    sequencer.cbNotePage = [=](int page) {
        // Pages outside 0..4 are ignored, which keeps the kPageOctave lookup in range.
        if (page < 0 || page > 4)
            return;
        const int octave = kPageOctave[page];
        // Stored in the current preset's record, not the pattern's, and only in the mirror; page 0
        // stores -3, which becomes the byte 253.
        usr[recordIndex(g->preset)].octave = static_cast<unsigned char>(octave);
        if (showOctave)
            showOctave(octave);
    };
    sequencer.cbDrumGroup = [=](int group) { setGlobal(offsetof(t_glob, drumGroup), group); };
}

void open(DrumDialog& sequencer, BaseProductView& owner, t_glob& glob)
{
    // Laid out for the current mode before the window appears.
    sequencer.switchMode();
    sequencer.show();
    sequencer.m_opened = true;
    // With sending disabled the window still opens, but seqOpen is neither stored nor sent.
    if (owner.m_sendEnabled) {
        glob.seqOpen = 1;
        owner.SendDataToDevice(FLASH_GLOBAL, globalAddress(offsetof(t_glob, seqOpen)), &glob.seqOpen, 1);
    }
}

} // namespace SequencerBridge
