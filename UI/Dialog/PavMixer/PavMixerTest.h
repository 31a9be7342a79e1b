#pragma once

#include "BaseProductView.h"

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QSlider;
class QTimerEvent;

// Factory test bench for the mixer controllers; the editor never opens it.
//
// For every mixer connected (and on "Burn factory presets") it offers to burn the factory
// presets: the device must name itself as a mixer, the image bin/PVX.bin must be exactly
// both presets, and the operator confirms; the presets are saved only after they were
// written. Then two rows of sliders follow the device's controllers 30..37 and 40..47.
class PavMixerTest : public BaseProductView
{
    Q_OBJECT

public:
    static constexpr unsigned int kImageSize = 6282;   // both presets, area 5 from address 0
    static constexpr int kTickMs = 50;
    static constexpr unsigned int kMidiBufferSize = 1024;

    PavMixerTest(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PavMixerTest() override;

    // Burns the image into the connected device after the checks and the operator's yes.
    void shaoLu();
    void ConnectStateChange() override;

    // The device names of the mixer family, matched ignoring case.
    static bool isMixerModel(const QString& name);
    // Moves the sliders for the control changes in `data`; other messages are passed over.
    void showControllers(const unsigned char* data, unsigned int length);

    QString statusText() const;

protected:
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

private:
    enum class Burn { Written, WriteFailed, SaveFailed, NotAMixer, NoImage, Declined };
    Burn burn();
    bool loadImage();
    void stopTestTimer();

public:
    int m_testTimerId;
    QList<QSlider*> m_sliderRow1;   // controllers 30..37
    QList<QSlider*> m_sliderRow2;   // controllers 40..47
    bool m_burned;                  // the burn routine has run for this connection
    unsigned char m_presetImage[kImageSize];

private:
    QLabel* m_status;
    QPushButton* m_btnBurn;
};
