/*
 * Declares KOVA's shared helpers: the application folder, event pumping and a busy-wait sleep, an
 * INI settings file reopened on each call, file access that refuses special files before opening
 * them, device-name lookup, and byte, text, checksum, version and random-number conversions.
 */
#pragma once

#include "AlertDialogs.h"
#include "DeviceTables.h"
#include "MidiMonitor.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVariant>

class QFile;

namespace KOVA {

// Application environment and waiting
QString GetAppDir();
bool PeekAndPump();
void Sleep(unsigned int milliseconds);
// Whether Control / Shift is held now (the live keyboard state, not an event's).
bool is_ctrl_pressed();
bool is_shift_pressed();

// Settings file "AppConfig.ini" beside the executable
QString readConfig(const QString& key);
void writeConfig(const QString& key, const QString& value);
QVariant read_config(const QString& key, const QVariant& defaultValue);
void write_config(const QString& key, const QVariant& value);

// Files
bool OpenFile(QFile* file, const QString& path, QIODevice::OpenMode mode, int showError);
bool ReadFile(const QString& path, unsigned int offset, unsigned int length, unsigned char* buffer);
QByteArray ReadFile(const QString& path);
bool WriteFile(const QString& path, const unsigned char* data, unsigned int length);
void get_folder_from_path(const QString& path, QString& out);
QString get_folder_from_path(const QString& path);
void remove_if_exist(const QString& path);
bool is_path_file_exist(const QString& path);

// Device model names
int CompDeviceName(const QString& name);
bool IsTalvikDevice(const QString& name);

// Bytes, text, checksums, versions, random numbers
void bit8ToBitN(unsigned char value, unsigned char n, unsigned char out[2]);
QString getStringByU8Array(const unsigned char* data, int length);
QString u8PToQString(unsigned char* data, int length);
void QStringToU8(const QString& text, char* buffer, int size);
quint32 GetChecksumByByte(const unsigned char* data, int length);
quint32 GetChecksumByWord(const unsigned char* data, int length);
QString convert_version_to_str(quint32 version);
// Shifts in 8 bits per dotted part, so "1.2.3" gives 0x010203; a part that is not a number counts
// as 0.
quint32 convert_str_to_version(const QString& text);
quint16 get_random_word();
quint32 get_random_dword();

} // namespace KOVA
