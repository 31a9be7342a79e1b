#include "GeneralFunctions.h"

#include "DeviceTables.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QStringList>
#include <QTime>
#include <QtDebug>

#include <cstdlib>
#include <cstring>

#include <sys/stat.h>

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

bool is_ctrl_pressed()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool is_shift_pressed()
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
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

// ---------------------------------------------------------------------------
// Settings: one short-lived QSettings per call, so every write reaches the file at once.

static QString configPath()
{
    return QCoreApplication::applicationDirPath() + "/AppConfig.ini";
}

QString readConfig(const QString& key)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    return settings.value(key).toString();
}

void writeConfig(const QString& key, const QString& value)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

QVariant read_config(const QString& key, const QVariant& defaultValue)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    return settings.value(key, defaultValue);
}

void write_config(const QString& key, const QVariant& value)
{
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue(key, value);
}

// ---------------------------------------------------------------------------
// Files

// stat(2), not lstat(2): a link to a FIFO blocks open(2) as the FIFO does.
static bool isPipeOrSocket(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

bool OpenFile(QFile* file, const QString& path, QIODevice::OpenMode mode, int showError)
{
    file->setFileName(path);
    // What is read must be a regular file, checked before open(2): that blocks on a FIFO
    // until a writer comes, and a device may have no end to read to. What is written may
    // be a device (a full one fails in the write) but no FIFO, whose open(2) blocks until
    // a reader comes, nor a socket, which never opens.
    const QFileInfo info(path);
    const bool special =
        mode.testFlag(QIODevice::ReadOnly) ? info.exists() && !info.isFile() : isPipeOrSocket(path);
    if (!special && file->open(mode))
        return true;
    qWarning() << "cannot open" << path << (special ? QString("not a regular file") : file->errorString());
    if (showError) {
        // The name goes in through arg(), never as a printf format: it may hold '%'.
        const QString text =
            QCoreApplication::translate("KOVA", "Open file '%1' failed, it may be occupied by other process")
                .arg(info.fileName());
        AfxMessageBox(text);
    }
    return false;
}

bool ReadFile(const QString& path, unsigned int offset, unsigned int length, unsigned char* buffer)
{
    QFile file;
    if (!OpenFile(&file, path, QIODevice::ReadOnly, 1))
        return false;
    if (!file.seek(offset)) {
        qWarning() << "cannot seek to" << offset << "in" << path;
        return false;
    }
    const qint64 got = file.read(reinterpret_cast<char*>(buffer), length);
    file.close();
    if (got != static_cast<qint64>(length)) {
        qWarning() << "short read of" << path << ": wanted" << length << "got" << got;
        return false;
    }
    return true;
}

QByteArray ReadFile(const QString& path)
{
    QFile file;
    if (!OpenFile(&file, path, QIODevice::ReadOnly, 1))
        return QByteArray();
    const qint64 size = file.size();
    QByteArray data = file.read(size);
    file.close();
    if (data.size() != size) {
        qWarning() << "short read of" << path << ": wanted" << size << "got" << data.size();
        return QByteArray();
    }
    return data;
}

bool WriteFile(const QString& path, const unsigned char* data, unsigned int length)
{
    QFile file;
    if (!OpenFile(&file, path, QIODevice::WriteOnly, 1))
        return false;
    const qint64 put = file.write(reinterpret_cast<const char*>(data), length);
    const bool flushed = file.flush();
    file.close();
    if (put != static_cast<qint64>(length) || !flushed) {
        qWarning() << "short write of" << path << ": wanted" << length << "wrote" << put
                   << file.errorString();
        return false;
    }
    return true;
}

void get_folder_from_path(const QString& path, QString& out)
{
    out = QFileInfo(path).absoluteDir().absolutePath() + "/";
}

QString get_folder_from_path(const QString& path)
{
    QString folder;
    get_folder_from_path(path, folder);
    return folder;
}

void remove_if_exist(const QString& path)
{
    if (QFile::exists(path))
        QFile::remove(path);
}

bool is_path_file_exist(const QString& path)
{
    return QFile::exists(path);
}

// ---------------------------------------------------------------------------
// Device model names

int CompDeviceName(const QString& name)
{
    for (int i = 0; i < kDeviceInfoCount; ++i) {
        if (s_arrDeviceInfo[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IsTalvikDevice(const QString& name)
{
    return CompDeviceName(name) >= 0;
}

// ---------------------------------------------------------------------------
// Bytes, text, checksums, versions, random numbers

void bit8ToBitN(unsigned char value, unsigned char n, unsigned char out[2])
{
    if (n > 8)
        n = 8;
    out[0] = static_cast<unsigned char>(value >> (8 - n));
    out[1] = static_cast<unsigned char>(static_cast<unsigned char>(value << n) >> n);
}

QString getStringByU8Array(const unsigned char* data, int length)
{
    int n = 0;
    while (n < length && data[n] != 0)
        ++n;
    return QString::fromUtf8(reinterpret_cast<const char*>(data), n);
}

QString u8PToQString(unsigned char* data, int length)
{
    if (length < 1)
        return QString();
    data[length - 1] = 0;
    return QString::fromUtf8(reinterpret_cast<const char*>(data));
}

void QStringToU8(const QString& text, char* buffer, int size)
{
    // UTF-8 bytes, as many as fit; no terminating zero.
    if (size <= 0)
        return;
    const QByteArray bytes = text.toUtf8();
    const int n = qMin(size, bytes.size());
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(n));
}

quint32 GetChecksumByByte(const unsigned char* data, int length)
{
    quint32 sum = 0;
    for (int i = 0; i < length; ++i)
        sum += data[i];
    return sum;
}

quint32 GetChecksumByWord(const unsigned char* data, int length)
{
    // Little-endian 16-bit words. An odd trailing byte counts as a word whose high byte is 0.
    quint32 sum = 0;
    int i = 0;
    for (; i + 1 < length; i += 2)
        sum += data[i] + 256u * data[i + 1];
    if (i < length)
        sum += data[i];
    return sum;
}

QString convert_version_to_str(quint32 version)
{
    return QString::asprintf("%d.%d.%d", int((version >> 16) & 0xFF), int((version >> 8) & 0xFF),
                             int(version & 0xFF));
}

quint32 convert_str_to_version(const QString& text)
{
    quint32 value = 0;
    const QStringList parts = text.split('.', Qt::KeepEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        quint32 number = part.toUInt(&ok, 10);
        if (!ok)
            number = 0;
        value = (value << 8) | number;
    }
    return value;
}

quint16 get_random_word()
{
    int uRand0 = std::rand();
    const int uRand1 = std::rand();
    // The first pair of an unseeded generator: the caller forgot to seed.
    Q_ASSERT(!(uRand0 == 41 && uRand1 == 18467));
    if (uRand1 >= 0x3FFF)
        uRand0 |= 0x8000;
    return static_cast<quint16>(uRand0 & 0xFFFF);
}

quint32 get_random_dword()
{
    std::srand(static_cast<unsigned int>(QTime::currentTime().msecsSinceStartOfDay()));
    const quint32 high = get_random_word();
    const quint32 low = get_random_word();
    return (high << 16) | low;
}

} // namespace KOVA
