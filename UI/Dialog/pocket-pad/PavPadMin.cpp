#include "PavPadMin.h"

#include "MidiCodeText.h"

namespace {

const PadMinView::Layout kLayout = {
    "PavPadMin",
    PavPadMin::kGlobalSize,
    PavPadMin::kPresetSize,
    sizeof(PavPadMin::t_pad),
    sizeof(PavPadMin::t_sys_pad::data),
    offsetof(PavPadMin::t_preset, padMode),
    false,
    offsetof(PavPadMin::t_preset, padBank),
    offsetof(PavPadMin::t_preset, padCurve),
    offsetof(PavPadMin::t_preset, aftertouch),
    "PVP File(*.pvp)",
};

} // namespace

const unsigned char PavPadMin::kDefaultGlobal[PavPadMin::kGlobalSize] = {0x78, 0x00, 0x32, 0x04,
                                                                         0x00, 0x00, 0x00, 0x00};

PavPadMin::PavPadMin(CUSBConnect* usb, QString model, QWidget* parent, Qt::WindowFlags flags)
    : PadMinView(usb, kLayout, parent, flags)
{
    setupView(&m_global, m_presets, model);
}

QString PavPadMin::MCTQP(t_sys_pad message)
{
    return MidiCodeText::recordToText(message);
}

void PavPadMin::QTMCP(QString text, t_sys_pad* out)
{
    MidiCodeText::textToRecord(text, out);
}

// bin/PVQB.bin holds the four presets; the default global block follows them, to the device
// only: the mirror keeps the global block as last read until the poll takes the new one over.
void PavPadMin::resetFactory()
{
    restoreFactory(
        "PVQB", m_presets, int(sizeof(m_presets)),
        [this] {
            const bool presets = writePresets();
            // An unread device is not written at all.
            const bool global = isLoaded() && SendDataToDevice(FLASH_GLOBAL, 0, kDefaultGlobal, kGlobalSize);
            return presets && global;
        },
        BaseProductView::tr("Revert to factory Settings?"),
        BaseProductView::tr("Successful recovery. Click [Save All Config] to make it persistent"));
}
