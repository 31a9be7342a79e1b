#pragma once

#include "BaseProductView.h"
#include "Keo25IIMemory.h"
#include "ui_Keo25II.h"

#include <QList>

#include <cstddef>

class QPushButton;

// The editor group a selector button shows.
enum ViweType { VT_KNOB = 0, VT_PAD, VT_MOD, VT_PITCH, VT_PEDAL, VT_MCP };

// Editor of the second-generation 25-key keyboards ("KEO25II", "TRK25Pro", "RO-STAGEKEY25"):
// 25 keys with an MCP note each, 16 knobs and 32 colour pads in two banks, pitch bend,
// modulation and one pedal input.
//
// The dialog mirrors the 20-byte global block (area 4) and eight 2,504-byte presets
// (area 5) and writes every edit at once, just the changed bytes. The picture of the
// keyboard carries one selector button per control; the editor group of the selected
// control is the only one on show. Once a second the global block and the keybed and
// key bytes of the current preset are read again to follow the keyboard's own changes.
class Keo25II : public BaseProductView
{
    Q_OBJECT

public:
    // The records of the device memory (Keo25IIMemory.h).
    using t_global = keo25ii::t_global;   // area 4, the first 25-key keyboard's block
    using t_knob = keo25ii::t_knob;
    using t_pad = keo25ii::t_pad;
    using t_preset = keo25ii::t_preset;   // area 5 holds eight; preset p starts at p * 2504

    static constexpr int kPresetCount = keo25ii::kPresetCount;
    static constexpr unsigned int kGlobalSize = keo25ii::kGlobalSize;
    static constexpr unsigned int kPresetSize = keo25ii::kPresetSize;
    static constexpr unsigned int kPresetsSize = keo25ii::kPresetsSize;
    static constexpr unsigned int kPollHeaderSize = keo25ii::kPollHeaderSize;

    Keo25II(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Keo25II() override;

    void ConnectStateChange() override;

    // Fields of the current preset, inside m_presets (the device address of a byte is
    // its distance from the start of m_presets).
    unsigned char* key();
    unsigned char* knob();
    unsigned char* pad();
    unsigned char* pitch();
    unsigned char* mod();
    unsigned char* pedal();

    // The preset the device plays with, 0..7 (a larger byte counts as 7).
    int currentPreset() const;

    void viewShowHide(QPushButton* button, ViweType type);
    void switchPadAndKnob();
    void knobTypeChange();
    void padTypeChange();

protected:
    void fillView() override;

private:
    void initView();
    void createSelectors();
    void initRange();
    void fitBars();
    void bindFields();
    void connectEdits();
    unsigned int presetBase() const;
    unsigned int addressOf(const unsigned char* field) const;
    void showPadColour();
    void pickPadColour();
    void toggleMcp(bool on);
    void exportConfig();
    void importConfig();
    void resetFactory();

public:
    // Zeros until the device answers; a failed read keeps them so.
    t_preset m_presets[kPresetCount] = {};
    t_global m_global = {};
    int m_curKnob = 0;
    int m_curPad = 0;
    int m_curKey = 0;
    Ui_Keo25II ui;
    // Knob buttons 1..16 (0..15), pad buttons 1..32 (16..47), key buttons 1..25 (48..72),
    // btn_pitch (73), btn_mod (74), btn_pedal (75).
    QList<QPushButton*> m_selectors;

private:
    int m_globalArea = 0;
    int m_presetArea = 0;
};

static_assert(sizeof(Keo25II::m_presets) == keo25ii::kPresetsSize, "the mirror holds the eight presets");
