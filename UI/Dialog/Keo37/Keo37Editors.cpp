// Editors of single controls (knobs, pads and faders through the selection, the left
// and right buttons, the keys), their relabelling by type, and the commands.
#include "Keo37.h"

#include "ControlGroups.h"
#include "DeviceCoding.h"
#include "GeneralFunctions.h"
#include "MidiCodeText.h"
#include "MIDITranfer.h"
#include "SwitchButton.h"

#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtDebug>

#include <cstring>

using namespace keo37;

namespace {

// Texts the shared relabelling shows in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("Keo37", "Left"), QT_TRANSLATE_NOOP("Keo37", "Right"),
             QT_TRANSLATE_NOOP("Keo37", "Min"), QT_TRANSLATE_NOOP("Keo37", "Max"),
             QT_TRANSLATE_NOOP("Keo37", "CC"), QT_TRANSLATE_NOOP("Keo37", "Note"),
             QT_TRANSLATE_NOOP("Keo37", "MinVel"), QT_TRANSLATE_NOOP("Keo37", "MaxVel"),
             QT_TRANSLATE_NOOP("Keo37", "Value1"), QT_TRANSLATE_NOOP("Keo37", "Value2"),
             QT_TRANSLATE_NOOP("Keo37", "Up"), QT_TRANSLATE_NOOP("Keo37", "Down"),
             QT_TRANSLATE_NOOP("Keo37", "LSB"), QT_TRANSLATE_NOOP("Keo37", "MSB"),
             QT_TRANSLATE_NOOP("Keo37", "Program"), QT_TRANSLATE_NOOP("Keo37", "Sysex"));

} // namespace

// Knob, pad and fader fields are shown from the primary element and copied to the
// effective selection, one write per element in selection order; button fields go to
// the current button, key fields to the current key.
void Keo37::initElementEditors()
{
    // Every bound field below is in the preset area, so every address the closures produce is a
    // userAddress of the record currentRecord() names at the moment the field is used.
    const int u = m_presetArea;
    // shownElement and editedElements return closures that are evaluated at each fill and each
    // write, not now, so a later change of preset, primary element or selection takes effect
    // without binding the editors again.
    const auto knob = shownElement([this] { return m_curKnob; }, knobOffset);
    const auto knobs = editedElements([this] { return selectedKnobs(); }, knobOffset);
    const auto pad = shownElement([this] { return m_curPad; }, padOffset);
    const auto pads = editedElements([this] { return selectedPads(); }, padOffset);
    const auto fader = shownElement([this] { return m_curFader; }, faderOffset);
    const auto faders = editedElements([this] { return selectedFaders(); }, faderOffset);
    // Only 0 (Left) and 1 (Right) index buttons[]; any other m_curButton gives the shown closure a
    // primary of -1 and the edited closure an empty list, so a button edit writes nothing.
    const auto validButton = [this] { return m_curButton == 0 || m_curButton == 1; };
    // With a primary of -1, shownElement falls back to element offset 0, so the shown address is
    // the start of the current record rather than a button.
    const auto button = shownElement([this, validButton] { return validButton() ? m_curButton : -1; },
                                     buttonOffset);
    const auto buttons = editedElements([this, validButton] { return validButton() ? QList<int>{m_curButton} : QList<int>{}; },
                                        buttonOffset);
    const auto key = shownElement([this] { return m_curKey; }, keyOffset);
    // A negative m_curKey gives an empty list and so no writes, while the shown side receives
    // m_curKey as it is.
    const auto keys = editedElements([this] { return m_curKey >= 0 ? QList<int>{m_curKey} : QList<int>{}; },
                                     keyOffset);

    // Builds one SelectedField: area u, the field's offset inside an element, its coding, and the
    // element addresses from records. Capacity is nonzero only for a Message field, where it is
    // the size of the message's data array; the other codings pass 0.
    const auto element = [u](unsigned int offset, std::function<QVector<unsigned int>()> records,
                             FieldCoding coding = FieldCoding::Byte) {
        const unsigned int capacity = coding == FieldCoding::Message ? sizeof(t_sys_big::data) : 0;
        return SelectedField{{u, offset, coding, capacity}, std::move(records)};
    };
    // Shows the controller name of the value now in knob_data1 next to it; the spin box value is
    // narrowed to one byte first.
    const auto knobName = [this] { KOVA::setCcStr(ui.knob_cc, static_cast<unsigned char>(ui.knob_data1->value())); };
    const auto relabelKnob = [this] { knobTypeChange(); };
    const auto relabelPad = [this] { padTypeChange(); };
    const auto relabelFader = [this] { faderTypeChange(); };
    const auto relabelButton = [this] { buttonTypeChange(); };
    const auto noteName = [this] { showKeyNote(); };

    // The optional last argument of bindEditor is an action tied to that field; for the type
    // fields it relabels the editor for the new type.
    bindEditor(ui.knob_type, element(offsetof(t_knob, type), knobs), knob, relabelKnob);
    bindEditor(ui.knob_speed, element(offsetof(t_knob, speed), knobs), knob);
    bindEditor(ui.knob_channel, element(offsetof(t_knob, channel), knobs), knob);
    bindEditor(ui.knob_data1, element(offsetof(t_knob, data1), knobs), knob, knobName);
    bindEditor(ui.knob_data2, element(offsetof(t_knob, data2), knobs), knob);
    bindEditor(ui.knob_data3, element(offsetof(t_knob, data3), knobs), knob);
    // Both type and data1 relabel the pad editor, because padTypeChange reads data1 from the
    // mirror to name the note or controller.
    bindEditor(ui.pad_type, element(offsetof(t_pad, type), pads), pad, relabelPad);
    bindEditor(ui.pad_channel, element(offsetof(t_pad, channel), pads), pad);
    bindEditor(ui.pad_data1, element(offsetof(t_pad, data1), pads), pad, relabelPad);
    bindEditor(ui.pad_data2, element(offsetof(t_pad, data2), pads), pad);
    bindEditor(ui.pad_data3, element(offsetof(t_pad, data3), pads), pad);
    // Colour coding starts at red and covers red, green and blue together. The button is only
    // bound for display; clicks go to padColorClicked, which picks and writes the colour.
    bindField(ui.pad_color, element(offsetof(t_pad, red), pads, FieldCoding::Colour), pad);
    connect(ui.pad_color, &QPushButton::clicked, this, &Keo37::padColorClicked);
    bindEditor(ui.pad_led, element(offsetof(t_pad, led), pads), pad);
    bindEditor(ui.pad_sys, element(offsetof(t_pad, sys), pads, FieldCoding::Message), pad);
    // Both key editors address offset 0 of the same key byte (bit 7 enabled, bits 0-6 note); the
    // KeyFlag and KeyNote codings pick which bits each one reads and writes.
    bindEditor(ui.mc_enable, element(0, keys, FieldCoding::KeyFlag), key);
    bindEditor(ui.mc_note, element(0, keys, FieldCoding::KeyNote), key, noteName);

    // As with pads, fader type and data1 both relabel, since faderTypeChange names data1 as a note
    // or a controller.
    bindEditor(ui.fader_type, element(offsetof(t_fader, type), faders), fader, relabelFader);
    bindEditor(ui.fader_ch, element(offsetof(t_fader, channel), faders), fader);
    bindEditor(ui.fader_data1, element(offsetof(t_fader, data1), faders), fader, relabelFader);
    bindEditor(ui.fader_data2, element(offsetof(t_fader, data2), faders), fader);
    bindEditor(ui.fader_data3, element(offsetof(t_fader, data3), faders), fader);
    bindEditor(ui.button_type, element(offsetof(t_button, type), buttons), button, relabelButton);
    bindEditor(ui.button_ch, element(offsetof(t_button, channel), buttons), button);
    bindEditor(ui.button_data1, element(offsetof(t_button, data1), buttons), button, relabelButton);
    bindEditor(ui.button_data2, element(offsetof(t_button, data2), buttons), button);
    bindEditor(ui.button_data3, element(offsetof(t_button, data3), buttons), button);
    // The button's message field sits at offset 5 of t_button and is bounded by the same capacity
    // as the pad message.
    bindEditor(ui.button_sys, element(offsetof(t_button, sys), buttons, FieldCoding::Message), button);
}

std::function<unsigned int()> Keo37::shownElement(std::function<int()> primary, unsigned int (*offset)(int)) const
{
    // primary is moved into the closure; it is called again on every use, so the address follows
    // the current primary.
    return [this, primary = std::move(primary), offset] {
        const int index = primary();
        // Example: primary knob 9 in record 2 gives 2 * 18,915 + 182 + 9 * 6 = 38,066.
        return userAddress(currentRecord(), index >= 0 ? offset(index) : 0);
    };
}

std::function<QVector<unsigned int>()> Keo37::editedElements(std::function<QList<int>()> selection,
                                                             unsigned int (*offset)(int)) const
{
    return [this, selection = std::move(selection), offset] {
        QVector<unsigned int> records;
        // One address per selected element, in the order the selection lists them; an empty
        // selection gives no writes.
        for (int index : selection())
            records << userAddress(currentRecord(), offset(index));
        return records;
    };
}

void Keo37::padColorClicked()
{
    // Without a primary pad there is no colour to show, so no picker opens.
    if (m_curPad < 0)
        return;
    // Every colour the dialog reports goes to the pads selected when it opened: red, green
    // and blue in one write per pad.
    const int r = currentRecord();
    // The target addresses are worked out once, here, from the current record and selection; each
    // points at the pad's red byte.
    QVector<unsigned int> targets;
    for (int index : selectedPads())
        targets << userAddress(r, padOffset(index) + offsetof(t_pad, red));
    // The second argument is the primary pad's red address; the callback repaints the swatch from
    // the mirror's primary pad after a colour is applied.
    pickColour(m_presetArea, userAddress(r, padOffset(m_curPad) + offsetof(t_pad, red)), targets, [this] {
        const t_pad& pad = m_presets[currentRecord()].pads[m_curPad];
        ui.pad_color->setStyleSheet(colourSheet(pad.red, pad.green, pad.blue));
    });
}

// ---------------------------------------------------------------------------
// Relabelling by type

void Keo37::knobTypeChange()
{
    // A type the list lacks shows as a controller.
    const int type = ui.knob_type->currentIndex();
    // The type is limited to 0..3: an index of -1 (nothing chosen) or 4 shows as type 0, a
    // controller.
    relabelKnob({nullptr, ui.knob_data1, ui.knob_cc, ui.knob_data2_label, ui.knob_data3_label},
                typeList(kKnobKinds, UnusedRows::Disabled), type >= 0 && type < 4 ? type : 0,
                ui.knob_data1->value(), "Keo37");
}

void Keo37::padTypeChange()
{
    // Without a primary pad the name keeps its text.
    const int data1 = m_curPad >= 0 ? m_presets[currentRecord()].pads[m_curPad].data1 : -1;
    relabelGroup({nullptr, nullptr, {ui.pad_data1_label, ui.pad_data2_label, ui.pad_data3_label},
                  {ui.pad_data1, ui.pad_data2, ui.pad_data3}, ui.pad_cc, nullptr, ui.pad_sys},
                 typeList(kKeo37PadKinds, UnusedRows::Disabled), ui.pad_type->currentIndex(), data1, "Keo37");
}

void Keo37::buttonTypeChange()
{
    // Only buttons 0 and 1 exist in the record; any other value reads nothing from the mirror.
    const bool known = m_curButton == 0 || m_curButton == 1;
    const int data1 = known ? m_presets[currentRecord()].buttons[m_curButton].data1 : -1;
    relabelGroup({nullptr, nullptr, {ui.button_data1_label, ui.button_data2_label, ui.button_data3_label},
                  {ui.button_data1, ui.button_data2, ui.button_data3}, ui.button_cc, nullptr, ui.button_sys},
                 typeList(kKeo37PadKinds, UnusedRows::Disabled), ui.button_type->currentIndex(), data1, "Keo37");
}

void Keo37::faderTypeChange()
{
    // Every fader type uses all three values and the name, so the fields are enabled and the name
    // shown on each relabel.
    for (QSpinBox* s : {ui.fader_data1, ui.fader_data2, ui.fader_data3})
        s->setEnabled(true);
    ui.fader_cc->show();
    const int type = ui.fader_type->currentIndex();
    // A controller sweeps between two values; aftertouch and notes name a note.
    const bool note = type == 1 || type == 2;
    ui.fader_data1_label->setText(note ? tr("Note") : tr("CC"));
    ui.fader_data2_label->setText(tr("Min"));
    ui.fader_data3_label->setText(tr("Max"));
    // The labels follow the type even without a primary fader; the name needs the primary's data1
    // from the mirror.
    if (m_curFader < 0)
        return;
    // data1 comes from the mirror, not the spin box; types 1 and 2 show it as a note, the others
    // as a controller number.
    const unsigned char data1 = m_presets[currentRecord()].faders[m_curFader].data1;
    if (note)
        KOVA::setOctaveStr(ui.fader_cc, data1);
    else
        KOVA::setCcStr(ui.fader_cc, data1);
}

// ---------------------------------------------------------------------------
// Custom message text

QString Keo37::midiCodeToString(const t_sys_big& message)
{
    // The array size is passed along with len, bounding the text to the message's storage.
    return MidiCodeText::toText(message.data, message.len, sizeof message.data);
}

void Keo37::stringToMidiCode(QString text, t_sys_big* message)
{
    MidiCodeText::textToRecord(text, message);
}

// ---------------------------------------------------------------------------
// Commands: save, preset files, SysEx files, preset banks, calibration

void Keo37::initCommands()
{
    connect(ui.btn_midi_clear, &QPushButton::clicked, ui.txtEdit_midiCodeView, &QPlainTextEdit::clear);
    connect(ui.btn_save, &QPushButton::clicked, this, [this] { Save_0(FLASH_USER); });
    connect(ui.btn_export, &QPushButton::clicked, this, [this] {
        // Exports only the current record's 18,915 bytes, its controls and its pattern, as raw
        // bytes.
        ExportConfig("KEO37 File(*.keo37)", reinterpret_cast<char*>(&m_presets[currentRecord()]), kRecordSize);
    });
    connect(ui.btn_import, &QPushButton::clicked, this, [this] { importPreset(); });
    connect(ui.btn_import_sys, &QPushButton::clicked, this, [this] { importSysEx(); });
    // No factory image exists for these keyboards: the button does nothing.
    connect(ui.btn_resetFactory, &QPushButton::clicked, this, [] {});
    // The combo's index goes to patchChosen, which treats index 0 as no bank.
    connect(ui.patch_ch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Keo37::patchChosen);

    // Views without an element pass -1; Left and Right pass 0 and 1, the indexes the button editor
    // addresses.
    connect(ui.btn_pitch, &QPushButton::clicked, this, [this] { switchView(ui.btn_pitch, VIEW_PITCH, -1); });
    connect(ui.btn_mod, &QPushButton::clicked, this, [this] { switchView(ui.btn_mod, VIEW_MOD, -1); });
    connect(ui.btn_rep, &QPushButton::clicked, this, [this] { switchView(ui.btn_rep, VIEW_REPEAT, -1); });
    connect(ui.btn_pedal, &QPushButton::clicked, this, [this] { switchView(ui.btn_pedal, VIEW_PEDAL, -1); });
    connect(ui.btn_arp, &QPushButton::clicked, this, [this] { switchView(ui.btn_arp, VIEW_ARP, -1); });
    connect(ui.btn_sc, &QPushButton::clicked, this, [this] { switchView(ui.btn_sc, VIEW_SCALE, -1); });
    connect(ui.btn_ch, &QPushButton::clicked, this, [this] { switchView(ui.btn_ch, VIEW_CHORD, -1); });
    connect(ui.btn_left, &QPushButton::clicked, this, [this] { switchView(ui.btn_left, VIEW_BUTTON, 0); });
    connect(ui.btn_right, &QPushButton::clicked, this, [this] { switchView(ui.btn_right, VIEW_BUTTON, 1); });
    connect(ui.btn_patch, &QPushButton::clicked, this, [this] { switchView(ui.btn_patch, VIEW_PATCH, -1); });
    connect(ui.btn_pad_switch, &QPushButton::clicked, this, [this] { switchPadGroup(); });
    connect(ui.btn_knob_switch, &QPushButton::clicked, this, [this] { switchKnobGroup(); });
    connect(ui.btn_fader_switch, &QPushButton::clicked, this, [this] { switchFaderGroup(); });
    connect(ui.btn_seq, &QPushButton::clicked, this, [this] { openSequencer(); });
}

void Keo37::importPreset()
{
    // A file of any other size than one record is refused before anything is read.
    importIntoMirror("KEO37 File(*.keo37)", m_presetArea, userAddress(currentRecord(), 0), kRecordSize,
                     [this] { changePreset(); });
}

void Keo37::importSysEx()
{
    // The link sends a raw message from a buffer of its own: a longer file is refused
    // before it is read.
    const qint64 limit = CMIDITranfer::kMaxRawMessage;
    // Files longer than the raw-message limit go to the second callback instead of being read.
    ImprotConfig("SYX File(*.syx)", limit,
                 [this](char* data, int size) {
                     return sendSysExFile(reinterpret_cast<const unsigned char*>(data), size);
                 },
                 [this](qint64 size) {
                     tooLongToSend(size);
                     // The size message from tooLongToSend is followed by the general
                     // import-failed alert.
                     KOVA::AlertMsg(ALERT_ERR, m_files.importFailed, "Hint");
                 });
}

bool Keo37::sendSysExFile(const unsigned char* data, qint64 size)
{
    // A stray status byte would reach the device as a command of its own (FF resets it).
    if (!DeviceCoding::isSysExMessages(data, size)) {
        qWarning() << "SysEx file of" << size << "bytes is not a series of complete F0 ... F7 messages";
        return false;
    }
    // The size was already checked against the link's limit, so the cast to unsigned int cannot
    // shrink it.
    return sendRawSysEx(data, static_cast<unsigned int>(size));
}

void Keo37::tooLongToSend(qint64 length)
{
    qWarning() << "raw SysEx of" << length << "bytes refused";
    KOVA::AlertMsg(ALERT_ERR,
                   tr("The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.")
                       .arg(length)
                       .arg(CMIDITranfer::kMaxRawMessage),
                   "Hint");
}

QString Keo37::patchPath(int index) const
{
    return KOVA::GetAppDir() + QString("rom1b/%1.syx").arg(m_patchNames.value(index));
}

void Keo37::patchChosen(int index)
{
    // Combo index 1 is bank 0, so indexes 1..size map to banks 0..size-1; index 0 and anything out
    // of range send nothing.
    if (index < 1 || index > m_patchNames.size())
        return;
    QFile file;
    if (!KOVA::OpenFile(&file, patchPath(index - 1), QIODevice::ReadOnly, 1)) {
        KOVA::AlertMsg(ALERT_ERR, tr("File format error!"), "Hint");
        return;
    }
    const qint64 size = file.size();
    // The size is checked before readAll, so an oversized bank is never loaded into memory.
    if (size > qint64(CMIDITranfer::kMaxRawMessage)) {
        file.close();
        tooLongToSend(size);
        return;
    }
    const QByteArray bank = file.readAll();
    file.close();
    const auto* data = reinterpret_cast<const unsigned char*>(bank.constData());
    // Only whole F0 ... F7 messages reach the device, the same rule sendSysExFile keeps.
    if (!DeviceCoding::isSysExMessages(data, bank.size())) {
        qWarning() << "preset bank" << patchPath(index - 1) << "is not System Exclusive";
        KOVA::AlertMsg(ALERT_ERR, tr("File format error!"), "Hint");
        return;
    }
    // hold lives until the function returns, so it covers the whole send.
    const PollHold hold(this);
    // The result is not checked: sendRawSysEx already reports every failure itself.
    sendRawSysEx(data, static_cast<unsigned int>(bank.size()));
}

bool Keo37::sendRawSysEx(const unsigned char* data, unsigned int length)
{
    // The link copies a raw message into its output buffer: a longer one would not fit.
    if (length > CMIDITranfer::kMaxRawMessage) {
        tooLongToSend(length);
        return false;
    }
    if (m_usb->send_sysex_code(data, length))
        return true;
    // An empty message is simply not sent; anything else the link refused says why.
    if (length > 0) {
        // The transport's last error is the only reason available; when it is empty, a general
        // text replaces it.
        QString reason = QString::fromStdString(m_usb->port().transport().get_last_error());
        qWarning() << "raw SysEx of" << length << "bytes not sent:" << reason;
        if (reason.isEmpty())
            reason = tr("the MIDI output did not take it");
        KOVA::AlertMsg(ALERT_ERR, tr("The SysEx data could not be sent: %1").arg(reason), "Hint");
    }
    return false;
}
