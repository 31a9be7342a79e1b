#pragma once

#include "ui_MainView.h"

#include "DeviceTables.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <thread>

class BaseProductView;
class CUSBConnect;
class QHBoxLayout;

// Raised by the port watcher when the number of device ports changes; read and
// cleared by the main window's poll.
extern std::atomic<bool> g_boMidiDevChanged;

// Body of the port watcher: every 500 ms counts the device ports and raises *changed
// when the counts differ from the last ones seen. *reset makes it forget those counts.
// Returns soon after *stop is set.
void MAIN_MIDI_DEVICE_DETECT_THREAD(std::atomic<bool>* changed, std::atomic<bool>* reset,
                                    std::atomic<bool>* stop);

// The main window: finds the supported controllers among the MIDI ports, shows one
// tile each, and runs the editor dialog of the one the user connects.
class MainView : public QDialog
{
    Q_OBJECT

public:
    explicit MainView(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainView() override;

    void init_event_slot();
    void init_thread();
    void initView();
    void getPortInfo();
    void updateView();
    void connectDevice(DeviceInfo info);
    void loadDeviceView(QString model);

    // For the tests.
    const QList<DeviceInfo>& devices() const { return m_devices; }
    BaseProductView* currentDialog() const { return m_dialog.get(); }
    CUSBConnect* link() const { return m_usb; }
    int tileCount() const;
    bool waitingTextShown() const;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void stopDetectThread();

    Ui_MainView m_ui;
    CUSBConnect* m_usb = nullptr;
    QList<DeviceInfo> m_devices;
    QHBoxLayout* m_tileLayout = nullptr;
    DeviceInfo m_curDevice;
    std::unique_ptr<std::thread> m_detectThread;
    std::atomic<bool> m_resetDetect{false};
    std::atomic<bool> m_stopDetect{false};
    int m_timerId = 0;
    std::unique_ptr<BaseProductView> m_dialog;
    bool m_scanning = false;
};
