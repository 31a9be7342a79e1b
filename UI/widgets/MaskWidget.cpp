#include "MaskWidget.h"

#include <QFontMetrics>
#include <QLabel>

MaskWidget::MaskWidget(QWidget* parent, int fontSize, QString text)
    : QWidget(parent)
    , m_target(parent)
{
    // A QWidget subclass paints its style-sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("background-color:rgba(10,10,10,210)"));
    hide();
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setText(text);
    m_label->setStyleSheet(
        QStringLiteral("color: white; font-size: %1px; font-weight: bold;").arg(fontSize));
}

MaskWidget::~MaskWidget() = default;

void MaskWidget::addMaskTo(QWidget* w)
{
    m_target = w;
    addMask();
}

void MaskWidget::addMask()
{
    if (m_target)
        setGeometry(0, 0, m_target->width(), m_target->height());

    // The 44 px font comes from the label's style sheet, which applies at polish time;
    // measuring before that would size the label for the default font and clip the text.
    m_label->ensurePolished();
    const QFontMetrics fm(m_label->font());
    const int tw = fm.horizontalAdvance(m_label->text());
    const int th = fm.height();
    m_label->setGeometry((width() - tw) / 2, (height() - th) / 2, tw, th);

    raise();
    show();
}

void MaskWidget::removeMask()
{
    hide();
}
