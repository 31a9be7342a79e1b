#pragma once

// What the device-side fuzz targets share: one offscreen application for the whole
// process, message boxes taken over (no box ever waits for a user), debug output
// silenced, a reader for the fuzzer's bytes and the way a broken invariant ends a run.

#include "AlertDialogs.h"

#include <QApplication>
#include <QByteArray>
#include <QPlainTextEdit>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzz {

inline void startQt()
{
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "corvane-fuzz";
        static char* argv[] = {name, nullptr};
        auto* a = new QApplication(argc, argv);   // lives as long as the process
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg) {
                std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
                std::abort();
            }
        });
        KOVA::setBoxHandler([](const KOVA::BoxRecord&, QList<QColor>&) { return false; });
        // Fonts load once, on first use, and keep what they load: done here, before
        // the first input, so that the leak check does not count it.
        QPlainTextEdit warm;
        warm.appendPlainText(QStringLiteral("F0 F7 "));
        warm.document()->size();
        return a;
    }();
    (void)app;
}

[[noreturn]] inline void violated(const char* what)
{
    std::fprintf(stderr, "invariant violated: %s\n", what);
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        violated(what);
}

// Takes the fuzzer's bytes front to back; past the end every read gives zeros.
class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    std::size_t left() const { return empty() ? 0 : m_size - m_pos; }
    std::uint8_t byte() { return empty() ? 0 : m_data[m_pos++]; }
    unsigned int u16()
    {
        const unsigned int low = byte();
        return low | (static_cast<unsigned int>(byte()) << 8);
    }
    std::vector<std::uint8_t> take(std::size_t n)
    {
        if (n > left())
            n = left();
        std::vector<std::uint8_t> out(m_data + m_pos, m_data + m_pos + n);
        m_pos += n;
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace fuzz
