#pragma once

#include "USBConnect.h"

#include <QDialog>
#include <QString>

#include <functional>

class MaskWidget;

// A user-defined MIDI message as a device keeps it inside a control's record:
// a length byte (0..64) and the message bytes. Copied byte for byte to and from
// device memory and preset files, so the layout is fixed.
#pragma pack(push, 1)
struct t_sys {
    unsigned char len;
    unsigned char data[64];
};
#pragma pack(pop)
static_assert(sizeof(t_sys) == 65, "t_sys is 65 bytes in device memory");

// Base of every device editor dialog: holds the link the main window lends it,
// the connection state and the reconnect mask, and the services all dialogs share
// (device writes and save, preset files, factory images, pad calibration).
class BaseProductView : public QDialog
{
    Q_OBJECT

public:
    BaseProductView(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~BaseProductView() override;

    // Writes len bytes into memory area `type` at `addr`. False, silently, while
    // sending is off; false after the "Failed to send data!" box when the write fails.
    bool SendDataToDevice(EFlashType type, unsigned int addr, const unsigned char* data, unsigned int len);
    // Makes the device persist area `type`, and tells the user the outcome.
    void Save_0(EFlashType type);

    // Called by the main window when the device's ports come back / go away.
    void ReConnect();
    void DisConnect();
    // Runs once per change of m_connected, after the change.
    virtual void ConnectStateChange();

    // Custom message <-> "F0 7E 7F F7 " text.
    QString MidiCodeToQString(t_sys sys);
    void QStringToMidiCode(QString text, t_sys* out);

    // Preset files and factory images; each shows its own outcome.
    void ExportConfig(QString filter, char* data, int size);
    void ImprotConfig(QString filter, char* data, int size, std::function<bool()> apply);
    void ImprotConfig(QString filter, std::function<bool(char*, int)> apply);
    void ResetFactory(QString name, char* data, int size, std::function<bool()> apply,
                      QString question, QString message);

    // Runs the pad calibration dialog for one calibration id ("KEO25", "PAV_PAD", ...).
    void openJiaoYanWindow(QString id);

    bool isMasked() const;

    CUSBConnect* m_usb;      // lent by the main window, never deleted here
    bool m_connected;        // device present
    bool m_busy;             // the dialogs' polls return at once while set
    bool m_sendEnabled;      // cleared while a dialog fills its widgets
    MaskWidget* m_mask;      // "Wait for the device to reconnect!"
};
