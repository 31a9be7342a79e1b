#include "ControlGroups.h"

#include "DeviceCoding.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QWidget>

#include <memory>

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

namespace {

// Lays the row out from its first button; returns where the last one ends.
int layOutRow(const QList<QAbstractButton*>& row, const QList<QRect>& form, const QList<int>& gaps, int minGap)
{
    int x = form.first().x();
    for (int i = 0; i < row.size(); ++i) {
        QAbstractButton* b = row[i];
        // The caption with a little air on both sides of the sheet's borders.
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&')) + 12;
        const int need = qMax(form[i].width(), text);
        const int left = qMax(form[i].x(), x);
        b->setGeometry(left, form[i].y(), need, form[i].height());
        x = left + need + (i < gaps.size() ? qMin(gaps[i], minGap) : 0);
    }
    return row.last()->geometry().right() + 1;
}

} // namespace

void fitButtonRow(const QList<QAbstractButton*>& row, int right)
{
    if (row.isEmpty())
        return;
    QList<QRect> form;
    QList<int> gaps;
    for (int i = 0; i < row.size(); ++i) {
        row[i]->ensurePolished();
        form << row[i]->geometry();
        if (i > 0)
            gaps << form[i].x() - (form[i - 1].right() + 1);
    }
    // First the captions alone; when the row then passes `right`, the gaps close to a few
    // pixels, and then the captions get smaller, a pixel at a time, down to 11 px.
    if (layOutRow(row, form, gaps, 1000) <= right)
        return;
    if (layOutRow(row, form, gaps, 4) <= right)
        return;
    QStringList sheets;
    for (QAbstractButton* b : row)
        sheets << b->styleSheet();
    for (int px = row.first()->font().pixelSize() - 1; px >= 11; --px) {
        for (int i = 0; i < row.size(); ++i)
            row[i]->setStyleSheet(sheets[i] + QString("\nQPushButton { font-size: %1px; }").arg(px));
        if (layOutRow(row, form, gaps, 4) <= right)
            return;
    }
}

void growIntoRoom(QWidget* w)
{
    w->ensurePolished();
    int need = w->width();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        need = label->sizeHint().width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        need = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 12;
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        need = widest + 2 + combo->width() - field.width();
    }
    if (need <= w->width() || !w->parentWidget())
        return;
    int right = w->parentWidget()->width() - 4;
    const QRect r = w->geometry();
    for (QObject* o : w->parentWidget()->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect g = s->geometry();
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() >= r.right())
            right = qMin(right, g.left() - 4);
    }
    w->resize(qMax(w->width(), qMin(need, right - r.x())), w->height());
}

void connectSpinEdits(QSpinBox* spin, QObject* context, std::function<void(int)> onValue)
{
    // Return in a spin box reports the value it already reported once more: one edit
    // must make one write.
    auto last = std::make_shared<int>(spin->value());
    QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), context,
                     [last, onValue = std::move(onValue)](int value) {
                         if (value == *last)
                             return;
                         *last = value;
                         onValue(value);
                     });
}
