// Every family's editor shows in its monitor pane every message a device sends while it
// polls, whole, however the messages fall across the link's polls of 520 bytes.
#include "BaseProductView.h"
#include "InProcessDevice.h"
#include "ModelDialogTable.h"
#include "USBConnect.h"

#include "../app/AppTestSupport.h"
#include "../app/DoubledReplies.h"
#include "../kova/MonitorTraffic.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include <memory>

class TestEditorsMonitor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { InProcessDevice::uninstall(); }
    void paneShowsEveryMessage_data();
    void paneShowsEveryMessage();
};

namespace {

QStringList paneLines(const QPlainTextEdit* pane)
{
    QStringList lines;
    for (QTextBlock b = pane->document()->firstBlock(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            lines << b.text();
    return lines;
}

} // namespace

void TestEditorsMonitor::paneShowsEveryMessage_data()
{
    addDoubledRows();
}

void TestEditorsMonitor::paneShowsEveryMessage()
{
    QFETCH(QString, nameReply);
    QFETCH(QString, model);
    BoxLog log;
    InProcessDevice::Scope scope(nameReply.toStdString());
    CUSBConnect link;
    QVERIFY(InProcessDevice::connect(link));
    std::unique_ptr<BaseProductView> dialog(createModelDialog(&link, model));
    QVERIFY(dialog);
    dialog->show();
    QTRY_VERIFY(dialog->isLoaded());

    // Fewer lines than a pane keeps (100), more bytes than several polls take, and a
    // SysEx no poll can hold.
    Messages messages = mixedTraffic(9);
    messages.insert(messages.size() / 2, sysexOf(600, 5));
    for (const QByteArray& m : messages)
        QVERIFY(InProcessDevice::sendFromDevice(std::vector<std::uint8_t>(m.begin(), m.end())));

    const QStringList expected = expectedLines(messages);
    QPlainTextEdit* pane = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((pane = paneListing(dialog.get(), QLatin1String("90 00 64"))) != nullptr, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(paneLines(pane).contains(expected.last()), 5000);
    QCOMPARE(paneLines(pane), expected);
    QCOMPARE(log.summary(), QStringList());
    dialog->reject();
}

QTEST_MAIN(TestEditorsMonitor)
#include "tst_editors_monitor.moc"
