#include "PadMinView.h"

#include "ControlGroups.h"
#include "GeneralFunctions.h"
#include "SwitchButton.h"
#include "TextFit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <algorithm>

namespace {

// The bytes both devices place alike.
using padmin::kLatch;
using padmin::kPadChannel;
using padmin::kPadData1;
using padmin::kPadData2;
using padmin::kPadData3;
using padmin::kPadLed;
using padmin::kPadMessage;
using padmin::kPadRed;
using padmin::kPadType;
using padmin::kSwing;
using padmin::kSync;
using padmin::kTempo;
using padmin::kTime;

// The texts the editor sets, in the pocket pad's context (NivoPadMin lists its own).
DIALOG_TEXTS(QT_TRANSLATE_NOOP("PavPadMin", "Note"),    QT_TRANSLATE_NOOP("PavPadMin", "MinVel"),
             QT_TRANSLATE_NOOP("PavPadMin", "MaxVel"),  QT_TRANSLATE_NOOP("PavPadMin", "CC"),
             QT_TRANSLATE_NOOP("PavPadMin", "Value1"),  QT_TRANSLATE_NOOP("PavPadMin", "Value2"),
             QT_TRANSLATE_NOOP("PavPadMin", "Up"),      QT_TRANSLATE_NOOP("PavPadMin", "Down"),
             QT_TRANSLATE_NOOP("PavPadMin", "LSB"),     QT_TRANSLATE_NOOP("PavPadMin", "MSB"),
             QT_TRANSLATE_NOOP("PavPadMin", "Program"), QT_TRANSLATE_NOOP("PavPadMin", "Sysex"),
             QT_TRANSLATE_NOOP("PavPadMin", "PAD%1"),   QT_TRANSLATE_NOOP("PavPadMin", "Save successfully!"));

struct ModelLook {
    const char* model;     // as the model table writes it; compared case-sensitively
    const char* picture;
};

const ModelLook kModels[] = {
    {"PAV-PAD Pocket", ":/Resources/Pic/pavpad-pocket.png"},
    {"RO-STAGEPAD-MINI", ":/Resources/Pic/RO-STAGEPAD-MINI.png"},
    {"NIVOPAD MINI", ":/Resources/Pic/NIVOPADMINI.png"},
};

} // namespace

PadMinView::PadMinView(CUSBConnect* usb, const Layout& layout, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(usb, parent, flags)
    , m_layout(layout)
{
}

QString PadMinView::text(const char* source) const
{
    return QCoreApplication::translate(m_layout.context, source);
}

int PadMinView::currentPreset() const
{
    return std::min<int>(m_globalBytes[kPresetByte], kPresets - 1);
}

int PadMinView::padBank() const
{
    const int p = currentPreset();
    const unsigned char bank = m_layout.bankInGlobal ? m_globalBytes[m_layout.bankOffset + static_cast<unsigned>(p)]
                                                     : m_presetBytes[presetAddress(p) + m_layout.bankOffset];
    return std::min<int>(bank, kBanks - 1);
}

unsigned int PadMinView::recordAddress() const
{
    const int record = m_curPad + kPadButtons * padBank();
    return presetAddress(currentPreset()) + static_cast<unsigned int>(record) * m_layout.padSize;
}

unsigned int PadMinView::modeAddress() const
{
    return presetAddress(currentPreset()) + m_layout.modeOffset + static_cast<unsigned int>(m_curPad);
}

void PadMinView::setupView(void* global, void* presets, const QString& model)
{
    m_globalBytes = static_cast<unsigned char*>(global);
    m_presetBytes = static_cast<unsigned char*>(presets);
    m_globalArea = addArea(FLASH_GLOBAL, global, m_layout.globalSize);
    m_presetArea = addArea(FLASH_USER, presets, kPresets * m_layout.presetSize);
    // The device changes its global block by itself (preset, note repeat, pad banks).
    addPollRange(m_globalArea, m_layout.globalSize);

    m_files.saved = text("Save successfully!");

    ui.setupUi(this);
    setFixedSize(1010, 650);
    // Translated captions may need more than the form's widths.
    fitRow({ui.btn_save, ui.btn_export, ui.btn_import, ui.btn_reset}, width() - 20, RowOverflow::Squeeze);

    initView();
    bindFields();
    // The monitor and the pad buttons stay live while the device is unread.
    setEditors({ui.g_pad, ui.groupBox_3, ui.g_pad_2, ui.widget});

    if (!loadDevice())
        refresh();
    startDeviceTimers(1000, 66, ui.txtEdit_midiCodeView);

    // Set once the dialog is built, so that it reaches the buttons polished meanwhile.
    applyModel(model);
    // The selected pad is the disabled one: framed, so that the picture shows which.
    ui.w_pad->setStyleSheet(ui.w_pad->styleSheet()
                            + "QPushButton:hover{background-color: rgba(255, 255, 255, 40);}\n"
                              "QPushButton:disabled{border: 2px solid rgb(255, 170, 0);}\n");
}

void PadMinView::initView()
{
    m_padButtons = {ui.pad_1, ui.pad_2,  ui.pad_3,  ui.pad_4,  ui.pad_5,  ui.pad_6,  ui.pad_7,  ui.pad_8,
                    ui.pad_9, ui.pad_10, ui.pad_11, ui.pad_12, ui.pad_13, ui.pad_14, ui.pad_15, ui.pad_16};

    ui.glob_tempo->setRange(30, 300);
    for (QSpinBox* sb : {ui.pad_data1, ui.pad_data2, ui.pad_data3})
        sb->setRange(0, 127);
    ui.pad_led->setRange(0, 255);
    ui.glob_swing->setRange(50, 75);
    ui.pad_sys->setAcceptRichText(false);
    // "Tempo" needs a few pixels more than the form gives it; the spin box starts at 200.
    ui.label_14->resize(std::min(ui.label_14->sizeHint().width(), ui.glob_tempo->x() - ui.label_14->x() - 1),
                        ui.label_14->height());

    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this] { openJiaoYanWindow("KEO_PAD_POCKET"); });
    for (int i = 0; i < m_padButtons.size(); ++i)
        connect(m_padButtons.at(i), &QPushButton::clicked, this, [this, i] { selectPad(i); });
    connect(ui.pad_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PadMinView::modeChosen);
    connect(ui.pad_type_2, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PadMinView::controlChosen);
    connect(ui.pad_color, &QPushButton::clicked, this, &PadMinView::pickColor);
    connect(ui.btn_save, &QPushButton::clicked, this, [this] { Save_0(FLASH_USER); });
    connect(ui.btn_export, &QPushButton::clicked, this, &PadMinView::exportPreset);
    connect(ui.btn_import, &QPushButton::clicked, this, &PadMinView::importPreset);
    connect(ui.btn_clearMidiCode, &QPushButton::clicked, ui.txtEdit_midiCodeView, &QPlainTextEdit::clear);
    connect(ui.btn_reset, &QPushButton::clicked, this, &PadMinView::resetFactory);
}

// Every editor of a device field and where its bytes live.
void PadMinView::bindFields()
{
    const int g = m_globalArea;
    const int u = m_presetArea;
    const auto record = [this] { return recordAddress(); };
    const auto preset = [this] { return presetAddress(currentPreset()); };
    const auto relabel = [this] { changeModeAndType(); };
    const auto reshow = [this] { refresh(); };

    bindEditor(ui.pad_type_1, {u, kPadType}, record, relabel);
    bindEditor(ui.pad_ch, {u, kPadChannel}, record);
    bindEditor(ui.pad_data1, {u, kPadData1}, record, relabel);   // the name beside it follows
    bindEditor(ui.pad_data2, {u, kPadData2}, record);
    bindEditor(ui.pad_data3, {u, kPadData3}, record);
    bindEditor(ui.pad_led, {u, kPadLed}, record);
    bindEditor(ui.pad_sys, {u, kPadMessage, FieldCoding::Message, m_layout.messageCapacity}, record);

    bindEditor(ui.preset, {g, kPresetByte}, {}, reshow);
    bindEditor(ui.glob_time, {g, kTime});
    bindEditor(ui.glob_tempo, {g, kTempo, FieldCoding::Tempo});
    bindEditor(ui.glob_sync, {g, kSync});
    bindEditor(ui.glob_swing, {g, kSwing});
    bindEditor(ui.glob_latch, {g, kLatch});

    bindEditor(ui.glob_padcurve, {u, m_layout.curveOffset}, preset);
    bindEditor(ui.glob_af, {u, m_layout.aftertouchOffset}, preset);
    if (m_layout.bankInGlobal)
        bindEditor(ui.glob_oct, {g, m_layout.bankOffset}, [this] { return unsigned(currentPreset()); }, reshow);
    else
        bindEditor(ui.glob_oct, {u, m_layout.bankOffset}, preset, reshow);
}

void PadMinView::applyModel(const QString& model)
{
    for (const ModelLook& look : kModels) {
        if (model != QLatin1String(look.model))
            continue;
        setWindowTitle(model);
        // The declaration ends in a full-width semicolon, as the form's own picture rule does.
        ui.m_body->setStyleSheet(ui.m_body->styleSheet() + "\n"
                                 + QString::fromUtf8("#m_body {border-image:url(%1)\xEF\xBC\x9B}").arg(look.picture));
        return;
    }
}

// ---------------------------------------------------------------------------
// Filling

void PadMinView::fillView()
{
    fillFields();
    // Device values out of range show the preset and bank that are edited.
    ui.preset->setCurrentIndex(currentPreset());
    ui.glob_oct->setCurrentIndex(padBank());
    setPadData();
}

void PadMinView::setPadData()
{
    m_curRecord = m_curPad + kPadButtons * padBank();
    ui.g_pad->setTitle(text("PAD%1").arg(m_curPad + 1));
    for (int i = 0; i < m_padButtons.size(); ++i)
        m_padButtons.at(i)->setEnabled(i != m_curPad);

    const unsigned char mode = m_presetBytes[modeAddress()];
    m_controlMode = mode != 0 ? 1 : 0;
    ui.pad_mode->setCurrentIndex(m_controlMode);
    // A mode byte above 8 selects no control function.
    ui.pad_type_2->setCurrentIndex(mode >= 1 && mode <= kControlModes ? mode - 1 : -1);
    showColor(m_presetBytes + recordAddress() + kPadRed);
    changeModeAndType();
}

void PadMinView::showColor(const unsigned char* rgb)
{
    ui.pad_color->setStyleSheet(
        QString("background-color:rgb(%1,%2,%3);").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]));
}

// What the pad editor shows for the mode and the pad type on show.
void PadMinView::changeModeAndType()
{
    QWidget* const padOnly[] = {ui.pad_ch, ui.pad_data1, ui.pad_data2, ui.pad_data3, ui.pad_color, ui.pad_led,
                                ui.pad_sys};
    const bool control = m_controlMode != 0;
    for (QWidget* w : padOnly)
        w->setEnabled(!control);
    ui.pad_type_1->setVisible(!control);
    ui.pad_type_2->setVisible(control);
    if (control)
        return;

    relabelGroup({nullptr, ui.pad_ch, {ui.lbl_pad3, ui.lbl_pad4, ui.lbl_pad5},
                  {ui.pad_data1, ui.pad_data2, ui.pad_data3}, ui.pad_cc, nullptr, ui.pad_sys},
                 typeList(kPocketPadKinds, UnusedRows::Disabled), ui.pad_type_1->currentIndex(),
                 m_presetBytes[recordAddress() + kPadData1], m_layout.context);
}

// ---------------------------------------------------------------------------
// Handlers

void PadMinView::selectPad(int pad)
{
    m_curPad = pad;
    refresh();
}

// "Pad" stores mode 0, "Control" mode 1 ("Note repeat"); the record stays as it is.
void PadMinView::modeChosen(int index)
{
    if (!m_sendEnabled || index < 0)
        return;
    m_presetBytes[modeAddress()] = static_cast<unsigned char>(index);
    writeMirror(m_presetArea, modeAddress(), 1);
    // Shows what is stored now: the control function, or the record's own type.
    refresh();
}

void PadMinView::controlChosen(int index)
{
    if (!m_sendEnabled || index < 0)
        return;
    m_presetBytes[modeAddress()] = static_cast<unsigned char>(index + 1);
    writeMirror(m_presetArea, modeAddress(), 1);
}

void PadMinView::pickColor()
{
    // The colours belong to the pad the chooser was opened for.
    pickColour(m_presetArea, recordAddress() + kPadRed,
               [this] { showColor(m_presetBytes + recordAddress() + kPadRed); });
}

void PadMinView::exportPreset()
{
    const int q = currentPreset();
    ExportConfig(m_layout.fileFilter, reinterpret_cast<char*>(m_presetBytes + presetAddress(q)),
                 static_cast<int>(m_layout.presetSize));
}

// A file of exactly one preset replaces the current preset, then goes to the device whole.
void PadMinView::importPreset()
{
    importIntoMirror(m_layout.fileFilter, m_presetArea, presetAddress(currentPreset()), m_layout.presetSize);
}

bool PadMinView::writePresets()
{
    return writeMirror(m_presetArea, 0, kPresets * m_layout.presetSize);
}

void PadMinView::resetFactory()
{
}

void PadMinView::ConnectStateChange()
{
    // A device back from a disconnection is read again, from pad button 1.
    if (m_connected)
        m_curPad = 0;
    BaseProductView::ConnectStateChange();
}
