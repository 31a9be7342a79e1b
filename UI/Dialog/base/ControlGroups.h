#pragma once

// Relabelling of the editor groups the dialogs share (knobs, pads, buttons): which rows a
// type uses, what they are called and which name stands beside the data field. A family
// gives its type list and how it shows an unused row; texts are translated in `context`,
// the class of the dialog that shows them, where DIALOG_TEXTS lists them.

#include <QList>

#include <cstddef>
#include <functional>

class QLabel;
class QWidget;

// The texts a dialog shows through shared code, listed in its own context for the
// catalogues: lupdate reads the QT_TRANSLATE_NOOP calls written in the invocation.
#define DIALOG_TEXTS(...) [[maybe_unused]] const char* const kDialogTexts[] = {__VA_ARGS__}

// What a family does with a row that a type leaves unused.
enum class UnusedRows {
    Hidden,     // caption and field are hidden
    Disabled,   // the field is disabled in its place
};

template <typename Kind>
struct TypeList {
    const Kind* kinds;
    int count;
    UnusedRows unused;
    const Kind* none = nullptr;   // what a list without a current item shows; null: nothing

    const Kind* find(int type) const { return type >= 0 && type < count ? kinds + type : none; }
};

// The first `count` kinds of a table (a family may list fewer types than the table).
template <typename Kind, std::size_t N>
TypeList<Kind> typeList(const Kind (&kinds)[N], UnusedRows unused, int count = int(N))
{
    return {kinds, count < int(N) ? count : int(N), unused};
}

// The kinds of a table, and `none` for a list that shows no type.
template <typename Kind, std::size_t N>
TypeList<Kind> typeList(const Kind (&kinds)[N], UnusedRows unused, const Kind& none)
{
    TypeList<Kind> list = typeList(kinds, unused);
    list.none = &none;
    return list;
}

// --- knobs ---------------------------------------------------------------------

struct KnobEditor {
    QLabel* lblCc;      // null where the form has no caption of its own
    QWidget* sbCc;
    QLabel* lblName;
    QLabel* lblMin;
    QLabel* lblMax;
};

struct KnobKind {
    bool controller;    // sends a controller: the CC field is used and named
    bool leftRight;     // turns left and right: "Left"/"Right" instead of "Min"/"Max"
};

// 0 CC, 1 Aftertouch, 2 Note (MCP), 3 CW.
extern const KnobKind kKnobKinds[4];
// The small keyboards: 0 CC, 1 Aftertouch, 2 CW.
extern const KnobKind kSmallKnobKinds[3];

// "Min"/"Max" first; a type outside the list changes nothing more. Hidden: the CC row and
// the name show for a controller only; Disabled: the CC row stays, its field locked.
void relabelKnob(const KnobEditor& editor, const TypeList<KnobKind>& types, int type, int cc, const char* context);

// --- pads and buttons --------------------------------------------------------------

// A pad's or button's editor: a channel row, three data rows, the name of data 1 and a
// custom message. A widget the form lacks is null.
struct GroupEditor {
    QLabel* lblChannel;
    QWidget* channel;
    QLabel* caption[3];
    QWidget* field[3];
    QLabel* name;
    QLabel* lblMessage;   // a caption of its own for the message; without it the rows' captions say it
    QWidget* message;
};

enum GroupRow : unsigned char { RowChannel = 1, RowData1 = 2, RowData2 = 4, RowData3 = 8, RowsAll = 15 };

// What the label beside data 1 shows.
enum class NameOf : unsigned char { Note, Controller, None, Kept };

struct GroupKind {
    const char* caption[3];   // data rows 1..3; nullptr: the caption keeps its text, "": emptied
    NameOf name;
    unsigned char rows;       // GroupRow bits of the rows the type uses
    bool message;             // the message box shows over the rows
};

// Pads: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP.
extern const GroupKind kPadKinds[7];
// The 37-key keyboard's pads and buttons: as kPadKinds, but MCP locks all three data fields.
extern const GroupKind kKeo37PadKinds[7];
// Pocket pads: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 Custom.
extern const GroupKind kPocketPadKinds[5];
// Buttons: 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 MCP (Note).
extern const GroupKind kButtonKinds[6];
// A button whose mode list shows no mode: captioned and named as a controller.
extern const GroupKind kButtonWithoutMode;

// First every row is in use and the message box hidden; then the type's captions, rows,
// message and name. A type outside the list takes the list's `none`, or without one stops
// after the first step. The name is of `data1`; a negative one (nothing on show) leaves
// the name's text as it is. Under a message box with a caption of its own the rows'
// captions and the channel and data-1 fields are hidden (the box covers them).
void relabelGroup(const GroupEditor& editor, const TypeList<GroupKind>& types, int type, int data1,
                  const char* context);

class QObject;
class QSpinBox;

// Connects a spin box's value changes to `onValue`, once per value: Return in a spin box
// reports the value it has just reported again, which would make one edit two writes.
void connectSpinEdits(QSpinBox* spin, QObject* context, std::function<void(int)> onValue);
