#pragma once

#include "BaseProductView.h"
#include "ui_PavMixer.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

#include <cstddef>
#include <functional>

class QPushButton;

// Editor of the fader and knob mixer controllers ("PavMixer", "Pav-Mixer", "TRX8",
// "BRIOCON", "RO-STAGEFADE8", "NIVOCTRL").
//
// The device keeps one global byte (area 4, address 0: the preset in use, 0 "DAW Mode",
// 1 "CC Mode") and two presets of 3,141 bytes back to back (area 5). The dialog mirrors
// both, shows one knob, slider, track button and global button at a time (chosen with the
// selector buttons over the picture) and writes every edit at once at its address. In
// "DAW Mode" the editors show preset 0 but are locked. The poll follows the preset byte.
class PavMixer : public BaseProductView
{
    Q_OBJECT

public:
#pragma pack(push, 1)
    // Track and global buttons alike.
    struct t_button {
        unsigned char mode;      // 0 CC Single, 1 CC Toggle, 2 CC Push, 3 Program, 4 Custom, 5 Note
        unsigned char channel;   // 0..15
        unsigned char data1;     // CC; LSB for Program; note for Note
        unsigned char data2;     // Value1; MSB for Program
        unsigned char data3;     // Value2; Program for Program
        t_sys sys;               // used by Custom
        unsigned char led;       // 0..255
    };

    struct t_knob {
        unsigned char type;      // 0 CC, 1 Aftertouch, 2 Note, 3 CW
        unsigned char speed;     // 0 Lowest .. 4 Fastest
        unsigned char channel;
        unsigned char cc;        // unused by Aftertouch and Note
        unsigned char min;       // "Left" for CW
        unsigned char max;       // "Right" for CW
    };

    struct t_slider {
        unsigned char type;      // 0 CC, 1 Aftertouch, 2 DAW
        unsigned char channel;
        unsigned char cc;        // used by CC only
        unsigned char min;
        unsigned char max;
    };

    // Area 5 holds two of these; preset p starts at p * 3141.
    struct t_preset {
        t_button track[32];      // 0: track t, row r is element t * 4 + r
        t_button globe[11];      // 2272
        t_knob knob[8];          // 3053
        t_slider slider[8];      // 3101
    };
#pragma pack(pop)

    static constexpr int kPresetCount = 2;
    static constexpr unsigned int kPresetSize = 3141;
    static constexpr unsigned int kPresetsSize = kPresetCount * kPresetSize;   // 6282, bin/PVX.bin
    static constexpr int kTrackCount = 8;
    static constexpr int kTrackRows = 4;
    static constexpr int kGlobeCount = 11;
    static constexpr int kKnobCount = 8;
    static constexpr int kSliderCount = 8;

    PavMixer(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PavMixer() override;

    // Reads the device into the mirrors and shows it; false when a read failed.
    bool loadData();
    // The preset shown and edited: 0 or 1 (a larger device byte counts as 1).
    void setPreset(unsigned char value);
    // The four editor groups; they stay locked until the device has been read.
    void enablePreset(bool on);
    void presetChange();

    void setKnobData(int knob);
    void setSliderData(int slider);
    void setTrackButtonData(int track, int row);
    void setGlobButtonData(int button);

    void knobTypeChange();
    void sliderTypeChange();
    void trackButtonTypeChange();
    void globeButtonTypeChange();

    QString midiCodeToQString(t_sys message);
    void qStringToMidiCode(QString text, t_sys* out);
    // Appends one line in `colour` at 8 points to the MIDI view.
    void InsertText(QString text, QColor colour);

    // Area-5 address of a field of preset `preset`.
    static unsigned int presetAddress(int preset, std::size_t offset)
    {
        return static_cast<unsigned int>(static_cast<std::size_t>(preset) * kPresetSize + offset);
    }

public slots:
    // The form's handlers; the editing slots hand the sender to the editor core.
    void comBoxChange(int index);
    void spinBoxChange(int value);
    void txtChange();
    void btnClick();

protected:
    void fillView() override;

private:
    void initRange();
    void initEventSlot();
    void initView();
    QList<QPushButton*> makeSelectors(QWidget* strip, int count, const std::function<QRect(int)>& geometry,
                                      const std::function<void(int)>& chosen);
    static void markSelector(const QList<QPushButton*>& selectors, int chosen);
    void exportConfig();
    void importConfig();
    void resetFactory();

public:
    t_preset m_usr[kPresetCount];
    unsigned char m_preset;
    int m_knobIndex;
    int m_sliderIndex;
    int m_trackIndex;
    int m_trackRow;
    int m_globeIndex;
    Ui_PavMixer ui;
    QList<QPushButton*> m_knobSelectors;
    QList<QPushButton*> m_sliderSelectors;
    QList<QPushButton*> m_trackSelectors;   // index track * 4 + row
    QList<QPushButton*> m_globeSelectors;

private:
    unsigned char m_global;    // the device's preset byte as read (area 4, address 0)
    int m_globalArea;
    int m_presetArea;
};

static_assert(sizeof(PavMixer::t_button) == 71, "button is 71 bytes");
static_assert(offsetof(PavMixer::t_button, sys) == 5, "custom message at 5 of the button");
static_assert(offsetof(PavMixer::t_button, led) == 70, "LED value at 70 of the button");
static_assert(sizeof(PavMixer::t_knob) == 6, "knob is 6 bytes");
static_assert(sizeof(PavMixer::t_slider) == 5, "slider is 5 bytes");
static_assert(offsetof(PavMixer::t_preset, globe) == 2272, "global buttons at 2272");
static_assert(offsetof(PavMixer::t_preset, knob) == 3053, "knobs at 3053");
static_assert(offsetof(PavMixer::t_preset, slider) == 3101, "sliders at 3101");
static_assert(sizeof(PavMixer::t_preset) == 3141, "preset is 3141 bytes");
static_assert(sizeof(PavMixer::m_usr) == 6282, "both presets are 6282 bytes");
