#pragma once

#include "PadMinMemory.h"
#include "PadMinView.h"

#include <cstddef>

// Editor of the pocket pad controllers ("PAV-PAD Pocket", "RO-STAGEPAD-MINI").
class PavPadMin : public PadMinView
{
    Q_OBJECT

public:
    // The records of the device memory (PadMinMemory.h).
    using t_global = pavpadmin::t_global;   // area 4, address = offset
    using t_sys_pad = pavpadmin::t_sys_pad;
    using t_pad = pavpadmin::t_pad;
    using t_preset = pavpadmin::t_preset;   // area 5 holds four; preset p at p * 2931

    static constexpr unsigned int kGlobalSize = pavpadmin::kGlobalSize;
    static constexpr unsigned int kPresetSize = pavpadmin::kPresetSize;
    // Written after the factory image: tempo 120, swing 50, 1/16, sync and latch off, preset 1.
    static const unsigned char kDefaultGlobal[kGlobalSize];

    PavPadMin(CUSBConnect* usb, QString model, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static QString MCTQP(t_sys_pad message);
    static void QTMCP(QString text, t_sys_pad* out);

    // Zeros until the device answers.
    t_global m_global{};
    t_preset m_presets[kPresets]{};

protected:
    void resetFactory() override;
};
