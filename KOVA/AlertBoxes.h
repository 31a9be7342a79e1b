#pragma once

// The box classes behind KOVA::AlertMsg, KOVA::AlerSelectMsg and KOVA::AlertColorSelect.

#include <QColorDialog>
#include <QDialog>
#include <QString>

#include <functional>

class QShowEvent;

class AlertInfo : public QDialog
{
public:
    AlertInfo(const QString& message, const QString& caption, QWidget* parent = nullptr);
    ~AlertInfo() override;
};

class AlertCorrect : public QDialog
{
public:
    AlertCorrect(const QString& message, const QString& caption, QWidget* parent = nullptr);
    ~AlertCorrect() override;
};

class AlertErr : public QDialog
{
public:
    AlertErr(const QString& message, const QString& caption, QWidget* parent = nullptr);
    ~AlertErr() override;
};

// OK / Cancel. "OK" runs the callback (when it has a target) before the box closes.
class AlertSelect : public QDialog
{
public:
    AlertSelect(const QString& message, std::function<void()> callback, const QString& caption,
                QWidget* parent = nullptr);
    ~AlertSelect() override;

private:
    std::function<void()> m_callback;
};

// A colour dialog without OK/Cancel: every change of the current colour is reported at once.
class ColorSelect : public QColorDialog
{
    Q_OBJECT
public:
    ColorSelect(unsigned char red, unsigned char green, unsigned char blue,
                std::function<void(unsigned char, unsigned char, unsigned char)> callback,
                QWidget* parent = nullptr);
    ~ColorSelect() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<void(unsigned char, unsigned char, unsigned char)> m_callback;
};
