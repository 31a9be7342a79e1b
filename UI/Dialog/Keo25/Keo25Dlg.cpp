/*
 * Dialog that edits a KEO25's global settings and its presets through two byte mirrors, m_global
 * and m_presets. The mirrors are registered with the base view as areas, and each widget is bound
 * to an area, an offset and a coding. Most widget signals end in editField(sender()), which uses
 * those bindings to write the widget's value back. Preset fields are addressed through the preset
 * the list shows. The poll follows the device's current preset. After a read or a preset change,
 * refresh and fillView fill the widgets again from the mirrors.
 */
#include "Keo25Dlg.h"

#include "DeviceCoding.h"
#include "GeneralFunctions.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <cstring>

namespace {

// Filled with three arg calls for red, green and blue; a pad of (255, 0, 0) gives
// QPushButton{background-color:rgb(255,0,0)}.
const QString kColorSheet = QStringLiteral("QPushButton{background-color:rgb(%1,%2,%3)}");

// Linear scan comparing the pointer stored in each entry's member against sender. It gives the
// first matching index, or -1 when no entry holds that widget; callers return on a negative
// result.
template <typename Entry, typename Field>
int indexOfSender(const QList<Entry>& entries, Field Entry::*field, const QObject* sender)
{
    // Cost grows with the entry count, which is fine for per-click lookups.
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].*field == sender)
            return i;
    }
    return -1;
}

} // namespace

Keo25Dlg::Keo25Dlg(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags f)
    : BaseProductView(usb, parent, f)
    , m_colorPad(0)
    , m_colorDialog(nullptr)
    , m_styleHover("QPushButton{border:2px solid rgb(255, 255, 255);}")
    , m_styleBankA("QPushButton{border:2px solid rgb(0, 255, 255);}")
    , m_styleBankB("QPushButton{border:2px solid rgb(0, 0, 255);}")
    , m_styleKeyOff("QPushButton{border:1px solid rgb(51, 234, 184);background-color:rgb(0, 0, 0);"
                    "border-radius:0;color:rgb(51, 234, 184);}"
                    "QPushButton::hover{border:1px solid rgb(255, 255, 255);color:rgb(255, 255, 255);}")
    , m_styleKeyOn("QPushButton{border:1px solid rgb(51, 234, 184);background-color: rgb(0, 0, 0);"
                   "border-radius:0;color:rgb(255, 255, 255);}"
                   "QPushButton::hover{border:1px solid rgb(255, 255, 255);color:rgb(255, 255, 255);}")
{
    // Nothing is shown from the mirrors before a read has filled them.
    std::memset(&m_global, 0, sizeof(m_global));
    // Zeroes every preset record, so widgets show zeros until a read arrives.
    std::memset(m_presets, 0, sizeof(m_presets));
    // Reference colours, indexed 0..9 by colorToEnum and enumToColor.
    static const unsigned char palette[10][3] = {
        {255, 110, 255}, {0, 0, 255}, {0, 255, 0}, {255, 150, 100}, {0, 255, 255},
        {0, 200, 60}, {255, 100, 0}, {55, 255, 100}, {255, 255, 0}, {255, 0, 0},
    };
    // Copies sizeof(m_palette) bytes, so the member must have the same shape as this 10 by 3
    // table.
    std::memcpy(m_palette, palette, sizeof(m_palette));

    // The id returned here is the handle later passed to bindField, writeMirror, addPollRange and
    // writeColour for this block.
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, kGlobalSize);
    m_presetArea = addArea(FLASH_USER, m_presets, kPresetsSize);
    usePlainMessages("Keo25Dlg");
    // Export and import share one settings key.
    m_files.exportKey = m_files.importKey = "/Config/KEO25_EXPORT_DIR";
    m_files.exportCaption = "Save config";
    m_files.importCaption = "Open config";
    m_files.exported = tr("Export success!");
    m_files.exportFailed = tr("Export failure!");
    m_files.imported = tr("Import success!");
    // A wrong-sized file and any other import failure show the same message.
    m_files.importFailed = m_files.wrongSize = tr("Import failure!");
    // The poll follows the global block and the keybed bytes of the current preset.
    addPollRange(m_globalArea, kGlobalSize);
    // The start address is recomputed from currentPreset by the lambda, so the polled window moves
    // when the device's preset byte changes. With preset 2, polling starts at 2 * kPresetSize.
    addPollRange(m_presetArea, kPollKeybedSize, [this] { return presetAddress(currentPreset(), 0); });

    // Must come before every init step, since they all reach widgets through ui.
    ui.setupUi(this);
    // Locks the dialog to the size it has right after setupUi.
    setFixedSize(width(), height());

    // Ranges are set before any value is filled into the spin boxes.
    initRange();
    initView();
    // initFields and initEventSlot both walk the pad, knob, PPR and keypad entry lists, so those
    // lists must be filled before these calls.
    initFields();
    initEventSlot();

    setEditors({ui.m_tabGlob, ui.m_tabAlone});
    // The groups show the widgets of the mode on show, read or not.
    refresh();

    startDeviceTimers(1000, 50, ui.m_midiCodeView);
    loadDevice();
    // The picture stays visible under its buttons: they only frame the control they
    // stand on (hover, selected bank) instead of covering it with the dialog's grey.
    // Set once the dialog is built, so that it reaches buttons polished meanwhile.
    ui.widget->setStyleSheet(ui.widget->styleSheet()
                             + "\nQPushButton{background-color: transparent;}"
                               "\nQPushButton:hover{background-color: rgba(255, 255, 255, 40);}");
}

// m_colorDialog is created with this as parent, so Qt deletes it together with the dialog.
Keo25Dlg::~Keo25Dlg() = default;

// ---------------------------------------------------------------------------
// Construction

void Keo25Dlg::initRange()
{
    // Octave shifts go from -3 to 3, and transpose goes from -12 to 12.
    ui.m_sbKeybedOctave->setRange(-3, 3);
    ui.m_sbKeybedTranspose->setRange(-12, 12);
    // Each of these takes 0..127, the range of one 7-bit value.
    ui.m_sbKeybedMin->setRange(0, 127);
    ui.m_sbKeybedMax->setRange(0, 127);
    ui.m_sbMpModMin->setRange(0, 127);
    ui.m_sbMpModMax->setRange(0, 127);
    ui.m_sbSustainCc->setRange(0, 127);
    ui.m_sbSustainUp->setRange(0, 127);
    ui.m_sbSustainDown->setRange(0, 127);
    // Tempo reaches 300, which does not fit in one byte; its binding in initFields uses
    // FieldCoding::Tempo rather than Byte.
    ui.m_sbPitchdet->setRange(1, 200);
    ui.m_sbGate->setRange(20, 100);
    ui.m_sbSwing->setRange(50, 75);
    ui.m_sbTempo->setRange(30, 300);
    // m_sbMpModCC keeps 0..99.
}

// Delegates to DeviceCoding::inRecord with the pad array's offset in t_preset and sizeof(t_pad).
// The result is relative to the start of a preset, so callers still add presetAddress.
unsigned int Keo25Dlg::padOffset(int pad, std::size_t field)
{
    return DeviceCoding::inRecord(offsetof(t_preset, pad), sizeof(t_pad), pad, field);
}

// Where each editor's bytes live. Preset fields belong to the preset the list shows.
void Keo25Dlg::initFields()
{
    // Evaluated at each use, so preset-bound edits go to the preset the list shows rather than the
    // one the device reports. If the list shows 3, the base is 3 * kPresetSize.
    const auto preset = [this] { return presetAddress(editedPreset(), 0); };
    const int g = m_globalArea;
    const int u = m_presetArea;
    // There is only one global block, so these bindings take no preset function. Each row also
    // gives the coding for its byte.
    const struct {
        QObject* widget;
        std::size_t offset;
        FieldCoding coding;
    } globals[] = {
        {ui.m_cbPadcurve, offsetof(t_global, padCurve), FieldCoding::Byte},
        {ui.m_cbKeycurve, offsetof(t_global, keyCurve), FieldCoding::Byte},
        {ui.m_sbPitchdet, offsetof(t_global, pitchStep), FieldCoding::Byte},
        {ui.m_sbPadaft, offsetof(t_global, padAftertouch), FieldCoding::Byte},
        {ui.m_cbMajor, offsetof(t_global, scaleType), FieldCoding::Byte},
        {ui.m_cbScale, offsetof(t_global, scaleRoot), FieldCoding::OffList},
        {ui.m_cbChord, offsetof(t_global, chord), FieldCoding::OffList},
        {ui.m_cbMode, offsetof(t_global, arpMode), FieldCoding::Byte},
        {ui.m_cbOct, offsetof(t_global, arpOctave), FieldCoding::Byte},
        {ui.m_sbGate, offsetof(t_global, gate), FieldCoding::Byte},
        {ui.m_sbSwing, offsetof(t_global, swing), FieldCoding::Byte},
        {ui.m_scLatch, offsetof(t_global, latch), FieldCoding::Byte},
        {ui.m_cbTime, offsetof(t_global, arpTime), FieldCoding::Byte},
        {ui.m_scSync, offsetof(t_global, sync), FieldCoding::Byte},
        {ui.m_sbTempo, offsetof(t_global, tempo), FieldCoding::Tempo},
        {ui.m_cbInputmode, offsetof(t_global, port), FieldCoding::Byte},
    };
    // offsetof yields size_t, while the binding stores an unsigned int.
    for (const auto& f : globals)
        bindField(f.widget, {g, static_cast<unsigned int>(f.offset), f.coding});

    // This table has no coding column, so these fields use the coding bindField applies when none
    // is given.
    const struct {
        QObject* widget;
        std::size_t offset;
    } keybed[] = {
        {ui.m_cbKeybedChan, offsetof(t_preset, keybedChannel)},
        {ui.m_sbKeybedOctave, offsetof(t_preset, keybedOctave)},
        {ui.m_sbKeybedTranspose, offsetof(t_preset, keybedTranspose)},
        {ui.m_sbKeybedMin, offsetof(t_preset, keybedMinVel)},
        {ui.m_sbKeybedMax, offsetof(t_preset, keybedMaxVel)},
        {ui.m_cbMpPictchChan, offsetof(t_preset, pitchChannel)},
        {ui.m_cbMpModChan, offsetof(t_preset, modChannel)},
        {ui.m_sbMpModMin, offsetof(t_preset, modMin)},
        {ui.m_sbMpModMax, offsetof(t_preset, modMax)},
        {ui.m_cbSustainType, offsetof(t_preset, pedalType)},
        {ui.m_cbSustainChan, offsetof(t_preset, pedalChannel)},
        {ui.m_sbSustainCc, offsetof(t_preset, pedalCC)},
        {ui.m_sbSustainUp, offsetof(t_preset, pedalUp)},
        {ui.m_sbSustainDown, offsetof(t_preset, pedalDown)},
    };
    for (const auto& f : keybed)
        bindField(f.widget, {u, static_cast<unsigned int>(f.offset)}, preset);
    // Bound apart from the keybed table because each change also shows the CC name beside the spin
    // box.
    bindField(ui.m_sbMpModCC, {u, offsetof(t_preset, modCC)}, preset,
              [this] { showName(ui.m_sbMpModCCStr, DeviceCoding::ccName(ui.m_sbMpModCC->value())); });

    // The index i is captured by value, so each callback reruns updatePodView for its own pad.
    // Only changes to type and data1 trigger it.
    for (int i = 0; i < m_podEntries.size(); ++i) {
        const PodEntry& e = m_podEntries[i];
        const auto relabel = [this, i] { updatePodView(i); };
        bindField(e.cbType, {u, padOffset(i, offsetof(t_pad, type))}, preset, relabel);
        bindField(e.cbChannel, {u, padOffset(i, offsetof(t_pad, channel))}, preset);
        bindField(e.sbData1, {u, padOffset(i, offsetof(t_pad, data1))}, preset, relabel);
        bindField(e.sbData2, {u, padOffset(i, offsetof(t_pad, data2))}, preset);
        bindField(e.sbData3, {u, padOffset(i, offsetof(t_pad, data3))}, preset);
    }
    // The at lambda does for the knob array what padOffset does for pads.
    for (int i = 0; i < m_knobEntries.size(); ++i) {
        const KonbsEntry& e = m_knobEntries[i];
        const auto at = [i](std::size_t field) {
            return DeviceCoding::inRecord(offsetof(t_preset, knob), sizeof(t_knob), i, field);
        };
        const auto relabel = [this, i] { updateKnobView(i); };
        bindField(e.cbType, {u, at(offsetof(t_knob, type))}, preset, relabel);
        bindField(e.cbSpeed, {u, at(offsetof(t_knob, speed))}, preset);
        bindField(e.cbChannel, {u, at(offsetof(t_knob, channel))}, preset);
        bindField(e.sbCc, {u, at(offsetof(t_knob, cc))}, preset, relabel);
        bindField(e.sbMin, {u, at(offsetof(t_knob, min))}, preset);
        bindField(e.sbMax, {u, at(offsetof(t_knob, max))}, preset);
    }
    // PPR entries follow the same pattern as the knobs.
    for (int i = 0; i < m_pprEntries.size(); ++i) {
        const PPREntry& e = m_pprEntries[i];
        const auto at = [i](std::size_t field) {
            return DeviceCoding::inRecord(offsetof(t_preset, ppr), sizeof(t_ppr), i, field);
        };
        const auto relabel = [this, i] { updatePprView(i); };
        bindField(e.cbType, {u, at(offsetof(t_ppr, type))}, preset, relabel);
        bindField(e.cbChannel, {u, at(offsetof(t_ppr, channel))}, preset);
        bindField(e.sbCc, {u, at(offsetof(t_ppr, cc))}, preset, relabel);
        bindField(e.sbValue1, {u, at(offsetof(t_ppr, value1))}, preset);
        bindField(e.sbValue2, {u, at(offsetof(t_ppr, value2))}, preset);
        // The SysEx text is stored with Message coding in a field sizeof(t_sys::data) bytes long,
        // starting at the entry's sys member.
        bindField(e.txtSysEx, {u, at(offsetof(t_ppr, sys)), FieldCoding::Message, sizeof(t_sys::data)}, preset);
    }
    // Keys use a record size of 1, so key i is byte i of the keys array. This is the same byte
    // whose 0x80 bit keypadBtnClick flips.
    for (int i = 0; i < m_keypadEntries.size(); ++i)
        bindField(m_keypadEntries[i].sbNote,
                  {u, DeviceCoding::inRecord(offsetof(t_preset, keys), 1, i, 0), FieldCoding::KeyNote}, preset,
                  [this, i] { updateKeyPodText(i); });
}

void Keo25Dlg::initEventSlot()
{
    // Opens the window with "KEO25" on every click.
    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this](bool) { openJiaoYanWindow("KEO25"); });

    // The shared slots find their widget through sender().
    const auto spin = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto combo = QOverload<int>::of(&QComboBox::currentIndexChanged);
    // m_sbPadaft is a SwitchButton despite its prefix, and its global field is coded as Byte.
    for (SwitchButton* s : {ui.m_scLatch, ui.m_scSync, ui.m_sbPadaft})
        connect(s, &SwitchButton::toggled, this, &Keo25Dlg::toggle);
    for (QSpinBox* s : {ui.m_sbPitchdet, ui.m_sbGate, ui.m_sbSwing, ui.m_sbTempo, ui.m_sbKeybedOctave,
                        ui.m_sbKeybedTranspose, ui.m_sbKeybedMin, ui.m_sbKeybedMax, ui.m_sbMpModCC,
                        ui.m_sbMpModMin, ui.m_sbMpModMax, ui.m_sbSustainCc, ui.m_sbSustainUp,
                        ui.m_sbSustainDown})
        connect(s, spin, this, &Keo25Dlg::spinBoxChange);
    // The preset list shares this slot, and comBoxChange treats it as a preset switch rather than
    // a field edit.
    for (QComboBox* c : {ui.m_cbTime, ui.m_cbMajor, ui.m_cbScale, ui.m_cbChord, ui.m_cbMode, ui.m_cbOct,
                         ui.m_cbPreset, ui.m_cbPadcurve, ui.m_cbKeycurve, ui.m_cbKeybedChan,
                         ui.m_cbMpModChan, ui.m_cbMpPictchChan, ui.m_cbInputmode, ui.m_cbSustainType,
                         ui.m_cbSustainChan})
        connect(c, combo, this, &Keo25Dlg::comBoxChange);
    for (QPushButton* b : {ui.m_btnSaveConfig, ui.m_btnClearMidiCode, ui.m_btnExportConfig,
                           ui.m_btnImportConfig, ui.m_btnResetFactory})
        connect(b, &QPushButton::clicked, this, &Keo25Dlg::btnClick);
    connect(ui.m_tabAlone, &QTabWidget::tabBarClicked, this, &Keo25Dlg::tabAloneToggle);

    // Each pad's five value widgets have their own slot, but every one forwards to editField. The
    // colour button opens the colour dialog instead.
    for (const PodEntry& e : m_podEntries) {
        connect(e.cbType, combo, this, &Keo25Dlg::podData1Changed);
        connect(e.cbChannel, combo, this, &Keo25Dlg::podData2Changed);
        connect(e.sbData1, spin, this, &Keo25Dlg::podData3Changed);
        connect(e.sbData2, spin, this, &Keo25Dlg::podData4Changed);
        connect(e.sbData3, spin, this, &Keo25Dlg::podData5Changed);
        connect(e.btnColor, &QPushButton::clicked, this, &Keo25Dlg::podData6Click);
    }
    for (const KonbsEntry& e : m_knobEntries) {
        connect(e.cbType, combo, this, &Keo25Dlg::knobData1Changed);
        connect(e.cbSpeed, combo, this, &Keo25Dlg::knobData2Changed);
        connect(e.cbChannel, combo, this, &Keo25Dlg::knobData3Changed);
        connect(e.sbCc, spin, this, &Keo25Dlg::knobData4Changed);
        connect(e.sbMin, spin, this, &Keo25Dlg::knobData5Changed);
        connect(e.sbMax, spin, this, &Keo25Dlg::knobData6Changed);
    }
    for (const PPREntry& e : m_pprEntries) {
        connect(e.cbType, combo, this, &Keo25Dlg::pprTypeChanged);
        connect(e.cbChannel, combo, this, &Keo25Dlg::pprChanChanged);
        connect(e.sbCc, spin, this, &Keo25Dlg::pprCcChanged);
        connect(e.sbValue1, spin, this, &Keo25Dlg::pprData1Changed);
        connect(e.sbValue2, spin, this, &Keo25Dlg::pprData2Changed);
        connect(e.txtSysEx, &QTextEdit::textChanged, this, &Keo25Dlg::pprCustomMidiChanged);
    }
    // The note spin boxes edit the key byte through its KeyNote binding.
    for (const KeypadEntry& e : m_keypadEntries)
        connect(e.sbNote, spin, this, &Keo25Dlg::keypadSpinBoxChange);
    // The on buttons flip the 0x80 bit of the same byte directly.
    for (const KeypadEntry& e : m_keypadEntries)
        connect(e.btnOn, &QPushButton::clicked, this, &Keo25Dlg::keypadBtnClick);
}

// ---------------------------------------------------------------------------
// Editing

int Keo25Dlg::currentPreset() const
{
    // m_global.preset is an unsigned char, so only the upper bound needs a check; any byte at or
    // past kPresetCount maps to kPresetCount - 1.
    return m_global.preset < kPresetCount ? m_global.preset : kPresetCount - 1;
}

int Keo25Dlg::editedPreset() const
{
    // currentIndex is -1 on an empty list; that case, like any other out-of-range index, falls
    // back to currentPreset.
    const int p = ui.m_cbPreset->currentIndex();
    return p >= 0 && p < kPresetCount ? p : currentPreset();
}

unsigned int Keo25Dlg::presetAddress(int preset, std::size_t offset) const
{
    // Preset records lie back to back in the user area; preset 2 at offset 5 is 2 * kPresetSize +
    // 5.
    return static_cast<unsigned int>(preset) * kPresetSize + static_cast<unsigned int>(offset);
}

// The preset list loads the preset it selects; every other widget edits its field.
void Keo25Dlg::comBoxChange(int i)
{
    if (sender() != ui.m_cbPreset) {
        editField(sender());
        return;
    }
    // Skipped while m_sendEnabled is false, and also for -1 or any index past the last preset.
    if (!m_sendEnabled || i < 0 || i >= kPresetCount)
        return;
    // Only the one preset byte is written, and then changeUserConfig refills the widgets for the
    // new preset.
    m_global.preset = static_cast<unsigned char>(i);
    writeMirror(m_globalArea, offsetof(t_global, preset), 1);
    changeUserConfig(i);
}

// These slots all forward to editField, which finds the widget's binding through sender.
void Keo25Dlg::spinBoxChange(int) { editField(sender()); }
void Keo25Dlg::toggle(bool) { editField(sender()); }
void Keo25Dlg::podData1Changed(int) { editField(sender()); }
void Keo25Dlg::podData2Changed(int) { editField(sender()); }
void Keo25Dlg::podData3Changed(int) { editField(sender()); }
void Keo25Dlg::podData4Changed(int) { editField(sender()); }
void Keo25Dlg::podData5Changed(int) { editField(sender()); }
void Keo25Dlg::knobData1Changed(int) { editField(sender()); }
void Keo25Dlg::knobData2Changed(int) { editField(sender()); }
void Keo25Dlg::knobData3Changed(int) { editField(sender()); }
void Keo25Dlg::knobData4Changed(int) { editField(sender()); }
void Keo25Dlg::knobData5Changed(int) { editField(sender()); }
void Keo25Dlg::knobData6Changed(int) { editField(sender()); }
void Keo25Dlg::pprTypeChanged(int) { editField(sender()); }
void Keo25Dlg::pprChanChanged(int) { editField(sender()); }
void Keo25Dlg::pprCcChanged(int) { editField(sender()); }
void Keo25Dlg::pprData1Changed(int) { editField(sender()); }
void Keo25Dlg::pprData2Changed(int) { editField(sender()); }
void Keo25Dlg::pprCustomMidiChanged() { editField(sender()); }
void Keo25Dlg::keypadSpinBoxChange(int) { editField(sender()); }

void Keo25Dlg::keypadBtnClick()
{
    // -1 means the sender is not a keypad button.
    const int i = indexOfSender(m_keypadEntries, &KeypadEntry::btnOn, sender());
    if (!m_sendEnabled || i < 0)
        return;
    const int p = editedPreset();
    // Flips only the top bit, so 0x3C becomes 0xBC and back; the lower seven bits are left as they
    // are.
    m_presets[p].keys[i] ^= 0x80;
    updateKeyPodText(i);
    // Writes the single key byte at the edited preset's keys offset plus i.
    writeMirror(m_presetArea, presetAddress(p, offsetof(t_preset, keys) + i), 1);
}

void Keo25Dlg::podData6Click()
{
    const int i = indexOfSender(m_podEntries, &PodEntry::btnColor, sender());
    if (i < 0)
        return;
    // Kept for colorChanged, which has no sender to identify the pad.
    m_colorPad = i;
    // The starting colour comes from the preset the list shows.
    const t_pad& pad = m_presets[editedPreset()].pad[i];

    // One colour dialog at a time: every open one reports to colorChanged, which edits
    // the pad of the last click, so an older dialog left open would paint the wrong pad.
    if (m_colorDialog) {
        // Disconnecting before close stops the old dialog from reporting a colour against the new
        // m_colorPad.
        m_colorDialog->disconnect(this);
        m_colorDialog->close();
        m_colorDialog->deleteLater();
    }
    m_colorDialog = new QColorDialog(this);
    // The dialog survives being closed, so m_colorDialog never points at a deleted object until it
    // is replaced here.
    m_colorDialog->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(m_colorDialog, &QColorDialog::currentColorChanged, this, &Keo25Dlg::colorChanged);
    // Without buttons there is no OK step, so every currentColorChanged counts as a pick.
    m_colorDialog->setOption(QColorDialog::NoButtons);
    {
        // Setting the start colour is not a pick.
        const QSignalBlocker blocker(m_colorDialog);
        m_colorDialog->setCurrentColor(QColor(pad.red, pad.green, pad.blue, 255));
    }
    m_colorDialog->show();
}

void Keo25Dlg::colorChanged(QColor c)
{
    // Ignores reports with no open dialog or a stale pad index.
    if (!m_colorDialog || m_colorPad < 0 || m_colorPad >= m_podEntries.size())
        return;
    const QSignalBlocker blocker(m_colorDialog);   // reports during the write are dropped
    // The pad the dialog was opened for, in the preset current when the colour is picked
    // (the dialog stays open while the preset changes).
    QPushButton* button = m_podEntries[m_colorPad].btnColor;
    // Writes from the pad's red field onward, in the current preset's record. The callback
    // repaints that button with the picked colour, and it captures both the button and c by value.
    writeColour(m_presetArea, presetAddress(currentPreset(), padOffset(m_colorPad, offsetof(t_pad, red))), c,
                [button, c] { button->setStyleSheet(kColorSheet.arg(c.red()).arg(c.green()).arg(c.blue())); });
}

// ---------------------------------------------------------------------------
// Filling the widgets from the mirrors

void Keo25Dlg::initGlobData()
{
    // Refills every widget from the mirrors.
    refresh();
}

void Keo25Dlg::changeUserConfig(int)
{
    // The preset index is not used, because refresh reads the preset from m_global.
    refresh();
}

void Keo25Dlg::fillView()
{
    // A preset byte above 7 shows (and edits) the last preset, as export and import do.
    ui.m_cbPreset->setCurrentIndex(currentPreset());
    // Fills every bound widget before the per-entry labels below are rebuilt from them.
    fillFields();

    const int p = editedPreset();
    // The button is enabled only when the mirrors are loaded and the list shows the first preset.
    ui.btn_jiaoyan->setEnabled(isLoaded() && p == 0);
    const t_preset& c = m_presets[p];
    for (int i = 0; i < m_podEntries.size(); ++i) {
        const t_pad& pad = c.pad[i];
        // Button colours are taken from the mirror and do not go through a binding.
        m_podEntries[i].btnColor->setStyleSheet(kColorSheet.arg(pad.red).arg(pad.green).arg(pad.blue));
        updatePodView(i);
    }
    for (int i = 0; i < m_knobEntries.size(); ++i)
        updateKnobView(i);
    for (int i = 0; i < m_pprEntries.size(); ++i)
        updatePprView(i);
    for (int i = 0; i < m_keypadEntries.size(); ++i)
        updateKeyPodText(i);
    // The name of the stored number, also where the 0..99 spin box cannot show it.
    showName(ui.m_sbMpModCCStr, DeviceCoding::ccName(c.modCC));
}

// ---------------------------------------------------------------------------
// Commands

void Keo25Dlg::btnClick()
{
    const QObject* s = sender();
    if (s == ui.m_btnSaveConfig) {
        // Saves the user (preset) flash area.
        Save_0(FLASH_USER);
    } else if (s == ui.m_btnClearMidiCode) {
        ui.m_midiCodeView->clear();
    } else if (s == ui.m_btnExportConfig) {
        // Exports only the current preset's kPresetSize bytes; with a preset byte of 2, that is
        // m_presets[2].
        ExportConfig("KEC Files(*.kec)", reinterpret_cast<char*>(&m_presets[currentPreset()]), kPresetSize);
    } else if (s == ui.m_btnImportConfig) {
        importConfig();
    } else if (s == ui.m_btnResetFactory) {
        resetFactory();
    }
}

void Keo25Dlg::importConfig()
{
    // An imported file replaces the current preset's record in the mirror, at
    // presetAddress(currentPreset(), 0).
    importIntoMirror("KEC Files(*.kec)", m_presetArea, presetAddress(currentPreset(), 0), kPresetSize);
}

void Keo25Dlg::resetFactory()
{
    // The whole preset array is the buffer, and the callback writes all kPresetsSize bytes from
    // offset 0. The second message tells the user that Save Config is still needed.
    restoreFactory("KEB", m_presets, kPresetsSize, [this] { return writeMirror(m_presetArea, 0, kPresetsSize); },
                   tr("Continue to Config to factory setting ?"),
       tr("The configuration has been restored to factory Settings but has not been persisted. "
          "Click Save Config to persist"));
}

// ---------------------------------------------------------------------------
// Members without callers

void Keo25Dlg::InsertText(QString text, QColor colour)
{
    // Appends one coloured line to the MIDI monitor view.
    KOVA::appendMonitorLine(ui.m_midiCodeView, {text, colour});
}

// Looks for an exact match on all three channels and returns the first matching index. {0, 0, 255}
// gives 1, and a colour missing from the table gives 3.
int Keo25Dlg::colorToEnum(const unsigned char* rgb)
{
    for (int i = 0; i < 10; ++i) {
        if (m_palette[i][0] == rgb[0] && m_palette[i][1] == rgb[1] && m_palette[i][2] == rgb[2])
            return i;
    }
    return 3;
}

void Keo25Dlg::enumToColor(int index, unsigned char* rgb)
{
    // Out-of-range indices leave rgb unchanged. rgb must have room for three bytes.
    if (index < 0 || index >= 10)
        return;
    std::memcpy(rgb, m_palette[index], 3);
}
