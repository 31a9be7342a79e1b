#include "Keo25MiniDlg.h"

#include "GeneralFunctions.h"
#include "MidiCodeText.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimerEvent>
#include <QtDebug>

#include <cstring>

namespace {

// Scale root and chord: list item 0 "OFF" is the byte 255, item k the byte k - 1.
unsigned char offListByte(int index)
{
    return index == 0 ? 255 : static_cast<unsigned char>(index - 1);
}

int offListIndex(unsigned char value)
{
    return value == 255 ? 0 : value + 1;
}

// Name of a controller number; a device byte above 127 has no name.
QString ccName(int number)
{
    if (number < 0 || number >= static_cast<int>(s_arrCcStr.size()))
        return QString();
    return s_arrCcStr[static_cast<std::size_t>(number)];
}

// The name inside a CC spin box: shortened with an ellipsis where the label is too
// narrow, the whole name as its tool tip.
void showCcName(QLabel* label, int number)
{
    const QString name = ccName(number);
    label->ensurePolished();
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
    label->setToolTip(name);
}

unsigned int tempoOf(const Keo25MiniDlg::t_global& g)
{
    return g.tempo[0] | (g.tempo[1] << 8);
}

} // namespace

Keo25MiniDlg::Keo25MiniDlg(CUSBConnect* link, QWidget* parent, Qt::WindowFlags flags)
    : BaseProductView(link, parent, flags)
    , m_loaded(true)
    , m_monitorTimer(0)
    , m_pollTimer(0)
    , m_transfers(0)
    , m_writeSerial(0)
{
    // Until the device answers, the mirrors are zeros; a failed first read keeps them so.
    std::memset(&m_glob, 0, sizeof(m_glob));
    std::memset(&m_usr, 0, sizeof(m_usr));

    ui.setupUi(this);
    setFixedSize(width(), height());

    initRange();
    initView();
    initEventSlot();

    std::memcpy(m_pollGlob, &m_glob, sizeof(m_pollGlob));
    std::memcpy(m_pollKeybed, &m_usr, sizeof(m_pollKeybed));

    m_monitorTimer = startTimer(50);
    m_pollTimer = startTimer(1000);
    ui.m_midiCodeView->setMaximumBlockCount(100);

    qDebug() << "btn_para" << offsetof(t_user, btn_para);
    qDebug() << "encoder_para" << offsetof(t_user, encoder_para);
    qDebug() << "pitch_para" << offsetof(t_user, pitch_para);
    qDebug() << "mod_para" << offsetof(t_user, mod_para);
    qDebug() << "pedal_para" << offsetof(t_user, pedal_para);
    qDebug() << "sync" << offsetof(t_global, sync);
    qDebug() << "tempo" << offsetof(t_global, tempo);
    qDebug() << "imputMode" << offsetof(t_global, imputMode);
    qDebug() << "m_usr" << sizeof(m_usr);
    qDebug() << "m_glob" << sizeof(m_glob);
}

Keo25MiniDlg::~Keo25MiniDlg()
{
    m_tabButtons.clear();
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
    ui.m_midiCodeView->setReadOnly(true);

    readBlock(FLASH_GLOBAL, kGlobalSize, reinterpret_cast<unsigned char*>(&m_glob));
    readBlock(FLASH_USER, kUserSize, reinterpret_cast<unsigned char*>(&m_usr));

    m_tabButtons << ui.btn_keybed << ui.btn_knob << ui.btn_arp << ui.btn_scch << ui.btn_glob;
    for (QPushButton* button : qAsConst(m_tabButtons))
        button->installEventFilter(this);

    ui.btn_keybed->setEnabled(false);
    ui.m_tabAlone->setCurrentIndex(0);

    // The application's button colours would paint the page buttons over the picture
    // (the keys, the knob, the panel buttons): they only frame what they stand for.
    ui.widget->setStyleSheet(ui.widget->styleSheet()
                             + "QPushButton, QPushButton:hover, QPushButton:disabled{\n"
                               "background-color: transparent;\n}\n");
    // Room for longer controller names inside the modulation CC spin box, clear of its
    // arrows as in the knob and SUS sections.
    ui.m_sbMpModCCStr->resize(ui.lbl_knobCC->width(), ui.m_sbMpModCCStr->height());
    // A translated "Save Config" may need more than the form's width; the factory-reset
    // button starts 39 px further right.
    const int saveWidth = ui.m_btnSaveConfig->sizeHint().width();
    if (saveWidth > ui.m_btnSaveConfig->width()) {
        const int room = ui.m_btnResetFactory->x() - 6 - ui.m_btnSaveConfig->x();
        ui.m_btnSaveConfig->resize(qMin(saveWidth, room), ui.m_btnSaveConfig->height());
    }

    initGlobData();
    changeUserConfig();
}

// Connected by signature: the slots tell the widgets apart by sender().
void Keo25MiniDlg::initEventSlot()
{
    for (SwitchButton* sw : {ui.m_scLatch, ui.m_scSync})
        connect(sw, SIGNAL(toggled(bool)), this, SLOT(toggle(bool)));

    for (QSpinBox* sb : {ui.m_sbGate, ui.m_sbSwing, ui.m_sbTempo, ui.m_sbKeybedOctave, ui.m_sbKeybedTranspose,
                         ui.m_sbKeybedMin, ui.m_sbKeybedMax, ui.m_sbMpModCC, ui.m_sbMpModMin, ui.m_sbMpModMax,
                         ui.m_sbSustainCc, ui.m_sbSustainUp, ui.m_sbSustainDown, ui.sp_knob4, ui.sp_knob5,
                         ui.sp_knob6, ui.sp_sus3, ui.sp_sus4, ui.sp_sus5})
        connect(sb, SIGNAL(valueChanged(int)), this, SLOT(spinBoxChange(int)));

    for (QComboBox* cb : {ui.m_cbTime, ui.m_cbMajor, ui.m_cbScale, ui.m_cbChord, ui.m_cbMode, ui.m_cbOct,
                          ui.m_cbKeycurve, ui.m_cbKeybedChan, ui.m_cbMpModChan, ui.m_cbInputmode,
                          ui.m_cbSustainType, ui.m_cbSustainChan, ui.m_cbModSpeed, ui.cb_knob1, ui.cb_knob2,
                          ui.cb_knob3, ui.m_cbMpPictchChan, ui.m_cbPitchdet, ui.cb_sus1, ui.cb_sus2})
        connect(cb, SIGNAL(currentIndexChanged(int)), this, SLOT(comBoxChange(int)));

    for (QPushButton* b : {ui.m_btnClearMidiCode, ui.m_btnSaveConfig, ui.susPadalMod, ui.m_btnResetFactory})
        connect(b, SIGNAL(clicked()), this, SLOT(btnClick()));

    connect(ui.m_tabAlone, SIGNAL(tabBarClicked(int)), this, SLOT(tabAloneToggle(int)));
    connect(ui.txt_susSys, SIGNAL(textChanged()), this, SLOT(txtChange()));
}

bool Keo25MiniDlg::readBlock(EFlashType type, unsigned int length, unsigned char* mirror)
{
    unsigned char scratch[kUserSize];
    Q_ASSERT(length <= sizeof(scratch));
    if (!m_usb->flash_read(type, 0, scratch, length, nullptr)) {
        qWarning() << "read of area" << int(type) << "failed; the editor keeps what it showed";
        return false;
    }
    std::memcpy(mirror, scratch, length);
    return true;
}

void Keo25MiniDlg::setPedalWidgetsEnabled(bool enabled)
{
    ui.m_cbSustainType->setEnabled(enabled);
    ui.m_cbSustainChan->setEnabled(enabled);
    ui.m_sbSustainCc->setEnabled(enabled);
    ui.m_sbSustainUp->setEnabled(enabled);
    ui.m_sbSustainDown->setEnabled(enabled);
}

void Keo25MiniDlg::initGlobData()
{
    m_loaded = false;
    ui.m_cbMode->setCurrentIndex(m_glob.arpMode);
    ui.m_cbOct->setCurrentIndex(m_glob.arpOctave);
    ui.m_sbGate->setValue(m_glob.gate);
    ui.m_sbSwing->setValue(m_glob.swing);
    ui.m_scLatch->setToggle(m_glob.latch != 0);
    ui.m_cbTime->setCurrentIndex(m_glob.arpTime);
    ui.m_scSync->setToggle(m_glob.sync != 0);
    ui.m_sbTempo->setValue(static_cast<int>(tempoOf(m_glob)));
    ui.m_cbKeycurve->setCurrentIndex(m_glob.keyCurve);
    ui.m_cbInputmode->setCurrentIndex(m_glob.imputMode);
    setPedalWidgetsEnabled(m_glob.imputMode == 0);
    // The two speed lists of the user configuration are filled with the global widgets.
    ui.m_cbPitchdet->setCurrentIndex(m_usr.pitch_para.speed);
    ui.m_cbModSpeed->setCurrentIndex(m_usr.mod_para.speed);
    ui.m_cbMajor->setCurrentIndex(m_glob.scaleType);
    ui.m_cbScale->setCurrentIndex(offListIndex(m_glob.scaleRoot));
    ui.m_cbChord->setCurrentIndex(offListIndex(m_glob.chord));
    m_loaded = true;
}

void Keo25MiniDlg::changeGlobConfig()
{
    initGlobData();
}

void Keo25MiniDlg::changeUserConfig()
{
    m_loaded = false;
    const t_keybed& k = m_usr.keybed_para;
    ui.m_cbKeybedChan->setCurrentIndex(k.channel);
    ui.m_sbKeybedOctave->setValue(static_cast<signed char>(k.octave));
    ui.m_sbKeybedTranspose->setValue(static_cast<signed char>(k.transpose));
    ui.m_sbKeybedMin->setValue(k.minVel);
    ui.m_sbKeybedMax->setValue(k.maxVel);

    const t_mod& mod = m_usr.mod_para;
    ui.m_cbMpModChan->setCurrentIndex(mod.channel);
    ui.m_sbMpModCC->setValue(mod.cc);
    // The name of the stored number, also where the 0..99 spin box cannot show it.
    showCcName(ui.m_sbMpModCCStr, mod.cc);
    ui.m_sbMpModMin->setValue(mod.min);
    ui.m_sbMpModMax->setValue(mod.max);
    ui.m_cbMpPictchChan->setCurrentIndex(m_usr.pitch_para.channel);

    const t_pedal& pedal = m_usr.pedal_para;
    ui.m_cbSustainType->setCurrentIndex(pedal.type);
    ui.m_cbSustainChan->setCurrentIndex(pedal.channel);
    ui.m_sbSustainCc->setValue(pedal.cc);
    ui.m_sbSustainUp->setValue(pedal.up);
    ui.m_sbSustainDown->setValue(pedal.down);

    const t_encoder& knob = m_usr.encoder_para;
    ui.cb_knob1->setCurrentIndex(knob.type);
    ui.cb_knob2->setCurrentIndex(knob.speed);
    ui.cb_knob3->setCurrentIndex(knob.channel);
    ui.sp_knob4->setValue(knob.cc);
    ui.sp_knob5->setValue(knob.min);
    ui.sp_knob6->setValue(knob.max);

    const t_btn& sus = m_usr.btn_para;
    ui.cb_sus1->setCurrentIndex(sus.type);
    ui.cb_sus2->setCurrentIndex(sus.channel);
    ui.sp_sus3->setValue(sus.cc);
    ui.sp_sus4->setValue(sus.value1);
    ui.sp_sus5->setValue(sus.value2);
    ui.txt_susSys->setPlainText(midiCodeToQString(sus.sys));

    updateKnobView();
    updateSusView();
    m_loaded = true;
}

void Keo25MiniDlg::updateKnobView()
{
    ui.lbl_knob5->setText(tr("Min"));
    ui.lbl_knob6->setText(tr("Max"));
    const int type = ui.cb_knob1->currentIndex();
    if (type == 0 || type == 2) {
        ui.lbl_knob4->show();
        ui.sp_knob4->show();
        ui.lbl_knobCC->show();
        showCcName(ui.lbl_knobCC, ui.sp_knob4->value());
        if (type == 2) {
            ui.lbl_knob5->setText(tr("Left"));
            ui.lbl_knob6->setText(tr("Right"));
        }
    } else if (type == 1) {
        ui.lbl_knob4->hide();
        ui.sp_knob4->hide();
        ui.lbl_knobCC->hide();
    }
}

void Keo25MiniDlg::updateSusView()
{
    const int mode = ui.cb_sus1->currentIndex();
    const bool custom = mode == 4;
    for (QWidget* w : {static_cast<QWidget*>(ui.lbl_sus2), static_cast<QWidget*>(ui.cb_sus2),
                       static_cast<QWidget*>(ui.lbl_sus3), static_cast<QWidget*>(ui.sp_sus3),
                       static_cast<QWidget*>(ui.lbl_sus4), static_cast<QWidget*>(ui.sp_sus4)})
        w->setVisible(!custom);
    ui.lbl_sus5->setVisible(!custom && mode != 0);
    ui.sp_sus5->setVisible(!custom && mode != 0);
    ui.lbl_susSys->setVisible(custom);
    ui.txt_susSys->setVisible(custom);
    // In "Custom" the name stays with its last text under the text box, which covers it.
    ui.lbl_susCC->setVisible(mode != 3);

    if (!custom)
        showCcName(ui.lbl_susCC, ui.sp_sus3->value());
    if (mode == 3) {
        ui.lbl_sus3->setText(tr("LSB"));
        ui.lbl_sus4->setText(tr("MSB"));
        ui.lbl_sus5->setText(tr("Program"));
    } else {
        ui.lbl_sus3->setText(tr("CC"));
        ui.lbl_sus4->setText(tr("Value1"));
        ui.lbl_sus5->setText(tr("Value2"));
    }
}

bool Keo25MiniDlg::sendDataToDevice(EFlashType type, unsigned int address, const unsigned char* data,
                                    unsigned int length)
{
    if (!m_loaded)
        return false;
    ++m_transfers;
    ++m_writeSerial;
    const bool ok = m_usb->flash_write(type, address, data, length, nullptr);
    --m_transfers;
    if (!ok) {
        qWarning() << "write failed: area" << int(type) << "address" << address << "length" << length;
        KOVA::AfxMessageBox(tr("Write data failed !"));
    }
    return ok;
}

QString Keo25MiniDlg::midiCodeToQString(t_sys sys)
{
    return MidiCodeText::recordToText(sys);
}

void Keo25MiniDlg::qStringToMidiCode(QString text, t_sys* out)
{
    MidiCodeText::textToRecord(text, out);
}

// While a fill runs (m_loaded cleared) the slots store nothing: a widget that cannot show
// a device byte (a number past its range, a list item that does not exist) would otherwise
// put its substitute into the mirror, and the next edit or poll would act on it.

void Keo25MiniDlg::toggle(bool on)
{
    if (!m_loaded)
        return;
    QObject* s = sender();
    unsigned char* field = nullptr;
    unsigned int address = 0;
    if (s == ui.m_scLatch) {
        field = &m_glob.latch;
        address = offsetof(t_global, latch);
    } else if (s == ui.m_scSync) {
        field = &m_glob.sync;
        address = offsetof(t_global, sync);
    } else {
        return;
    }
    *field = on ? 1 : 0;
    sendDataToDevice(FLASH_GLOBAL, address, field, 1);
}

void Keo25MiniDlg::tabAloneToggle(int index)
{
    if (index < 0 || index >= m_tabButtons.size())
        return;
    for (QPushButton* button : qAsConst(m_tabButtons))
        button->setEnabled(true);
    m_tabButtons.at(index)->setEnabled(false);
}

void Keo25MiniDlg::comBoxChange(int index)
{
    if (index < 0 || !m_loaded)
        return;
    QObject* s = sender();
    const unsigned char value = static_cast<unsigned char>(index);

    struct Field {
        QComboBox* combo;
        unsigned char* byte;
        unsigned int address;
    };
    const Field global[] = {
        {ui.m_cbKeycurve, &m_glob.keyCurve, offsetof(t_global, keyCurve)},
        {ui.m_cbMajor, &m_glob.scaleType, offsetof(t_global, scaleType)},
        {ui.m_cbMode, &m_glob.arpMode, offsetof(t_global, arpMode)},
        {ui.m_cbOct, &m_glob.arpOctave, offsetof(t_global, arpOctave)},
        {ui.m_cbTime, &m_glob.arpTime, offsetof(t_global, arpTime)},
    };
    for (const Field& f : global) {
        if (s == f.combo) {
            *f.byte = value;
            sendDataToDevice(FLASH_GLOBAL, f.address, f.byte, 1);
            return;
        }
    }
    if (s == ui.m_cbScale || s == ui.m_cbChord) {
        const bool scale = s == ui.m_cbScale;
        unsigned char* byte = scale ? &m_glob.scaleRoot : &m_glob.chord;
        *byte = offListByte(index);
        sendDataToDevice(FLASH_GLOBAL, scale ? offsetof(t_global, scaleRoot) : offsetof(t_global, chord), byte, 1);
        return;
    }
    if (s == ui.m_cbInputmode) {
        setPedalWidgetsEnabled(index == 0);
        m_glob.imputMode = value;
        sendDataToDevice(FLASH_GLOBAL, offsetof(t_global, imputMode), &m_glob.imputMode, 1);
        return;
    }

    const Field user[] = {
        {ui.m_cbKeybedChan, &m_usr.keybed_para.channel, offsetof(t_user, keybed_para.channel)},
        {ui.cb_sus1, &m_usr.btn_para.type, offsetof(t_user, btn_para.type)},
        {ui.cb_sus2, &m_usr.btn_para.channel, offsetof(t_user, btn_para.channel)},
        {ui.cb_knob1, &m_usr.encoder_para.type, offsetof(t_user, encoder_para.type)},
        {ui.cb_knob2, &m_usr.encoder_para.speed, offsetof(t_user, encoder_para.speed)},
        {ui.cb_knob3, &m_usr.encoder_para.channel, offsetof(t_user, encoder_para.channel)},
        {ui.m_cbMpPictchChan, &m_usr.pitch_para.channel, offsetof(t_user, pitch_para.channel)},
        {ui.m_cbPitchdet, &m_usr.pitch_para.speed, offsetof(t_user, pitch_para.speed)},
        {ui.m_cbMpModChan, &m_usr.mod_para.channel, offsetof(t_user, mod_para.channel)},
        {ui.m_cbModSpeed, &m_usr.mod_para.speed, offsetof(t_user, mod_para.speed)},
        {ui.m_cbSustainType, &m_usr.pedal_para.type, offsetof(t_user, pedal_para.type)},
        {ui.m_cbSustainChan, &m_usr.pedal_para.channel, offsetof(t_user, pedal_para.channel)},
    };
    for (const Field& f : user) {
        if (s == f.combo) {
            *f.byte = value;
            sendDataToDevice(FLASH_USER, f.address, f.byte, 1);
            if (s == ui.cb_sus1)
                updateSusView();
            else if (s == ui.cb_knob1)
                updateKnobView();
            return;
        }
    }
}

void Keo25MiniDlg::spinBoxChange(int value)
{
    if (!m_loaded)
        return;
    QObject* s = sender();
    // Stored as the low eight bits: -3 becomes 0xFD.
    const unsigned char byte = static_cast<unsigned char>(value & 0xFF);

    if (s == ui.m_sbTempo) {
        m_glob.tempo[0] = static_cast<unsigned char>(value & 0xFF);
        m_glob.tempo[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
        sendDataToDevice(FLASH_GLOBAL, offsetof(t_global, tempo), m_glob.tempo, 2);
        return;
    }

    struct Field {
        QSpinBox* spin;
        unsigned char* byte;
        unsigned int address;
    };
    const Field global[] = {
        {ui.m_sbGate, &m_glob.gate, offsetof(t_global, gate)},
        {ui.m_sbSwing, &m_glob.swing, offsetof(t_global, swing)},
    };
    for (const Field& f : global) {
        if (s == f.spin) {
            *f.byte = byte;
            sendDataToDevice(FLASH_GLOBAL, f.address, f.byte, 1);
            return;
        }
    }

    if (s == ui.m_sbMpModCC)
        showCcName(ui.m_sbMpModCCStr, value);

    const Field user[] = {
        {ui.m_sbKeybedOctave, &m_usr.keybed_para.octave, offsetof(t_user, keybed_para.octave)},
        {ui.m_sbKeybedTranspose, &m_usr.keybed_para.transpose, offsetof(t_user, keybed_para.transpose)},
        {ui.m_sbKeybedMin, &m_usr.keybed_para.minVel, offsetof(t_user, keybed_para.minVel)},
        {ui.m_sbKeybedMax, &m_usr.keybed_para.maxVel, offsetof(t_user, keybed_para.maxVel)},
        {ui.sp_sus3, &m_usr.btn_para.cc, offsetof(t_user, btn_para.cc)},
        {ui.sp_sus4, &m_usr.btn_para.value1, offsetof(t_user, btn_para.value1)},
        {ui.sp_sus5, &m_usr.btn_para.value2, offsetof(t_user, btn_para.value2)},
        {ui.sp_knob4, &m_usr.encoder_para.cc, offsetof(t_user, encoder_para.cc)},
        {ui.sp_knob5, &m_usr.encoder_para.min, offsetof(t_user, encoder_para.min)},
        {ui.sp_knob6, &m_usr.encoder_para.max, offsetof(t_user, encoder_para.max)},
        {ui.m_sbMpModCC, &m_usr.mod_para.cc, offsetof(t_user, mod_para.cc)},
        {ui.m_sbMpModMin, &m_usr.mod_para.min, offsetof(t_user, mod_para.min)},
        {ui.m_sbMpModMax, &m_usr.mod_para.max, offsetof(t_user, mod_para.max)},
        {ui.m_sbSustainCc, &m_usr.pedal_para.cc, offsetof(t_user, pedal_para.cc)},
        {ui.m_sbSustainUp, &m_usr.pedal_para.up, offsetof(t_user, pedal_para.up)},
        {ui.m_sbSustainDown, &m_usr.pedal_para.down, offsetof(t_user, pedal_para.down)},
    };
    for (const Field& f : user) {
        if (s == f.spin) {
            *f.byte = byte;
            sendDataToDevice(FLASH_USER, f.address, f.byte, 1);
            if (s == ui.sp_sus3)
                updateSusView();
            else if (s == ui.sp_knob4)
                updateKnobView();
            return;
        }
    }
}

void Keo25MiniDlg::txtChange()
{
    if (!m_loaded || sender() != ui.txt_susSys)
        return;
    t_sys& record = m_usr.btn_para.sys;
    const t_sys before = record;
    qStringToMidiCode(ui.txt_susSys->toPlainText(), &record);
    // A blank or an unpaired digit leaves the record as it was: nothing to write.
    if (std::memcmp(&before, &record, sizeof(t_sys)) != 0)
        sendDataToDevice(FLASH_USER, offsetof(t_user, btn_para.sys), reinterpret_cast<unsigned char*>(&record),
                         sizeof(t_sys));
}

void Keo25MiniDlg::btnClick()
{
    QObject* s = sender();
    if (s == ui.m_btnSaveConfig) {
        if (m_usb->flash_save_0(FLASH_USER, 0))
            KOVA::AfxMessageBox(tr("Save Config Succeed!"));
        else
            KOVA::AfxMessageBox(tr("Write data failed !"));
    } else if (s == ui.m_btnClearMidiCode) {
        ui.m_midiCodeView->clear();
    } else if (s == ui.susPadalMod) {
        sustainPedalDefaults();
    } else if (s == ui.m_btnResetFactory) {
        resetFactory();
    }
}

// Switch pedal on channel 1 sending CC 64: up 0, down 127. One write of the five bytes,
// whatever the port mode.
void Keo25MiniDlg::sustainPedalDefaults()
{
    m_loaded = false;
    t_pedal& pedal = m_usr.pedal_para;
    pedal.type = 0;
    pedal.channel = 0;
    pedal.cc = 64;
    pedal.up = 0;
    pedal.down = 127;
    ui.m_cbSustainType->setCurrentIndex(pedal.type);
    ui.m_cbSustainChan->setCurrentIndex(pedal.channel);
    ui.m_sbSustainCc->setValue(pedal.cc);
    ui.m_sbSustainUp->setValue(pedal.up);
    ui.m_sbSustainDown->setValue(pedal.down);
    m_loaded = true;
    sendDataToDevice(FLASH_USER, offsetof(t_user, pedal_para), reinterpret_cast<unsigned char*>(&pedal),
                     sizeof(t_pedal));
}

// bin/KEMB.bin: the 16-byte global block, then the 93-byte user configuration.
void Keo25MiniDlg::resetFactory()
{
    // The question goes through the program's confirmation box (OK / Cancel).
    KOVA::AlerSelectMsg(tr("Continue to Config to factory setting ?"), [this]() { restoreFactoryImage(); },
                        tr("Revert Config Tip"));
}

void Keo25MiniDlg::restoreFactoryImage()
{
    QFile file;
    if (!KOVA::OpenFile(&file, KOVA::GetAppDir() + "bin/KEMB.bin", QIODevice::ReadOnly, 1))
        return;
    const QByteArray image = file.read(kImageSize);
    file.close();
    // A short image would leave part of the mirrors unset; send nothing from it.
    if (image.size() < static_cast<int>(kImageSize)) {
        qWarning() << "factory image KEMB.bin has" << image.size() << "bytes, expected" << kImageSize;
        KOVA::AfxMessageBox(tr("Recovery failure!"));
        return;
    }
    std::memcpy(&m_glob, image.constData(), kGlobalSize);
    std::memcpy(&m_usr, image.constData() + kGlobalSize, kUserSize);

    // The poll must not take the device's old keybed bytes into m_usr between the two
    // writes (a failure box runs an event loop there).
    ++m_transfers;
    const bool globalWritten =
        sendDataToDevice(FLASH_GLOBAL, 0, reinterpret_cast<const unsigned char*>(&m_glob), kGlobalSize);
    const bool userWritten =
        sendDataToDevice(FLASH_USER, 0, reinterpret_cast<const unsigned char*>(&m_usr), kUserSize);
    changeUserConfig();
    changeGlobConfig();
    --m_transfers;

    if (globalWritten && userWritten)
        KOVA::AfxMessageBox(tr("The configuration has been restored to factory Settings but has not been "
                               "persisted. Click Save Config to persist"));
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

void Keo25MiniDlg::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_monitorTimer) {
        if (m_connected)
            KOVA::showSysEx(m_usb, ui.m_midiCodeView);
        return;
    }
    if (event->timerId() == m_pollTimer) {
        if (m_connected)
            pollDevice();
        return;
    }
    BaseProductView::timerEvent(event);
}

// Follows what is changed on the keyboard itself: the global block and the keybed bytes.
// Writes nothing.
void Keo25MiniDlg::pollDevice()
{
    if (m_transfers > 0)
        return;
    // An edit written while a read waits (the link lets events run) makes that read stale.
    unsigned int serial = m_writeSerial;
    if (!m_usb->flash_read(FLASH_GLOBAL, 0, m_pollGlob, kGlobalSize, nullptr) || serial != m_writeSerial)
        return;
    if (std::memcmp(m_pollGlob, &m_glob, kGlobalSize) != 0) {
        std::memcpy(&m_glob, m_pollGlob, kGlobalSize);
        initGlobData();
    }

    serial = m_writeSerial;
    if (!m_usb->flash_read(FLASH_USER, 0, m_pollKeybed, kKeybedSize, nullptr) || serial != m_writeSerial)
        return;
    if (std::memcmp(m_pollKeybed, &m_usr.keybed_para, kKeybedSize) != 0) {
        std::memcpy(&m_usr.keybed_para, m_pollKeybed, kKeybedSize);
        changeUserConfig();
    }
}

void Keo25MiniDlg::ConnectStateChange()
{
    if (!m_connected)
        return;
    readBlock(FLASH_GLOBAL, kGlobalSize, reinterpret_cast<unsigned char*>(&m_glob));
    readBlock(FLASH_USER, kUserSize, reinterpret_cast<unsigned char*>(&m_usr));
    changeUserConfig();
    initGlobData();
}

// Nothing calls the three below.

void Keo25MiniDlg::InsertText(QString text, QColor colour)
{
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontPointSize(8);
    ui.m_midiCodeView->mergeCurrentCharFormat(format);
    ui.m_midiCodeView->appendPlainText(text);
}

void Keo25MiniDlg::updateMpsText()
{
    ui.m_lblSutainUp->setText(tr("Min"));
    ui.m_lblSutainDown->setText(tr("Max"));
}

void Keo25MiniDlg::updateModView()
{
}
