/*
 * Shows one level chooser per pad for the controller named by the id and writes each pick back to
 * the pad calibration area. A layout row found by id gives the pad count, the base address and the
 * order of pads in the grid. The calibration bytes are read once into m_data, and each chooser
 * shows the level decoded from its pad's 16-bit value. A pick codes the level, writes two bytes
 * and asks the device to save; a failed write restores both the buffer and the chooser.
 */
#include "ChangePadData.h"

#include "AlertDialogs.h"
#include "StyleSheet.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QtDebug>

#include <cstring>

namespace {

// cells maps each grid cell, row by row, to a zero-based pad; base is the address of pad 0 in the
// area.
struct CalibLayout {
    const char* id;
    int pads;
    unsigned int base;
    int rows;
    int cols;
    int cells[16];  // pad shown in grid cell k, row by row
};

// The 4 x 4 controllers show pads 13..16 on top and 1..4 at the bottom.
const CalibLayout s_layouts[] = {
    {"KEO25", 8, 8, 2, 4, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"KEO25_II", 16, 8, 2, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"KEO_PAD_POCKET", 16, 0, 4, 4, {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}},
    {"KEO37", 16, 8, 2, 8, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
    {"PAV_PAD", 16, 0, 4, 4, {12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3}},
};

constexpr int kLevels = 8;
constexpr int kLevelTop = 850;
// Only the first two bytes of each 10-byte step are decoded or written.
constexpr unsigned int kStep = 10;  // bytes per pad in the calibration area

} // namespace

ChangePadData::ChangePadData(CUSBConnect* usb, QString id, QWidget* /*parent*/, Qt::WindowFlags /*f*/)
    : QDialog(nullptr)
    , m_usb(usb)
    , m_id(id)
{
    m_ui.setupUi(this);
    setStyleSheet(Theme::styleSheet(Theme::Sheet::Dialog));
    setFixedSize(1173, 770);
    // Zeroed before the read, so bytes past what the read covers hold 0.
    std::memset(m_data, 0, sizeof(m_data));
    initDataAndView();
}

ChangePadData::~ChangePadData() = default;

int ChangePadData::padValue(int pad) const
{
    // Little-endian: bytes 0x5E and 0x01 give 0x015E = 350.
    const int at = pad * int(kStep);
    return m_data[at] | (m_data[at + 1] << 8);
}

void ChangePadData::initDataAndView()
{
    QStringList items;
    for (int i = 1; i <= kLevels; ++i)
        items << QString("Level  %1").arg(i);
    // (850 - 50) / 8 = 100, so level i stands for i * 100 + 50.
    m_levelStep = (kLevelTop - m_levelBase) / kLevels;

    const CalibLayout* layout = nullptr;
    for (const CalibLayout& l : s_layouts) {
        // The id is matched without regard to case.
        if (m_id.compare(QLatin1String(l.id), Qt::CaseInsensitive) == 0) {
            layout = &l;
            break;
        }
    }
    if (!layout) {
        // No row for this id: touching area 3 at a guessed address could change the
        // wrong pads, so the dialog stays empty.
        qWarning() << "unknown pad calibration id" << m_id;
        m_padCount = 0;
        return;
    }
    m_padCount = layout->pads;
    m_baseAddr = layout->base;

    // 16 pads times 10 bytes is 160, within the 320-byte buffer.
    const unsigned int len = static_cast<unsigned int>(m_padCount) * kStep;
    if (!m_usb->flash_read(FLASH_PAD_CALIB, static_cast<unsigned int>(m_baseAddr), m_data, len, nullptr)) {
        // Show no level rather than levels made up from a half-read buffer.
        qWarning() << "pad calibration read failed for" << m_id;
        // All 0xFF gives 65535 for each pad, whose index (65535 - 50) / 100 = 654 is out of range,
        // so every chooser shows no level.
        std::memset(m_data, 0xFF, sizeof(m_data));
    }

    // Each tile fills its grid cell less 15 pixels, which leaves the gap between tiles.
    const int cw = m_ui.pad_widget->width() / layout->cols;
    const int ch = m_ui.pad_widget->height() / layout->rows;
    const int bw = cw - 15;
    const int bh = ch - 15;
    for (int r = 0; r < layout->rows; ++r) {
        for (int c = 0; c < layout->cols; ++c) {
            const int cell = r * layout->cols + c;
            // On a 4 x 4 layout, cell 0 (top left) holds pad 12 and is labelled PAD 13.
            const int pad = layout->cells[cell];

            auto* tile = new QPushButton(m_ui.pad_widget);
            tile->setGeometry(c * cw, r * ch, bw, bh);

            auto* label = new QLabel(tile);
            label->setGeometry(0, 10, bw, 20);
            label->setAlignment(Qt::AlignCenter);
            label->setText(QString("PAD %1").arg(pad + 1));

            auto* box = new QComboBox(tile);
            box->setGeometry(int(bw * 0.1), int(bh * 0.5), int(bw * 0.8), 30);
            box->addItems(items);
            // Truncated toward zero; 850 and above gives an index the box cannot show.
            const int index = (padValue(pad) - m_levelBase) / m_levelStep;
            box->setCurrentIndex(index >= 0 && index < kLevels ? index : -1);
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, pad](int level) { setPADVal(pad, level); });

            m_levelBoxes.append(box);
            m_cellPads.append(pad);
        }
    }
}

void ChangePadData::setPADVal(int pad, int level)
{
    if (pad < 0 || pad >= m_padCount || level < 0 || level >= kLevels)
        return;
    unsigned char* at = m_data + pad * kStep;
    const unsigned char old[2] = {at[0], at[1]};
    // Level 3 gives 350, stored as 0x5E then 0x01.
    const int value = level * m_levelStep + m_levelBase;
    at[0] = static_cast<unsigned char>(value & 0xFF);
    at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);

    // Only the two value bytes of the pad's step are written.
    if (!sendDataToDevice(static_cast<unsigned int>(m_baseAddr) + kStep * pad, at, 2)) {
        // The device kept its old value: do not save, and show what it holds.
        at[0] = old[0];
        at[1] = old[1];
        const int cell = m_cellPads.indexOf(pad);
        if (cell >= 0) {
            QComboBox* box = m_levelBoxes.at(cell);
            // Blocks the change signal so restoring the old index does not call setPADVal again.
            const QSignalBlocker block(box);
            const int index = (padValue(pad) - m_levelBase) / m_levelStep;
            box->setCurrentIndex(index >= 0 && index < kLevels ? index : -1);
        }
        return;
    }
    // The save request follows only a write that succeeded.
    if (!m_usb->flash_save_0(FLASH_PAD_CALIB, 0))
        qWarning() << "pad calibration save not acknowledged";
}

bool ChangePadData::sendDataToDevice(unsigned int addr, const unsigned char* data, unsigned int len)
{
    if (m_usb->flash_write(FLASH_PAD_CALIB, addr, data, len, nullptr))
        return true;
    qWarning() << "pad calibration write failed at" << addr;
    KOVA::AfxMessageBox(tr("Write data failed !"));
    return false;
}
