// The form of the pocket and mini pad editors, set up on a bare dialog: the widget tree,
// the item lists (their order is the device's coding), rectangles, texts and sheets.
#include "PavPadMinForm.h"

#include "StyleSheet.h"
#include "SwitchButton.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

// Qt Test fixture for the generated pad form. Each slot builds its own QDialog and Ui_PavPadMin,
// so no state carries over between slots. Each *_data slot supplies the rows for the slot of the
// same name, which then runs once per row.
class TestPavPadMinForm : public QObject
{
    Q_OBJECT

private slots:
    void objectName();
    void widgetTree();
    void comboItems_data();
    void comboItems();
    void padSelectors();
    void rectangles_data();
    void rectangles();
    void textsAndDefaults();
    void sheets();
};

void TestPavPadMinForm::objectName()
{
    QDialog bare;
    Ui_PavPadMin ui;
    ui.setupUi(&bare);
    QCOMPARE(bare.objectName(), QString("PavPadMin"));
    // setupUi also fixes the dialog's size and title, so the dialogs built on this form start at
    // 1010 x 650.
    QCOMPARE(bare.size(), QSize(1010, 650));
    QCOMPARE(bare.windowTitle(), QString("Pav-Pad"));

    // A dialog that already has a name keeps it after setupUi, so one form can back dialogs that
    // carry their own names.
    QDialog named;
    named.setObjectName("NivoPadMin");
    Ui_PavPadMin other;
    other.setupUi(&named);
    QCOMPARE(named.objectName(), QString("NivoPadMin"));
}

// 66 widgets of the listed kinds, each findable by its name, in creation order per parent.
void TestPavPadMinForm::widgetTree()
{
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // An empty name with recursive search returns every descendant widget, including unnamed ones
    // that other widgets create inside themselves.
    const QList<QWidget*> all = d.findChildren<QWidget*>(QString(), Qt::FindChildrenRecursively);
    int pushButtons = 0, labels = 0, combos = 0, spins = 0, groups = 0, switches = 0;
    for (QWidget* w : all) {
        // Push buttons and labels count only when named, so unnamed helper widgets made inside
        // other widgets cannot change the totals.
        pushButtons += qobject_cast<QPushButton*>(w) && !w->objectName().isEmpty() ? 1 : 0;
        labels += qobject_cast<QLabel*>(w) && !w->objectName().isEmpty() ? 1 : 0;
        combos += qobject_cast<QComboBox*>(w) ? 1 : 0;
        spins += qobject_cast<QSpinBox*>(w) ? 1 : 0;
        groups += qobject_cast<QGroupBox*>(w) ? 1 : 0;
        switches += qobject_cast<SwitchButton*>(w) ? 1 : 0;
    }
    QCOMPARE(pushButtons, 23);
    QCOMPARE(labels, 18);
    QCOMPARE(combos, 8);
    QCOMPARE(spins, 6);
    QCOMPARE(groups, 3);
    QCOMPARE(switches, 3);
    QCOMPARE(d.findChildren<QTextEdit*>().size(), 1);
    QCOMPARE(d.findChildren<QPlainTextEdit*>().size(), 1);

    // Each control's parent is the container its geometry is measured from, so these checks anchor
    // the parent-relative rectangles in rectangles().
    QCOMPARE(ui.w_pad->parentWidget(), ui.m_body);
    QCOMPARE(ui.pad_sys->parentWidget(), ui.g_pad);
    QCOMPARE(ui.glob_oct->parentWidget(), ui.groupBox_3);
    QCOMPARE(ui.glob_latch->parentWidget(), ui.g_pad_2);
    QCOMPARE(ui.btn_reset->parentWidget(), ui.widget);
    // Created later lies above: the control list over the type list, the message box last.
    const QObjectList inPad = ui.g_pad->children();
    QVERIFY(inPad.indexOf(ui.pad_type_2) > inPad.indexOf(ui.pad_type_1));
    QVERIFY(inPad.indexOf(ui.pad_sys) > inPad.indexOf(ui.pad_data3));
    const QObjectList pads = ui.w_pad->children();
    // Creation order does not follow the pad numbers: pad_3 is the third child created in w_pad
    // and pad_4 the sixteenth.
    QCOMPARE(pads.indexOf(ui.pad_3), 2);
    QCOMPARE(pads.indexOf(ui.pad_4), 15);
}

void TestPavPadMinForm::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QStringList channels;
    // Builds "Channel 1" to "Channel 16", so index 0 is Channel 1.
    for (int i = 1; i <= 16; ++i)
        channels << QString("Channel %1").arg(i);
    QTest::newRow("pad_ch") << "pad_ch" << channels;
    QTest::newRow("pad_type_1") << "pad_type_1" << QStringList{"Note", "CC Toggle", "Momentary", "Program", "Custom"};
    QTest::newRow("pad_mode") << "pad_mode" << QStringList{"Pad", "Control"};
    // Inserting or reordering an item shifts the index of every later item, and the row then
    // fails.
    QTest::newRow("pad_type_2") << "pad_type_2"
                                << QStringList{"Note repeat", "Rate+", "Rate-", "swing+", "swing-", "Pad bank+",
                                               "Pad bank-", "Latch"};
    QTest::newRow("glob_padcurve") << "glob_padcurve" << QStringList{"1", "2", "3", "4"};
    QTest::newRow("glob_oct") << "glob_oct" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("glob_time") << "glob_time"
                               << QStringList{"1/4", "1/4T", "1/8", "1/8T", "1/16", "1/16T", "1/32", "1/32T"};
    QTest::newRow("preset") << "preset" << QStringList{"Presets 1", "Presets 2", "Presets 3", "Presets 4"};
}

void TestPavPadMinForm::comboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // findChild searches recursively by object name. The QVERIFY stops the row if a box was
    // renamed, before the null pointer is used.
    auto* box = d.findChild<QComboBox*>(name);
    QVERIFY(box);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    QCOMPARE(texts, items);
    // After setup the first item is selected in every list.
    QCOMPARE(box->currentIndex(), 0);
}

// A 4 x 4 grid, pads 1..4 at the bottom; the third row is 84 high and the bottom row starts at 308.
void TestPavPadMinForm::padSelectors()
{
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // Indexed by row = (n - 1) / 4, so pads 1 to 4 take 308 and pads 13 to 16 take 10.
    const int rowY[4] = {308, 210, 110, 10};
    for (int n = 1; n <= 16; ++n) {
        auto* pad = d.findChild<QPushButton*>(QString("pad_%1").arg(n));
        QVERIFY(pad);
        const int row = (n - 1) / 4;
        const int column = (n - 1) % 4;
        // For example, pad 6 gives row 1 and column 1, so QRect(108, 210, 85, 84); only row 1
        // (pads 5 to 8) is 84 high.
        QCOMPARE(pad->geometry(), QRect(8 + 100 * column, rowY[row], 85, row == 1 ? 84 : 85));
        QVERIFY(pad->text().isEmpty());
    }
    QVERIFY(ui.pad_color->text().isEmpty());
}

void TestPavPadMinForm::rectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("monitor") << "txtEdit_midiCodeView" << QRect(470, 40, 521, 211);
    QTest::newRow("body") << "m_body" << QRect(10, 10, 450, 450);
    QTest::newRow("pad area") << "w_pad" << QRect(25, 25, 400, 400);
    QTest::newRow("pad editor") << "g_pad" << QRect(470, 470, 521, 161);
    QTest::newRow("global") << "groupBox_3" << QRect(470, 320, 521, 141);
    QTest::newRow("note repeat") << "g_pad_2" << QRect(10, 470, 451, 161);
    QTest::newRow("preset bar") << "widget" << QRect(470, 260, 521, 48);
    // pad_sys and pad_type_2 are children of g_pad, so their coordinates are relative to g_pad,
    // not to the dialog.
    QTest::newRow("message covers the data row") << "pad_sys" << QRect(60, 80, 441, 31);
    QTest::newRow("control list on the type list") << "pad_type_2" << QRect(220, 40, 101, 30);
    QTest::newRow("calibration") << "btn_jiaoyan" << QRect(280, 100, 221, 31);
    QTest::newRow("import") << "btn_import" << QRect(290, 10, 81, 31);
    QTest::newRow("tempo") << "glob_tempo" << QRect(200, 40, 61, 30);
}

void TestPavPadMinForm::rectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // Any widget kind matches by name, and geometry() is relative to the widget's parent.
    auto* w = d.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

void TestPavPadMinForm::textsAndDefaults()
{
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // Trailing spaces are part of the stored text and must match exactly.
    QCOMPARE(ui.label_87->text(), QString("Midi Code "));
    QCOMPARE(ui.btn_save->text(), QString("Save "));
    QCOMPARE(ui.groupBox_3->title(), QString("Globe"));
    QCOMPARE(ui.g_pad_2->title(), QString("Note Repeat"));
    QCOMPARE(ui.g_pad->title(), QString("Pad[1]"));
    QCOMPARE(ui.label->text(), QString("PadCurve"));
    QCOMPARE(ui.pad_cc->text(), QString("Undefine"));
    QCOMPARE(ui.label_9->text(), QString("Pad Bank"));
    // The tooltip is compared as the full rich-text markup, so any change to the form's HTML fails
    // this check, even one that looks the same on screen.
    QCOMPARE(ui.btn_save->toolTip(),
             QString("<html><head/><body><p><span style=\" font-weight:700;\">Persist Settings to the device so "
                     "that</span></p><p><span style=\" font-weight:700;\">the current Settings remain after it "
                     "shuts</span></p><p><span style=\" font-weight:700;\">down This saves all presets instead of "
                     "the</span></p><p><span style=\" font-weight:700;\">currently selected preset</span></p>"
                     "</body></html>"));
    // Every spin box must have the range 0 to 99 and start at 0; widgetTree checks that there are
    // six of them.
    for (QSpinBox* sb : d.findChildren<QSpinBox*>()) {
        QCOMPARE(sb->minimum(), 0);
        QCOMPARE(sb->maximum(), 99);
        QCOMPARE(sb->value(), 0);
    }
    // Nothing hidden by the form: the dialogs decide.
    QVERIFY(!ui.pad_type_2->isHidden() && !ui.pad_sys->isHidden() && !ui.pad_type_1->isHidden());
    QVERIFY(ui.g_pad->font().bold());
    QCOMPARE(ui.g_pad_2->font().family(), QString("Roboto"));
    QVERIFY(!ui.groupBox_3->font().bold());
    QCOMPARE(ui.btn_export->cursor().shape(), Qt::PointingHandCursor);
}

void TestPavPadMinForm::sheets()
{
    QDialog d;
    Ui_PavPadMin ui;
    ui.setupUi(&d);
    // The dialog's own sheet must equal the theme's MonitorTextOnly entry, so changing either one
    // means updating the other.
    QCOMPARE(d.styleSheet(), Theme::styleSheet(Theme::Sheet::MonitorTextOnly));
    // The picture rule ends in a full-width semicolon.
    QVERIFY(ui.m_body->styleSheet().startsWith(
        QString::fromUtf8("#m_body{border-image:url(:/Resources/Pic/pavpad-pocket.png)\xEF\xBC\x9B}")));
    QVERIFY(ui.w_pad->styleSheet().contains("border-radius: 5px"));
    QCOMPARE(ui.glob_af->styleSheet(), QString("background-color:red"));
    QCOMPARE(ui.btn_reset->styleSheet(), QString("background-color: #353535;"));
}

// QTEST_MAIN with widgets creates a QApplication, which the dialogs need.
QTEST_MAIN(TestPavPadMinForm)
#include "tst_pavpadminform.moc"
