/*
 * Hand-drawn on/off switch. The left press is swallowed, and the flip happens on release, which
 * sets the state and emits toggled; setToggle alone only repaints. paintEvent draws a pill-shaped
 * track, orange when on and grey when off, with a white knob.
 */
#include "SwitchButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor kTrackOn(255, 170, 0);
const QColor kTrackOff(200, 200, 200);
const QColor kKnob(255, 255, 255);
} // namespace

SwitchButton::SwitchButton(QWidget* parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
}

SwitchButton::~SwitchButton() = default;

void SwitchButton::setToggle(bool on)
{
    // Setting the same value again skips the repaint.
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void SwitchButton::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press keeps it from the parent; the release then does the flip.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void SwitchButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    setToggle(!m_on);
    emit toggled(m_on);
    event->accept();
}

void SwitchButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen initialPen = p.pen();  // the widget's text colour, 1 px
    const int w = width();
    const int h = height();

    p.setPen(Qt::NoPen);
    p.setBrush(m_on ? kTrackOn : kTrackOff);
    p.drawRoundedRect(QRect(0, 0, w, h), h / 2, h / 2, Qt::AbsoluteSize);

    p.setPen(initialPen);
    p.setBrush(kKnob);
    // The knob is inset 2 px: with w 40 and h 20, side is 16 and x is 2 when off or 22 when on.
    const int side = h - 4;
    p.drawEllipse(QRect(m_on ? w - h + 2 : 2, 2, side, side));
}
