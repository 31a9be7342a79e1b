#pragma once

// The writes a dialog sent to an emulated device, for comparing with QCOMPARE.

#include "DeviceEmulator.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

#include <initializer_list>
#include <vector>

struct Write {
    int area;
    quint32 address;
    QByteArray bytes;
};

inline bool operator==(const Write& a, const Write& b)
{
    return a.area == b.area && a.address == b.address && a.bytes == b.bytes;
}

inline char* toString(const Write& w)
{
    return QTest::toString(QString("area %1 address %2 bytes %3")
                               .arg(w.area)
                               .arg(w.address)
                               .arg(QString::fromLatin1(w.bytes.toHex(' '))));
}

// Writes with data (a save is a write of length 0 and is not listed).
inline QList<Write> writesOf(const std::vector<DeviceEmulator::Request>& requests)
{
    QList<Write> out;
    for (const auto& r : requests) {
        if (r.packet && r.command == 0x22 && r.length > 0)
            out.append({r.type, r.address,
                        QByteArray(reinterpret_cast<const char*>(r.data.data()), int(r.data.size()))});
    }
    return out;
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}
