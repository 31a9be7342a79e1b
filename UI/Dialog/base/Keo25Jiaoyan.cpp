/*
 * A timer-driven calibration flow that reads the link's MIDI on each poll. Each channel-pressure
 * byte on the pad's channel reads the pad's stored value, raises it and saves it. The first
 * note-on on that channel ends the flow and removes the mask. Note-ons on other channels only
 * prompt the user. m_raised picks the closing message, and m_done stops later polls.
 */
#include "Keo25Jiaoyan.h"

#include "AlertDialogs.h"
#include "MaskWidget.h"

#include <QTimerEvent>
#include <QtDebug>

Keo25Jiaoyan::Keo25Jiaoyan(CUSBConnect* usb, int pad, QWidget* parent, Qt::WindowFlags f)
    : BaseProductView(usb, parent, f)
    , m_pad(pad & 0x0F)
{
    m_timerId = startTimer(kPollInterval, Qt::CoarseTimer);
}

Keo25Jiaoyan::~Keo25Jiaoyan()
{
    if (m_timerId)
        killTimer(m_timerId);
}

void Keo25Jiaoyan::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        BaseProductView::timerEvent(event);
        return;
    }
    if (!m_connected || m_done)
        return;

    unsigned char buf[CUSBConnect::kMidiDataSize];
    unsigned int len = 0;
    if (!m_usb->getMidiData(buf, len))
        return;

    // Only status bytes can match: data bytes are below 0x80, while these patterns start at 0x90.
    const unsigned char noteOn = static_cast<unsigned char>(0x90 + m_pad);
    const unsigned char pressure = static_cast<unsigned char>(0xD0 + m_pad);
    for (unsigned int i = 0; i < len && !m_done; ++i) {
        const unsigned char status = buf[i];
        if ((status & 0xF0) == 0x90) {
            if (status != noteOn) {
                KOVA::AlertMsg(ALERT_INFO, tr("Please ensure that the correct drum pad has been struck"), "Hint");
                continue;
            }
            m_done = true;
            KOVA::AlertMsg(ALERT_INFO,
                           m_raised ? tr("Calibration Complete.") : tr("This drum pad does not require calibration."),
                           "Hint");
            m_mask->removeMask();
        } else if (status == pressure) {
            KOVA::AlertMsg(ALERT_INFO, tr("Please continue to strike the drum pad requiring calibration"), "Hint");
            raisePad();
        }
    }
}

void Keo25Jiaoyan::raisePad()
{
    // For pad 2 this is 10 * 2 + 8 = 28, the bytes at 28 and 29.
    const unsigned int address = 10u * static_cast<unsigned int>(m_pad) + 8u;
    unsigned char value[2] = {0, 0};
    if (!m_usb->flash_read(FLASH_PAD_CALIB, address, value, 2, nullptr)) {
        // Raising an unknown value would write a made-up one.
        qWarning() << "pad" << m_pad << "calibration value could not be read";
        return;
    }
    unsigned int v = value[0] | (value[1] << 8);
    // Wraps at 16 bits: 65500 + 80 gives 44.
    v = (v + kRaise) & 0xFFFF;
    value[0] = static_cast<unsigned char>(v & 0xFF);
    value[1] = static_cast<unsigned char>(v >> 8);
    if (!m_usb->flash_write(FLASH_PAD_CALIB, address, value, 2, nullptr)) {
        qWarning() << "pad" << m_pad << "calibration value could not be written";
        return;
    }
    m_usb->flash_save_0(FLASH_PAD_CALIB, 0);
    m_raised = true;
}
