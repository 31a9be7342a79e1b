#pragma once

class DrumDialog;
class Keo37;

// The 37-key editor's side of the step sequencer: the bodies of the sequencer's
// callbacks, which write each change the window made in the editor's mirror to the
// device (storing the pattern settings of the global block first), and the opening of
// the window. Every write goes through the editor core, so nothing is written while the
// editor fills its widgets or before the device has been read.
class SequencerBridge
{
public:
    // Sets all fifteen callbacks of `sequencer`, a window on `editor`'s mirror.
    static void attach(DrumDialog& sequencer, Keo37& editor);
    // Lays the grid out, shows the window, marks it open and tells the device it is.
    static void open(DrumDialog& sequencer, Keo37& editor);
};
