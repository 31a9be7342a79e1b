#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// A fixed type: values outside the list (a kind read from elsewhere) stay defined.
enum AlertType : int {
    ALERT_INFO = 0,
    ALERT_CORRECT = 1,
    ALERT_ERR = 2,
};

namespace KOVA {

void AlertMsg(AlertType type, const QString& message, const QString& caption);
void AlertMsgNoBlock(AlertType type, const QString& message, const QString& caption);
void AlerSelectMsg(const QString& message, std::function<void()> callback, const QString& caption);
// Standard information box with Yes and No; true for Yes.
bool AskYesNo(const QString& caption, const QString& message);
void AfxMessageBox(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
void AfxMessageBox(const QString& text);
void AfxMessageBox(int value);

// While a QuietMessages with quiet set lives, AfxMessageBox logs its text instead of
// showing a box: a device poll that keeps failing reports once, not every tick.
// One with quiet cleared lets the boxes through again inside it (a user's own command).
class QuietMessages
{
public:
    explicit QuietMessages(bool quiet = true);
    ~QuietMessages();
    QuietMessages(const QuietMessages&) = delete;
    QuietMessages& operator=(const QuietMessages&) = delete;

private:
    bool m_previous;
};
void AlertColorSelect(unsigned char red, unsigned char green, unsigned char blue,
                      std::function<void(unsigned char, unsigned char, unsigned char)> callback);

// Every box goes through one place, so that a test (or anything running without a
// user) can take the boxes over: with a handler installed no box is shown; the handler
// gets what the box would have shown and gives the user's answer.
struct BoxRecord {
    enum Kind { Alert, Select, Message, Color, Question };
    Kind kind = Message;
    int alertType = -1;      // AlertType for Alert boxes
    QString caption;
    QString text;
    QColor color;            // start colour of a colour picker
};
// Returns true for "OK" (Select: the callback runs) or "Yes" (Question). For a colour picker the handler
// may fill `picks`: each colour is reported to the caller's callback in turn.
using BoxHandler = std::function<bool(const BoxRecord& box, QList<QColor>& picks)>;
void setBoxHandler(BoxHandler handler);   // empty: show real boxes again

// File dialogs go through the same kind of hook.
struct FileDialogRecord {
    bool save = false;
    QString caption;
    QString dir;
    QString filter;
};
using FileDialogHandler = std::function<QString(const FileDialogRecord& dialog)>;
void setFileDialogHandler(FileDialogHandler handler);
QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

} // namespace KOVA
