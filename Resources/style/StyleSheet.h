#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The dark theme of the whole program. One table of 97 rules; the application sheet
// and the window sheet of every form are variants of it, built here and nowhere else.
namespace Theme {

struct Rule {
    QStringList selectors;     // one comma-separated group, blanks inside a selector kept
    QStringList declarations;  // "property: value" exactly as written, without ';'
};

enum class Sheet {
    Application,        // ":/Resources/Qss/main.qss": rules 1..97 without 19, rule 31 reversed
    MainWindow,         // the MainView form: rules 1..97 without 19
    Dialog,             // Ui_Keo25, Ui_ChangePadData, Ui_PavMixer: all 97 rules
    MonitorText,        // Ui_Keo25Mini, Ui_DrumDialog: 97 rules plus "#txtEdit_midiCodeView" after rule 1
    MonitorTextOnly     // Ui_PavPad, Ui_PavPadMin, Ui_Keo25II, Ui_Keo37: rule 1 replaced by that rule
};

// The 97 rules in sheet order (index 0 is rule 1).
const QVector<Rule>& rules();

// The rules of one sheet variant, in order.
QVector<Rule> rules(Sheet sheet);

// "sel1,\nsel2 {\n    decl;\n    decl;\n}\n"
QString ruleText(const Rule& rule);

// The text of one sheet variant, ready for QWidget::setStyleSheet.
QString styleSheet(Sheet sheet);

// Every variant is also compiled in as a resource (Corvane::Resources):
//   Application      ":/Resources/Qss/main.qss"
//   MainWindow       ":/Resources/Qss/mainview.qss"
//   Dialog           ":/Resources/Qss/dialog.qss"
//   MonitorText      ":/Resources/Qss/dialog-monitor.qss"
//   MonitorTextOnly  ":/Resources/Qss/dialog-monitor-only.qss"
QString fileName(Sheet sheet);      // "main.qss", ...
QString resourcePath(Sheet sheet);  // ":/Resources/Qss/main.qss", ...

const QVector<Sheet>& allSheets();

} // namespace Theme
