// Construction, loading, fills and the device poll of the 37-key keyboard editor.
#include "Keo37.h"

#include "ControlGroups.h"

#include "DrumDialog.h"
#include "GeneralFunctions.h"
#include "SequencerBridge.h"
#include "StyleSheet.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <cstring>

using namespace keo37;

namespace {

struct ModelRow {
    const char* name;
    const char* picture;
};

// Title and picture by model; the first row whose name matches, ignoring case, wins.
const ModelRow kModels[] = {
    {"KEO-37 Pro", ":/Resources/Pic/keo37.png"},
    {"NIVOKEY-37 PLAY", ":/Resources/Pic/VESPIN.png"},
    {"KEO-37 Elite", ":/Resources/Pic/KEO-37 Elite.png"},
    {"JOLA-37", ":/Resources/Pic/JOLA-37.png"},
};

} // namespace

Keo37::Keo37(CUSBConnect* usb, QString model, QWidget* parent, Qt::WindowFlags f)
    : BaseProductView(usb, parent, f)
    , m_curKnob(-1)
    , m_curPad(-1)
    , m_curKey(-1)
    , m_curFader(-1)
    , m_curButton(-1)
    , m_padBank(0)
    , m_knobBank(0)
    , m_faderBank(0)
    , m_drumDialog(nullptr)
    , m_lastViewButton(nullptr)
    , m_patchNames(patchNames())
{
    // Nothing is shown from the mirrors before a read has filled them.
    std::memset(m_presets, 0, sizeof m_presets);
    std::memset(&m_global, 0, sizeof m_global);
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, kGlobalSize);
    m_presetArea = addArea(FLASH_USER, m_presets, kPresetAreaSize);
    // The device changes its global block by itself (preset, banks); the presets only
    // change through this dialog.
    addPollRange(m_globalArea, kGlobalSize);

    setStyleSheet(Theme::styleSheet(Theme::Sheet::MonitorTextOnly));
    ui.setupUi(this);
    setFixedSize(1236, 812);
    // Translated captions may need more than the form's widths.
    fitRow({ui.btn_save, ui.btn_export, ui.btn_import, ui.btn_resetFactory, ui.btn_patch},
           ui.btn_save->parentWidget()->width() - 10, RowOverflow::Squeeze);

    initView();
    startDeviceTimers(1000, 66, ui.txtEdit_midiCodeView);

    // Last: a rule appended to the picture widget must reach buttons polished meanwhile.
    for (const ModelRow& row : kModels) {
        if (model.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0)
            continue;
        setWindowTitle(QString::fromLatin1(row.name));
        // The closing "；" (U+FF1B) is the form's own spelling of the rule.
        ui.m_body->setStyleSheet(ui.m_body->styleSheet() + "\n"
                                 + QString("#m_body {border-image:url(%1)\uFF1B}").arg(row.picture));
        break;
    }
    // The labelled buttons lie over the picture's own printed labels: a half-transparent
    // background showed both texts on top of each other.
    for (QPushButton* b : {ui.btn_pedal, ui.btn_pad_switch, ui.btn_knob_switch, ui.btn_fader_switch}) {
        b->setStyleSheet("QPushButton{background-color: rgb(205, 115, 0); color: white;}");
        // They sit on the picture: a longer caption gets smaller instead of wider.
        fitRow({b}, b->geometry().right() + 1, RowOverflow::Squeeze);
    }
}

Keo37::~Keo37()
{
    closeSequencer();
    stopDeviceTimers();
}

QStringList Keo37::patchNames()
{
    QStringList names;
    for (int n = 1; n <= 4; ++n)
        names << QString("rom%1a").arg(n) << QString("rom%1b").arg(n);
    for (int n = 101; n <= 112; ++n)
        names << QString("zet%1a").arg(n) << QString("zet%1b").arg(n);
    return names;
}

// ---------------------------------------------------------------------------
// Construction

void Keo37::initView()
{
    const FillScope scope(this);

    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this] { openJiaoYanWindow("KEO37"); });

    m_viewGroups = {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_key, ui.g_fader,
                    ui.g_arp, ui.g_sc, ui.g_ch, ui.g_button, ui.g_repeat, ui.g_patch};
    for (QGroupBox* g : qAsConst(m_viewGroups))
        g->move(390, 600);

    m_knobButtons = {ui.knob_but_1, ui.knob_but_2, ui.knob_but_3, ui.knob_but_4,
                     ui.knob_but_5, ui.knob_but_6, ui.knob_but_7, ui.knob_but_8};
    m_lastViewButton = ui.knob_but_1;
    for (int i = 0; i < m_knobButtons.size(); ++i) {
        QPushButton* b = m_knobButtons[i];
        applyElementSelStyle(b);
        connect(b, &QPushButton::clicked, this, [this, i, b] { onElementClicked(VIEW_KNOB, i, b); });
    }
    m_padButtons = {ui.pad_but_1, ui.pad_but_2, ui.pad_but_3, ui.pad_but_4, ui.pad_but_5, ui.pad_but_6,
                    ui.pad_but_7, ui.pad_but_8, ui.pad_but_9, ui.pad_but_10, ui.pad_but_11, ui.pad_but_12,
                    ui.pad_but_13, ui.pad_but_14, ui.pad_but_15, ui.pad_but_16};
    for (int i = 0; i < m_padButtons.size(); ++i) {
        QPushButton* b = m_padButtons[i];
        applyElementSelStyle(b);
        connect(b, &QPushButton::clicked, this, [this, i, b] { onElementClicked(VIEW_PAD, i, b); });
    }
    // The keys have no editor on the picture: their buttons stay hidden.
    for (QPushButton* key : ui.widget_key->findChildren<QPushButton*>())
        key->hide();
    m_faderButtons = {ui.fader_but_1, ui.fader_but_2, ui.fader_but_3, ui.fader_but_4};
    for (int i = 0; i < m_faderButtons.size(); ++i) {
        QPushButton* b = m_faderButtons[i];
        applyElementSelStyle(b);
        connect(b, &QPushButton::clicked, this, [this, i, b] { onElementClicked(VIEW_FADER, i, b); });
    }

    initCommands();
    initElementEditors();
    initSettings();
    initRanges();

    // Until the device has been read the editors wait, disabled, under a notice.
    setEditors(editorWidgets());

    onElementClicked(VIEW_KNOB, 0, ui.knob_but_1);
    loadData();
}

// Everything that writes to the device: the editors, the commands, the bank toggles and
// the sequencer on the picture, and the sequencer window once it exists.
QList<QWidget*> Keo37::editorWidgets() const
{
    QList<QWidget*> editors{ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_key, ui.g_fader,
                            ui.g_arp, ui.g_sc, ui.g_ch, ui.g_button, ui.g_repeat, ui.g_patch, ui.g_glob,
                            ui.groupBox, ui.btn_seq, ui.btn_pad_switch, ui.btn_knob_switch, ui.btn_fader_switch};
    if (m_drumDialog)
        editors << m_drumDialog;
    return editors;
}

void Keo37::initRanges()
{
    for (QSpinBox* s : {ui.knob_data1, ui.knob_data2, ui.knob_data3, ui.pad_data1, ui.pad_data2, ui.pad_data3,
                        ui.mc_note, ui.mod_data1, ui.mod_data2, ui.mod_data3, ui.pedal_data1, ui.pedal_data2,
                        ui.pedal_data3, ui.fader_data1, ui.fader_data2, ui.fader_data3, ui.button_data1,
                        ui.button_data2, ui.button_data3, ui.glob_min, ui.glob_max})
        s->setRange(0, 127);
    ui.pad_led->setRange(0, 255);
    ui.arp_gate->setRange(20, 100);
    ui.repeat_gate->setRange(20, 100);
    ui.arp_swing->setRange(50, 75);
    ui.repeat_swing->setRange(50, 75);
    ui.arp_tempo->setRange(30, 300);
    ui.repeat_tempo->setRange(30, 300);
    ui.glob_pitch_curve->setRange(1, 255);
    ui.glob_oct->setRange(-3, 3);
    ui.glob_tran->setRange(-12, 12);
}

// The keyboard-wide settings: one field each, in the global block or in the current
// preset's record.
void Keo37::initSettings()
{
    const int g = m_globalArea;
    const int u = m_presetArea;
    const auto record = [this] { return userAddress(currentRecord(), 0); };

    const struct {
        QObject* widget;
        std::size_t offset;
        FieldCoding coding;
    } globals[] = {
        {ui.glob_pad_curve, offsetof(t_glob, padCurve), FieldCoding::Byte},
        {ui.glob_key_curve, offsetof(t_glob, keyCurve), FieldCoding::Byte},
        {ui.glob_aftouch, offsetof(t_glob, padAftertouch), FieldCoding::Byte},
        {ui.glob_pitch_curve, offsetof(t_glob, pitchStep), FieldCoding::Byte},
        {ui.arp_sync, offsetof(t_glob, arpSync), FieldCoding::Byte},
        {ui.arp_mode, offsetof(t_glob, arpMode), FieldCoding::Byte},
        {ui.arp_oct, offsetof(t_glob, arpOctave), FieldCoding::Byte},
        {ui.arp_gate, offsetof(t_glob, arpGate), FieldCoding::Byte},
        {ui.arp_swing, offsetof(t_glob, arpSwing), FieldCoding::Byte},
        {ui.arp_time, offsetof(t_glob, arpTime), FieldCoding::Byte},
        {ui.arp_tempo, offsetof(t_glob, arpTempo), FieldCoding::Tempo},
        {ui.arp_latch, offsetof(t_glob, arpLatch), FieldCoding::Byte},
        {ui.repeat_gate, offsetof(t_glob, repeatGate), FieldCoding::Byte},
        {ui.repeat_swing, offsetof(t_glob, repeatSwing), FieldCoding::Byte},
        {ui.repeat_tempo, offsetof(t_glob, repeatTempo), FieldCoding::Tempo},
        {ui.repeat_time, offsetof(t_glob, repeatTime), FieldCoding::Byte},
        {ui.repeat_latch, offsetof(t_glob, repeatLatch), FieldCoding::Byte},
        {ui.sc_type, offsetof(t_glob, scaleType), FieldCoding::Byte},
        {ui.sc_scale, offsetof(t_glob, scaleRoot), FieldCoding::Byte},
        {ui.ch_type, offsetof(t_glob, chordType), FieldCoding::Byte},
        {ui.pedal_type, offsetof(t_glob, pedalPort), FieldCoding::Byte},
        {ui.pedal_channel, offsetof(t_glob, pedalChannel), FieldCoding::Byte},
        {ui.pedal_data2, offsetof(t_glob, pedalUp), FieldCoding::Byte},
        {ui.pedal_data3, offsetof(t_glob, pedalDown), FieldCoding::Byte},
    };
    for (const auto& f : globals)
        bindField(f.widget, {g, static_cast<unsigned int>(f.offset), f.coding});
    // The preset list shows the preset it selects.
    bindField(ui.preset, {g, offsetof(t_glob, preset)}, {}, [this] { changePreset(); });
    // A new chord has its own list of types; choosing it resets the type to "TRIAD".
    bindField(ui.ch_chord, {g, offsetof(t_glob, chord)}, {}, [this] { fillChordTypes(); });
    bindField(ui.pedal_data1, {g, offsetof(t_glob, pedalCc)}, {},
              [this] { KOVA::setCcStr(ui.pedal_cc, m_global.pedalCc); });

    const struct {
        QObject* widget;
        std::size_t offset;
    } perPreset[] = {
        {ui.glob_ch, offsetof(t_usr, channel)},
        {ui.glob_oct, offsetof(t_usr, octave)},
        {ui.glob_tran, offsetof(t_usr, transpose)},
        {ui.glob_min, offsetof(t_usr, minVelocity)},
        {ui.glob_max, offsetof(t_usr, maxVelocity)},
        {ui.pitch_ch, offsetof(t_usr, pitchChannel)},
        {ui.mod_ch, offsetof(t_usr, modChannel)},
        {ui.mod_data2, offsetof(t_usr, modMin)},
        {ui.mod_data3, offsetof(t_usr, modMax)},
    };
    for (const auto& f : perPreset)
        bindField(f.widget, {u, static_cast<unsigned int>(f.offset)}, record);
    bindField(ui.mod_data1, {u, offsetof(t_usr, modCc)}, record,
              [this] { KOVA::setCcStr(ui.mod_cc, m_presets[currentRecord()].modCc); });

    const QList<QObject*> settings = {ui.pitch_ch, ui.mod_ch, ui.pedal_type, ui.pedal_channel, ui.preset,
                                      ui.sc_type, ui.sc_scale, ui.ch_type, ui.ch_chord, ui.arp_mode, ui.arp_oct,
                                      ui.arp_time, ui.glob_pad_curve, ui.glob_key_curve, ui.glob_ch, ui.repeat_time,
                                      ui.mod_data1, ui.mod_data2, ui.mod_data3, ui.pedal_data1, ui.pedal_data2,
                                      ui.pedal_data3, ui.arp_gate, ui.arp_swing, ui.arp_tempo, ui.glob_pitch_curve,
                                      ui.glob_oct, ui.glob_tran, ui.glob_min, ui.glob_max, ui.repeat_gate,
                                      ui.repeat_swing, ui.repeat_tempo, ui.arp_latch, ui.arp_sync, ui.glob_aftouch,
                                      ui.repeat_latch};
    for (QObject* w : settings)
        connectEditor(w, &Keo37::settingCombo, &Keo37::settingSpin, &Keo37::settingSwitch, nullptr);
}

void Keo37::settingCombo(int) { editField(sender()); }
void Keo37::settingSpin(int) { editField(sender()); }
void Keo37::settingSwitch(bool) { editField(sender()); }

// ---------------------------------------------------------------------------
// Loading and fills

void Keo37::loadData()
{
    // Reads both areas aside and shows them only when all arrived; a failed read leaves
    // the editors disabled under a notice, and the poll tries again.
    loadDevice();
}

void Keo37::setData()
{
    refresh();
}


void Keo37::fillView()
{
    setGlobData();
    changePreset();
    sequencerReloaded();
}

void Keo37::setGlobData()
{
    const FillScope scope(this);
    // Each switch flips its bank: starting from the other one lands on the stored one.
    m_padBank = m_global.padBank == 0 ? 1 : 0;
    switchPadGroup();
    m_knobBank = m_global.knobBank == 0 ? 1 : 0;
    switchKnobGroup();
    m_faderBank = m_global.faderBank == 0 ? 1 : 0;
    switchFaderGroup();
    // The chord-type list depends on the chord, and must be there before it is set.
    fillChordTypes();
    fillFields();
    showSettingNames();
}

void Keo37::changePreset()
{
    const FillScope scope(this);
    m_selPads.clear();
    m_selKnobs.clear();
    m_selFaders.clear();
    // The bound fields of the preset now current and of its primary elements (and the
    // global ones, unchanged).
    fillFields();
    showSettingNames();
    relabelElements();
    refreshKnobSelection();
    refreshPadSelection();
    refreshFaderSelection();
}

// Names of the stored numbers, also where a spin box limits what it shows.
void Keo37::showSettingNames()
{
    KOVA::setCcStr(ui.mod_cc, m_presets[currentRecord()].modCc);
    KOVA::setCcStr(ui.pedal_cc, m_global.pedalCc);
}

// The element editors relabelled for what they now show; an editor without its element
// keeps its texts.
void Keo37::relabelElements()
{
    if (m_curKnob >= 0)
        knobTypeChange();
    if (m_curPad >= 0)
        padTypeChange();
    if (m_curFader >= 0)
        faderTypeChange();
    if (m_curKey >= 0)
        showKeyNote();
    if (m_curButton == 0 || m_curButton == 1) {
        ui.g_button->setTitle(m_curButton == 0 ? tr("Left") : tr("Right"));
        buttonTypeChange();
    }
}

void Keo37::setKnobData()
{
    fillElement(m_curKnob, ui.g_knob, &Keo37::knobTypeChange);
}

void Keo37::setPadData()
{
    fillElement(m_curPad, ui.g_pad, &Keo37::padTypeChange);
}

void Keo37::setKeyData()
{
    fillElement(m_curKey, ui.g_key, &Keo37::showKeyNote);
}

void Keo37::setFaderData()
{
    fillElement(m_curFader, ui.g_fader, &Keo37::faderTypeChange);
}

void Keo37::fillElement(int index, QWidget* editor, void (Keo37::*relabel)())
{
    const FillScope scope(this);
    if (index < 0)
        return;
    fillFields(editor);
    (this->*relabel)();
}

void Keo37::showKeyNote()
{
    KOVA::setOctaveStr(ui.mc_note_cc, static_cast<unsigned char>(ui.mc_note->value() & 0x7F));
}

void Keo37::fillChordTypes()
{
    // Emptying reports index -1, which the type's handler ignores; the first item added
    // then reports 0, which (while sending) stores and writes chord type 0.
    ui.ch_type->clear();
    QStringList types{tr("TRIAD"), tr("7th")};
    if (m_global.chord == 0 || m_global.chord == 1)
        types << tr("9Tth") << tr("11th");
    ui.ch_type->addItems(types);
    ui.ch_type->setCurrentIndex(0);
}

void Keo37::setButtonData()
{
    if (m_curButton >= 0)
        ui.g_button->setTitle(m_curButton == 0 ? tr("Left") : tr("Right"));
    fillElement(m_curButton, ui.g_button, &Keo37::buttonTypeChange);
}

// ---------------------------------------------------------------------------
// Device poll and monitor

void Keo37::pollDevice()
{
    // The device changes its global block by itself (preset, pattern, banks); the refill
    // shows it in the editors and in the sequencer.
    if (pollBlock(m_globalArea, 0, kGlobalSize) == Poll::Changed)
        refresh();
}

void Keo37::sysexReceived(const QString& text)
{
    sequencerMonitor(text);
}

void Keo37::done(int result)
{
    // However the editor goes, an open sequencer is closed first, and says so.
    closeSequencer();
    BaseProductView::done(result);
}

// ---------------------------------------------------------------------------
// The step sequencer's place: it edits the pattern part of the records and the pattern
// settings of the global block in this dialog's mirror (see Keo37Memory.h); the bridge
// writes each change through the editor core.

void Keo37::openSequencer()
{
    if (!m_drumDialog) {
        m_drumDialog = new DrumDialog(this, m_presets, &m_global);
        SequencerBridge::attach(*m_drumDialog, *this);
        // It writes to the device: it waits with the editors while the device is unread.
        setEditors(editorWidgets());
    }
    SequencerBridge::open(*m_drumDialog, *this);
}

void Keo37::closeSequencer()
{
    if (m_drumDialog && m_drumDialog->m_opened)
        m_drumDialog->close();
}

void Keo37::sequencerMonitor(const QString& text)
{
    if (m_drumDialog && m_drumDialog->m_opened)
        m_drumDialog->updateMidi(text);
}

void Keo37::sequencerReloaded()
{
    // A grid left showing the old cells would clear a step the device has set.
    if (m_drumDialog)
        m_drumDialog->updateData();
}
