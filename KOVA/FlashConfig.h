#pragma once

#include <QString>

#include <vector>

// One erase sector of a flash memory map.
struct SFlashSector {
    int type;
    int address;
    int size;
};

// A flash memory map read from an INI file with groups "FLASH 1", "FLASH 2", ...:
//   [FLASH 1]
//   TYPE=1
//   Start Address=0x0
//   End Address=0x4000
//   Sector Size=0x1000 ; comment
// Groups must share one type and follow each other without a gap.
class CFlashConfig
{
public:
    bool load_flash_config(const QString& path);
    // Sectors, from the first, needed to hold `bytes`; at least 1 when there is any sector.
    int envaluate_sector_count_to_save_data(unsigned int bytes) const;

    std::vector<SFlashSector> m_sectors;
    int m_total_size = 0;
    QString m_error;
};
