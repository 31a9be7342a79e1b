// Main window: scan, tiles, connect, reconnect and mask while a dialog runs,
// and the port watcher's life, against in-process devices.
#include "AppTestSupport.h"
#include "BaseProductView.h"
#include "ImageTextWidget.h"
#include "InProcessDevice.h"
#include "MainView.h"
#include "MidiBackend.h"
#include "ModelDialogTable.h"
#include "USBConnect.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTimerEvent>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

class ProbeView : public BaseProductView
{
public:
    using BaseProductView::BaseProductView;
    void ConnectStateChange() override { states.append(m_connected); }
    QList<bool> states;
};

int nameQueries(const DeviceEmulator& device)
{
    int n = 0;
    for (const auto& r : device.requests())
        n += r.command == 0x11 ? 1 : 0;
    return n;
}

// The port watcher's looks at the port lists, counted by the lister it is given; the
// window's scans run on the main thread and are not counted. "Nothing happens" checks
// wait for two looks at unchanged ports instead of for a time.
std::atomic<int> g_watcherLooks{0};
const std::thread::id g_mainThread = std::this_thread::get_id();

void countLook()
{
    if (std::this_thread::get_id() != g_mainThread)
        ++g_watcherLooks;
}

// The in-process devices' ports, each look counted.
class CountingLister : public CMidiPortLister
{
public:
    std::vector<std::string> inputNames() override
    {
        countLook();
        return InProcessDevice::inputNames();
    }
    std::vector<std::string> outputNames() override { return InProcessDevice::outputNames(); }
};

void countWatcherLooks()
{
    setMidiPortListerFactory([] { return std::unique_ptr<CMidiPortLister>(new CountingLister); });
}

// True once the watcher has looked `n` more times than `since`.
bool waitForLooks(int since, int n = 2)
{
    return QTest::qWaitFor([&] { return g_watcherLooks.load() >= since + n; }, 10000);
}

// Runs the window's port poll now, as its 250 ms timer would a moment later.
int tickPoll(MainView& view)
{
    int ticked = 0;
    for (const auto& info : QAbstractEventDispatcher::instance()->registeredTimers(&view)) {
        if (info.interval != 250)
            continue;
        QTimerEvent event(info.timerId);
        QCoreApplication::sendEvent(&view, &event);
        ++ticked;
    }
    return ticked;
}

// The port change the watcher reports on its next look, reported now: the poll then
// scans at once instead of up to 750 ms later. The watcher's own report follows and is
// one more scan of the same ports.
void reportPortChange(MainView& view)
{
    g_boMidiDevChanged = true;
    tickPoll(view);
}

// Runs `steps` one after another from a 20 ms timer inside whatever loop is running
// (the dialog's modal loop); a step returns true when it is done.
class Script : public QObject
{
public:
    explicit Script(QList<std::function<bool()>> steps) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            while (!m_steps.isEmpty() && m_steps.first()())
                m_steps.removeFirst();
            if (m_steps.isEmpty())
                m_timer.stop();
        });
        m_timer.start(20);
    }
    bool done() const { return m_steps.isEmpty(); }

private:
    QList<std::function<bool()>> m_steps;
    QTimer m_timer;
};

} // namespace

class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void noPortsNoScan();
    void scanListsSupportedDevices();
    void oneScanPerChange();
    void dialogMaskedAndReconnected();
    void builtDialogsRunAndGo_data();
    void builtDialogsRunAndGo();
    void modelWithoutDialogClosesTheLink_data();
    void modelWithoutDialogClosesTheLink();
    void connectFailsWhenDeviceIsSilent();
    void watcherEndsWithTheWindow();
    void scanReportsMidiErrors();
};

void TestMainView::cleanup()
{
    setModelDialogOverride(DialogMaker());
    InProcessDevice::uninstall();
    g_boMidiDevChanged = false;
}

void TestMainView::noPortsNoScan()
{
    InProcessDevice::install("KEO25II_1");
    InProcessDevice::unplug(0);
    countWatcherLooks();
    const int looks = g_watcherLooks;
    MainView view;
    view.show();
    // Two looks at the empty lists raise nothing, and the poll then scans nothing.
    QVERIFY(waitForLooks(looks));
    QVERIFY(!g_boMidiDevChanged);
    QCOMPARE(tickPoll(view), 1);
    QVERIFY(view.waitingTextShown());
    QCOMPARE(view.tileCount(), 0);
    QCOMPARE(nameQueries(InProcessDevice::device(0)), 0);
}

void TestMainView::scanListsSupportedDevices()
{
    InProcessDevice::install("KEO25II_1");
    InProcessDevice::addSilentPort("Silent", "Silent");              // no answer: skipped
    InProcessDevice::add("FOO_7");                                   // unknown model: skipped
    InProcessDevice::add("trp16_2", "TRP16 MIDI", "TRP16 MIDI");     // case ignored
    InProcessDevice::addSilentPort("Lonely in", "Lonely out");       // names differ: not probed
    MainView view;
    view.show();
    QVERIFY(view.waitingTextShown());
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 2, 5000);
    QVERIFY(!view.waitingTextShown());
    QCOMPARE(view.devices().size(), 2);
    QCOMPARE(view.devices()[0].name, QString("KEO25II"));
    QCOMPARE(view.devices()[0].picture, QString(":/Resources/Pic/Keo25II.png"));
    QCOMPARE(view.devices()[1].name, QString("TRP16"));  // as the model table writes it
    QCOMPARE(view.devices()[1].inPort, 3);
    QCOMPARE(view.devices()[1].outPort, 3);
    QCOMPARE(view.devices()[1].extra, 1024);
    // The link is closed between probes.
    QVERIFY(!view.link()->is_open());
    const auto tiles = view.findChildren<ImageTextWidget*>();
    QCOMPARE(tiles.size(), 2);
}

void TestMainView::oneScanPerChange()
{
    InProcessDevice::install("KEO25II_1");
    countWatcherLooks();
    MainView view;
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 1, 3000);
    // Two more looks at the same ports, then a poll: no second scan.
    QVERIFY(waitForLooks(g_watcherLooks));
    QCOMPARE(tickPoll(view), 1);
    QCOMPARE(nameQueries(InProcessDevice::device(0)), 1);

    // Unplug: the next cycle rescans and the tile goes.
    InProcessDevice::unplug(0);
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 0, 2000);
    QVERIFY(view.waitingTextShown());
    InProcessDevice::plug(0);
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 1, 2000);
    QCOMPARE(nameQueries(InProcessDevice::device(0)), 2);
}

void TestMainView::dialogMaskedAndReconnected()
{
    InProcessDevice::install("KEO25II_1");
    countWatcherLooks();
    QPointer<ProbeView> dialog;
    setModelDialogOverride([&](CUSBConnect* usb, const QString&) -> BaseProductView* {
        auto* d = new ProbeView(usb);
        d->resize(500, 400);
        dialog = d;
        return d;
    });
    MainView view;
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 1, 3000);

    bool linkOpenInDialog = false;
    bool mainHidden = false;
    qint64 maskedAfter = -1;
    QList<bool> statesWhileMasked;
    QList<bool> statesAfterReturn;
    bool unmasked = false;
    int looksAtReturn = 0;
    QElapsedTimer clock;
    Script script({
        [&] {
            if (!dialog || !dialog->isVisible())
                return false;
            linkOpenInDialog = view.link()->is_open();
            mainHidden = !view.isVisible();
            InProcessDevice::unplug(0);
            clock.start();
            return true;
        },
        [&] {
            if (!dialog->isMasked())
                return clock.elapsed() > 3000;  // give up; the checks below fail
            maskedAfter = clock.elapsed();
            statesWhileMasked = dialog->states;
            InProcessDevice::plug(0);
            clock.start();
            return true;
        },
        [&] {
            if (dialog->isMasked() && clock.elapsed() < 3000)
                return false;
            unmasked = !dialog->isMasked();
            looksAtReturn = g_watcherLooks;
            return true;
        },
        [&] {
            // Two more looks and a poll: the return is reported once, not on every tick.
            if (g_watcherLooks < looksAtReturn + 2 && clock.elapsed() < 10000)
                return false;
            tickPoll(view);
            statesAfterReturn = dialog->states;
            dialog->reject();
            return true;
        },
    });

    // Through the tile's button, as a user does it.
    auto* tile = view.findChild<ImageTextWidget*>();
    QVERIFY(tile);
    tile->findChild<QPushButton*>()->click();
    QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000);
    QTRY_VERIFY(view.isVisible());

    QVERIFY(linkOpenInDialog);
    QVERIFY(mainHidden);
    qInfo() << "masked after" << maskedAfter << "ms";
    QVERIFY2(maskedAfter >= 0 && maskedAfter <= 1000, qPrintable(QString::number(maskedAfter)));
    QCOMPARE(statesWhileMasked, QList<bool>({false}));
    QVERIFY(unmasked);
    QCOMPARE(statesAfterReturn, QList<bool>({false, true}));
    // Closed: the dialog is gone (its timers with it) and the link is closed.
    QVERIFY(dialog.isNull());
    QVERIFY(!view.currentDialog());
    QVERIFY(!view.link()->is_open());
    QVERIFY(!view.waitingTextShown());
}

void TestMainView::builtDialogsRunAndGo_data()
{
    QTest::addColumn<QString>("reply");
    QTest::newRow("KEO25") << "KEO25_1";
    QTest::newRow("KEO25Mini") << "KEO25Mini_1";
    QTest::newRow("PAV-MIXER") << "PAV-MIXER_1";
    QTest::newRow("PAV-PAD Pocket") << "PAV-PAD Pocket_1";
    QTest::newRow("RO-STAGEPAD-MINI") << "RO-STAGEPAD-MINI_1";
    QTest::newRow("NIVOPAD MINI") << "NIVOPAD MINI_1";
    QTest::newRow("TRP16") << "trp16_1";
    QTest::newRow("KEO25II") << "KEO25II_1";
    QTest::newRow("Keo37") << "JOLA-37_1";
}

// The real dialog of each model that has one: it opens on Connect, is masked when the
// device goes, comes back with it, and is destroyed (with its timers) when closed.
void TestMainView::builtDialogsRunAndGo()
{
    QFETCH(QString, reply);
    const ModelDialogGroup* group = findModelDialogGroup(reply.section('_', 0, 0));
    QVERIFY(group);
    QVERIFY(group->available());
    InProcessDevice::install(reply.toStdString());
    MainView view;
    view.show();
    reportPortChange(view);
    QCOMPARE(view.tileCount(), 1);

    BoxLog log;
    QPointer<BaseProductView> dialog;
    bool masked = false;
    QElapsedTimer clock;
    Script script({
        [&] {
            auto* d = qobject_cast<BaseProductView*>(QApplication::activeModalWidget());
            if (!d)
                return false;
            dialog = d;
            InProcessDevice::unplug(0);
            reportPortChange(view);
            clock.start();
            return true;
        },
        [&] {
            if (!dialog->isMasked())
                return clock.elapsed() > 3000;
            masked = true;
            InProcessDevice::plug(0);
            reportPortChange(view);
            clock.start();
            return true;
        },
        [&] {
            if (dialog->isMasked() && clock.elapsed() < 3000)
                return false;
            dialog->reject();
            return true;
        },
    });
    QTimer::singleShot(0, &view, [&] { view.connectDevice(view.devices().first()); });
    QTRY_VERIFY_WITH_TIMEOUT(script.done(), 20000);
    QTRY_VERIFY(view.isVisible());
    QVERIFY(masked);
    QVERIFY(dialog.isNull());
    QVERIFY(!view.link()->is_open());
    QVERIFY2(log.boxes.isEmpty(), qPrintable(log.summary().join("; ")));
}

void TestMainView::modelWithoutDialogClosesTheLink_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("TALVIK is in no group") << "TALVIK_1" << QStringList();
}

// Connect on the tile of a model without an editor: no dialog, the box says why (a model
// outside every group is only logged), the link is closed and the tiles stay.
void TestMainView::modelWithoutDialogClosesTheLink()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, boxes);
    InProcessDevice::install(reply.toStdString());
    MainView view;
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 1, 3000);
    BoxLog log;
    bool linkClosedInBox = false;
    KOVA::setBoxHandler([&](const KOVA::BoxRecord& box, QList<QColor>&) {
        log.boxes.append(box);
        linkClosedInBox = !view.link()->is_open();
        return true;
    });
    const int queries = nameQueries(InProcessDevice::device(0));
    auto* tile = view.findChild<ImageTextWidget*>();
    QVERIFY(tile);
    tile->findChild<QPushButton*>()->click();
    // The connect opens the link, which asks the device its name.
    QTRY_COMPARE(nameQueries(InProcessDevice::device(0)), queries + 1);
    QTRY_COMPARE(log.summary(), boxes);
    QVERIFY(linkClosedInBox || boxes.isEmpty());
    QVERIFY(view.isVisible());
    QVERIFY(!view.currentDialog());
    QVERIFY(!view.link()->is_open());
    QCOMPARE(view.tileCount(), 1);
    // A later port change does not try to reconnect a dialog that never opened.
    InProcessDevice::unplug(0);
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 0, 2000);
    QVERIFY(!view.link()->is_open());
}

void TestMainView::connectFailsWhenDeviceIsSilent()
{
    InProcessDevice::install("KEO25II_1");
    bool made = false;
    setModelDialogOverride([&](CUSBConnect* usb, const QString&) -> BaseProductView* {
        made = true;
        return new ProbeView(usb);
    });
    MainView view;
    view.show();
    QTRY_COMPARE_WITH_TIMEOUT(view.tileCount(), 1, 3000);
    BoxLog log;
    InProcessDevice::device(0).setFault(DeviceEmulator::Fault::NoReply, 0x11);
    view.connectDevice(view.devices().first());
    QCOMPARE(log.summary(), QStringList{"Alert/2/Hint/Failed to connect to the device correctly"});
    QVERIFY(!made);
    QVERIFY(view.isVisible());
}

void TestMainView::watcherEndsWithTheWindow()
{
    // The watcher holds the address of the window's reset flag: it must be stopped
    // (not left running) when the window goes. Quick cycles catch a use after free
    // under the sanitizers, and the destructor must not wait long for it.
    InProcessDevice::install("KEO25II_1");
    const auto threads = [] { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); };
    const int before = threads();
    for (int i = 0; i < 5; ++i) {
        auto* view = new MainView;
        QTest::qWait(i * 120);
        QCOMPARE(threads(), before + 1);
        QElapsedTimer clock;
        clock.start();
        delete view;
        QVERIFY2(clock.elapsed() < 400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(threads(), before);  // joined, not left running
    }
}

namespace {
// A MIDI system that refuses to list its ports, as RtMidi does when its client cannot open.
class RefusingLister : public CMidiPortLister
{
public:
    std::vector<std::string> inputNames() override
    {
        countLook();
        return {};
    }
    std::vector<std::string> outputNames() override { return {}; }
    std::string error() const override { return "MidiInJack::initialize: JACK server not running?"; }
};
} // namespace

void TestMainView::scanReportsMidiErrors()
{
    setMidiPortListerFactory([] { return std::unique_ptr<CMidiPortLister>(new RefusingLister); });
    BoxLog log;
    {
        const int looks = g_watcherLooks;
        MainView view;
        view.show();
        QVERIFY(waitForLooks(looks));
        QCOMPARE(tickPoll(view), 1);
        QVERIFY(log.boxes.isEmpty());  // the watcher reports nothing it cannot count
        g_boMidiDevChanged = true;     // a change seen just before the MIDI system went away
        QTRY_COMPARE(log.boxes.size(), 1);
        QCOMPARE(log.summary(), QStringList{"Message/Message/MidiInJack::initialize: JACK server not running?"});
        QVERIFY(view.devices().isEmpty());
        QVERIFY(view.waitingTextShown());
    }
    setMidiPortListerFactory(MidiPortListerFactory());
}

QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
