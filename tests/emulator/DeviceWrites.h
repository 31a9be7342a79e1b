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

// Empty when `requests` hold transfers and nothing else: runs of writes back to back over
// a range, each run of several closed by the device's checksum of its range; otherwise
// what is out of place.
inline QString onlyTransfers(const std::vector<DeviceEmulator::Request>& requests)
{
    std::size_t writes = 0;   // in the open run
    int area = -1;
    quint32 start = 0, next = 0;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& r = requests[i];
        if (r.command == 0x22 && r.length > 0) {
            if (writes > 1 && !(r.type == area && r.address == next))
                return QString("a run of %1 writes not closed by its checksum").arg(writes);
            if (writes == 0 || !(r.type == area && r.address == next)) {
                writes = 0;
                area = r.type;
                start = next = r.address;
            }
            ++writes;
            next += r.length;
            continue;
        }
        if (r.command == 0x24 && writes > 1 && r.type == area && r.address == start && r.length == next - start) {
            writes = 0;
            continue;
        }
        return QString("request %1 (area %2, address %3, length %4), number %5 of %6")
            .arg(r.command, 2, 16, QLatin1Char('0')).arg(r.type).arg(r.address).arg(r.length).arg(i + 1)
            .arg(requests.size());
    }
    if (writes > 1)
        return QString("a run of %1 writes not closed by its checksum").arg(writes);
    return QString();
}
