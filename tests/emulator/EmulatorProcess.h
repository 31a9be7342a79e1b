#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs corvane-device-emu (the emulator on JACK ports) for a test or the benchmark.
// The JACK server is the one JACK_DEFAULT_SERVER names (tests/jack/with-jack.sh).
class EmulatorProcess
{
public:
    EmulatorProcess() = default;
    ~EmulatorProcess();
    EmulatorProcess(const EmulatorProcess&) = delete;
    EmulatorProcess& operator=(const EmulatorProcess&) = delete;

    // Starts the program with `arguments` (--name, --fault, ...) and a request log of its
    // own; true once it has printed "ready" (its ports exist).
    bool start(const QStringList& arguments, int timeoutMs = 10000);
    // Sends one control line; true on "ok". Lines printed before "ok" go to `output`.
    bool command(const QString& line, QStringList* output = nullptr, int timeoutMs = 10000);
    void stop();

    // The request log, one line per request: "packet 23 type=5 addr=0 len=1009 wire=F0 ...".
    // Synchronised with the program first.
    QStringList log();
    // The wire bytes of each logged request, as hexadecimal text "F0 00 .. F7".
    QStringList wireLog();
    QString logPath() const { return m_logPath; }
    QString standardError();

    static QString programPath();

private:
    bool readLine(QString& line, int timeoutMs);

    QProcess m_process;
    QString m_logPath;
    QByteArray m_pending;
};
