#pragma once

// What the editor tests against a device that sends every reply twice share: the
// families' rows and the look at the monitor once the device has sent a note.

#include "USBConnect.h"

#include <QPlainTextEdit>
#include <QtTest>

#include <cstring>
#include <initializer_list>

// An editor's row: the device's name reply and the model whose dialog opens.
struct DoubledRow {
    const char* editor;
    const char* nameReply;
    const char* model;
};

constexpr DoubledRow kDoubledRows[] = {
    {"Keo25Dlg", "KEO25_3", "KEO25"},
    {"Keo25MiniDlg", "KEO25Mini_12", "KEO25Mini"},
    {"PavPad", "TRP16_1", "TRP16"},
    {"PavPadMin", "PAV-PAD Pocket_2", "PAV-PAD Pocket"},
    {"NivoPadMin", "NIVOPAD MINI_2", "NIVOPAD MINI"},
    {"PavMixer", "PavMixer_7", "PavMixer"},
    {"Keo25II", "KEO25II_1", "KEO25II"},
    {"Keo37", "KEO-37 Pro_1", "KEO-37 Pro"},
};

// Data columns "nameReply" and "model", a row per editor named (all when none is).
inline void addDoubledRows(std::initializer_list<const char*> editors = {})
{
    QTest::addColumn<QString>("nameReply");
    QTest::addColumn<QString>("model");
    for (const DoubledRow& row : kDoubledRows) {
        bool wanted = editors.size() == 0;
        for (const char* editor : editors)
            wanted = wanted || std::strcmp(editor, row.editor) == 0;
        if (wanted)
            QTest::newRow(row.editor) << QString::fromUtf8(row.nameReply) << QString::fromUtf8(row.model);
    }
}

// The text pane of `dialog` that lists `text`, or none.
inline QPlainTextEdit* paneListing(const QWidget* dialog, QLatin1String text)
{
    for (QPlainTextEdit* pane : dialog->findChildren<QPlainTextEdit*>())
        if (pane->toPlainText().contains(text))
            return pane;
    return nullptr;
}

// After the device sent the note 90 3C 64: a monitor lists it but no reply (F0 00 32 ...),
// and the port dropped the copies. The caller returns when QTest::currentTestFailed().
inline void verifyMonitorShowsNoteOnly(const QWidget* dialog, CUSBConnect& link)
{
    QPlainTextEdit* monitor = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((monitor = paneListing(dialog, QLatin1String("90 3C 64"))) != nullptr, 5000);
    QVERIFY2(!monitor->toPlainText().contains(QLatin1String("F0 00 32")), qPrintable(monitor->toPlainText()));
    QVERIFY(link.port().transport().dropped_replies() > 0);
}
