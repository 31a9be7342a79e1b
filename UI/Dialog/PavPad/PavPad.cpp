#include "PavPad.h"

#include "AlertDialogs.h"
#include "ControlGroups.h"
#include "MidiCodeText.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <cstring>

namespace {

// Texts the shared relabelling shows in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("PavPad", "Left"), QT_TRANSLATE_NOOP("PavPad", "Right"),
             QT_TRANSLATE_NOOP("PavPad", "Min"), QT_TRANSLATE_NOOP("PavPad", "Max"),
             QT_TRANSLATE_NOOP("PavPad", "CC"), QT_TRANSLATE_NOOP("PavPad", "Note"),
             QT_TRANSLATE_NOOP("PavPad", "MinVel"), QT_TRANSLATE_NOOP("PavPad", "MaxVel"),
             QT_TRANSLATE_NOOP("PavPad", "Value1"), QT_TRANSLATE_NOOP("PavPad", "Value2"),
             QT_TRANSLATE_NOOP("PavPad", "Up"), QT_TRANSLATE_NOOP("PavPad", "Down"),
             QT_TRANSLATE_NOOP("PavPad", "LSB"), QT_TRANSLATE_NOOP("PavPad", "MSB"),
             QT_TRANSLATE_NOOP("PavPad", "Program"), QT_TRANSLATE_NOOP("PavPad", "Sysex"));

const char* const kKnobTitles[] = {
    QT_TRANSLATE_NOOP("PavPad", "Knob1"), QT_TRANSLATE_NOOP("PavPad", "Knob2"),
    QT_TRANSLATE_NOOP("PavPad", "Knob3"), QT_TRANSLATE_NOOP("PavPad", "Knob4"),
    QT_TRANSLATE_NOOP("PavPad", "Knob5"), QT_TRANSLATE_NOOP("PavPad", "Knob6"),
    QT_TRANSLATE_NOOP("PavPad", "Knob7"), QT_TRANSLATE_NOOP("PavPad", "Knob8"),
};
const char* const kButtonTitles[] = {
    QT_TRANSLATE_NOOP("PavPad", "[ < ]"), QT_TRANSLATE_NOOP("PavPad", "[ > ]"),
    QT_TRANSLATE_NOOP("PavPad", "[ |> ]"), QT_TRANSLATE_NOOP("PavPad", " [ || ]"),
    QT_TRANSLATE_NOOP("PavPad", "[ O ]"),
};

// A mode list without a current item (a mode byte beyond the list): every row in use, the
// captions as they were, data 1 named as a controller.
const GroupKind kButtonKeepingCaptions = {{nullptr, nullptr, nullptr}, NameOf::Controller, RowsAll, false};

// Bank colours of the selector areas and their bank buttons.
const QString kFirstBank = QStringLiteral("QPushButton{background-color:rgba(53, 103, 53, 100);} ");
const QString kSecondBank = QStringLiteral("QPushButton{background-color:rgba(140, 53, 53, 100);}");

const unsigned char kDefaultGlobal[PavPad::kGlobalSize] = {
    0x78, 0x00,  // tempo 120
    0x32,        // swing 50
    0x04,        // 1/16
    0x00, 0x00,  // sync, latch off
    0x02,        // octave page 3
    0x00,        // transpose 0
    0x01,        // pad curve 2
    0x01,        // pad aftertouch on
    0x00,        // preset 1
    0x00,        // pad bank off
};

void setSheet(QWidget* widget, const QString& sheet)
{
    // Setting a sheet repolishes the widget and its children: only when it changes.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace

PavPad::PavPad(CUSBConnect* link, QString model, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(link, parent, flags)
{
    // Nothing is shown from the mirrors before a read has filled them.
    std::memset(&m_global, 0, sizeof(m_global));
    std::memset(m_presets, 0, sizeof(m_presets));
    m_globalArea = addArea(FLASH_GLOBAL, &m_global, kGlobalSize);
    m_presetArea = addArea(FLASH_USER, m_presets, kPresetsSize);
    // The device changes its global block by itself (preset, page, bank, tempo ...).
    addPollRange(m_globalArea, kGlobalSize);

    m_files.saved = tr("Save successfully!");

    ui.setupUi(this);
    setFixedSize(1236, 722);
    // Translated captions may need more than the form's widths.
    fitRow({ui.btn_savePreset, ui.m_btnExportConfig, ui.m_btnImportConfig, ui.btn_resetFactory},
           ui.btn_savePreset->parentWidget()->width() - 10, RowOverflow::Squeeze);

    initView();
    startDeviceTimers(1000, 66, ui.txtEdit_midiCodeView);

    setWindowTitle(model);
    QString body = ui.m_body->styleSheet();
    if (model.compare(QLatin1String("NIVOPAD PRO"), Qt::CaseInsensitive) == 0)
        body += QString::fromUtf8("\n#m_body {border-image:url(:/Resources/Pic/NIVOPAD PRO.png)\xef\xbc\x9b}");
    // The selected knob, pad and transport button (a disabled selector) gets a white
    // ring over the picture; the bank tints of the selector areas stay. Set once the
    // dialog is built, so that it reaches the selectors polished meanwhile.
    body += "\nQPushButton:disabled{border: 3px solid rgb(255, 255, 255);}";
    ui.m_body->setStyleSheet(body);
}

PavPad::~PavPad() = default;

// ---------------------------------------------------------------------------
// Construction

void PavPad::initView()
{
    // The form's shift button has no function on these controllers.
    ui.btn_pad_shift->hide();
    createSelectors();
    ui.txtEdit_midiCodeView->setReadOnly(true);
    // Room for the captions "Tempo" and "Sync" in front of their fields (the form leaves
    // 40 and 30 pixels); the fields keep clear of the next caption.
    ui.label_14->setGeometry(136, 70, 48, 30);
    ui.m_sbTempo->move(186, 70);
    ui.label_13->setGeometry(136, 107, 40, 31);
    ui.m_scSync->move(178, 110);
    initRanges();
    bindFields();
    connectCommands();
    // The selectors stay live; the pad bank button waits for the device like the editors.
    setEditors({ui.g_knob, ui.g_pad, ui.g_button, ui.groupBox_3});
    switchPadAndKnob();
    loadData();
}

void PavPad::createSelectors()
{
    // Knob k and k + 8 share a place; knobs 1 and 2 sit at the bottom.
    for (int k = 0; k < kKnobCount; ++k) {
        auto* b = new QPushButton(ui.w_knob);
        b->setStyleSheet("border-radius: 29px;");
        b->setGeometry(k % 2 == 0 ? 1 : 101, 331 - 110 * ((k % 8) / 2), 58, 58);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(k != 0);
        connect(b, &QPushButton::clicked, this, [this, k] {
            m_curKnob = k;
            refresh();
        });
        m_knobButtons << b;
    }
    // Pads 1-4 form the bottom row.
    for (int p = 0; p < kPadCount; ++p) {
        auto* b = new QPushButton(ui.w_pad);
        b->setGeometry(1 + 111 * (p % 4), 334 - 111 * (p / 4), 96, 96);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(p != 0);
        connect(b, &QPushButton::clicked, this, [this, p] {
            m_curPad = p;
            refresh();
        });
        m_padButtons << b;
    }
    for (int i = 0; i < kButtonCount; ++i) {
        auto* b = new QPushButton(ui.w_btn);
        b->setStyleSheet("border-radius: 3px;");
        b->setGeometry(1, 1 + 44 * i, 40, 32);
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(i != 0);
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_curButton = i;
            refresh();
        });
        m_btnButtons << b;
    }
}

void PavPad::initRanges()
{
    ui.m_sbTempo->setRange(30, 300);
    for (QSpinBox* sb : {ui.sp_knob4, ui.sp_knob5, ui.sp_knob6, ui.sp_pad3, ui.sp_pad4, ui.sp_pad5, ui.sp_track3,
                         ui.sp_track4, ui.sp_track5})
        sb->setRange(0, 127);
    ui.sp_pad7->setRange(0, 255);
    ui.cb_TrackLedMode->setRange(0, 255);
    ui.m_sbSwing->setRange(50, 75);
    ui.m_sbKeybedTranspose->setRange(-kMaxTranspose, kMaxTranspose);
}

// Where each editor's bytes live. Record fields belong to the record on show in the
// current preset.
void PavPad::bindFields()
{
    using C = FieldCoding;
    const int g = m_globalArea;
    const int u = m_presetArea;
    const std::function<void()> none;
    const std::function<void()> relabelKnob = [this] { knobTypeChange(); };
    const std::function<void()> relabelPad = [this] { padTypeChange(); };
    const std::function<void()> relabelButton = [this] { btnTypeChange(); };
    const std::function<void()> showAll = [this] { refresh(); };
    const std::function<unsigned int()> global;
    const std::function<unsigned int()> knobRecord = [this] { return knobAddress(currentPreset(), m_curKnob, 0); };
    const std::function<unsigned int()> padRecord = [this] { return padAddress(currentPreset(), m_curRecord, 0); };
    const std::function<unsigned int()> buttonRecord = [this] {
        return buttonAddress(currentPreset(), m_curButton, 0);
    };
    const unsigned int message = sizeof(t_sys_pad::data);

    const struct Row {
        QObject* widget;
        int area;
        std::size_t offset;
        FieldCoding coding;
        const std::function<unsigned int()>& record;
        std::function<void()> edited;
    } rows[] = {
        {ui.cb_knob1, u, offsetof(t_knob, type), C::Byte, knobRecord, relabelKnob},
        {ui.cb_knob2, u, offsetof(t_knob, speed), C::Byte, knobRecord, none},
        {ui.cb_knob3, u, offsetof(t_knob, channel), C::Byte, knobRecord, none},
        {ui.sp_knob4, u, offsetof(t_knob, cc), C::Byte, knobRecord, relabelKnob},
        {ui.sp_knob5, u, offsetof(t_knob, min), C::Byte, knobRecord, none},
        {ui.sp_knob6, u, offsetof(t_knob, max), C::Byte, knobRecord, none},
        {ui.cb_pad1, u, offsetof(t_pad, type), C::Byte, padRecord, relabelPad},
        {ui.cb_pad2, u, offsetof(t_pad, channel), C::Byte, padRecord, none},
        {ui.sp_pad3, u, offsetof(t_pad, data1), C::Byte, padRecord, relabelPad},
        {ui.sp_pad4, u, offsetof(t_pad, data2), C::Byte, padRecord, none},
        {ui.sp_pad5, u, offsetof(t_pad, data3), C::Byte, padRecord, none},
        {ui.sp_pad7, u, offsetof(t_pad, led), C::Byte, padRecord, none},
        {ui.txt_padSys, u, offsetof(t_pad, sys), C::Message, padRecord, none},
        {ui.cb_track1, u, offsetof(t_btn, mode), C::Byte, buttonRecord, relabelButton},
        {ui.cb_track2, u, offsetof(t_btn, channel), C::Byte, buttonRecord, none},
        {ui.sp_track3, u, offsetof(t_btn, data1), C::Byte, buttonRecord, relabelButton},
        {ui.sp_track4, u, offsetof(t_btn, data2), C::Byte, buttonRecord, none},
        {ui.sp_track5, u, offsetof(t_btn, data3), C::Byte, buttonRecord, none},
        {ui.cb_TrackLedMode, u, offsetof(t_btn, led), C::Byte, buttonRecord, none},
        {ui.txt_trackSys, u, offsetof(t_btn, sys), C::Message, buttonRecord, none},
        {ui.m_sbTempo, g, offsetof(t_global, tempo), C::Tempo, global, none},
        {ui.m_sbSwing, g, offsetof(t_global, swing), C::Byte, global, none},
        {ui.m_cbTime, g, offsetof(t_global, time), C::Byte, global, none},
        {ui.m_scSync, g, offsetof(t_global, sync), C::Byte, global, none},
        {ui.m_scLatch, g, offsetof(t_global, latch), C::Byte, global, none},
        {ui.m_cbOct, g, offsetof(t_global, octave), C::Byte, global, [this] { octaveChanged(); }},
        {ui.m_sbKeybedTranspose, g, offsetof(t_global, transpose), C::Byte, global, showAll},
        {ui.m_cbPadcurve, g, offsetof(t_global, padCurve), C::Byte, global, none},
        {ui.m_sbPadaft, g, offsetof(t_global, padAftertouch), C::Byte, global, none},
        {ui.cb_preset, g, offsetof(t_global, preset), C::Byte, global, showAll},
    };
    for (const Row& r : rows) {
        const unsigned int capacity = r.coding == C::Message ? message : 0;
        bindEditor(r.widget, {r.area, static_cast<unsigned int>(r.offset), r.coding, capacity}, r.record, r.edited);
    }
}

void PavPad::connectCommands()
{
    connect(ui.btn_pad_bank, &QPushButton::clicked, this, [this] { togglePadBank(); });
    connect(ui.btn_knob_bank, &QPushButton::clicked, this, [this] {
        // Only the selectors change; the knob on show stays.
        m_knobBank = !m_knobBank;
        switchPadAndKnob();
    });
    connect(ui.btn_pad6, &QPushButton::clicked, this, [this] { pickPadColor(); });
    connect(ui.btn_savePreset, &QPushButton::clicked, this, [this] { Save_0(FLASH_USER); });
    connect(ui.m_btnExportConfig, &QPushButton::clicked, this, [this] {
        ExportConfig("PVC File(*.pvc)", reinterpret_cast<char*>(&m_presets[currentPreset()]), kPresetSize);
    });
    connect(ui.m_btnImportConfig, &QPushButton::clicked, this, [this] { importPreset(); });
    connect(ui.btn_resetFactory, &QPushButton::clicked, this, [this] { resetFactory(); });
    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this] {
        // The calibration window talks to the device in its own modal loop: no poll
        // may fall between its requests and their replies.
        const PollHold hold(this);
        openJiaoYanWindow("PAV_PAD");
    });
    connect(ui.btn_clearMidiCode, &QPushButton::clicked, ui.txtEdit_midiCodeView, &QPlainTextEdit::clear);
}

// ---------------------------------------------------------------------------
// Device

void PavPad::loadData()
{
    m_curPad = 0;
    // Unread, the zero mirrors are on show, so the editors match what they would write.
    if (!loadDevice())
        refresh();
}

void PavPad::ConnectStateChange()
{
    if (m_connected)
        loadData();
}

int PavPad::currentPreset() const
{
    return std::min<int>(m_global.preset, kPresetCount - 1);
}

int PavPad::pageOf(unsigned char octave)
{
    return std::min<int>(octave, kLastPage);
}

int PavPad::allowedTranspose(int page, int transpose)
{
    int t = std::max(-kMaxTranspose, std::min(kMaxTranspose, transpose));
    if (page <= 0)
        t = std::max(t, 0);
    if (page >= kLastPage)
        t = std::min(t, 0);
    return t;
}

int PavPad::shownRecord(int pad, unsigned char octave, unsigned char transpose, unsigned char padBank)
{
    pad = std::max(0, std::min(kPadCount - 1, pad));
    if (padBank != 0)
        return kStripRecords + pad;
    const int page = pageOf(octave);
    const int record = pad + 16 * page + allowedTranspose(page, static_cast<signed char>(transpose));
    // Page 0 transposes up, page 6 down: the strip is never left.
    return std::max(0, std::min(kStripRecords - 1, record));
}

unsigned int PavPad::knobAddress(int preset, int knob, std::size_t field)
{
    return static_cast<unsigned int>(preset * kPresetSize + offsetof(t_preset, knob) + sizeof(t_knob) * knob + field);
}

unsigned int PavPad::padAddress(int preset, int record, std::size_t field)
{
    return static_cast<unsigned int>(preset * kPresetSize + offsetof(t_preset, pad) + sizeof(t_pad) * record + field);
}

unsigned int PavPad::buttonAddress(int preset, int button, std::size_t field)
{
    return static_cast<unsigned int>(preset * kPresetSize + offsetof(t_preset, btn) + sizeof(t_btn) * button + field);
}

PavPad::t_knob* PavPad::knob()
{
    return &m_presets[currentPreset()].knob[m_curKnob];
}

PavPad::t_pad* PavPad::pad()
{
    return &m_presets[currentPreset()].pad[m_curRecord];
}

PavPad::t_btn* PavPad::btn()
{
    return &m_presets[currentPreset()].btn[m_curButton];
}

QString PavPad::MCTQP(const t_sys_pad& sys)
{
    return MidiCodeText::recordToText(sys);
}

void PavPad::QTMCP(const QString& text, t_sys_pad* sys)
{
    MidiCodeText::textToRecord(text, sys);
}

// ---------------------------------------------------------------------------
// Edits that do more than store their field

// A new page may not allow the transpose: page 0 keeps it at 0 or above, page 6 at 0 or
// below. The corrected value goes to the device too, so that the pad editor shows the
// records the device plays.
void PavPad::octaveChanged()
{
    const int page = pageOf(m_global.octave);
    const int transpose = static_cast<signed char>(m_global.transpose);
    const int allowed = allowedTranspose(page, transpose);
    if (allowed != transpose) {
        m_global.transpose = static_cast<unsigned char>(allowed);
        writeMirror(m_globalArea, offsetof(t_global, transpose), 1);
    }
    refresh();
}

void PavPad::togglePadBank()
{
    // The flag of a device not read yet is unknown: nothing to toggle.
    if (!isLoaded())
        return;
    m_global.padBank = m_global.padBank ? 0 : 1;
    writeMirror(m_globalArea, offsetof(t_global, padBank), 1);
    refresh();
}

void PavPad::pickPadColor()
{
    pickColour(m_presetArea, padAddress(currentPreset(), m_curRecord, offsetof(t_pad, red)), [this] { showColor(); });
}

void PavPad::showColor()
{
    const t_pad* p = pad();
    ui.btn_pad6->setStyleSheet(QString("background-color:rgb(%1,%2,%3);").arg(p->red).arg(p->green).arg(p->blue));
}

void PavPad::importPreset()
{
    importIntoMirror("PVC File(*.pvc)", m_presetArea, static_cast<unsigned int>(currentPreset()) * kPresetSize,
                     kPresetSize);
}

// bin/PVB.bin holds the eight presets; the device's global block returns to its defaults.
// The mirror keeps the global block as last read: the poll takes the device's new one over.
void PavPad::resetFactory()
{
    restoreFactory(
        "PVB", m_presets, kPresetsSize,
        [this] {
            // The global block goes back to its defaults even when the presets failed; a
            // restore that left either write undone is reported as failed.
            const bool presets = writeMirror(m_presetArea, 0, kPresetsSize);
            // An unread device is not written at all.
            const bool global = isLoaded() && SendDataToDevice(FLASH_GLOBAL, 0, kDefaultGlobal, kGlobalSize);
            return presets && global;
        },
        BaseProductView::tr("Revert to factory Settings?"),
        BaseProductView::tr("Successful recovery. Click [Save All Config] to make it persistent"));
}

// ---------------------------------------------------------------------------
// Filling the editors from the mirrors

void PavPad::fillView()
{
    m_curRecord = shownRecord(m_curPad, m_global.octave, m_global.transpose, m_global.padBank);
    fillFields();

    // A preset byte above 7 shows (and edits) the last preset, as export and import do;
    // the page and transpose show what the pad editor works with.
    const int page = pageOf(m_global.octave);
    ui.cb_preset->setCurrentIndex(currentPreset());
    ui.m_cbOct->setCurrentIndex(page);
    ui.m_sbKeybedTranspose->setValue(allowedTranspose(page, static_cast<signed char>(m_global.transpose)));
    ui.m_sbKeybedTranspose->setEnabled(page > 0 && page < kLastPage);

    ui.g_knob->setTitle(m_curKnob < 8 ? tr(kKnobTitles[m_curKnob])
                                      : QString("%1%2").arg(tr(kKnobTitles[m_curKnob - 8]), tr(" - [2]")));
    ui.g_pad->setTitle(tr("PAD%1").arg(m_curPad + 1));
    ui.g_button->setTitle(tr(kButtonTitles[m_curButton]));
    for (int i = 0; i < m_knobButtons.size(); ++i)
        m_knobButtons[i]->setEnabled(i != m_curKnob);
    for (int i = 0; i < m_padButtons.size(); ++i)
        m_padButtons[i]->setEnabled(i != m_curPad);
    for (int i = 0; i < m_btnButtons.size(); ++i)
        m_btnButtons[i]->setEnabled(i != m_curButton);

    showColor();
    knobTypeChange();
    padTypeChange();
    btnTypeChange();
    switchPadAndKnob();
}

void PavPad::knobTypeChange()
{
    relabelKnob({ui.lbl_knob4, ui.sp_knob4, ui.lbl_knobCC, ui.lbl_knob5, ui.lbl_knob6},
                typeList(kKnobKinds, UnusedRows::Disabled), ui.cb_knob1->currentIndex(), ui.sp_knob4->value(),
                "PavPad");
}

void PavPad::padTypeChange()
{
    relabelGroup({nullptr, ui.cb_pad2, {ui.lbl_pad3, ui.lbl_pad4, ui.lbl_pad5}, {ui.sp_pad3, ui.sp_pad4, ui.sp_pad5},
                  ui.lbl_padCC, nullptr, ui.txt_padSys},
                 typeList(kPadKinds, UnusedRows::Disabled), ui.cb_pad1->currentIndex(), pad()->data1, "PavPad");
}

void PavPad::btnTypeChange()
{
    relabelGroup({ui.lbl_track2, ui.cb_track2, {ui.lbl_track3, ui.lbl_track4, ui.lbl_track5},
                  {ui.sp_track3, ui.sp_track4, ui.sp_track5}, ui.lbl_trackCC, ui.lbl_trackSys, ui.txt_trackSys},
                 typeList(kButtonKinds, UnusedRows::Disabled, kButtonKeepingCaptions), ui.cb_track1->currentIndex(),
                 ui.sp_track3->value(), "PavPad");
}

void PavPad::switchPadAndKnob()
{
    for (QPushButton* b : qAsConst(m_padButtons))
        b->show();
    for (int k = 0; k < m_knobButtons.size(); ++k)
        m_knobButtons[k]->setVisible((k >= 8) == m_knobBank);

    const QString knobSheet = m_knobBank ? kSecondBank : kFirstBank;
    setSheet(ui.w_knob, knobSheet);
    setSheet(ui.btn_knob_bank, knobSheet);
    if (m_global.padBank != 0) {
        setSheet(ui.w_pad, kSecondBank + " ");
        setSheet(ui.btn_pad_bank, kSecondBank);
    } else {
        setSheet(ui.w_pad, kFirstBank);
        setSheet(ui.btn_pad_bank, kFirstBank);
    }
}
