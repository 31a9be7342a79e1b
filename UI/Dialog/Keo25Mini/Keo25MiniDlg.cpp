#include "Keo25MiniDlg.h"

#include "ControlGroups.h"
#include "DeviceCoding.h"
#include "TextFit.h"
#include "AlertDialogs.h"
#include "SwitchButton.h"

#include <QEvent>
#include <QPushButton>

#include <cstring>
#include <functional>
#include <utility>

namespace {

// Texts the shared relabelling and file messages show in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("Keo25MiniDlg", "Left"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "Right"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Min"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "Max"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "CC"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "Note"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "LSB"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "MSB"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Value1"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "Value2"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Program"), QT_TRANSLATE_NOOP("Keo25MiniDlg", "Write data failed !"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Save Config Succeed!"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Revert Config Tip"),
             QT_TRANSLATE_NOOP("Keo25MiniDlg", "Recovery failure!"));

} // namespace

Keo25MiniDlg::Keo25MiniDlg(CUSBConnect* link, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(link, parent, flags)
{
    m_globArea = addArea(FLASH_GLOBAL, &m_glob, kGlobalSize);
    m_userArea = addArea(FLASH_USER, &m_usr, kUserSize);

    ui.setupUi(this);
    setFixedSize(width(), height());

    usePlainMessages("Keo25MiniDlg");
    // The poll follows the global block and the keybed bytes.
    addPollRange(m_globArea, kGlobalSize);
    addPollRange(m_userArea, kKeybedSize);

    initRange();
    initView();
    bindFields();

    // The tab bar, the page buttons and the monitor stay live.
    setEditors({ui.KEYBED, ui.knob, ui.arp, ui.sc_ch, ui.MOD_PITCH_SUSTAIN, ui.susPadalMod, ui.m_btnSaveConfig,
                ui.m_btnResetFactory});

    // Unread, the zero mirrors are on show, so the visible set matches the modes shown.
    if (!loadDevice())
        refresh();
    startDeviceTimers(1000, 50, ui.m_midiCodeView);
    // Set once the dialog is built, so that it reaches buttons polished meanwhile.
    // The application's button colours would paint the page buttons over the picture
    // (the keys, the knob, the panel buttons): they only frame what they stand for.
    ui.widget->setStyleSheet(ui.widget->styleSheet()
                             + "QPushButton, QPushButton:hover, QPushButton:disabled{\n"
                               "background-color: transparent;\n}\n");
}

void Keo25MiniDlg::initRange()
{
    ui.m_sbKeybedOctave->setRange(-3, 3);
    ui.m_sbKeybedTranspose->setRange(-12, 12);
    for (QSpinBox* sb : {ui.m_sbKeybedMin, ui.m_sbKeybedMax, ui.m_sbMpModMin, ui.m_sbMpModMax,
                         ui.m_sbSustainCc, ui.m_sbSustainUp, ui.m_sbSustainDown, ui.sp_knob4, ui.sp_knob5,
                         ui.sp_knob6, ui.sp_sus3, ui.sp_sus4, ui.sp_sus5})
        sb->setRange(0, 127);
    ui.m_sbGate->setRange(20, 100);
    ui.m_sbSwing->setRange(50, 75);
    ui.m_sbTempo->setRange(30, 300);
    // m_sbMpModCC keeps the spin box default 0..99.
}

void Keo25MiniDlg::initView()
{
    m_tabButtons << ui.btn_keybed << ui.btn_knob << ui.btn_arp << ui.btn_scch << ui.btn_glob;
    for (QPushButton* button : qAsConst(m_tabButtons))
        button->installEventFilter(this);
    ui.btn_keybed->setEnabled(false);
    ui.m_tabAlone->setCurrentIndex(0);

    // Room for longer controller names inside the modulation CC spin box, clear of its
    // arrows as in the knob and SUS sections.
    ui.m_sbMpModCCStr->resize(ui.lbl_knobCC->width(), ui.m_sbMpModCCStr->height());
    // Translated captions may need more than the form's widths.
    fitRow({ui.m_btnSaveConfig, ui.m_btnResetFactory}, ui.m_midiCodeView->x() - 6, RowOverflow::Squeeze);

    for (QPushButton* b : {ui.m_btnClearMidiCode, ui.m_btnSaveConfig, ui.susPadalMod, ui.m_btnResetFactory})
        connect(b, &QPushButton::clicked, this, &Keo25MiniDlg::btnClick);
    connect(ui.m_tabAlone, &QTabWidget::tabBarClicked, this, &Keo25MiniDlg::tabAloneToggle);
}

// Every editor of a device field, and the slot its change signal reaches.
void Keo25MiniDlg::bindFields()
{
    const int g = m_globArea;
    const int u = m_userArea;
    using C = FieldCoding;
    // After an edit of a field that decides what is shown.
    const std::function<void()> views = [this] { updateViews(); };
    const struct Row {
        QObject* widget;
        int area;
        std::size_t offset;
        FieldCoding coding;
        std::function<void()> edited;
    } rows[] = {
        {ui.m_cbKeycurve, g, offsetof(t_global, keyCurve), C::Byte, {}},
        {ui.m_cbMajor, g, offsetof(t_global, scaleType), C::Byte, {}},
        {ui.m_cbScale, g, offsetof(t_global, scaleRoot), C::OffList, {}},
        {ui.m_cbChord, g, offsetof(t_global, chord), C::OffList, {}},
        {ui.m_cbMode, g, offsetof(t_global, arpMode), C::Byte, {}},
        {ui.m_cbOct, g, offsetof(t_global, arpOctave), C::Byte, {}},
        {ui.m_sbGate, g, offsetof(t_global, gate), C::Byte, {}},
        {ui.m_sbSwing, g, offsetof(t_global, swing), C::Byte, {}},
        {ui.m_scLatch, g, offsetof(t_global, latch), C::Byte, {}},
        {ui.m_cbTime, g, offsetof(t_global, arpTime), C::Byte, {}},
        {ui.m_scSync, g, offsetof(t_global, sync), C::Byte, {}},
        {ui.m_sbTempo, g, offsetof(t_global, tempo), C::Tempo, {}},
        {ui.m_cbInputmode, g, offsetof(t_global, imputMode), C::Byte, views},
        {ui.m_cbKeybedChan, u, offsetof(t_user, keybed_para.channel), C::Byte, {}},
        {ui.m_sbKeybedOctave, u, offsetof(t_user, keybed_para.octave), C::Byte, {}},
        {ui.m_sbKeybedTranspose, u, offsetof(t_user, keybed_para.transpose), C::Byte, {}},
        {ui.m_sbKeybedMin, u, offsetof(t_user, keybed_para.minVel), C::Byte, {}},
        {ui.m_sbKeybedMax, u, offsetof(t_user, keybed_para.maxVel), C::Byte, {}},
        {ui.cb_sus1, u, offsetof(t_user, btn_para.type), C::Byte, views},
        {ui.cb_sus2, u, offsetof(t_user, btn_para.channel), C::Byte, {}},
        {ui.sp_sus3, u, offsetof(t_user, btn_para.cc), C::Byte, views},
        {ui.sp_sus4, u, offsetof(t_user, btn_para.value1), C::Byte, {}},
        {ui.sp_sus5, u, offsetof(t_user, btn_para.value2), C::Byte, {}},
        {ui.txt_susSys, u, offsetof(t_user, btn_para.sys), C::Message, {}},
        {ui.cb_knob1, u, offsetof(t_user, encoder_para.type), C::Byte, views},
        {ui.cb_knob2, u, offsetof(t_user, encoder_para.speed), C::Byte, {}},
        {ui.cb_knob3, u, offsetof(t_user, encoder_para.channel), C::Byte, {}},
        {ui.sp_knob4, u, offsetof(t_user, encoder_para.cc), C::Byte, views},
        {ui.sp_knob5, u, offsetof(t_user, encoder_para.min), C::Byte, {}},
        {ui.sp_knob6, u, offsetof(t_user, encoder_para.max), C::Byte, {}},
        {ui.m_cbMpPictchChan, u, offsetof(t_user, pitch_para.channel), C::Byte, {}},
        {ui.m_cbPitchdet, u, offsetof(t_user, pitch_para.speed), C::Byte, {}},
        {ui.m_cbMpModChan, u, offsetof(t_user, mod_para.channel), C::Byte, {}},
        {ui.m_cbModSpeed, u, offsetof(t_user, mod_para.speed), C::Byte, {}},
        {ui.m_sbMpModCC, u, offsetof(t_user, mod_para.cc), C::Byte, views},
        {ui.m_sbMpModMin, u, offsetof(t_user, mod_para.min), C::Byte, {}},
        {ui.m_sbMpModMax, u, offsetof(t_user, mod_para.max), C::Byte, {}},
        {ui.m_cbSustainType, u, offsetof(t_user, pedal_para.type), C::Byte, {}},
        {ui.m_cbSustainChan, u, offsetof(t_user, pedal_para.channel), C::Byte, {}},
        {ui.m_sbSustainCc, u, offsetof(t_user, pedal_para.cc), C::Byte, {}},
        {ui.m_sbSustainUp, u, offsetof(t_user, pedal_para.up), C::Byte, {}},
        {ui.m_sbSustainDown, u, offsetof(t_user, pedal_para.down), C::Byte, {}},
    };
    for (const Row& r : rows) {
        const unsigned int capacity = r.coding == C::Message ? sizeof(t_sys::data) : 0;
        bindField(r.widget, {r.area, static_cast<unsigned int>(r.offset), r.coding, capacity}, {}, r.edited);
        connectEditor(r.widget, &Keo25MiniDlg::comBoxChange, &Keo25MiniDlg::spinBoxChange, &Keo25MiniDlg::toggle,
                      &Keo25MiniDlg::txtChange);
    }
}

void Keo25MiniDlg::fillView()
{
    fillFields();
    updateViews();
}

void Keo25MiniDlg::updateViews()
{
    // The pedal settings apply in the port mode "Pedal" (0) only.
    for (QWidget* w : QList<QWidget*>{ui.m_cbSustainType, ui.m_cbSustainChan, ui.m_sbSustainCc, ui.m_sbSustainUp,
                                      ui.m_sbSustainDown})
        w->setEnabled(m_glob.imputMode == 0);
    // The name of the stored number, also where the 0..99 spin box cannot show it.
    showName(ui.m_sbMpModCCStr, DeviceCoding::ccName(m_usr.mod_para.cc));
    updateKnobView();
    updateSusView();
}

void Keo25MiniDlg::updateKnobView()
{
    relabelKnob({ui.lbl_knob4, ui.sp_knob4, ui.lbl_knobCC, ui.lbl_knob5, ui.lbl_knob6},
                typeList(kSmallKnobKinds, UnusedRows::Hidden), ui.cb_knob1->currentIndex(), ui.sp_knob4->value(),
                "Keo25MiniDlg");
}

void Keo25MiniDlg::updateSusView()
{
    relabelGroup({ui.lbl_sus2, ui.cb_sus2, {ui.lbl_sus3, ui.lbl_sus4, ui.lbl_sus5},
                  {ui.sp_sus3, ui.sp_sus4, ui.sp_sus5}, ui.lbl_susCC, ui.lbl_susSys, ui.txt_susSys},
                 typeList(kButtonKinds, UnusedRows::Hidden, kButtonWithoutMode), ui.cb_sus1->currentIndex(),
                 ui.sp_sus3->value(), "Keo25MiniDlg");
}

void Keo25MiniDlg::toggle(bool) { editField(sender()); }
void Keo25MiniDlg::comBoxChange(int) { editField(sender()); }
void Keo25MiniDlg::spinBoxChange(int) { editField(sender()); }
void Keo25MiniDlg::txtChange() { editField(sender()); }

void Keo25MiniDlg::tabAloneToggle(int index)
{
    if (index < 0 || index >= m_tabButtons.size())
        return;
    for (QPushButton* button : qAsConst(m_tabButtons))
        button->setEnabled(true);
    m_tabButtons.at(index)->setEnabled(false);
}

void Keo25MiniDlg::btnClick()
{
    const QObject* s = sender();
    if (s == ui.m_btnClearMidiCode)
        ui.m_midiCodeView->clear();
    else if (s == ui.susPadalMod)
        sustainPedalDefaults();
    else if (s == ui.m_btnResetFactory)
        resetFactory();
    else if (s == ui.m_btnSaveConfig)
        Save_0(FLASH_USER);
}

// Switch pedal on channel 1 sending CC 64: up 0, down 127. One write of the five bytes,
// whatever the port mode.
void Keo25MiniDlg::sustainPedalDefaults()
{
    m_usr.pedal_para = t_pedal{0, 0, 64, 0, 127};
    refresh();
    writeMirror(m_userArea, offsetof(t_user, pedal_para), sizeof(t_pedal));
}

// bin/KEMB.bin: the 16-byte global block, then the 93-byte user configuration.
void Keo25MiniDlg::resetFactory()
{
    // The poll holds off while the two writes run (ResetFactory holds it around apply).
    unsigned char image[kImageSize] = {};
    restoreFactory(
        "KEMB", image, kImageSize,
        [this, &image] {
            std::memcpy(&m_glob, image, kGlobalSize);
            std::memcpy(&m_usr, image + kGlobalSize, kUserSize);
            const bool globalWritten = writeMirror(m_globArea, 0, kGlobalSize);
            const bool userWritten = writeMirror(m_userArea, 0, kUserSize);
            return globalWritten && userWritten;
        },
        tr("Continue to Config to factory setting ?"),
        tr("The configuration has been restored to factory Settings but has not been persisted. "
           "Click Save Config to persist"));
}

bool Keo25MiniDlg::eventFilter(QObject* obj, QEvent* event)
{
    const int current = ui.m_tabAlone->currentIndex();
    // The button of the page on show keeps its orange frame: no hover frame over it.
    if (event->type() == QEvent::HoverEnter && current >= 0 && current < m_tabButtons.size()
        && obj == m_tabButtons.at(current))
        return true;
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < m_tabButtons.size(); ++i) {
            QPushButton* button = m_tabButtons.at(i);
            button->setEnabled(true);
            if (button == obj) {
                ui.m_tabAlone->setCurrentIndex(i);
                button->setEnabled(false);
            }
        }
    }
    return BaseProductView::eventFilter(obj, event);
}
