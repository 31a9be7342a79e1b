#pragma once

// What the app and dialog tests share: a record of every message box and answers for
// the file dialogs and colour pickers, all through the KOVA hooks, so no box or dialog
// ever waits for a user.
#include "AlertDialogs.h"
#include "GeneralFunctions.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct BoxLog {
    QList<KOVA::BoxRecord> boxes;
    bool answer = true;             // OK for confirmations
    QStringList fileAnswers;        // next paths the file dialogs return ("" = cancel)
    QList<KOVA::FileDialogRecord> fileDialogs;
    QList<QColor> picks;            // what a colour picker returns (none: what it was given)
    QList<QColor> pickerStarts;     // the colour each picker opened with
    std::function<void()> whilePicking;   // runs while a picker is open, as if the user took that long
    std::function<void()> whileShown;     // runs while any other box is open

    BoxLog()
    {
        KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>& out) {
            boxes.append(box);
            if (box.kind == KOVA::BoxRecord::Color) {
                pickerStarts.append(box.color);
                if (whilePicking)
                    whilePicking();
                if (!picks.isEmpty())
                    out = picks;
            } else if (whileShown) {
                whileShown();
            }
            return answer;
        });
        KOVA::setFileDialogHandler([this](const KOVA::FileDialogRecord& dialog) {
            fileDialogs.append(dialog);
            return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
        });
    }
    ~BoxLog()
    {
        KOVA::setBoxHandler(KOVA::BoxHandler());
        KOVA::setFileDialogHandler(KOVA::FileDialogHandler());
    }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    // "Alert/2/Hint/Import failure!", "Message/Message/Open file ...", "Select//question"
    QStringList summary() const { return summaryOf(boxes); }
    // The same without the colour pickers: the boxes that tell or ask the user something.
    QStringList messages() const
    {
        QList<KOVA::BoxRecord> shown;
        for (const KOVA::BoxRecord& b : boxes) {
            if (b.kind != KOVA::BoxRecord::Color)
                shown.append(b);
        }
        return summaryOf(shown);
    }

    static QStringList summaryOf(const QList<KOVA::BoxRecord>& records)
    {
        QStringList out;
        for (const KOVA::BoxRecord& b : records) {
            switch (b.kind) {
            case KOVA::BoxRecord::Alert:
                out << QString("Alert/%1/%2/%3").arg(b.alertType).arg(b.caption, b.text);
                break;
            case KOVA::BoxRecord::Select:
                out << QString("Select/%1/%2").arg(b.caption, b.text);
                break;
            case KOVA::BoxRecord::Message:
                out << QString("Message/%1/%2").arg(b.caption, b.text);
                break;
            case KOVA::BoxRecord::Color:
                out << QString("Color");
                break;
            case KOVA::BoxRecord::Question:
                out << QString("Question/%1/%2").arg(b.caption, b.text);
                break;
            }
        }
        return out;
    }
};

// A test program with a bin/ of its own gets the shipped factory image `shipped` in its
// own resource folder (bin/../Resources/bin/), in place of whatever an interrupted run
// left there; the build's own resources are never written.
inline bool placeShippedImage(const QString& shipped)
{
    const QString folder = KOVA::GetAppDir() + "bin/";
    const QString image = folder + QFileInfo(shipped).fileName();
    QFile::remove(image);
    return QDir().mkpath(folder) && QFile::copy(shipped, image);
}
