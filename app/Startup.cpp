#include "Startup.h"

#include <QApplication>
#include <QFile>
#include <QTextCodec>
#include <QTranslator>
#include <QtDebug>

namespace Startup {

const char* const kInstanceKey = "VkkmcpaQiszljlklmoZcd";

SingleInstanceGuard::SingleInstanceGuard(const QString& key)
    : m_key(key)
    , m_shared(key)
{
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    release();
}

SingleInstanceGuard::Result SingleInstanceGuard::acquire()
{
    // The System V key comes from a file of that name in the temporary folder. In a
    // fresh folder Qt would make the file only on create(), so a left-behind segment
    // that meets the new file's key would show only as a failed create; the file is
    // made first, so that the check below sees such a segment and removes it.
    QFile keyFile(m_shared.nativeKey());
    if (!keyFile.exists() && keyFile.open(QIODevice::WriteOnly))
        keyFile.close();
    {
        // A copy that crashed leaves its System V segment behind with nobody attached,
        // and every later start would take it for a running copy. Attaching and
        // detaching once removes such a segment (Qt drops it when the last attachment
        // goes) and leaves the segment of a running copy alone.
        QSharedMemory stale(m_key);
        if (stale.attach(QSharedMemory::ReadOnly))
            stale.detach();
    }
    if (m_shared.attach(QSharedMemory::ReadWrite)) {
        m_shared.detach();
        return AlreadyRunning;
    }
    if (!m_shared.create(1, QSharedMemory::ReadWrite)) {
        qWarning() << "single-instance segment:" << m_shared.errorString();
        return CreateFailed;
    }
    return Acquired;
}

void SingleInstanceGuard::release()
{
    if (m_shared.isAttached())
        m_shared.detach();
}

bool applyStyleSheet(QApplication& app)
{
    QFile file(":/Resources/Qss/main.qss");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    app.setStyleSheet(QString::fromUtf8(file.readAll()));
    file.close();
    return true;
}

void setLocaleCodec()
{
#if defined(Q_OS_LINUX)
    // GB18030 here would turn every non-ASCII file name into the wrong bytes
    // (QFile encodes names with the locale codec on Linux).
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
#else
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("GB18030"));
#endif
}

QTranslator* translator()
{
    static QTranslator* s_translator = new QTranslator();
    return s_translator;
}

bool installTranslation(QApplication& app, const QLocale& locale)
{
    // A null suffix means ".qm"; an empty one would look for names without it.
    if (!translator()->load(locale, "Corvane", "_", ":/i18n", QString()))
        return false;
    app.installTranslator(translator());
    return true;
}

} // namespace Startup
