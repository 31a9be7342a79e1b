#pragma once

#include "BaseProductView.h"

// Calibration by striking: while the device reports channel pressure for the pad being
// calibrated, its sensitivity (area 3, 16-bit at 10 * pad + 8) is raised by 80 and
// saved; a note-on of that pad ends the flow. Nothing in the editor opens it.
class Keo25Jiaoyan : public BaseProductView
{
    Q_OBJECT

public:
    static const int kPollInterval = 66;  // ms
    static const unsigned int kRaise = 80;

    // `pad` is the pad number q; the device reports the pad on MIDI channel q.
    Keo25Jiaoyan(CUSBConnect* usb, int pad, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~Keo25Jiaoyan() override;

    bool isDone() const { return m_done; }
    bool raised() const { return m_raised; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void raisePad();

    int m_pad;
    int m_timerId = 0;
    bool m_done = false;
    bool m_raised = false;
};
