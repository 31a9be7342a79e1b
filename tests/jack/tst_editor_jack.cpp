// An editor on real MIDI ports against an emulated device that sends every reply twice,
// the copy a period later, as a busy JACK graph does: the dialog loads, polls for a few
// seconds and writes an edit without a box, and its monitor never lists a reply.
// Run through with-jack.sh.
#include "BaseProductView.h"
#include "DeviceEmulator.h"
#include "EditorEdits.h"
#include "EmulatorProcess.h"
#include "JackPorts.h"
#include "ModelDialogTable.h"
#include "USBConnect.h"

#include "../app/AppTestSupport.h"
#include "../app/DoubledReplies.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct LoggedWrite {
    unsigned area;
    unsigned address;
    QString data;   // hexadecimal, "00 40 ..."
};

// Writes with data among the emulator's log lines ("packet 22 type=5 addr=88 len=5 wire=F0 ...").
QList<LoggedWrite> writesIn(const QStringList& lines)
{
    static const QRegularExpression re(QStringLiteral("^packet 22 type=(\\d+) addr=(\\d+) len=(\\d+) wire=(.*)$"));
    QList<LoggedWrite> out;
    for (const QString& line : lines) {
        const auto m = re.match(line);
        const unsigned len = m.hasMatch() ? m.captured(3).toUInt() : 0;
        if (len == 0)
            continue;
        const QByteArray wire = QByteArray::fromHex(m.captured(4).toLatin1());
        const auto packet = unpackSysex(reinterpret_cast<const std::uint8_t*>(wire.constData()), std::size_t(wire.size()));
        if (packet.size() < 14 + len)
            continue;
        const QByteArray data(reinterpret_cast<const char*>(packet.data()) + 14, int(len));
        out.append({m.captured(1).toUInt(), m.captured(2).toUInt(), QString::fromLatin1(data.toHex(' ').toUpper())});
    }
    return out;
}

// How often the most repeated read or checksum request occurs among the log lines.
int mostRepeatedRead(const QStringList& lines)
{
    QHash<QString, int> count;
    int most = 0;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("packet 23 ")) || line.startsWith(QLatin1String("packet 24 ")))
            most = std::max(most, ++count[line]);
    }
    return most;
}

} // namespace

class TestEditorJack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void doubledReplies_data();
    void doubledReplies();
    void lateReplyNeverBringsBackAnOldValue();
};

void TestEditorJack::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("JACK_DEFAULT_SERVER"))
        QSKIP("needs a JACK server of its own: run through tests/jack/with-jack.sh");
}

void TestEditorJack::doubledReplies_data()
{
    addDoubledRows({"Keo25MiniDlg", "PavPad"});
}

void TestEditorJack::doubledReplies()
{
    QFETCH(QString, nameReply);
    QFETCH(QString, model);
    BoxLog boxes;
    EmulatorProcess emu;
    QVERIFY(emu.start({QStringLiteral("--name"), nameReply, QStringLiteral("--fault"), QStringLiteral("doubled")}));
    QString why;
    const long long pair = findPortPair(model.toStdString(), &why);
    QVERIFY2(pair >= 0, qPrintable(why));
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY2(openLinkOnJack(*link, pair, &why), qPrintable(why));

    std::unique_ptr<BaseProductView> dialog(createModelDialog(link.get(), model));
    QVERIFY(dialog);
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isLoaded(), 15000);
    // The box of the fault came some seconds after connecting, from the polls: wait until
    // the poll's request has reached the device five times, so four polls have run through.
    const int loadedAt = emu.log().size();
    QTRY_VERIFY_WITH_TIMEOUT(mostRepeatedRead(emu.log().mid(loadedAt)) >= 5, 30000);
    QVERIFY(dialog->isLoaded());
    QCOMPARE(boxes.summary(), QStringList());

    int seen = emu.log().size();
    QList<LoggedWrite> writes;
    const auto wrote = [&] {
        const QStringList log = emu.log();
        writes = writesIn(log.mid(seen));
        seen = log.size();
        return !writes.isEmpty();
    };
    QVERIFY2(editOneField(dialog.get(), wrote), "no editor wrote to the device");
    for (const LoggedWrite& w : writes) {
        QStringList dump;
        QVERIFY(emu.command(QStringLiteral("dump %1 %2 %3").arg(w.area).arg(w.address).arg(w.data.count(' ') + 1), &dump));
        QCOMPARE(dump, QStringList{w.data});
    }

    QVERIFY(emu.command(QStringLiteral("send 90 3C 64")));
    verifyMonitorShowsNoteOnly(dialog.get(), *link);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(boxes.summary(), QStringList());
    dialog->reject();
}

// A poll read gives up; its reply comes seconds later, after the tempo was edited and
// while the poll that tries again waits for a late reply of its own. The editor never
// shows the old tempo again, and once the late replies have gone by it reads as usual.
void TestEditorJack::lateReplyNeverBringsBackAnOldValue()
{
    BoxLog boxes;
    EmulatorProcess emu;
    QVERIFY(emu.start({QStringLiteral("--name"), QStringLiteral("KEO25Mini_12"), QStringLiteral("--late-ms"),
                       QStringLiteral("7500")}));
    QVERIFY(emu.command(QStringLiteral("poke 4 12 1E 00")));   // tempo 30
    QString why;
    const long long pair = findPortPair("KEO25Mini", &why);
    QVERIFY2(pair >= 0, qPrintable(why));
    auto link = std::make_unique<CUSBConnect>();
    QVERIFY2(openLinkOnJack(*link, pair, &why), qPrintable(why));
    std::unique_ptr<BaseProductView> dialog(createModelDialog(link.get(), QStringLiteral("KEO25Mini")));
    QVERIFY(dialog);
    dialog->show();
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isLoaded(), 15000);
    auto* tempo = dialog->findChild<QSpinBox*>(QStringLiteral("m_sbTempo"));
    QVERIFY(tempo);
    QCOMPARE(tempo->value(), 30);

    // The next two reads of the global block are answered 7.5 s late. The first poll gives
    // up after 2 s (the window waits in it); the poll tries again some seconds later and
    // waits while the first late reply comes.
    const int from = emu.log().size();
    QVERIFY(emu.command(QStringLiteral("fault late 23 2")));
    const auto pollsSent = [&] {
        int n = 0;
        for (const QString& line : emu.log().mid(from))
            n += line.startsWith(QLatin1String("packet 23 type=4 ")) ? 1 : 0;
        return n;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pollsSent() >= 1, 10000);
    tempo->setValue(31);
    QStringList dump;
    QVERIFY(emu.command(QStringLiteral("dump 4 12 2"), &dump));
    QCOMPARE(dump, QStringList{QStringLiteral("1F 00")});

    const auto watch = [&](const std::function<bool()>& until, int ms) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !until()) {
            QTest::qWait(20);
            if (tempo->value() != 31)
                return false;
        }
        return tempo->value() == 31;
    };
    // Past the first late reply and the time the retry would wait for its own.
    QVERIFY2(watch([&] { return link->port().transport().dropped_replies() >= 1; }, 15000),
             qPrintable(QStringLiteral("the tempo shows %1").arg(tempo->value())));
    QVERIFY2(watch([] { return false; }, 2500), qPrintable(QStringLiteral("the tempo shows %1").arg(tempo->value())));

    // The device answers on time again (what it still holds goes out now).
    QVERIFY(emu.command(QStringLiteral("fault none")));
    QVERIFY(emu.command(QStringLiteral("release")));
    const int sent = pollsSent();
    QVERIFY2(watch([&] { return pollsSent() > sent && !link->owed_replies().owes(CExpectedReply(CMD_FLASH_READ, false)); },
                   15000),
             qPrintable(QStringLiteral("the tempo shows %1").arg(tempo->value())));
    QVERIFY(pollsSent() > sent);
    QTest::qWait(200);
    QCOMPARE(tempo->value(), 31);
    QStringList after;
    QVERIFY(emu.command(QStringLiteral("dump 4 12 2"), &after));
    QCOMPARE(after, QStringList{QStringLiteral("1F 00")});
    QCOMPARE(boxes.summary(), QStringList());
    dialog->reject();
}

QTEST_MAIN(TestEditorJack)
#include "tst_editor_jack.moc"
