#include "AlertDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdarg>

namespace KOVA {

namespace {
BoxHandler& boxHandler()
{
    static BoxHandler s_handler;
    return s_handler;
}
FileDialogHandler& fileDialogHandler()
{
    static FileDialogHandler s_handler;
    return s_handler;
}
} // namespace

void setBoxHandler(BoxHandler handler)
{
    boxHandler() = std::move(handler);
}

void setFileDialogHandler(FileDialogHandler handler)
{
    fileDialogHandler() = std::move(handler);
}

void AfxMessageBox(const QString& text)
{
    const QString caption = QCoreApplication::translate("KOVA", "Message");
    if (boxHandler()) {
        BoxRecord box;
        box.kind = BoxRecord::Message;
        box.caption = caption;
        box.text = text;
        QList<QColor> picks;
        boxHandler()(box, picks);
        return;
    }
    QMessageBox::information(nullptr, caption, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void AfxMessageBox(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    AfxMessageBox(text);
}

void AfxMessageBox(int value)
{
    AfxMessageBox(QString("%1").arg(value));
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (fileDialogHandler()) {
        FileDialogRecord rec;
        rec.save = false;
        rec.caption = caption;
        rec.dir = dir;
        rec.filter = filter;
        return fileDialogHandler()(rec);
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (fileDialogHandler()) {
        FileDialogRecord rec;
        rec.save = true;
        rec.caption = caption;
        rec.dir = dir;
        rec.filter = filter;
        return fileDialogHandler()(rec);
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace KOVA
