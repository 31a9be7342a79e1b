#include "GeneralFunctions.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace KOVA {

QString GetAppDir()
{
    // Not made canonical on purpose: in the macOS bundle this is Contents/MacOS/../Resources/.
    static QString s_appDir;
    if (s_appDir.isEmpty()) {
        s_appDir = QCoreApplication::applicationDirPath() + "/../Resources";
        s_appDir += "/";
    }
    return s_appDir;
}

bool PeekAndPump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

void Sleep(unsigned int milliseconds)
{
    // Busy wait: the transport's read loop calls this once per millisecond and
    // must not let events run in between.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < static_cast<qint64>(milliseconds)) {
    }
}

} // namespace KOVA
