// The Designer forms of the two 25-key dialogs, set up on bare dialogs:
// widget inventory, geometry, item lists, texts, page order, stacking,
// translation context and the effect of the window style sheets.
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QMap>
#include <QTranslator>

#include "ui_Keo25.h"
#include "ui_Keo25Mini.h"

#include "StyleSheet.h"

namespace {

// Answers every lookup in one context with the source text behind a marker,
// and remembers the source texts it was asked for.
class MarkingTranslator : public QTranslator
{
public:
    // Only lookups in this one context are marked; a form built while the translator is installed
    // shows which of its texts went through that context and which were set untranslated.
    explicit MarkingTranslator(const QString &context) : m_context(context) {}

    // A QTranslator with nothing loaded reports itself empty, and this one never loads a
    // catalogue, so it reports content of its own to be taken as a working translator.
    bool isEmpty() const override { return false; }

    // Tests read back the strings this answers.
    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        // Plural forms are not told apart; each count gets the same marked text.
        Q_UNUSED(n)
        if (m_context != QLatin1String(context))
            return QString();
        // A non-empty disambiguation only sets a flag; the text is marked all the same, and the
        // tests expect the flag to stay false.
        if (disambiguation && *disambiguation)
            m_disambiguated = true;
        // A set, so a source text asked for many times counts once; the totals the tests compare
        // are distinct texts, not calls.
        m_sources.insert(QString::fromUtf8(source));
        // Example: source "Clear" in the right context comes back as the marker followed by
        // "Clear", so startsWith(marker()) tells a translated text from an untranslated one.
        return marker() + QString::fromUtf8(source);
    }

    // One character that the form's own texts do not start with, so it can serve as a prefix test.
    static QString marker() { return QStringLiteral("\u00bb"); }

    // Compared as a string against the context each lookup passes in.
    QString m_context;
    // Mutable because translate() is const but must record what it was asked for.
    mutable QSet<QString> m_sources;
    // Stays false unless some lookup carried a non-empty disambiguation.
    mutable bool m_disambiguated = false;
};

// The form's own widgets: named, neither one of the parts Qt names "qt_..."
// nor a scroll button of a tab bar.
QList<QWidget *> formWidgets(QWidget *dialog)
{
    // Collected in findChildren order, which follows creation order; miniGerman compares two such
    // lists item by item and relies on both dialogs giving the same order.
    QList<QWidget *> out;
    // findChildren is recursive, so widgets inside tab pages and group boxes are included.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Nameless widgets are skipped along with the internal parts, so only widgets the form
        // names itself are counted.
        const QString name = w->objectName();
        // The "qt_" test drops the tab widgets' internal tab bar and page stack; the parent test
        // drops the scroll buttons a tab bar creates for itself.
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))
            && !qobject_cast<QTabBar *>(w->parentWidget()))
            out.append(w);
    }
    // Each widget appears once, as findChildren returns each child once.
    return out;
}

// Tally by the most derived class name in the meta-object, so a QPushButton counts only as
// "QPushButton", not also as a QAbstractButton or QWidget.
QMap<QString, int> countByClass(const QList<QWidget *> &widgets)
{
    // QMap keeps keys sorted, so comparing with an expected map does not depend on the order
    // widgets were found in.
    QMap<QString, int> counts;
    for (QWidget *w : widgets)
        ++counts[QString::fromLatin1(w->metaObject()->className())];
    // The counts sum to the number of widgets passed in.
    return counts;
}

// Pairs page object name with tab title, so a single comparison checks page order, page identity
// and title together.
QStringList tabTitles(const QTabWidget *tabs)
{
    // Entries come out in tab order, one per page, in the form "objectName=title".
    QStringList out;
    // Example: a first page named "Arp" with title "Arp" gives "Arp=Arp"; a title change and a
    // page swap both make the comparison fail.
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->widget(i)->objectName() + QLatin1Char('=') + tabs->tabText(i);
    // An empty tab widget gives an empty list.
    return out;
}

// Texts a widget shows, with combo items and tab titles; the dialog's title first.
QStringList visibleTexts(QDialog *dialog)
{
    // The title goes first, so it is checked against the marker like every other shown text.
    QStringList out{dialog->windowTitle()};
    // Widgets in formWidgets order; the class checks run in order and each widget contributes at
    // most one branch.
    for (QWidget *w : formWidgets(dialog)) {
        // A widget that is none of these classes, such as a spin box or page, adds nothing.
        if (auto *l = qobject_cast<QLabel *>(w))
            out << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            out << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            out << g->title();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                out << c->itemText(i);
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                out << t->tabText(i);
    }
    // Empty texts are kept, not dropped, because the translation tests count them.
    return out;
}

// Every widget starts visible (tab pages aside: the tab widget hides all but
// the current one) and enabled.
void checkVisibleAndEnabled(const QList<QWidget *> &widgets)
{
    // A widget with no parent or grandparent is never counted as a page.
    for (QWidget *w : widgets) {
        // A page's parent is the tab widget's internal stack and its grandparent is the tab widget
        // itself, so a QTabWidget two levels up marks the widget as a page.
        const bool page = qobject_cast<QTabWidget *>(w->parentWidget()
                                                     ? w->parentWidget()->parentWidget() : nullptr);
        // isHidden reads the widget's own hidden flag, not whether the top-level window is shown,
        // so this holds before any dialog is shown. Failures are tagged with the widget's object
        // name.
        QVERIFY2(page || !w->isHidden(), qPrintable(w->objectName()));
        // isEnabled would be false if any ancestor were disabled, so a disabled page or group
        // would fail for every widget inside it.
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
}

// Position among the parent's children, in creation order; a child created later is painted above
// an earlier sibling where they overlap.
int siblingIndex(const QWidget *w)
{
    // Needs a parent; the widgets passed here all have one. The const_cast only matches the
    // element type of children().
    return w->parentWidget()->children().indexOf(const_cast<QWidget *>(w));
}

// Rules of a style sheet: one "selectors { declarations }" block each.
QStringList sheetSelectors(const QString &sheet)
{
    // Each rule gives one entry, in the order the rules appear.
    QStringList out;
    // Static so the pattern is built once per run. It matches text without braces, then a brace
    // block with no nested braces, so a block nested inside another is not matched as one rule.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{[^{}]*\\}"));
    // Repeated matches go left to right through the sheet without overlapping, so the text before
    // each block is the part after the previous closing brace.
    auto it = rule.globalMatch(sheet);
    while (it.hasNext())
        out << it.next().captured(1).simplified();
    // A sheet with no brace blocks gives an empty list.
    return out;
}

// Selectors and declarations of every rule, blanks around each trimmed.
using ParsedSheet = QVector<QPair<QStringList, QStringList>>;

// Unlike sheetSelectors, this keeps the declarations and splits both sides into items, so two
// sheets can be compared rule by rule and declaration by declaration.
ParsedSheet parseSheet(const QString &sheet)
{
    // One pair per rule, in sheet order.
    ParsedSheet out;
    // Same pattern as in sheetSelectors but with the block's contents captured as well.
    static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
    auto it = rule.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Built fresh for every rule so no items carry over from the previous rule.
        QStringList selectors, declarations;
        // Split on commas only, then trimmed. Example: " a , b " gives ["a", "b"], while
        // "QDoubleSpinBox :disabled" keeps its inner space.
        for (const QString &sel : m.captured(1).split(QLatin1Char(',')))
            selectors << sel.trimmed();
        // Declarations are split on semicolons, so a comma inside a value such as rgb(255, 170, 0)
        // stays inside its declaration.
        for (const QString &decl : m.captured(2).split(QLatin1Char(';'))) {
            // A trailing semicolon leaves a blank piece after the split; it is dropped here.
            // Example: " x: 1; y: 2; " gives ["x: 1", "y: 2"].
            if (!decl.trimmed().isEmpty())
                declarations << decl.trimmed();
        }
        // An empty block still produces a rule, with no declarations.
        out.append({selectors, declarations});
    }
    // Returns an empty vector if the sheet has no rules.
    return out;
}

// Renders the widget on its own and reads a single pixel at widget-local coordinates. The point
// has to lie inside the widget, because the image is only as large as the widget.
QColor pixelAt(QWidget *w, const QPoint &p)
{
    // grab() paints the widget again using its current style sheet, so the colour reflects the
    // form's sheets and whatever the application sheet is when this is called.
    return w->grab().toImage().pixelColor(p);
}

} // namespace

// The private slots run in the order they are declared and share the two dialogs built in
// initTestCase. A test that changes shown state, tab pages or the application sheet puts it back
// before the next test reads it.
class TestForms : public QObject
{
    Q_OBJECT

private slots:
    // Builds both shared dialogs once, with no translator installed, so the dialogs keep the
    // source texts the later tests compare against.
    void initTestCase();

    // The Keo25 tests read the shared m_keo25 and m_ui. Only keo25Look shows the dialog, and it
    // hides it again at the end.
    void keo25Window();
    // Builds one data row per checked widget; keo25Widgets then runs once for each row.
    void keo25Widgets_data();
    void keo25Widgets();
    void keo25Inventory();
    void keo25Pages();
    void keo25Stacking();
    void keo25Translation();
    void keo25Look();

    // The same checks for Keo25Mini, plus state kept across retranslateUi and a German catalogue.
    void miniWindow();
    void miniWidgets_data();
    void miniWidgets();
    void miniInventory();
    void miniPages();
    void miniStacking();
    void miniTranslation();
    void miniRetranslateKeepsState();
    void miniGerman();
    void miniLook();

    // These three involve both forms, or the application as a whole.
    void windowSheetsMatchTheme();
    void namedDialogKeepsName();
    void snapshots();

private:
    // Adds a row with no combo checks; an invalid text variant also skips the text check.
    void addRow(QWidget *w, const char *cls, const char *parent, const QRect &geom,
                const QVariant &text = QVariant());
    // Adds a row that checks item count, first and last item, and leaves the text unchecked.
    void addCombo(QComboBox *w, const char *parent, const QRect &geom, int count,
                  const char *first, const char *last);
    // Shared body of keo25Widgets and miniWidgets; it reads the current row's columns.
    void checkRow();

    // The dialog owns every widget that setupUi creates.
    QDialog m_keo25;
    // Holds plain pointers to widgets owned by m_keo25; these are only valid while the dialog
    // lives.
    Ui_Keo25 m_ui;
    // Shared by the mini tests in the same way that m_keo25 is shared by the Keo25 tests.
    QDialog m_mini;
    Ui_Keo25Mini m_uiMini;
};

// Qt Test calls this once, before the first test and before any _data function, so the rows can
// take widget pointers from m_ui and m_uiMini.
void TestForms::initTestCase()
{
    // No translator is installed yet, so every text stays as written in the form.
    m_ui.setupUi(&m_keo25);
    m_uiMini.setupUi(&m_mini);
}

// Values must be streamed in the exact column order that addColumns sets up.
void TestForms::addRow(QWidget *w, const char *cls, const char *parent, const QRect &geom,
                       const QVariant &text)
{
    // The row's tag is the widget's object name, which checkRow compares against the name again.
    QTest::newRow(qPrintable(w->objectName()))
        << w << QString::fromLatin1(cls) << QString::fromLatin1(parent) << geom << text
        << -1 << QString() << QString();
}

// The geometry and parent are checked just as for addRow rows.
void TestForms::addCombo(QComboBox *w, const char *parent, const QRect &geom, int count,
                         const char *first, const char *last)
{
    // The class is fixed to "QComboBox", and the pointer is cast to QWidget* to match the "widget"
    // column's type.
    QTest::newRow(qPrintable(w->objectName()))
        << static_cast<QWidget *>(w) << QStringLiteral("QComboBox") << QString::fromLatin1(parent)
        << geom << QVariant() << count << QString::fromUtf8(first) << QString::fromUtf8(last);
}

// Both _data functions call this before adding rows; the column types must match the values addRow
// and addCombo stream in.
static void addColumns()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geom");
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
}

// Each assertion returns early on failure, so later checks in the same row are skipped.
void TestForms::checkRow()
{
    QFETCH(QWidget *, widget);
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geom);
    QFETCH(QVariant, text);
    QFETCH(int, items);
    QFETCH(QString, first);
    QFETCH(QString, last);

    // A null pointer here means the ui member was not set by setupUi.
    QVERIFY(widget);
    // The member and the object carry the same name.
    QCOMPARE(widget->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    // Compares the most derived class name, so a promoted widget has to report its own class name,
    // such as "SwitchButton".
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), cls);
    QVERIFY(widget->parentWidget());
    // Parent names show where a widget lives. Widgets on tab pages report the page's name, not the
    // tab widget's, because a page is reparented onto the tab widget's internal stack and sits one
    // level below it.
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // geometry() is relative to the parent, so a dialog child is placed in dialog coordinates and
    // a page child in page coordinates.
    QCOMPARE(widget->geometry(), geom);
    // An empty string is a valid variant, so rows that give "" check that the button or title
    // really is empty.
    if (text.isValid()) {
        QString shown;
        // A label is tried first, then a button, then a group box, in the same order visibleTexts
        // uses.
        if (auto *l = qobject_cast<QLabel *>(widget))
            shown = l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(widget))
            shown = b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(widget))
            shown = g->title();
        else
            QFAIL("row gives a text for a widget without one");
        QCOMPARE(shown, text.toString());
    }
    // Only addCombo rows carry a count of 0 or more.
    if (items >= 0) {
        auto *combo = qobject_cast<QComboBox *>(widget);
        QVERIFY(combo);
        QCOMPARE(combo->count(), items);
        // The first and last item texts show that the list is complete at both ends; the middle
        // items are checked elsewhere only for channel lists.
        QCOMPARE(combo->itemText(0), first);
        QCOMPARE(combo->itemText(items - 1), last);
        // A form combo starts on item 0.
        QCOMPARE(combo->currentIndex(), 0);
    }
}

// ------------------------------------------------------------------ Keo25

void TestForms::keo25Window()
{
    QCOMPARE(m_keo25.objectName(), QStringLiteral("Keo25"));
    QCOMPARE(m_keo25.size(), QSize(1370, 780));
    QCOMPARE(m_keo25.windowTitle(), QStringLiteral("25KEY"));

    // The dialog sheet: all 97 rules, the monitor rule first, and the rule
    // for disabled editors (missing from the application sheet) present.
    const QStringList selectors = sheetSelectors(m_keo25.styleSheet());
    // One entry per brace block, so the count is the number of rules in the dialog sheet.
    QCOMPARE(selectors.size(), 97);
    QCOMPARE(selectors.first(), QStringLiteral("#m_midiCodeView"));
    // selectors.at(18) is the 19th rule, checked as a single entry with its comma-separated
    // selectors and the space before ":disabled" left intact.
    QCOMPARE(selectors.at(18), QStringLiteral("QLineEdit:disabled, QComboBox:disabled, "
                                              "QSpinBox:disabled, QDoubleSpinBox :disabled"));
    QCOMPARE(selectors.last(), QStringLiteral("QToolBox::tab:selected"));
}

// Each row names one widget. Pages, labels and combos not listed here are covered by
// keo25Inventory, keo25Pages and keo25Stacking.
void TestForms::keo25Widgets_data()
{
    addColumns();
    Ui_Keo25 &u = m_ui;
    // tab widgets and the picture area
    addRow(u.m_tabGlob, "QTabWidget", "Keo25", {20, 10, 321, 401});
    addRow(u.m_tabAlone, "QTabWidget", "Keo25", {20, 420, 1321, 351});
    addRow(u.widget, "QWidget", "Keo25", {357, 40, 620, 358});
    // Arp
    addRow(u.label_9, "QLabel", "Arp", {10, 70, 65, 30}, "Octive");
    addRow(u.label_10, "QLabel", "Arp", {10, 150, 65, 31}, "Swing");
    addRow(u.m_sbGate, "QSpinBox", "Arp", {90, 110, 200, 30});
    addRow(u.m_sbTempo, "QSpinBox", "Arp", {90, 310, 200, 30});
    addRow(u.m_scSync, "SwitchButton", "Arp", {110, 274, 60, 20});
    addRow(u.m_scLatch, "SwitchButton", "Arp", {110, 194, 60, 20});
    addCombo(u.m_cbMode, "Arp", {90, 30, 200, 30}, 7, "Up", "Repeat");
    addCombo(u.m_cbOct, "Arp", {90, 70, 200, 30}, 4, "1", "4");
    addCombo(u.m_cbTime, "Arp", {90, 230, 200, 30}, 8, "1/4", "1/32T");
    // SC/CH
    addRow(u.label_5, "QLabel", "Shift", {10, 30, 65, 30}, "Type");
    addCombo(u.m_cbMajor, "Shift", {90, 30, 200, 30}, 2, "Major", "Minor");
    addCombo(u.m_cbScale, "Shift", {90, 70, 200, 30}, 13, "OFF", "B");
    addCombo(u.m_cbChord, "Shift", {90, 110, 200, 30}, 5, "OFF", "Random");
    // Glob
    addRow(u.label, "QLabel", "Glob", {10, 30, 65, 30}, "PadCurve");
    addRow(u.label_16, "QLabel", "Glob", {10, 150, 101, 30}, "PadAftertouch");
    addRow(u.label_17, "QLabel", "Glob", {10, 190, 72, 30}, "Port");
    addRow(u.m_sbPitchdet, "QSpinBox", "Glob", {90, 110, 200, 30});
    addRow(u.m_sbPadaft, "SwitchButton", "Glob", {120, 154, 60, 20});
    addCombo(u.m_cbPadcurve, "Glob", {90, 30, 200, 30}, 4, "1", "4");
    addCombo(u.m_cbKeycurve, "Glob", {90, 70, 200, 30}, 4, "1", "4");
    addCombo(u.m_cbInputmode, "Glob", {90, 190, 200, 30}, 2, "Pedal", "Midi Out");
    // Presets
    addRow(u.m_btnSaveConfig, "QPushButton", "Presets", {160, 30, 141, 31}, "Save Config");
    addRow(u.m_btnExportConfig, "QPushButton", "Presets", {10, 110, 141, 31}, "Export Config");
    addRow(u.m_btnImportConfig, "QPushButton", "Presets", {10, 190, 141, 31}, "Import Config");
    addRow(u.label_19, "QLabel", "Presets", {10, 220, 291, 71},
           "Importing an existing configuration file\n and overwriting the currently selected \n"
           "configuration will not be persisted ");
    addRow(u.label_20, "QLabel", "Presets", {10, 140, 291, 51},
           "Export your current configuration as \na configuration file");
    addCombo(u.m_cbPreset, "Presets", {70, 30, 81, 30}, 8, "1", "8");
    addRow(u.m_btnResetFactory, "QPushButton", "Presets", {10, 300, 296, 31},
           "Restoring factory Settings");
    // device picture
    addRow(u.m_btnKeybed, "QPushButton", "widget", {25, 190, 568, 159}, "");
    addRow(u.m_mpsGroup, "QGroupBox", "widget", {18, 21, 81, 111}, "GroupBox");
    // Children of a group box report the box as parent and use coordinates inside the box.
    addRow(u.m_btnMps_2, "QPushButton", "m_mpsGroup", {47, 12, 32, 100}, "");
    addRow(u.m_pprGroup, "QGroupBox", "widget", {170, 20, 151, 61}, "GroupBox");
    addRow(u.m_btnPlay, "QPushButton", "m_pprGroup", {10, 12, 31, 17}, "");
    addRow(u.m_btnRec, "QPushButton", "m_pprGroup", {84, 12, 31, 17}, "");
    addRow(u.m_pprGroup_2, "QGroupBox", "widget", {330, 20, 271, 141}, "GroupBox");
    addRow(u.m_btnPod_1, "QPushButton", "m_pprGroup_2", {8, 10, 57, 57}, "");
    addRow(u.m_btnPod_3, "QPushButton", "m_pprGroup_2", {139, 10, 57, 57}, "");
    addRow(u.m_btnPod_8, "QPushButton", "m_pprGroup_2", {204, 76, 57, 57}, "");
    addRow(u.m_mpsGroup_2, "QGroupBox", "widget", {110, 80, 201, 91}, "GroupBox");
    addRow(u.m_btnKnob_2, "QPushButton", "m_mpsGroup_2", {64, 5, 33, 33}, "");
    addRow(u.m_btnKnob_5, "QPushButton", "m_mpsGroup_2", {12, 49, 33, 33}, "");
    addRow(u.m_btnKnob_8, "QPushButton", "m_mpsGroup_2", {167, 49, 33, 33}, "");
    // Keybed
    addRow(u.label_46, "QLabel", "KEYBED", {20, 130, 81, 30}, "Transpose");
    addRow(u.m_sbKeybedOctave, "QSpinBox", "KEYBED", {110, 90, 200, 30});
    addRow(u.m_sbKeybedMax, "QSpinBox", "KEYBED", {110, 210, 200, 30});
    addCombo(u.m_cbKeybedChan, "KEYBED", {110, 50, 200, 30}, 16, "Channel 1", "Channel 16");
    addRow(u.label_83, "QLabel", "KEYBED", {20, 10, 270, 30}, "Keybed");
    addRow(u.label_86, "QLabel", "KEYBED", {370, 180, 30, 30}, "P");
    addRow(u.groupBox, "QGroupBox", "KEYBED", {350, 10, 16, 301}, "");
    // Strips/Pedal
    addRow(u.m_lblSutainDown, "QLabel", "MOD_PITCH_SUSTAIN", {600, 210, 65, 30}, "Down");
    addRow(u.m_lblSutainUp, "QLabel", "MOD_PITCH_SUSTAIN", {600, 170, 65, 30}, "Up");
    addRow(u.label_80, "QLabel", "MOD_PITCH_SUSTAIN", {310, 52, 65, 30}, "Channel");
    addRow(u.label_89, "QLabel", "MOD_PITCH_SUSTAIN", {310, 22, 270, 21}, "PITCH BEND");
    addRow(u.m_sbMpModCC, "QSpinBox", "MOD_PITCH_SUSTAIN", {90, 90, 200, 30});
    addRow(u.m_sbSustainDown, "QSpinBox", "MOD_PITCH_SUSTAIN", {670, 210, 200, 30});
    // A QLabel with a spin box-like name; its class and text are what the stacking test relies on.
    addRow(u.m_sbMpModCCStr, "QLabel", "MOD_PITCH_SUSTAIN", {140, 90, 131, 30}, "Undefine");
    addCombo(u.m_cbMpPictchChan, "MOD_PITCH_SUSTAIN", {380, 50, 200, 30}, 16, "Channel 1",
             "Channel 16");
    addCombo(u.m_cbSustainChan, "MOD_PITCH_SUSTAIN", {670, 90, 200, 30}, 16, "Channel 1",
             "Channel 16");
    addCombo(u.m_cbSustainType, "MOD_PITCH_SUSTAIN", {670, 50, 200, 30}, 2, "Sustain",
             "Expression");
    // monitor and calibration
    addRow(u.label_87, "QLabel", "Keo25", {990, 8, 111, 40}, "Midi Code View");
    addRow(u.m_btnClearMidiCode, "QPushButton", "Keo25", {1191, 8, 141, 31}, "Clear");
    addRow(u.m_midiCodeView, "QPlainTextEdit", "Keo25", {990, 47, 351, 341});
    // The calibration button is a dialog child that overlaps the lower tab widget; keo25Stacking
    // checks that it is painted above.
    addRow(u.btn_jiaoyan, "QPushButton", "Keo25", {1130, 410, 221, 31}, "Pad Calibration Mode");
}

// Runs once per row from keo25Widgets_data.
void TestForms::keo25Widgets()
{
    checkRow();
}

void TestForms::keo25Inventory()
{
    // Names are gathered into a set so that any name given twice shrinks the count.
    const QList<QWidget *> widgets = formWidgets(&m_keo25);
    QSet<QString> names;
    for (QWidget *w : widgets)
        names.insert(w->objectName());
    // The class counts below also add up to 128, so a set of 128 names means every form widget has
    // its own name.
    QCOMPARE(names.size(), 128);  // no name twice

    // QWidget 16 is the 4 pages of m_tabGlob plus the 11 of m_tabAlone, plus the picture area.
    const QMap<QString, int> expected{
        {"QTabWidget", 2}, {"QWidget", 16}, {"QGroupBox", 5}, {"QLabel", 44},
        {"QPushButton", 28}, {"QComboBox", 15}, {"QSpinBox", 14}, {"SwitchButton", 3},
        {"QPlainTextEdit", 1}};
    // A new widget, whatever its class, changes this map.
    QCOMPARE(countByClass(widgets), expected);

    // Item lists, in member order; each combo shows its item 0.
    const QList<QComboBox *> combos{
        m_ui.m_cbMode, m_ui.m_cbOct, m_ui.m_cbTime, m_ui.m_cbMajor, m_ui.m_cbScale,
        m_ui.m_cbChord, m_ui.m_cbPadcurve, m_ui.m_cbKeycurve, m_ui.m_cbInputmode,
        m_ui.m_cbPreset, m_ui.m_cbKeybedChan, m_ui.m_cbSustainChan, m_ui.m_cbMpModChan,
        m_ui.m_cbMpPictchChan, m_ui.m_cbSustainType};
    // Counts are kept in the order of the list above, so each position matches one combo.
    QList<int> counts;
    for (QComboBox *c : combos) {
        counts << c->count();
        // Every combo has to start on item 0.
        QCOMPARE(c->currentIndex(), 0);
    }
    // Fifteen counts, one per combo, in the same order as the list above.
    QCOMPARE(counts, (QList<int>{7, 4, 8, 2, 13, 5, 4, 4, 2, 8, 16, 16, 16, 16, 2}));
    // m_cbMpModChan is not in the data rows; this checks all sixteen of its items by index.
    // Example: k = 15 expects "Channel 16".
    for (int k = 0; k < 16; ++k)
        QCOMPARE(m_ui.m_cbMpModChan->itemText(k), QStringLiteral("Channel %1").arg(k + 1));
    // Index 2 of the scale list, right after "OFF" and the first note.
    QCOMPARE(m_ui.m_cbScale->itemText(2), QStringLiteral("C#"));

    // The rich text above "Save Config" keeps its three lines.
    const QString rich = m_ui.label_18->text();
    // mightBeRichText decides whether QLabel renders the text as HTML.
    QVERIFY(Qt::mightBeRichText(rich));
    QVERIFY(rich.contains(QLatin1String("qrichtext")));
    QVERIFY(rich.contains(QLatin1String("font-family:'Roboto'; font-size:14px; font-weight:400;")));
    QVERIFY(rich.contains(QLatin1String(">Persist Settings to the device so that</span>")));
    QVERIFY(rich.contains(QLatin1String(">the current Settings remain after it </span>")));
    QVERIFY(rich.contains(QLatin1String(">shuts down</span>")));

    // Centring, cursors and local sheets the dialogs rely on.
    for (QLabel *l : {m_ui.label_83, m_ui.label_84, m_ui.label_88, m_ui.label_90, m_ui.label_87})
        QCOMPARE(l->alignment(), Qt::AlignCenter);
    QCOMPARE(m_ui.label_7->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    // The Keo25 buttons that act on configuration or the monitor show a pointing hand.
    for (QPushButton *b : {m_ui.m_btnSaveConfig, m_ui.m_btnExportConfig, m_ui.m_btnImportConfig,
                           m_ui.m_btnResetFactory, m_ui.m_btnClearMidiCode})
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    // The picture buttons keep the default arrow cursor.
    QCOMPARE(m_ui.m_btnPod_1->cursor().shape(), Qt::ArrowCursor);
    // Local sheets are compared character for character, including the trailing newline that
    // label_83 has and label_84 lacks.
    QCOMPARE(m_ui.label_83->styleSheet(), QStringLiteral("font-size:20px;\n"));
    QCOMPARE(m_ui.label_84->styleSheet(), QStringLiteral("font-size:20px"));
    QCOMPARE(m_ui.m_scLatch->styleSheet(), QStringLiteral("background-color:red"));
    // The picture area's sheet holds seven rules in this order; "QGroupBox" appears twice and
    // "QPushButton::disabled" is written with two colons.
    QCOMPARE(sheetSelectors(m_ui.widget->styleSheet()),
             (QStringList{"QGroupBox", "QWidget", "QGroupBox", "QGroupBox::title", "QPushButton",
                          "QPushButton:hover", "QPushButton::disabled"}));
    // The background picture is loaded from the application resources through this rule.
    QVERIFY(m_ui.widget->styleSheet().contains(
        QLatin1String("border-image: url(:/Resources/Pic/Keo25.png)")));
    QVERIFY(m_ui.m_mpsGroup_2->styleSheet().contains(QLatin1String("border-radius:16px")));
    QVERIFY(m_ui.m_pprGroup->styleSheet().contains(QLatin1String("border-radius:3px")));

    // Runs last, after all lookups, on the same widget list as the name check.
    checkVisibleAndEnabled(widgets);
}

// Page order, names and titles of both tab widgets, and which page each one shows first.
void TestForms::keo25Pages()
{
    QCOMPARE(tabTitles(m_ui.m_tabGlob),
             (QStringList{"Arp=Arp", "Shift=SC/CH", "Glob=Glob", "Presets=Presets"}));
    QCOMPARE(m_ui.m_tabGlob->currentIndex(), 0);
    QCOMPARE(tabTitles(m_ui.m_tabAlone),
             (QStringList{"pads1=Pad 1-4", "pads2=Pad 5-8", "pads3=Pad 9-12", "pads4=Pad 13-16",
                          "KEYBED=Keybed", "knobs1=Knob 1-4", "knobs2=Knob 5-8",
                          "knobs3=Knob 9-12", "knobs4=Knob 13-16",
                          "MOD_PITCH_SUSTAIN=Strips/Pedal", "m_ppr=Transport"}));
    // Index 10 is the last of the 11 pages, the transport page.
    QCOMPARE(m_ui.m_tabAlone->currentIndex(), 10);
    QCOMPARE(m_ui.m_tabAlone->currentWidget(), m_ui.m_ppr);

    // The pages the dialog fills are empty in the form.
    for (QWidget *page : {m_ui.pads1, m_ui.pads2, m_ui.pads3, m_ui.pads4, m_ui.knobs1,
                          m_ui.knobs2, m_ui.knobs3, m_ui.knobs4, m_ui.m_ppr})
        QVERIFY2(page->findChildren<QWidget *>().isEmpty(), qPrintable(page->objectName()));
}

// Overlaps inside Keo25 that depend on creation order.
void TestForms::keo25Stacking()
{
    // A later sibling lies above an earlier one.
    QVERIFY(siblingIndex(m_ui.m_sbMpModCCStr) > siblingIndex(m_ui.m_sbMpModCC));
    // contains() means the label lies wholly inside the spin box.
    QVERIFY(m_ui.m_sbMpModCC->geometry().contains(m_ui.m_sbMpModCCStr->geometry()));
    // The name label keeps clear of the 15 px step arrows.
    QVERIFY(m_ui.m_sbMpModCCStr->geometry().right() < m_ui.m_sbMpModCC->geometry().right() - 15);
    QVERIFY(siblingIndex(m_ui.btn_jiaoyan) > siblingIndex(m_ui.m_tabAlone));
    // Without an actual overlap the order check above would test nothing.
    QVERIFY(m_ui.m_tabAlone->geometry().intersects(m_ui.btn_jiaoyan->geometry()));
    // The 22 picture buttons sit inside the picture area.
    const QRect area(QPoint(0, 0), m_ui.widget->size());
    // Recursive lookup, so buttons inside the group boxes are counted too.
    const QList<QPushButton *> buttons = m_ui.widget->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 22);
    for (QPushButton *b : buttons) {
        // mapTo turns a button's top-left into picture coordinates across nested group boxes.
        // Example: m_btnPod_1 at (8, 10) in m_pprGroup_2 at (330, 20) maps to (338, 30).
        const QRect r(b->mapTo(m_ui.widget, QPoint(0, 0)), b->size());
        QVERIFY2(area.contains(r), qPrintable(b->objectName()));
    }
}

// Builds a separate Keo25 so the shared dialog keeps its untranslated texts.
void TestForms::keo25Translation()
{
    MarkingTranslator tr(QStringLiteral("Keo25"));
    // The translator must be installed before setupUi, because setupUi calls retranslateUi as it
    // builds the form.
    QVERIFY(QCoreApplication::installTranslator(&tr));
    QDialog dialog;
    Ui_Keo25 ui;
    ui.setupUi(&dialog);
    // Removed before tr goes out of scope, so no later translation in the run reaches a destroyed
    // object.
    QCoreApplication::removeTranslator(&tr);

    // Distinct source texts asked for in context "Keo25"; a text used by many widgets, such as
    // "Channel 1", counts once.
    QCOMPARE(tr.m_sources.size(), 116);
    QVERIFY(!tr.m_disambiguated);
    // Every text went through the context "Keo25", except the empty texts of
    // the picture buttons and of the black bar, which are set untranslated.
    int empty = 0;
    // visibleTexts puts the window title first and then lists combo items and tab titles, so each
    // of them has to carry the marker as well.
    for (const QString &text : visibleTexts(&dialog)) {
        if (text.isEmpty())
            ++empty;
        else
            QVERIFY2(text.startsWith(MarkingTranslator::marker()), qPrintable(text));
    }
    // Empty texts are counted instead of marked, because a translator never receives them.
    QCOMPARE(empty, 23);
    QCOMPARE(dialog.windowTitle(), MarkingTranslator::marker() + QStringLiteral("25KEY"));
    // Index 9 of m_tabAlone is the page MOD_PITCH_SUSTAIN.
    QCOMPARE(ui.m_tabAlone->tabText(9), MarkingTranslator::marker() + QStringLiteral("Strips/Pedal"));
    // Item 15 is the last of the 16 channel items.
    QCOMPARE(ui.m_cbSustainChan->itemText(15),
             MarkingTranslator::marker() + QStringLiteral("Channel 16"));
}

void TestForms::keo25Look()
{
    // The dialog has to be exposed before grab() paints it with the platform style and sheets
    // applied.
    m_keo25.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_keo25));
    // Rule 1 makes the monitor black, in spite of the #242424 of frames.
    QCOMPARE(pixelAt(m_ui.m_midiCodeView->viewport(), {100, 100}), QColor(0, 0, 0));
    // The tab widget's local rule paints its pages #181818.
    QCOMPARE(pixelAt(m_ui.m_ppr, {600, 200}), QColor(0x18, 0x18, 0x18));
    // A page from the other tab widget gets the same colour.
    QCOMPARE(pixelAt(m_ui.Arp, {300, 20}), QColor(0x18, 0x18, 0x18));
    // The switches paint themselves: off track is light grey, not the local red.
    QCOMPARE(pixelAt(m_ui.m_scSync, {50, 10}), QColor(200, 200, 200));
    // The bar on the keybed page is black.
    QCOMPARE(pixelAt(m_ui.groupBox, {8, 150}), QColor(0, 0, 0));

    // On the picture the group boxes are see-through and their "GroupBox"
    // titles are moved out of sight, above the box.
    for (QGroupBox *box : {m_ui.m_mpsGroup, m_ui.m_pprGroup, m_ui.m_pprGroup_2, m_ui.m_mpsGroup_2}) {
        // Builds the group-box style option by hand to ask the style where the title would be
        // drawn.
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        // Both the frame and the label are set, so the style lays the title out as it would when
        // painting the box.
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                         QStyle::SC_GroupBoxLabel, box);
        // bottom() < 0 means the whole title rectangle lies above the box's top edge, outside what
        // is painted.
        QVERIFY2(label.bottom() < 0, qPrintable(box->objectName()));
    }
    // A point of m_pprGroup_2 between the pad buttons, in picture coordinates.
    const QPoint gap = m_ui.m_pprGroup_2->geometry().topLeft() + QPoint(68, 72);
    // Rendering the picture with and without the box shows whether the box paints anything of its
    // own there.
    const QColor withBox = pixelAt(m_ui.widget, gap);
    m_ui.m_pprGroup_2->hide();
    const QColor withoutBox = pixelAt(m_ui.widget, gap);
    // Shown again before the comparison so a failure still leaves the form as the later tests
    // expect.
    m_ui.m_pprGroup_2->show();
    QCOMPARE(withBox, withoutBox);
    // Hidden so that the mini tests start with only their own window in play.
    m_keo25.hide();
}

// ------------------------------------------------------------------ Keo25Mini

void TestForms::miniWindow()
{
    // The Keo25Mini dialog's name, size and title as set by setupUi.
    QCOMPARE(m_mini.objectName(), QStringLiteral("Keo25Mini"));
    QCOMPARE(m_mini.size(), QSize(1240, 641));
    QCOMPARE(m_mini.windowTitle(), QStringLiteral("MidiKeyboard"));

    // The monitor-text variant: the 97 rules with the text-edit rule right after rule 1.
    const QStringList selectors = sheetSelectors(m_mini.styleSheet());
    // One rule more than the Keo25 sheet.
    QCOMPARE(selectors.size(), 98);
    // The extra rule sits at index 1, between the monitor rule and the universal "*" rule.
    QCOMPARE(selectors.mid(0, 3), (QStringList{"#m_midiCodeView", "#txtEdit_midiCodeView", "*"}));
    // The extra rule makes the monitor text edit black; whitespace between the parts may vary.
    QVERIFY(m_mini.styleSheet().contains(
        QRegularExpression(QStringLiteral("#txtEdit_midiCodeView\\s*\\{\\s*background-color: #000000;"))));
    const QStringList dialogRules = sheetSelectors(m_keo25.styleSheet());
    QStringList withoutExtra = selectors;
    // Removing the extra rule must leave exactly the Keo25 sequence of selectors; declarations are
    // compared in windowSheetsMatchTheme.
    withoutExtra.removeAt(1);
    QCOMPARE(withoutExtra, dialogRules);
}

// Same columns as keo25Widgets_data. Keo25Mini has one tab widget; save, reset and the monitor sit
// on the dialog itself.
void TestForms::miniWidgets_data()
{
    addColumns();
    Ui_Keo25Mini &u = m_uiMini;
    // The tab widget's parent is the dialog, named "Keo25Mini" by setupUi.
    addRow(u.m_tabAlone, "QTabWidget", "Keo25Mini", {20, 300, 1211, 331});
    // Keybed
    addRow(u.label_43, "QLabel", "KEYBED", {20, 50, 65, 30}, "Channel");
    addRow(u.m_sbKeybedOctave, "QSpinBox", "KEYBED", {110, 130, 200, 30});
    addRow(u.label_46, "QLabel", "KEYBED", {20, 170, 81, 30}, "Transpose");
    addRow(u.m_sbKeybedMax, "QSpinBox", "KEYBED", {110, 250, 200, 30});
    addCombo(u.m_cbKeybedChan, "KEYBED", {110, 50, 200, 30}, 16, "Channel 1", "Channel 16");
    addCombo(u.m_cbKeycurve, "KEYBED", {110, 90, 200, 30}, 4, "1", "4");
    // Knob
    addRow(u.lbl_knob6, "QLabel", "knob", {20, 250, 65, 30}, "Max");
    addRow(u.lbl_knob4, "QLabel", "knob", {20, 170, 81, 30}, "CC");
    addRow(u.sp_knob4, "QSpinBox", "knob", {110, 170, 200, 30});
    addRow(u.sp_knob6, "QSpinBox", "knob", {110, 250, 200, 30});
    addRow(u.label_18, "QLabel", "knob", {20, 50, 65, 30}, "Type");
    addCombo(u.cb_knob1, "knob", {110, 50, 200, 30}, 3, "CC", "CW");
    addCombo(u.cb_knob2, "knob", {110, 90, 200, 30}, 5, "Lowest", "Fastest");
    addCombo(u.cb_knob3, "knob", {110, 130, 200, 30}, 16, "Channel 1", "Channel 16");
    addRow(u.lbl_knobCC, "QLabel", "knob", {170, 170, 121, 30}, "Undefine");
    // Arp
    addRow(u.label_9, "QLabel", "arp", {30, 90, 65, 30}, "Octive");
    addRow(u.label_10, "QLabel", "arp", {30, 170, 65, 31}, "Swing");
    addCombo(u.m_cbMode, "arp", {110, 50, 200, 30}, 7, "Up", "Repeat");
    addCombo(u.m_cbTime, "arp", {430, 90, 200, 30}, 8, "1/4", "1/32T");
    addRow(u.m_sbTempo, "QSpinBox", "arp", {430, 170, 200, 30});
    addRow(u.m_scSync, "SwitchButton", "arp", {450, 134, 60, 20});
    addRow(u.m_scLatch, "SwitchButton", "arp", {450, 54, 60, 20});
    addRow(u.label_13, "QLabel", "arp", {350, 130, 65, 31}, "Sync");
    // Sc/Ch
    addRow(u.label_4, "QLabel", "sc_ch", {30, 130, 65, 30}, "Chord");
    addCombo(u.m_cbChord, "sc_ch", {110, 130, 200, 30}, 5, "OFF", "Random");
    addCombo(u.m_cbScale, "sc_ch", {110, 90, 200, 30}, 13, "OFF", "B");
    addCombo(u.m_cbMajor, "sc_ch", {110, 50, 200, 30}, 2, "Major", "Minor");
    // Glob
    addRow(u.m_lblSutainDown, "QLabel", "MOD_PITCH_SUSTAIN", {620, 250, 65, 30}, "Down");
    // The mod controls have a maximum spin box on this page, which is titled "Glob".
    addRow(u.m_sbMpModMax, "QSpinBox", "MOD_PITCH_SUSTAIN", {90, 210, 200, 30});
    addRow(u.label_80, "QLabel", "MOD_PITCH_SUSTAIN", {320, 52, 65, 30}, "Channel");
    addRow(u.label_90, "QLabel", "MOD_PITCH_SUSTAIN", {620, 20, 101, 21}, "Pedal");
    addCombo(u.m_cbMpPictchChan, "MOD_PITCH_SUSTAIN", {390, 50, 200, 30}, 16, "Channel 1",
             "Channel 16");
    // Unlike Keo25, the first sustain type here is "Switch".
    addCombo(u.m_cbSustainType, "MOD_PITCH_SUSTAIN", {690, 90, 200, 30}, 2, "Switch",
             "Expression");
    addRow(u.m_sbMpModCCStr, "QLabel", "MOD_PITCH_SUSTAIN", {140, 130, 65, 30}, "Undefine");
    addRow(u.label_17, "QLabel", "MOD_PITCH_SUSTAIN", {620, 50, 61, 30}, "Port");
    addCombo(u.m_cbInputmode, "MOD_PITCH_SUSTAIN", {690, 50, 200, 30}, 2, "Pedal", "Midi Out");
    addRow(u.label_91, "QLabel", "MOD_PITCH_SUSTAIN", {930, 20, 270, 21}, "SUS");
    addCombo(u.cb_sus2, "MOD_PITCH_SUSTAIN", {1000, 90, 200, 30}, 16, "Channel 1", "Channel 16");
    addRow(u.sp_sus5, "QSpinBox", "MOD_PITCH_SUSTAIN", {1000, 210, 200, 30});
    addRow(u.lbl_susCC, "QLabel", "MOD_PITCH_SUSTAIN", {1060, 130, 121, 30}, "Undefine");
    addCombo(u.cb_sus1, "MOD_PITCH_SUSTAIN", {1000, 50, 200, 30}, 5, "CC Single", "Custom");
    addRow(u.lbl_susSys, "QLabel", "MOD_PITCH_SUSTAIN", {1050, 90, 65, 30}, "SysEx");
    addCombo(u.m_cbPitchdet, "MOD_PITCH_SUSTAIN", {390, 90, 200, 30}, 4, "Slow", "Fastest");
    addCombo(u.m_cbModSpeed, "MOD_PITCH_SUSTAIN", {90, 90, 200, 30}, 4, "Slow", "Fastest");
    addRow(u.susPadalMod, "QPushButton", "MOD_PITCH_SUSTAIN", {730, 10, 161, 31},
           "Sustain Pedal Mode");
    // A text edit on the sustain page; miniStacking checks that it covers seven widgets beneath
    // it.
    addRow(u.txt_susSys, "QTextEdit", "MOD_PITCH_SUSTAIN", {930, 130, 271, 151});
    // dialog children
    addRow(u.label_87, "QLabel", "Keo25Mini", {990, 8, 111, 40}, "Midi Code View");
    addRow(u.m_btnClearMidiCode, "QPushButton", "Keo25Mini", {1110, 10, 121, 31}, "Clear");
    addRow(u.m_midiCodeView, "QPlainTextEdit", "Keo25Mini", {700, 47, 531, 261});
    addRow(u.m_btnSaveConfig, "QPushButton", "Keo25Mini", {20, 260, 141, 31}, "Save Config");
    addRow(u.m_btnResetFactory, "QPushButton", "Keo25Mini", {200, 260, 296, 31},
           "Restoring factory Settings");
    // The picture area, with the five page buttons placed on it.
    addRow(u.widget, "QWidget", "Keo25Mini", {10, 10, 677, 205});
    // page buttons on the picture
    addRow(u.btn_keybed, "QPushButton", "widget", {86, 44, 561, 156}, "");
    addRow(u.btn_glob, "QPushButton", "widget", {20, 91, 47, 47}, "");
    addRow(u.btn_arp, "QPushButton", "widget", {20, 143, 20, 20}, "");
    addRow(u.btn_scch, "QPushButton", "widget", {46, 143, 20, 20}, "");
    addRow(u.btn_knob, "QPushButton", "widget", {15, 8, 40, 40}, "");
}

// Runs once per row of miniWidgets_data.
void TestForms::miniWidgets()
{
    checkRow();
}

void TestForms::miniInventory()
{
    // No name check is done here. The counts add up to 109 widgets, and QWidget 6 is the five
    // pages plus the picture area.
    const QList<QWidget *> widgets = formWidgets(&m_mini);
    const QMap<QString, int> expected{
        {"QTabWidget", 1}, {"QWidget", 6}, {"QLabel", 50}, {"QPushButton", 9},
        {"QComboBox", 20}, {"QSpinBox", 19}, {"SwitchButton", 2}, {"QTextEdit", 1},
        {"QPlainTextEdit", 1}};
    QCOMPARE(countByClass(widgets), expected);
    // Unlike Keo25, the mini picture has no group boxes.
    QVERIFY(m_mini.findChildren<QGroupBox *>().isEmpty());

    // Six channel lists of 16, in order "Channel 1" .. "Channel 16".
    for (QComboBox *c : {m_uiMini.m_cbKeybedChan, m_uiMini.cb_knob3, m_uiMini.m_cbMpModChan,
                         m_uiMini.m_cbMpPictchChan, m_uiMini.m_cbSustainChan, m_uiMini.cb_sus2}) {
        QCOMPARE(c->count(), 16);
        for (int k = 0; k < 16; ++k)
            QCOMPARE(c->itemText(k), QStringLiteral("Channel %1").arg(k + 1));
    }
    // Index 2, the last of three items.
    QCOMPARE(m_uiMini.cb_knob1->itemText(2), QStringLiteral("CW"));
    // Index 4, the last of five items; miniRetranslateKeepsState selects it.
    QCOMPARE(m_uiMini.cb_sus1->itemText(4), QStringLiteral("Custom"));

    // Every push button has the hand cursor; spin boxes keep 0..99 at 0.
    for (QPushButton *b : m_mini.findChildren<QPushButton *>())
        QVERIFY2(b->cursor().shape() == Qt::PointingHandCursor, qPrintable(b->objectName()));
    // 0..99 at value 0 is QSpinBox's default state, so no spin box in this form sets a range or
    // value of its own.
    for (QSpinBox *sb : m_mini.findChildren<QSpinBox *>()) {
        QCOMPARE(sb->minimum(), 0);
        QCOMPARE(sb->maximum(), 99);
        QCOMPARE(sb->value(), 0);
    }
    // Five titles centred in their geometry.
    for (QLabel *l : {m_uiMini.label_87, m_uiMini.label_88, m_uiMini.label_89, m_uiMini.label_90,
                      m_uiMini.label_91})
        QCOMPARE(l->alignment(), Qt::AlignCenter);
    QCOMPARE(m_uiMini.label_88->styleSheet(), QStringLiteral("font-size:20px;\n"));
    // The local sheet of the round knob button is compared in full, including newlines.
    QCOMPARE(m_uiMini.btn_knob->styleSheet(), QStringLiteral("\nQPushButton{\nborder-radius:20px;\n}\n"));
    // Only the five named pages get the dark background, through one rule on the tab widget with a
    // comma-separated ID selector.
    QCOMPARE(m_uiMini.m_tabAlone->styleSheet(),
             QStringLiteral("#KEYBED,#MOD_PITCH_SUSTAIN,#arp,#knob,#sc_ch{\n  background-color: #181818;\n}"));
    // Compared in full because the blank lines and rule order are part of what the form stores.
    QCOMPARE(m_uiMini.widget->styleSheet(),
             QStringLiteral("\n\nQWidget{\nborder-image: url(:/Resources/Pic/Keo25Mini.png)}\n\n"
                            "QPushButton{\nborder-image: none;\nborder-radius:5px;\n}\n\n"
                            "QPushButton:disabled{\nborder:2px solid rgb(255, 170, 0);\n}\n\n"
                            "QGroupBox{\nborder-image: none;\nborder:none;\n}\n"
                            "QGroupBox::title{\nborder-image: none;\ntop:-77px;\n}\n"
                            "QPushButton:hover{\n\nborder:2px solid rgb(255, 255, 255);\n}\n\n"));
    // The monitor starts empty, and neither text edit is read-only.
    QVERIFY(m_uiMini.m_midiCodeView->toPlainText().isEmpty());
    QVERIFY(!m_uiMini.m_midiCodeView->isReadOnly());
    QVERIFY(!m_uiMini.txt_susSys->isReadOnly());
    // Same visibility and enabled checks as for Keo25.
    checkVisibleAndEnabled(widgets);
}

void TestForms::miniPages()
{
    // Five pages; the last one is named MOD_PITCH_SUSTAIN and titled "Glob".
    QCOMPARE(tabTitles(m_uiMini.m_tabAlone),
             (QStringList{"KEYBED=Keybed", "knob=Knob", "arp=Arp", "sc_ch=Sc/Ch",
                          "MOD_PITCH_SUSTAIN=Glob"}));
    // The form opens on its last page, index 4.
    QCOMPARE(m_uiMini.m_tabAlone->currentIndex(), 4);
    QCOMPARE(m_uiMini.m_tabAlone->currentWidget(), m_uiMini.MOD_PITCH_SUSTAIN);
}

// Every pair below has to overlap, and the upper widget must be created after the lower one.
void TestForms::miniStacking()
{
    const Ui_Keo25Mini &u = m_uiMini;
    // A table of upper widgets and the widgets each one must lie over, in the same parent.
    const struct { QWidget *upper; QList<QWidget *> lower; } overlaps[] = {
        {u.lbl_knobCC, {u.sp_knob4}},
        {u.m_sbMpModCCStr, {u.m_sbMpModCC}},
        {u.lbl_susCC, {u.sp_sus3}},
        {u.lbl_susSys, {u.cb_sus2}},
        {u.txt_susSys, {u.lbl_sus3, u.sp_sus3, u.lbl_susCC, u.lbl_sus4, u.sp_sus4, u.lbl_sus5,
                        u.sp_sus5}},
    };
    for (const auto &o : overlaps) {
        for (QWidget *lower : o.lower) {
            // The failure message names both widgets, such as "txt_susSys over sp_sus5".
            const QByteArray what = o.upper->objectName().toLatin1() + " over "
                                    + lower->objectName().toLatin1();
            // A higher index among the parent's children means the upper widget is painted after,
            // and so above, the lower one.
            QVERIFY2(siblingIndex(o.upper) > siblingIndex(lower), what.constData());
            // Without intersecting geometry the stacking order would have no visible effect.
            QVERIFY2(o.upper->geometry().intersects(lower->geometry()), what.constData());
        }
    }
    // The controller-name labels end at least 19 px before the right edge of
    // their spin box, so the 15 px step arrows stay uncovered.
    for (auto pair : {qMakePair<QWidget *, QWidget *>(u.lbl_knobCC, u.sp_knob4),
                      qMakePair<QWidget *, QWidget *>(u.m_sbMpModCCStr, u.m_sbMpModCC),
                      qMakePair<QWidget *, QWidget *>(u.lbl_susCC, u.sp_sus3)}) {
        // Both geometries are in the coordinates of their common parent.
        const QRect label = pair.first->geometry(), box = pair.second->geometry();
        // The label lies fully inside its spin box.
        QVERIFY(box.contains(label));
        // Uses x + width, one past right(). Example: sp_knob4 {110, 170, 200, 30} ends at 310 and
        // lbl_knobCC {170, 170, 121, 30} at 291, leaving exactly 19.
        QVERIFY2(box.x() + box.width() - (label.x() + label.width()) >= 19,
                 qPrintable(pair.first->objectName()));
    }
}

// Like keo25Translation, but in the context "Keo25Mini" and on a separate dialog.
void TestForms::miniTranslation()
{
    MarkingTranslator tr(QStringLiteral("Keo25Mini"));
    // Installed before setupUi, which calls retranslateUi while building the form.
    QVERIFY(QCoreApplication::installTranslator(&tr));
    QDialog dialog;
    Ui_Keo25Mini ui;
    ui.setupUi(&dialog);
    // Removed at once so the stack translator cannot answer any later lookup.
    QCoreApplication::removeTranslator(&tr);

    // Distinct source texts, so repeats across the six channel lists count once.
    QCOMPARE(tr.m_sources.size(), 107);
    QVERIFY(!tr.m_disambiguated);
    int empty = 0;
    for (const QString &text : visibleTexts(&dialog)) {
        if (text.isEmpty())
            ++empty;
        else
            QVERIFY2(text.startsWith(MarkingTranslator::marker()), qPrintable(text));
    }
    QCOMPARE(empty, 5);   // the page buttons on the picture
    QCOMPARE(dialog.windowTitle(), MarkingTranslator::marker() + QStringLiteral("MidiKeyboard"));
    // Index 3 is the "Sc/Ch" page.
    QCOMPARE(ui.m_tabAlone->tabText(3), MarkingTranslator::marker() + QStringLiteral("Sc/Ch"));
}

// retranslateUi resets texts but must leave selections, values, item counts and the current page
// as they were.
void TestForms::miniRetranslateKeepsState()
{
    QDialog dialog;
    Ui_Keo25Mini ui;
    ui.setupUi(&dialog);
    // Non-default values, so that a reset to the form's starting state would show up.
    ui.cb_sus1->setCurrentIndex(4);
    ui.m_cbScale->setCurrentIndex(7);
    ui.sp_knob4->setValue(42);
    // Page 1 instead of the form's starting page 4.
    ui.m_tabAlone->setCurrentIndex(1);
    QList<int> counts;
    // findChildren returns the same order both times because no widgets are created or removed in
    // between, so the two lists line up item by item.
    for (QComboBox *c : dialog.findChildren<QComboBox *>())
        counts << c->count();

    MarkingTranslator tr(QStringLiteral("Keo25Mini"));
    QCoreApplication::installTranslator(&tr);
    // Only retranslateUi runs under the translator, so any marked text comes from the second pass.
    ui.retranslateUi(&dialog);
    QCoreApplication::removeTranslator(&tr);

    QList<int> after;
    for (QComboBox *c : dialog.findChildren<QComboBox *>())
        after << c->count();
    // Equal counts show that items were retitled in place, not appended again.
    QCOMPARE(after, counts);
    QCOMPARE(ui.cb_sus1->currentIndex(), 4);
    // The current item keeps its index and now shows the marked text.
    QCOMPARE(ui.cb_sus1->currentText(), MarkingTranslator::marker() + QStringLiteral("Custom"));
    QCOMPARE(ui.m_cbScale->currentIndex(), 7);
    QCOMPARE(ui.sp_knob4->value(), 42);
    QCOMPARE(ui.m_tabAlone->currentIndex(), 1);
    QCOMPARE(ui.m_tabAlone->tabText(1), MarkingTranslator::marker() + QStringLiteral("Knob"));
}

// With the German catalogue the three buttons read as the catalogue table has them and
// the rest of the form is German too; the title is the device's name and stays.
void TestForms::miniGerman()
{
    // Unlike the marking translator, this uses a real compiled catalogue from the resources.
    QTranslator german;
    // Fails if the resource is missing or is not a valid catalogue.
    QVERIFY(german.load(QStringLiteral(":/i18n/Corvane_de.qm")));
    QVERIFY(QCoreApplication::installTranslator(&german));
    QDialog dialog;
    Ui_Keo25Mini ui;
    // Built under the German catalogue; m_mini, built in initTestCase, supplies the untranslated
    // texts.
    ui.setupUi(&dialog);
    // Removed before the catalogue goes out of scope.
    QCoreApplication::removeTranslator(&german);

    QCOMPARE(ui.m_btnClearMidiCode->text(), QStringLiteral("L\u00f6schen"));
    QCOMPARE(ui.m_btnSaveConfig->text(), QStringLiteral("Konfiguration speichern"));
    QCOMPARE(ui.m_btnResetFactory->text(),
             QStringLiteral("Werkseinstellungen werden wiederhergestellt"));

    // Both lists come from identical setupUi calls, so entry i is the same widget text in both.
    const QStringList source = visibleTexts(&m_mini);
    const QStringList translated = visibleTexts(&dialog);
    // A size mismatch would mean the two lists no longer line up.
    QCOMPARE(translated.size(), source.size());
    // Keyed by source text; a source used many times, such as a channel name, keeps one entry.
    QMap<QString, QString> changed;
    for (int i = 0; i < source.size(); ++i)
        if (source.at(i) != translated.at(i))
            changed.insert(source.at(i), translated.at(i));
    // value() returns an empty string for a missing key, so an untranslated "Channel 16" fails
    // here.
    QCOMPARE(changed.value(QStringLiteral("Channel 16")), QStringLiteral("Kanal 16"));
    QCOMPARE(changed.value(QStringLiteral("Sustain Pedal Mode")), QStringLiteral("Sustainpedal-Modus"));
    // A text with no catalogue entry stays as written and never appears among the changes.
    QVERIFY(!changed.contains(QStringLiteral("1/16T")));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("MidiKeyboard"));
}

void TestForms::miniLook()
{
    // Shown again only for this test; the shared dialog has to be exposed before grab().
    m_mini.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_mini));
    // Same colour checks as keo25Look at points inside the Keo25Mini widgets.
    QCOMPARE(pixelAt(m_uiMini.m_midiCodeView->viewport(), {100, 100}), QColor(0, 0, 0));
    QCOMPARE(pixelAt(m_uiMini.MOD_PITCH_SUSTAIN, {450, 250}), QColor(0x18, 0x18, 0x18));
    QCOMPARE(pixelAt(m_uiMini.m_scLatch, {50, 10}), QColor(200, 200, 200));
    // Hidden again so that later tests start with both windows closed.
    m_mini.hide();
}

// ------------------------------------------------------------------ both

// The window sheets written into the forms are the theme's dialog and
// monitor-text variants, rule for rule and declaration for declaration.
void TestForms::windowSheetsMatchTheme()
{
    // Turns the theme's rules into the same pair form that parseSheet gives, so both sides compare
    // with QCOMPARE.
    const auto expected = [](Theme::Sheet sheet) {
        ParsedSheet out;
        for (const Theme::Rule &r : Theme::rules(sheet))
            out.append({r.selectors, r.declarations});
        return out;
    };
    // The Keo25 form sheet against the theme's Dialog variant.
    const ParsedSheet dialog = parseSheet(m_keo25.styleSheet());
    const ParsedSheet theme = expected(Theme::Sheet::Dialog);
    // Sizes are compared first so the loop below stays in range on both sides.
    QCOMPARE(dialog.size(), theme.size());
    // Compares rule by rule, so a failure names the first rule that differs and does not just
    // report a whole mismatch.
    for (int i = 0; i < dialog.size(); ++i)
        QCOMPARE(dialog.at(i), theme.at(i));

    // The Keo25Mini sheet against the MonitorText variant.
    const ParsedSheet mini = parseSheet(m_mini.styleSheet());
    const ParsedSheet monitor = expected(Theme::Sheet::MonitorText);
    QCOMPARE(mini.size(), monitor.size());
    for (int i = 0; i < mini.size(); ++i)
        QCOMPARE(mini.at(i), monitor.at(i));
}

// setupUi gives the dialog the form's name only when it has none; a name set beforehand stays,
// while size is applied in every case.
void TestForms::namedDialogKeepsName()
{
    QDialog a;
    a.setObjectName(QStringLiteral("editor"));
    Ui_Keo25 ui;
    ui.setupUi(&a);
    QCOMPARE(a.objectName(), QStringLiteral("editor"));
    // The size comes from the form whether or not setupUi kept the name.
    QCOMPARE(a.size(), QSize(1370, 780));

    QDialog b;
    b.setObjectName(QStringLiteral("small"));
    Ui_Keo25Mini uiMini;
    uiMini.setupUi(&b);
    QCOMPARE(b.objectName(), QStringLiteral("small"));
    // The same rule holds for the mini form.
    QCOMPARE(b.size(), QSize(1240, 641));
}

// Renders both windows with the application sheet to PNG files beside the
// test for a look by eye: Keo25 with each page of m_tabGlob beside one of the
// filled pages of m_tabAlone, Keo25Mini with each of its pages.
void TestForms::snapshots()
{
    // The application sheet from the resources, applied to the whole app while the images are
    // made.
    QFile qss(QStringLiteral(":/Resources/Qss/main.qss"));
    QVERIFY(qss.open(QIODevice::ReadOnly));
    // Applied to the whole application, so it mixes with each form's own sheets in the saved
    // images.
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));

    // A failed QVERIFY inside the lambda only leaves the lambda; the next image is still saved.
    const auto save = [](QDialog *dialog, const QString &name) {
        const QImage image = dialog->grab().toImage();
        // Files go to the current working directory, named after the dialog and a page.
        const QString path = QDir::current().filePath(name + QStringLiteral(".png"));
        QVERIFY2(image.save(path), qPrintable(path));
    };

    m_keo25.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_keo25));
    // Each m_tabGlob page is shown beside one filled m_tabAlone page; m_ppr appears twice because
    // only three pages of m_tabAlone are filled.
    const QList<QPair<QWidget *, QWidget *>> keo25Pages{
        {m_ui.Arp, m_ui.m_ppr}, {m_ui.Shift, m_ui.KEYBED}, {m_ui.Glob, m_ui.MOD_PITCH_SUSTAIN},
        {m_ui.Presets, m_ui.m_ppr}};
    for (const auto &pages : keo25Pages) {
        m_ui.m_tabGlob->setCurrentWidget(pages.first);
        m_ui.m_tabAlone->setCurrentWidget(pages.second);
        // The file name takes the m_tabGlob page's name, so each pair writes a file of its own.
        save(&m_keo25, QStringLiteral("Keo25-%1").arg(pages.first->objectName()));
    }
    // The starting pages, 0 and 10, are set back as they were when the form was built.
    m_ui.m_tabGlob->setCurrentIndex(0);
    m_ui.m_tabAlone->setCurrentIndex(10);
    m_keo25.hide();

    // Each of the five mini pages is saved in turn.
    m_mini.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_mini));
    for (int i = 0; i < m_uiMini.m_tabAlone->count(); ++i) {
        m_uiMini.m_tabAlone->setCurrentIndex(i);
        save(&m_mini, QStringLiteral("Keo25Mini-") + m_uiMini.m_tabAlone->widget(i)->objectName());
    }
    // Back to page 4, the page the form opens on.
    m_uiMini.m_tabAlone->setCurrentIndex(4);
    m_mini.hide();
    // Clearing the application sheet leaves only the forms' own sheets for anything that runs
    // later.
    qApp->setStyleSheet(QString());
}

// Creates the QApplication that the widgets, grab() and the translators need, then runs the slots
// in declaration order.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
