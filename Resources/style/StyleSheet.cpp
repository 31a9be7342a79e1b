/*
 * Keeps one dark-theme rule table and derives every sheet variant from it. buildTable creates the
 * 97 rules once, and rules() caches them in a function-local static. rules(Sheet) copies that
 * table rule by rule, dropping, reordering or substituting the few rules in which a variant
 * differs. ruleText and styleSheet turn rules into style-sheet text. fileName and resourcePath map
 * each of the five variants to its file under the resource prefix, and allSheets lists the
 * variants in enum order.
 */
#include "StyleSheet.h"

#include <algorithm>

namespace Theme {

namespace {

// Extra rule for the two monitor variants: MonitorText inserts it directly after rule 1, and
// MonitorTextOnly puts it in place of rule 1. Unlike rule 1, its declaration keeps a blank after
// the colon.
const Rule kMonitorTextRule{{"#txtEdit_midiCodeView"}, {"background-color: #000000"}};

// Rule numbers used by the variants (1-based, as in the table below).
constexpr int kMonitorRule = 1;
// These are rule numbers, not vector indices: rules(Sheet) compares them with i + 1. Moving or
// inserting an entry in buildTable means updating all three constants. Rule 19 holds the four
// disabled-editor selectors that Application and MainWindow leave out.
constexpr int kDisabledEditorRule = 19;
// Rule 31 is QPushButton:checked; only the Application variant emits its two declarations in
// reverse order.
constexpr int kCheckedButtonRule = 31;

// Position in the returned braced list is the rule number. Inserting an entry shifts every later
// number, including the ones the constants above and the header's variant descriptions rely on.
QVector<Rule> buildTable()
{
    // One shared declaration string, used by rules 3 and 5, so both selectors name the same font
    // family.
    const QString roboto = QStringLiteral("font-family: \"Roboto\"");
    const QStringList views{"QTableView", "QTreeView", "QListView"};
    // each(suffix) appends a pseudo-element suffix to the three view classes, in the order of
    // views. For example, each("::item") gives QTableView::item, QTreeView::item and
    // QListView::item. Rules 45 to 50 use it so that the three views always get identical
    // selectors.
    auto each = [&views](const QString& suffix) {
        QStringList out;
        for (const QString& v : views)
            out << v + suffix;
        return out;
    };

    // Each entry is {selectors, declarations}. Declarations are stored without their ';', which
    // ruleText adds.
    return {
        /* 1 */ {{"#m_midiCodeView"}, {"background-color:#000000"}},
        /* 2 */ {{"*"}, {"font-size:14px"}},
        /* 3 */ {{"QMainWindow"}, {"background-color: #151515", "color: white", roboto}},
        /* 4 */ {{"#centralwidget"}, {"background-color: #151515"}},
        /* 5 */ {{"QWidget"}, {"background-color: #242424", "color: white", roboto}},
        /* 6 */ {{"QGroupBox"}, {"background-color: #181818", "border-style: transparent", "border-radius: 5px"}},
        /* 7 */ {{"QFrame"}, {"background-color: #242424", "border-style: transparent"}},
        /* 8 */ {{"QGroupBox"}, {"padding-top: 10px"}},
        /* 9 */ {{"QGroupBox::title"}, {"padding: 8px"}},
        /* 10 */ {{"QMenuBar"}, {"background-color: #151515", "color: #c0c0c0"}},
        /* 11 */ {{"QMenuBar::item"}, {"padding: 5px 12px 5px 12px"}},
        /* 12 */ {{"QMenuBar::item:selected"}, {"background-color: #575757", "color: white"}},
        /* 13 */ {{"QMenuBar::item:pressed"}, {"background-color: #0664c3"}},
        /* 14 */ {{"QMenu"}, {"padding-top: 3px", "background-color: #2f2f2f"}},
        /* 15 */ {{"QMenu::item"}, {"padding: 5px 10px 5px 10px", "min-width: 180px"}},
        /* 16 */ {{"QMenu::item:selected"}, {"background-color: #0664c3"}},
        /* 17 */ {{"QLabel"}, {"color: #c0c0c0", "background-color: transparent"}},
        /* 18 */ {{"QLineEdit", "QComboBox", "QSpinBox", "QDoubleSpinBox"},
                  {"color: #c0c0c0", "background-color: black", "height: 20px", "padding-left: 6px",
                   "border-radius: 3px", "border: 1px solid #353535"}},
        // The blank in "QDoubleSpinBox :disabled" is the sheet's own and is kept.
        /* 19 */ {{"QLineEdit:disabled", "QComboBox:disabled", "QSpinBox:disabled", "QDoubleSpinBox :disabled"},
                  {"color: #c0c0c0", "background-color: #353535", "height: 20px", "padding-left: 6px",
                   "border-radius: 3px", "border: 1px solid black"}},
        /* 20 */ {{"QLineEdit:hover", "QComboBox:hover"}, {"border-color: #4f4f4f"}},
        /* 21 */ {{"QLineEdit:focus"}, {"border-color: #0664c3"}},
        /* 22 */ {{"QComboBox::drop-down"}, {"border: none", "padding-right: 5px"}},
        /* 23 */ {{"QComboBox::down-arrow"}, {"image: url(:/Resources/Icons/arrow-down.svg)", "width: 15px"}},
        /* 24 */ {{"QComboBox::down-arrow:hover"}, {"image: url(:/Resources/Icons/arrow-down-white.svg)"}},
        /* 25 */ {{"QSpinBox::up-button", "QDoubleSpinBox::up-button"},
                  {"image: url(:/Resources/Icons/arrow-up.svg)", "subcontrol-position: top right",
                   "padding: 2px 2px 0px 0px", "width: 15px"}},
        /* 26 */ {{"QSpinBox::up-button:hover", "QDoubleSpinBox::up-button:hover"},
                  {"image: url(:/Resources/Icons/arrow-up-white.svg)"}},
        /* 27 */ {{"QSpinBox::down-button", "QDoubleSpinBox::down-button"},
                  {"image: url(:/Resources/Icons/arrow-down.svg)", "subcontrol-position: bottom right",
                   "padding: 0px 2px 2px 0px", "width: 15px"}},
        /* 28 */ {{"QSpinBox::down-button:hover", "QDoubleSpinBox::down-button:hover"},
                  {"image: url(:/Resources/Icons/arrow-down-white.svg)"}},
        /* 29 */ {{"QPushButton"},
                  {"background-color: #353535", "height: 20px", "padding-bottom: 1px", "border-radius: 3px",
                   "border: 1px solid black"}},
        /* 30 */ {{"QPushButton:hover"}, {"background-color: #575757"}},
        /* 31 */ {{"QPushButton:checked"}, {"background-color: #0664c3", "color: white"}},
        /* 32 */ {{"QPushButton:checked:hover"}, {"background-color: #0070e0"}},
        /* 33 */ {{"QPushButton:disabled"}, {"color: #8f8f8f", "background-color: #353535", "border-style: transparent"}},
        /* 34 */ {{"QPushButton:flat"}, {"background-color: transparent", "color: #c0c0c0", "border-style: transparent"}},
        /* 35 */ {{"QPushButton:flat:hover"}, {"color: white", "background-color: #353535"}},
        /* 36 */ {{"QPushButton:flat:disabled"}, {"color: #575757"}},
        /* 37 */ {{"QRadioButton"}, {"color: white", "background-color: transparent", "height: 20px"}},
        /* 38 */ {{"QRadioButton::indicator"}, {"height: 9px", "width: 9px"}},
        /* 39 */ {{"QRadioButton::indicator:checked"}, {"image: url(:/Resources/Icons/radio.svg)"}},
        /* 40 */ {{"QRadioButton::indicator:unchecked"}, {"image: url(:/Resources/Icons/unradio.svg)"}},
        /* 41 */ {{"QCheckBox"}, {"color: white", "background-color: transparent", "height: 20px"}},
        /* 42 */ {{"QGroupBox::indicator", "QCheckBox::indicator"},
                  {"height: 15px", "width: 15px", "border-radius: 3px", "border: 1px solid #353535"}},
        /* 43 */ {{"QGroupBox::indicator:hover", "QCheckBox::indicator:hover"}, {"border-color: #4f4f4f"}},
        /* 44 */ {{"QGroupBox::indicator:checked", "QCheckBox::indicator:checked"},
                  {"image: url(:/Resources/Icons/check.svg)"}},
        /* 45 */ {views, {"background-color: #151515"}},
        /* 46 */ {each("::item"), {"color: #c0c0c0"}},
        /* 47 */ {each("::item::selected"), {"selection-color: white", "selection-background-color: #0070e0"}},
        /* 48 */ {each("::item::selected:focus"), {"background-color: #0070e0"}},
        /* 49 */ {each("::indicator:unchecked"), {"image: url(:/Resources/Icons/uncheck.svg)"}},
        /* 50 */ {each("::indicator:checked"), {"image: url(:/Resources/Icons/check.svg)"}},
        /* 51 */ {{"QHeaderView::section"},
                  {"background-color: #2f2f2f", "padding-left: 5px", "color: #c0c0c0", "border: none"}},
        /* 52 */ {{"QHeaderView::section::horizontal"}, {"border-left: 1px solid #151515"}},
        /* 53 */ {{"QHeaderView::section::vertical"}, {"border-top: 1px solid #151515"}},
        /* 54 */ {{"QHeaderView::section:hover"}, {"background-color: #353535"}},
        /* 55 */ {{"QTreeView::branch:closed:has-children"}, {"image: url(:/Resources/Icons/triangle-right.svg)"}},
        /* 56 */ {{"QTreeView::branch:closed:has-children:hover"},
                  {"image: url(:/Resources/Icons/triangle-right-white.svg)"}},
        /* 57 */ {{"QTreeView::branch:open:has-children"}, {"image: url(:/Resources/Icons/triangle-down.svg)"}},
        /* 58 */ {{"QTreeView::branch:open:has-children:hover"},
                  {"image: url(:/Resources/Icons/triangle-down-white.svg)"}},
        /* 59 */ {{"QTableWidget QTableCornerButton::section"}, {"background-color: #2f2f2f"}},
        /* 60 */ {{"QProgressBar"},
                  {"background-color: #151515", "border: 1px transparent black", "height: 10px", "color: transparent"}},
        /* 61 */ {{"QProgressBar::chunk"},
                  {"border-image: url(:/Resources/Icons/progress-pattern.svg) 0 0 0 0 repeat repeat"}},
        /* 62 */ {{"QSlider"}, {"border: 1px solid #353535", "border-radius: 3px"}},
        /* 63 */ {{"QSlider:horizontal"}, {"height: 18px"}},
        /* 64 */ {{"QSlider:vertical"}, {"width: 18px"}},
        /* 65 */ {{"QSlider::groove"}, {"border: 1px solid #151515", "background: #151515", "border-radius: 3px"}},
        /* 66 */ {{"QSlider::groove:horizontal"}, {"height: 16px"}},
        /* 67 */ {{"QSlider::groove:vertical"}, {"width: 16px"}},
        /* 68 */ {{"QSlider::handle"}, {"background: #353535", "border-radius: 3px"}},
        /* 69 */ {{"QSlider::handle:hover"}, {"background: #575757"}},
        /* 70 */ {{"QSlider::handle:horizontal"}, {"width: 30px"}},
        /* 71 */ {{"QSlider::handle:vertical"}, {"height: 30px"}},
        /* 72 */ {{"QScrollBar"}, {"background: #151515"}},
        /* 73 */ {{"QScrollBar:horizontal"}, {"height: 11px"}},
        /* 74 */ {{"QScrollBar:vertical"}, {"width: 11px"}},
        /* 75 */ {{"QScrollBar::add-page", "QScrollBar::sub-page"}, {"background: none"}},
        /* 76 */ {{"QScrollBar::add-line", "QScrollBar::sub-line"}, {"border: none", "background: none"}},
        /* 77 */ {{"QScrollBar::handle"}, {"margin: 2px", "background: #575757", "border-radius: 3px"}},
        /* 78 */ {{"QScrollBar::handle:hover"}, {"background: #8f8f8f"}},
        /* 79 */ {{"QTabBar"}, {"background-color: transparent"}},
        /* 80 */ {{"QTabBar::tab"},
                  {"background-color: #353535", "margin-right: 10px", "padding: 5px",
                   "border-top-left-radius: 3px", "border-top-right-radius: 3px"}},
        /* 81 */ {{"QTabBar::tab:vertical:right"}, {"border-top-right-radius: 3px", "border-bottom-right-radius: 3px"}},
        /* 82 */ {{"QTabBar::tab:vertical:left"}, {"border-top-left-radius: 3px", "border-bottom-left-radius: 3px"}},
        /* 83 */ {{"QTabBar::tab:bottom", "QTabBar::tab:top"}, {"min-width: 60px"}},
        /* 84 */ {{"QTabBar::tab:left", "QTabBar::tab:right"}, {"min-height: 60px"}},
        /* 85 */ {{"QTabBar::tab:hover"}, {"background-color: #242424"}},
        /* 86 */ {{"QTabBar::tab:selected"}, {"background-color: #151515"}},
        /* 87 */ {{"QTabBar::indicator"}, {"width: 5px", "height: 5px"}},
        /* 88 */ {{"QTabBar::close-button"}, {"image: url(:/Resources/Icons/cross.svg)"}},
        /* 89 */ {{"QTabBar::close-button:hover"}, {"image: url(:/Resources/Icons/cross-white.svg)"}},
        /* 90 */ {{"QTabBar::close-button:!selected"}, {"image: none"}},
        /* 91 */ {{"QTabWidget"}, {"border: none"}},
        /* 92 */ {{"QTabWidget:pane"}, {"border: none"}},
        /* 93 */ {{"QDockWidget"},
                  {"background-color: #2f2f2f", "font-weight: bold", "color: #c0c0c0", "border-radius: 3px",
                   "titlebar-close-icon: url(:/Resources/Icons/cross.svg)", "titlebar-normal-icon: url()"}},
        /* 94 */ {{"QDockWidget::close-button"},
                  {"image: url(:/Resources/Icons/cross.svg)", "background: none", "border: none", "icon-size: 5px"}},
        /* 95 */ {{"QDockWidget::close-button:hover"}, {"image: url(:/Resources/Icons/cross-white.svg)"}},
        /* 96 */ {{"QToolBox::tab"},
                  {"background-color: #2f2f2f", "font-weight: bold", "color: #c0c0c0", "border-radius: 3px",
                   "image: url(:/Resources/Icons/triangle-right.svg)", "image-position: left"}},
        /* 97 */ {{"QToolBox::tab:selected"}, {"image: url(:/Resources/Icons/triangle-down.svg)"}},
    };
}

} // namespace

// Only the first call runs buildTable. The function-local static is initialised exactly once,
// thread-safe under C++11, and every caller gets a reference to the same vector until program
// exit.
const QVector<Rule>& rules()
{
    static const QVector<Rule> table = buildTable();
    return table;
}

// Walks the cached table in order and applies the chosen variant's edit to each rule. Resulting
// sizes: Application and MainWindow give 96 rules, Dialog and MonitorTextOnly give 97, and
// MonitorText gives 98.
QVector<Rule> rules(Sheet sheet)
{
    const QVector<Rule>& table = rules();
    QVector<Rule> out;
    // One spare slot, because MonitorText grows the list by exactly one rule and no other variant
    // grows it at all.
    out.reserve(table.size() + 1);
    for (int i = 0; i < table.size(); ++i) {
        // Converting to a 1-based number lets the switch compare directly against the table's
        // numbering and the constants.
        const int number = i + 1;
        // A copy, so the reversal and replacement below never touch the shared static table.
        Rule rule = table.at(i);
        switch (sheet) {
        case Sheet::Application:
            // continue skips the append at the bottom of the loop, which is how a rule is dropped.
            if (number == kDisabledEditorRule)
                continue;
            // Same properties in a different order. {"background-color: #0664c3", "color: white"}
            // becomes {"color: white", "background-color: #0664c3"}.
            if (number == kCheckedButtonRule)
                std::reverse(rule.declarations.begin(), rule.declarations.end());
            break;
        case Sheet::MainWindow:
            if (number == kDisabledEditorRule)
                continue;
            break;
        // Dialog passes every rule through unchanged.
        case Sheet::Dialog:
            break;
        case Sheet::MonitorText:
            // Appends rule 1 and then the extra rule, then continues so rule 1 is not appended a
            // second time. The extra rule ends up at index 1.
            if (number == kMonitorRule) {
                out << rule << kMonitorTextRule;
                continue;
            }
            break;
        case Sheet::MonitorTextOnly:
            // Replaced in place, so the rule count stays at 97 and the extra rule sits at index 0.
            if (number == kMonitorRule)
                rule = kMonitorTextRule;
            break;
        }
        // Shared append for every rule that no case skipped with continue.
        out << rule;
    }
    return out;
}

// Selectors are joined with comma and newline, then each declaration is indented four spaces and
// gets its ';'. For example, rule 20 becomes "QLineEdit:hover,\nQComboBox:hover {\n
// border-color: #4f4f4f;\n}\n". A rule with no declarations still yields the opening and closing
// braces.
QString ruleText(const Rule& rule)
{
    QString text = rule.selectors.join(QStringLiteral(",\n")) + QStringLiteral(" {\n");
    for (const QString& d : rule.declarations)
        text += QStringLiteral("    ") + d + QStringLiteral(";\n");
    text += QStringLiteral("}\n");
    return text;
}

QString styleSheet(Sheet sheet)
{
    // Each rule is followed by one blank line, so the text ends with "}\n\n". An empty rule list
    // yields an empty string.
    QString text;
    for (const Rule& rule : rules(sheet))
        text += ruleText(rule) + QLatin1Char('\n');
    return text;
}

// The switch has no default and returns for each of the five enumerators.
QString fileName(Sheet sheet)
{
    switch (sheet) {
    case Sheet::Application:
        return QStringLiteral("main.qss");
    case Sheet::MainWindow:
        return QStringLiteral("mainview.qss");
    case Sheet::Dialog:
        return QStringLiteral("dialog.qss");
    case Sheet::MonitorText:
        return QStringLiteral("dialog-monitor.qss");
    case Sheet::MonitorTextOnly:
        return QStringLiteral("dialog-monitor-only.qss");
    }
    // Reached only for a value outside the enumerators, such as a cast integer. resourcePath would
    // then return the bare prefix.
    return QString();
}

QString resourcePath(Sheet sheet)
{
    // For example, Dialog gives ":/Resources/Qss/dialog.qss".
    return QStringLiteral(":/Resources/Qss/") + fileName(sheet);
}

const QVector<Sheet>& allSheets()
{
    // Listed in enum declaration order and built once; callers get a reference to the same vector
    // every time.
    static const QVector<Sheet> all{Sheet::Application, Sheet::MainWindow, Sheet::Dialog, Sheet::MonitorText,
                                    Sheet::MonitorTextOnly};
    return all;
}

} // namespace Theme
