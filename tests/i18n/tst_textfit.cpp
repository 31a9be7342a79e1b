// Every window in every language: no caption, button, group title or list item is wider
// than the widget that shows it. Each window is also kept as a picture per language in
// <build>/artifacts/i18n/ for a look by eye.
#include "BaseProductView.h"
#include "ChangePadData.h"
#include "DrumDialog.h"
#include "DeviceEmulator.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "MainView.h"
#include "ModelDialogTable.h"
#include "PavMixerTest.h"
#include "USBConnect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Each code names both the compiled catalogue ":/i18n/Corvane_<code>.qm" that each test row loads
// and the "Corvane_<code>.ts" source that the untranslated check reads; "en" rows skip the
// untranslated check.
const QStringList kLanguages{"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh_CN"};

// Builds one failure line: the object name, or the class name when it has none, then the text cut
// to 50 characters with newlines turned into spaces. The untranslated and overlap reports keep
// only the part before " needs".
QString describe(const QWidget* w, const QString& text, int need, int have)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = w->metaObject()->className();
    return QString("%1 \"%2\" needs %3 px, has %4").arg(name, text.left(50).replace('\n', ' ')).arg(need).arg(have);
}

// A text with no newline is a single line, and empty text gives 0.
int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split('\n'))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

// Names shortened on purpose carry the whole name as tool tip.
bool elidedOnPurpose(const QLabel* label)
{
    // Both are needed: a trailing ellipsis without a tool tip still counts as cut.
    return label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty();
}

// Texts that this language's catalogue turns into something else in some context: shown
// as they are, they missed the translation.
QSet<QString> translatedSources(const QString& language)
{
    // A missing catalogue gives an empty set, so no text is reported as untranslated. A
    // translation equal to its source is not added, so texts left the same on purpose are never
    // reported.
    QSet<QString> out;
    QFile file(QStringLiteral(CORVANE_SOURCE_DIR) + "/Resources/i18n/Corvane_" + language + ".ts");
    if (!file.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != source)
            out.insert(source);
    }
    return out;
}

// A visible text that still equals a source the catalogue changes was shown without going through
// translation. Repeated texts in one widget give the same line once.
QStringList untranslatedTexts(QWidget* top, const QSet<QString>& sources)
{
    QStringList out;
    const auto check = [&](QWidget* w, const QString& text) {
        if (w->isVisibleTo(top) && sources.contains(text))
            out << describe(w, text, 0, 0).section(" needs", 0, 0) + " is not translated";
    };
    for (QLabel* label : top->findChildren<QLabel*>())
        check(label, label->text());
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
        check(button, button->text());
    for (QGroupBox* box : top->findChildren<QGroupBox*>())
        check(box, box->title());
    for (QComboBox* combo : top->findChildren<QComboBox*>())
        for (int i = 0; i < combo->count(); ++i)
            check(combo, combo->itemText(i));
    for (QTabBar* bar : top->findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            check(bar, bar->tabText(i));
    out.removeDuplicates();
    return out;
}

// What a widget shows past its parent's right or bottom edge is cut there. `right` is
// where its text or face ends, in the parent's coordinates.
void checkInsideParent(QWidget* w, const QString& text, int right, QStringList& out)
{
    // Widgets without a parent, and windows, are not bounded by a parent.
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow())
        return;
    // One pixel of slack; a widget whose top is at or below the parent's bottom is reported
    // whatever its width.
    if (right > parent->width() + 1 || w->geometry().top() >= parent->height())
        out << describe(w, text, right, parent->width()) + " (cut by its parent)";
}

QStringList clippedTexts(QWidget* top)
{
    QStringList out;
    // Hidden and zero-width widgets are skipped.
    const auto visible = [top](const QWidget* w) { return w->isVisibleTo(top) && w->width() > 0; };
    for (QLabel* label : top->findChildren<QLabel*>()) {
        // Labels showing a pixmap carry no measured text.
        if (!visible(label) || label->text().isEmpty() || elidedOnPurpose(label) || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        // Polishing applies the style sheet's font and margins before anything is measured.
        label->ensurePolished();
        const QRect room = label->contentsRect();
        // Rich text is laid out in a document with the label's font and no margin. With word wrap
        // the document width is the room, and idealWidth then tells whether a word still sticks
        // out.
        if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(label->text());
            doc.setDocumentMargin(0);
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            const int need = int(doc.idealWidth());
            if (need > room.width() + 1)
                out << describe(label, doc.toPlainText(), need, room.width());
            continue;
        }
        const QFontMetrics fm(label->font());
        // A wrapped label fails on height: the lines its width needs must fit its height.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + 1)
                out << describe(label, label->text(), need, label->height()) + " (height)";
        } else {
            // A negative indent adds nothing.
            const int need = widest(fm, label->text()) + 2 * label->margin() + qMax(0, label->indent());
            if (need > room.width() + 1)
                out << describe(label, label->text(), need, room.width());
            const QRect r = label->geometry();
            // visualAlignment mirrors left and right for right-to-left layouts.
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            // This is where the shown text ends in parent coordinates. For example, a centred
            // label at x 10, 100 wide, needing 60 ends at 10 + (100 + 60) / 2 = 90. A label
            // needing more than its width ends at its right edge.
            const int end = align & Qt::AlignRight     ? r.right() + 1
                            : align & Qt::AlignHCenter ? r.x() + (r.width() + qMin(need, r.width())) / 2
                                                       : r.x() + qMin(need, r.width());
            checkInsideParent(label, label->text(), end, out);
        }
    }
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty())
            continue;
        button->ensurePolished();
        // Removing '&' drops the mnemonic markers, which take no width.
        const QString text = QString(button->text()).remove('&');
        const QFontMetrics fm(button->font());
        int need = widest(fm, text) + 2;   // the sheet's 1 px borders
        // A check box or radio button adds 20 px for its indicator; a push button with an icon
        // adds the icon width plus 4.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            need += 20;
        else if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        if (need > button->width() + 1)
            out << describe(button, text, need, button->width());
        // A button of a row moved or grown onto its neighbour hides part of one of them
        // (buttons of different shapes, such as the keys of a keyboard, overlap on purpose).
        for (QObject* o : button->parent()->children()) {
            // Only buttons of the same parent, with the same top and the same height, count as one
            // row. Comparing pointers reports each overlapping pair once.
            auto* other = qobject_cast<QAbstractButton*>(o);
            if (other && other != button && other->isVisibleTo(top) && !other->text().isEmpty()
                && other->y() == button->y() && other->height() == button->height()
                && other->geometry().intersects(button->geometry()) && button < other)
                out << describe(button, text, 0, 0).section(" needs", 0, 0) + " overlaps " + other->objectName();
        }
        // The button's whole face, not just its text, must lie inside the parent.
        checkInsideParent(button, text, button->geometry().right() + 1, out);
    }
    for (QGroupBox* box : top->findChildren<QGroupBox*>()) {
        if (!visible(box) || box->title().isEmpty())
            continue;
        box->ensurePolished();
        // A group box title gets 16 px beyond its text.
        const int need = widest(QFontMetrics(box->font()), box->title()) + 16;
        if (need > box->width() + 1)
            out << describe(box, box->title(), need, box->width());
    }
    for (QComboBox* combo : top->findChildren<QComboBox*>()) {
        if (!visible(combo))
            continue;
        combo->ensurePolished();
        // The combo's face is checked against its parent; the item texts are checked against the
        // edit field below.
        checkInsideParent(combo, combo->currentText(), combo->geometry().right() + 1, out);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The room is the style's edit field less 2 px. Every item is measured, not only the
        // current one, since any item can be chosen.
        const int have = combo->style()
                             ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                             .width() - 2;
        const QFontMetrics fm(combo->font());
        for (int i = 0; i < combo->count(); ++i) {
            const int need = fm.horizontalAdvance(combo->itemText(i));
            if (need > have + 1)
                out << describe(combo, combo->itemText(i), need, have);
        }
    }
    // Tabs that do not all fit get scroll arrows: some titles are out of sight.
    for (QTabBar* bar : top->findChildren<QTabBar*>()) {
        if (!visible(bar) || bar->count() == 0)
            continue;
        bar->ensurePolished();
        // The last tab's right edge is the width all tabs need together.
        const int need = bar->tabRect(bar->count() - 1).right() + 1;
        if (need > bar->width() + 1)
            out << describe(bar, bar->tabText(bar->count() - 1), need, bar->width()) + " (tabs)";
    }
    return out;
}

// One window to open, made on the link when `device` is set. `make` receives nullptr when there is
// no device.
struct Window {
    QString name;
    std::function<QWidget*(CUSBConnect*)> make;
    QString device;   // the name reply of the emulated device; empty: none
};

QList<Window> windows()
{
    QList<Window> list;
    list << Window{"MainView", [](CUSBConnect*) { return new MainView(); }, {}};
    list << Window{"ChangePadData", [](CUSBConnect* usb) { return new ChangePadData(usb, "KEO25"); }, "KEO25_12"};
    list << Window{"PavMixerTest", [](CUSBConnect* usb) { return new PavMixerTest(usb); }, "TRX8_12"};
    // The step sequencer in each of its three modes, on pattern 0 of an empty image.
    static keo37::t_usr records[8];
    static keo37::t_glob glob;
    for (const auto& mode : {std::make_pair("drum", keo37::SEQ_MODE_DRUM), std::make_pair("key", keo37::SEQ_MODE_KEY),
                             std::make_pair("live", keo37::SEQ_MODE_LIVE)}) {
        const unsigned char byte = mode.second;
        list << Window{QString("DrumDialog_") + mode.first, [byte](CUSBConnect*) {
                           glob.seqMode[0] = byte;
                           auto* dialog = new DrumDialog(nullptr, records, &glob);
                           dialog->switchMode();
                           return dialog;
                       }, {}};
    }
    // Groups whose `available()` is false are left out. Each group is opened once, under its first
    // name, against a device that replies with that name and "_12".
    for (const ModelDialogGroup& group : modelDialogTable()) {
        if (!group.available())
            continue;
        const QString model = group.names.first();
        const DialogMaker make = group.make;
        list << Window{group.className + "_" + model,
                       [make, model](CUSBConnect* usb) { return make(usb, model); }, model + "_12"};
    }
    return list;
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(KOVA::GetAppDir() + "bin"));
        // Pictures go beside the build's bin directory, under artifacts/i18n.
        m_artifacts = QCoreApplication::applicationDirPath() + "/../artifacts/i18n";
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
        // Each row is a language crossed with a window, and the window travels as its index into
        // windows(). everyWindowFits rebuilds that list and relies on the same order.
        const QList<Window> all = windows();
        for (const QString& lang : kLanguages)
            for (int i = 0; i < all.size(); ++i)
                QTest::addRow("%s %s", qPrintable(lang), qPrintable(all[i].name)) << lang << i;
    }

    void everyWindowFits()
    {
        QFETCH(QString, language);
        QFETCH(int, window);
        const Window w = windows().at(window);

        QTranslator translator;
        // The translator is installed before the window is made, so texts set in its constructor
        // are translated.
        QVERIFY(translator.load(":/i18n/Corvane_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);

        std::unique_ptr<InProcessDevice::Scope> scope;
        std::unique_ptr<CUSBConnect> link;
        // The emulated device's scope must exist before the link connects to it.
        if (!w.device.isEmpty()) {
            scope.reset(new InProcessDevice::Scope(w.device.toStdString()));
            link.reset(new CUSBConnect());
            QVERIFY(InProcessDevice::connect(*link));
        }
        std::unique_ptr<QWidget> top(w.make(link.get()));
        QVERIFY(top);
        top->show();
        // Waiting for exposure and processing events lets layouts settle before the picture and
        // the measurements.
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        // Spaces in the window name become underscores in the file name.
        top->grab().save(m_artifacts + "/" + language + "_" + w.name.simplified().replace(' ', '_') + ".png");

        QStringList clipped = clippedTexts(top.get());
        if (language != QLatin1String("en"))
            clipped << untranslatedTexts(top.get(), translatedSources(language));
        // Teardown runs in reverse order of setup: the window before the link it was given, then
        // the link before its device scope. The failure is raised only after teardown, because
        // QFAIL returns from the test at once.
        top.reset();
        link.reset();
        scope.reset();
        QCoreApplication::removeTranslator(&translator);
        if (!clipped.isEmpty())
            QFAIL(qPrintable("\n  " + clipped.join("\n  ")));
    }

private:
    QString m_artifacts;
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
