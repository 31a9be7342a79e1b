// Model -> dialog dispatch, and which ports make a device.
#include "BaseProductView.h"
#include "DevicePorts.h"
#include "DeviceTables.h"
#include "ModelDialogTable.h"

#include <QtTest>

// Checks the table that maps a model name to its dialog group, and the port-name rules that decide
// which ports belong to one device.
class TestModelTable : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
    void everyModelButTalvikHasAGroup();
    void pairs_data();
    void pairs();
    void editorPortsAreNoDevice();
};

// Each row gives a model name, the class its group names (empty when no group matches), the string
// the maker is handed and whether the group has a maker. Matching ignores case, as "keo25mini"
// shows; most rows hand the name on unchanged, while "jola-37" is handed over as "JOLA-37".
void TestModelTable::lookup_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("argument");  // what the maker receives
    QTest::addColumn<bool>("available");    // the group has a maker in this version

    QTest::newRow("KEO25 -> Keo25Dlg") << "KEO25" << "Keo25Dlg" << "KEO25" << true;
    QTest::newRow("BRIOKEY25 -> Keo25Dlg") << "BRIOKEY25" << "Keo25Dlg" << "BRIOKEY25" << true;
    QTest::newRow("KEO25Mini first") << "keo25mini" << "Keo25MiniDlg" << "keo25mini" << true;
    QTest::newRow("QWMICRO25 -> Keo25MiniDlg") << "QWMICRO25" << "Keo25MiniDlg" << "QWMICRO25" << true;
    QTest::newRow("PAV-MIXER -> PavMixer") << "PAV-MIXER" << "PavMixer" << "PAV-MIXER" << false;
    QTest::newRow("NIVOPAD PRO -> PavPad") << "NIVOPAD PRO" << "PavPad" << "NIVOPAD PRO" << false;
    QTest::newRow("PAV-PAD Pocket -> PavPadMin") << "PAV-PAD Pocket" << "PavPadMin" << "PAV-PAD Pocket" << false;
    QTest::newRow("RO-STAGEPAD-MINI -> PavPadMin") << "RO-STAGEPAD-MINI" << "PavPadMin" << "RO-STAGEPAD-MINI" << false;
    QTest::newRow("NIVOPAD MINI -> NivoPadMin") << "NIVOPAD MINI" << "NivoPadMin" << "NIVOPAD MINI" << false;
    QTest::newRow("KEO25II before Keo25") << "KEO25II" << "Keo25II" << "KEO25II" << false;
    QTest::newRow("Keo37 gets its own spelling") << "jola-37" << "Keo37" << "JOLA-37" << true;
    QTest::newRow("KEO-37 Elite -> Keo37") << "KEO-37 Elite" << "Keo37" << "KEO-37 Elite" << true;
    QTest::newRow("TALVIK has none") << "TALVIK" << QString() << QString() << false;
    QTest::newRow("unknown") << "Nothing" << QString() << QString() << false;
}

void TestModelTable::lookup()
{
    QFETCH(QString, model);
    QFETCH(QString, className);
    QFETCH(QString, argument);
    QFETCH(bool, available);
    // A null group stands for no match and compares as an empty class name.
    const ModelDialogGroup* group = findModelDialogGroup(model);
    QCOMPARE(group ? group->className : QString(), className);
    QCOMPARE(group && group->available(), available);
    // A group without a maker makes nothing (the main window then says so).
    if (group && !available)
        QCOMPARE(createModelDialog(nullptr, model), static_cast<BaseProductView*>(nullptr));

    QString received;
    // The override stands in for every maker, so even groups without a maker record the argument
    // they would pass; when no group matches, nothing is called and received stays empty.
    setModelDialogOverride([&](CUSBConnect*, const QString& arg) -> BaseProductView* {
        received = arg;
        return nullptr;
    });
    createModelDialog(nullptr, model);
    // The override is reset before the comparison: a failing QCOMPARE leaves the slot at once, and
    // the capturing lambda would otherwise stay installed for later tests with a reference to the
    // dead local received.
    setModelDialogOverride(DialogMaker());
    QCOMPARE(received, argument);
}

void TestModelTable::everyModelButTalvikHasAGroup()
{
    // The table holds 12 groups. Every device-info row finds one except row 0, which must find
    // none.
    QCOMPARE(modelDialogTable().size(), 12);
    for (int row = 0; row < kDeviceInfoCount; ++row) {
        const bool found = findModelDialogGroup(s_arrDeviceInfo[row].name) != nullptr;
        QVERIFY2(found == (row != 0), qPrintable(s_arrDeviceInfo[row].name));
    }
}

void TestModelTable::pairs_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("pair");

    // ALSA names pair here only when identical. a2j names pair when the input is the capture side
    // and the output the playback side of the same client, or when both are the same capture name;
    // the playback-as-input row does not pair.
    QTest::newRow("alsa same name") << "KEO25II:KEO25II MIDI 1 24:0" << "KEO25II:KEO25II MIDI 1 24:0" << true;
    QTest::newRow("alsa other device") << "KEO25II:KEO25II MIDI 1 24:0" << "TRP16:TRP16 MIDI 1 28:0" << false;
    QTest::newRow("a2j capture/playback")
        << "a2j:KEO25II [24] (capture): KEO25II MIDI 1" << "a2j:KEO25II [24] (playback): KEO25II MIDI 1" << true;
    QTest::newRow("a2j other client")
        << "a2j:KEO25II [24] (capture): KEO25II MIDI 1" << "a2j:TRP16 [28] (playback): TRP16 MIDI 1" << false;
    QTest::newRow("a2j capture with capture") << "a2j:X [1] (capture): X" << "a2j:X [1] (capture): X" << true;
    QTest::newRow("playback as input") << "a2j:X [1] (playback): X" << "a2j:X [1] (capture): X" << false;
}

void TestModelTable::pairs()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QFETCH(bool, pair);
    QCOMPARE(DevicePorts::isPair(in.toStdString(), out.toStdString()), pair);
}

void TestModelTable::editorPortsAreNoDevice()
{
    const std::vector<std::string> names = {
        "Midi Through:Midi Through Port-0 14:0",
        "RtMidi Output Client:RtMidi Output 128:0",
        "a2j:KEO25II [24] (capture): KEO25II MIDI 1",
        "RtMidi Input Client-01:RtMidi Input",
    };
    // Of the four names, the two RtMidi client ports are left out, so the through port at index 0
    // and the a2j capture port at index 2 remain.
    const auto ports = DevicePorts::devicePorts(names);
    QCOMPARE(int(ports.size()), 2);
    QCOMPARE(ports[0].index, 0u);
    QCOMPARE(ports[1].index, 2u);  // indexes stay those of the back end's list
    QCOMPARE(QString::fromStdString(ports[1].name), QString::fromStdString(names[2]));
}

QTEST_MAIN(TestModelTable)
#include "tst_modeltable.moc"
