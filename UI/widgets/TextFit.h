#pragma once

// Room for translated texts, which are often longer than the ones the forms were drawn for.

#include <QList>

class QLabel;
class QString;
class QWidget;

// The width a widget needs to show its text whole: a label its size hint, a button its
// caption with a little air on both sides of the sheet's borders, a combo box its widest
// item beside the arrow; any other widget its width.
int textWidth(QWidget* widget);

// What happens when a row passes its right end.
enum class RowOverflow {
    Squeeze,      // the gaps close to 4 px, then the fonts get smaller, a pixel at a time, down to 11 px
    Cut,          // the widgets stop at the end
    GrowParent,   // the parent widens by what the row passes the end
};

// Widgets side by side in one parent, left to right: each whose text needs more than its
// width grows to it and pushes the ones after it to the right, keeping their gaps (6 px at
// least). Nothing moves while every text fits.
void fitRow(const QList<QWidget*>& row, int right, RowOverflow overflow);

// Where a widget's room on its row ends: 4 px before the next widget to its right, or 4 px
// before its parent's edge. A widget without a parent has no room: its own right end.
int roomRight(const QWidget* widget);

// A name in a label, shortened with an ellipsis where the label is too narrow; the whole
// name is the tool tip.
void showName(QLabel* label, const QString& name);
