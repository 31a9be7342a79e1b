#include "Keo25Dlg.h"

#include "GeneralFunctions.h"
#include "MidiCodeText.h"
#include "SwitchButton.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimerEvent>
#include <QtDebug>

#include <cstring>

namespace {

// Name tables have 128 entries; a hostile byte above 127 gets no name.
QString ccName(int number)
{
    return number >= 0 && number < 128 ? s_arrCcStr[static_cast<std::size_t>(number)] : QString();
}

QString noteName(int number)
{
    return number >= 0 && number < 128 ? s_arrOctaveStr[static_cast<std::size_t>(number)] : QString();
}

// The off rule of the scale-root and chord lists: item 0 "OFF" is 255, item k is k - 1.
unsigned char offListToByte(int index)
{
    return index == 0 ? 255 : static_cast<unsigned char>(index - 1);
}

int byteToOffList(unsigned char value)
{
    return value == 255 ? 0 : value + 1;
}

// Combo box items of the generated groups (not translated, as the device names them).
const char* const kPadTypes[] = {"Note", "CC Toggle", "Momentary", "Program", "MCP"};
const char* const kKnobTypes[] = {"CC", "Aftertouch", "MCP", "CW"};
const char* const kKnobSpeeds[] = {"Lowest", "Low", "Normal", "Fast", "Fastest"};
const char* const kPprTypes[] = {"CC Single", "CC Toggle", "CC Push", "Program", "Custom", "MCP"};

enum PadType { PadNote = 0, PadCcToggle, PadMomentary, PadProgram, PadMcp };
enum KnobType { KnobCc = 0, KnobAftertouch, KnobMcp, KnobCw };
enum PprType { PprCcSingle = 0, PprCcToggle, PprCcPush, PprProgram, PprCustom, PprMcp };

const QString kTitleSheet = QStringLiteral("font-size:20px;\n");
const QString kColorSheet = QStringLiteral("QPushButton{background-color:rgb(%1,%2,%3)}");

// Picture-button groups: positions in m_pictureButtons and the pages of m_tabAlone they
// select (first page, second page or -1).
struct PictureGroup {
    int first;
    int count;
    int page1;
    int page2;
};
const PictureGroup kPictureGroups[] = {
    {0, 4, 0, 2},     // pads 1-4 / 9-12
    {4, 4, 1, 3},     // pads 5-8 / 13-16
    {8, 4, 5, 7},     // knobs 1-4 / 9-12
    {12, 4, 6, 8},    // knobs 5-8 / 13-16
    {16, 3, 10, -1},  // transport
    {19, 2, 9, -1},   // strips
    {21, 1, 4, -1},   // keybed
};
constexpr int kKeybedPosition = 21;

const PictureGroup* pictureGroupOf(int position)
{
    for (const PictureGroup& g : kPictureGroups) {
        if (position >= g.first && position < g.first + g.count)
            return &g;
    }
    return nullptr;
}

template <typename Entry, typename Field>
int indexOfSender(const QList<Entry>& entries, Field Entry::*field, const QObject* sender)
{
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].*field == sender)
            return i;
    }
    return -1;
}

// Keeps the widgets' change handlers from storing or writing while the dialog sets
// them from its mirrors: a fill shows the device, it never edits it.
class FillGuard
{
public:
    explicit FillGuard(int& depth) : m_depth(depth) { ++m_depth; }
    ~FillGuard() { --m_depth; }
    FillGuard(const FillGuard&) = delete;
    FillGuard& operator=(const FillGuard&) = delete;

private:
    int& m_depth;
};

} // namespace

Keo25Dlg::Keo25Dlg(CUSBConnect* usb, QWidget* parent, Qt::WindowFlags f)
    : BaseProductView(usb, parent, f)
    , m_pollEnabled(true)
    , m_colorPad(0)
    , m_pollTimer(0)
    , m_monitorTimer(0)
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
    , m_filling(0)
    , m_polling(false)
    , m_globalRead(false)
    , m_presetsRead(false)
{
    // Nothing is shown from the mirrors before a read has filled them.
    std::memset(&m_global, 0, sizeof(m_global));
    std::memset(m_presets, 0, sizeof(m_presets));
    std::memset(m_pollGlob, 0, sizeof(m_pollGlob));
    std::memset(m_pollKeybed, 0, sizeof(m_pollKeybed));
    static const unsigned char palette[10][3] = {
        {255, 110, 255}, {0, 0, 255}, {0, 255, 0}, {255, 150, 100}, {0, 255, 255},
        {0, 200, 60}, {255, 100, 0}, {55, 255, 100}, {255, 255, 0}, {255, 0, 0},
    };
    std::memcpy(m_palette, palette, sizeof(m_palette));

    ui.setupUi(this);
    setFixedSize(width(), height());

    initRange();
    initView();
    initEventSlot();

    m_pollTimer = startTimer(1000, Qt::CoarseTimer);
    m_monitorTimer = startTimer(50, Qt::CoarseTimer);
    ui.m_midiCodeView->setMaximumBlockCount(100);
}

Keo25Dlg::~Keo25Dlg() = default;

// ---------------------------------------------------------------------------
// Construction

void Keo25Dlg::initRange()
{
    ui.m_sbKeybedOctave->setRange(-3, 3);
    ui.m_sbKeybedTranspose->setRange(-12, 12);
    ui.m_sbKeybedMin->setRange(0, 127);
    ui.m_sbKeybedMax->setRange(0, 127);
    ui.m_sbMpModMin->setRange(0, 127);
    ui.m_sbMpModMax->setRange(0, 127);
    ui.m_sbSustainCc->setRange(0, 127);
    ui.m_sbSustainUp->setRange(0, 127);
    ui.m_sbSustainDown->setRange(0, 127);
    ui.m_sbPitchdet->setRange(1, 200);
    ui.m_sbGate->setRange(20, 100);
    ui.m_sbSwing->setRange(50, 75);
    ui.m_sbTempo->setRange(30, 300);
    // m_sbMpModCC keeps 0..99.
}

void Keo25Dlg::initView()
{
    ui.btn_jiaoyan->setEnabled(false);
    ui.m_midiCodeView->setReadOnly(true);

    QStringList padTypes, knobTypes, knobSpeeds, pprTypes, channels;
    for (const char* t : kPadTypes)
        padTypes << QString::fromLatin1(t);
    for (const char* t : kKnobTypes)
        knobTypes << QString::fromLatin1(t);
    for (const char* t : kKnobSpeeds)
        knobSpeeds << QString::fromLatin1(t);
    for (const char* t : kPprTypes)
        pprTypes << QString::fromLatin1(t);
    for (int k = 1; k <= 16; ++k)
        channels << QString::asprintf("Channel %d", k);

    readDevice();

    auto label = [](QWidget* page, const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, page);
        l->setGeometry(x, y, w, h);
        return l;
    };
    auto title = [&label](QWidget* page, const QString& text, int x) {
        QLabel* l = label(page, text, x, 10, 270, 30);
        l->setStyleSheet(kTitleSheet);
        l->setAlignment(Qt::AlignCenter);
    };
    auto combo = [](QWidget* page, const QStringList& items, int x, int y) {
        auto* c = new QComboBox(page);
        c->addItems(items);
        c->setGeometry(x, y, 200, 30);
        return c;
    };
    auto spin = [](QWidget* page, int x, int y) {
        auto* s = new QSpinBox(page);
        s->setRange(0, 127);
        s->setGeometry(x, y, 200, 30);
        return s;
    };

    QWidget* const padPages[4] = {ui.pads1, ui.pads2, ui.pads3, ui.pads4};
    QWidget* const knobPages[4] = {ui.knobs1, ui.knobs2, ui.knobs3, ui.knobs4};
    for (int k = 0; k < 16; ++k) {
        const int x = 330 * (k % 4);

        QWidget* page = padPages[k / 4];
        title(page, QString::asprintf("Pad %d", k + 1), x + 20);
        PodEntry pad;
        pad.lblType = label(page, "Type", x + 16, 50, 70, 30);
        pad.cbType = combo(page, padTypes, x + 90, 50);
        pad.lblChannel = label(page, "Channel", x + 16, 90, 70, 30);
        pad.cbChannel = combo(page, channels, x + 90, 90);
        pad.lblData1 = label(page, "Note", x + 16, 130, 70, 30);
        pad.sbData1 = spin(page, x + 90, 130);
        pad.lblName = label(page, QString(), x + 140, 127, 130, 30);
        pad.lblData2 = label(page, "Fixed", x + 16, 170, 70, 30);
        pad.sbData2 = spin(page, x + 90, 170);
        pad.lblData3 = label(page, "Curve", x + 16, 210, 70, 30);
        pad.sbData3 = spin(page, x + 90, 210);
        pad.lblColor = label(page, "Color", x + 16, 250, 70, 30);
        pad.btnColor = new QPushButton(page);
        pad.btnColor->setGeometry(x + 90, 250, 200, 30);
        pad.btnColor->setCursor(Qt::PointingHandCursor);
        m_podEntries.append(pad);

        page = knobPages[k / 4];
        title(page, QString::asprintf("Knob %d", k + 1), x + 20);
        KonbsEntry knob;
        knob.lblType = label(page, "Type", x + 16, 50, 70, 30);
        knob.cbType = combo(page, knobTypes, x + 90, 50);
        knob.lblSpeed = label(page, "Speed", x + 16, 90, 70, 30);
        knob.cbSpeed = combo(page, knobSpeeds, x + 90, 90);
        knob.lblChannel = label(page, "Channel", x + 16, 130, 70, 30);
        knob.cbChannel = combo(page, channels, x + 90, 130);
        knob.lblCc = label(page, "CC", x + 16, 170, 70, 30);
        knob.sbCc = spin(page, x + 90, 170);
        knob.lblName = label(page, QString(), x + 140, 170, 130, 30);
        knob.lblMin = label(page, "Min", x + 16, 210, 70, 30);
        knob.sbMin = spin(page, x + 90, 210);
        knob.lblMax = label(page, "Max", x + 16, 250, 70, 30);
        knob.sbMax = spin(page, x + 90, 250);
        m_knobEntries.append(knob);
    }

    static const char* const pprTitles[3] = {"PLAY", "STOP", "REC"};
    for (int c = 0; c < 3; ++c)
        title(ui.m_ppr, QString::fromLatin1(pprTitles[c]), 20 + 330 * c);
    for (int c = 0; c < 3; ++c) {
        const int x = 330 * c;
        QWidget* page = ui.m_ppr;
        PPREntry ppr;
        ppr.lblType = label(page, "Mode", x + 20, 50, 65, 30);
        ppr.cbType = combo(page, pprTypes, x + 90, 50);
        ppr.lblChannel = label(page, "Channel", x + 20, 90, 65, 30);
        ppr.cbChannel = combo(page, channels, x + 90, 90);
        ppr.lblCc = label(page, "CC", x + 20, 130, 65, 30);
        ppr.sbCc = spin(page, x + 90, 130);
        ppr.lblName = label(page, QString(), x + 140, 127, 130, 30);
        ppr.lblValue1 = label(page, "Value1", x + 20, 170, 65, 30);
        ppr.sbValue1 = spin(page, x + 90, 170);
        ppr.lblValue2 = label(page, "Value2", x + 20, 210, 65, 30);
        ppr.sbValue2 = spin(page, x + 90, 210);
        ppr.lblSysEx = label(page, "SysEx", x + 20, 90, 270, 30);
        ppr.lblSysEx->setAlignment(Qt::AlignCenter);
        ppr.txtSysEx = new QTextEdit(page);
        ppr.txtSysEx->setGeometry(x + 20, 120, 270, 120);
        ppr.txtSysEx->setAcceptRichText(false);
        m_pprEntries.append(ppr);
    }

    for (int k = 0; k < 25; ++k) {
        const int r = k / 5;
        const int j = k % 5;
        QWidget* page = ui.KEYBED;
        KeypadEntry key;
        key.btnOn = new QPushButton(QString("[%1] [ON] %2").arg(k + 1).arg(noteName(k)), page);
        key.btnOn->setGeometry(450 + 180 * j, 59 * r + 10, 115, 21);
        key.btnOn->setStyleSheet(m_styleKeyOff);
        key.btnOn->setCursor(Qt::PointingHandCursor);
        key.sbNote = new QSpinBox(page);
        key.sbNote->setRange(0, 127);
        key.sbNote->setGeometry(450 + 180 * j, 59 * r + 31, 115, 20);
        key.sbNote->setStyleSheet("QSpinBox{border:1px solid rgb(255, 170, 0);border-radius:0}");
        key.lblIndex = label(page, QString("%1").arg(k + 1), 420 + 180 * j, 59 * r + 10, 30, 41);
        key.lblIndex->setStyleSheet("QLabel{qproperty-alignment:AlignCenter;"
                                    "border-top:1px solid rgb(255, 170, 0);"
                                    "border-left:1px solid rgb(255, 170, 0);"
                                    "border-bottom:1px solid rgb(255, 170, 0);}");
        key.lblNote = label(page, noteName(k), 500 + 180 * j, 59 * r + 31, 50, 20);
        key.lblNote->setStyleSheet("QLabel{qproperty-alignment:AlignCenter;}");
        m_keypadEntries.append(key);
    }

    m_pictureButtons = {ui.m_btnPod_1, ui.m_btnPod_2, ui.m_btnPod_3, ui.m_btnPod_4,
                        ui.m_btnPod_5, ui.m_btnPod_6, ui.m_btnPod_7, ui.m_btnPod_8,
                        ui.m_btnKnob_1, ui.m_btnKnob_2, ui.m_btnKnob_3, ui.m_btnKnob_4,
                        ui.m_btnKnob_5, ui.m_btnKnob_6, ui.m_btnKnob_7, ui.m_btnKnob_8,
                        ui.m_btnPlay, ui.m_btnPause, ui.m_btnRec,
                        ui.m_btnMps_1, ui.m_btnMps_2, ui.m_btnKeybed};
    // The picture stays visible under its buttons: they only frame the control they
    // stand on (hover, selected bank) instead of covering it with the dialog's grey.
    ui.widget->setStyleSheet(ui.widget->styleSheet()
                             + "\nQPushButton{background-color: transparent;}"
                               "\nQPushButton:hover{background-color: rgba(255, 255, 255, 40);}");
    for (QPushButton* button : m_pictureButtons) {
        button->setAttribute(Qt::WA_Hover);
        button->setCursor(Qt::PointingHandCursor);
        button->installEventFilter(this);
    }
    for (int i = 0; i < 4; ++i)
        m_pictureButtons[i]->setStyleSheet(m_styleBankA);

    if (m_globalRead && m_presetsRead) {
        initGlobData();
        changeUserConfig(currentPreset());
    }
}

void Keo25Dlg::initEventSlot()
{
    connect(ui.btn_jiaoyan, &QPushButton::clicked, this, [this](bool) { openJiaoYanWindow("KEO25"); });

    // The slots are connected by signature: the shared slots find their widget through sender().
    for (QObject* s : {static_cast<QObject*>(ui.m_scLatch), static_cast<QObject*>(ui.m_scSync),
                       static_cast<QObject*>(ui.m_sbPadaft)})
        connect(s, SIGNAL(toggled(bool)), this, SLOT(toggle(bool)));
    for (QSpinBox* s : {ui.m_sbPitchdet, ui.m_sbGate, ui.m_sbSwing, ui.m_sbTempo, ui.m_sbKeybedOctave,
                        ui.m_sbKeybedTranspose, ui.m_sbKeybedMin, ui.m_sbKeybedMax, ui.m_sbMpModCC,
                        ui.m_sbMpModMin, ui.m_sbMpModMax, ui.m_sbSustainCc, ui.m_sbSustainUp,
                        ui.m_sbSustainDown})
        connect(s, SIGNAL(valueChanged(int)), this, SLOT(spinBoxChange(int)));
    for (QComboBox* c : {ui.m_cbTime, ui.m_cbMajor, ui.m_cbScale, ui.m_cbChord, ui.m_cbMode, ui.m_cbOct,
                         ui.m_cbPreset, ui.m_cbPadcurve, ui.m_cbKeycurve, ui.m_cbKeybedChan,
                         ui.m_cbMpModChan, ui.m_cbMpPictchChan, ui.m_cbInputmode, ui.m_cbSustainType,
                         ui.m_cbSustainChan})
        connect(c, SIGNAL(currentIndexChanged(int)), this, SLOT(comBoxChange(int)));
    for (QPushButton* b : {ui.m_btnSaveConfig, ui.m_btnClearMidiCode, ui.m_btnExportConfig,
                           ui.m_btnImportConfig, ui.m_btnResetFactory})
        connect(b, SIGNAL(clicked()), this, SLOT(btnClick()));
    connect(ui.m_tabAlone, SIGNAL(tabBarClicked(int)), this, SLOT(tabAloneToggle(int)));

    for (const PodEntry& e : m_podEntries) {
        connect(e.cbType, SIGNAL(currentIndexChanged(int)), this, SLOT(podData1Changed(int)));
        connect(e.cbChannel, SIGNAL(currentIndexChanged(int)), this, SLOT(podData2Changed(int)));
        connect(e.sbData1, SIGNAL(valueChanged(int)), this, SLOT(podData3Changed(int)));
        connect(e.sbData2, SIGNAL(valueChanged(int)), this, SLOT(podData4Changed(int)));
        connect(e.sbData3, SIGNAL(valueChanged(int)), this, SLOT(podData5Changed(int)));
        connect(e.btnColor, SIGNAL(clicked()), this, SLOT(podData6Click()));
    }
    for (const KonbsEntry& e : m_knobEntries) {
        connect(e.cbType, SIGNAL(currentIndexChanged(int)), this, SLOT(knobData1Changed(int)));
        connect(e.cbSpeed, SIGNAL(currentIndexChanged(int)), this, SLOT(knobData2Changed(int)));
        connect(e.cbChannel, SIGNAL(currentIndexChanged(int)), this, SLOT(knobData3Changed(int)));
        connect(e.sbCc, SIGNAL(valueChanged(int)), this, SLOT(knobData4Changed(int)));
        connect(e.sbMin, SIGNAL(valueChanged(int)), this, SLOT(knobData5Changed(int)));
        connect(e.sbMax, SIGNAL(valueChanged(int)), this, SLOT(knobData6Changed(int)));
    }
    for (const PPREntry& e : m_pprEntries) {
        connect(e.cbType, SIGNAL(currentIndexChanged(int)), this, SLOT(pprTypeChanged(int)));
        connect(e.cbChannel, SIGNAL(currentIndexChanged(int)), this, SLOT(pprChanChanged(int)));
        connect(e.sbCc, SIGNAL(valueChanged(int)), this, SLOT(pprCcChanged(int)));
        connect(e.sbValue1, SIGNAL(valueChanged(int)), this, SLOT(pprData1Changed(int)));
        connect(e.sbValue2, SIGNAL(valueChanged(int)), this, SLOT(pprData2Changed(int)));
        connect(e.txtSysEx, SIGNAL(textChanged()), this, SLOT(pprCustomMidiChanged()));
    }
    for (const KeypadEntry& e : m_keypadEntries)
        connect(e.sbNote, SIGNAL(valueChanged(int)), this, SLOT(keypadSpinBoxChange(int)));
    for (const KeypadEntry& e : m_keypadEntries)
        connect(e.btnOn, SIGNAL(clicked()), this, SLOT(keypadBtnClick()));
}

// ---------------------------------------------------------------------------
// Device picture

void Keo25Dlg::clearPictureFrames()
{
    for (QPushButton* button : m_pictureButtons)
        button->setStyleSheet(QString());
}

void Keo25Dlg::frameGroup(int position, const QString& style)
{
    const PictureGroup* g = pictureGroupOf(position);
    if (!g)
        return;
    for (int i = g->first; i < g->first + g->count; ++i)
        m_pictureButtons[i]->setStyleSheet(style);
}

bool Keo25Dlg::eventFilter(QObject* watched, QEvent* event)
{
    const int position = m_pictureButtons.indexOf(qobject_cast<QPushButton*>(watched));
    const PictureGroup* g = position >= 0 ? pictureGroupOf(position) : nullptr;
    if (!g)
        return QDialog::eventFilter(watched, event);

    const int page = ui.m_tabAlone->currentIndex();
    const bool selected = page == g->page1 || (g->page2 >= 0 && page == g->page2);

    // A consumed hover event does not reach the button, which would keep painting its
    // previous hover state: repaint it here.
    switch (event->type()) {
    case QEvent::HoverEnter:
        if (selected) {
            m_pictureButtons[position]->update();
            return true;
        }
        if (position == kKeybedPosition)
            return QDialog::eventFilter(watched, event);
        frameGroup(position, m_styleHover);
        m_pictureButtons[position]->update();
        return true;
    case QEvent::HoverLeave:
        m_pictureButtons[position]->update();
        if (selected)
            return true;
        frameGroup(position, QString());
        return true;
    case QEvent::MouseButtonPress:
        clearPictureFrames();
        if (g->page2 >= 0 && page == g->page1) {
            ui.m_tabAlone->setCurrentIndex(g->page2);
            frameGroup(position, m_styleBankB);
        } else {
            ui.m_tabAlone->setCurrentIndex(g->page1);
            frameGroup(position, m_styleBankA);
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void Keo25Dlg::tabAloneToggle(int index)
{
    clearPictureFrames();
    for (const PictureGroup& g : kPictureGroups) {
        if (index == g.page1)
            frameGroup(g.first, m_styleBankA);
        else if (g.page2 >= 0 && index == g.page2)
            frameGroup(g.first, m_styleBankB);
    }
}

// ---------------------------------------------------------------------------
// Writing

int Keo25Dlg::currentPreset() const
{
    return m_global.preset < kPresetCount ? m_global.preset : kPresetCount - 1;
}

int Keo25Dlg::editedPreset() const
{
    const int p = ui.m_cbPreset->currentIndex();
    return p >= 0 && p < kPresetCount ? p : currentPreset();
}

unsigned int Keo25Dlg::presetAddress(int preset, std::size_t offset) const
{
    return static_cast<unsigned int>(preset) * kPresetSize + static_cast<unsigned int>(offset);
}

bool Keo25Dlg::sendDataToDevice(EFlashType type, unsigned int address, const unsigned char* data,
                                unsigned int length)
{
    if (m_usb->flash_write(type, address, data, length, nullptr))
        return true;
    qWarning() << "Keo25: write failed: area" << int(type) << "address" << address << "length" << length;
    KOVA::AfxMessageBox(tr("Write data failed !"));
    return false;
}

// ---------------------------------------------------------------------------
// Handlers of the form's widgets

void Keo25Dlg::comBoxChange(int i)
{
    if (filling() || i < 0)
        return;
    const QObject* s = sender();
    const unsigned char v = static_cast<unsigned char>(i);

    struct GlobalField {
        QComboBox* combo;
        unsigned char* byte;
        bool offRule;
    };
    const GlobalField globals[] = {
        {ui.m_cbPadcurve, &m_global.padCurve, false},
        {ui.m_cbKeycurve, &m_global.keyCurve, false},
        {ui.m_cbMajor, &m_global.scaleType, false},
        {ui.m_cbScale, &m_global.scaleRoot, true},
        {ui.m_cbChord, &m_global.chord, true},
        {ui.m_cbMode, &m_global.arpMode, false},
        {ui.m_cbOct, &m_global.arpOctave, false},
        {ui.m_cbTime, &m_global.arpTime, false},
        {ui.m_cbInputmode, &m_global.port, false},
    };
    if (s == ui.m_cbPreset) {
        if (i >= kPresetCount)
            return;
        m_global.preset = v;
        sendDataToDevice(FLASH_GLOBAL, offsetof(t_global, preset), &m_global.preset, 1);
        changeUserConfig(i);
        return;
    }
    for (const GlobalField& g : globals) {
        if (s == g.combo) {
            *g.byte = g.offRule ? offListToByte(i) : v;
            const auto offset = static_cast<unsigned int>(g.byte - reinterpret_cast<unsigned char*>(&m_global));
            sendDataToDevice(FLASH_GLOBAL, offset, g.byte, 1);
            return;
        }
    }

    const int p = editedPreset();
    t_preset& preset = m_presets[p];
    struct PresetField {
        QComboBox* combo;
        unsigned char* byte;
    };
    const PresetField fields[] = {
        {ui.m_cbKeybedChan, &preset.keybedChannel},
        {ui.m_cbMpPictchChan, &preset.pitchChannel},
        {ui.m_cbMpModChan, &preset.modChannel},
        {ui.m_cbSustainType, &preset.pedalType},
        {ui.m_cbSustainChan, &preset.pedalChannel},
    };
    for (const PresetField& f : fields) {
        if (s == f.combo) {
            *f.byte = v;
            const auto offset = static_cast<std::size_t>(f.byte - reinterpret_cast<unsigned char*>(&preset));
            sendDataToDevice(FLASH_USER, presetAddress(p, offset), f.byte, 1);
            return;
        }
    }
}

void Keo25Dlg::spinBoxChange(int v)
{
    if (filling())
        return;
    const QObject* s = sender();
    const unsigned char b = static_cast<unsigned char>(v);   // low eight bits: -3 is 0xFD

    if (s == ui.m_sbTempo) {
        m_global.tempo[0] = static_cast<unsigned char>(v & 0xFF);
        m_global.tempo[1] = static_cast<unsigned char>((v >> 8) & 0xFF);
        sendDataToDevice(FLASH_GLOBAL, offsetof(t_global, tempo), m_global.tempo, 2);
        return;
    }
    struct SpinField {
        QSpinBox* spin;
        unsigned char* byte;
    };
    const SpinField globals[] = {
        {ui.m_sbPitchdet, &m_global.pitchStep},
        {ui.m_sbGate, &m_global.gate},
        {ui.m_sbSwing, &m_global.swing},
    };
    for (const SpinField& g : globals) {
        if (s == g.spin) {
            *g.byte = b;
            const auto offset = static_cast<unsigned int>(g.byte - reinterpret_cast<unsigned char*>(&m_global));
            sendDataToDevice(FLASH_GLOBAL, offset, g.byte, 1);
            return;
        }
    }

    const int p = editedPreset();
    t_preset& preset = m_presets[p];
    const SpinField fields[] = {
        {ui.m_sbKeybedOctave, &preset.keybedOctave},
        {ui.m_sbKeybedTranspose, &preset.keybedTranspose},
        {ui.m_sbKeybedMin, &preset.keybedMinVel},
        {ui.m_sbKeybedMax, &preset.keybedMaxVel},
        {ui.m_sbMpModCC, &preset.modCC},
        {ui.m_sbMpModMin, &preset.modMin},
        {ui.m_sbMpModMax, &preset.modMax},
        {ui.m_sbSustainCc, &preset.pedalCC},
        {ui.m_sbSustainUp, &preset.pedalUp},
        {ui.m_sbSustainDown, &preset.pedalDown},
    };
    for (const SpinField& f : fields) {
        if (s == f.spin) {
            if (s == ui.m_sbMpModCC)
                ui.m_sbMpModCCStr->setText(ccName(v));
            *f.byte = b;
            const auto offset = static_cast<std::size_t>(f.byte - reinterpret_cast<unsigned char*>(&preset));
            sendDataToDevice(FLASH_USER, presetAddress(p, offset), f.byte, 1);
            return;
        }
    }
}

void Keo25Dlg::toggle(bool on)
{
    if (filling())
        return;
    const QObject* s = sender();
    unsigned char* byte = nullptr;
    if (s == ui.m_sbPadaft)
        byte = &m_global.padAftertouch;
    else if (s == ui.m_scLatch)
        byte = &m_global.latch;
    else if (s == ui.m_scSync)
        byte = &m_global.sync;
    if (!byte)
        return;
    *byte = on ? 1 : 0;
    const auto offset = static_cast<unsigned int>(byte - reinterpret_cast<unsigned char*>(&m_global));
    sendDataToDevice(FLASH_GLOBAL, offset, byte, 1);
}

// ---------------------------------------------------------------------------
// Handlers of the widget groups

void Keo25Dlg::podData1Changed(int v)
{
    const int i = indexOfSender(m_podEntries, &PodEntry::cbType, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].pad[i].type = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, pad) + sizeof(t_pad) * i + offsetof(t_pad, type)),
                     &m_presets[p].pad[i].type, 1);
    updatePodView(i);
}

void Keo25Dlg::podData2Changed(int v)
{
    const int i = indexOfSender(m_podEntries, &PodEntry::cbChannel, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].pad[i].channel = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, pad) + sizeof(t_pad) * i + offsetof(t_pad, channel)),
                     &m_presets[p].pad[i].channel, 1);
}

void Keo25Dlg::podData3Changed(int v)
{
    const int i = indexOfSender(m_podEntries, &PodEntry::sbData1, sender());
    if (filling() || i < 0)
        return;
    const PodEntry& e = m_podEntries[i];
    const int type = e.cbType->currentIndex();
    e.lblName->setText(type == PadNote || type == PadMcp ? noteName(v) : ccName(v));
    const int p = editedPreset();
    m_presets[p].pad[i].data1 = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, pad) + sizeof(t_pad) * i + offsetof(t_pad, data1)),
                     &m_presets[p].pad[i].data1, 1);
}

void Keo25Dlg::podData4Changed(int v)
{
    const int i = indexOfSender(m_podEntries, &PodEntry::sbData2, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].pad[i].data2 = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, pad) + sizeof(t_pad) * i + offsetof(t_pad, data2)),
                     &m_presets[p].pad[i].data2, 1);
}

void Keo25Dlg::podData5Changed(int v)
{
    const int i = indexOfSender(m_podEntries, &PodEntry::sbData3, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].pad[i].data3 = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, pad) + sizeof(t_pad) * i + offsetof(t_pad, data3)),
                     &m_presets[p].pad[i].data3, 1);
}

void Keo25Dlg::podData6Click()
{
    const int i = indexOfSender(m_podEntries, &PodEntry::btnColor, sender());
    if (i < 0)
        return;
    m_colorPad = i;
    const t_pad& pad = m_presets[editedPreset()].pad[i];

    // One colour dialog at a time: every open one reports to colorChanged, which edits
    // the pad of the last click, so an older dialog left open would paint the wrong pad.
    if (m_colorDialog) {
        m_colorDialog->disconnect(this);
        m_colorDialog->close();
        m_colorDialog->deleteLater();
    }
    m_colorDialog = new QColorDialog(this);
    m_colorDialog->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(m_colorDialog, SIGNAL(currentColorChanged(QColor)), this, SLOT(colorChanged(QColor)));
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
    if (!m_colorDialog || m_colorPad < 0 || m_colorPad >= m_podEntries.size())
        return;
    const QSignalBlocker blocker(m_colorDialog);   // reports during the write are dropped
    const int q = currentPreset();
    t_pad& pad = m_presets[q].pad[m_colorPad];
    pad.red = static_cast<unsigned char>(c.red());
    pad.green = static_cast<unsigned char>(c.green());
    pad.blue = static_cast<unsigned char>(c.blue());
    m_podEntries[m_colorPad].btnColor->setStyleSheet(kColorSheet.arg(pad.red).arg(pad.green).arg(pad.blue));
    sendDataToDevice(FLASH_USER,
                     presetAddress(q, offsetof(t_preset, pad) + sizeof(t_pad) * m_colorPad + offsetof(t_pad, red)),
                     &pad.red, 3);
}

void Keo25Dlg::knobData1Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::cbType, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].type = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, type)),
                     &m_presets[p].knob[i].type, 1);
    updateKnobView(i);
}

void Keo25Dlg::knobData2Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::cbSpeed, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].speed = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, speed)),
                     &m_presets[p].knob[i].speed, 1);
}

void Keo25Dlg::knobData3Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::cbChannel, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].channel = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, channel)),
                     &m_presets[p].knob[i].channel, 1);
}

void Keo25Dlg::knobData4Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::sbCc, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].cc = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, cc)),
                     &m_presets[p].knob[i].cc, 1);
    m_knobEntries[i].lblName->setText(ccName(v));
}

void Keo25Dlg::knobData5Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::sbMin, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].min = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, min)),
                     &m_presets[p].knob[i].min, 1);
}

void Keo25Dlg::knobData6Changed(int v)
{
    const int i = indexOfSender(m_knobEntries, &KonbsEntry::sbMax, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].knob[i].max = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, knob) + sizeof(t_knob) * i + offsetof(t_knob, max)),
                     &m_presets[p].knob[i].max, 1);
}

void Keo25Dlg::pprTypeChanged(int v)
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::cbType, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].ppr[i].type = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, type)),
                     &m_presets[p].ppr[i].type, 1);
    updatePprView(i);
}

void Keo25Dlg::pprChanChanged(int v)
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::cbChannel, sender());
    if (filling() || i < 0 || v < 0)
        return;
    const int p = editedPreset();
    m_presets[p].ppr[i].channel = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, channel)),
                     &m_presets[p].ppr[i].channel, 1);
}

void Keo25Dlg::pprCcChanged(int v)
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::sbCc, sender());
    if (filling() || i < 0)
        return;
    const PPREntry& e = m_pprEntries[i];
    e.lblName->setText(e.cbType->currentIndex() == PprMcp ? noteName(v) : ccName(v));
    const int p = editedPreset();
    m_presets[p].ppr[i].cc = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, cc)),
                     &m_presets[p].ppr[i].cc, 1);
}

void Keo25Dlg::pprData1Changed(int v)
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::sbValue1, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].ppr[i].value1 = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, value1)),
                     &m_presets[p].ppr[i].value1, 1);
}

void Keo25Dlg::pprData2Changed(int v)
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::sbValue2, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    m_presets[p].ppr[i].value2 = static_cast<unsigned char>(v);
    sendDataToDevice(FLASH_USER,
                     presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, value2)),
                     &m_presets[p].ppr[i].value2, 1);
}

void Keo25Dlg::pprCustomMidiChanged()
{
    const int i = indexOfSender(m_pprEntries, &PPREntry::txtSysEx, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    t_sys& sys = m_presets[p].ppr[i].sys;
    const t_sys before = sys;
    qStringToMidiCode(m_pprEntries[i].txtSysEx->toPlainText(), &sys);
    // Typing writes only when a completed byte pair changes the record.
    if (std::memcmp(&before, &sys, sizeof(t_sys)) == 0)
        return;
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, ppr) + sizeof(t_ppr) * i + offsetof(t_ppr, sys)),
                     reinterpret_cast<const unsigned char*>(&sys), sizeof(t_sys));
}

void Keo25Dlg::keypadSpinBoxChange(int v)
{
    const int i = indexOfSender(m_keypadEntries, &KeypadEntry::sbNote, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    unsigned char& key = m_presets[p].keys[i];
    key = static_cast<unsigned char>((v & 0x7F) | (key & 0x80));
    updateKeyPodText(i);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, keys) + i), &key, 1);
}

void Keo25Dlg::keypadBtnClick()
{
    const int i = indexOfSender(m_keypadEntries, &KeypadEntry::btnOn, sender());
    if (filling() || i < 0)
        return;
    const int p = editedPreset();
    unsigned char& key = m_presets[p].keys[i];
    key ^= 0x80;
    updateKeyPodText(i);
    sendDataToDevice(FLASH_USER, presetAddress(p, offsetof(t_preset, keys) + i), &key, 1);
}

// ---------------------------------------------------------------------------
// Relabelling

void Keo25Dlg::updatePodView(int pad)
{
    if (pad < 0 || pad >= m_podEntries.size())
        return;
    const PodEntry& e = m_podEntries[pad];
    for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), static_cast<QWidget*>(e.lblData2),
                       static_cast<QWidget*>(e.lblData3), static_cast<QWidget*>(e.sbData2),
                       static_cast<QWidget*>(e.cbChannel), static_cast<QWidget*>(e.sbData3)})
        w->show();

    const int value = e.sbData1->value();
    switch (e.cbType->currentIndex()) {
    case PadNote:
        e.lblData1->setText(tr("Note"));
        e.lblData2->setText(tr("MinVel"));
        e.lblData3->setText(tr("MaxVel"));
        e.lblName->show();
        e.lblName->setText(noteName(value));
        break;
    case PadCcToggle:
        e.lblData1->setText(tr("CC"));
        e.lblData2->setText(tr("Value1"));
        e.lblData3->setText(tr("Value2"));
        e.lblName->show();
        e.lblName->setText(ccName(value));
        break;
    case PadMomentary:
        e.lblData1->setText(tr("CC"));
        e.lblData2->setText(tr("Up"));
        e.lblData3->setText(tr("Down"));
        e.lblName->show();
        e.lblName->setText(ccName(value));
        break;
    case PadProgram:
        e.lblData1->setText(tr("LSB"));
        e.lblData2->setText(tr("MSB"));
        e.lblData3->setText(tr("Program"));
        e.lblName->hide();
        break;
    case PadMcp:
        e.lblData1->setText(tr("Note"));
        e.lblName->show();
        e.lblName->setText(noteName(value));
        for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), static_cast<QWidget*>(e.lblData2),
                           static_cast<QWidget*>(e.lblData3), static_cast<QWidget*>(e.sbData2),
                           static_cast<QWidget*>(e.cbChannel), static_cast<QWidget*>(e.sbData3)})
            w->hide();
        break;
    default:
        break;
    }
}

void Keo25Dlg::updateKnobView(int knob)
{
    if (knob < 0 || knob >= m_knobEntries.size())
        return;
    const KonbsEntry& e = m_knobEntries[knob];
    e.lblMin->setText(tr("Min"));
    e.lblMax->setText(tr("Max"));
    const int type = e.cbType->currentIndex();
    if (type == KnobCc || type == KnobCw) {
        e.lblCc->show();
        e.sbCc->show();
        e.lblName->show();
        e.lblName->setText(ccName(e.sbCc->value()));
        if (type == KnobCw) {
            e.lblMin->setText(tr("Left"));
            e.lblMax->setText(tr("Right"));
        }
    } else if (type == KnobAftertouch || type == KnobMcp) {
        e.lblCc->hide();
        e.sbCc->hide();
        e.lblName->hide();
    }
}

void Keo25Dlg::updatePprView(int button)
{
    if (button < 0 || button >= m_pprEntries.size())
        return;
    const PPREntry& e = m_pprEntries[button];
    const int type = e.cbType->currentIndex();
    const bool custom = type == PprCustom;

    for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), static_cast<QWidget*>(e.cbChannel),
                       static_cast<QWidget*>(e.lblCc), static_cast<QWidget*>(e.sbCc),
                       static_cast<QWidget*>(e.lblValue1), static_cast<QWidget*>(e.sbValue1),
                       static_cast<QWidget*>(e.lblName)})
        w->setVisible(!custom);
    e.lblValue2->setVisible(!custom && type != PprCcSingle);
    e.sbValue2->setVisible(!custom && type != PprCcSingle);
    e.lblSysEx->setVisible(custom);
    e.txtSysEx->setVisible(custom);

    if (!custom)
        e.lblName->setText(type == PprMcp ? noteName(e.sbCc->value()) : ccName(e.sbCc->value()));

    if (type == PprProgram) {
        e.lblCc->setText(tr("LSB"));
        e.lblValue1->setText(tr("MSB"));
        e.lblValue2->setText(tr("Program"));
        e.lblName->hide();
    } else if (type == PprMcp) {
        e.lblCc->setText(tr("Note"));
        for (QWidget* w : {static_cast<QWidget*>(e.lblChannel), static_cast<QWidget*>(e.lblValue1),
                           static_cast<QWidget*>(e.lblValue2), static_cast<QWidget*>(e.cbChannel),
                           static_cast<QWidget*>(e.sbValue1), static_cast<QWidget*>(e.sbValue2)})
            w->hide();
        e.lblName->show();
    } else {
        e.lblCc->setText(tr("CC"));
        e.lblValue1->setText(tr("Value1"));
        e.lblValue2->setText(tr("Value2"));
        // For "Custom" the text box, created later, covers the name label.
        e.lblName->show();
    }
}

void Keo25Dlg::updateKeyPodText(int key)
{
    if (key < 0 || key >= m_keypadEntries.size())
        return;
    const KeypadEntry& e = m_keypadEntries[key];
    const unsigned char b = m_presets[currentPreset()].keys[key];
    const bool on = (b & 0x80) != 0;
    e.lblNote->setText(noteName(b & 0x7F));
    e.sbNote->setEnabled(on);
    e.btnOn->setStyleSheet(on ? m_styleKeyOn : m_styleKeyOff);
    e.btnOn->setText(on ? "ON" : "OFF");
}

void Keo25Dlg::updateMpsText()
{
    ui.m_lblSutainUp->setText(tr("Min"));
    ui.m_lblSutainDown->setText(tr("Max"));
}

void Keo25Dlg::updateModView()
{
}

QString Keo25Dlg::midiCodeToQString(t_sys sys)
{
    return MidiCodeText::recordToText(sys);
}

void Keo25Dlg::qStringToMidiCode(QString text, t_sys* out)
{
    MidiCodeText::textToRecord(text, out);
}

// ---------------------------------------------------------------------------
// Filling the widgets from the mirrors

bool Keo25Dlg::readDevice()
{
    // Read aside: a failed or short read must not enter the mirrors.
    t_global global;
    t_preset presets[kPresetCount];
    if (!m_usb->flash_read(FLASH_GLOBAL, 0, reinterpret_cast<unsigned char*>(&global), kGlobalSize, nullptr)) {
        qWarning() << "Keo25: reading the global block failed";
        return false;
    }
    if (!m_usb->flash_read(FLASH_USER, 0, reinterpret_cast<unsigned char*>(presets), kPresetsSize, nullptr)) {
        qWarning() << "Keo25: reading the user configurations failed";
        return false;
    }
    std::memcpy(&m_global, &global, sizeof(m_global));
    std::memcpy(m_presets, presets, sizeof(m_presets));
    m_globalRead = true;
    m_presetsRead = true;
    return true;
}

void Keo25Dlg::initGlobData()
{
    if (!m_globalRead)
        return;
    const FillGuard guard(m_filling);
    const t_global& g = m_global;
    ui.m_cbMode->setCurrentIndex(g.arpMode);
    ui.m_cbOct->setCurrentIndex(g.arpOctave);
    ui.m_sbGate->setValue(g.gate);
    ui.m_sbSwing->setValue(g.swing);
    ui.m_scLatch->setToggle(g.latch != 0);
    ui.m_cbTime->setCurrentIndex(g.arpTime);
    ui.m_scSync->setToggle(g.sync != 0);
    ui.m_sbPadaft->setToggle(g.padAftertouch != 0);
    ui.m_sbTempo->setValue(g.tempo[0] | (g.tempo[1] << 8));
    // A preset byte above 7 shows (and edits) the last preset, as export and import do.
    ui.m_cbPreset->setCurrentIndex(currentPreset());
    ui.m_cbPadcurve->setCurrentIndex(g.padCurve);
    ui.m_cbKeycurve->setCurrentIndex(g.keyCurve);
    ui.m_cbInputmode->setCurrentIndex(g.port);
    ui.m_sbPitchdet->setValue(g.pitchStep);
    ui.m_cbMajor->setCurrentIndex(g.scaleType);
    ui.m_cbScale->setCurrentIndex(byteToOffList(g.scaleRoot));
    ui.m_cbChord->setCurrentIndex(byteToOffList(g.chord));
}

void Keo25Dlg::changeUserConfig(int preset)
{
    const int p = preset < 0 ? 0 : (preset < kPresetCount ? preset : kPresetCount - 1);
    ui.btn_jiaoyan->setEnabled(p == 0);
    if (!m_presetsRead)
        return;

    const FillGuard guard(m_filling);
    m_pollEnabled = false;
    const t_preset& c = m_presets[p];

    for (int i = 0; i < m_podEntries.size(); ++i) {
        const PodEntry& e = m_podEntries[i];
        const t_pad& pad = c.pad[i];
        e.cbType->setCurrentIndex(pad.type);
        e.cbChannel->setCurrentIndex(pad.channel);
        e.sbData1->setValue(pad.data1);
        e.sbData2->setValue(pad.data2);
        e.sbData3->setValue(pad.data3);
        e.btnColor->setStyleSheet(kColorSheet.arg(pad.red).arg(pad.green).arg(pad.blue));
        updatePodView(i);
    }
    for (int i = 0; i < m_knobEntries.size(); ++i) {
        const KonbsEntry& e = m_knobEntries[i];
        const t_knob& knob = c.knob[i];
        e.cbType->setCurrentIndex(knob.type);
        e.cbSpeed->setCurrentIndex(knob.speed);
        e.cbChannel->setCurrentIndex(knob.channel);
        e.sbCc->setValue(knob.cc);
        e.sbMin->setValue(knob.min);
        e.sbMax->setValue(knob.max);
        updateKnobView(i);
    }

    ui.m_cbKeybedChan->setCurrentIndex(c.keybedChannel);
    ui.m_sbKeybedOctave->setValue(static_cast<signed char>(c.keybedOctave));
    ui.m_sbKeybedTranspose->setValue(static_cast<signed char>(c.keybedTranspose));
    ui.m_sbKeybedMin->setValue(c.keybedMinVel);
    ui.m_sbKeybedMax->setValue(c.keybedMaxVel);
    ui.m_cbMpModChan->setCurrentIndex(c.modChannel);
    ui.m_sbMpModCC->setValue(c.modCC);
    ui.m_sbMpModCCStr->setText(ccName(c.modCC));
    ui.m_sbMpModMin->setValue(c.modMin);
    ui.m_sbMpModMax->setValue(c.modMax);
    ui.m_cbMpPictchChan->setCurrentIndex(c.pitchChannel);
    ui.m_cbSustainType->setCurrentIndex(c.pedalType);
    ui.m_cbSustainChan->setCurrentIndex(c.pedalChannel);
    ui.m_sbSustainCc->setValue(c.pedalCC);
    ui.m_sbSustainUp->setValue(c.pedalUp);
    ui.m_sbSustainDown->setValue(c.pedalDown);

    for (int i = 0; i < m_pprEntries.size(); ++i) {
        const PPREntry& e = m_pprEntries[i];
        const t_ppr& ppr = c.ppr[i];
        e.cbType->setCurrentIndex(ppr.type);
        e.cbChannel->setCurrentIndex(ppr.channel);
        e.sbCc->setValue(ppr.cc);
        e.sbValue1->setValue(ppr.value1);
        e.sbValue2->setValue(ppr.value2);
        e.txtSysEx->setPlainText(midiCodeToQString(ppr.sys));
        updatePprView(i);
    }
    for (int i = 0; i < m_keypadEntries.size(); ++i) {
        unsigned char parts[2];
        KOVA::bit8ToBitN(c.keys[i], 1, parts);   // parts[1]: bits 0-6, the note
        m_keypadEntries[i].sbNote->setValue(parts[1]);
        updateKeyPodText(i);
    }

    m_pollEnabled = true;
}

// ---------------------------------------------------------------------------
// Timers and reconnection

void Keo25Dlg::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_monitorTimer) {
        if (m_connected)
            KOVA::showSysEx(m_usb, ui.m_midiCodeView);
    } else if (e->timerId() == m_pollTimer) {
        if (m_connected && m_pollEnabled && !m_polling)
            pollDevice();
    }
}

void Keo25Dlg::pollDevice()
{
    m_polling = true;
    if (!m_presetsRead) {
        // The first reads failed: load the whole device as soon as it answers.
        if (readDevice()) {
            initGlobData();
            changeUserConfig(currentPreset());
        }
        m_polling = false;
        return;
    }

    if (m_usb->flash_read(FLASH_GLOBAL, 0, m_pollGlob, kGlobalSize, nullptr)) {
        if (std::memcmp(m_pollGlob, &m_global, kGlobalSize) != 0) {
            std::memcpy(&m_global, m_pollGlob, kGlobalSize);
            initGlobData();
            changeUserConfig(currentPreset());
        }
        const int p = currentPreset();
        if (m_usb->flash_read(FLASH_USER, presetAddress(p, 0), m_pollKeybed, kPollKeybedSize, nullptr)
            && std::memcmp(m_pollKeybed, &m_presets[p], kPollKeybedSize) != 0) {
            std::memcpy(&m_presets[p], m_pollKeybed, kPollKeybedSize);
            changeUserConfig(p);
        }
    }
    m_polling = false;
}

void Keo25Dlg::ConnectStateChange()
{
    if (!m_connected)
        return;
    if (!readDevice())
        return;
    {
        const QSignalBlocker blocker(ui.m_cbPreset);
        ui.m_cbPreset->setCurrentIndex(currentPreset());
    }
    // The global widgets show the device again as well; the fill writes nothing.
    initGlobData();
    changeUserConfig(currentPreset());
}

// ---------------------------------------------------------------------------
// Commands

void Keo25Dlg::btnClick()
{
    const QObject* s = sender();
    if (s == ui.m_btnSaveConfig) {
        if (m_usb->flash_save_0(FLASH_USER, 0))
            KOVA::AfxMessageBox(tr("Save Config Succeed!"));
        else
            KOVA::AfxMessageBox(tr("Write data failed !"));
    } else if (s == ui.m_btnClearMidiCode) {
        ui.m_midiCodeView->clear();
    } else if (s == ui.m_btnExportConfig) {
        exportConfig();
    } else if (s == ui.m_btnImportConfig) {
        importConfig();
    } else if (s == ui.m_btnResetFactory) {
        resetFactory();
    }
}

void Keo25Dlg::exportConfig()
{
    const int p = currentPreset();
    const QString folder = KOVA::readConfig("/Config/KEO25_EXPORT_DIR");
    const QString name = KOVA::GetSaveFileName(this, "Save config", folder, "KEC Files(*.kec)");
    if (name.isEmpty())
        return;
    QFile file;
    if (!KOVA::OpenFile(&file, name, QIODevice::WriteOnly, 1))
        return;
    KOVA::writeConfig("/Config/KEO25_EXPORT_DIR", KOVA::get_folder_from_path(name));

    // A full disk must not pass for a good preset file.
    const qint64 written = file.write(reinterpret_cast<const char*>(&m_presets[p]), kPresetSize);
    const bool flushed = file.flush();
    file.close();
    if (written != kPresetSize || !flushed || file.error() != QFileDevice::NoError) {
        qWarning() << "Keo25: export to" << name << "wrote" << written << "of" << kPresetSize << "bytes";
        KOVA::AfxMessageBox(tr("Export failure!"));
        return;
    }
    KOVA::AfxMessageBox(tr("Export success!"));
}

void Keo25Dlg::importConfig()
{
    const int p = currentPreset();
    const QString folder = KOVA::readConfig("/Config/KEO25_EXPORT_DIR");
    const QString name = KOVA::GetOpenFileName(this, "Open config", folder, "KEC Files(*.kec)");
    if (name.isEmpty())
        return;
    QFile file;
    if (!KOVA::OpenFile(&file, name, QIODevice::ReadOnly, 1))
        return;
    KOVA::writeConfig("/Config/KEO25_EXPORT_DIR", KOVA::get_folder_from_path(name));

    // Up to one preset from the start of the file; a shorter file replaces only the
    // leading bytes, bytes beyond 474 are ignored.
    const QByteArray bytes = file.read(kPresetSize);
    const bool readFailed = file.error() != QFileDevice::NoError;
    file.close();
    if (readFailed) {
        qWarning() << "Keo25: reading" << name << "failed:" << file.errorString();
        KOVA::AfxMessageBox(tr("Import failure!"));
        return;
    }
    std::memcpy(&m_presets[p], bytes.constData(), static_cast<std::size_t>(bytes.size()));

    const bool written = sendDataToDevice(FLASH_USER, presetAddress(p, 0),
                                          reinterpret_cast<const unsigned char*>(&m_presets[p]), kPresetSize);
    changeUserConfig(currentPreset());
    if (written)
        KOVA::AfxMessageBox(tr("Import success!"));
}

void Keo25Dlg::resetFactory()
{
    KOVA::AlerSelectMsg(tr("Continue to Config to factory setting ?"), [this]() {
        const QString path = KOVA::GetAppDir() + "bin/KEB.bin";
        QFile file;
        if (!KOVA::OpenFile(&file, path, QIODevice::ReadOnly, 1))
            return;
        // The image must cover all eight presets: a short one would leave old presets
        // behind its end and still be reported as the factory settings.
        const QByteArray image = file.read(kPresetsSize);
        file.close();
        if (image.size() != static_cast<int>(kPresetsSize)) {
            qWarning() << "Keo25: factory image" << path << "holds" << image.size() << "of" << kPresetsSize << "bytes";
            KOVA::AfxMessageBox(tr("Recovery failure!"));
            return;
        }
        std::memcpy(m_presets, image.constData(), kPresetsSize);
        m_presetsRead = true;

        const bool written = sendDataToDevice(FLASH_USER, 0, reinterpret_cast<const unsigned char*>(m_presets),
                                              kPresetsSize);
        changeUserConfig(currentPreset());
        if (written)
            KOVA::AfxMessageBox(tr("The configuration has been restored to factory Settings but has not "
                                   "been persisted. Click Save Config to persist"));
    }, tr("Revert Config Tip"));
}

// ---------------------------------------------------------------------------
// Members without callers

void Keo25Dlg::InsertText(QString text, QColor colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontPointSize(8);
    ui.m_midiCodeView->mergeCurrentCharFormat(format);
    ui.m_midiCodeView->appendPlainText(text);
}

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
    if (index < 0 || index >= 10)
        return;
    std::memcpy(rgb, m_palette[index], 3);
}
