/*
 * Edits the device memory of a 25-key keyboard through mirrors of the global block and of the
 * eight presets. The constructor registers both mirrors and their poll ranges, builds the selector
 * buttons over the keyboard picture, and binds each editor to a byte offset. The knob, pad and key
 * editors find their bytes through functions that read currentPreset() and the selection index
 * (m_curKnob, m_curPad, m_curKey) at the time of use. viewShowHide changes the selection and
 * refreshes. fillView then repaints the editors and the derived labels from the mirrors. Handlers
 * that bind no editor write bytes themselves with writeMirror, addressed by their distance into
 * m_presets.
 */
#include "Keo25II.h"

#include "ControlGroups.h"
#include "DeviceCoding.h"
#include "GeneralFunctions.h"
#include "MidiMonitor.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace {

// Texts the shared relabelling shows in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("Keo25II", "Left"), QT_TRANSLATE_NOOP("Keo25II", "Right"),
             QT_TRANSLATE_NOOP("Keo25II", "Min"), QT_TRANSLATE_NOOP("Keo25II", "Max"),
             QT_TRANSLATE_NOOP("Keo25II", "CC"), QT_TRANSLATE_NOOP("Keo25II", "Note"),
             QT_TRANSLATE_NOOP("Keo25II", "MinVel"), QT_TRANSLATE_NOOP("Keo25II", "MaxVel"),
             QT_TRANSLATE_NOOP("Keo25II", "Value1"), QT_TRANSLATE_NOOP("Keo25II", "Value2"),
             QT_TRANSLATE_NOOP("Keo25II", "Up"), QT_TRANSLATE_NOOP("Keo25II", "Down"),
             QT_TRANSLATE_NOOP("Keo25II", "LSB"), QT_TRANSLATE_NOOP("Keo25II", "MSB"),
             QT_TRANSLATE_NOOP("Keo25II", "Program"), QT_TRANSLATE_NOOP("Keo25II", "Sysex"));

// The three placeholders take the pad's red, green and blue bytes in that order, so
// arg(255).arg(0).arg(0) gives a red button.
const QString kColourSheet = QStringLiteral("background-color:rgb(%1,%2,%3);");

} // namespace

Keo25II::Keo25II(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(usb, parent, flags)
{
    // The returned area handles name these mirrors in every later binding, poll and writeMirror
    // call, so the mirrors must be registered before anything else uses them.
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, kGlobalSize);
    m_presetArea = addArea(FLASH_USER, m_presets, kPresetsSize);
    // The poll follows the global block, then the keybed and key bytes of the preset
    // that block names.
    addPollRange(m_globalArea, kGlobalSize);
    // The base is passed as a function rather than a number, so the 30 polled bytes follow the
    // preset currently named by the global block; for preset 2 they are bytes 5008..5037 of area
    // 5.
    addPollRange(m_presetArea, kPollHeaderSize, [this] { return presetBase(); });

    // The form must exist before initView, which moves, connects and binds its widgets.
    ui.setupUi(this);
    setFixedSize(1236, 722);

    initView();
    // The timers keep running until the destructor stops them; the monitor view is the text target
    // handed to them.
    startDeviceTimers(1000, 66, ui.txtEdit_midiCodeView);

    // Runs after initView so the bars are measured with their final captions.
    fitBars();
    // Set once the dialog is built, so that it reaches the buttons polished meanwhile.
    // The selector areas let the picture through; the selector buttons frame the controls
    // of the picture instead of covering them, and the selected one (disabled) is filled
    // orange. Key numbers sit low on the white keys, clear of the black ones, which hide
    // the white keys' frames under them.
    ui.m_body->setStyleSheet(ui.m_body->styleSheet() + QStringLiteral(R"(
#widget_knob, #widget_pod, #widget_key { background-color: transparent; }
QPushButton { background-color: rgba(0, 0, 0, 60); border: 2px solid rgba(255, 170, 0, 170);
              color: white; font-weight: bold; }
QPushButton:hover { background-color: rgba(255, 255, 255, 70); border-color: white; }
QPushButton:disabled { background-color: rgb(255, 170, 0); border-color: rgb(255, 170, 0); color: black; }
#widget_key QPushButton { background-color: transparent; color: rgb(70, 70, 70); }
#widget_key QPushButton[blackKey="true"] { background-color: rgb(24, 24, 26); color: white; }
#widget_key QPushButton[blackKey="false"] { padding-top: 140px; }
#widget_key QPushButton:hover { background-color: rgba(255, 170, 0, 60); }
#widget_key QPushButton[blackKey="true"]:hover { background-color: rgb(90, 64, 16); }
#widget_key QPushButton:disabled { background-color: rgba(255, 170, 0, 200); color: black; }
)"));
}

Keo25II::~Keo25II()
{
    // Stopping the timers first keeps a late tick from reaching a dialog that is being torn down.
    stopDeviceTimers();
}

// ---------------------------------------------------------------------------
// Construction

void Keo25II::initView()
{
    // Nothing set up here reaches the device (the spin ranges clamp start values).
    const FillScope quiet(this);

    // All six editor groups share one position; viewShowHide hides them all and shows just one.
    for (QGroupBox* g : {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp})
        g->move(850, 260);
    // The created buttons take selector indices 0..72, so the three single buttons appended next
    // land at 73 (pitch), 74 (mod) and 75 (pedal); viewShowHide's index ranges depend on this
    // order.
    createSelectors();

    connect(ui.btn_clearMidiCode, &QPushButton::clicked, ui.txtEdit_midiCodeView, &QPlainTextEdit::clear);
    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this] { openJiaoYanWindow("KEO25_II"); });
    const struct {
        QPushButton* button;
        ViweType type;
    } singles[] = {{ui.btn_pitch, VT_PITCH}, {ui.btn_mod, VT_MOD}, {ui.btn_pedal, VT_PEDAL}};
    for (const auto& s : singles) {
        m_selectors << s.button;
        QPushButton* b = s.button;
        const ViweType type = s.type;
        // The button and the type are copied into the lambda because the loop variable does not
        // outlive the loop.
        connect(b, &QPushButton::clicked, this, [this, b, type] { viewShowHide(b, type); });
    }
    ui.txtEdit_midiCodeView->setReadOnly(true);

    // Binding comes after the selectors exist, because the record functions read the selection
    // indices they set.
    bindFields();
    connectEdits();
    // The ranges are set after binding, inside the quiet scope, so a clamp such as the gate spin
    // box rising from 0 to its minimum of 20 changes the display without writing to the device.
    initRange();

    // The form's button reads "2", so this call flips it to "1" and shows knobs 1..8 and pads
    // 1..16.
    switchPadAndKnob();   // the form's "2": bank 1 on show
    // Selects knob 1, shows its group and refreshes once with the first selection in place.
    viewShowHide(m_selectors.first(), VT_KNOB);

    // The editors wait for a complete read; the selectors, the bank button and the
    // monitor stay live.
    setEditors({ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp, ui.groupBox, ui.groupBox_2,
                ui.groupBox_3, ui.groupBox_4, ui.groupBox_5});
    // Unread, the zero mirrors are on show.
    if (!loadDevice())
        refresh();
}

void Keo25II::createSelectors()
{
    // Knobs 9..16 take the same positions as knobs 1..8 (knob 10, i = 9, sits at x 73 like knob
    // 2); the bank switch shows only one set at a time.
    for (int i = 0; i < 16; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), ui.widget_knob);
        b->setObjectName(QString("btn_knob%1").arg(i + 1));
        b->setGeometry(5 + 68 * (i % 8), 10, 44, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_KNOB); });
        m_selectors << b;
    }
    // A disabled selector marks the selection, which matches the initial m_curKnob of 0.
    m_selectors.first()->setEnabled(false);

    // Pads 1..8 and 17..24 in the upper row, 9..16 and 25..32 in the lower one.
    for (int j = 0; j < 32; ++j) {
        auto* b = new QPushButton(QString::number(j + 1), ui.widget_pod);
        b->setObjectName(QString("btn_pad%1").arg(j + 1));
        // Rows alternate every eight pads: pad 21 (j = 20) has 20 / 8 = 2, which is even, so it
        // goes in the upper row at x 5 + 68 × 4 = 277.
        b->setGeometry(5 + 68 * (j % 8), (j / 8) % 2 == 0 ? 5 : 57, 55, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_PAD); });
        m_selectors << b;
    }

    // Two octaves of white (W) and black (B) keys and a last white key.
    static const char kKeys[] = "WBWBWWBWBWBWWBWBWWBWBWBWW";
    // x is the left edge of the next key. A white key followed by a white one moves it by 50; one
    // followed by a black key moves it by 32; a black key moves it by 18. Key 1 is at 3, black key
    // 2 at 35 (spanning 35..66), and white key 3 at 53, so each black key overlaps the join of two
    // white keys.
    int x = 3;
    for (int k = 0; k < 25; ++k) {
        const bool white = kKeys[k] == 'W';
        auto* b = new QPushButton(QString::number(k + 1), ui.widget_key);
        b->setObjectName(QString("btn_key%1").arg(k + 1));
        b->setProperty("blackKey", !white);
        if (white) {
            b->setGeometry(x, 0, 48, 208);
            // The stacking order keeps white keys under the overlapping black ones.
            b->lower();
        } else {
            b->setGeometry(x, 0, 32, 132);
            b->raise();
        }
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_MCP); });
        m_selectors << b;
        // The last key needs no next position.
        if (k + 1 < 25) {
            const bool nextWhite = kKeys[k + 1] == 'W';
            x += white ? (nextWhite ? 50 : 32) : 18;
        }
    }
    // Black keys above every white key, also those created after them.
    for (int k = 0; k < 25; ++k) {
        // Key k is selector 48 + k, after the 16 knobs and 32 pads.
        if (kKeys[k] == 'B')
            m_selectors.at(16 + 32 + k)->raise();
    }
}

// The settings bars in their three rows under the picture: Presets and Keybed, Utility
// and SC/CH, Arp and the calibration button.
void Keo25II::fitBars()
{
    // Polishing first applies the style sheet's fonts, so the caption widths measured below are
    // the ones that will be drawn.
    ensurePolished();
    // Each bar's captions widen to their text and push what follows; the bar grows to hold its row.
    for (QGroupBox* bar : {ui.groupBox, ui.groupBox_5, ui.groupBox_4, ui.groupBox_2, ui.groupBox_3}) {
        QList<QWidget*> row = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // findChildren lists widgets in creation order, not screen order, so the row is sorted by
        // x before fitRow walks it left to right.
        std::sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        fitRow(row, bar->width() - 10, RowOverflow::GrowParent);
    }
    // Only moves the right widget rightward, and only when it would overlap: a left widget at x 10
    // with width 400 has right() 409, so with gap 9 the right one moves to at least 419.
    const auto after = [](QWidget* left, QWidget* right, int gap) {
        right->move(std::max(right->x(), left->geometry().right() + 1 + gap), right->y());
    };
    after(ui.groupBox, ui.groupBox_5, 9);
    after(ui.groupBox_4, ui.groupBox_2, 9);
    after(ui.groupBox_3, ui.btn_jiaoyan, 20);
    QPushButton* calibration = ui.btn_jiaoyan;
    // The calibration button grows to fit its text but never shrinks below its form width.
    calibration->resize(std::max(calibration->width(), calibration->sizeHint().width()), calibration->height());
}

void Keo25II::initRange()
{
    // These fields hold 7-bit MIDI values.
    for (QSpinBox* sb : {ui.sp_knob4, ui.sp_knob5, ui.sp_knob6, ui.sp_pad3, ui.sp_pad4, ui.sp_pad5, ui.sp_mod2,
                         ui.sp_mod3, ui.sp_mod4, ui.m_sbSustainCc, ui.m_sbSustainUp, ui.m_sbSustainDown,
                         ui.sp_mcpNote, ui.m_sbKeybedMin, ui.m_sbKeybedMax})
        sb->setRange(0, 127);
    ui.sp_pad7->setRange(0, 255);
    // Octave and transpose are stored as two's complement bytes, so the negative values of these
    // ranges are meaningful.
    ui.m_sbKeybedOctave->setRange(-3, 3);
    ui.m_sbKeybedTranspose->setRange(-12, 12);
    ui.m_sbPitchdet->setRange(1, 255);
    ui.m_sbGate->setRange(20, 100);
    ui.m_sbSwing->setRange(50, 75);
    ui.m_sbTempo->setRange(30, 300);
}

// Where each editor's bytes live. Preset fields belong to the current preset; knob,
// pad and key fields to the selected control.
void Keo25II::bindFields()
{
    using C = FieldCoding;
    const int g = m_globalArea;
    const int u = m_presetArea;
    const std::function<unsigned int()> preset = [this] { return presetBase(); };
    // Each record function gives the start of the selected control's record in area 5, to which a
    // row's field offset belongs. Pad 32 of preset 8, for example, starts at 7 × 2504 + 126 + 31 ×
    // 74 = 19948.
    const std::function<unsigned int()> knobRecord = [this] {
        return presetBase() + DeviceCoding::inRecord(offsetof(t_preset, knob), sizeof(t_knob), m_curKnob, 0);
    };
    const std::function<unsigned int()> padRecord = [this] {
        return presetBase() + DeviceCoding::inRecord(offsetof(t_preset, pad), sizeof(t_pad), m_curPad, 0);
    };
    // Keys are one byte each, so key 4 of preset 2 is byte 2504 + 5 + 3 = 2512.
    const std::function<unsigned int()> keyRecord = [this] {
        return presetBase() + DeviceCoding::inRecord(offsetof(t_preset, keys), 1, m_curKey, 0);
    };
    // An empty callback means the row needs nothing beyond its own write.
    const std::function<void()> none;

    // Global rows pass no record function, since their offsets are already positions in the global
    // block. Preset rows add their offset to the current preset's base, and knob, pad and key rows
    // to the selected record's start. The CC label callbacks step from mod() and pedal() to modCC
    // and pedalCC.
    const struct Row {
        QObject* widget;
        int area;
        std::size_t offset;
        FieldCoding coding;
        std::function<unsigned int()> record;
        std::function<void()> edited;
    } rows[] = {
        {ui.cb_knob1, u, offsetof(t_knob, type), C::Byte, knobRecord, [this] { knobTypeChange(); }},
        {ui.cb_knob2, u, offsetof(t_knob, speed), C::Byte, knobRecord, none},
        {ui.cb_knob3, u, offsetof(t_knob, channel), C::Byte, knobRecord, none},
        {ui.sp_knob4, u, offsetof(t_knob, cc), C::Byte, knobRecord,
         [this] { KOVA::setCcStr(ui.lbl_knobCC, static_cast<unsigned char>(ui.sp_knob4->value())); }},
        {ui.sp_knob5, u, offsetof(t_knob, min), C::Byte, knobRecord, none},
        {ui.sp_knob6, u, offsetof(t_knob, max), C::Byte, knobRecord, none},
        {ui.cb_pad1, u, offsetof(t_pad, type), C::Byte, padRecord, [this] { padTypeChange(); }},
        {ui.cb_pad2, u, offsetof(t_pad, channel), C::Byte, padRecord, none},
        {ui.sp_pad3, u, offsetof(t_pad, data1), C::Byte, padRecord, [this] { padTypeChange(); }},
        {ui.sp_pad4, u, offsetof(t_pad, data2), C::Byte, padRecord, none},
        {ui.sp_pad5, u, offsetof(t_pad, data3), C::Byte, padRecord, none},
        {ui.sp_pad7, u, offsetof(t_pad, led), C::Byte, padRecord, none},
        {ui.txt_padSys, u, offsetof(t_pad, sys), C::Message, padRecord, none},
        {ui.sp_mcpNote, u, 0, C::KeyNote, keyRecord,
         [this] { KOVA::setOctaveStr(ui.lbl_mcpNote, static_cast<unsigned char>(ui.sp_mcpNote->value())); }},
        {ui.m_cbKeybedChan, u, offsetof(t_preset, keybedChannel), C::Byte, preset, none},
        {ui.m_sbKeybedOctave, u, offsetof(t_preset, keybedOctave), C::Byte, preset, none},
        {ui.m_sbKeybedTranspose, u, offsetof(t_preset, keybedTranspose), C::Byte, preset, none},
        {ui.m_sbKeybedMin, u, offsetof(t_preset, keybedMinVel), C::Byte, preset, none},
        {ui.m_sbKeybedMax, u, offsetof(t_preset, keybedMaxVel), C::Byte, preset, none},
        {ui.cb_pitch1, u, offsetof(t_preset, pitchChannel), C::Byte, preset, none},
        {ui.cb_mod1, u, offsetof(t_preset, modChannel), C::Byte, preset, none},
        {ui.sp_mod2, u, offsetof(t_preset, modCC), C::Byte, preset,
         [this] { KOVA::setCcStr(ui.lbl_sliderCC_2, *(mod() + 1)); }},
        {ui.sp_mod3, u, offsetof(t_preset, modMin), C::Byte, preset, none},
        {ui.sp_mod4, u, offsetof(t_preset, modMax), C::Byte, preset, none},
        {ui.m_cbSustainType, u, offsetof(t_preset, pedalType), C::Byte, preset, none},
        {ui.m_cbSustainChan, u, offsetof(t_preset, pedalChannel), C::Byte, preset, none},
        {ui.m_sbSustainCc, u, offsetof(t_preset, pedalCC), C::Byte, preset,
         [this] { KOVA::setCcStr(ui.lbl_PedalCC, *(pedal() + 2)); }},
        {ui.m_sbSustainUp, u, offsetof(t_preset, pedalUp), C::Byte, preset, none},
        {ui.m_sbSustainDown, u, offsetof(t_preset, pedalDown), C::Byte, preset, none},
        // The preset list loads the preset it selects.
        {ui.cb_preset, g, offsetof(t_global, preset), C::Byte, {}, [this] { refresh(); }},
        {ui.m_cbMajor, g, offsetof(t_global, scaleType), C::Byte, {}, none},
        {ui.m_cbScale, g, offsetof(t_global, scaleRoot), C::OffList, {}, none},
        {ui.m_cbChord, g, offsetof(t_global, chord), C::OffList, {}, none},
        {ui.m_cbMode, g, offsetof(t_global, arpMode), C::Byte, {}, none},
        {ui.m_cbOct, g, offsetof(t_global, arpOctave), C::Byte, {}, none},
        {ui.m_sbGate, g, offsetof(t_global, gate), C::Byte, {}, none},
        {ui.m_sbSwing, g, offsetof(t_global, swing), C::Byte, {}, none},
        {ui.m_scLatch, g, offsetof(t_global, latch), C::Byte, {}, none},
        {ui.m_cbTime, g, offsetof(t_global, arpTime), C::Byte, {}, none},
        {ui.m_scSync, g, offsetof(t_global, sync), C::Byte, {}, none},
        {ui.m_sbTempo, g, offsetof(t_global, tempo), C::Tempo, {}, none},
        {ui.m_cbPadcurve, g, offsetof(t_global, padCurve), C::Byte, {}, none},
        {ui.m_cbKeycurve, g, offsetof(t_global, keyCurve), C::Byte, {}, none},
        {ui.m_sbPitchdet, g, offsetof(t_global, pitchStep), C::Byte, {}, none},
        {ui.m_sbPadaft, g, offsetof(t_global, padAftertouch), C::Byte, {}, none},
        {ui.m_cbInputmode, g, offsetof(t_global, port), C::Byte, {}, none},
    };
    for (const Row& r : rows) {
        // Only the custom message needs a capacity, the size of its data; every other coding gets
        // 0.
        const unsigned int capacity = r.coding == C::Message ? sizeof(t_sys::data) : 0;
        bindEditor(r.widget, {r.area, static_cast<unsigned int>(r.offset), r.coding, capacity}, r.record, r.edited);
    }
}

// The bound editors connected themselves; the pad colour and the MCP switch have
// handlers of their own.
void Keo25II::connectEdits()
{
    connect(ui.tg_mcpEnable, &SwitchButton::toggled, this, [this](bool on) { toggleMcp(on); });
    connect(ui.btn_pad6, &QPushButton::clicked, this, [this] { pickPadColour(); });

    // Writes the user area; the factory reset message tells the user to save again to make the
    // reset persistent.
    connect(ui.btn_savePreset, &QPushButton::clicked, this, [this] { Save_0(FLASH_USER); });
    connect(ui.m_btnExportConfig, &QPushButton::clicked, this, [this] { exportConfig(); });
    connect(ui.m_btnImportConfig, &QPushButton::clicked, this, [this] { importConfig(); });
    connect(ui.btn_resetFactory, &QPushButton::clicked, this, [this] { resetFactory(); });
    connect(ui.btn_switch, &QPushButton::clicked, this, [this] { switchPadAndKnob(); });
}

// ---------------------------------------------------------------------------
// Fields of the current preset

int Keo25II::currentPreset() const
{
    // A preset byte of 8 or more counts as the last preset, so a byte of 9 selects preset index 7
    // and every preset address stays inside m_presets.
    return m_global.preset < kPresetCount ? m_global.preset : kPresetCount - 1;
}

unsigned int Keo25II::presetBase() const
{
    // Preset 3 starts at 3 × 2504 = 7512.
    return static_cast<unsigned int>(currentPreset()) * kPresetSize;
}

unsigned int Keo25II::addressOf(const unsigned char* field) const
{
    // Only meaningful for pointers into m_presets. The first key byte of preset 1 is 2504 + 5 =
    // 2509.
    return static_cast<unsigned int>(field - reinterpret_cast<const unsigned char*>(m_presets));
}

unsigned char* Keo25II::key()
{
    // Returns the start of the preset record, not of its key array; callers add offsetof(t_preset,
    // keys) and the key index themselves.
    return reinterpret_cast<unsigned char*>(&m_presets[currentPreset()]);
}

unsigned char* Keo25II::knob()
{
    return reinterpret_cast<unsigned char*>(&m_presets[currentPreset()].knob[m_curKnob]);
}

unsigned char* Keo25II::pad()
{
    return reinterpret_cast<unsigned char*>(&m_presets[currentPreset()].pad[m_curPad]);
}

unsigned char* Keo25II::pitch()
{
    // pitch(), mod() and pedal() point at the first byte of their group, and callers index
    // forward: mod() + 1 is modCC and pedal() + 2 is pedalCC.
    return &m_presets[currentPreset()].pitchChannel;
}

unsigned char* Keo25II::mod()
{
    return &m_presets[currentPreset()].modChannel;
}

unsigned char* Keo25II::pedal()
{
    return &m_presets[currentPreset()].pedalType;
}

// ---------------------------------------------------------------------------
// Selection and filling

void Keo25II::viewShowHide(QPushButton* button, ViweType type)
{
    int index = -1;
    for (int i = 0; i < m_selectors.size(); ++i) {
        // Every selector except the clicked one is re-enabled, so the previous selection is
        // released in the same pass.
        m_selectors[i]->setEnabled(m_selectors[i] != button);
        if (m_selectors[i] == button)
            index = i;
    }
    for (QGroupBox* g : {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp})
        g->hide();

    switch (type) {
    case VT_KNOB:
        // A knob index outside 0..15 leaves the current knob as it was, and the title still names
        // it.
        if (index >= 0 && index < 16)
            m_curKnob = index;
        ui.g_knob->setTitle(tr("Knob[%1]").arg(m_curKnob + 1));
        ui.g_knob->show();
        break;
    case VT_PAD:
        // Pad selectors start at 16, so selector 20 is pad index 4, shown as Pad[5].
        if (index >= 16 && index < 48)
            m_curPad = index - 16;
        ui.g_pad->setTitle(tr("Pad[%1]").arg(m_curPad + 1));
        ui.g_pad->show();
        break;
    case VT_MOD:
        ui.g_mod->show();
        break;
    case VT_PITCH:
        ui.g_pitch->show();
        break;
    case VT_PEDAL:
        ui.g_pedal->show();
        break;
    case VT_MCP:
        // Key selectors start at 48, so selector 60 is key index 12, shown as MCP[13].
        if (index >= 48 && index < 73)
            m_curKey = index - 48;
        ui.g_mcp->setTitle(tr("MCP[%1]").arg(m_curKey + 1));
        ui.g_mcp->show();
        break;
    }
    // Refreshing after the index change makes the editors show the newly selected record.
    refresh();
}

void Keo25II::switchPadAndKnob()
{
    // The text alternates between "1" and "2". Bank 2 shows knobs 9..16 and pads 17..32. The
    // selection indices are left unchanged even when their button becomes hidden.
    const bool toSecond = ui.btn_switch->text() == "1";
    ui.btn_switch->setText(toSecond ? "2" : "1");
    for (int i = 0; i < 16; ++i)
        m_selectors.at(i)->setVisible((i >= 8) == toSecond);
    for (int j = 0; j < 32; ++j)
        m_selectors.at(16 + j)->setVisible((j >= 16) == toSecond);
}

void Keo25II::fillView()
{
    // The bound editors are filled first; the labels and controls below that no binding covers are
    // derived after them.
    fillFields();
    // A preset byte above 7 shows (and edits) the last preset, as export and import do.
    ui.cb_preset->setCurrentIndex(currentPreset());

    // Reads through the clamped preset index, like every other accessor.
    const t_preset& p = m_presets[currentPreset()];
    showPadColour();
    knobTypeChange();
    padTypeChange();
    KOVA::setCcStr(ui.lbl_sliderCC_2, p.modCC);
    KOVA::setCcStr(ui.lbl_PedalCC, p.pedalCC);
    unsigned char parts[2];
    // The key byte is split into its top bit, the MCP switch, and the low seven bits, the note:
    // 0xBC gives the switch on and note 60, the same layout toggleMcp writes.
    KOVA::bit8ToBitN(p.keys[m_curKey], 1, parts);
    ui.tg_mcpEnable->setToggle(parts[0] != 0);
    KOVA::setOctaveStr(ui.lbl_mcpNote, parts[1]);
}

void Keo25II::showPadColour()
{
    const t_pad& p = m_presets[currentPreset()].pad[m_curPad];
    // The button colour is read from the mirror, so it shows what the device last returned or was
    // last sent.
    ui.btn_pad6->setStyleSheet(kColourSheet.arg(p.red).arg(p.green).arg(p.blue));
}

void Keo25II::knobTypeChange()
{
    // Knob types the list marks as unused appear disabled rather than hidden.
    relabelKnob({ui.lbl_knob4, ui.sp_knob4, ui.lbl_knobCC, ui.lbl_knob5, ui.lbl_knob6},
                typeList(kKnobKinds, UnusedRows::Disabled), ui.cb_knob1->currentIndex(), ui.sp_knob4->value(),
                "Keo25II");
}

// The name is of the stored data 1 byte.
void Keo25II::padTypeChange()
{
    // The stored data 1 byte is read from the mirror rather than from the spin box.
    relabelGroup({nullptr, ui.cb_pad2, {ui.lbl_pad3, ui.lbl_pad4, ui.lbl_pad5}, {ui.sp_pad3, ui.sp_pad4, ui.sp_pad5},
                  ui.lbl_padCC, nullptr, ui.txt_padSys},
                 typeList(kPadKinds, UnusedRows::Disabled), ui.cb_pad1->currentIndex(),
                 m_presets[currentPreset()].pad[m_curPad].data1, "Keo25II");
}

// ---------------------------------------------------------------------------
// Handlers of their own

// Bit 7 of the current key's byte; the note in bits 0-6 stays.
void Keo25II::toggleMcp(bool on)
{
    // Returns without touching the mirror whenever sending is off, so setting the switch while
    // filling writes nothing.
    if (!m_sendEnabled)
        return;
    // Keeps the note bits: 0x3C switched on becomes 0xBC, and switched off 0xBC becomes 0x3C
    // again.
    unsigned char* k = key() + offsetof(t_preset, keys) + m_curKey;
    *k = static_cast<unsigned char>((*k & 0x7F) | (on ? 0x80 : 0x00));
    // Only this one byte is sent, at its distance into m_presets.
    writeMirror(m_presetArea, addressOf(k), 1);
}

void Keo25II::pickPadColour()
{
    // The address is the red byte of the selected pad in the current preset; the callback repaints
    // the button once the colour is written.
    pickColour(m_presetArea, presetBase() + DeviceCoding::inRecord(offsetof(t_preset, pad), sizeof(t_pad), m_curPad,
                                                                   offsetof(t_pad, red)),
               [this] { showPadColour(); });
}

void Keo25II::ConnectStateChange()
{
    // The device is read only when the connection comes up, not when it drops.
    if (!m_connected)
        return;
    loadDevice();
}

// ---------------------------------------------------------------------------
// Files

void Keo25II::exportConfig()
{
    // The file holds the current preset only, 2504 bytes.
    ExportConfig("DEDUD File(*.dedUD)", reinterpret_cast<char*>(&m_presets[currentPreset()]), kPresetSize);
}

void Keo25II::importConfig()
{
    const int p = currentPreset();
    // The file lands in the current preset's 2504 bytes of the mirror; the other presets and the
    // global block are untouched.
    importIntoMirror("DEDUD File(*.dedUD)", m_presetArea, static_cast<unsigned int>(p) * kPresetSize, kPresetSize);
}

// bin/KEIB.bin: the eight presets; the global block stays as it is.
void Keo25II::resetFactory()
{
    // The image fills all eight presets in the mirror, and the callback then writes the whole
    // 20,032-byte area from address 0.
    restoreFactory("KEIB", m_presets, kPresetsSize, [this] { return writeMirror(m_presetArea, 0, kPresetsSize); },
                   BaseProductView::tr("Revert to factory Settings?"),
       BaseProductView::tr("Successful recovery. Click [Save All Config] to make it persistent"));
}
