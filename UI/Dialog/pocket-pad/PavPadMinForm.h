/*
 * Holds a pointer to each widget of the pad editors' form. The pointers are unset until setupUi
 * creates the widgets, and the dialog passed to it owns them through Qt parenting, so this struct
 * never deletes anything.
 */
#pragma once

// The form of the pocket and mini pad editors, written as code: fixed rectangles, one
// member per widget in creation order (also stacking and focus order), no ranges, no
// connections, nothing hidden. The dialogs decide the rest.

class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QWidget;
class SwitchButton;

class Ui_PavPadMin
{
public:
    QLabel* label_87;
    QPushButton* btn_clearMidiCode;
    QPlainTextEdit* txtEdit_midiCodeView;
    QWidget* m_body;
    QWidget* w_pad;
    QPushButton* pad_13;
    QPushButton* pad_14;
    QPushButton* pad_3;
    QPushButton* pad_15;
    QPushButton* pad_16;
    QPushButton* pad_9;
    QPushButton* pad_10;
    QPushButton* pad_11;
    QPushButton* pad_12;
    QPushButton* pad_5;
    QPushButton* pad_6;
    QPushButton* pad_7;
    QPushButton* pad_8;
    QPushButton* pad_1;
    QPushButton* pad_2;
    QPushButton* pad_4;
    QGroupBox* g_pad;
    QSpinBox* pad_data1;
    QComboBox* pad_ch;
    QLabel* lbl_pad2;
    QSpinBox* pad_data2;
    QSpinBox* pad_data3;
    QLabel* lbl_pad1;
    QComboBox* pad_type_1;
    QLabel* lbl_pad4;
    QLabel* lbl_pad3;
    QLabel* pad_cc;
    QLabel* lbl_pad5;
    QLabel* lbl_pad6;
    QPushButton* pad_color;
    QLabel* softLed;
    QSpinBox* pad_led;
    QTextEdit* pad_sys;
    QLabel* label_2;
    QComboBox* pad_mode;
    QComboBox* pad_type_2;
    QGroupBox* groupBox_3;
    QComboBox* glob_padcurve;
    QLabel* label;
    SwitchButton* glob_af;
    QLabel* label_16;
    QComboBox* glob_oct;
    QLabel* label_9;
    QPushButton* btn_jiaoyan;
    QGroupBox* g_pad_2;
    QComboBox* glob_time;
    QLabel* label_11;
    QSpinBox* glob_tempo;
    QLabel* label_14;
    SwitchButton* glob_sync;
    QLabel* label_13;
    QSpinBox* glob_swing;
    QLabel* label_10;
    SwitchButton* glob_latch;
    QLabel* label_12;
    QWidget* widget;
    QComboBox* preset;
    QPushButton* btn_save;
    QPushButton* btn_export;
    QPushButton* btn_import;
    QPushButton* btn_reset;

    // Call once on a fresh dialog, before any member is read.
    void setupUi(QDialog* dialog);
    // Needs setupUi to have run, since it writes texts to the widgets and combo entries without
    // checking for null.
    void retranslateUi(QDialog* dialog);
};
