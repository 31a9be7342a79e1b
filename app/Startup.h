#pragma once

#include <QLocale>
#include <QSharedMemory>
#include <QString>

class QApplication;
class QTranslator;

namespace Startup {

// Key of the single-instance segment.
extern const char* const kInstanceKey;

// Only one copy of the editor runs on the machine: the first one keeps a 1-byte
// shared-memory segment for its whole life.
class SingleInstanceGuard
{
public:
    enum Result { Acquired, AlreadyRunning, CreateFailed };

    explicit SingleInstanceGuard(const QString& key);
    ~SingleInstanceGuard();

    Result acquire();
    void release();

private:
    QString m_key;
    QSharedMemory m_shared;
};

// The application sheet ":/Resources/Qss/main.qss"; false (and no sheet) when absent.
bool applyStyleSheet(QApplication& app);

// The codec for locale-encoded 8-bit text. On Linux that codec also turns file
// names into bytes, and file names there are UTF-8.
void setLocaleCodec();

// Loads "Corvane_<lang>.qm" from ":/i18n" for the locale's languages, most specific
// first, and installs it. False when no catalogue matches: the source texts show.
bool installTranslation(QApplication& app, const QLocale& locale);
QTranslator* translator();

} // namespace Startup
