#pragma once

// What the app tests share: a record of every message box and answers for the file
// dialogs, both through the KOVA hooks, so no box or dialog ever waits for a user.
#include "AlertDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

struct BoxLog {
    QList<KOVA::BoxRecord> boxes;
    bool answer = true;             // OK for confirmations
    QStringList fileAnswers;        // next paths the file dialogs return ("" = cancel)
    QList<KOVA::FileDialogRecord> fileDialogs;

    BoxLog()
    {
        KOVA::setBoxHandler([this](const KOVA::BoxRecord& box, QList<QColor>&) {
            boxes.append(box);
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
    QStringList summary() const
    {
        QStringList out;
        for (const KOVA::BoxRecord& b : boxes) {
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
