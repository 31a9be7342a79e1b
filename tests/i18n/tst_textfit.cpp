// Every window in every language: no caption, button, group title or list item is wider
// than the widget that shows it. Each window is also kept as a picture per language in
// <build>/artifacts/i18n/ for a look by eye.
#include "BaseProductView.h"
#include "ChangePadData.h"
#include "DeviceEmulator.h"
#include "GeneralFunctions.h"
#include "InProcessDevice.h"
#include "MainView.h"
#include "ModelDialogTable.h"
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
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QStringList kLanguages{"en", "de", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh_CN"};

QString describe(const QWidget* w, const QString& text, int need, int have)
{
    QString name = w->objectName();
    if (name.isEmpty())
        name = w->metaObject()->className();
    return QString("%1 \"%2\" needs %3 px, has %4").arg(name, text.left(50).replace('\n', ' ')).arg(need).arg(have);
}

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
    return label->text().endsWith(QChar(0x2026)) && !label->toolTip().isEmpty();
}

QStringList clippedTexts(QWidget* top)
{
    QStringList out;
    const auto visible = [top](const QWidget* w) { return w->isVisibleTo(top) && w->width() > 0; };
    for (QLabel* label : top->findChildren<QLabel*>()) {
        if (!visible(label) || label->text().isEmpty() || elidedOnPurpose(label) || !label->pixmap(Qt::ReturnByValue).isNull())
            continue;
        label->ensurePolished();
        const QRect room = label->contentsRect();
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
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height() + 1)
                out << describe(label, label->text(), need, label->height()) + " (height)";
        } else {
            const int need = widest(fm, label->text()) + 2 * label->margin() + qMax(0, label->indent());
            if (need > room.width() + 1)
                out << describe(label, label->text(), need, room.width());
        }
    }
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty())
            continue;
        button->ensurePolished();
        const QString text = QString(button->text()).remove('&');
        const QFontMetrics fm(button->font());
        int need = widest(fm, text) + 2;   // the sheet's 1 px borders
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            need += 20;
        else if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        if (need > button->width() + 1)
            out << describe(button, text, need, button->width());
    }
    for (QGroupBox* box : top->findChildren<QGroupBox*>()) {
        if (!visible(box) || box->title().isEmpty())
            continue;
        box->ensurePolished();
        const int need = widest(QFontMetrics(box->font()), box->title()) + 16;
        if (need > box->width() + 1)
            out << describe(box, box->title(), need, box->width());
    }
    for (QComboBox* combo : top->findChildren<QComboBox*>()) {
        if (!visible(combo))
            continue;
        combo->ensurePolished();
        // The edit field: the sheet's left padding, the arrow and its padding, the borders.
        const int have = combo->width() - 30;
        const QFontMetrics fm(combo->font());
        for (int i = 0; i < combo->count(); ++i) {
            const int need = fm.horizontalAdvance(combo->itemText(i));
            if (need > have + 1) {
                out << describe(combo, combo->itemText(i), need, have);
                break;
            }
        }
    }
    // Tabs that do not all fit get scroll arrows: some titles are out of sight.
    for (QTabBar* bar : top->findChildren<QTabBar*>()) {
        if (!visible(bar) || bar->count() == 0)
            continue;
        bar->ensurePolished();
        const int need = bar->tabRect(bar->count() - 1).right() + 1;
        if (need > bar->width() + 1)
            out << describe(bar, bar->tabText(bar->count() - 1), need, bar->width()) + " (tabs)";
    }
    return out;
}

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
        m_artifacts = QCoreApplication::applicationDirPath() + "/../artifacts/i18n";
        QVERIFY(QDir().mkpath(m_artifacts));
    }

    void everyWindowFits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("window");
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
        QVERIFY(translator.load(":/i18n/Corvane_" + language + ".qm"));
        QCoreApplication::installTranslator(&translator);

        std::unique_ptr<InProcessDevice::Scope> scope;
        std::unique_ptr<CUSBConnect> link;
        if (!w.device.isEmpty()) {
            scope.reset(new InProcessDevice::Scope(w.device.toStdString()));
            link.reset(new CUSBConnect());
            QVERIFY(InProcessDevice::connect(*link));
        }
        std::unique_ptr<QWidget> top(w.make(link.get()));
        QVERIFY(top);
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top.get()));
        QCoreApplication::processEvents();
        top->grab().save(m_artifacts + "/" + language + "_" + w.name.simplified().replace(' ', '_') + ".png");

        const QStringList clipped = clippedTexts(top.get());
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
