/*
 * Puts every user-facing box and file dialog behind one hook. Each public function fills a
 * BoxRecord and first offers it to the installed BoxHandler through handOver. When a handler is
 * present, its answer replaces the box entirely. Otherwise the matching Qt dialog is built: the
 * three one-button alerts share a look taken from kStyles, indexed by AlertType. QuietMessages
 * saves and restores a file-wide flag that only AfxMessageBox checks, and file dialogs go through
 * a separate FileDialogHandler.
 */
#include "AlertDialogs.h"

#include "AlertBoxes.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <cstdarg>

namespace {

struct AlertStyle {
    const char* icon;
    const char* button;  // button text, context "Alert"
    const char* color;
    const char* hover;
};

// The table is indexed by the AlertType value 0..2: icon resource, untranslated button text,
// button colour and hover colour.
const AlertStyle kStyles[3] = {
    {":/Resources/Icons/hint.png", QT_TRANSLATE_NOOP("Alert", "Close"), "#126498", "#1296db"},
    {":/Resources/Icons/success.png", QT_TRANSLATE_NOOP("Alert", "OK"), "#19e927", "#1afa29"},
    {":/Resources/Icons/error.png", QT_TRANSLATE_NOOP("Alert", "OK"), "#ff3333", "#ff0000"},
};

QString styleSheetFor(const AlertStyle& style)
{
    // %1 is the button colour and %2 its hover colour; every other colour and font is the same for
    // all boxes.
    return QStringLiteral(
               "QDialog{background-color:#f5f5f5;border:2px solid #dcdcdc;font-size:16px;}"
               "QDialog QLabel{color:#333333;font-size:16px;font-weight:bold;}"
               "QDialog QPushButton{background-color:%1;color:#ffffff;padding:8px;border-radius:4px;}"
               "QDialog QPushButton:hover{background-color:%2;}")
        .arg(QLatin1String(style.color), QLatin1String(style.hover));
}

QPushButton* makeButton(const char* text, QWidget* parent)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction, so the real translation happens here,
    // in the same "Alert" context.
    auto* button = new QPushButton(QCoreApplication::translate("Alert", text), parent);
    button->setFixedWidth(100);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Shared body of the three one-button boxes.
void buildAlert(QDialog* box, int kind, const QString& message, const QString& caption)
{
    // kind must be 0..2; the only callers are the three constructors, each passing its own
    // constant.
    const AlertStyle& style = kStyles[kind];
    box->setWindowTitle(caption);
    box->setWindowIcon(QIcon(QString::fromLatin1(style.icon)));
    // The size is fixed, so long messages rely on the label's word wrap.
    box->setFixedSize(240, 140);

    auto* label = new QLabel(message, box);
    label->setWordWrap(true);
    QPushButton* button = makeButton(style.button, box);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(label);
    layout->addStretch();
    layout->addWidget(button, 0, Qt::AlignHCenter);

    box->setStyleSheet(styleSheetFor(style));
    // The single button accepts the dialog, which ends exec in AlertMsg or closes the non-blocking
    // box.
    QObject::connect(button, &QPushButton::clicked, box, &QDialog::accept);
}

// This returns null for any other kind; both callers reject such types before calling it.
QDialog* makeAlert(int kind, const QString& message, const QString& caption)
{
    switch (kind) {
    case ALERT_INFO:
        return new AlertInfo(message, caption);
    case ALERT_CORRECT:
        return new AlertCorrect(message, caption);
    case ALERT_ERR:
        return new AlertErr(message, caption);
    default:
        return nullptr;
    }
}

// Read only by AfxMessageBox; QuietMessages sets it and puts the earlier value back.
bool s_quietMessages = false;

KOVA::BoxHandler& boxHandler()
{
    // A function-local static is created on first use, so setting the handler does not depend on
    // the order in which files are initialized.
    static KOVA::BoxHandler s_handler;
    return s_handler;
}

KOVA::FileDialogHandler& fileDialogHandler()
{
    static KOVA::FileDialogHandler s_handler;
    return s_handler;
}

// Hands the box to the installed handler; false when there is none.
bool handOver(const KOVA::BoxRecord& box, bool* answer = nullptr, QList<QColor>* picks = nullptr)
{
    // An empty std::function means no handler, so the caller falls back to a real dialog.
    if (!boxHandler())
        return false;
    // Copy first: the handler may replace itself.
    KOVA::BoxHandler handler = boxHandler();
    // Callers that want no colours still give the handler a list to fill; whatever goes into it is
    // discarded.
    QList<QColor> ignored;
    const bool ok = handler(box, picks ? *picks : ignored);
    if (answer)
        *answer = ok;
    // true means the box was handled; the handler's own answer travels through answer only.
    return true;
}

} // namespace

AlertInfo::AlertInfo(const QString& message, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    buildAlert(this, ALERT_INFO, message, caption);
}
AlertInfo::~AlertInfo() = default;

AlertCorrect::AlertCorrect(const QString& message, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    buildAlert(this, ALERT_CORRECT, message, caption);
}
AlertCorrect::~AlertCorrect() = default;

AlertErr::AlertErr(const QString& message, const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
{
    buildAlert(this, ALERT_ERR, message, caption);
}
AlertErr::~AlertErr() = default;

AlertSelect::AlertSelect(const QString& message, std::function<void()> callback, const QString& caption,
                         QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_callback(std::move(callback))
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/Resources/Icons/hint.png")));
    setFixedSize(340, 160);

    auto* label = new QLabel(message, this);
    label->setWordWrap(true);
    QPushButton* ok = makeButton(QT_TRANSLATE_NOOP("Alert", "OK"), this);
    QPushButton* cancel = makeButton(QT_TRANSLATE_NOOP("Alert", "Cancel"), this);

    auto* row = new QHBoxLayout;
    row->addWidget(ok);
    row->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addStretch();
    layout->addLayout(row);
    layout->setAlignment(row, Qt::AlignHCenter);

    // The two-button box takes the blue information style for its buttons.
    setStyleSheet(styleSheetFor(kStyles[ALERT_INFO]));
    // Cancel closes the box without running the callback.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, [this] {
        // The callback may open boxes of its own; this one stays up until it returns.
        if (m_callback)
            m_callback();
        accept();
    });
}
AlertSelect::~AlertSelect() = default;

ColorSelect::ColorSelect(unsigned char red, unsigned char green, unsigned char blue,
                         std::function<void(unsigned char, unsigned char, unsigned char)> callback,
                         QWidget* parent)
    : QColorDialog(parent)
    , m_callback(std::move(callback))
{
    // The title comes from the same translation as the caption a handler receives from
    // AlertColorSelect.
    setWindowTitle(QCoreApplication::translate("ColorSelect", "Color selection"));
    // The start colour is set before the signal is connected, so it is not reported to the
    // callback.
    setCurrentColor(QColor(red, green, blue, 255));
    // Without buttons, the colour is reported live through currentColorChanged, and closing the
    // window is the only way out.
    setOption(QColorDialog::NoButtons);
    connect(this, &QColorDialog::currentColorChanged, this, [this](const QColor& color) {
        if (m_callback)
            m_callback(static_cast<unsigned char>(color.red()), static_cast<unsigned char>(color.green()),
                       static_cast<unsigned char>(color.blue()));
    });
}
ColorSelect::~ColorSelect() = default;

void ColorSelect::showEvent(QShowEvent* event)
{
    // This forwards to the base class and adds no behaviour of its own.
    QColorDialog::showEvent(event);
}

namespace KOVA {

void setBoxHandler(BoxHandler handler)
{
    // Installing an empty handler makes every later call show real boxes again.
    boxHandler() = std::move(handler);
}

void setFileDialogHandler(FileDialogHandler handler)
{
    fileDialogHandler() = std::move(handler);
}

void AlertMsg(AlertType type, const QString& message, const QString& caption)
{
    // This range check keeps kStyles indexing in bounds and keeps makeAlert from returning null.
    if (type < ALERT_INFO || type > ALERT_ERR)
        return;
    BoxRecord record;
    record.kind = BoxRecord::Alert;
    record.alertType = type;
    record.caption = caption;
    record.text = message;
    if (handOver(record))
        return;
    // exec blocks until the button or the window close, and the box is deleted right after.
    QDialog* box = makeAlert(type, message, caption);
    box->exec();
    delete box;
}

void AlertMsgNoBlock(AlertType type, const QString& message, const QString& caption)
{
    if (type < ALERT_INFO || type > ALERT_ERR)
        return;
    BoxRecord record;
    record.kind = BoxRecord::Alert;
    record.alertType = type;
    record.caption = caption;
    record.text = message;
    if (handOver(record))
        return;
    // Stays on screen after the call and deletes itself when the user closes it.
    QDialog* box = makeAlert(type, message, caption);
    // The box outlives this call, so Qt deletes it when it closes; the call returns at once.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

void AlerSelectMsg(const QString& message, std::function<void()> callback, const QString& caption)
{
    BoxRecord record;
    record.kind = BoxRecord::Select;
    record.caption = caption;
    record.text = message;
    bool ok = false;
    // A true answer stands for pressing OK, so the callback runs here just as the real box's OK
    // would run it.
    if (handOver(record, &ok)) {
        if (ok && callback)
            callback();
        return;
    }
    // The callback moves into the box, and its OK handler runs it before the box closes.
    AlertSelect box(message, std::move(callback), caption);
    box.exec();
}

QuietMessages::QuietMessages(bool quiet)
    : m_previous(s_quietMessages)
{
    s_quietMessages = quiet;
}

QuietMessages::~QuietMessages()
{
    s_quietMessages = m_previous;
}

bool AskYesNo(const QString& caption, const QString& message)
{
    BoxRecord record;
    record.kind = BoxRecord::Question;
    record.caption = caption;
    record.text = message;
    bool yes = false;
    if (handOver(record, &yes))
        return yes;
    // Only the Yes button gives true, so closing the box in any other way counts as No.
    return QMessageBox::information(nullptr, caption, message, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void AfxMessageBox(const QString& text)
{
    // The quiet check comes before the handler, so an installed handler never sees messages
    // suppressed here.
    if (s_quietMessages) {
        qWarning().noquote() << "(not shown)" << text;
        return;
    }
    const QString caption = QCoreApplication::translate("KOVA", "Message");
    BoxRecord record;
    record.kind = BoxRecord::Message;
    record.caption = caption;
    record.text = text;
    if (handOver(record))
        return;
    QMessageBox::information(nullptr, caption, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void AfxMessageBox(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The arguments are formatted printf-style; under GCC the attribute in the header checks them
    // against the format.
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    AfxMessageBox(text);
}

void AfxMessageBox(int value)
{
    // The number is shown in decimal; 42 becomes "42".
    AfxMessageBox(QString("%1").arg(value));
}

void AlertColorSelect(unsigned char red, unsigned char green, unsigned char blue,
                      std::function<void(unsigned char, unsigned char, unsigned char)> callback)
{
    BoxRecord record;
    record.kind = BoxRecord::Color;
    record.caption = QCoreApplication::translate("ColorSelect", "Color selection");
    record.color = QColor(red, green, blue, 255);
    // The handler fills picks, and each colour reaches the callback in order; an empty list means
    // the callback never runs.
    QList<QColor> picks;
    if (handOver(record, nullptr, &picks)) {
        if (callback) {
            for (const QColor& c : picks)
                callback(static_cast<unsigned char>(c.red()), static_cast<unsigned char>(c.green()),
                         static_cast<unsigned char>(c.blue()));
        }
        return;
    }
    // The callback moves into the dialog, which reports every colour change until the user closes
    // it.
    ColorSelect box(red, green, blue, std::move(callback));
    box.exec();
}

QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // With a handler installed, parent is unused and the handler's string is returned as the
    // chosen path.
    if (fileDialogHandler()) {
        FileDialogRecord record;
        record.save = false;
        record.caption = caption;
        record.dir = dir;
        record.filter = filter;
        // The handler is copied before the call, as in handOver, so it can replace itself while
        // running.
        FileDialogHandler handler = fileDialogHandler();
        return handler(record);
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    // This mirrors GetOpenFileName with save set, so one handler can tell the two kinds of dialog
    // apart.
    if (fileDialogHandler()) {
        FileDialogRecord record;
        record.save = true;
        record.caption = caption;
        record.dir = dir;
        record.filter = filter;
        FileDialogHandler handler = fileDialogHandler();
        return handler(record);
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

} // namespace KOVA
