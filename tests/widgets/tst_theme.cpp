// The theme table, its sheet variants, the compiled-in sheets, and what Qt makes of them.
#include "StyleSheet.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

using Theme::Sheet;

// Registers Theme::Sheet with the meta-type system so it can be a QTest column and a QFETCH
// target.
Q_DECLARE_METATYPE(Theme::Sheet)

namespace {

// Lists each rule's first selector in table order, so index i is rule i + 1 in the one-based
// numbering the comments use; first() needs every rule to have at least one selector.
QStringList firstSelectors(const QVector<Theme::Rule>& rules)
{
    QStringList out;
    for (const Theme::Rule& r : rules)
        out << r.selectors.first();
    return out;
}

// Splits a sheet text back into (selector group, declaration block) pairs.
QVector<QPair<QString, QString>> parse(const QString& sheet)
{
    QVector<QPair<QString, QString>> out;
    // Group 1 takes everything up to a '{' and group 2 the block up to its '}', so only flat
    // sheets without nested braces split cleanly; simplified() turns "QLineEdit,\nQComboBox" into
    // "QLineEdit, QComboBox" to match a join with ", ".
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    auto it = rule.globalMatch(sheet);
    while (it.hasNext()) {
        const auto m = it.next();
        out.append({m.captured(1).simplified(), m.captured(2)});
    }
    return out;
}

QColor sample(QWidget* w, QPoint at)
{
    // Renders the widget into an image and reads one pixel; the point is in the widget's own
    // coordinates.
    return w->grab().toImage().pixelColor(at);
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void tableHas97Rules();
    void variants_data();
    void variants();
    void quotedRulesAppear_data();
    void quotedRulesAppear();
    void textParsesBackToTheTable_data();
    void textParsesBackToTheTable();
    void compiledSheetsAreGenerated_data();
    void compiledSheetsAreGenerated();
    void iconsNamedBySheetExist();

    void disabledEditorsInDialogSheet_data();
    void disabledEditorsInDialogSheet();
    void labelsAndMonitorView();
    void checkedButton();
};

void TestTheme::tableHas97Rules()
{
    const auto& rules = Theme::rules();
    QCOMPARE(rules.size(), 97);
    for (const Theme::Rule& r : rules) {
        QVERIFY(!r.selectors.isEmpty());
        QVERIFY(!r.declarations.isEmpty());
        for (const QString& d : r.declarations)
            QVERIFY2(!d.contains(QLatin1Char(';')), qPrintable(d));
    }
    // a later rule of equal weight wins: labels (17) come after QWidget (5) and QFrame (7)
    const QStringList sel = firstSelectors(rules);
    // Zero-based: index 16 is rule 17, 4 is rule 5, 6 is rule 7.
    QCOMPARE(sel.indexOf(QStringLiteral("QLabel")), 16);
    QCOMPARE(sel.indexOf(QStringLiteral("QWidget")), 4);
    QCOMPARE(sel.indexOf(QStringLiteral("QFrame")), 6);
}

void TestTheme::variants_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("hasRule19");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Application and MainWindow drop rule 19 (97 - 1 = 96); Dialog keeps all 97; MonitorText adds
    // #txtEdit_midiCodeView as second rule (98); MonitorTextOnly puts it in place of rule 1, so 97
    // - 1 + 1 = 97.
    QTest::newRow("application") << Sheet::Application << 96 << false << "#m_midiCodeView" << "*";
    QTest::newRow("main window") << Sheet::MainWindow << 96 << false << "#m_midiCodeView" << "*";
    QTest::newRow("dialog") << Sheet::Dialog << 97 << true << "#m_midiCodeView" << "*";
    QTest::newRow("monitor text") << Sheet::MonitorText << 98 << true << "#m_midiCodeView" << "#txtEdit_midiCodeView";
    QTest::newRow("monitor text only") << Sheet::MonitorTextOnly << 97 << true << "#txtEdit_midiCodeView" << "*";
}

void TestTheme::variants()
{
    QFETCH(Sheet, sheet);
    QFETCH(int, count);
    QFETCH(bool, hasRule19);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const QVector<Theme::Rule> rules = Theme::rules(sheet);
    QCOMPARE(rules.size(), count);
    QCOMPARE(rules.at(0).selectors.first(), first);
    QCOMPARE(rules.at(1).selectors.first(), second);
    const QStringList sel = firstSelectors(rules);
    QCOMPARE(sel.contains(QStringLiteral("QLineEdit:disabled")), hasRule19);

    // every other rule is the table's own, in the table's order
    const QVector<Theme::Rule>& table = Theme::rules();
    // t walks the table in step with the variant, so a rule out of order or absent from the table
    // runs t past the end.
    int t = 0;
    for (const Theme::Rule& r : rules) {
        // The monitor-text rule is not in the table; for MonitorText it leaves t alone, since rule
        // 1 came just before it and rule 2 still follows.
        if (r.selectors.first() == QLatin1String("#txtEdit_midiCodeView")) {
            QCOMPARE(r.declarations, QStringList{QStringLiteral("background-color: #000000")});
            if (sheet == Sheet::MonitorTextOnly)
                ++t;  // stands in place of rule 1
            continue;
        }
        while (t < table.size() && table.at(t).selectors != r.selectors)
            ++t;  // skipped rules (19)
        // When no later table rule has these selectors t reaches the table size, and the message
        // names the selectors.
        QVERIFY2(t < table.size(), qPrintable(r.selectors.join(',')));
        if (sheet == Sheet::Application && t == 30) {
            // rule 31 with its two declarations the other way round
            QCOMPARE(r.declarations, (QStringList{"color: white", "background-color: #0664c3"}));
        } else {
            QCOMPARE(r.declarations, table.at(t).declarations);
        }
        ++t;
    }
}

void TestTheme::quotedRulesAppear_data()
{
    QTest::addColumn<QString>("needle");
    // The needles fix the exact layout: four-space indents, a line break after '{' and before '}',
    // and each declaration's own spacing, such as "background-color:#000000" with no blank.
    QTest::newRow("monitor") << "#m_midiCodeView {\n    background-color:#000000;\n}";
    QTest::newRow("font size") << "* {\n    font-size:14px;\n}";
    QTest::newRow("roboto") << "QWidget {\n    background-color: #242424;\n    color: white;\n    font-family: \"Roboto\";\n}";
    QTest::newRow("labels") << "QLabel {\n    color: #c0c0c0;\n    background-color: transparent;\n}";
    QTest::newRow("editors") << "QLineEdit,\nQComboBox,\nQSpinBox,\nQDoubleSpinBox {\n    color: #c0c0c0;\n"
                                "    background-color: black;\n    height: 20px;\n    padding-left: 6px;\n"
                                "    border-radius: 3px;\n    border: 1px solid #353535;\n}";
    QTest::newRow("corner button") << "QTableWidget QTableCornerButton::section {\n    background-color: #2f2f2f;\n}";
    QTest::newRow("progress") << "border-image: url(:/Resources/Icons/progress-pattern.svg) 0 0 0 0 repeat repeat;";
    QTest::newRow("tab width") << "QTabBar::tab:bottom,\nQTabBar::tab:top {\n    min-width: 60px;\n}";
    QTest::newRow("dock") << "titlebar-normal-icon: url();";
    QTest::newRow("last rule") << "QToolBox::tab:selected {\n    image: url(:/Resources/Icons/triangle-down.svg);\n}";
}

void TestTheme::quotedRulesAppear()
{
    QFETCH(QString, needle);
    for (Sheet s : Theme::allSheets()) {
        // MonitorTextOnly has no #m_midiCodeView rule, so only that needle is skipped for it.
        if (s == Sheet::MonitorTextOnly && needle.startsWith(QLatin1String("#m_midiCodeView")))
            continue;
        QVERIFY2(Theme::styleSheet(s).contains(needle), qPrintable(Theme::fileName(s)));
    }
}

void TestTheme::textParsesBackToTheTable_data()
{
    QTest::addColumn<Sheet>("sheet");
    for (Sheet s : Theme::allSheets())
        QTest::newRow(qPrintable(Theme::fileName(s))) << s;
}

void TestTheme::textParsesBackToTheTable()
{
    QFETCH(Sheet, sheet);
    const auto blocks = parse(Theme::styleSheet(sheet));
    const QVector<Theme::Rule> rules = Theme::rules(sheet);
    // Equal counts mean the regular expression found one block per rule; the loop then checks them
    // pairwise in order.
    QCOMPARE(blocks.size(), rules.size());
    for (int i = 0; i < rules.size(); ++i) {
        QCOMPARE(blocks.at(i).first, rules.at(i).selectors.join(QStringLiteral(", ")));
        QStringList decls;
        // Splitting "\n    color: white;\n" gives "\n    color: white" and "\n"; trimming keeps
        // "color: white" and drops the blank tail.
        for (const QString& d : blocks.at(i).second.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!d.trimmed().isEmpty())
                decls << d.trimmed();
        QCOMPARE(decls, rules.at(i).declarations);
    }
    // the blank inside rule 19's last selector is kept
    if (sheet != Sheet::Application && sheet != Sheet::MainWindow)
        QVERIFY(Theme::styleSheet(sheet).contains(QStringLiteral("QDoubleSpinBox :disabled {")));
}

void TestTheme::compiledSheetsAreGenerated_data()
{
    textParsesBackToTheTable_data();
}

void TestTheme::compiledSheetsAreGenerated()
{
    QFETCH(Sheet, sheet);
    // The resource copy must equal the generated text exactly, so a change to the table needs the
    // compiled-in .qss files generated again.
    QFile f(Theme::resourcePath(sheet));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    QCOMPARE(QString::fromUtf8(f.readAll()), Theme::styleSheet(sheet));
    QCOMPARE(Theme::resourcePath(Sheet::Application), QStringLiteral(":/Resources/Qss/main.qss"));
}

void TestTheme::iconsNamedBySheetExist()
{
    // Captures a path that starts with ':' up to the ')', so an empty "url()" as in the dock rule
    // yields nothing.
    static const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
    // A set, so a path named by several rules counts once toward the 15.
    QSet<QString> seen;
    auto it = url.globalMatch(Theme::styleSheet(Sheet::Dialog));
    while (it.hasNext())
        seen.insert(it.next().captured(1));
    QCOMPARE(seen.size(), 15);
    for (const QString& path : qAsConst(seen)) {
        QFile f(path);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray svg = f.readAll();
        QVERIFY2(svg.contains("<svg") && svg.contains("viewBox=\"0 0 "), qPrintable(path));
        // The progress pattern's viewBox is 159 by 40; every other icon's is 100 by 100.
        QVERIFY2(svg.contains(path.contains("progress") ? "viewBox=\"0 0 159 40\"" : "viewBox=\"0 0 100 100\""),
                 qPrintable(path));
        // hover variants are the same shape in white
        if (path.endsWith(QLatin1String("-white.svg"))) {
            QVERIFY(svg.contains("#ffffff"));
            // Drops "-white" from the name, so name-white.svg leads to name.svg.
            QFile plain(QString(path).replace(QStringLiteral("-white.svg"), QStringLiteral(".svg")));
            QVERIFY(plain.open(QIODevice::ReadOnly));
            // With #ffffff swapped for #c0c0c0 the white file must equal the plain one, so the two
            // may differ only where that colour appears.
            QCOMPARE(QString::fromUtf8(svg).replace(QStringLiteral("#ffffff"), QStringLiteral("#c0c0c0")),
                     QString::fromUtf8(plain.readAll()));
        }
    }
}

// --- what Qt's style sheet engine makes of the sheets ----------------------------------------

void TestTheme::disabledEditorsInDialogSheet_data()
{
    QTest::addColumn<Sheet>("sheet");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("border");
    // Enabled editors take rule 18, a black ground with a #353535 border; disabled ones under rule
    // 19 swap the two colours.
    QTest::newRow("dialog, enabled") << Sheet::Dialog << true << QColor(Qt::black) << QColor("#353535");
    QTest::newRow("dialog, disabled") << Sheet::Dialog << false << QColor("#353535") << QColor(Qt::black);
    QTest::newRow("monitor text, disabled") << Sheet::MonitorText << false << QColor("#353535") << QColor(Qt::black);
    // without rule 19 a disabled editor keeps rule 18's look
    QTest::newRow("main window, disabled") << Sheet::MainWindow << false << QColor(Qt::black) << QColor("#353535");
}

void TestTheme::disabledEditorsInDialogSheet()
{
    QFETCH(Sheet, sheet);
    QFETCH(bool, enabled);
    QFETCH(QColor, background);
    QFETCH(QColor, border);
    QDialog dialog;
    dialog.setStyleSheet(Theme::styleSheet(sheet));
    dialog.resize(300, 200);
    auto* spin = new QSpinBox(&dialog);
    spin->setGeometry(10, 10, 200, 30);
    auto* combo = new QComboBox(&dialog);
    combo->setGeometry(10, 60, 200, 30);
    // One empty item so the box draws no text over the sampled pixels.
    combo->addItem(QString());
    spin->setEnabled(enabled);
    combo->setEnabled(enabled);
    spin->setSpecialValueText(QStringLiteral(" "));  // no digits over the sampled pixels
    dialog.show();
    // Waits until the dialog is on screen so the sheet has been applied before grab() paints.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (QWidget* w : {static_cast<QWidget*>(spin), static_cast<QWidget*>(combo)}) {
        // (60, 15) is the middle row of the 30-pixel-tall widget, (60, 0) its top row, where the
        // 1-pixel border lies.
        QCOMPARE(sample(w, QPoint(60, 15)), background);
        QCOMPARE(sample(w, QPoint(60, 0)), border);
    }
}

void TestTheme::labelsAndMonitorView()
{
    QDialog dialog;
    dialog.setStyleSheet(Theme::styleSheet(Sheet::Dialog));
    dialog.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("x"), &dialog);
    label->setGeometry(10, 10, 100, 30);
    auto* monitor = new QPlainTextEdit(&dialog);
    monitor->setObjectName(QStringLiteral("m_midiCodeView"));
    monitor->setGeometry(10, 50, 200, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Qt's sheet engine writes the colour into the label's palette, so it can be read without
    // painting.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor("#c0c0c0"));
    // transparent label over the #242424 window
    QCOMPARE(sample(&dialog, QPoint(100, 35)), QColor("#242424"));
    // In the monitor's own coordinates; the view named m_midiCodeView is painted black by rule 1.
    QCOMPARE(sample(monitor, QPoint(100, 50)), QColor(Qt::black));
}

void TestTheme::checkedButton()
{
    QDialog dialog;
    dialog.setStyleSheet(Theme::styleSheet(Sheet::Dialog));
    auto* button = new QPushButton(&dialog);
    button->setCheckable(true);
    button->setChecked(true);
    button->setGeometry(10, 10, 100, 30);
    auto* disabled = new QPushButton(QStringLiteral("x"), &dialog);
    disabled->setEnabled(false);
    disabled->setGeometry(10, 50, 100, 30);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A checked button is filled with #0664c3 and gets white text; the disabled button's text
    // colour is read from its palette's Disabled group.
    QCOMPARE(sample(button, QPoint(50, 15)), QColor("#0664c3"));
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    QCOMPARE(disabled->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor("#8f8f8f"));
}

// QTEST_MAIN creates the application object that the dialogs and widgets here need.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
