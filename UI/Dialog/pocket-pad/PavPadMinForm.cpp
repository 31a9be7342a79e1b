/*
 * Builds the pad editor's form in code. setupUi creates each widget at a fixed rectangle under the
 * dialog or a group box and stores it in the matching Ui_PavPadMin member, then calls
 * retranslateUi to put texts on it and connectSlotsByName to wire slots named after the widgets.
 * Combo boxes get a set number of blank entries, and retranslateUi only renames those, so the
 * count chosen here is each list's length. String style sheets give the body picture, the
 * see-through pads and the bar buttons their look.
 */
#include "PavPadMinForm.h"

#include "StyleSheet.h"
#include "SwitchButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// The widget is parented, so Qt deletes it with the dialog. connectSlotsByName matches the object
// name, so renaming a widget here silences any on_<name>_<signal> slot of the dialog. The geometry
// is absolute, in the parent's coordinates.
template <class W>
W* make(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(QRect(x, y, w, h));
    return widget;
}

// The entries are blank placeholders, and fill in retranslateUi names them by index without adding
// any, so items is the final count; pad_ch's 16 gives entries 0..15.
QComboBox* combo(QWidget* parent, const char* name, int x, int y, int w, int h, int items)
{
    auto* box = make<QComboBox>(parent, name, x, y, w, h);
    for (int i = 0; i < items; ++i)
        box->addItem(QString());
    return box;
}

// setWeight runs after setBold, so the numeric weight given here is the one the font keeps.
QFont robotoBold()
{
    QFont font;
    font.setFamily(QStringLiteral("Roboto"));
    font.setBold(true);
    font.setWeight(75);
    return font;
}

// The picture under the pads; the declaration ends in a full-width semicolon. Every
// widget inside the body is see-through, so the picture shows between the pads.
const char* const kBodySheet =
    "#m_body{border-image:url(:/Resources/Pic/pavpad-pocket.png)\xEF\xBC\x9B}\n"
    "QWidget{\n"
    "\tbackground-color: rgba(0,0,0,0);\n"
    "}\n"
    "QPushButton{background-color:rgba(53, 53, 53, 100);}\n"
    "QPushButton:checked{\n"
    "\tbackground-color: #0664c3;\n"
    "\tcolor: white;\n"
    "}\n"
    "QPushButton:checked:hover{\n"
    "\tbackground-color: #0070e0;\n"
    "}\n"
    "QPushButton:disabled{\n"
    "\tcolor: #8f8f8f;\n"
    "\tbackground-color: #353535;\n"
    "\tborder-style: transparent;\n"
    "}\n"
    "QPushButton:flat{\n"
    "\tbackground-color: transparent;\n"
    "\tcolor: #c0c0c0;\n"
    "\tborder-style: transparent;\n"
    "}\n"
    "QPushButton:flat:hover{\n"
    "\tcolor: white;\n"
    "\tbackground-color: #353535;\n"
    "}\n"
    "QPushButton:flat:disabled{\n"
    "\tcolor: #575757;\n"
    "}\n";

// Set on w_pad, the pads' direct parent: pads stay transparent with a 5px rounded border, and a
// disabled pad's border becomes fully transparent as well.
const char* const kPadAreaSheet =
    "QPushButton{\n"
    "\tbackground-color: rgba(0,0,0,0);\n"
    "\tborder-color: rgba(0,0,0,1);\n"
    "\tborder-radius: 5px;\n"
    "}\n"
    "QPushButton:disabled{\n"
    "\tbackground-color: rgba(0,0,0,0);\n"
    "\tborder-color: rgba(0,0,0,0);\n"
    "}\n";

// A bare declaration with no selector, so it styles only the widget it is set on; the loop at the
// end of setupUi puts it on each bar button.
const char* const kBarButtonSheet = "background-color: #353535;";

} // namespace

// Creates the widgets in the order their members are declared. Where sibling rectangles overlap,
// the later one draws on top. Each member pointer is set only here, so this must run before
// anything reads them.
void Ui_PavPadMin::setupUi(QDialog* dialog)
{
    // A name the caller already gave the dialog is kept.
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("PavPadMin"));
    // Every rectangle below is laid out for this 1010 by 650 size, and no layout resizes them.
    dialog->resize(1010, 650);
    dialog->setStyleSheet(Theme::styleSheet(Theme::Sheet::MonitorTextOnly));

    label_87 = make<QLabel>(dialog, "label_87", 470, 10, 111, 31);
    btn_clearMidiCode = make<QPushButton>(dialog, "btn_clearMidiCode", 870, 10, 121, 31);
    btn_clearMidiCode->setCursor(QCursor(Qt::PointingHandCursor));
    // The monitor runs from x 470 to 991 (470 + 521), the same right edge as the Clear button and
    // the group boxes of the right column.
    txtEdit_midiCodeView = make<QPlainTextEdit>(dialog, "txtEdit_midiCodeView", 470, 40, 521, 211);

    // The body is 450 square; w_pad is inset 25 on each side (25 + 400 + 25 = 450).
    m_body = make<QWidget>(dialog, "m_body", 10, 10, 450, 450);
    // fromUtf8 because kBodySheet holds a multi-byte UTF-8 character, which fromLatin1 would turn
    // into several separate characters.
    m_body->setStyleSheet(QString::fromUtf8(kBodySheet));
    w_pad = make<QWidget>(m_body, "w_pad", 25, 25, 400, 400);
    w_pad->setStyleSheet(QString::fromLatin1(kPadAreaSheet));
    // Bottom row pads 1..4, top row 13..16; the rows are not evenly spaced.
    const auto pad = [this](const char* name, int column, int y, int h) {
        // Column c starts at x 8 + 100c, that is 8, 108, 208 or 308; at width 85 the last column
        // ends at 393, inside w_pad's 400.
        return make<QPushButton>(w_pad, name, 8 + 100 * column, y, 85, h);
    };
    // Creation order sets focus and stacking, not pad numbers: pad_3 is created third though it
    // sits in the bottom row, column 2. Code that needs pads by number must go by member or object
    // name.
    pad_13 = pad("pad_13", 0, 10, 85);
    pad_14 = pad("pad_14", 1, 10, 85);
    pad_3 = pad("pad_3", 2, 308, 85);
    pad_15 = pad("pad_15", 2, 10, 85);
    pad_16 = pad("pad_16", 3, 10, 85);
    pad_9 = pad("pad_9", 0, 110, 85);
    pad_10 = pad("pad_10", 1, 110, 85);
    pad_11 = pad("pad_11", 2, 110, 85);
    pad_12 = pad("pad_12", 3, 110, 85);
    pad_5 = pad("pad_5", 0, 210, 84);
    pad_6 = pad("pad_6", 1, 210, 84);
    pad_7 = pad("pad_7", 2, 210, 84);
    pad_8 = pad("pad_8", 3, 210, 84);
    pad_1 = pad("pad_1", 0, 308, 85);
    pad_2 = pad("pad_2", 1, 308, 85);
    pad_4 = pad("pad_4", 3, 308, 85);

    // Some editor fields share space: pad_sys covers the data row from x 60 to 501, and pad_type_2
    // has pad_type_1's exact rectangle. All are created visible, so which of each pair shows is up
    // to the dialog.
    g_pad = make<QGroupBox>(dialog, "g_pad", 470, 470, 521, 161);
    g_pad->setFont(robotoBold());
    pad_data1 = make<QSpinBox>(g_pad, "pad_data1", 60, 80, 61, 30);
    pad_ch = combo(g_pad, "pad_ch", 400, 40, 101, 30, 16);
    lbl_pad2 = make<QLabel>(g_pad, "lbl_pad2", 330, 40, 51, 30);
    pad_data2 = make<QSpinBox>(g_pad, "pad_data2", 270, 80, 61, 30);
    pad_data3 = make<QSpinBox>(g_pad, "pad_data3", 410, 80, 61, 30);
    lbl_pad1 = make<QLabel>(g_pad, "lbl_pad1", 170, 40, 41, 30);
    pad_type_1 = combo(g_pad, "pad_type_1", 220, 40, 101, 30, 5);
    lbl_pad4 = make<QLabel>(g_pad, "lbl_pad4", 210, 80, 51, 30);
    lbl_pad3 = make<QLabel>(g_pad, "lbl_pad3", 10, 80, 41, 30);
    pad_cc = make<QLabel>(g_pad, "pad_cc", 130, 80, 61, 30);
    QFont roboto;
    roboto.setFamily(QStringLiteral("Roboto"));
    pad_cc->setFont(roboto);
    lbl_pad5 = make<QLabel>(g_pad, "lbl_pad5", 350, 80, 51, 30);
    lbl_pad6 = make<QLabel>(g_pad, "lbl_pad6", 140, 120, 41, 31);
    pad_color = make<QPushButton>(g_pad, "pad_color", 190, 120, 61, 30);
    softLed = make<QLabel>(g_pad, "softLed", 10, 120, 51, 30);
    pad_led = make<QSpinBox>(g_pad, "pad_led", 60, 120, 61, 30);
    pad_sys = make<QTextEdit>(g_pad, "pad_sys", 60, 80, 441, 31);
    label_2 = make<QLabel>(g_pad, "label_2", 10, 40, 54, 30);
    pad_mode = combo(g_pad, "pad_mode", 60, 40, 101, 30, 2);
    // Eight entries, one for each control mode byte 1..8; created after pad_type_1, so it draws on
    // top while both are visible.
    pad_type_2 = combo(g_pad, "pad_type_2", 220, 40, 101, 30, 8);

    groupBox_3 = make<QGroupBox>(dialog, "groupBox_3", 470, 320, 521, 141);
    glob_padcurve = combo(groupBox_3, "glob_padcurve", 80, 30, 61, 30, 4);
    label = make<QLabel>(groupBox_3, "label", 10, 30, 65, 30);
    glob_af = make<SwitchButton>(groupBox_3, "glob_af", 90, 90, 60, 30);
    glob_af->setStyleSheet(QStringLiteral("background-color:red"));
    label_16 = make<QLabel>(groupBox_3, "label_16", 10, 90, 71, 30);
    // Seven entries, one per pad bank 0..6.
    glob_oct = combo(groupBox_3, "glob_oct", 260, 30, 61, 30, 7);
    label_9 = make<QLabel>(groupBox_3, "label_9", 180, 30, 61, 30);
    btn_jiaoyan = make<QPushButton>(groupBox_3, "btn_jiaoyan", 280, 100, 221, 31);

    g_pad_2 = make<QGroupBox>(dialog, "g_pad_2", 10, 470, 451, 161);
    g_pad_2->setFont(robotoBold());
    glob_time = combo(g_pad_2, "glob_time", 50, 40, 71, 30, 8);
    label_11 = make<QLabel>(g_pad_2, "label_11", 10, 40, 41, 30);
    glob_tempo = make<QSpinBox>(g_pad_2, "glob_tempo", 200, 40, 61, 30);
    label_14 = make<QLabel>(g_pad_2, "label_14", 150, 40, 41, 30);
    glob_sync = make<SwitchButton>(g_pad_2, "glob_sync", 50, 90, 60, 30);
    glob_sync->setStyleSheet(QStringLiteral("background-color:red"));
    label_13 = make<QLabel>(g_pad_2, "label_13", 10, 90, 31, 31);
    glob_swing = make<QSpinBox>(g_pad_2, "glob_swing", 320, 40, 61, 30);
    label_10 = make<QLabel>(g_pad_2, "label_10", 280, 40, 41, 31);
    glob_latch = make<SwitchButton>(g_pad_2, "glob_latch", 200, 90, 60, 30);
    glob_latch->setStyleSheet(QStringLiteral("background-color:red"));
    label_12 = make<QLabel>(g_pad_2, "label_12", 150, 90, 41, 30);

    // The preset bar fills y 260..308, between the monitor's bottom edge at 251 and groupBox_3 at
    // 320.
    widget = make<QWidget>(dialog, "widget", 470, 260, 521, 48);
    widget->setStyleSheet(QStringLiteral("background-color: #181818;"));
    // Four entries, one per preset 0..3.
    preset = combo(widget, "preset", 10, 10, 101, 30, 4);
    preset->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0);"));
    btn_save = make<QPushButton>(widget, "btn_save", 130, 10, 71, 31);
    btn_export = make<QPushButton>(widget, "btn_export", 210, 10, 71, 31);
    btn_import = make<QPushButton>(widget, "btn_import", 290, 10, 81, 31);
    btn_reset = make<QPushButton>(widget, "btn_reset", 380, 10, 71, 31);
    for (QPushButton* b : {btn_save, btn_export, btn_import, btn_reset}) {
        b->setCursor(QCursor(Qt::PointingHandCursor));
        b->setStyleSheet(QString::fromLatin1(kBarButtonSheet));
    }

    // Texts come after every widget exists, since retranslateUi touches each member; slots are
    // connected last so every named child is there to match.
    retranslateUi(dialog);
    QMetaObject::connectSlotsByName(dialog);
}

// Only sets texts and adds no widgets or entries, so running it again is harmless. Every string
// uses the context "PavPadMin", so translations are looked up under that name whichever dialog
// hosts the form.
void Ui_PavPadMin::retranslateUi(QDialog* dialog)
{
    // Stops at the shorter list: a text past the combo's count is dropped, and an entry past the
    // texts stays blank. glob_oct's 7 entries take 7 texts, one each.
    const auto fill = [](QComboBox* box, const QStringList& items) {
        for (int i = 0; i < items.size() && i < box->count(); ++i)
            box->setItemText(i, items.at(i));
    };

    dialog->setWindowTitle(QCoreApplication::translate("PavPadMin", "Pav-Pad"));
    label_87->setText(QCoreApplication::translate("PavPadMin", "Midi Code "));
    btn_clearMidiCode->setText(QCoreApplication::translate("PavPadMin", "Clear"));
    for (QPushButton* p : {pad_13, pad_14, pad_3, pad_15, pad_16, pad_9, pad_10, pad_11, pad_12, pad_5, pad_6,
                           pad_7, pad_8, pad_1, pad_2, pad_4})
        p->setText(QString());

    g_pad->setTitle(QCoreApplication::translate("PavPadMin", "Pad[1]"));
    fill(pad_ch, {
        QCoreApplication::translate("PavPadMin", "Channel 1"),
        QCoreApplication::translate("PavPadMin", "Channel 2"),
        QCoreApplication::translate("PavPadMin", "Channel 3"),
        QCoreApplication::translate("PavPadMin", "Channel 4"),
        QCoreApplication::translate("PavPadMin", "Channel 5"),
        QCoreApplication::translate("PavPadMin", "Channel 6"),
        QCoreApplication::translate("PavPadMin", "Channel 7"),
        QCoreApplication::translate("PavPadMin", "Channel 8"),
        QCoreApplication::translate("PavPadMin", "Channel 9"),
        QCoreApplication::translate("PavPadMin", "Channel 10"),
        QCoreApplication::translate("PavPadMin", "Channel 11"),
        QCoreApplication::translate("PavPadMin", "Channel 12"),
        QCoreApplication::translate("PavPadMin", "Channel 13"),
        QCoreApplication::translate("PavPadMin", "Channel 14"),
        QCoreApplication::translate("PavPadMin", "Channel 15"),
        QCoreApplication::translate("PavPadMin", "Channel 16")
    });
    lbl_pad2->setText(QCoreApplication::translate("PavPadMin", "Channel"));
    lbl_pad1->setText(QCoreApplication::translate("PavPadMin", "Type"));
    fill(pad_type_1, {
        QCoreApplication::translate("PavPadMin", "Note"),
        QCoreApplication::translate("PavPadMin", "CC Toggle"),
        QCoreApplication::translate("PavPadMin", "Momentary"),
        QCoreApplication::translate("PavPadMin", "Program"),
        QCoreApplication::translate("PavPadMin", "Custom")
    });
    lbl_pad4->setText(QCoreApplication::translate("PavPadMin", "Min"));
    lbl_pad3->setText(QCoreApplication::translate("PavPadMin", "CC"));
    pad_cc->setText(QCoreApplication::translate("PavPadMin", "Undefine"));
    lbl_pad5->setText(QCoreApplication::translate("PavPadMin", "Max"));
    lbl_pad6->setText(QCoreApplication::translate("PavPadMin", "Color"));
    pad_color->setText(QString());
    softLed->setText(QCoreApplication::translate("PavPadMin", "Led"));
    label_2->setText(QCoreApplication::translate("PavPadMin", "Mode"));
    fill(pad_mode, {
        QCoreApplication::translate("PavPadMin", "Pad"),
        QCoreApplication::translate("PavPadMin", "Control")
    });
    fill(pad_type_2, {
        QCoreApplication::translate("PavPadMin", "Note repeat"),
        QCoreApplication::translate("PavPadMin", "Rate+"),
        QCoreApplication::translate("PavPadMin", "Rate-"),
        QCoreApplication::translate("PavPadMin", "swing+"),
        QCoreApplication::translate("PavPadMin", "swing-"),
        QCoreApplication::translate("PavPadMin", "Pad bank+"),
        QCoreApplication::translate("PavPadMin", "Pad bank-"),
        QCoreApplication::translate("PavPadMin", "Latch")
    });

    groupBox_3->setTitle(QCoreApplication::translate("PavPadMin", "Globe"));
    fill(glob_padcurve, {
        QCoreApplication::translate("PavPadMin", "1"),
        QCoreApplication::translate("PavPadMin", "2"),
        QCoreApplication::translate("PavPadMin", "3"),
        QCoreApplication::translate("PavPadMin", "4")
    });
    label->setText(QCoreApplication::translate("PavPadMin", "PadCurve"));
    label_16->setText(QCoreApplication::translate("PavPadMin", "Aftertouch"));
    fill(glob_oct, {
        QCoreApplication::translate("PavPadMin", "1"),
        QCoreApplication::translate("PavPadMin", "2"),
        QCoreApplication::translate("PavPadMin", "3"),
        QCoreApplication::translate("PavPadMin", "4"),
        QCoreApplication::translate("PavPadMin", "5"),
        QCoreApplication::translate("PavPadMin", "6"),
        QCoreApplication::translate("PavPadMin", "7")
    });
    label_9->setText(QCoreApplication::translate("PavPadMin", "Pad Bank"));
    btn_jiaoyan->setText(QCoreApplication::translate("PavPadMin", "Pad Calibration Mode"));

    g_pad_2->setTitle(QCoreApplication::translate("PavPadMin", "Note Repeat"));
    fill(glob_time, {
        QCoreApplication::translate("PavPadMin", "1/4"),
        QCoreApplication::translate("PavPadMin", "1/4T"),
        QCoreApplication::translate("PavPadMin", "1/8"),
        QCoreApplication::translate("PavPadMin", "1/8T"),
        QCoreApplication::translate("PavPadMin", "1/16"),
        QCoreApplication::translate("PavPadMin", "1/16T"),
        QCoreApplication::translate("PavPadMin", "1/32"),
        QCoreApplication::translate("PavPadMin", "1/32T")
    });
    label_11->setText(QCoreApplication::translate("PavPadMin", "Time"));
    label_14->setText(QCoreApplication::translate("PavPadMin", "Tempo"));
    label_13->setText(QCoreApplication::translate("PavPadMin", "Sync"));
    label_10->setText(QCoreApplication::translate("PavPadMin", "Swing"));
    label_12->setText(QCoreApplication::translate("PavPadMin", "Latch"));

    fill(preset, {
        QCoreApplication::translate("PavPadMin", "Presets 1"),
        QCoreApplication::translate("PavPadMin", "Presets 2"),
        QCoreApplication::translate("PavPadMin", "Presets 3"),
        QCoreApplication::translate("PavPadMin", "Presets 4")
    });
    btn_save->setText(QCoreApplication::translate("PavPadMin", "Save "));
    // The HTML markup is part of the translated string, so a translation has to keep it.
    btn_save->setToolTip(QCoreApplication::translate(
        "PavPadMin",
        "<html><head/><body><p><span style=\" font-weight:700;\">Persist Settings to the device so that</span></p>"
        "<p><span style=\" font-weight:700;\">the current Settings remain after it shuts</span></p>"
        "<p><span style=\" font-weight:700;\">down This saves all presets instead of the</span></p>"
        "<p><span style=\" font-weight:700;\">currently selected preset</span></p></body></html>"));
    btn_export->setText(QCoreApplication::translate("PavPadMin", "Export"));
    btn_import->setText(QCoreApplication::translate("PavPadMin", "Import"));
    btn_reset->setText(QCoreApplication::translate("PavPadMin", "Reset"));
}
