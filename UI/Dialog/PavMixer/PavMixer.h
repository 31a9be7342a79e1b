#pragma once

#include "BaseProductView.h"
#include "PavMixerMemory.h"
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
    // The records of the device memory (PavMixerMemory.h).
    using t_button = pavmixer::t_button;   // track and global buttons
    using t_knob = pavmixer::t_knob;
    using t_slider = pavmixer::t_slider;
    using t_preset = pavmixer::t_preset;   // area 5 holds two; preset p starts at p * 3141

    static constexpr int kPresetCount = pavmixer::kPresetCount;
    static constexpr unsigned int kPresetSize = pavmixer::kPresetSize;
    static constexpr unsigned int kPresetsSize = pavmixer::kPresetsSize;   // bin/PVX.bin
    static constexpr int kTrackCount = pavmixer::kTrackCount;
    static constexpr int kTrackRows = pavmixer::kTrackRows;
    static constexpr int kGlobeCount = pavmixer::kGlobeCount;
    static constexpr int kKnobCount = pavmixer::kKnobCount;
    static constexpr int kSliderCount = pavmixer::kSliderCount;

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

static_assert(sizeof(PavMixer::m_usr) == pavmixer::kPresetsSize, "the mirror holds both presets");
