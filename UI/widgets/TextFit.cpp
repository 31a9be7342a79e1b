/*
 * Fits rows of form widgets into the room on their right. textWidth measures what a widget's text
 * needs. fitRow starts from each widget's current geometry, widens widgets and pushes later ones
 * right. While the row still overflows, it either cuts widths, grows the parent, or closes gaps
 * and then shrinks the font a pixel at a time. roomRight finds the edge before the nearest sibling
 * on the same band, and showName elides a name to its label.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

int textWidth(QWidget* w)
{
    w->ensurePolished();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->sizeHint().width();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')) + 12;
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        int widest = 0;
        for (int i = 0; i < combo->count(); ++i)
            widest = qMax(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        // The combo's width outside its edit field is added to the widest item: widest 80, combo
        // 120, field 95 gives 80 + 2 + 25 = 107.
        return widest + 2 + combo->width() - field.width();
    }
    // Other widgets report their current width, so they never widen.
    return w->width();
}

namespace {

// Lays the row out from where its first widget stands, each at its place in the form or
// pushed right by the one before; `maxGap` caps the gaps. Returns where the last one ends.
int layOut(const QList<QWidget*>& row, const QList<QRect>& form, const QList<int>& gaps, int maxGap, int right,
           bool cut)
{
    int x = form.first().x();
    for (int i = 0; i < row.size(); ++i) {
        // Each widget keeps its form x unless the one before pushed it further right.
        const int left = qMax(form[i].x(), x);
        int width = qMax(form[i].width(), textWidth(row[i]));
        if (cut && left + width > right)
            width = qMax(form[i].width(), right - left);
        row[i]->setGeometry(left, form[i].y(), width, form[i].height());
        x = left + width + (i < gaps.size() ? qMin(gaps[i], maxGap) : 0);
    }
    return row.last()->geometry().right() + 1;
}

} // namespace

void fitRow(const QList<QWidget*>& row, int right, RowOverflow overflow)
{
    if (row.isEmpty())
        return;
    QList<QRect> form;
    QList<int> gaps;   // gaps[i]: between widget i and i + 1
    for (int i = 0; i < row.size(); ++i) {
        row[i]->ensurePolished();
        form << row[i]->geometry();
        if (i > 0)
            gaps << qMax(4, form[i].x() - (form[i - 1].right() + 1));
    }
    // A cap of 1000 keeps the form's gaps on this first pass.
    const int end = layOut(row, form, gaps, 1000, right, overflow == RowOverflow::Cut);
    if (end <= right || overflow == RowOverflow::Cut)
        return;
    if (overflow == RowOverflow::GrowParent) {
        QWidget* parent = row.first()->parentWidget();
        if (parent)
            parent->resize(parent->width() + end - right, parent->height());
        return;
    }
    // Gaps are closed to 4 px before any font is touched.
    if (layOut(row, form, gaps, 4, right, false) <= right)
        return;
    QStringList sheets;
    for (QWidget* w : row)
        sheets << w->styleSheet();
    // Each size is appended to the saved sheet, not the last one, so rules do not pile up. A font
    // set in points has pixelSize -1, so the loop does not run then.
    for (int px = row.first()->font().pixelSize() - 1; px >= 11; --px) {
        for (int i = 0; i < row.size(); ++i)
            row[i]->setStyleSheet(
                sheets[i] + QString("\n%1 { font-size: %2px; }").arg(row[i]->metaObject()->className()).arg(px));
        if (layOut(row, form, gaps, 4, right, false) <= right)
            return;
    }
}

int roomRight(const QWidget* w)
{
    const QRect r = w->geometry();
    if (!w->parentWidget())
        return r.right() + 1;
    // Room ends 4 px inside the parent.
    int right = w->parentWidget()->width() - 4;
    for (QObject* o : w->parentWidget()->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (!s || s == w || s->isWindow())
            continue;
        const QRect g = s->geometry();
        // Only siblings that overlap the widget's band and start at or right of its right edge
        // limit the room, each keeping 4 px off.
        if (g.top() < r.bottom() && g.bottom() > r.top() && g.left() >= r.right())
            right = qMin(right, g.left() - 4);
    }
    return right;
}

void showName(QLabel* label, const QString& name)
{
    label->ensurePolished();
    // Elided to the label's current width; the tooltip keeps the full name.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, label->width()));
    label->setToolTip(name);
}
