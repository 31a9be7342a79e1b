/*
 * Starts the editor: sets the icon and style sheet, then exits with a message box when the
 * single-instance guard finds a running copy or cannot make its segment. Only after that does it
 * set the locale codec and translation, show the main window and run the event loop.
 */
#include "MainView.h"
#include "Startup.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>

#include <exception>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(":/Resources/Icons/AppIcon.png"));
    Startup::applyStyleSheet(app);

    Startup::SingleInstanceGuard guard(Startup::kInstanceKey);
    switch (guard.acquire()) {
    case Startup::SingleInstanceGuard::AlreadyRunning:
        QMessageBox::critical(nullptr, "Error", "Another instance of the application is already running.",
                              QMessageBox::Ok);
        return 0;
    case Startup::SingleInstanceGuard::CreateFailed:
        QMessageBox::critical(nullptr, "Error", "Failed to create shared memory.", QMessageBox::Ok);
        return 0;
    case Startup::SingleInstanceGuard::Acquired:
        break;
    }

    Startup::setLocaleCodec();
    Startup::installTranslation(app, QLocale::system());

    int result = 0;
    std::unique_ptr<MainView> window(new MainView(nullptr, Qt::WindowFlags()));
    window->show();
    try {
        result = QApplication::exec();
    } catch (const std::exception&) {
        guard.release();
        result = 0;
    }
    // release() only detaches while attached, so this second call after the catch block does
    // nothing; the window is destroyed only after the guard lets go.
    guard.release();
    window.reset();
    return result;
}
