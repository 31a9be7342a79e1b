// Helpers of the editing, time and tuning tests: bytes as hexadecimal text
// and capture of the library's diagnostic stream.
#ifndef SMF_TEST_SMFEDITSUPPORT_H
#define SMF_TEST_SMFEDITSUPPORT_H

#include <QByteArray>
#include <QString>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace smfedit {

// "ff 51 03 07 a1 20" for a byte vector.
template <class Bytes>
QString hex(const Bytes& bytes)
{
    QByteArray raw;
    for (const auto byte : bytes)
        raw.append(static_cast<char>(byte));
    return QString::fromLatin1(raw.toHex(' '));
}

// The same text from hexadecimal with or without blanks.
inline QString norm(const char* text)
{
    return QString::fromLatin1(QByteArray::fromHex(text).toHex(' '));
}

inline std::vector<unsigned char> bytes(const char* text)
{
    const QByteArray raw = QByteArray::fromHex(text);
    return std::vector<unsigned char>(raw.begin(), raw.end());
}

// Collects what goes to std::cerr while it lives.
class ErrorCapture {
public:
    ErrorCapture() : m_old(std::cerr.rdbuf(m_buffer.rdbuf())) {}
    ~ErrorCapture() { std::cerr.rdbuf(m_old); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;
    QString text() const { return QString::fromStdString(m_buffer.str()); }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_old;
};

} // namespace smfedit

#endif
