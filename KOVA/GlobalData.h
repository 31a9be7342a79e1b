#pragma once

#include <QColor>
#include <QCursor>
#include <QPen>

#include <map>

struct SPenData {
    QColor color;
    unsigned int width;
    int style;

    // Width, then style, then RGB (alpha does not count).
    bool operator<(const SPenData& other) const
    {
        if (width != other.width)
            return width < other.width;
        if (style != other.style)
            return style < other.style;
        return color.rgb() < other.color.rgb();
    }
};

// Pens handed out by CGlobalData::get_pen; they live until the program ends.
extern std::map<SPenData, QPen*> m_mapPen;

// Process-wide drawing resources. Not thread-safe: user-interface thread only.
class CGlobalData
{
public:
    static CGlobalData* get_instance();
    QPen* get_pen(const QColor& color, unsigned int width, int style);

private:
    CGlobalData();
    void init_coursor();
    void init_font();

    QCursor m_cursor;
};
