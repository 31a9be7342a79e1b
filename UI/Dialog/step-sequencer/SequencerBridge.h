#pragma once

#include "Keo37Memory.h"

#include <functional>

class BaseProductView;
class DrumDialog;

// The 37-key editor's side of the step sequencer: the bodies of the sequencer's
// callbacks, which write each change the window made in the shared mirror to the device
// (and store the pattern settings of the global block first), and the opening of the
// window. `owner` is the editor whose mirror `glob` and `usr` (its eight records) are.
namespace SequencerBridge {

// Sets all fifteen callbacks of `sequencer`. `showOctave` puts a signed octave into the
// editor's octave spin box, whose own handler writes it when the value changes.
void attach(DrumDialog& sequencer, BaseProductView& owner, keo37::t_glob& glob, keo37::t_usr* usr,
            std::function<void(int)> showOctave);

// Lays the grid out, shows the window, marks it open and tells the device it is.
void open(DrumDialog& sequencer, BaseProductView& owner, keo37::t_glob& glob);

} // namespace SequencerBridge
