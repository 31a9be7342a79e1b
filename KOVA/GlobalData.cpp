/*
 * Caches QPen objects by width, style and RGB colour behind a lazily created CGlobalData
 * singleton; a static releaser deletes every cached pen at exit.
 */
#include "GlobalData.h"

#include <QBrush>

std::map<SPenData, QPen*> m_mapPen;

namespace {
// Frees the pens when the program ends, just before the map itself goes.
struct PenReleaser {
    ~PenReleaser()
    {
        for (auto& entry : m_mapPen)
            delete entry.second;
        m_mapPen.clear();
    }
} s_penReleaser;
} // namespace

CGlobalData* CGlobalData::get_instance()
{
    static CGlobalData* s_instance = nullptr;
    if (!s_instance)
        s_instance = new CGlobalData;
    return s_instance;
}

CGlobalData::CGlobalData()
{
    init_coursor();
    init_font();
}

void CGlobalData::init_coursor()
{
}

void CGlobalData::init_font()
{
}

QPen* CGlobalData::get_pen(const QColor& color, unsigned int width, int style)
{
    // Colours that differ only in alpha share a key, so the pen made first, with its alpha, is
    // returned.
    const SPenData key{color, width, style};
    auto it = m_mapPen.find(key);
    if (it != m_mapPen.end())
        return it->second;
    auto* pen = new QPen(QBrush(color, Qt::SolidPattern), width, static_cast<Qt::PenStyle>(style),
                         Qt::SquareCap, Qt::BevelJoin);
    m_mapPen.emplace(key, pen);
    return pen;
}
