#pragma once

#include "PadMinMemory.h"
#include "PadMinView.h"

#include <cstddef>

// Editor of the mini pad controller ("NIVOPAD MINI"): the pocket pad's editor with
// 42-byte pad records (32-byte custom messages) and the pad bank of each preset in the
// global block. It has no factory image.
class NivoPadMin : public PadMinView
{
    Q_OBJECT

public:
    // The records of the device memory (PadMinMemory.h).
    using t_global = nivopadmin::t_global;   // area 4, address = offset
    using t_sys_pad = nivopadmin::t_sys_pad;
    using t_pad = nivopadmin::t_pad;
    using t_preset = nivopadmin::t_preset;   // area 5 holds four; preset p at p * 4723

    static constexpr unsigned int kGlobalSize = nivopadmin::kGlobalSize;
    static constexpr unsigned int kPresetSize = nivopadmin::kPresetSize;

    NivoPadMin(CUSBConnect* usb, QString model, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    static QString MCTQP(t_sys_pad message);
    static void QTMCP(QString text, t_sys_pad* out);

    t_global m_global{};
    t_preset m_presets[kPresets]{};
};
