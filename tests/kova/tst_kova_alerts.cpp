/*
 * Tests the KOVA alert, select, message, colour-picker and file-dialog calls, which block in their
 * own event loop until their box closes. Each test arms whenModal first; its timer fires inside
 * that loop, hands the active modal box to a lambda that checks the box's size, title, labels and
 * buttons, and then clicks or closes it so the call can return. The test then checks what ran
 * afterwards. Handlers set through setBoxHandler and setFileDialogHandler take boxes and dialogs
 * without showing them, and cleanup clears both after every test so no handler leaks into the next
 * one.
 */
#include "AlertBoxes.h"
#include "AlertDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `act` on the modal box once it is up (the box's own event loop runs the timer).
// If no modal box appears within a second, `act` gets nullptr.
void whenModal(std::function<void(QWidget*)> act, int tries = 100)
{
    // Each try waits 10 ms and re-arms itself with one fewer try, so the default 100 gives 101
    // checks, about a second, before act gets nullptr. `act` is captured by value so the chain
    // outlives the caller's frame.
    QTimer::singleShot(10, [act, tries] {
        QWidget* box = QApplication::activeModalWidget();
        // A modal box is handed over only once it is visible, so the lambda always inspects a box
        // that is on screen.
        if (box && box->isVisible())
            act(box);
        else if (tries > 0)
            whenModal(act, tries - 1);
        else
            act(nullptr);
    });
}

// Matches the text exactly and returns the first hit; nullptr when none matches, which is why
// callers QVERIFY the result.
QPushButton* buttonWithText(QWidget* box, const QString& text)
{
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestKovaAlerts : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void alertBox_data();
    void alertBox();
    void longMessageDoesNotGrow();
    void unknownKindShowsNothing();
    void selectBox_data();
    void selectBox();
    void selectCallbackOpensItsOwnBox();
    void afxMessageBox_data();
    void afxMessageBox();
    void colorPicker();
    void noBlockBoxStaysAndDeletesItself();
    void handlerTakesBoxes();
    void handlerColorPicks();
    void fileDialogHandler();
};

// Runs after every test function and data row, so the real boxes and dialogs come back even when a
// test that set a handler failed partway.
void TestKovaAlerts::cleanup()
{
    KOVA::setBoxHandler({});
    KOVA::setFileDialogHandler({});
}

void TestKovaAlerts::alertBox_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("color");
    // Each kind pairs with the text of its only button and a colour its style sheet must contain.
    QTest::newRow("info") << int(ALERT_INFO) << "Close" << "#126498";
    QTest::newRow("correct") << int(ALERT_CORRECT) << "OK" << "#19e927";
    QTest::newRow("error") << int(ALERT_ERR) << "OK" << "#ff3333";
}

void TestKovaAlerts::alertBox()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QString, color);
    bool seen = false;
    // A failed QVERIFY inside the lambda only leaves the lambda, so `seen` is checked after the
    // call to prove the box was found at all.
    whenModal([&](QWidget* box) {
        QVERIFY(box);
        seen = true;
        switch (kind) {
        case ALERT_INFO: QVERIFY(dynamic_cast<AlertInfo*>(box)); break;
        case ALERT_CORRECT: QVERIFY(dynamic_cast<AlertCorrect*>(box)); break;
        // Default stands for ALERT_ERR, the only other kind in the data rows.
        default: QVERIFY(dynamic_cast<AlertErr*>(box)); break;
        }
        QCOMPARE(box->size(), QSize(240, 140));
        QCOMPARE(box->windowTitle(), QString("Hint"));
        QVERIFY(box->styleSheet().contains(color));
        const auto labels = box->findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0]->text(), QString("Export successfully!"));
        QVERIFY(labels[0]->wordWrap());
        const auto buttons = box->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), button);
        QCOMPARE(buttons[0]->width(), 100);
        QCOMPARE(buttons[0]->cursor().shape(), Qt::PointingHandCursor);
        // Clicking the single button is what ends AlertMsg's loop; the check after the call
        // confirms that no modal box is left.
        QTest::mouseClick(buttons[0], Qt::LeftButton);
    });
    KOVA::AlertMsg(AlertType(kind), "Export successfully!", "Hint");
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestKovaAlerts::longMessageDoesNotGrow()
{
    // Four repeats give about 220 characters, far more than one line, so word wrap must not
    // enlarge the box.
    const QString text = QString("A rather long sentence that will not fit on one line. ").repeated(4);
    QSize size;
    whenModal([&](QWidget* box) {
        QVERIFY(box);
        size = box->size();
        // Equal minimum and maximum sizes pin the box at 240 by 140 whatever the text.
        QCOMPARE(box->minimumSize(), QSize(240, 140));
        QCOMPARE(box->maximumSize(), QSize(240, 140));
        // Closing the window also ends AlertMsg, just as the button does.
        box->close();
    });
    KOVA::AlertMsg(ALERT_ERR, text, "Hint");
    QCOMPARE(size, QSize(240, 140));
}

void TestKovaAlerts::unknownKindShowsNothing()
{
    int handled = 0;
    // Counts every box that reaches the handler; kinds 3 and -1 must give a count of zero for both
    // the blocking and the non-blocking call.
    KOVA::setBoxHandler([&](const KOVA::BoxRecord&, QList<QColor>&) {
        ++handled;
        return true;
    });
    KOVA::AlertMsg(AlertType(3), "x", "Hint");
    KOVA::AlertMsgNoBlock(AlertType(-1), "x", "Hint");
    QCOMPARE(handled, 0);
    KOVA::setBoxHandler({});

    // Without a handler: the call returns with no box on screen.
    KOVA::AlertMsg(AlertType(3), "x", "Hint");
    QVERIFY(!QApplication::activeModalWidget());
    // Checks every top-level widget, so a hidden non-modal box would also be caught, not just a
    // modal one.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY(!w->isVisible());
}

void TestKovaAlerts::selectBox_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withCallback");
    QTest::addColumn<bool>("called");
    // Only OK with a non-empty callback runs it; OK with an empty std::function must not call it,
    // and Cancel, Escape and closing the window never call it.
    QTest::newRow("ok") << "ok" << true << true;
    QTest::newRow("ok, empty callback") << "ok" << false << false;
    QTest::newRow("cancel") << "cancel" << true << false;
    QTest::newRow("escape") << "escape" << true << false;
    QTest::newRow("close control") << "close" << true << false;
}

void TestKovaAlerts::selectBox()
{
    QFETCH(QString, action);
    QFETCH(bool, withCallback);
    QFETCH(bool, called);
    bool ran = false;
    bool seen = false;
    whenModal([&](QWidget* box) {
        QVERIFY(box);
        seen = true;
        QVERIFY(dynamic_cast<AlertSelect*>(box));
        QCOMPARE(box->size(), QSize(340, 160));
        QCOMPARE(box->windowTitle(), QString("Reset?"));
        QPushButton* ok = buttonWithText(box, "OK");
        QPushButton* cancel = buttonWithText(box, "Cancel");
        QVERIFY(ok && cancel);
        QCOMPARE(ok->width(), 100);
        QCOMPARE(cancel->width(), 100);
        // OK must sit to the left of Cancel.
        QVERIFY(ok->x() < cancel->x());
        if (action == "ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (action == "cancel")
            QTest::mouseClick(cancel, Qt::LeftButton);
        else if (action == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    // An empty std::function is passed as is when the row has no callback.
    std::function<void()> callback;
    if (withCallback)
        callback = [&ran] { ran = true; };
    KOVA::AlerSelectMsg("Restore the factory settings?", callback, "Reset?");
    QVERIFY(seen);
    QCOMPARE(ran, called);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestKovaAlerts::selectCallbackOpensItsOwnBox()
{
    QStringList order;
    whenModal([&](QWidget* select) {
        QVERIFY(select);
        QPointer<QWidget> confirm(select);
        // The inner timer is armed before the click because the click itself blocks: the
        // callback's AlertMsg runs a nested loop inside mouseClick. The QPointer reads null if the
        // select box has been deleted, so the visibility check cannot touch freed memory.
        whenModal([&order, confirm](QWidget* box) {
            QVERIFY(box);
            QVERIFY(dynamic_cast<AlertCorrect*>(box));
            // The confirmation box is still on screen under the callback's box.
            QVERIFY(confirm && confirm->isVisible());
            order << "inner box";
            QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonWithText(select, "OK"), Qt::LeftButton);
        // Reached only after the callback and its own box have finished.
        order << "ok returned";
    });
    KOVA::AlerSelectMsg("Reset?", [&order] {
        order << "callback";
        KOVA::AlertMsg(ALERT_CORRECT, "Reset successfully!", "Hint");
        order << "callback done";
    }, "");
    // The order shows that the callback runs inside the OK click while the select box is still
    // visible, and that the click returns only once the callback's box has closed.
    QCOMPARE(order, QStringList({"callback", "inner box", "callback done", "ok returned"}));
}

void TestKovaAlerts::afxMessageBox_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    // The rows cover a printf-style format with two ints, a bare int shown as its decimal text,
    // and a QString whose "%d" stays literal instead of being used as a format.
    QTest::newRow("format") << 0 << "Data length error,need 20 bytes,got 8 bytes";
    QTest::newRow("int") << 1 << "-5";
    QTest::newRow("text with percent") << 2 << "Open 100%d.kec";
}

void TestKovaAlerts::afxMessageBox()
{
    QFETCH(int, form);
    QFETCH(QString, text);
    QString shown;
    QString caption;
    int buttons = 0;
    whenModal([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message);
        shown = message->text();
        caption = message->windowTitle();
        buttons = message->buttons().size();
        // Exactly one standard button, Ok, with the information icon; the caption is always
        // "Message".
        QCOMPARE(message->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(message->icon(), QMessageBox::Information);
        QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
    });
    if (form == 0)
        KOVA::AfxMessageBox("Data length error,need %d bytes,got %d bytes", 20, 8);
    else if (form == 1)
        KOVA::AfxMessageBox(-5);
    else
        KOVA::AfxMessageBox(QString("Open 100%d.kec"));
    QCOMPARE(shown, text);
    QCOMPARE(caption, QString("Message"));
    QCOMPARE(buttons, 1);
}

void TestKovaAlerts::colorPicker()
{
    QList<QColor> reported;
    bool seen = false;
    whenModal([&](QWidget* box) {
        auto* picker = dynamic_cast<ColorSelect*>(box);
        QVERIFY(picker);
        seen = true;
        QCOMPARE(picker->windowTitle(), QString("Color selection"));
        // With no buttons there is no OK or Cancel step; a colour is reported as soon as it is
        // chosen, and Escape only closes.
        QVERIFY(picker->testOption(QColorDialog::NoButtons));
        QCOMPARE(picker->currentColor(), QColor(255, 0, 0));
        QVERIFY(reported.isEmpty());  // the start colour is not reported
        picker->setCurrentColor(QColor(0, 255, 0));
        QCOMPARE(reported.size(), 1);  // reported at once
        QTest::keyClick(picker, Qt::Key_Escape);
    });
    // Start colour 255, 0, 0 is shown but not reported; the one green pick is the only report, and
    // Escape adds none.
    KOVA::AlertColorSelect(255, 0, 0, [&](unsigned char r, unsigned char g, unsigned char b) {
        reported.append(QColor(r, g, b));
    });
    QVERIFY(seen);
    // Closing reports nothing more.
    QCOMPARE(reported, QList<QColor>({QColor(0, 255, 0)}));
}

void TestKovaAlerts::noBlockBoxStaysAndDeletesItself()
{
    // Returns at once, so the box is found by scanning top-level widgets rather than through
    // whenModal.
    KOVA::AlertMsgNoBlock(ALERT_INFO, "Working", "Hint");
    QPointer<QWidget> box;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (dynamic_cast<AlertInfo*>(w) && w->isVisible())
            box = w;
    }
    QVERIFY(box);
    QVERIFY(!box->isModal());
    QCOMPARE(box->windowTitle(), QString("Hint"));
    QApplication::processEvents();
    QVERIFY(box);  // still there after events ran
    box->close();
    // Running the posted DeferredDelete events turns the QPointer null, which shows that closing
    // the box queues its deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box);
}

void TestKovaAlerts::handlerTakesBoxes()
{
    QList<KOVA::BoxRecord> boxes;
    bool answer = true;
    // Every box is recorded; the returned `answer` acts as the user's choice, so a Select box runs
    // its callback only when it is true.
    KOVA::setBoxHandler([&](const KOVA::BoxRecord& box, QList<QColor>&) {
        boxes.append(box);
        return answer;
    });
    KOVA::AlertMsg(ALERT_CORRECT, "Export successfully!", "Hint");
    // "%.2X" pads to two upper-case hex digits: 0x1A gives "1A" and 0x0B gives "0B", as checked
    // for record 1.
    KOVA::AfxMessageBox("Checksum error,calc=%.2X, got=%.2X", 0x1A, 0x0B);
    int ran = 0;
    KOVA::AlerSelectMsg("Sure?", [&ran] { ++ran; }, "Ask");
    answer = false;
    KOVA::AlerSelectMsg("Sure?", [&ran] { ++ran; }, "Ask");
    QVERIFY(!QApplication::activeModalWidget());

    // One alert, one message and two select records; the second select is recorded even though it
    // is declined.
    QCOMPARE(boxes.size(), 4);
    QCOMPARE(boxes[0].kind, KOVA::BoxRecord::Alert);
    QCOMPARE(boxes[0].alertType, int(ALERT_CORRECT));
    QCOMPARE(boxes[0].caption, QString("Hint"));
    QCOMPARE(boxes[0].text, QString("Export successfully!"));
    QCOMPARE(boxes[1].kind, KOVA::BoxRecord::Message);
    QCOMPARE(boxes[1].caption, QString("Message"));
    QCOMPARE(boxes[1].text, QString("Checksum error,calc=1A, got=0B"));
    QCOMPARE(boxes[2].kind, KOVA::BoxRecord::Select);
    QCOMPARE(boxes[2].caption, QString("Ask"));
    QCOMPARE(boxes[2].text, QString("Sure?"));
    QCOMPARE(ran, 1);  // only the confirmed one
}

void TestKovaAlerts::handlerColorPicks()
{
    KOVA::BoxRecord seen;
    // The handler's picks are reported through the callback in order, and the record carries the
    // start colour.
    KOVA::setBoxHandler([&](const KOVA::BoxRecord& box, QList<QColor>& picks) {
        seen = box;
        picks << QColor(0, 255, 0) << QColor(1, 2, 3);
        return true;
    });
    QList<QColor> reported;
    KOVA::AlertColorSelect(255, 0, 0, [&](unsigned char r, unsigned char g, unsigned char b) {
        reported.append(QColor(r, g, b));
    });
    QCOMPARE(seen.kind, KOVA::BoxRecord::Color);
    QCOMPARE(seen.color, QColor(255, 0, 0));
    QCOMPARE(seen.caption, QString("Color selection"));
    QCOMPARE(reported, QList<QColor>({QColor(0, 255, 0), QColor(1, 2, 3)}));
}

void TestKovaAlerts::fileDialogHandler()
{
    QList<KOVA::FileDialogRecord> dialogs;
    QString answer = "/tmp/chosen.kec";
    // The handler's return value becomes the function's result; an empty string stands for a
    // cancelled dialog, as the save call shows.
    KOVA::setFileDialogHandler([&](const KOVA::FileDialogRecord& d) {
        dialogs.append(d);
        return answer;
    });
    QCOMPARE(KOVA::GetOpenFileName(nullptr, "Importing configuration", "/tmp/in/", "KEC Files(*.kec)"),
             answer);
    answer.clear();
    QCOMPARE(KOVA::GetSaveFileName(nullptr, "Exporting configuration", "/tmp/out/", "PVC Files(*.pvc)"),
             QString());
    QCOMPARE(dialogs.size(), 2);
    QVERIFY(!dialogs[0].save);
    QCOMPARE(dialogs[0].caption, QString("Importing configuration"));
    QCOMPARE(dialogs[0].dir, QString("/tmp/in/"));
    QCOMPARE(dialogs[0].filter, QString("KEC Files(*.kec)"));
    QVERIFY(dialogs[1].save);
    QCOMPARE(dialogs[1].dir, QString("/tmp/out/"));

    // Without a handler the real dialog comes up.
    KOVA::setFileDialogHandler({});
    bool real = false;
    whenModal([&](QWidget* box) {
        real = qobject_cast<QFileDialog*>(box) != nullptr;
        if (box)
            box->close();
    });
    // The real dialog, closed without a choice, also yields an empty string.
    QCOMPARE(KOVA::GetOpenFileName(nullptr, "Open", QDir::tempPath(), "All(*)"), QString());
    QVERIFY(real);
}

QTEST_MAIN(TestKovaAlerts)
#include "tst_kova_alerts.moc"
