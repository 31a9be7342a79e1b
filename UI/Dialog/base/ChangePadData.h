#pragma once

#include "ui_ChangePadData.h"

#include "USBConnect.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;

// Pad sensitivity per pad, in memory area 3: for pad p a 16-bit little-endian value
// at base + 10 * p (the other 8 bytes of each step are read along, never written).
// Eight levels, stored as index * 100 + 50. Every pick is written and saved at once.
class ChangePadData : public QDialog
{
    Q_OBJECT

public:
    // The dialog always opens without a parent and with default flags.
    ChangePadData(CUSBConnect* usb, QString id, QWidget* parent = nullptr,
                  Qt::WindowFlags f = Qt::WindowFlags());
    ~ChangePadData() override;

    void initDataAndView();
    void setPADVal(int pad, int level);
    // True when the device acknowledged the write.
    bool sendDataToDevice(unsigned int addr, const unsigned char* data, unsigned int len);

    // Exposed for the tests: the choosers in grid order and what each cell shows.
    const QList<QComboBox*>& levelChoosers() const { return m_levelBoxes; }
    int padOfCell(int cell) const { return m_cellPads.value(cell, -1); }
    int padCount() const { return m_padCount; }
    unsigned int baseAddress() const { return static_cast<unsigned int>(m_baseAddr); }

private:
    int padValue(int pad) const;

    Ui_ChangePadData m_ui;
    QList<QComboBox*> m_levelBoxes;
    unsigned char m_data[320];
    CUSBConnect* m_usb;
    QString m_id;
    quint64 m_baseAddr = 0;
    int m_padCount = 16;
    int m_levelStep = 100;
    int m_levelBase = 50;
    QList<int> m_cellPads;
};
