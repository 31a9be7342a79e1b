#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

// A label that reports a press of any mouse button through m_onClick (the row and step
// headings of the sequencer grid).
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget* parent = nullptr);
    ~ClickLabel() override;

    std::function<void()> m_onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// One cell of the sequencer grid: a flat rectangle coloured by its state and by the
// parity of its grid row (rows alternate so that long rows stay readable). State 0 is
// a hidden cell that ignores presses, 1 an empty cell, 2 an active one. A press of any
// button calls m_onClick at once; there is no release or drag handling.
class DrumPushButton : public QWidget
{
    Q_OBJECT

public:
    DrumPushButton(QWidget* parent, int row, int col);
    ~DrumPushButton() override;

    // Stores the state and paints it now, inside the call.
    void setState(int state);
    int state() const { return m_state; }
    int row() const { return m_row; }
    int col() const { return m_col; }
    // The fill of a state on a row of the given parity.
    static QColor colorOf(int state, int row);

    std::function<void()> m_onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_state = 0;
    int m_row;
    int m_col;
};
