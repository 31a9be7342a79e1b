#pragma once

// Relabelling of the knob and button editors that the 25-key keyboards share: which
// rows a mode shows and what they are called. Texts are translated in `context`, the
// class of the dialog that shows them.

#include <QList>

#include <functional>

class QLabel;
class QWidget;

struct KnobEditor {
    QLabel* lblCc;
    QWidget* sbCc;
    QLabel* lblName;
    QLabel* lblMin;
    QLabel* lblMax;
};

// What becomes of the CC row of a type that sends no controller.
enum class CcRowOff { Hidden, Disabled };

// `controller`: the type sends a controller (the CC row shows, with its name);
// `leftRight`: the type turns left and right ("Left"/"Right" instead of "Min"/"Max").
// `off`: without a controller the row is hidden, or its number field only disabled
// (the name is hidden either way).
void relabelKnob(const KnobEditor& editor, bool controller, bool leftRight, int cc, const char* context,
                 CcRowOff off = CcRowOff::Hidden);

struct ButtonEditor {
    QLabel* lblChannel;
    QWidget* cbChannel;
    QLabel* lblCc;
    QWidget* sbCc;
    QLabel* lblValue1;
    QWidget* sbValue1;
    QLabel* lblValue2;
    QWidget* sbValue2;
    QLabel* lblName;
    QLabel* lblSysEx;
    QWidget* txtSysEx;
};

// Modes of a button record: 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 MCP.
enum ButtonMode { ButtonCcSingle = 0, ButtonCcToggle, ButtonCcPush, ButtonProgram, ButtonCustom, ButtonMcp };

void relabelButton(const ButtonEditor& editor, int mode, int cc, const char* context);

class QAbstractButton;

// Buttons side by side: each grows to its (translated) caption and pushes the ones after
// it to the right, keeping the gaps, so that no caption is cut. Nothing moves while every
// caption fits; a button that would pass `right` moves left into the gap before it.
void fitButtonRow(const QList<QAbstractButton*>& row, int right);

// A caption, list or button whose (translated) text needs more than its width grows to
// the right, up to the next widget on its row or its parent's edge.
void growIntoRoom(QWidget* widget);

class QObject;
class QSpinBox;

// Connects a spin box's value changes to `onValue`, once per value: Return in a spin box
// reports the value it has just reported again, which would make one edit two writes.
void connectSpinEdits(QSpinBox* spin, QObject* context, std::function<void(int)> onValue);
