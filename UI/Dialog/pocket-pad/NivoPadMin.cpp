/*
 * Fits the mini pad into the shared pocket-pad editor. A layout table gives PadMinView this
 * model's sizes and offsets, and the constructor hands it the global and preset mirrors. Two
 * static helpers convert a custom message between its record and text through MidiCodeText.
 */
#include "NivoPadMin.h"

#include "ControlGroups.h"
#include "MidiCodeText.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The values match PadMinView's uses: context, global and preset sizes, pad record size, message
// capacity of 32, mode offset, the bank held globally at 8, curve, aftertouch and file filter.
const PadMinView::Layout kLayout = {
    "NivoPadMin",
    NivoPadMin::kGlobalSize,
    NivoPadMin::kPresetSize,
    sizeof(NivoPadMin::t_pad),
    sizeof(NivoPadMin::t_sys_pad::data),
    offsetof(NivoPadMin::t_preset, padMode),
    true,
    offsetof(NivoPadMin::t_global, padBank),
    offsetof(NivoPadMin::t_preset, padCurve),
    offsetof(NivoPadMin::t_preset, aftertouch),
    "PVP File(*.pvn)",
};

// The texts the shared editor sets, in this dialog's context.
DIALOG_TEXTS(QT_TRANSLATE_NOOP("NivoPadMin", "Note"),    QT_TRANSLATE_NOOP("NivoPadMin", "MinVel"),
             QT_TRANSLATE_NOOP("NivoPadMin", "MaxVel"),  QT_TRANSLATE_NOOP("NivoPadMin", "CC"),
             QT_TRANSLATE_NOOP("NivoPadMin", "Value1"),  QT_TRANSLATE_NOOP("NivoPadMin", "Value2"),
             QT_TRANSLATE_NOOP("NivoPadMin", "Up"),      QT_TRANSLATE_NOOP("NivoPadMin", "Down"),
             QT_TRANSLATE_NOOP("NivoPadMin", "LSB"),     QT_TRANSLATE_NOOP("NivoPadMin", "MSB"),
             QT_TRANSLATE_NOOP("NivoPadMin", "Program"), QT_TRANSLATE_NOOP("NivoPadMin", "Sysex"),
             QT_TRANSLATE_NOOP("NivoPadMin", "PAD%1"),   QT_TRANSLATE_NOOP("NivoPadMin", "Save successfully!"));

} // namespace

NivoPadMin::NivoPadMin(CUSBConnect* usb, QString model, QWidget* parent, Qt::WindowFlags flags)
    : PadMinView(usb, kLayout, parent, flags)
{
    // Comes before ui is touched, because setupView runs ui.setupUi.
    setupView(&m_global, m_presets, model);
    // No factory settings exist for this model: the button stays, without effect, and says so.
    ui.btn_reset->setEnabled(false);
    ui.btn_reset->setToolTip(tr("This model has no factory settings to restore"));
}

QString NivoPadMin::MCTQP(t_sys_pad message)
{
    return MidiCodeText::recordToText(message);
}

void NivoPadMin::QTMCP(QString text, t_sys_pad* out)
{
    MidiCodeText::textToRecord(text, out);
}
