#pragma once

#include <QWidget>

// An on/off slider switch drawn by hand. A left click (on the release) flips it and
// emits toggled(); setToggle() sets it silently, as the dialogs do when they load a device.
class SwitchButton : public QWidget
{
    Q_OBJECT

public:
    explicit SwitchButton(QWidget* parent = nullptr);
    ~SwitchButton() override;

    bool isToggled() const { return m_on; }

signals:
    void toggled(bool on);

public slots:
    void setToggle(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
};
