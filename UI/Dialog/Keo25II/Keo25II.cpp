#include "Keo25II.h"

#include "AlertDialogs.h"
#include "ControlGroups.h"
#include "GeneralFunctions.h"
#include "MidiMonitor.h"
#include "SwitchButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace {

// Texts that the shared relabelling and file messages show in this dialog's context.
[[maybe_unused]] const char* const kSharedTexts[] = {
    QT_TRANSLATE_NOOP("Keo25II", "Left"),
    QT_TRANSLATE_NOOP("Keo25II", "Right"),
    QT_TRANSLATE_NOOP("Keo25II", "Min"),
    QT_TRANSLATE_NOOP("Keo25II", "Max"),
};


const QString kColourSheet = QStringLiteral("background-color:rgb(%1,%2,%3);");

// Offset in a preset of `field` of record i of the array at `base`.
unsigned int inRecord(std::size_t base, std::size_t size, int i, std::size_t field)
{
    return static_cast<unsigned int>(base + size * static_cast<std::size_t>(i) + field);
}

// Widens the captions of a one-row settings bar to their text and moves what follows
// to the right, so that no caption is cut or runs into its field (the form's widths are
// tight at 14 px, and translations are longer). The bar grows to hold its row.
void fitRow(QGroupBox* bar)
{
    QList<QWidget*> items = bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    std::sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    int cursor = 0;
    int right = 0;
    for (QWidget* w : items) {
        w->ensurePolished();
        const bool caption = qobject_cast<QLabel*>(w) != nullptr;
        const int x = std::max(w->x(), cursor);
        // A caption is as wide as its text; its field keeps its place unless the text reaches it.
        // A button grows when its caption needs it.
        int width = caption ? w->sizeHint().width() + 2 : w->width();
        if (auto* button = qobject_cast<QPushButton*>(w))
            width = std::max(width, button->fontMetrics().horizontalAdvance(button->text()) + 12);
        w->setGeometry(x, w->y(), width, w->height());
        cursor = x + width + (caption ? 6 : 8);
        right = std::max(right, x + width);
    }
    if (right + 10 > bar->width())
        bar->resize(right + 10, bar->height());
}

} // namespace

Keo25II::Keo25II(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(usb, parent, flags)
{
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, kGlobalSize);
    m_presetArea = addArea(FLASH_USER, m_presets, kPresetsSize);
    // The poll follows the global block, then the keybed and key bytes of the preset
    // that block names.
    addPollRange(m_globalArea, kGlobalSize);
    addPollRange(m_presetArea, kPollHeaderSize, [this] { return presetBase(); });

    ui.setupUi(this);
    setFixedSize(1236, 722);

    initView();
    startDeviceTimers(1000, 66, ui.txtEdit_midiCodeView);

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
    stopDeviceTimers();
}

// ---------------------------------------------------------------------------
// Construction

void Keo25II::initView()
{
    // Nothing set up here reaches the device (the spin ranges clamp start values).
    const FillScope quiet(this);

    for (QGroupBox* g : {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp})
        g->move(850, 260);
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
        connect(b, &QPushButton::clicked, this, [this, b, type] { viewShowHide(b, type); });
    }
    ui.txtEdit_midiCodeView->setReadOnly(true);

    bindFields();
    connectEdits();
    initRange();

    switchPadAndKnob();   // the form's "2": bank 1 on show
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
    for (int i = 0; i < 16; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), ui.widget_knob);
        b->setObjectName(QString("btn_knob%1").arg(i + 1));
        b->setGeometry(5 + 68 * (i % 8), 10, 44, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_KNOB); });
        m_selectors << b;
    }
    m_selectors.first()->setEnabled(false);

    // Pads 1..8 and 17..24 in the upper row, 9..16 and 25..32 in the lower one.
    for (int j = 0; j < 32; ++j) {
        auto* b = new QPushButton(QString::number(j + 1), ui.widget_pod);
        b->setObjectName(QString("btn_pad%1").arg(j + 1));
        b->setGeometry(5 + 68 * (j % 8), (j / 8) % 2 == 0 ? 5 : 57, 55, 44);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_PAD); });
        m_selectors << b;
    }

    // Two octaves of white (W) and black (B) keys and a last white key.
    static const char kKeys[] = "WBWBWWBWBWBWWBWBWWBWBWBWW";
    int x = 3;
    for (int k = 0; k < 25; ++k) {
        const bool white = kKeys[k] == 'W';
        auto* b = new QPushButton(QString::number(k + 1), ui.widget_key);
        b->setObjectName(QString("btn_key%1").arg(k + 1));
        b->setProperty("blackKey", !white);
        if (white) {
            b->setGeometry(x, 0, 48, 208);
            b->lower();
        } else {
            b->setGeometry(x, 0, 32, 132);
            b->raise();
        }
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, b] { viewShowHide(b, VT_MCP); });
        m_selectors << b;
        if (k + 1 < 25) {
            const bool nextWhite = kKeys[k + 1] == 'W';
            x += white ? (nextWhite ? 50 : 32) : 18;
        }
    }
    // Black keys above every white key, also those created after them.
    for (int k = 0; k < 25; ++k) {
        if (kKeys[k] == 'B')
            m_selectors.at(16 + 32 + k)->raise();
    }
}

// The settings bars in their three rows under the picture: Presets and Keybed, Utility
// and SC/CH, Arp and the calibration button.
void Keo25II::fitBars()
{
    ensurePolished();
    for (QGroupBox* bar : {ui.groupBox, ui.groupBox_5, ui.groupBox_4, ui.groupBox_2, ui.groupBox_3})
        fitRow(bar);
    const auto after = [](QWidget* left, QWidget* right, int gap) {
        right->move(std::max(right->x(), left->geometry().right() + 1 + gap), right->y());
    };
    after(ui.groupBox, ui.groupBox_5, 9);
    after(ui.groupBox_4, ui.groupBox_2, 9);
    after(ui.groupBox_3, ui.btn_jiaoyan, 20);
    QPushButton* calibration = ui.btn_jiaoyan;
    calibration->resize(std::max(calibration->width(), calibration->sizeHint().width()), calibration->height());
}

void Keo25II::initRange()
{
    for (QSpinBox* sb : {ui.sp_knob4, ui.sp_knob5, ui.sp_knob6, ui.sp_pad3, ui.sp_pad4, ui.sp_pad5, ui.sp_mod2,
                         ui.sp_mod3, ui.sp_mod4, ui.m_sbSustainCc, ui.m_sbSustainUp, ui.m_sbSustainDown,
                         ui.sp_mcpNote, ui.m_sbKeybedMin, ui.m_sbKeybedMax})
        sb->setRange(0, 127);
    ui.sp_pad7->setRange(0, 255);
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
    const std::function<unsigned int()> knobRecord = [this] {
        return presetBase() + inRecord(offsetof(t_preset, knob), sizeof(t_knob), m_curKnob, 0);
    };
    const std::function<unsigned int()> padRecord = [this] {
        return presetBase() + inRecord(offsetof(t_preset, pad), sizeof(t_pad), m_curPad, 0);
    };
    const std::function<unsigned int()> keyRecord = [this] {
        return presetBase() + inRecord(offsetof(t_preset, keys), 1, m_curKey, 0);
    };
    const std::function<void()> none;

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
        DeviceField field{r.area, static_cast<unsigned int>(r.offset), r.coding};
        if (r.coding == C::Message)
            field.capacity = sizeof(t_sys::data);
        bindField(r.widget, field, r.record, r.edited);
    }
}

// Each editor's change signal stores and writes its field; the pad colour and the MCP
// switch have handlers of their own.
void Keo25II::connectEdits()
{
    for (QComboBox* c : findChildren<QComboBox*>())
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, c] { editField(c); });
    for (QSpinBox* s : findChildren<QSpinBox*>())
        connect(s, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, s] { editField(s); });
    for (SwitchButton* s : {ui.m_scLatch, ui.m_scSync, ui.m_sbPadaft})
        connect(s, &SwitchButton::toggled, this, [this, s] { editField(s); });
    connect(ui.txt_padSys, &QTextEdit::textChanged, this, [this] { editField(ui.txt_padSys); });
    connect(ui.tg_mcpEnable, &SwitchButton::toggled, this, [this](bool on) { toggleMcp(on); });
    connect(ui.btn_pad6, &QPushButton::clicked, this, [this] { pickPadColour(); });

    connect(ui.btn_savePreset, &QPushButton::clicked, this, [this] { saveConfig(); });
    connect(ui.m_btnExportConfig, &QPushButton::clicked, this, [this] { exportConfig(); });
    connect(ui.m_btnImportConfig, &QPushButton::clicked, this, [this] { importConfig(); });
    connect(ui.btn_resetFactory, &QPushButton::clicked, this, [this] { resetFactory(); });
    connect(ui.btn_switch, &QPushButton::clicked, this, [this] { switchPadAndKnob(); });
}

// ---------------------------------------------------------------------------
// Fields of the current preset

int Keo25II::currentPreset() const
{
    return m_global.preset < kPresetCount ? m_global.preset : kPresetCount - 1;
}

unsigned int Keo25II::presetBase() const
{
    return static_cast<unsigned int>(currentPreset()) * kPresetSize;
}

unsigned int Keo25II::addressOf(const unsigned char* field) const
{
    return static_cast<unsigned int>(field - reinterpret_cast<const unsigned char*>(m_presets));
}

unsigned char* Keo25II::key()
{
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
        m_selectors[i]->setEnabled(m_selectors[i] != button);
        if (m_selectors[i] == button)
            index = i;
    }
    for (QGroupBox* g : {ui.g_knob, ui.g_pad, ui.g_mod, ui.g_pitch, ui.g_pedal, ui.g_mcp})
        g->hide();

    switch (type) {
    case VT_KNOB:
        if (index >= 0 && index < 16)
            m_curKnob = index;
        ui.g_knob->setTitle(tr("Knob[%1]").arg(m_curKnob + 1));
        ui.g_knob->show();
        break;
    case VT_PAD:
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
        if (index >= 48 && index < 73)
            m_curKey = index - 48;
        ui.g_mcp->setTitle(tr("MCP[%1]").arg(m_curKey + 1));
        ui.g_mcp->show();
        break;
    }
    refresh();
}

void Keo25II::switchPadAndKnob()
{
    const bool toSecond = ui.btn_switch->text() == "1";
    ui.btn_switch->setText(toSecond ? "2" : "1");
    for (int i = 0; i < 16; ++i)
        m_selectors.at(i)->setVisible((i >= 8) == toSecond);
    for (int j = 0; j < 32; ++j)
        m_selectors.at(16 + j)->setVisible((j >= 16) == toSecond);
}

void Keo25II::fillView()
{
    fillFields();
    // A preset byte above 7 shows (and edits) the last preset, as export and import do.
    ui.cb_preset->setCurrentIndex(currentPreset());

    const t_preset& p = m_presets[currentPreset()];
    showPadColour();
    knobTypeChange();
    padTypeChange();
    KOVA::setCcStr(ui.lbl_sliderCC_2, p.modCC);
    KOVA::setCcStr(ui.lbl_PedalCC, p.pedalCC);
    unsigned char parts[2];
    KOVA::bit8ToBitN(p.keys[m_curKey], 1, parts);
    ui.tg_mcpEnable->setToggle(parts[0] != 0);
    KOVA::setOctaveStr(ui.lbl_mcpNote, parts[1]);
}

void Keo25II::showPadColour()
{
    const t_pad& p = m_presets[currentPreset()].pad[m_curPad];
    ui.btn_pad6->setStyleSheet(kColourSheet.arg(p.red).arg(p.green).arg(p.blue));
}

// Knob types: 0 CC, 1 Aftertouch, 2 Note, 3 CW. A type outside the list changes nothing.
void Keo25II::knobTypeChange()
{
    const int type = ui.cb_knob1->currentIndex();
    if (type < 0 || type > 3)
        return;
    const bool controller = type == 0 || type == 3;
    relabelKnob({ui.lbl_knob4, ui.sp_knob4, ui.lbl_knobCC, ui.lbl_knob5, ui.lbl_knob6}, controller, type == 3,
                ui.sp_knob4->value(), "Keo25II");
    ui.sp_knob4->setEnabled(controller);
}

// Pad types: 0 Note, 1 CC Toggle, 2 Momentary, 3 Program, 4 MCP, 5 Custom, 6 Comb MCP.
void Keo25II::padTypeChange()
{
    const int type = ui.cb_pad1->currentIndex();
    ui.cb_pad2->setEnabled(true);
    ui.sp_pad4->setEnabled(true);
    ui.sp_pad5->setEnabled(true);
    ui.txt_padSys->hide();
    // The name of the stored data 1 byte.
    const unsigned char data1 = m_presets[currentPreset()].pad[m_curPad].data1;
    switch (type) {
    case 0:
    case 4:
        ui.lbl_pad3->setText(tr("Note"));
        if (type == 0) {
            ui.lbl_pad4->setText(tr("MinVel"));
            ui.lbl_pad5->setText(tr("MaxVel"));
        } else {
            ui.cb_pad2->setEnabled(false);
            ui.sp_pad4->setEnabled(false);
            ui.sp_pad5->setEnabled(false);
        }
        ui.lbl_padCC->show();
        KOVA::setOctaveStr(ui.lbl_padCC, data1);
        break;
    case 1:
    case 2:
        ui.lbl_pad3->setText(tr("CC"));
        ui.lbl_pad4->setText(type == 1 ? tr("Value1") : tr("Up"));
        ui.lbl_pad5->setText(type == 1 ? tr("Value2") : tr("Down"));
        ui.lbl_padCC->show();
        KOVA::setCcStr(ui.lbl_padCC, data1);
        break;
    case 3:
        ui.lbl_pad3->setText(tr("LSB"));
        ui.lbl_pad4->setText(tr("MSB"));
        ui.lbl_pad5->setText(tr("Program"));
        ui.lbl_padCC->hide();
        break;
    case 5:
    case 6:
        ui.lbl_pad3->setText(QString());
        ui.lbl_pad4->setText(tr("Sysex"));
        ui.lbl_pad5->setText(QString());
        ui.txt_padSys->show();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Handlers of their own

// Bit 7 of the current key's byte; the note in bits 0-6 stays.
void Keo25II::toggleMcp(bool on)
{
    if (!m_sendEnabled)
        return;
    unsigned char* k = key() + offsetof(t_preset, keys) + m_curKey;
    *k = static_cast<unsigned char>((*k & 0x7F) | (on ? 0x80 : 0x00));
    writeMirror(m_presetArea, addressOf(k), 1);
}

// Every colour the picker passes through is written, three bytes at a time.
void Keo25II::pickPadColour()
{
    if (!m_sendEnabled)
        return;
    const int p = currentPreset();
    const int q = m_curPad;
    const t_pad& start = m_presets[p].pad[q];
    KOVA::AlertColorSelect(start.red, start.green, start.blue,
                           [this, p, q](unsigned char r, unsigned char g, unsigned char b) {
                               const QSignalBlocker blocker(ui.btn_pad6);
                               t_pad& pad = m_presets[p].pad[q];
                               pad.red = r;
                               pad.green = g;
                               pad.blue = b;
                               if (p == currentPreset() && q == m_curPad)
                                   showPadColour();
                               writeMirror(m_presetArea, addressOf(&pad.red), 3);
                           });
}

void Keo25II::ConnectStateChange()
{
    if (!m_connected)
        return;
    // No poll between the chunks of the 20 kB read.
    const PollHold hold(this);
    loadDevice();
}

// ---------------------------------------------------------------------------
// Files

void Keo25II::exportConfig()
{
    ExportConfig("DEDUD File(*.dedUD)", reinterpret_cast<char*>(&m_presets[currentPreset()]), kPresetSize);
}

void Keo25II::importConfig()
{
    const int p = currentPreset();
    ImprotConfig("DEDUD File(*.dedUD)", reinterpret_cast<char*>(&m_presets[p]), kPresetSize, [this, p] {
        const bool written = writeMirror(m_presetArea, static_cast<unsigned int>(p) * kPresetSize, kPresetSize);
        refresh();
        return written;
    });
}

// bin/KEIB.bin: the eight presets; the global block stays as it is.
void Keo25II::resetFactory()
{
    ResetFactory("KEIB", reinterpret_cast<char*>(m_presets), kPresetsSize, [this] {
        const bool written = writeMirror(m_presetArea, 0, kPresetsSize);
        refresh();
        return written;
    }, BaseProductView::tr("Revert to factory Settings?"),
       BaseProductView::tr("Successful recovery. Click [Save All Config] to make it persistent"));
}
