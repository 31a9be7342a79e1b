#include "MainView.h"

#include "BaseProductView.h"
#include "DevicePorts.h"
#include "GeneralFunctions.h"
#include "ImageTextWidget.h"
#include "MidiBackend.h"
#include "ModelDialogTable.h"
#include "StyleSheet.h"
#include "USBConnect.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QTimerEvent>
#include <QtDebug>

#include <chrono>

std::atomic<bool> g_boMidiDevChanged{false};

namespace {
constexpr int kPollInterval = 250;  // ms
// The catalogues keep the title of the release before; the form asks for its own, which
// no catalogue changes.
[[maybe_unused]] const char* const kPreviousTitle = QT_TRANSLATE_NOOP("MainView", "Corvane 1.4.6");
}

void MAIN_MIDI_DEVICE_DETECT_THREAD(std::atomic<bool>* changed, std::atomic<bool>* reset,
                                    std::atomic<bool>* stop)
{
    int lastIn = 0;
    int lastOut = 0;
    std::unique_ptr<CMidiPortLister> lister;
    std::string lastError;
    while (!stop->load()) {
        if (reset->exchange(false)) {
            lastIn = 0;
            lastOut = 0;
        }
        // 500 ms, in slices, so the window can stop the watcher without waiting long.
        for (int slice = 0; slice < 10 && !stop->load(); ++slice)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (stop->load())
            break;

        if (!lister)
            lister = createMidiPortLister();
        if (!lister)
            continue;
        const auto inNames = lister->inputNames();
        std::string error = lister->error();
        const auto outNames = lister->outputNames();
        if (error.empty())
            error = lister->error();
        if (!error.empty()) {
            // No MIDI system yet (or it went away): a count of 0 would be a guess.
            if (error != lastError)
                qWarning() << "port watcher:" << QString::fromStdString(error);
            lastError = error;
            lister.reset();
            continue;
        }
        lastError.clear();
        const int in = static_cast<int>(DevicePorts::devicePorts(inNames).size());
        const int out = static_cast<int>(DevicePorts::devicePorts(outNames).size());
        if (in == lastIn && out == lastOut)
            continue;
        qDebug() << "Thread detect MIDI out dev changed ....";
        changed->store(true);
        lastIn = in;
        lastOut = out;
    }
}

MainView::MainView(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    m_ui.setupUi(this);
    setStyleSheet(Theme::styleSheet(Theme::Sheet::MainWindow));
    setWindowFlags(Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    init_event_slot();
    init_thread();
    initView();
    m_usb = new CUSBConnect();
}

MainView::~MainView()
{
    // The watcher reads the reset flag of this window: it must be gone first.
    stopDetectThread();
    if (m_timerId)
        killTimer(m_timerId);
    m_dialog.reset();
    if (m_usb) {
        m_usb->close();
        delete m_usb;
    }
}

void MainView::stopDetectThread()
{
    if (!m_detectThread)
        return;
    m_stopDetect.store(true);
    if (m_detectThread->joinable())
        m_detectThread->join();
    m_detectThread.reset();
}

void MainView::init_event_slot()
{
}

void MainView::init_thread()
{
    m_resetDetect.store(false);
    m_stopDetect.store(false);
    m_detectThread.reset(
        new std::thread(MAIN_MIDI_DEVICE_DETECT_THREAD, &g_boMidiDevChanged, &m_resetDetect, &m_stopDetect));
    // The flag is polled twice per watcher cycle: a device that goes away is noticed and
    // its dialog masked within a second (one watcher cycle plus one poll plus the scan).
    m_timerId = startTimer(kPollInterval, Qt::CoarseTimer);
}

void MainView::initView()
{
    m_tileLayout = new QHBoxLayout(m_ui.w_deviceList);
    m_tileLayout->setSpacing(30);
    m_tileLayout->setContentsMargins(30, 40, 30, 40);
}

int MainView::tileCount() const
{
    return m_tileLayout->count();
}

bool MainView::waitingTextShown() const
{
    return !m_ui.lbl_waitDeviceConnect->isHidden();
}

void MainView::getPortInfo()
{
    m_devices.clear();
    std::unique_ptr<CMidiPortLister> lister = createMidiPortLister();
    if (!lister)
        return;
    // The lister reports what RtMidi raised instead of throwing it.
    const std::vector<std::string> inNames = lister->inputNames();
    std::string error = lister->error();
    const std::vector<std::string> outNames = error.empty() ? lister->outputNames() : std::vector<std::string>();
    if (error.empty())
        error = lister->error();
    if (!error.empty()) {
        KOVA::AfxMessageBox(QString::fromStdString(error));
        return;
    }

    const auto inputs = DevicePorts::devicePorts(inNames);
    const auto outputs = DevicePorts::devicePorts(outNames);
    for (const auto& in : inputs) {
        for (const auto& out : outputs) {
            if (!DevicePorts::isPair(in.name, out.name))
                continue;
            m_usb->close();
            if (m_usb->open(make_port_pair(in.index, out.index), true)) {
                const int row = KOVA::CompDeviceName(m_usb->getDeviceName());
                if (row >= 0) {
                    DeviceInfo info = s_arrDeviceInfo[row];
                    info.inPort = static_cast<int>(in.index);
                    info.outPort = static_cast<int>(out.index);
                    m_devices.append(info);
                    qInfo().noquote() << "found" << info.name << "on ports" << in.index << out.index;
                } else {
                    qDebug() << "not a supported model:" << m_usb->getDeviceName();
                }
            }
            m_usb->close();
        }
    }
    m_ui.lbl_waitDeviceConnect->setVisible(m_devices.isEmpty());
}

void MainView::updateView()
{
    while (QLayoutItem* item = m_tileLayout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            w->setParent(nullptr);
            delete w;
        }
        delete item;
    }
    for (int k = 0; k < m_devices.size(); ++k) {
        const DeviceInfo info = m_devices.at(k);
        auto* tile = new ImageTextWidget(info.picture, info.name, m_ui.w_deviceList);
        // Queued: a rescan may delete this tile while the dialog it opens is running.
        connect(tile, &ImageTextWidget::connectClick, this, [this, info]() { connectDevice(info); },
                Qt::QueuedConnection);
        m_tileLayout->addWidget(tile, 0);
    }
}

void MainView::connectDevice(DeviceInfo info)
{
    try {
        m_usb->close();
        if (!m_usb->open(make_port_pair(info.inPort, info.outPort), true)) {
            KOVA::AlertMsg(ALERT_ERR, tr("Failed to connect to the device correctly"), "Hint");
            return;
        }
        m_curDevice = info;
        loadDeviceView(m_curDevice.name);
    } catch (const std::exception& e) {
        qWarning() << "connect failed:" << e.what();
    }
}

void MainView::loadDeviceView(QString model)
{
    if (m_dialog)
        m_dialog->accept();

    BaseProductView* dialog = createModelDialog(m_usb, model);
    if (!dialog) {
        // Nothing opens, and the link must not stay open on a device nobody edits. A
        // model of the table whose editor is still missing says so; one outside the
        // table (TALVIK) is only logged.
        m_curDevice.name.clear();
        m_usb->close();
        if (findModelDialogGroup(model))
            KOVA::AlertMsg(ALERT_INFO,
                           tr("The editor for %1 is not available in this version of the program.").arg(model),
                           "Hint");
        else
            qWarning() << "no editor dialog for" << model;
        return;
    }
    m_dialog.reset(dialog);

    hide();
    m_dialog->exec();
    // Destroyed at once: a closed dialog must not keep polling the link with its timers.
    m_dialog.reset();
    show();
    m_ui.lbl_waitDeviceConnect->setVisible(m_devices.isEmpty());
    m_curDevice.name.clear();
    m_usb->close();
}

void MainView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QDialog::timerEvent(event);
        return;
    }
    // A scan can run a message box, whose loop brings this timer back.
    if (m_scanning)
        return;
    // Cleared before the scan: a change the watcher reports while the scan runs
    // (a device's second port arriving) gets a scan of its own.
    if (!g_boMidiDevChanged.exchange(false))
        return;

    m_scanning = true;
    getPortInfo();
    updateView();
    m_scanning = false;

    if (m_curDevice.name.isEmpty())
        return;
    for (const DeviceInfo& info : qAsConst(m_devices)) {
        if (info.name != m_curDevice.name)
            continue;
        m_usb->close();
        const bool reopened = m_usb->open(make_port_pair(info.inPort, info.outPort), true);
        if (!m_dialog)
            continue;
        if (!reopened) {
            // Found a moment ago but silent now: the dialog must not reload from a closed link.
            qWarning() << "reconnect to" << info.name << "failed";
            break;
        }
        m_curDevice.inPort = info.inPort;
        m_curDevice.outPort = info.outPort;
        m_dialog->ReConnect();
        m_ui.lbl_waitDeviceConnect->hide();
        return;
    }
    if (m_dialog) {
        m_dialog->DisConnect();
        m_ui.lbl_waitDeviceConnect->show();
    }
}
