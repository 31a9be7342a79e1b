#pragma once

#include "BaseProductView.h"
#include "Keo25MiniMemory.h"
#include "ui_Keo25Mini.h"

#include <QList>

#include <cstddef>

class QPushButton;

// Editor of the small 25-key keyboards ("KEO25Mini", "PetiKey25", "QWMICRO25",
// "RO-STAGEKEY25-MINI").
//
// The device has no presets: a 16-byte global block (area 4) and one 93-byte user
// configuration (area 5), both at address 0. The dialog mirrors both, writes every edit
// at once at the field's offset, and re-reads the global block and the five keybed bytes
// once a second to follow what is changed on the keyboard itself.
class Keo25MiniDlg : public BaseProductView
{
    Q_OBJECT

public:
    // The records of the device memory (Keo25MiniMemory.h).
    using t_global = keo25mini::t_global;   // area 4, address = offset
    using t_keybed = keo25mini::t_keybed;
    using t_btn = keo25mini::t_btn;         // the SUS button
    using t_encoder = keo25mini::t_encoder; // the knob
    using t_pitch = keo25mini::t_pitch;
    using t_mod = keo25mini::t_mod;
    using t_pedal = keo25mini::t_pedal;
    using t_user = keo25mini::t_user;       // area 5, address = offset

    static constexpr unsigned int kGlobalSize = keo25mini::kGlobalSize;
    static constexpr unsigned int kUserSize = keo25mini::kUserSize;
    static constexpr unsigned int kKeybedSize = keo25mini::kKeybedSize;
    static constexpr unsigned int kImageSize = keo25mini::kImageSize;   // bin/KEMB.bin

    Keo25MiniDlg(CUSBConnect* link, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    // The form's handlers; the editing slots hand the sender to the editor core.
    void toggle(bool on);
    void tabAloneToggle(int index);
    void comBoxChange(int index);
    void spinBoxChange(int value);
    void txtChange();
    void btnClick();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void fillView() override;

private:
    void initRange();
    void initView();
    void bindFields();
    void updateViews();
    void updateKnobView();
    void updateSusView();
    void sustainPedalDefaults();
    void resetFactory();

public:
    // Zeros until the device answers; a failed read keeps them so.
    t_global m_glob{};
    t_user m_usr{};
    Ui_Keo25Mini ui;
    QList<QPushButton*> m_tabButtons;

private:
    int m_globArea = 0;
    int m_userArea = 0;
};
