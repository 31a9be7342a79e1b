/*
 * Provides the small widgets of the sequencer grid: a label and a cell that each turn a mouse
 * press into a call of their m_onClick, and the painting of a cell by its state.
 */
#include "SeqCells.h"

#include <QPainter>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent) {}

ClickLabel::~ClickLabel() = default;

void ClickLabel::mousePressEvent(QMouseEvent*)
{
    if (m_onClick)
        m_onClick();
}

DrumPushButton::DrumPushButton(QWidget* parent, int row, int col) : QWidget(parent), m_row(row), m_col(col) {}

DrumPushButton::~DrumPushButton() = default;

void DrumPushButton::setState(int state)
{
    m_state = state;
    // repaint paints before it returns, so each cell shows its new state even during a long loop
    // of updates.
    repaint();
}

QColor DrumPushButton::colorOf(int state, int row)
{
    // Parity comes from the record row the cell was built with, not from where switchMode moves
    // it.
    const bool even = row % 2 == 0;
    switch (state) {
    case 1:
        return QColor(even ? "#393844" : "#565642");
    case 2:
        return QColor(even ? "#422fef" : "#e9ed41");
    default:
        return QColor("#ffffff");
    }
}

void DrumPushButton::mousePressEvent(QMouseEvent*)
{
    if (m_onClick && m_state != 0)
        m_onClick();
}

void DrumPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colorOf(m_state, m_row));
}
