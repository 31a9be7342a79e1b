#pragma once

#include "BaseProductView.h"
#include "PadMinMemory.h"
#include "PavPadMinForm.h"

#include <QList>
#include <QString>

class QPushButton;

// The editor the pocket pad (PavPadMin) and the mini pad (NivoPadMin) share, on one form.
//
// Both devices have a global block (area 4: note repeat at 0..5, current preset at 7)
// and four presets back to back (area 5). A preset holds 112 pad records (7 banks of
// 16), one mode byte per pad button (0 pad, 1..8 a control function), the pad bank,
// curve and aftertouch. Pad button k of preset p shows record k + 16 * bank. What the
// two devices lay out differently is told by a Layout.
class PadMinView : public BaseProductView
{
    Q_OBJECT

public:
    struct Layout {
        const char* context;           // translation context of the dialog's own texts
        unsigned int globalSize;
        unsigned int presetSize;
        unsigned int padSize;
        unsigned int messageCapacity;  // data bytes of a pad's custom message (at 9 of the record)
        unsigned int modeOffset;       // 16 mode bytes in the preset
        bool bankInGlobal;             // pad bank of preset p: global byte bankOffset + p ...
        unsigned int bankOffset;       // ... or this byte of the preset
        unsigned int curveOffset;      // in the preset
        unsigned int aftertouchOffset; // in the preset
        const char* fileFilter;        // one preset, raw
    };

    static constexpr int kPresets = padmin::kPresetCount;
    static constexpr int kBanks = padmin::kBankCount;
    static constexpr int kPadButtons = padmin::kPadButtons;
    static constexpr int kRecords = padmin::kRecordCount;
    static constexpr unsigned int kPresetByte = padmin::kPresetByte;     // in the global block
    static constexpr unsigned int kControlModes = padmin::kControlModes; // mode bytes 1..8

    // The preset shown and edited: the device's byte 7, held inside 0..3.
    int currentPreset() const;
    // The pad bank of the current preset, held inside 0..6.
    int padBank() const;
    unsigned int presetAddress(int preset) const { return static_cast<unsigned int>(preset) * m_layout.presetSize; }
    // Address in area 5 of the record the pad editor shows.
    unsigned int recordAddress() const;
    unsigned int modeAddress() const;

    const Layout& layout() const { return m_layout; }

    Ui_PavPadMin ui;
    QList<QPushButton*> m_padButtons;   // pad_1 .. pad_16
    int m_curPad = 0;                   // pad button 0..15
    int m_curRecord = 0;                // record on show, 0..111
    int m_controlMode = 0;              // 1 while the pad button on show is in control mode

protected:
    PadMinView(CUSBConnect* usb, const Layout& layout, QWidget* parent, Qt::WindowFlags flags);

    // Called by the dialog's constructor once its mirrors exist: binds, reads, shows.
    void setupView(void* global, void* presets, const QString& model);

    void fillView() override;
    void ConnectStateChange() override;

    // Reset button; nothing by default.
    virtual void resetFactory();
    // Writes the whole preset area and refreshes on success.
    bool writePresets();

    QString text(const char* source) const;

    unsigned char* m_globalBytes = nullptr;
    unsigned char* m_presetBytes = nullptr;
    int m_globalArea = -1;
    int m_presetArea = -1;

private:
    void initView();
    void bindFields();
    void applyModel(const QString& model);
    void setPadData();
    void changeModeAndType();
    void selectPad(int pad);
    void modeChosen(int index);
    void controlChosen(int index);
    void pickColor();
    void showColor(const unsigned char* rgb);
    void exportPreset();
    void importPreset();

    Layout m_layout;
};
