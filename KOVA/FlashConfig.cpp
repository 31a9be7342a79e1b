/*
 * Reads an INI file that describes flash as consecutive groups "FLASH 1", "FLASH 2" and so on.
 * Each group gives a type, start and end addresses and a sector size. Every region is cut into
 * sectors appended to m_sectors, and the region sizes add up in m_total_size. Any rule broken
 * stops loading, with the reason in m_error and false returned. A loaded table then answers how
 * many leading sectors a given number of bytes needs.
 */
#include "FlashConfig.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace {

// A value as written in the file: a comment after ';' is cut off, then hexadecimal
// with a "0x" prefix (any case) or decimal. An empty or unreadable value is 0.
// QSettings may already have split a value at commas; the parts are joined again.
QString rawValue(const QSettings& settings, const QString& key)
{
    // Without quotes, a value like "1,2" comes back from QSettings as a string list, so joining
    // with ',' rebuilds the text as written.
    const QVariant value = settings.value(key);
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(',');
    return value.toString();
}

QString cleanValue(QString text)
{
    // Example: "0x4000 ; size" becomes "0x4000" after the cut and the trim.
    const int comment = text.indexOf(';');
    if (comment >= 0)
        text.truncate(comment);
    return text.trimmed();
}

qint64 parseNumber(const QString& text)
{
    bool ok = false;
    qint64 number = 0;
    // Example: "0X1F" parses as 31 and "4096" as 4096; "12ab" fails in base 10 and becomes 0.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        number = text.mid(2).toLongLong(&ok, 16);
    else
        number = text.toLongLong(&ok, 10);
    return ok ? number : 0;
}

} // namespace

bool CFlashConfig::load_flash_config(const QString& path)
{
    // A missing file leaves m_sectors and m_total_size as they were; only m_error changes.
    if (!QFileInfo::exists(path)) {
        m_error = QStringLiteral("File %1 does not exist").arg(path);
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    m_sectors.clear();
    m_total_size = 0;
    m_error.clear();

    bool haveType = false;
    uint firstType = 0;
    qint64 lastEnd = 0;
    // Reading stops at the first group without TYPE, so "FLASH 3" is never read when "FLASH 2" is
    // absent; at most 99 groups are read.
    for (int n = 1; n < 100; ++n) {
        const QString group = QString::asprintf("FLASH %d", n);
        settings.beginGroup(group);
        if (!settings.contains(QStringLiteral("TYPE"))) {
            settings.endGroup();
            return true;
        }
        // TYPE is read as plain decimal by toUInt, so unreadable text yields 0; every group must
        // match the first group's type.
        const uint type = cleanValue(rawValue(settings, QStringLiteral("TYPE"))).toUInt();
        if (!haveType) {
            firstType = type;
            haveType = true;
        } else if (type != firstType) {
            m_error = QStringLiteral("All FLASH should be same type!");
            return false;
        }
        const QString start = cleanValue(rawValue(settings, QStringLiteral("Start Address")));
        if (start.isEmpty()) {
            m_error = QStringLiteral("FLASH start address is empty");
            return false;
        }
        const QString end = cleanValue(rawValue(settings, QStringLiteral("End Address")));
        if (end.isEmpty()) {
            m_error = QStringLiteral("FLASH end address is empty");
            return false;
        }
        const qint64 startAddress = parseNumber(start);
        const qint64 endAddress = parseNumber(end);
        const qint64 sectorSize = parseNumber(cleanValue(rawValue(settings, QStringLiteral("Sector Size"))));
        // On a later error return, m_sectors still holds the sectors of the groups read before it.
        settings.endGroup();

        // The first group skips this test because lastEnd is still 0. After that, each start must
        // equal the previous end: 0x0 to 0x1000 followed by a start of 0x1000 is accepted, and a
        // start of 0x1200 is rejected.
        if (lastEnd != 0 && startAddress != lastEnd) {
            m_error = QString::asprintf("%s address not follow the last flash", qPrintable(group));
            return false;
        }
        // A sector size of 0 (missing, empty or not a number) would never reach the end.
        if (sectorSize <= 0) {
            m_error = QString::asprintf("%s sector size is missing or zero", qPrintable(group));
            return false;
        }
        // Example: start 0, end 1000, size 300 gives sectors at 0, 300, 600 and 900; the last one
        // reaches past the end, while m_total_size adds only 1000.
        for (qint64 address = startAddress; address < endAddress; address += sectorSize)
            m_sectors.push_back({int(type), int(address), int(sectorSize)});
        m_total_size += int(endAddress - startAddress);
        lastEnd = endAddress;
    }
    // This is reached only when all 99 groups are present and valid.
    return true;
}

int CFlashConfig::envaluate_sector_count_to_save_data(unsigned int bytes) const
{
    int count = 0;
    quint64 sum = 0;
    for (const SFlashSector& sector : m_sectors) {
        ++count;
        sum += static_cast<quint64>(sector.size);
        // Example: with sectors of 1024 bytes and bytes 2304, the sums are 1024, 2048 and 3072, so
        // 3 is returned. A request of 0 gives 1 when there is any sector.
        if (sum >= bytes)
            break;
    }
    // If the total never reaches bytes, every sector is counted; an empty table gives 0.
    return count;
}
