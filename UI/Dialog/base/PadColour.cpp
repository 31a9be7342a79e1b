// Pad colours: three bytes (red, green, blue) in a pad record.

#include "BaseProductView.h"

#include "AlertDialogs.h"

#include <QColor>

bool BaseProductView::writeColour(int area, unsigned int address, const QColor& colour,
                                  const std::function<void()>& shown)
{
    if (area < 0 || area >= m_areas.size() || address + 3 > m_areas[area].size)
        return false;
    unsigned char* rgb = m_areas[area].data + address;
    rgb[0] = static_cast<unsigned char>(colour.red());
    rgb[1] = static_cast<unsigned char>(colour.green());
    rgb[2] = static_cast<unsigned char>(colour.blue());
    if (shown)
        shown();
    return writeMirror(area, address, 3);
}

void BaseProductView::pickColour(int area, unsigned int address, std::function<void()> shown)
{
    if (!m_sendEnabled || area < 0 || area >= m_areas.size() || address + 3 > m_areas[area].size)
        return;
    const unsigned char* rgb = m_areas[area].data + address;
    KOVA::AlertColorSelect(rgb[0], rgb[1], rgb[2],
                           [this, area, address, shown](unsigned char r, unsigned char g, unsigned char b) {
                               writeColour(area, address, QColor(r, g, b), shown);
                           });
}
