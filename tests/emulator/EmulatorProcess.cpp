/*
 * Runs the emulator program as a child process and talks to it in lines of text. start() launches
 * it with a temporary log path and waits for a "ready" line. command() writes one control line and
 * collects lines until "ok" or an "error" line. readLine() is the only reader of standard output
 * and keeps any partial line in m_pending between calls, so bytes read past a newline are never
 * lost. log() and wireLog() read the request log the program writes, after a "sync" round trip
 * while it runs.
 */
#include "EmulatorProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QThread>

EmulatorProcess::~EmulatorProcess()
{
    // The log file is removed only here, so every start() of one object reuses the same path.
    stop();
    if (!m_logPath.isEmpty())
        QFile::remove(m_logPath);
}

QString EmulatorProcess::programPath()
{
    return QStringLiteral(CORVANE_DEVICE_EMU);
}

bool EmulatorProcess::start(const QStringList& arguments, int timeoutMs)
{
    if (m_logPath.isEmpty()) {
        QTemporaryFile file(QDir::tempPath() + QStringLiteral("/corvane-emu-XXXXXX.log"));
        // The child writes the log by name, so the file must outlive this QTemporaryFile object.
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        m_logPath = file.fileName();
    }
    // Keeping standard error apart stops its text from mixing into the lines readLine() parses.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    // A JACK server can refuse a new client (with-jack.sh keeps the known cause away): the
    // emulator then ends before it is ready, and a second start is let in.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Leftover bytes of a failed attempt would otherwise be read as this attempt's first line.
        m_pending.clear();
        m_process.start(programPath(), QStringList(arguments) << QStringLiteral("--log") << m_logPath);
        if (!m_process.waitForStarted(timeoutMs))
            return false;
        QString line;
        // Lines before "ready" are skipped; readLine() gives false on time-out or once the process
        // has ended with nothing left to read.
        while (readLine(line, timeoutMs)) {
            if (line == QLatin1String("ready"))
                return true;
        }
        // Only a process that has ended counts as refused and is retried after 200 ms, up to three
        // attempts in all.
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(1000))
            return false;   // alive but never ready: not a refusal
        qWarning("device emulator ended before it was ready: %s", qPrintable(standardError()));
        QThread::msleep(200);
    }
    return false;
}

bool EmulatorProcess::readLine(QString& line, int timeoutMs)
{
    // One deadline covers the whole line, not each read.
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int eol = m_pending.indexOf('\n');
        if (eol >= 0) {
            line = QString::fromUtf8(m_pending.left(eol));
            m_pending.remove(0, eol + 1);
            return true;
        }
        // A process that has stopped, with nothing buffered, cannot finish the line; a partial
        // line stays in m_pending.
        if (m_process.state() != QProcess::Running && m_process.bytesAvailable() == 0)
            return false;
        // The clamp keeps an expired deadline (0) or an endless one (-1) from reaching
        // waitForReadyRead, where -1 means no time-out.
        if (m_process.bytesAvailable() == 0 && !m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
        m_pending += m_process.readAllStandardOutput();
        // Past the deadline with still no newline, give up; otherwise look for the newline again.
        if (deadline.hasExpired() && m_pending.indexOf('\n') < 0)
            return false;
    }
}

bool EmulatorProcess::command(const QString& line, QStringList* output, int timeoutMs)
{
    if (m_process.state() != QProcess::Running)
        return false;
    m_process.write(line.toUtf8() + '\n');
    m_process.waitForBytesWritten(timeoutMs);
    QString reply;
    // Fails when the stream ends or times out before "ok" or an "error" line.
    while (readLine(reply, timeoutMs)) {
        if (reply == QLatin1String("ok"))
            return true;
        if (reply.startsWith(QLatin1String("error")))
            return false;
        if (output)
            *output << reply;
    }
    return false;
}

void EmulatorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing stdin after "quit" also ends input for the program; a kill follows only if it has
    // not quit within 5 s.
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QStringList EmulatorProcess::log()
{
    // Once the process has stopped, the file is read as it stands.
    if (m_process.state() == QProcess::Running)
        command(QStringLiteral("sync"));
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

QStringList EmulatorProcess::wireLog()
{
    QStringList wires;
    for (const QString& line : log()) {
        const int at = line.indexOf(QLatin1String("wire="));
        if (at >= 0)
            wires << line.mid(at + 5);
    }
    return wires;
}

QString EmulatorProcess::standardError()
{
    // Consumes the error text gathered since the last call.
    return QString::fromUtf8(m_process.readAllStandardError());
}
