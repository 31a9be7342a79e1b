// Writes every sheet variant of the theme table into one folder (main.qss, dialog.qss, ...).
// Usage: corvane_qssgen <output folder>
#include "StyleSheet.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (Theme::Sheet sheet : Theme::allSheets()) {
        QFile out(dir.filePath(Theme::fileName(sheet)));
        const QByteArray text = Theme::styleSheet(sheet).toUtf8();
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
