#pragma once

#include "BaseProductView.h"
#include "Keo25Memory.h"
#include "ui_Keo25.h"

#include <QColor>
#include <QList>
#include <QString>

#include <cstddef>

class QColorDialog;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTextEdit;

// Editor of the 25-key keyboards with 16 pads, 16 knobs, two strips, a pedal input and
// transport buttons ("KEO25", "KEO25V2", "Helior-25", "TRK25", "BRIOKEY25").
//
// The dialog mirrors two memory areas of the device: the 20-byte global block (area 4)
// and eight 474-byte user configurations (area 5). Every edit is stored into the mirror
// and written at once, just the changed bytes, at their address; "Save Config" makes the
// device persist area 5.
class Keo25Dlg : public BaseProductView
{
    Q_OBJECT

public:
    // The records of the device memory (Keo25Memory.h).
    using t_global = keo25::t_global;   // area 4, address = offset
    using t_sys = ::t_sys;
    using t_ppr = keo25::t_ppr;         // PLAY, STOP, REC
    using t_knob = keo25::t_knob;
    using t_pad = keo25::t_pad;
    using t_preset = keo25::t_preset;   // area 5 holds eight; preset p starts at p * 474

    static constexpr int kPresetCount = keo25::kPresetCount;
    static constexpr unsigned int kGlobalSize = keo25::kGlobalSize;
    static constexpr unsigned int kPresetSize = keo25::kPresetSize;
    static constexpr unsigned int kPresetsSize = keo25::kPresetsSize;
    static constexpr unsigned int kPollKeybedSize = keo25::kPollKeybedSize;

    // Widget groups built by the dialog; the widgets belong to their tab page.
    struct PodEntry {
        QLabel* lblType;
        QLabel* lblChannel;
        QLabel* lblData1;
        QLabel* lblData2;
        QLabel* lblData3;
        QLabel* lblColor;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbChannel;
        QSpinBox* sbData1;
        QSpinBox* sbData2;
        QSpinBox* sbData3;
        QPushButton* btnColor;
    };

    struct KonbsEntry {
        QLabel* lblType;
        QLabel* lblSpeed;
        QLabel* lblChannel;
        QLabel* lblCc;
        QLabel* lblMin;
        QLabel* lblMax;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbSpeed;
        QComboBox* cbChannel;
        QSpinBox* sbCc;
        QSpinBox* sbMin;
        QSpinBox* sbMax;
    };

    struct PPREntry {
        QLabel* lblType;
        QLabel* lblChannel;
        QLabel* lblCc;
        QLabel* lblValue1;
        QLabel* lblValue2;
        QLabel* lblSysEx;
        QLabel* lblName;
        QComboBox* cbType;
        QComboBox* cbChannel;
        QSpinBox* sbCc;
        QSpinBox* sbValue1;
        QSpinBox* sbValue2;
        QTextEdit* txtSysEx;
    };

    struct KeypadEntry {
        QPushButton* btnOn;
        QSpinBox* sbNote;
        QLabel* lblIndex;
        QLabel* lblNote;
    };

    Keo25Dlg(CUSBConnect* usb, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~Keo25Dlg() override;

    void initGlobData();
    void changeUserConfig(int preset);

    void updatePodView(int pad);
    void updateKnobView(int knob);
    void updatePprView(int button);
    void updateKeyPodText(int key);
    void updateMpsText();
    void updateModView();

    void InsertText(QString text, QColor colour);
    int colorToEnum(const unsigned char* rgb);
    void enumToColor(int index, unsigned char* rgb);

    // The preset the device plays with, 0..7 (a larger byte counts as 7).
    int currentPreset() const;

public slots:
    void toggle(bool on);
    void tabAloneToggle(int index);
    void podData1Changed(int v);
    void podData2Changed(int v);
    void podData3Changed(int v);
    void podData4Changed(int v);
    void podData5Changed(int v);
    void podData6Click();
    void knobData1Changed(int v);
    void knobData2Changed(int v);
    void knobData3Changed(int v);
    void knobData4Changed(int v);
    void knobData5Changed(int v);
    void knobData6Changed(int v);
    void pprTypeChanged(int v);
    void pprChanChanged(int v);
    void pprCcChanged(int v);
    void pprData1Changed(int v);
    void pprData2Changed(int v);
    void pprCustomMidiChanged();
    void keypadSpinBoxChange(int v);
    void keypadBtnClick();
    void comBoxChange(int i);
    void spinBoxChange(int v);
    void colorChanged(QColor c);
    void btnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void fillView() override;

private:
    void initRange();
    void initView();
    void initFields();
    void initEventSlot();
    static unsigned int padOffset(int pad, std::size_t field);

    // The preset the editors show (the preset list's index), 0..7.
    int editedPreset() const;
    unsigned int presetAddress(int preset, std::size_t offset) const;
    void importConfig();
    void resetFactory();
    void frameGroup(int position, const QString& style);
    void clearPictureFrames();

public:
    t_global m_global;
    t_preset m_presets[kPresetCount];
    int m_colorPad;
    Ui_Keo25 ui;
    QColorDialog* m_colorDialog;
    QList<QPushButton*> m_pictureButtons;
    QList<PodEntry> m_podEntries;
    QList<KonbsEntry> m_knobEntries;
    QList<PPREntry> m_pprEntries;
    QList<KeypadEntry> m_keypadEntries;
    QString m_styleHover;
    QString m_styleBankA;
    QString m_styleBankB;
    QString m_styleKeyOff;
    QString m_styleKeyOn;
    unsigned char m_palette[10][3];

private:
    int m_globalArea;
    int m_presetArea;
};

static_assert(sizeof(Keo25Dlg::m_presets) == keo25::kPresetsSize, "the mirror holds the eight presets");
