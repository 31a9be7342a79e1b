// Pad colours: three bytes (red, green, blue) in a pad record.

#include "BaseProductView.h"

#include "AlertDialogs.h"

#include <QColor>

#include <algorithm>

bool BaseProductView::writeColour(int area, unsigned int address, const QColor& colour,
                                  const std::function<void()>& shown)
{
    // Rejects an unknown area or a colour whose three bytes would run past the end of the area.
    if (area < 0 || area >= m_areas.size() || address + 3 > m_areas[area].size)
        return false;
    unsigned char* rgb = m_areas[area].data + address;
    rgb[0] = static_cast<unsigned char>(colour.red());
    rgb[1] = static_cast<unsigned char>(colour.green());
    rgb[2] = static_cast<unsigned char>(colour.blue());
    // Runs once the mirror holds the new bytes and before writeMirror, so the view shows the
    // picked colour whatever the write returns.
    if (shown)
        shown();
    return writeMirror(area, address, 3);
}

void BaseProductView::pickColour(int area, unsigned int address, std::function<void()> shown)
{
    // A single target: the colour goes back to the record it was read from.
    pickColour(area, address, {address}, std::move(shown));
}

void BaseProductView::pickColour(int area, unsigned int address, QVector<unsigned int> targets,
                                 std::function<void()> shown)
{
    const auto fits = [this, area](unsigned int at) {
        // The check is written as size - at after at <= size, so that a large address cannot wrap
        // around.
        return area >= 0 && area < m_areas.size() && at <= m_areas[area].size && m_areas[area].size - at >= 3;
    };
    if (!m_sendEnabled || !fits(address) || !std::all_of(targets.cbegin(), targets.cend(), fits))
        return;
    const unsigned char* rgb = m_areas[area].data + address;
    KOVA::AlertColorSelect(
        rgb[0], rgb[1], rgb[2], [this, area, targets, shown](unsigned char r, unsigned char g, unsigned char b) {
            // A report while the widgets are being filled writes nothing.
            if (!m_sendEnabled)
                return;
            const QColor colour(r, g, b);
            // Only the last target gets `shown`, so the view is redrawn once, when every target
            // holds the colour.
            for (int i = 0; i < targets.size(); ++i)
                writeColour(area, targets[i], colour, i + 1 == targets.size() ? shown : std::function<void()>());
        });
}
