/*
 * Describes, for each message type, how a knob editor or a pad/button group editor is labelled,
 * and applies that description. The tables give, for each type index, either whether a knob uses a
 * controller row and whether min/max read as left/right, or a group's three captions, what its
 * name label shows, which rows it uses and whether a message box covers them. relabelKnob and
 * relabelGroup look the type up in a TypeList, hide or disable the unused rows according to the
 * list's UnusedRows mode, and then set the captions and the name label. connectSpinEdits passes a
 * spin box value on only when it differs from the last one.
 */
#include "ControlGroups.h"

#include "MidiMonitor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <memory>

// The tables hold source texts; each dialog lists the ones it shows in its own context.
const KnobKind kKnobKinds[4] = {{true, false}, {false, false}, {false, false}, {true, true}};
const KnobKind kSmallKnobKinds[3] = {{true, false}, {false, false}, {true, true}};

const GroupKind kPadKinds[7] = {
    {{"Note", "MinVel", "MaxVel"}, NameOf::Note, RowsAll, false},
    {{"CC", "Value1", "Value2"}, NameOf::Controller, RowsAll, false},
    {{"CC", "Up", "Down"}, NameOf::Controller, RowsAll, false},
    {{"LSB", "MSB", "Program"}, NameOf::None, RowsAll, false},
    // A note only: channel and the two values are not sent.
    {{"Note", nullptr, nullptr}, NameOf::Note, RowData1, false},
    // The message box lies over the value rows.
    {{"", "Sysex", ""}, NameOf::Kept, RowsAll, true},
    {{"", "Sysex", ""}, NameOf::Kept, RowsAll, true},
};

// Index 4 uses no rows at all, so every row is hidden or disabled for it.
const GroupKind kKeo37PadKinds[7] = {
    kPadKinds[0],
    kPadKinds[1],
    kPadKinds[2],
    kPadKinds[3],
    {{"Note", nullptr, nullptr}, NameOf::Note, 0, false},
    kPadKinds[5],
    kPadKinds[6],
};

// Five kinds: index 4 here is the message kind, which is index 5 in the full pad table.
const GroupKind kPocketPadKinds[5] = {
    kPadKinds[0],
    kPadKinds[1],
    kPadKinds[2],
    kPadKinds[3],
    kPadKinds[5],
};

const GroupKind kButtonKinds[6] = {
    {{"CC", "Value1", "Value2"}, NameOf::Controller, RowChannel | RowData1 | RowData2, false},
    {{"CC", "Value1", "Value2"}, NameOf::Controller, RowsAll, false},
    {{"CC", "Value1", "Value2"}, NameOf::Controller, RowsAll, false},
    {{"LSB", "MSB", "Program"}, NameOf::None, RowsAll, false},
    // The name keeps its last text under the message box, which covers it.
    {{"CC", "Value1", "Value2"}, NameOf::Kept, 0, true},
    {{"Note", nullptr, nullptr}, NameOf::Note, RowData1, false},
};

// A single kind, kept apart from the indexed button tables.
const GroupKind kButtonWithoutMode = {{"CC", "Value1", "Value2"}, NameOf::Controller, RowsAll, false};

namespace {

QString tr(const char* context, const char* text)
{
    // An empty source text gives an empty string without a catalogue lookup, so the empty captions
    // of the message kinds clear their labels.
    return text[0] ? QCoreApplication::translate(context, text) : QString();
}

void setVisible(QWidget* w, bool on)
{
    if (w)
        w->setVisible(on);
}

void setEnabled(QWidget* w, bool on)
{
    if (w)
        w->setEnabled(on);
}

// A row (caption and field) in use or not, as the family shows it.
void useRow(QLabel* caption, QWidget* field, bool used, UnusedRows unused)
{
    if (unused == UnusedRows::Hidden) {
        setVisible(caption, used);
        setVisible(field, used);
    } else {
        // In disabled mode the caption stays as it is and only the field changes.
        setEnabled(field, used);
    }
}

void showName(QLabel* label, NameOf name, int number)
{
    // A Kept name is left entirely as the last edit set it.
    if (!label || name == NameOf::Kept)
        return;
    label->setVisible(name != NameOf::None);
    // A negative number leaves the label visible with its old text.
    if (name == NameOf::None || number < 0)
        return;
    // Values above 255 are clamped, so 300 is shown as 255.
    const auto value = static_cast<unsigned char>(qMin(number, 255));
    if (name == NameOf::Note)
        KOVA::setOctaveStr(label, value);
    else
        KOVA::setCcStr(label, value);
}

} // namespace

void relabelKnob(const KnobEditor& e, const TypeList<KnobKind>& types, int type, int cc, const char* context)
{
    // Min and Max are set first, so a type that lacks left/right, or an unknown type, puts back
    // the plain captions.
    e.lblMin->setText(tr(context, "Min"));
    e.lblMax->setText(tr(context, "Max"));
    const KnobKind* kind = types.find(type);
    if (!kind)
        return;
    // In disabled mode useRow only enables or disables, so the row is made visible here in case an
    // earlier mode hid it.
    if (types.unused == UnusedRows::Disabled) {
        setVisible(e.lblCc, true);
        e.sbCc->setVisible(true);
    }
    useRow(e.lblCc, e.sbCc, kind->controller, types.unused);
    showName(e.lblName, kind->controller ? NameOf::Controller : NameOf::None, cc);
    if (kind->leftRight) {
        e.lblMin->setText(tr(context, "Left"));
        e.lblMax->setText(tr(context, "Right"));
    }
}

void relabelGroup(const GroupEditor& e, const TypeList<GroupKind>& types, int type, int data1, const char* context)
{
    const GroupKind* kind = types.find(type);
    // An unknown type counts as using every row, with no message box.
    const unsigned char rows = kind ? kind->rows : static_cast<unsigned char>(RowsAll);
    const bool message = kind && kind->message;
    useRow(e.lblChannel, e.channel, rows & RowChannel, types.unused);
    for (int i = 0; i < 3; ++i)
        useRow(e.caption[i], e.field[i], rows & (RowData1 << i), types.unused);
    setVisible(e.message, message);
    if (e.lblMessage) {
        setVisible(e.lblMessage, message);
        if (types.unused == UnusedRows::Disabled) {
            // With a message shown, the channel row, the first field and all three captions are
            // hidden; otherwise they are shown again.
            for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), e.channel, static_cast<QWidget*>(e.caption[0]),
                               e.field[0], static_cast<QWidget*>(e.caption[1]), static_cast<QWidget*>(e.caption[2])})
                setVisible(w, !message);
        }
    }
    if (!kind)
        return;
    for (int i = 0; i < 3; ++i) {
        // A null caption keeps the label's previous text.
        if (kind->caption[i] && e.caption[i])
            e.caption[i]->setText(tr(context, kind->caption[i]));
    }
    showName(e.name, kind->name, data1);
    // A Kept name under a message box is shown again after the hiding above.
    if (kind->name == NameOf::Kept && kind->message && e.lblMessage)
        setVisible(e.name, true);
}

void connectSpinEdits(QSpinBox* spin, QObject* context, std::function<void(int)> onValue)
{
    // Return in a spin box reports the value it already reported once more: one edit
    // must make one write.
    auto last = std::make_shared<int>(spin->value());
    QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), context,
                     [last, onValue = std::move(onValue)](int value) {
                         if (value == *last)
                             return;
                         *last = value;
                         onValue(value);
                     });
}
