#include "MidiCodeText.h"

#include <QRegularExpression>

#include <cstring>

namespace MidiCodeText {

QString toText(const unsigned char* data, unsigned int length, unsigned int capacity)
{
    const unsigned int n = length > capacity ? capacity : length;
    QString text;
    text.reserve(int(n) * 3);
    for (unsigned int i = 0; i < n; ++i)
        text += QString::asprintf(data[i] >= 16 ? "%X " : "0%X ", data[i]);
    return text;
}

unsigned int fromText(QString text, unsigned char* data, unsigned int capacity)
{
    std::memset(data, 0, capacity);
    // The expression matches nothing in text that is not valid UTF-16, so a lone
    // surrogate would keep every blank; it becomes U+FFFD, which is no digit either.
    if (!text.isValidUtf16()) {
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
            else if (text.at(i).isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    }
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    text.remove(whiteSpace);
    text.remove(QStringLiteral("\r\n"));
    text = text.toUpper();
    text.truncate(int(2 * capacity));

    unsigned int count = 0;
    int pending = -1;  // high half waiting for its low digit
    for (const QChar c : qAsConst(text)) {
        int digit = -1;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        if (digit < 0) {
            pending = -1;
            continue;
        }
        if (pending < 0) {
            pending = digit * 16;
        } else {
            data[count++] = static_cast<unsigned char>(pending + digit);
            pending = -1;
        }
    }
    return count;
}

} // namespace MidiCodeText
