// Draws the device pictures and the bitmap icons that the program carries as resources.
//
//   corvane_drawpics <Resources folder>
//
// writes Pic/*.png, Pic/*.jpg and Icons/{AppIcon,hint,success,error}.png under that folder.
// The outputs are committed; run this only to change the artwork (target draw-pictures).
//
// Each device family is drawn in the coordinates of the dialog area that shows the picture
// stretched as a border image, so that the selector buttons the dialogs lay over the
// picture fall on the controls they stand for. The painter then scales those
// coordinates to the picture's own pixel size.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Colours for one device family. Each Job carries one inside its Branding, and the draw functions
// pass it down to the drawing primitives.
struct Palette {
    QColor accent;     // logo, LED rings, display text
    QColor body;       // top colour of the housing
    QColor bodyLow;    // bottom colour of the housing
    // padColour tests this flag. When it is false, every pad glows in accent.
    bool rainbowPads;  // pad controllers light their pads in many colours
};

// Of these seven palettes, only kPav, kNivo and kStage set rainbowPads, so only their pads cycle
// through colours.
const Palette kKeo{QColor(255, 170, 0), QColor(58, 58, 63), QColor(26, 26, 29), false};
const Palette kPav{QColor(25, 195, 180), QColor(52, 55, 58), QColor(22, 24, 26), true};
const Palette kNivo{QColor(47, 140, 255), QColor(45, 48, 56), QColor(18, 19, 24), true};
const Palette kStage{QColor(232, 65, 58), QColor(56, 52, 52), QColor(22, 20, 20), true};
const Palette kVespin{QColor(155, 107, 255), QColor(50, 46, 60), QColor(20, 18, 26), false};
const Palette kElite{QColor(212, 175, 55), QColor(40, 40, 42), QColor(12, 12, 13), false};
const Palette kJola{QColor(60, 207, 110), QColor(52, 56, 54), QColor(20, 23, 21), false};

// Used by text and logo. If the family is not installed, QFont matches the nearest available font,
// so the output depends on the fonts on the machine that runs the tool.
const char* kFontFamily = "DejaVu Sans";

// Text whose size is given in layout units; the painter's scale makes it crisp.
void text(QPainter& p, const QRectF& r, const QString& s, qreal size, const QColor& c,
          Qt::Alignment align = Qt::AlignCenter, bool bold = true)
{
    // save/restore keeps the font and pen from leaking into the caller's later drawing.
    p.save();
    QFont f(QString::fromLatin1(kFontFamily));
    // A layout size of 8 becomes 6 pt, which is 8 px before the canvas scale is applied.
    f.setPointSizeF(size * 0.75);  // 96 dpi image: 1 pt = 4/3 px
    f.setBold(bold);
    // A spacing of 104 percent widens the letters slightly. logo uses 112 for its wider look.
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, align, s);
    p.restore();
}

// Draws ten rounded rectangles from the widest (spread) to the tightest, each with alpha / 10.
// Their overlap darkens towards the shape's edge. Integer division means any alpha below 10 gives
// fully transparent layers, so no shadow appears.
void softShadow(QPainter& p, const QRectF& r, qreal radius, qreal spread, int alpha)
{
    p.save();
    p.setPen(Qt::NoPen);
    const int steps = 10;
    for (int i = steps; i >= 1; --i) {
        // With spread 6, the outermost layer grows 6 units and the innermost grows 0.6.
        const qreal grow = spread * i / steps;
        p.setBrush(QColor(0, 0, 0, alpha / steps));
        // The extra spread * 0.5 on both the top and bottom edges moves every layer down by half
        // the spread, so the shadow shows mostly below the shape.
        p.drawRoundedRect(r.adjusted(-grow, -grow + spread * 0.5, grow, grow + spread * 0.5),
                          radius + grow, radius + grow);
    }
    p.restore();
}

void housing(QPainter& p, const QRectF& r, qreal radius, const Palette& pal, bool shadow = true)
{
    // Drawn before the body, which then covers the shadow's inner part and leaves only the rim
    // outside.
    if (shadow)
        softShadow(p, r, radius, 6, 90);
    p.save();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A 12 percent lighter band over the top 8 percent of the height, then a fade from body to
    // bodyLow at the bottom.
    g.setColorAt(0.0, pal.body.lighter(112));
    g.setColorAt(0.08, pal.body);
    g.setColorAt(1.0, pal.bodyLow);
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 220), 1.2));
    p.drawRoundedRect(r, radius, radius);
    // bevel: a light line just inside the top edge
    p.setBrush(Qt::NoBrush);
    QLinearGradient edge(r.topLeft(), r.bottomLeft());
    edge.setColorAt(0.0, QColor(255, 255, 255, 70));
    edge.setColorAt(0.3, QColor(255, 255, 255, 18));
    edge.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setPen(QPen(QBrush(edge), 1.4));
    // Inset by 1.6 with the radius reduced by 1.5, so the highlight line follows the rounded
    // corners just inside the outline.
    p.drawRoundedRect(r.adjusted(1.6, 1.6, -1.6, -1.6), radius - 1.5, radius - 1.5);
    p.restore();
}

// A recessed panel area (keybed well, display frame, fader slot).
void well(QPainter& p, const QRectF& r, qreal radius, const QColor& fill = QColor(10, 10, 11))
{
    // First draws the fill with a faint light outline shifted 0.8 down. Then the same fill with a
    // dark outline at r covers it, so only the light lower edge peeks out, giving a recessed look.
    p.save();
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    p.setBrush(fill);
    p.drawRoundedRect(r.adjusted(0, 0.8, 0, 0.8), radius, radius);
    p.setPen(QPen(QColor(0, 0, 0, 230), 1.0));
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// angleDeg is measured clockwise from 12 o'clock. It sets both the pointer and how much of the LED
// ring is lit.
void knob(QPainter& p, const QPointF& c, qreal r, const Palette& pal, qreal angleDeg = -30)
{
    p.save();
    // LED ring: a dark track from the 7 o'clock stop to the 5 o'clock stop, lit up to the pointer.
    // Qt angles run counter-clockwise from 3 o'clock; the pointer angle runs clockwise from 12.
    const qreal ringR = r * 0.98;
    const QRectF ring(c.x() - ringR, c.y() - ringR, 2 * ringR, 2 * ringR);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), r * 0.16, Qt::SolidLine, Qt::FlatCap));
    // Qt arc angles are in sixteenths of a degree. Starting at 225 degrees, a clockwise span of
    // 270 degrees ends at -45 degrees.
    p.drawArc(ring, 225 * 16, -270 * 16);
    QColor led = pal.accent;
    led.setAlpha(210);
    p.setPen(QPen(led, r * 0.10, Qt::SolidLine, Qt::RoundCap));
    // The lit span runs clockwise from the same start to the pointer. For angleDeg -30 it is -105
    // degrees, ending at 120 degrees, which is 30 degrees left of 12 o'clock. At angleDeg -135 the
    // span is zero; at +135 the whole track is lit.
    p.drawArc(ring, 225 * 16, qRound((-135 - angleDeg) * 16));

    // cap
    const qreal capR = r * 0.78;
    // Drawn before the cap, so only the part spreading beyond the cap stays visible.
    softShadow(p, QRectF(c.x() - capR, c.y() - capR, 2 * capR, 2 * capR), capR, r * 0.12, 120);
    // The gradient centre is offset up and to the left, so the cap reads as lit from the top left.
    QRadialGradient body(c + QPointF(-capR * 0.3, -capR * 0.4), capR * 1.6);
    body.setColorAt(0.0, QColor(120, 120, 124));
    body.setColorAt(0.45, QColor(58, 58, 62));
    body.setColorAt(1.0, QColor(20, 20, 22));
    p.setPen(QPen(QColor(0, 0, 0, 230), r * 0.04));
    p.setBrush(body);
    p.drawEllipse(c, capR, capR);
    // knurled top
    const qreal topR = capR * 0.72;
    QLinearGradient top(c - QPointF(0, topR), c + QPointF(0, topR));
    top.setColorAt(0.0, QColor(92, 92, 96));
    top.setColorAt(1.0, QColor(34, 34, 37));
    p.setPen(QPen(QColor(255, 255, 255, 30), r * 0.03));
    p.setBrush(top);
    p.drawEllipse(c, topR, topR);
    // pointer
    const qreal a = qDegreesToRadians(angleDeg - 90);
    const QPointF dir(qCos(a), qSin(a));
    // The width has a floor of 1.2, so the pointer stays visible on small knobs.
    p.setPen(QPen(QColor(245, 245, 245), qMax<qreal>(1.2, r * 0.09), Qt::SolidLine, Qt::RoundCap));
    // The pointer runs from 25 to 88 percent of the cap radius, leaving the centre and the rim
    // clear.
    p.drawLine(c + dir * capR * 0.25, c + dir * capR * 0.88);
    p.restore();
}

// Non-rainbow palettes return accent for every pad. Otherwise the index picks one of eight
// colours.
QColor padColour(int index, const Palette& pal)
{
    if (!pal.rainbowPads)
        return pal.accent;
    static const QColor cycle[] = {QColor(255, 70, 70),  QColor(255, 150, 40), QColor(250, 220, 60),
                                   QColor(90, 220, 90),  QColor(40, 210, 200), QColor(60, 140, 255),
                                   QColor(150, 100, 255), QColor(240, 90, 200)};
    // The modulo makes the colours repeat every eight pads, so pad 9 matches pad 1.
    return cycle[index % 8];
}

// lit, nominally between 0 and 1, scales both the halo's opacity and the brightness of the edge
// ring.
void pad(QPainter& p, const QRectF& r, const QColor& glow, qreal lit = 0.55)
{
    p.save();
    const qreal rad = qMin(r.width(), r.height()) * 0.12;
    // coloured light bleeding out under the rubber
    QColor halo = glow;
    // Four halo rings, widest first. Each grows by i times 1.2 percent of the width. Their alpha
    // is lit * 0.1 * (5 - i); for lit 0.5 that is 0.05, 0.10, 0.15 and 0.20 from the outside in.
    for (int i = 4; i >= 1; --i) {
        halo.setAlphaF(lit * 0.10 * (5 - i));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        const qreal g = i * r.width() * 0.012;
        p.drawRoundedRect(r.adjusted(-g, -g, g, g), rad + g, rad + g);
    }
    // rubber
    QLinearGradient rubber(r.topLeft(), r.bottomLeft());
    rubber.setColorAt(0.0, QColor(70, 70, 74));
    rubber.setColorAt(0.5, QColor(46, 46, 50));
    rubber.setColorAt(1.0, QColor(34, 34, 37));
    p.setPen(QPen(QColor(0, 0, 0, 240), qMax<qreal>(0.8, r.width() * 0.015)));
    p.setBrush(rubber);
    p.drawRoundedRect(r, rad, rad);
    // lit edge
    QColor edge = glow;
    // The edge ring is 0.25 brighter than the halo, capped at fully opaque.
    edge.setAlphaF(qMin<qreal>(1.0, lit + 0.25));
    p.setPen(QPen(edge, qMax<qreal>(1.0, r.width() * 0.03)));
    p.setBrush(Qt::NoBrush);
    const qreal in = r.width() * 0.04;
    p.drawRoundedRect(r.adjusted(in, in, -in, -in), rad * 0.8, rad * 0.8);
    // sheen
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The bottom edge is pulled up by 45 percent of the height, so the sheen covers only the upper
    // part of the pad.
    p.drawRoundedRect(r.adjusted(in * 1.8, in * 1.8, -in * 1.8, -r.height() * 0.45), rad * 0.6, rad * 0.6);
    p.restore();
}

// An invalid (default) led draws no LED bar, and an empty label draws no text. A labelSize of 0 or
// less means 42 percent of the button height.
void panelButton(QPainter& p, const QRectF& r, const QColor& led = QColor(), const QString& label = QString(),
                 qreal labelSize = 0, bool labelBelow = false)
{
    p.save();
    const qreal rad = qMin(r.width(), r.height()) * 0.25;
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(96, 96, 100));
    g.setColorAt(1.0, QColor(48, 48, 52));
    p.setPen(QPen(QColor(0, 0, 0, 230), 0.9));
    p.setBrush(g);
    p.drawRoundedRect(r, rad, rad);
    if (led.isValid()) {
        QColor l = led;
        l.setAlpha(230);
        p.setPen(Qt::NoPen);
        p.setBrush(l);
        // The LED bar is 40 percent of the width, centred, near the top. Its height is 14 percent
        // of the button, at least 1.2, and its rounded ends make it a pill.
        const qreal h = qMax<qreal>(1.2, r.height() * 0.14);
        p.drawRoundedRect(QRectF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.16, r.width() * 0.4, h),
                          h / 2, h / 2);
    }
    if (!label.isEmpty()) {
        // For example, a 16-unit-high button gets 6.72-unit text.
        const qreal size = labelSize > 0 ? labelSize : r.height() * 0.42;
        // The rectangle below the button is widened by 20 units on each side, so the centred label
        // can be wider than the button and still centre under it.
        if (labelBelow)
            text(p, QRectF(r.left() - 20, r.bottom() + 1, r.width() + 40, size * 1.5), label, size,
                 QColor(200, 200, 200));
        else
            text(p, r.adjusted(0, r.height() * 0.12, 0, 0), label, size, QColor(225, 225, 225));
    }
    p.restore();
}

enum class Glyph { Play, Stop, Record, Left, Right };

// Draws a plain button with no LED or label, then a glyph centred on it and nudged down by 4
// percent of the height. The glyph scale s is 26 percent of the shorter side.
void glyphButton(QPainter& p, const QRectF& r, Glyph glyph)
{
    panelButton(p, r);
    p.save();
    const QPointF c = r.center() + QPointF(0, r.height() * 0.04);
    const qreal s = qMin(r.width(), r.height()) * 0.26;
    p.setPen(Qt::NoPen);
    switch (glyph) {
    case Glyph::Play: {
        p.setBrush(QColor(120, 235, 120));
        QPolygonF tri;
        tri << c + QPointF(-s * 0.8, -s) << c + QPointF(s, 0) << c + QPointF(-s * 0.8, s);
        p.drawPolygon(tri);
        break;
    }
    case Glyph::Stop:
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(c.x() - s * 0.85, c.y() - s * 0.85, s * 1.7, s * 1.7));
        break;
    case Glyph::Record:
        p.setBrush(QColor(255, 70, 60));
        p.drawEllipse(c, s, s);
        break;
    case Glyph::Left:
    case Glyph::Right: {
        p.setBrush(QColor(235, 235, 235));
        // d mirrors the arrow: its tip lies at c + d * s, so Left points left and Right points
        // right.
        const qreal d = glyph == Glyph::Left ? -1 : 1;
        QPolygonF tri;
        tri << c + QPointF(d * s, 0) << c + QPointF(-d * s * 0.7, -s) << c + QPointF(-d * s * 0.7, s);
        p.drawPolygon(tri);
        break;
    }
    }
    p.restore();
}

// The wheel body is inset 17 percent at the sides and 6 percent at the ends inside its well. The
// horizontal gradient darkens both sides so the wheel looks round across its width.
void wheel(QPainter& p, const QRectF& r, bool sprung)
{
    p.save();
    well(p, r, r.width() * 0.22, QColor(8, 8, 9));
    const QRectF w = r.adjusted(r.width() * 0.17, r.height() * 0.06, -r.width() * 0.17, -r.height() * 0.06);
    QLinearGradient g(w.topLeft(), w.topRight());
    g.setColorAt(0.0, QColor(20, 20, 22));
    g.setColorAt(0.35, QColor(78, 78, 82));
    g.setColorAt(0.6, QColor(60, 60, 64));
    g.setColorAt(1.0, QColor(18, 18, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(w, w.width() * 0.3, w.width() * 0.3);
    // ribs, shaded towards the ends to suggest the curve of the wheel
    const int ribs = 13;
    for (int i = 1; i < ribs; ++i) {
        const qreal t = qreal(i) / ribs;
        // 0.5 - 0.5 cos(t * pi) packs the ribs closer together near the top and bottom ends. Their
        // alpha goes from 25 near the ends to 85 in the middle; at t = 0.5 the rib lies on the
        // centre line. The loop draws 12 ribs.
        const qreal y = w.top() + w.height() * (0.5 - 0.5 * qCos(t * M_PI));
        const int a = qRound(25 + 60 * qSin(t * M_PI));
        p.setPen(QPen(QColor(0, 0, 0, a), 0.9));
        p.drawLine(QPointF(w.left() + 1, y), QPointF(w.right() - 1, y));
    }
    // centre mark of the spring-loaded wheel
    if (sprung) {
        p.setPen(QPen(QColor(240, 240, 240), qMax<qreal>(1.0, w.height() * 0.018)));
        const qreal y = w.center().y();
        p.drawLine(QPointF(w.left() + 2, y), QPointF(w.right() - 2, y));
    }
    p.restore();
}

// position moves the cap centre linearly between the slot ends. Values outside 0 to 1 move it past
// them.
void fader(QPainter& p, const QRectF& r, qreal position /* 0 bottom .. 1 top */, const Palette& pal)
{
    p.save();
    // scale ticks
    p.setPen(QPen(QColor(170, 170, 170, 140), 0.8));
    const int ticks = 11;
    // Eleven ticks are spaced evenly over the slot length, with 6 percent trimmed at each end.
    // Ticks 0, 5 and 10 are longer, at 22 percent of the width against 13.
    const qreal top = r.top() + r.height() * 0.06, bottom = r.bottom() - r.height() * 0.06;
    for (int i = 0; i < ticks; ++i) {
        const qreal y = top + (bottom - top) * i / (ticks - 1);
        const qreal len = (i % 5 == 0) ? r.width() * 0.22 : r.width() * 0.13;
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.left() + 1 + len, y));
        p.drawLine(QPointF(r.right() - 1, y), QPointF(r.right() - 1 - len, y));
    }
    // slot
    const qreal sw = qMax<qreal>(3, r.width() * 0.12);
    well(p, QRectF(r.center().x() - sw / 2, top, sw, bottom - top), sw / 2, QColor(0, 0, 0));
    // cap
    const qreal capH = qMin(r.height() * 0.2, r.width() * 0.9);
    const qreal capW = r.width() * 0.62;
    // For drawMixer's first fader, r is (137, height 225). That gives top 150.5 and bottom 348.5,
    // and position 0.15 puts the cap centre at 348.5 - 198 * 0.15 = 318.8.
    const qreal cy = bottom - (bottom - top) * position;
    const QRectF cap(r.center().x() - capW / 2, cy - capH / 2, capW, capH);
    softShadow(p, cap, 2, capH * 0.12, 140);
    QLinearGradient g(cap.topLeft(), cap.bottomLeft());
    g.setColorAt(0.0, QColor(110, 110, 114));
    g.setColorAt(0.48, QColor(60, 60, 64));
    g.setColorAt(0.52, QColor(40, 40, 43));
    g.setColorAt(1.0, QColor(70, 70, 74));
    p.setPen(QPen(QColor(0, 0, 0, 230), 0.9));
    p.setBrush(g);
    p.drawRoundedRect(cap, capW * 0.12, capW * 0.12);
    // A line in the accent colour marks the cap's centre, as on a real fader.
    p.setPen(QPen(pal.accent.lighter(110), qMax<qreal>(1.0, capH * 0.07)));
    p.drawLine(QPointF(cap.left() + 2, cap.center().y()), QPointF(cap.right() - 2, cap.center().y()));
    p.restore();
}

void display(QPainter& p, const QRectF& r, const QString& line1, const QString& line2, const Palette& pal)
{
    p.save();
    // The frame well is 1.5 units larger on every side, so it rings the screen.
    well(p, r.adjusted(-1.5, -1.5, 1.5, 1.5), 3, QColor(4, 4, 5));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(10, 22, 34));
    g.setColorAt(1.0, QColor(4, 10, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
    // line1 is bold at 25 percent of the screen height. line2 uses the same colour at alpha 170,
    // 80 percent of the size, not bold.
    QColor ink = pal.accent.lighter(130);
    const qreal size = r.height() * 0.25;
    text(p, QRectF(r.left(), r.top() + r.height() * 0.08, r.width(), r.height() * 0.45), line1, size, ink);
    ink.setAlpha(170);
    text(p, QRectF(r.left(), r.top() + r.height() * 0.48, r.width(), r.height() * 0.45), line2, size * 0.8, ink,
         Qt::AlignCenter, false);
    p.restore();
}

// The hard gradient step between 0.55 and 0.6 makes a dark hole inside a metal ring. The label
// starts 2 units right of the ring, left-aligned and vertically centred on c.
void jack(QPainter& p, const QPointF& c, qreal r, const QString& label, qreal labelSize)
{
    p.save();
    p.setPen(QPen(QColor(0, 0, 0, 230), 0.8));
    QRadialGradient g(c, r);
    g.setColorAt(0.0, QColor(10, 10, 10));
    g.setColorAt(0.55, QColor(10, 10, 10));
    g.setColorAt(0.6, QColor(150, 150, 155));
    g.setColorAt(1.0, QColor(70, 70, 74));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    text(p, QRectF(c.x() + r + 2, c.y() - labelSize, labelSize * 8, labelSize * 2), label, labelSize,
         QColor(190, 190, 190), Qt::AlignLeft | Qt::AlignVCenter);
    p.restore();
}

// brand is drawn bold in light grey, and model in accent without bold. model starts at the advance
// width of brand plus a space, measured with the bold font, so the gap after the brand stays one
// space wide.
void logo(QPainter& p, const QRectF& r, const QString& brand, const QString& model, const Palette& pal,
          qreal size)
{
    p.save();
    QFont f(QString::fromLatin1(kFontFamily));
    f.setPointSizeF(size * 0.75);
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 112);
    p.setFont(f);
    const QFontMetricsF fm(f);
    const qreal bw = fm.horizontalAdvance(brand + QLatin1Char(' '));
    p.setPen(QColor(235, 235, 235));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, brand);
    p.setPen(pal.accent);
    f.setBold(false);
    p.setFont(f);
    p.drawText(r.adjusted(bw, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, model);
    p.restore();
}

// 0 is C. Offsets 1, 3, 6, 8 and 10 within each octave are the black keys.
bool isBlack(int semitone)
{
    switch (semitone % 12) {
    case 1: case 3: case 6: case 8: case 10:
        return true;
    default:
        return false;
    }
}

// Keys from C upwards; `count` keys spread over `r`.
void keybed(QPainter& p, const QRectF& r, int count)
{
    // Draws count keys starting at C, inside a well slightly larger than r. White keys share r's
    // width equally; black keys come second and are centred on the line between two white keys.
    p.save();
    well(p, r.adjusted(-4, -6, 4, 3), 4, QColor(6, 6, 7));
    // 25 keys have 15 white keys, and 37 have 22. count needs at least one white key, because ww
    // divides by whites.
    int whites = 0;
    for (int k = 0; k < count; ++k)
        whites += isBlack(k) ? 0 : 1;
    // drawKeo25 gives 564 / 15 = 37.6 units per white key.
    const qreal ww = r.width() / whites;
    const qreal gap = qMax<qreal>(0.8, ww * 0.05);
    // white keys
    int w = 0;
    for (int k = 0; k < count; ++k) {
        if (isBlack(k))
            continue;
        // Each white key is inset by half the gap on both sides, so neighbours are separated by
        // one gap.
        const QRectF key(r.left() + w * ww + gap / 2, r.top(), ww - gap, r.height());
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0.0, QColor(190, 190, 192));
        g.setColorAt(0.05, QColor(246, 246, 246));
        g.setColorAt(0.92, QColor(236, 236, 236));
        g.setColorAt(1.0, QColor(200, 200, 202));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(key, ww * 0.06, ww * 0.06);
        ++w;
    }
    // black keys
    w = 0;
    for (int k = 0; k < count; ++k) {
        if (!isBlack(k)) {
            // w counts the white keys already passed. A black key at k therefore centres on
            // r.left() + w * ww. C sharp (k = 1) has w = 1 and sits on the line between C and D.
            ++w;
            continue;
        }
        // Black keys are 62 percent of a white key's width and 62 percent of the keybed's height.
        const qreal bw = ww * 0.62;
        const QRectF key(r.left() + w * ww - bw / 2, r.top(), bw, r.height() * 0.62);
        softShadow(p, key.adjusted(0, 0, 0, 0), 2, ww * 0.06, 120);
        QLinearGradient g(key.topLeft(), key.topRight());
        g.setColorAt(0.0, QColor(12, 12, 13));
        g.setColorAt(0.5, QColor(40, 40, 43));
        g.setColorAt(1.0, QColor(10, 10, 11));
        p.setPen(QPen(QColor(0, 0, 0), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(key, bw * 0.1, bw * 0.1);
        // the sloped front of a black key
        QLinearGradient front(key.bottomLeft() - QPointF(0, key.height() * 0.12), key.bottomLeft());
        front.setColorAt(0.0, QColor(44, 44, 47));
        front.setColorAt(1.0, QColor(18, 18, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(front);
        p.drawRect(QRectF(key.left() + bw * 0.12, key.bottom() - key.height() * 0.12, bw * 0.76,
                          key.height() * 0.1));
    }
    // shadow of the panel edge over the keys
    QLinearGradient shade(r.topLeft(), r.topLeft() + QPointF(0, r.height() * 0.08));
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.08));
    p.restore();
}

// Keys whose positions are given one by one (white keys first), as the dialogs place their key
// selectors.
struct KeyRect {
    // Position in layout units. keybedAt uses it as given, with no further layout.
    QRectF r;
    bool black;
};

// Unlike keybed, the caller supplies every key rectangle. White keys are painted in a first pass
// and black keys in a second, so black keys end up on top whatever their order in keys. The corner
// radius is a fixed 3 units and the top shade a fixed 14 units.
void keybedAt(QPainter& p, const QVector<KeyRect>& keys, const QRectF& well_)
{
    p.save();
    well(p, well_, 4, QColor(6, 6, 7));
    for (const KeyRect& k : keys) {
        if (k.black)
            continue;
        QLinearGradient g(k.r.topLeft(), k.r.bottomLeft());
        g.setColorAt(0.0, QColor(190, 190, 192));
        g.setColorAt(0.05, QColor(246, 246, 246));
        g.setColorAt(0.92, QColor(236, 236, 236));
        g.setColorAt(1.0, QColor(200, 200, 202));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(k.r, 3, 3);
    }
    for (const KeyRect& k : keys) {
        if (!k.black)
            continue;
        softShadow(p, k.r, 2, 3, 120);
        QLinearGradient g(k.r.topLeft(), k.r.topRight());
        g.setColorAt(0.0, QColor(12, 12, 13));
        g.setColorAt(0.5, QColor(40, 40, 43));
        g.setColorAt(1.0, QColor(10, 10, 11));
        p.setPen(QPen(QColor(0, 0, 0), 0.6));
        p.setBrush(g);
        p.drawRoundedRect(k.r, 3, 3);
        QLinearGradient front(k.r.bottomLeft() - QPointF(0, k.r.height() * 0.12), k.r.bottomLeft());
        front.setColorAt(0.0, QColor(44, 44, 47));
        front.setColorAt(1.0, QColor(18, 18, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(front);
        p.drawRect(QRectF(k.r.left() + k.r.width() * 0.12, k.r.bottom() - k.r.height() * 0.12,
                          k.r.width() * 0.76, k.r.height() * 0.1));
    }
    QLinearGradient shade(well_.topLeft(), well_.topLeft() + QPointF(0, 14));
    shade.setColorAt(0.0, QColor(0, 0, 0, 150));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawRect(QRectF(well_.left(), well_.top(), well_.width(), 14));
    p.restore();
}

// ---------------------------------------------------------------------------------------------
// The canvas: a picture of the given pixel size on which one draws in layout units.

struct Canvas {
    // Declared before painter, so it is constructed first and destroyed last, and it outlives the
    // painter that paints into it.
    QImage image;
    // Begun on image in the constructor and ended by save. If save is never called, the painter's
    // destructor ends painting before image is destroyed.
    QPainter painter;

    Canvas(QSize pixels, QSizeF layout, bool photo)
        : image(pixels, QImage::Format_ARGB32_Premultiplied)
    {
        // A transparent start lets PNG pictures keep alpha outside the housing.
        image.fill(Qt::transparent);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (photo) {
            // studio backdrop for the pictures stored without alpha
            QRadialGradient bg(QPointF(pixels.width() * 0.5, pixels.height() * 0.35), pixels.width() * 0.75);
            bg.setColorAt(0.0, QColor(58, 58, 62));
            bg.setColorAt(1.0, QColor(14, 14, 16));
            painter.fillRect(image.rect(), bg);
        }
        // Set last, so everything drawn afterwards uses layout units. For drawKeo25 it is 962 /
        // 620, about 1.552, across and 553 / 358, about 1.545, down, so the aspect ratio is nearly
        // kept.
        painter.scale(pixels.width() / layout.width(), pixels.height() / layout.height());
    }
};

bool save(Canvas& c, const QString& path)
{
    // Painting must end before the image is converted and written.
    c.painter.end();
    const bool jpg = path.endsWith(QLatin1String(".jpg"));
    // JPEG output drops alpha, which is why those jobs get the opaque backdrop. PNG gets straight,
    // non-premultiplied ARGB.
    const QImage out = jpg ? c.image.convertToFormat(QImage::Format_RGB32)
                           : c.image.convertToFormat(QImage::Format_ARGB32);
    // A null format makes QImage pick the format from the file suffix. 92 is the JPEG quality; -1
    // leaves the PNG at its default.
    if (!out.save(path, nullptr, jpg ? 92 : -1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), out.width(), out.height());
    return true;
}

// Text printed on the device by logo: brand bold in light grey, then model in the palette accent.
struct Branding {
    QString brand;
    QString model;
    Palette pal;
};

// ---------------------------------------------------------------------------------------------
// 25-key keyboard with 8 pads, 8 knobs, two strips and transport (dialog area 620 x 358).

void drawKeo25(QPainter& p, const Branding& b)
{
    // Layout area 620 x 358. The housing is inset 6 units on every side.
    const Palette& pal = b.pal;
    housing(p, QRectF(6, 6, 608, 346), 16, pal);
    // strips (the two strip selectors stand at 24,33 and 65,33, 32 x 100)
    wheel(p, QRectF(24, 33, 32, 100), true);
    wheel(p, QRectF(65, 33, 32, 100), false);
    text(p, QRectF(14, 136, 52, 12), QStringLiteral("PITCH"), 8, QColor(190, 190, 190));
    text(p, QRectF(55, 136, 52, 12), QStringLiteral("MOD"), 8, QColor(190, 190, 190));
    panelButton(p, QRectF(26, 156, 30, 14), QColor(), QStringLiteral("OCT-"), 6.5);
    panelButton(p, QRectF(66, 156, 30, 14), QColor(), QStringLiteral("OCT+"), 6.5);
    // transport (selectors at 180, 217, 254 / 32, 31 x 17)
    glyphButton(p, QRectF(180, 32, 31, 17), Glyph::Play);
    glyphButton(p, QRectF(217, 32, 31, 17), Glyph::Stop);
    glyphButton(p, QRectF(254, 32, 31, 17), Glyph::Record);
    logo(p, QRectF(120, 56, 200, 18), b.brand, b.model, pal, 11);
    // knobs: 33 x 33 selectors at x 122, 174, 226, 277 and y 85, 129
    const qreal kx[] = {122, 174, 226, 277};
    // Knob centres are the selector corners plus 16.5. Angles step by 40: the top row gets -110,
    // -70, -30 and 10, and the bottom row -30, 10, 50 and 90.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            knob(p, QPointF(kx[i] + 16.5, (row ? 129 : 85) + 16.5), 16, pal, -110 + 40 * (i + row * 2));
    // pads: 57 x 57 selectors at x 338, 403, 469, 534 and y 30, 96
    const qreal px[] = {338, 403, 469, 534};
    // Each 53 x 53 pad sits 2 units inside its 57 x 57 selector. Pad colours run 0 to 3 on the top
    // row and 4 to 7 below.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            pad(p, QRectF(px[i] + 2, (row ? 96 : 30) + 2, 53, 53), padColour(i + 4 * row, pal), 0.45);
    text(p, QRectF(338, 158, 253, 12), QStringLiteral("PAD 1-8  /  BANK B 9-16"), 7, QColor(150, 150, 150));
    // keybed under m_btnKeybed (25, 190, 568, 159)
    keybed(p, QRectF(27, 192, 564, 154), 25);
}

// Small 25-key keyboard (dialog area 677 x 205).

void drawKeo25Mini(QPainter& p, const Branding& b)
{
    // Layout area 677 x 205. The buttons use the selector positions noted beside them.
    const Palette& pal = b.pal;
    housing(p, QRectF(4, 4, 669, 197), 12, pal);
    knob(p, QPointF(35, 28), 19, pal, -40);                       // btn_knob 15, 8, 40 x 40
    display(p, QRectF(16, 54, 54, 28), QStringLiteral("C3"), QStringLiteral("CH 1"), pal);
    // btn_glob 20, 91, 47 x 47: PITCH-, PITCH+, MOD, SUS
    panelButton(p, QRectF(21, 92, 21, 21), QColor(), QStringLiteral("P-"), 6.5);
    panelButton(p, QRectF(45, 92, 21, 21), QColor(), QStringLiteral("P+"), 6.5);
    panelButton(p, QRectF(21, 116, 21, 21), QColor(), QStringLiteral("MOD"), 5.5);
    panelButton(p, QRectF(45, 116, 21, 21), QColor(), QStringLiteral("SUS"), 5.5);
    panelButton(p, QRectF(20, 143, 20, 20), pal.accent, QStringLiteral("ARP"), 5.5);    // btn_arp
    panelButton(p, QRectF(46, 143, 20, 20), pal.accent, QStringLiteral("SC"), 5.5);     // btn_scch
    panelButton(p, QRectF(14, 172, 18, 13), QColor(), QStringLiteral("OC-"), 5);
    panelButton(p, QRectF(34, 172, 18, 13), QColor(), QStringLiteral("BT"), 5);
    panelButton(p, QRectF(54, 172, 18, 13), QColor(), QStringLiteral("OC+"), 5);
    logo(p, QRectF(92, 12, 300, 20), b.brand, b.model, pal, 12);
    // legends printed over the keys
    const char* legends[] = {"C", "D", "E", "F", "G", "A", "B"};
    // Matches the white-key width keybed uses for the same 559-unit width and 25 keys (15 white
    // keys), about 37.27 units. That puts each legend over its key.
    const qreal whiteW = 559.0 / 15;
    for (int i = 0; i < 15; ++i)
        text(p, QRectF(87 + i * whiteW, 32, whiteW, 10), QString::fromLatin1(legends[i % 7]), 6.5,
             QColor(150, 150, 150));
    // The keybed is inset about one unit inside the btn_keybed selector.
    keybed(p, QRectF(87, 46, 559, 152), 25);                        // btn_keybed 86, 44, 561 x 156
}

// Second-generation 25-key keyboard with 32 pads (dialog area 817 x 460).

void drawKeo25II(QPainter& p, const Branding& b)
{
    // Layout area 817 x 460. Its keys use keybedAt because the dialog places every key selector
    // one by one.
    const Palette& pal = b.pal;
    housing(p, QRectF(4, 4, 809, 452), 16, pal);
    jack(p, QPointF(146, 13), 6, QStringLiteral("SUSTAIN"), 6.5);   // btn_pedal 133, 0, 45 x 25
    wheel(p, QRectF(30, 36, 45, 133), true);                         // btn_pitch
    wheel(p, QRectF(83, 36, 45, 133), false);                        // btn_mod
    panelButton(p, QRectF(36, 186, 33, 16), QColor(), QStringLiteral("OCT-"), 6.5);
    panelButton(p, QRectF(89, 186, 33, 16), QColor(), QStringLiteral("OCT+"), 6.5);
    text(p, QRectF(30, 172, 45, 12), QStringLiteral("PITCH"), 7, QColor(180, 180, 180));
    text(p, QRectF(83, 172, 45, 12), QStringLiteral("MOD"), 7, QColor(180, 180, 180));
    display(p, QRectF(142, 34, 86, 40), QStringLiteral("PRESET 1"), QStringLiteral("120 BPM"), pal);
    // four small buttons left of the pads; btn_switch covers the second (176, 114, 45 x 21)
    const char* small[] = {"SHIFT", "BANK", "ARP", "SC/CH"};
    // Buttons are 26 units apart, and only the second (BANK) lights its LED in accent.
    for (int i = 0; i < 4; ++i)
        panelButton(p, QRectF(177, 88 + 26 * i, 43, 19), i == 1 ? pal.accent : QColor(),
                    QString::fromLatin1(small[i]), 6.5);
    logo(p, QRectF(142, 200, 300, 20), b.brand, b.model, pal, 12);
    // knobs: 44 x 44 selectors at x 243 + 68 i, y 39
    for (int i = 0; i < 8; ++i)
        knob(p, QPointF(243 + 68 * i + 22, 39 + 22), 21, pal, -120 + 30 * i);
    // pads: 55 x 44 selectors at x 237 + 68 j, y 90 and 142
    for (int row = 0; row < 2; ++row)
        for (int j = 0; j < 8; ++j)
            pad(p, QRectF(237 + 68 * j + 1, (row ? 142 : 90) + 1, 53, 42), padColour(j + 8 * row, pal), 0.5);
    // keys: white 48 x 208 at 36 + 50 n, black 32 x 132 (widget_key at 33, 245)
    QVector<KeyRect> keys;
    // Offsets are measured from x 33, and 350 is seven 50-unit white keys, one octave. The first
    // black key spans 68 to 100, across the border between the white keys at 36 and 86.
    const int blackOffsets[] = {35, 85, 185, 235, 285};
    for (int n = 0; n < 15; ++n)
        keys.append({QRectF(36 + 50 * n, 245, 48, 208), false});
    for (int oct = 0; oct < 2; ++oct)
        for (int off : blackOffsets)
            keys.append({QRectF(33 + off + 350 * oct, 245, 32, 132), true});
    // Fifteen white and ten black keys, 25 in all. The well frames them with a few units to spare.
    keybedAt(p, keys, QRectF(30, 240, 758, 214));
}

// 16-pad controller (dialog area 768 x 491).

void drawPavPad(QPainter& p, const Branding& b)
{
    // Layout area 768 x 491. Knobs and pads are both numbered from the bottom row upwards.
    const Palette& pal = b.pal;
    housing(p, QRectF(6, 6, 756, 479), 20, pal);
    // knobs: 58 x 58 selectors, x 35 or 135, y 381 - 110 row (w_knob at 34, 50)
    for (int k = 0; k < 8; ++k) {
        // Even-numbered knobs go in the left column (x 35) and odd ones in the right (x 135); the
        // +29 moves to the centre of the 58-unit selector. Knobs 0 and 1 get y 410 and knobs 6 and
        // 7 get y 80.
        const qreal x = 34 + ((k % 2) ? 101 : 1) + 29;
        const qreal y = 50 + 331 - 110 * (k / 2) + 29;
        knob(p, QPointF(x, y), 28, pal, -120 + 32 * k);
        text(p, QRectF(x - 30, y + 30, 60, 12), QStringLiteral("K%1").arg(k + 1), 7.5, QColor(150, 150, 150));
    }
    // pads: 96 x 96 selectors at x 226 + 111 c, y 365 - 111 r (w_pad at 225, 31)
    for (int pidx = 0; pidx < 16; ++pidx) {
        // Pads 0 to 3 form the bottom row (y 365) and 12 to 15 the top row (y 32). Each is a
        // 92-unit square 2 units inside its 96-unit selector.
        const qreal x = 225 + 1 + 111 * (pidx % 4);
        const qreal y = 31 + 334 - 111 * (pidx / 4);
        pad(p, QRectF(x + 2, y + 2, 92, 92), padColour(pidx, pal), 0.6);
    }
    // bank buttons and five transport buttons on the right
    panelButton(p, QRectF(690, 78, 40, 32), pal.accent, QStringLiteral("PAD"), 8);
    panelButton(p, QRectF(689, 120, 40, 32), pal.accent, QStringLiteral("KNOB"), 8);
    // The five transport buttons go top to bottom, 44 units apart, in this order.
    const Glyph glyphs[] = {Glyph::Left, Glyph::Right, Glyph::Stop, Glyph::Play, Glyph::Record};
    for (int i = 0; i < 5; ++i)
        glyphButton(p, QRectF(689, 164 + 44 * i, 40, 32), glyphs[i]);
    logo(p, QRectF(226, 12, 420, 18), b.brand, b.model, pal, 12);
    // The "\n" splits the text into two centred lines.
    text(p, QRectF(672, 400, 76, 60), QStringLiteral("USB\nMIDI"), 9, QColor(130, 130, 130));
}

// Pocket pad controller (dialog area 450 x 450).

void drawPocket(QPainter& p, const Branding& b)
{
    // Layout area 450 x 450. rowY and rowH hold the offsets of the four pad rows from y 25.
    const Palette& pal = b.pal;
    housing(p, QRectF(8, 8, 434, 434), 26, pal);
    const qreal rowY[] = {10, 110, 210, 308};  // top row first (pads 13-16)
    const qreal rowH[] = {85, 85, 84, 85};
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 4; ++c) {
            // Row 0 is drawn at the top but holds indices 12 to 15, so pad colour numbering runs
            // from the bottom row upwards, as on the other pad controllers.
            const int index = (3 - row) * 4 + c;
            // Pad x is 35 + 100 c with width 81. The height is 4 less than the row height.
            pad(p, QRectF(25 + 8 + 100 * c + 2, 25 + rowY[row] + 2, 81, rowH[row] - 4), padColour(index, pal), 0.6);
        }
    logo(p, QRectF(30, 424, 300, 14), b.brand, b.model, pal, 9.5);
    text(p, QRectF(300, 424, 120, 14), QStringLiteral("16 PADS"), 8, QColor(140, 140, 140),
         Qt::AlignRight | Qt::AlignVCenter);
}

// Mixer controller with 8 knobs, 8 faders, 32 track buttons and 11 global buttons (dialog area 956 x 468).

void drawMixer(QPainter& p, const Branding& b)
{
    // Layout area 956 x 468. Each of the 8 channel strips is 111 units wide and holds a knob, a
    // fader and four buttons.
    const Palette& pal = b.pal;
    housing(p, QRectF(4, 4, 948, 460), 18, pal);
    logo(p, QRectF(24, 14, 400, 18), b.brand, b.model, pal, 12);
    for (int i = 0; i < 8; ++i) {
        // knob selectors 63 x 63 at (28 + 111 i, 45)
        knob(p, QPointF(28 + 111 * i + 31.5, 45 + 31.5), 30, pal, -120 + 30 * i);
        // fader selectors 50 x 225 at (33 + 111 i, 137)
        fader(p, QRectF(33 + 111 * i, 137, 50, 225), 0.15 + 0.09 * i, pal);
        // track button selectors 33 x 33 at (98 + 111 t, 159 + 49 r)
        const QColor leds[] = {QColor(255, 70, 60), QColor(250, 200, 50), QColor(70, 220, 90), pal.accent};
        const char* names[] = {"R", "S", "M", "SEL"};
        for (int r = 0; r < 4; ++r)
            panelButton(p, QRectF(98 + 111 * i + 1, 159 + 49 * r + 1, 31, 31), leds[r],
                        QString::fromLatin1(names[r]), r == 3 ? 7.5 : 10);
        // The channel number goes under each strip, centred over 98 units.
        text(p, QRectF(33 + 111 * i, 364, 98, 14), QStringLiteral("%1").arg(i + 1), 9, QColor(170, 170, 170));
    }
    // global buttons 50 x 25 at x 66 + trunc(77.8 m), y 394
    const char* globals[] = {"BANK-", "BANK+", "CH-", "CH+", "<<", ">>", "STOP", "PLAY", "REC", "LOOP", "PRESET"};
    // int() truncates the running position. For m = 3, int(10 + 233.4) = 243, so the button starts
    // at x 300. Each button is inset 1 unit inside its 50 x 25 selector.
    for (int m = 0; m < 11; ++m)
        panelButton(p, QRectF(56 + int(10 + 77.8 * m) + 1, 384 + 10 + 1, 48, 23), QColor(),
                    QString::fromLatin1(globals[m]), 7.5);
}

// 37-key keyboard with 16 pads, 8 knobs and 4 faders (dialog area 1236 x 490).

void drawKeo37(QPainter& p, const Branding& b)
{
    // Layout area 1236 x 490, which matches the output pixel size, so the canvas scale is 1.
    const Palette& pal = b.pal;
    housing(p, QRectF(4, 6, 1228, 480), 18, pal);
    jack(p, QPointF(196, 15), 6, QStringLiteral("SUSTAIN"), 7);     // btn_pedal 185, 2, 71 x 25
    wheel(p, QRectF(34, 58, 42, 121), true);                         // btn_pitch
    wheel(p, QRectF(95, 58, 42, 121), false);                        // btn_mod
    text(p, QRectF(30, 182, 50, 12), QStringLiteral("PITCH"), 7.5, QColor(180, 180, 180));
    text(p, QRectF(91, 182, 50, 12), QStringLiteral("MOD"), 7.5, QColor(180, 180, 180));
    // bank buttons 75 x 20 at (179, 50 / 70 / 90)
    const char* banks[] = {"PAD BANK", "KNOB BANK", "FADER BANK"};
    for (int i = 0; i < 3; ++i)
        panelButton(p, QRectF(180, 51 + 20 * i, 73, 18), QColor(), QString::fromLatin1(banks[i]), 7);
    display(p, QRectF(180, 118, 74, 40), QStringLiteral("PRESET 01"), QStringLiteral("120 BPM"), pal);
    glyphButton(p, QRectF(181, 166, 34, 18), Glyph::Left);          // btn_left
    glyphButton(p, QRectF(221, 166, 34, 18), Glyph::Right);         // btn_right
    // knobs: 50 x 50 selectors at (316 + 74 n, 30)
    for (int n = 0; n < 8; ++n)
        knob(p, QPointF(316 + 74 * n + 25, 30 + 25), 24, pal, -120 + 30 * n);
    // pads: 55 x 44 selectors (widget_pod at 300, 90)
    const qreal top[] = {14, 87, 161, 236, 310, 384, 458, 532};
    const qreal bottom[] = {13, 88, 162, 236, 310, 384, 458, 533};
    for (int i = 0; i < 8; ++i) {
        pad(p, QRectF(300 + top[i] + 1, 90 + 4 + 1, 53, 42), padColour(i, pal), 0.5);
        pad(p, QRectF(300 + bottom[i] + 1, 90 + 60 + 1, 53, 42), padColour(i + 8, pal), 0.5);
    }
    // faders: 42 x 107 selectors (widget_fader at 909, 20)
    const QPointF faders[] = {{19, 21}, {93, 20}, {170, 20}, {245, 20}};
    for (int i = 0; i < 4; ++i)
        fader(p, QRectF(909 + faders[i].x(), 20 + faders[i].y(), 42, 107), 0.3 + 0.15 * i, pal);
    // function buttons: ARP 933, REPEAT 976, SC 1022, CH 1066 (y 164), SEQ 1066 (y 186), 36 x 18
    struct Named { qreal x, y; const char* name; };
    const Named fn[] = {{933, 165, "ARP"}, {976, 164, "REP"}, {1022, 164, "SC"}, {1066, 164, "CH"},
                        {1066, 186, "SEQ"}};
    for (const Named& f : fn)
        panelButton(p, QRectF(f.x, f.y, 36, 18), pal.accent, QString::fromLatin1(f.name), 7);
    glyphButton(p, QRectF(1110, 164, 36, 18), Glyph::Stop);
    glyphButton(p, QRectF(1154, 164, 36, 18), Glyph::Play);
    glyphButton(p, QRectF(1110, 186, 36, 18), Glyph::Record);
    glyphButton(p, QRectF(1154, 186, 36, 18), Glyph::Right);
    logo(p, QRectF(316, 206, 500, 24), b.brand, b.model, pal, 15);
    // 37 keys (widget_key at 29, 266, 1171 x 219)
    keybed(p, QRectF(37, 268, 1156, 214), 37);
}

// ---------------------------------------------------------------------------------------------
// Icons

void drawAlertIcon(const QString& path, const QColor& colour, int kind)
{
    // Draws a 64 x 64 badge: a shaded disc with a white symbol. kind 0 draws an information mark,
    // 1 a tick, and any other value a cross.
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(26, 22), 40);
    g.setColorAt(0.0, colour.lighter(125));
    g.setColorAt(1.0, colour.darker(115));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(32, 32), 29, 29);
    // A 7-unit round-capped white pen is shared by every stroke symbol. The information dot is
    // filled instead, after the pen is removed.
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case 0:  // information
        p.drawLine(QPointF(32, 29), QPointF(32, 46));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 18), 4.5, 4.5);
        break;
    case 1: {  // success
        QPolygonF tick;
        tick << QPointF(19, 33) << QPointF(28, 42) << QPointF(45, 23);
        p.drawPolyline(tick);
        break;
    }
    default:  // error
        p.drawLine(QPointF(22, 22), QPointF(42, 42));
        p.drawLine(QPointF(42, 22), QPointF(22, 42));
        break;
    }
    p.end();
    // Converted to straight ARGB before writing, as save does for the pictures.
    img.convertToFormat(QImage::Format_ARGB32).save(path);
    std::printf("%s\n", qPrintable(path));
}

// Draws a 256 x 256 rounded tile holding three pads over four keys. The pad colours are the
// accents of kKeo, kPav and kNivo.
void drawAppIcon(const QString& path)
{
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(12, 12, 232, 232);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0.0, QColor(52, 52, 58));
    g.setColorAt(1.0, QColor(18, 18, 21));
    p.setPen(QPen(QColor(0, 0, 0, 200), 2));
    p.setBrush(g);
    p.drawRoundedRect(tile, 48, 48);
    // three pads above three keys
    const QColor pads[] = {QColor(255, 170, 0), QColor(25, 195, 180), QColor(47, 140, 255)};
    for (int i = 0; i < 3; ++i) {
        const QRectF r(44 + 58 * i, 48, 52, 52);
        QColor c = pads[i];
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(r, 10, 10);
        p.setBrush(QColor(255, 255, 255, 60));
        // A translucent white strip on the top part of each pad acts as a highlight.
        p.drawRoundedRect(r.adjusted(6, 6, -6, -30), 6, 6);
    }
    for (int i = 0; i < 4; ++i) {
        const QRectF key(40 + 44 * i, 120, 40, 100);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(245, 245, 245));
        p.drawRoundedRect(key, 6, 6);
    }
    // Two black keys, each 28 units wide, straddle the gaps after the first and second white keys.
    for (int i : {1, 2}) {
        const QRectF key(40 + 44 * i - 14, 120, 28, 62);
        p.setBrush(QColor(16, 16, 18));
        p.drawRoundedRect(key, 5, 5);
    }
    p.end();
    img.convertToFormat(QImage::Format_ARGB32).save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, because the platform plugin is chosen then. This
    // lets the tool run without a display. The application object is needed for fonts and text
    // rendering.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage, and 1 means a folder or picture could not be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Resources folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder already exists, so the tool can be rerun over the same
    // folder.
    if (!root.mkpath(QStringLiteral("Pic")) || !root.mkpath(QStringLiteral("Icons"))) {
        std::fprintf(stderr, "cannot create folders under %s\n", argv[1]);
        return 1;
    }
    auto pic = [&root](const QString& name) { return root.filePath(QStringLiteral("Pic/") + name); };

    // One output picture: the file name under Pic, the pixel size, the layout area its draw
    // function uses, and the branding to print.
    struct Job {
        QString file;
        QSize pixels;
        QSizeF layout;
        std::function<void(QPainter&, const Branding&)> draw;
        Branding branding;
    };
    const QSizeF keo25(620, 358), mini(677, 205), keo25ii(817, 460), pavpad(768, 491), pocket(450, 450),
        mixer(956, 468), keo37(1236, 490);
    // Several jobs share one draw function and layout, differing only in branding and file. A .jpg
    // suffix alone selects the opaque backdrop and JPEG encoding.
    const QVector<Job> jobs{
        {QStringLiteral("Keo25.png"), {962, 553}, keo25, drawKeo25, {"KEO", "25", kKeo}},
        {QStringLiteral("Keo25Mini.png"), {967, 293}, mini, drawKeo25Mini, {"KEO", "25 MINI", kKeo}},
        {QStringLiteral("Keo25II.png"), {962, 542}, keo25ii, drawKeo25II, {"KEO", "25 II", kKeo}},
        {QStringLiteral("RO-STAGEKEY25.jpg"), {962, 542}, keo25ii, drawKeo25II, {"RO-STAGE", "KEY25", kStage}},
        {QStringLiteral("PavPad.png"), {768, 499}, pavpad, drawPavPad, {"PAV", "PAD", kPav}},
        {QStringLiteral("NIVOPAD PRO.png"), {768, 499}, pavpad, drawPavPad, {"NIVO", "PAD PRO", kNivo}},
        {QStringLiteral("RO-STAGEPAD16.png"), {768, 499}, pavpad, drawPavPad, {"RO-STAGE", "PAD16", kStage}},
        {QStringLiteral("pavpad-pocket.png"), {900, 900}, pocket, drawPocket, {"PAV-PAD", "POCKET", kPav}},
        {QStringLiteral("NIVOPADMINI.png"), {900, 900}, pocket, drawPocket, {"NIVO", "PAD MINI", kNivo}},
        {QStringLiteral("RO-STAGEPAD-MINI.png"), {900, 900}, pocket, drawPocket, {"RO-STAGE", "PAD MINI", kStage}},
        {QStringLiteral("PavMixer.png"), {962, 465}, mixer, drawMixer, {"PAV", "MIXER", kPav}},
        {QStringLiteral("RO-STAGEFADE8.jpg"), {962, 465}, mixer, drawMixer, {"RO-STAGE", "FADE8", kStage}},
        {QStringLiteral("keo37.png"), {1236, 490}, keo37, drawKeo37, {"KEO", "37 PRO", kKeo}},
        {QStringLiteral("KEO-37 Elite.png"), {1236, 490}, keo37, drawKeo37, {"KEO", "37 ELITE", kElite}},
        {QStringLiteral("VESPIN.png"), {1236, 490}, keo37, drawKeo37, {"NIVOKEY", "37 PLAY", kVespin}},
        {QStringLiteral("JOLA-37.png"), {1236, 490}, keo37, drawKeo37, {"JOLA", "37", kJola}},
        {QStringLiteral("Wendl.png"), {1236, 490}, keo37, drawKeo37, {"JOLA", "37", kJola}},
    };

    bool ok = true;
    for (const Job& job : jobs) {
        // Must agree with save's own suffix test, so that pictures written without alpha always
        // get the backdrop.
        const bool photo = job.file.endsWith(QLatin1String(".jpg"));
        Canvas canvas(job.pixels, job.layout, photo);
        job.draw(canvas.painter, job.branding);
        // Calling save before testing ok means every job is still written after an earlier
        // failure; with ok first, short-circuiting would skip the rest.
        ok = save(canvas, pic(job.file)) && ok;
    }

    // The icons are drawn after all pictures. Their results do not affect the exit code.
    drawAlertIcon(root.filePath(QStringLiteral("Icons/hint.png")), QColor(0x12, 0x96, 0xdb), 0);
    drawAlertIcon(root.filePath(QStringLiteral("Icons/success.png")), QColor(0x19, 0xc9, 0x27), 1);
    drawAlertIcon(root.filePath(QStringLiteral("Icons/error.png")), QColor(0xff, 0x33, 0x33), 2);
    drawAppIcon(root.filePath(QStringLiteral("Icons/AppIcon.png")));
    // Returns 1 if any picture failed to write, otherwise 0.
    return ok ? 0 : 1;
}
