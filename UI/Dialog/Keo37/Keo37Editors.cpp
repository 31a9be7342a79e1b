// Editors of single controls (knobs, pads and faders through the selection, the left
// and right buttons, the keys), their relabelling by type, and the commands.
#include "Keo37.h"

#include "GeneralFunctions.h"
#include "MidiCodeText.h"
#include "MIDITranfer.h"
#include "SwitchButton.h"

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

void Keo37::initElementEditors()
{
    const struct {
        QWidget* widget;
        Kind kind;
        std::size_t offset;
    } fields[] = {
        {ui.knob_type, Kind::Knob, offsetof(t_knob, type)},
        {ui.knob_speed, Kind::Knob, offsetof(t_knob, speed)},
        {ui.knob_channel, Kind::Knob, offsetof(t_knob, channel)},
        {ui.knob_data1, Kind::Knob, offsetof(t_knob, data1)},
        {ui.knob_data2, Kind::Knob, offsetof(t_knob, data2)},
        {ui.knob_data3, Kind::Knob, offsetof(t_knob, data3)},
        {ui.pad_type, Kind::Pad, offsetof(t_pad, type)},
        {ui.pad_channel, Kind::Pad, offsetof(t_pad, channel)},
        {ui.pad_data1, Kind::Pad, offsetof(t_pad, data1)},
        {ui.pad_data2, Kind::Pad, offsetof(t_pad, data2)},
        {ui.pad_data3, Kind::Pad, offsetof(t_pad, data3)},
        {ui.pad_led, Kind::Pad, offsetof(t_pad, led)},
        {ui.fader_type, Kind::Fader, offsetof(t_fader, type)},
        {ui.fader_ch, Kind::Fader, offsetof(t_fader, channel)},
        {ui.fader_data1, Kind::Fader, offsetof(t_fader, data1)},
        {ui.fader_data2, Kind::Fader, offsetof(t_fader, data2)},
        {ui.fader_data3, Kind::Fader, offsetof(t_fader, data3)},
    };
    for (const auto& f : fields) {
        m_elementFields.insert(f.widget, {f.kind, static_cast<unsigned int>(f.offset), f.widget});
        if (qobject_cast<QComboBox*>(f.widget))
            connect(f.widget, SIGNAL(currentIndexChanged(int)), this, SLOT(elementCombo(int)));
        else
            connect(f.widget, SIGNAL(valueChanged(int)), this, SLOT(elementSpin(int)));
    }
    connect(ui.pad_color, &QPushButton::clicked, this, &Keo37::padColorClicked);
    connect(ui.pad_sys, &QTextEdit::textChanged, this, &Keo37::padMessageEdited);
    connect(ui.mc_enable, &SwitchButton::toggled, this, &Keo37::keyEnableToggled);
    connect(ui.mc_note, QOverload<int>::of(&QSpinBox::valueChanged), this, &Keo37::keyNoteChanged);

    const struct {
        QWidget* widget;
        std::size_t offset;
    } buttonFields[] = {
        {ui.button_type, offsetof(t_button, type)},
        {ui.button_ch, offsetof(t_button, channel)},
        {ui.button_data1, offsetof(t_button, data1)},
        {ui.button_data2, offsetof(t_button, data2)},
        {ui.button_data3, offsetof(t_button, data3)},
    };
    for (const auto& f : buttonFields) {
        m_buttonFields.insert(f.widget, static_cast<unsigned int>(f.offset));
        if (qobject_cast<QComboBox*>(f.widget))
            connect(f.widget, SIGNAL(currentIndexChanged(int)), this, SLOT(buttonCombo(int)));
        else
            connect(f.widget, SIGNAL(valueChanged(int)), this, SLOT(buttonSpin(int)));
    }
    connect(ui.button_sys, &QTextEdit::textChanged, this, &Keo37::buttonMessageEdited);
}

unsigned int Keo37::elementOffset(Kind kind, int index) const
{
    switch (kind) {
    case Kind::Knob: return knobOffset(index);
    case Kind::Pad: return padOffset(index);
    case Kind::Fader: return faderOffset(index);
    }
    return 0;
}

int Keo37::primaryOf(Kind kind) const
{
    switch (kind) {
    case Kind::Knob: return m_curKnob;
    case Kind::Pad: return m_curPad;
    case Kind::Fader: return m_curFader;
    }
    return -1;
}

QList<int> Keo37::selectionOf(Kind kind) const
{
    switch (kind) {
    case Kind::Knob: return selectedKnobs();
    case Kind::Pad: return selectedPads();
    case Kind::Fader: return selectedFaders();
    }
    return {};
}

void Keo37::elementCombo(int value)
{
    const auto it = m_elementFields.constFind(sender());
    if (it != m_elementFields.constEnd())
        editElement(*it, value);
}

void Keo37::elementSpin(int value)
{
    elementCombo(value);
}

// Stores the value into the primary element, then copies it to every selected element
// in selection order, one one-byte write each.
void Keo37::editElement(const ElementField& field, int value)
{
    const int primary = primaryOf(field.kind);
    if (m_sendEnabled && primary >= 0 && value >= 0) {
        const int r = currentRecord();
        auto* record = reinterpret_cast<unsigned char*>(&m_presets[r]);
        const unsigned char stored = static_cast<unsigned char>(value & 0xFF);
        record[elementOffset(field.kind, primary) + field.offset] = stored;
        for (int index : selectionOf(field.kind)) {
            const unsigned int offset = elementOffset(field.kind, index) + field.offset;
            record[offset] = stored;
            // A device that fails one write is not asked again for the rest.
            if (!writeMirror(m_presetArea, userAddress(r, offset), 1))
                break;
        }
    }
    elementEdited(field.widget);
}

void Keo37::elementEdited(QWidget* widget)
{
    if (widget == ui.knob_type)
        knobTypeChange();
    else if (widget == ui.knob_data1)
        KOVA::setCcStr(ui.knob_cc, static_cast<unsigned char>(ui.knob_data1->value()));
    else if (widget == ui.pad_type || widget == ui.pad_data1)
        padTypeChange();
    else if (widget == ui.fader_type || widget == ui.fader_data1)
        faderTypeChange();
}

void Keo37::buttonCombo(int value)
{
    editButton(sender(), value);
}

void Keo37::buttonSpin(int value)
{
    editButton(sender(), value);
}

void Keo37::editButton(QObject* widget, int value)
{
    const auto it = m_buttonFields.constFind(widget);
    if (it == m_buttonFields.constEnd())
        return;
    if (m_sendEnabled && (m_curButton == 0 || m_curButton == 1) && value >= 0) {
        const unsigned int offset = buttonOffset(m_curButton) + *it;
        reinterpret_cast<unsigned char*>(&m_presets[currentRecord()])[offset] = static_cast<unsigned char>(value);
        writeMirror(m_presetArea, recordAddress(offset), 1);
    }
    if (widget == ui.button_type || widget == ui.button_data1)
        buttonTypeChange();
}

void Keo37::padMessageEdited()
{
    if (!m_sendEnabled || m_curPad < 0)
        return;
    t_sys_big message;
    stringToMidiCode(ui.pad_sys->toPlainText(), &message);
    const int r = currentRecord();
    for (int index : selectedPads()) {
        t_sys_big& stored = m_presets[r].pads[index].sys;
        // A keystroke that completes no byte changes nothing, and writes nothing.
        if (std::memcmp(&stored, &message, sizeof message) == 0)
            continue;
        stored = message;
        if (!writeMirror(m_presetArea, userAddress(r, padOffset(index) + offsetof(t_pad, sys)), sizeof message))
            break;
    }
}

void Keo37::buttonMessageEdited()
{
    if (!m_sendEnabled || (m_curButton != 0 && m_curButton != 1))
        return;
    t_sys_big message;
    stringToMidiCode(ui.button_sys->toPlainText(), &message);
    t_sys_big& stored = m_presets[currentRecord()].buttons[m_curButton].sys;
    if (std::memcmp(&stored, &message, sizeof message) == 0)
        return;
    stored = message;
    writeMirror(m_presetArea, recordAddress(buttonOffset(m_curButton) + offsetof(t_button, sys)), sizeof message);
}

void Keo37::padColorClicked()
{
    if (m_curPad < 0)
        return;
    const t_pad& pad = m_presets[currentRecord()].pads[m_curPad];
    // Every colour the dialog reports goes to the selected pads at once: red, green and
    // blue in one write per pad.
    KOVA::AlertColorSelect(pad.red, pad.green, pad.blue, [this](unsigned char r, unsigned char g, unsigned char b) {
        if (!m_sendEnabled)
            return;
        const int record = currentRecord();
        for (int index : selectedPads()) {
            t_pad& p = m_presets[record].pads[index];
            p.red = r;
            p.green = g;
            p.blue = b;
            if (!writeMirror(m_presetArea, userAddress(record, padOffset(index) + offsetof(t_pad, red)), 3))
                break;
        }
        ui.pad_color->setStyleSheet(QString("background-color:rgb(%1,%2,%3)").arg(r).arg(g).arg(b));
    });
}

void Keo37::keyEnableToggled(bool on)
{
    if (!m_sendEnabled || m_curKey < 0)
        return;
    unsigned char& key = m_presets[currentRecord()].keys[m_curKey];
    key = static_cast<unsigned char>(on ? key | 0x80 : key & 0x7F);
    writeMirror(m_presetArea, recordAddress(keyOffset(m_curKey)), 1);
}

void Keo37::keyNoteChanged(int value)
{
    KOVA::setOctaveStr(ui.mc_note_cc, static_cast<unsigned char>(value & 0x7F));
    if (!m_sendEnabled || m_curKey < 0)
        return;
    unsigned char& key = m_presets[currentRecord()].keys[m_curKey];
    key = static_cast<unsigned char>((key & 0x80) | (value & 0x7F));
    writeMirror(m_presetArea, recordAddress(keyOffset(m_curKey)), 1);
}

// ---------------------------------------------------------------------------
// Relabelling by type

void Keo37::knobTypeChange()
{
    ui.knob_data2_label->setText(tr("Min"));
    ui.knob_data3_label->setText(tr("Max"));
    const int type = ui.knob_type->currentIndex();
    // Aftertouch and Note send no controller number.
    const bool controller = type != 1 && type != 2;
    ui.knob_data1->setEnabled(controller);
    ui.knob_cc->setVisible(controller);
    if (controller)
        KOVA::setCcStr(ui.knob_cc, static_cast<unsigned char>(ui.knob_data1->value()));
    if (type == 3) {
        ui.knob_data2_label->setText(tr("Left"));
        ui.knob_data3_label->setText(tr("Right"));
    }
}

void Keo37::relabelPadOrButton(int type, int data1, bool known, QSpinBox* d1, QSpinBox* d2, QSpinBox* d3,
                               QLabel* l1, QLabel* l2, QLabel* l3, QLabel* name, QTextEdit* message)
{
    for (QSpinBox* s : {d1, d2, d3})
        s->setEnabled(true);
    message->hide();
    const auto names = [&](bool note) {
        name->show();
        if (!known)
            return;
        if (note)
            KOVA::setOctaveStr(name, static_cast<unsigned char>(data1));
        else
            KOVA::setCcStr(name, static_cast<unsigned char>(data1));
    };
    switch (type) {
    case 0:   // Note
        l1->setText(tr("Note"));
        l2->setText(tr("MinVel"));
        l3->setText(tr("MaxVel"));
        names(true);
        break;
    case 1:   // CC Toggle
        l1->setText(tr("CC"));
        l2->setText(tr("Value1"));
        l3->setText(tr("Value2"));
        names(false);
        break;
    case 2:   // Momentary
        l1->setText(tr("CC"));
        l2->setText(tr("Up"));
        l3->setText(tr("Down"));
        names(false);
        break;
    case 3:   // Program
        l1->setText(tr("LSB"));
        l2->setText(tr("MSB"));
        l3->setText(tr("Program"));
        name->hide();
        break;
    case 4:   // MCP: a fixed note, nothing to set
        l1->setText(tr("Note"));
        names(true);
        for (QSpinBox* s : {d1, d2, d3})
            s->setEnabled(false);
        break;
    case 5:   // Custom
    case 6:   // Comb MCP
        l1->setText(QString());
        l2->setText(tr("Sysex"));
        l3->setText(QString());
        message->show();
        break;
    default:
        break;
    }
}

void Keo37::padTypeChange()
{
    const bool known = m_curPad >= 0;
    const int data1 = known ? m_presets[currentRecord()].pads[m_curPad].data1 : 0;
    relabelPadOrButton(ui.pad_type->currentIndex(), data1, known, ui.pad_data1, ui.pad_data2, ui.pad_data3,
                       ui.pad_data1_label, ui.pad_data2_label, ui.pad_data3_label, ui.pad_cc, ui.pad_sys);
}

void Keo37::buttonTypeChange()
{
    const bool known = m_curButton == 0 || m_curButton == 1;
    const int data1 = known ? m_presets[currentRecord()].buttons[m_curButton].data1 : 0;
    relabelPadOrButton(ui.button_type->currentIndex(), data1, known, ui.button_data1, ui.button_data2,
                       ui.button_data3, ui.button_data1_label, ui.button_data2_label, ui.button_data3_label,
                       ui.button_cc, ui.button_sys);
}

void Keo37::faderTypeChange()
{
    for (QSpinBox* s : {ui.fader_data1, ui.fader_data2, ui.fader_data3})
        s->setEnabled(true);
    ui.fader_cc->show();
    const int type = ui.fader_type->currentIndex();
    // A controller sweeps between two values; aftertouch and notes name a note.
    const bool note = type == 1 || type == 2;
    ui.fader_data1_label->setText(note ? tr("Note") : tr("CC"));
    ui.fader_data2_label->setText(tr("Min"));
    ui.fader_data3_label->setText(tr("Max"));
    if (m_curFader < 0)
        return;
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
    connect(ui.btn_save, &QPushButton::clicked, this, [this] { saveConfig(); });
    connect(ui.btn_export, &QPushButton::clicked, this, [this] {
        ExportConfig("KEO37 File(*.keo37)", reinterpret_cast<char*>(&m_presets[currentRecord()]), kRecordSize);
    });
    connect(ui.btn_import, &QPushButton::clicked, this, [this] { importPreset(); });
    connect(ui.btn_import_sys, &QPushButton::clicked, this, [this] { importSysEx(); });
    // No factory image exists for these keyboards: the button does nothing.
    connect(ui.btn_resetFactory, &QPushButton::clicked, this, [] {});
    connect(ui.patch_ch, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Keo37::patchChosen);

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
    const int r = currentRecord();
    ImprotConfig("KEO37 File(*.keo37)", reinterpret_cast<char*>(&m_presets[r]), kRecordSize, [this, r] {
        const bool written = writeMirror(m_presetArea, userAddress(r, 0), kRecordSize);
        if (written)
            changePreset();
        return written;
    });
}

void Keo37::importSysEx()
{
    ImprotConfig("SYX File(*.syx)", [this](char* data, int size) {
        return sendRawSysEx(reinterpret_cast<const unsigned char*>(data), static_cast<unsigned int>(size));
    });
}

QString Keo37::patchPath(int index) const
{
    return KOVA::GetAppDir() + QString("rom1b/%1.syx").arg(m_patchNames.value(index));
}

void Keo37::patchChosen(int index)
{
    if (index < 1 || index > m_patchNames.size())
        return;
    QFile file;
    if (!KOVA::OpenFile(&file, patchPath(index - 1), QIODevice::ReadOnly, 1)) {
        KOVA::AlertMsg(ALERT_ERR, tr("File format error!"), "Hint");
        return;
    }
    const QByteArray bank = file.readAll();
    file.close();
    const PollHold hold(this);
    sendRawSysEx(reinterpret_cast<const unsigned char*>(bank.constData()), static_cast<unsigned int>(bank.size()));
}

bool Keo37::sendRawSysEx(const unsigned char* data, unsigned int length)
{
    // The link copies a raw message into its output buffer: a longer one would not fit.
    if (length > CMIDITranfer::kMaxRawMessage) {
        qWarning() << "raw SysEx of" << length << "bytes refused";
        KOVA::AlertMsg(ALERT_ERR,
                       tr("The SysEx data is too long to send: %1 bytes, the connection carries at most %2 bytes.")
                           .arg(length)
                           .arg(CMIDITranfer::kMaxRawMessage),
                       "Hint");
        return false;
    }
    if (m_usb->send_sysex_code(data, length))
        return true;
    // An empty message is simply not sent; anything else the link refused says why.
    if (length > 0) {
        QString reason = QString::fromStdString(m_usb->port().transport().get_last_error());
        qWarning() << "raw SysEx of" << length << "bytes not sent:" << reason;
        if (reason.isEmpty())
            reason = tr("the MIDI output did not take it");
        KOVA::AlertMsg(ALERT_ERR, tr("The SysEx data could not be sent: %1").arg(reason), "Hint");
    }
    return false;
}
