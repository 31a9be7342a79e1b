#pragma once

// What the device dialog tests share: the box record, the writes a dialog sent to the
// emulated device, and byte helpers for comparing memory with QCOMPARE.
#include "AppTestSupport.h"
#include "DeviceWrites.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

// `n` bytes of `v` from `from` (all the rest by default).
inline QByteArray toBytes(const Bytes& v, std::size_t from = 0, std::size_t n = std::size_t(-1))
{
    if (n == std::size_t(-1))
        n = v.size() - from;
    return QByteArray(reinterpret_cast<const char*>(v.data() + from), int(n));
}

// Writes that follow each other in one area joined into one, as the chunks of one transfer.
inline QList<Write> joined(const QList<Write>& writes)
{
    QList<Write> out;
    for (const Write& w : writes) {
        if (!out.isEmpty() && out.last().area == w.area
            && out.last().address + quint32(out.last().bytes.size()) == w.address)
            out.last().bytes += w.bytes;
        else
            out.append(w);
    }
    return out;
}
