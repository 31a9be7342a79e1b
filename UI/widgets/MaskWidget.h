#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// A translucent dark cover with one centred line of large white text, laid over a
// whole dialog while its device is away.
class MaskWidget : public QWidget
{
public:
    MaskWidget(QWidget* parent, int fontSize, QString text);
    ~MaskWidget() override;

    // Covers w (which is the mask's parent in every use) and shows the mask.
    void addMaskTo(QWidget* w);
    // Lays the mask over the covered widget, raises and shows it. The size is taken
    // once: the mask does not follow later resizes of the covered widget.
    void addMask();
    void removeMask();

    QLabel* label() const { return m_label; }

private:
    QWidget* m_target;
    QLabel* m_label;
};
