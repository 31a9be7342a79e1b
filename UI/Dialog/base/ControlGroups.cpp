#include "ControlGroups.h"

#include "DeviceCoding.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

QString tr(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

void relabelKnob(const KnobEditor& e, bool controller, bool leftRight, int cc, const char* context, CcRowOff off)
{
    e.lblMin->setText(tr(context, leftRight ? "Left" : "Min"));
    e.lblMax->setText(tr(context, leftRight ? "Right" : "Max"));
    const bool rowShown = controller || off == CcRowOff::Disabled;
    e.lblCc->setVisible(rowShown);
    e.sbCc->setVisible(rowShown);
    if (off == CcRowOff::Disabled)
        e.sbCc->setEnabled(controller);
    e.lblName->setVisible(controller);
    if (controller)
        DeviceCoding::showName(e.lblName, DeviceCoding::ccName(cc));
}

void relabelButton(const ButtonEditor& e, int mode, int cc, const char* context)
{
    const bool custom = mode == ButtonCustom;
    const bool mcp = mode == ButtonMcp;
    const bool program = mode == ButtonProgram;
    e.lblChannel->setVisible(!custom && !mcp);
    e.cbChannel->setVisible(!custom && !mcp);
    e.lblCc->setVisible(!custom);
    e.sbCc->setVisible(!custom);
    e.lblValue1->setVisible(!custom && !mcp);
    e.sbValue1->setVisible(!custom && !mcp);
    e.lblValue2->setVisible(!custom && !mcp && mode != ButtonCcSingle);
    e.sbValue2->setVisible(!custom && !mcp && mode != ButtonCcSingle);
    e.lblSysEx->setVisible(custom);
    e.txtSysEx->setVisible(custom);
    // In "Custom" the name keeps its last text under the text box, which covers it.
    e.lblName->setVisible(!program);
    if (!custom)
        DeviceCoding::showName(e.lblName, mcp ? DeviceCoding::noteName(cc) : DeviceCoding::ccName(cc));

    e.lblCc->setText(tr(context, program ? "LSB" : (mcp ? "Note" : "CC")));
    e.lblValue1->setText(tr(context, program ? "MSB" : "Value1"));
    e.lblValue2->setText(tr(context, program ? "Program" : "Value2"));
}

void fitButtonRow(const QList<QAbstractButton*>& row, int right)
{
    int x = 0;
    for (int i = 0; i < row.size(); ++i) {
        QAbstractButton* b = row[i];
        b->ensurePolished();
        // The caption with a little air on both sides of the sheet's borders.
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 12;
        const int need = qMax(b->width(), text);
        const int gap = i + 1 < row.size() ? row[i + 1]->x() - (b->x() + b->width()) : 0;
        int left = qMax(b->x(), x);
        if (left + need > right)
            left = qMax(x, right - need);
        b->setGeometry(left, b->y(), need, b->height());
        x = left + need + gap;
    }
}
