/*
 * Builds a controller tile: a picture label above a text label in a vertical layout stretched 3 to
 * 1, plus a hidden translucent overlay holding a Connect button. Enter and Leave events show and
 * hide the overlay and set m_hover, which paintEvent uses to shade the tile. The button's click is
 * passed on as connectClick. The picture is reloaded and refit on every resize, because setImage
 * reads the label's current size.
 */
#include "ImageTextWidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

ImageTextWidget::ImageTextWidget(const QString& imagePath, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_imagePath(imagePath)
{
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    m_imageLabel = new QLabel(this);
    m_textLabel = new QLabel(this);
    // The picture follows the label's size, never the other way round: with the
    // default policy the pixmap's size hint would keep the tile from shrinking.
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(m_imageLabel, 3);
    layout->addWidget(m_textLabel, 1);
    setImage();
    setText(text);
    setStyleSheet(QStringLiteral("background-color: white;"));

    // Created after the labels, so as the later sibling it stacks above them.
    m_overlay = new QWidget(this);
    m_overlay->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 170);"));
    m_overlay->hide();
    auto* overlayLayout = new QHBoxLayout(m_overlay);
    overlayLayout->setContentsMargins(0, 0, 0, 0);
    overlayLayout->setAlignment(Qt::AlignCenter);

    m_connectBtn = new QPushButton(tr("Connect"), m_overlay);
    m_connectBtn->setCursor(Qt::PointingHandCursor);
    m_connectBtn->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: white; color: black; font-size: 24px; font-weight: bold;border-radius:5px }"));
    m_connectBtn->setFixedSize(150, 50);
    m_connectBtn->hide();
    connect(m_connectBtn, &QPushButton::clicked, this, [this]() { emit connectClick(); });
    overlayLayout->addWidget(m_connectBtn);
}

ImageTextWidget::~ImageTextWidget() = default;

void ImageTextWidget::setImage()
{
    const QPixmap picture(m_imagePath);
    // A 10 px margin each way: a 210 x 110 label gives 200 x 100 of room, into which a 400 x 400
    // image scales to 100 x 100.
    const QSize room(m_imageLabel->width() - 10, m_imageLabel->height() - 10);
    QPixmap scaled;
    // A missing file or no room sets an empty pixmap, which clears the label.
    if (!picture.isNull() && room.width() > 0 && room.height() > 0)
        scaled = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_imageLabel->setPixmap(scaled);
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setStyleSheet(
        QStringLiteral("border-top-left-radius:10px;border-top-right-radius:10px"));
}

void ImageTextWidget::setText(const QString& text)
{
    m_textLabel->setText(text);
    m_textLabel->setAlignment(Qt::AlignCenter);
    // The dark text colour is ours: the application sheet gives labels #c0c0c0, which
    // all but vanishes on the white card.
    m_textLabel->setStyleSheet(QStringLiteral(
        "font-size: 24px; font-weight: bold;border-bottom-left-radius:10px;border-bottom-right-radius:10px;"
        "color: #202020"));
}

bool ImageTextWidget::event(QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        m_hover = true;
        // The overlay is in no layout, so it is sized to the tile on each enter; otherwise it
        // would keep its size from before a resize.
        m_overlay->resize(size());
        m_overlay->show();
        m_connectBtn->show();
        update();
    } else if (e->type() == QEvent::Leave) {
        m_hover = false;
        m_overlay->hide();
        m_connectBtn->hide();
        update();
    }
    // Both events still go on to QWidget, so its own handling is kept.
    return QWidget::event(e);
}

void ImageTextWidget::paintEvent(QPaintEvent* /*e*/)
{
    QPainter p(this);
    // A QWidget subclass draws its style-sheet background itself.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &p, this);
    if (m_hover) {
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // A 100-alpha black shade drawn on top of the background while the pointer is over the
        // tile.
        p.fillRect(rect(), QColor(0, 0, 0, 100));
    }
}

void ImageTextWidget::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    setImage();
}
