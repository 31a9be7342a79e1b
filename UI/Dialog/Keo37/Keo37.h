#pragma once

#include "BaseProductView.h"
#include "Keo37Memory.h"
#include "ui_Keo37.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DrumDialog;
class QPushButton;

// The editors one at a time below the picture; each owns one group box of the form.
enum Keo37ViweType {
    VIEW_KNOB = 0,
    VIEW_PAD,
    VIEW_MOD,
    VIEW_PITCH,
    VIEW_PEDAL,
    VIEW_KEY,
    VIEW_FADER,
    VIEW_ARP,
    VIEW_SCALE,
    VIEW_CHORD,
    VIEW_BUTTON,
    VIEW_REPEAT,
    VIEW_PATCH,
};

// Editor of the 37-key keyboards ("KEO-37 Pro", "NIVOKEY-37 PLAY", "KEO-37 Elite",
// "JOLA-37"): 37 keys, 32 pads and 16 knobs in two banks each, 8 faders, two buttons,
// pedal, pitch bend, modulation, arpeggiator, note repeat, scales, chords and preset banks.
//
// It mirrors the 100-byte global block (area 4) and the eight 18,915-byte preset records
// (area 5, see Keo37Memory.h). The record edited is the one the global block's current
// preset names. Knobs, pads and faders are edited through a selection: the editor shows
// the primary element, and an edit is copied to every selected element, one write each,
// in selection order.
class Keo37 : public BaseProductView
{
    Q_OBJECT

public:
    Keo37(CUSBConnect* usb, QString model, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    ~Keo37() override;

    // --- loading and fills (sending is off inside each) ------------------------------
    void loadData();
    void setData();
    void setGlobData();
    void changePreset();
    // The element editors: the primary knob, pad, fader, the current key and button.
    void setKnobData();
    void setPadData();
    void setKeyData();
    void setFaderData();
    void setButtonData();

    // --- selection and views ---------------------------------------------------------
    void onElementClicked(Keo37ViweType type, int position, QPushButton* button);
    void switchView(QPushButton* button, Keo37ViweType type, int index);
    void clearElementSelections();
    void switchPadGroup();
    void switchKnobGroup();
    void switchFaderGroup();
    void refreshPadSelection();
    void refreshKnobSelection();
    void refreshFaderSelection();
    QList<int> selectedPads() const;
    QList<int> selectedKnobs() const;
    QList<int> selectedFaders() const;
    void setBtnSelected(QPushButton* button, bool sel, bool primary);
    void applyElementSelStyle(QPushButton* button);

    // --- element editors -------------------------------------------------------------
    void knobTypeChange();
    void padTypeChange();
    void buttonTypeChange();
    void faderTypeChange();
    // "F0 7E 7F F7 ": two upper-case hex digits and a blank per message byte.
    static QString midiCodeToString(const keo37::t_sys_big& message);
    // White space is dropped, then hex digits are paired; at most 64 bytes.
    static void stringToMidiCode(QString text, keo37::t_sys_big* message);

    // Record whose controls are edited (current preset, above 7 counts as 7) and record
    // whose pattern the sequencer edits (current pattern, limited the same way).
    int currentRecord() const { return keo37::recordIndex(m_global.preset); }
    int currentPattern() const { return keo37::recordIndex(m_global.pattern); }

    // The 32 preset banks: "rom1a" .. "rom4b", "zet101a" .. "zet112b".
    static QStringList patchNames();
    // Path of preset bank `index` (0..31) in the resource folder.
    QString patchPath(int index) const;
    // Sends a raw System Exclusive message; a message longer than the link carries, or
    // one the link refuses, is reported here. True when it went out.
    bool sendRawSysEx(const unsigned char* data, unsigned int length);
    // A SysEx file the user chose: sent only when it is complete F0 ... F7 messages.
    bool sendSysExFile(const unsigned char* data, qint64 size);

    keo37::t_usr m_presets[keo37::kRecordCount];
    keo37::t_glob m_global;
    int m_curKnob;
    int m_curPad;
    int m_curKey;
    int m_curFader;
    int m_curButton;
    int m_padBank;
    int m_knobBank;
    int m_faderBank;
    QList<int> m_selPads;
    QList<int> m_selKnobs;
    QList<int> m_selFaders;
    // The step-sequencer window; made on the first click on btn_seq.
    DrumDialog* m_drumDialog;
    Ui_Keo37 ui;
    QPushButton* m_lastViewButton;
    QList<QPushButton*> m_padButtons;
    QList<QPushButton*> m_knobButtons;
    QList<QPushButton*> m_faderButtons;
    QStringList m_patchNames;

protected:
    void fillView() override;
    void pollDevice() override;
    void sysexReceived(const QString& text) override;
    void done(int result) override;

    // --- the step sequencer's place ----------------------------------------------------
    // btn_seq: opens the step-sequencer window on this dialog's mirror.
    virtual void openSequencer();
    // The device's SysEx text of one monitor tick, for the sequencer's echo.
    virtual void sequencerMonitor(const QString& text);
    // The mirrors were filled anew; an existing sequencer shows them.
    virtual void sequencerReloaded();
    // Closes an open sequencer window, which tells the device once.
    void closeSequencer();

private slots:
    // Thin forwarders of the bound fields (by signature, sender() is the widget).
    void settingCombo(int);
    void settingSpin(int);
    void settingSwitch(bool);
    void padColorClicked();
    void patchChosen(int index);

private:
    friend class SequencerBridge;

    void initView();
    void initRanges();
    void initSettings();
    void initElementEditors();
    void initCommands();
    QList<QWidget*> editorWidgets() const;

    // Where the edited element fields live: the primary's record (shown) and the records
    // an edit goes to (the effective selection, or the current button or key).
    std::function<unsigned int()> shownElement(std::function<int()> primary,
                                               unsigned int (*offset)(int)) const;
    std::function<QVector<unsigned int>()> editedElements(std::function<QList<int>()> selection,
                                                          unsigned int (*offset)(int)) const;
    void fillChordTypes();
    void showSettingNames();
    void relabelElements();
    // An element editor filled from the element `index` (none: -1, nothing happens), then relabelled.
    void fillElement(int index, QWidget* editor, void (Keo37::*relabel)());
    void showKeyNote();
    void switchGroup(int& bank, int bankSize, unsigned int address, const QList<QPushButton*>& buttons,
                     QList<int>& selection);
    void refreshSelection(const QList<QPushButton*>& buttons, int bankSize, int bank, const QList<int>& effective,
                          int primary);
    void importPreset();
    void importSysEx();
    void tooLongToSend(qint64 length);

    int m_globalArea;
    int m_presetArea;
    QList<QGroupBox*> m_viewGroups;
};
