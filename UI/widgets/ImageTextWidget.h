#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The tile of one found controller: its picture above its name on a white card. While the
// pointer rests on it a dark cover with a large "Connect" button lies over it.
class ImageTextWidget : public QWidget
{
    Q_OBJECT

public:
    ImageTextWidget(const QString& imagePath, const QString& text, QWidget* parent = nullptr);
    ~ImageTextWidget() override;

    // Loads m_imagePath and fits it into the picture label, 10 px smaller each way.
    void setImage();
    void setText(const QString& text);

signals:
    void connectClick();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* m_imageLabel;
    QLabel* m_textLabel;
    bool m_hover = false;
    QWidget* m_overlay;
    QPushButton* m_connectBtn;
    QString m_imagePath;
};
