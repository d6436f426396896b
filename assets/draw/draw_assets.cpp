// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Draws the program's pictures into the directory given as the one argument:
//   rocket.png, rocket@2x.png        the firework rocket with its passenger, on white
//   window-icon.ico                  the window symbol: 32x32 16 colours, 16x16 16 colours,
//                                    32x32 2 colours
//   window-icon-16.png, -32.png      the 16-colour symbols with transparency, for icon themes
//   window-icon-48.png, -64.png,     the same, larger, for menus and software centres: the 16
//   window-icon-128.png              pixel symbol at 3 times, the 32 pixel one at 2 and 4 times
//   window-icon.svg                  the 32x32 16-colour symbol, scalable, for icon themes
//   windows-icon.ico                 the program's icon on Windows: the window symbol's three
//                                    images, then at 32 bits 16, 24 and 32 pixel ones for title
//                                    bars, the taskbar and small views, and 48, 64 and 256 for
//                                    large views and high DPI (the 16 pixel symbol at 3 times,
//                                    the 32 pixel one at 2 and 8 times)
//   installer-side.bmp               the picture beside the installer's last page, 164x314: the
//                                    rocket at twice its size, climbing a dusk sky

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextStream>
#include <QTransform>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The rocket, drawn in 1x pixel units on a 61 x 104 canvas. Straight edges lie on half pixels so
// a one-pixel outline covers whole pixels at 1x and 2x alike; only curves are antialiased.

constexpr QSize rocketSize{61, 104};
constexpr qreal centreX = 30.5;

namespace colour {
constexpr QRgb outline = qRgb(0x23, 0x1f, 0x2e);
constexpr QRgb tubeRed = qRgb(0xe8, 0x3a, 0x3a);
constexpr QRgb stripeWhite = qRgb(0xff, 0xff, 0xff);
constexpr QRgb noseBlue = qRgb(0x2f, 0x80, 0xed);
constexpr QRgb noseShine = qRgb(0x6f, 0xaa, 0xf5);
constexpr QRgb collarBlue = qRgb(0x1b, 0x5c, 0xb8);
constexpr QRgb nozzleGrey = qRgb(0x8a, 0x91, 0x9c);
constexpr QRgb flameOrange = qRgb(0xff, 0x8c, 0x1a);
constexpr QRgb flameYellow = qRgb(0xff, 0xe0, 0x4a);
constexpr QRgb creatureGreen = qRgb(0x4c, 0xd1, 0x5a);
constexpr QRgb eyeWhite = qRgb(0xff, 0xff, 0xff);
constexpr QRgb mouthRed = qRgb(0xa8, 0x1e, 0x3c);
constexpr QRgb stickWood = qRgb(0xd9, 0xa2, 0x5f);
constexpr QRgb bandBrown = qRgb(0x9a, 0x5b, 0x2c);
constexpr QRgb buckleGold = qRgb(0xff, 0xc8, 0x2e);
} // namespace colour

QPen outlinePen(qreal width = 1.0)
{
    return QPen(QColor(colour::outline), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintShape(QPainter& painter, const QPainterPath& shape, QRgb fill)
{
    painter.setPen(outlinePen());
    painter.setBrush(QColor(fill));
    painter.drawPath(shape);
}

void paintFill(QPainter& painter, const QPainterPath& shape, QRgb fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(fill));
    painter.drawPath(shape);
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath rectangle(qreal left, qreal top, qreal right, qreal bottom)
{
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
    return path;
}

QPainterPath mirrored(const QPainterPath& path)
{
    return QTransform(-1, 0, 0, 1, 2 * centreX, 0).map(path);
}

// A limb: an outlined round-capped stroke, so arms and legs read at 1x without fiddly shapes.
void paintLimb(QPainter& painter, const QPainterPath& line, QRgb fill)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(outlinePen(4.0));
    painter.drawPath(line);
    painter.setPen(QPen(QColor(fill), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(line);
}

void drawFlame(QPainter& painter)
{
    QPainterPath outer;
    outer.moveTo(21.5, 86.5);
    outer.cubicTo(19.0, 92.0, 26.0, 96.0, centreX, 103.0);
    outer.cubicTo(35.0, 96.0, 42.0, 92.0, 39.5, 86.5);
    outer.closeSubpath();
    paintFill(painter, outer, colour::flameOrange);

    QPainterPath inner;
    inner.moveTo(25.0, 86.5);
    inner.cubicTo(23.5, 91.0, 28.0, 94.0, centreX, 98.5);
    inner.cubicTo(33.0, 94.0, 37.5, 91.0, 36.0, 86.5);
    inner.closeSubpath();
    paintFill(painter, inner, colour::flameYellow);
}

void drawStick(QPainter& painter)
{
    // The guide stick runs along the tube, tied on by the passenger's band and a lower tie.
    QPainterPath stick;
    stick.addRoundedRect(QRectF(QPointF(46.5, 36.5), QPointF(52.5, 101.5)), 1.5, 1.5);
    paintShape(painter, stick, colour::stickWood);
}

void drawSparks(QPainter& painter)
{
    for (const QPointF centre : {QPointF(15.5, 90.5), QPointF(41.5, 96.5), QPointF(19.5, 98.5)}) {
        QPainterPath spark;
        spark.moveTo(centre + QPointF(0, -3.0));
        spark.lineTo(centre + QPointF(0.8, -0.8));
        spark.lineTo(centre + QPointF(3.0, 0));
        spark.lineTo(centre + QPointF(0.8, 0.8));
        spark.lineTo(centre + QPointF(0, 3.0));
        spark.lineTo(centre + QPointF(-0.8, 0.8));
        spark.lineTo(centre + QPointF(-3.0, 0));
        spark.lineTo(centre + QPointF(-0.8, -0.8));
        spark.closeSubpath();
        paintFill(painter, spark, colour::flameOrange);
    }
}

void drawNozzle(QPainter& painter)
{
    QPainterPath nozzle;
    nozzle.moveTo(19.5, 80.5);
    nozzle.lineTo(41.5, 80.5);
    nozzle.lineTo(38.5, 86.5);
    nozzle.lineTo(22.5, 86.5);
    nozzle.closeSubpath();
    paintShape(painter, nozzle, colour::nozzleGrey);
}

void drawTube(QPainter& painter)
{
    const QPainterPath tube = rectangle(12.5, 24.5, 48.5, 80.5);
    paintFill(painter, tube, colour::tubeRed);

    // A spiral wrapping, the way firework paper is rolled.
    painter.save();
    painter.setClipPath(tube);
    for (qreal y = 14.0; y < 90.0; y += 12.0) {
        QPainterPath stripe;
        stripe.moveTo(12.0, y);
        stripe.lineTo(49.0, y - 12.0);
        stripe.lineTo(49.0, y - 7.0);
        stripe.lineTo(12.0, y + 5.0);
        stripe.closeSubpath();
        paintFill(painter, stripe, colour::stripeWhite);
    }
    painter.restore();

    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tube);
    paintShape(painter, rectangle(45.5, 76.5, 53.5, 78.5), colour::bandBrown);
}

void drawNoseCone(QPainter& painter)
{
    QPainterPath cone;
    cone.moveTo(11.5, 25.5);
    cone.lineTo(29.0, 3.0);
    cone.quadTo(centreX, 1.0, 32.0, 3.0);
    cone.lineTo(49.5, 25.5);
    cone.closeSubpath();
    paintShape(painter, cone, colour::noseBlue);

    QPainterPath shine;
    shine.moveTo(16.0, 23.0);
    shine.lineTo(28.5, 7.0);
    shine.lineTo(22.0, 23.0);
    shine.closeSubpath();
    paintFill(painter, shine, colour::noseShine);

    paintShape(painter, rectangle(10.5, 23.5, 50.5, 27.5), colour::collarBlue);
}

void drawAntennae(QPainter& painter)
{
    QPainterPath stalk;
    stalk.moveTo(25.5, 32.5);
    stalk.quadTo(23.0, 25.0, 21.5, 19.5);
    painter.setPen(outlinePen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(stalk);
    painter.drawPath(mirrored(stalk));

    const QPainterPath knob = ellipse({21.5, 18.0}, 2.5, 2.5);
    paintShape(painter, knob, colour::creatureGreen);
    paintShape(painter, mirrored(knob), colour::creatureGreen);
}

void drawArms(QPainter& painter)
{
    // Raised and waving: the passenger is enjoying the ride.
    QPainterPath arm;
    arm.moveTo(24.0, 54.0);
    arm.quadTo(15.0, 53.0, 12.0, 43.0);
    paintLimb(painter, arm, colour::creatureGreen);
    paintLimb(painter, mirrored(arm), colour::creatureGreen);

    const QPainterPath hand = ellipse({11.5, 41.5}, 2.5, 2.5);
    paintShape(painter, hand, colour::creatureGreen);
    paintShape(painter, mirrored(hand), colour::creatureGreen);
}

void drawLegs(QPainter& painter)
{
    QPainterPath leg;
    leg.moveTo(27.0, 64.0);
    leg.lineTo(25.0, 73.0);
    paintLimb(painter, leg, colour::creatureGreen);
    paintLimb(painter, mirrored(leg), colour::creatureGreen);

    const QPainterPath foot = ellipse({23.5, 74.5}, 3.0, 2.0);
    paintShape(painter, foot, colour::creatureGreen);
    paintShape(painter, mirrored(foot), colour::creatureGreen);
}

void drawBand(QPainter& painter)
{
    // Wider than the tube, so it reads as wrapping round it, and long enough to hold the stick.
    paintShape(painter, rectangle(11.5, 55.5, 53.5, 61.5), colour::bandBrown);
    paintShape(painter, rectangle(27.5, 54.5, 33.5, 62.5), colour::buckleGold);
    paintShape(painter, rectangle(29.5, 56.5, 31.5, 60.5), colour::bandBrown);
}

void drawFace(QPainter& painter)
{
    const QPainterPath eye = ellipse({26.0, 38.5}, 3.5, 4.5);
    paintShape(painter, eye, colour::eyeWhite);
    paintShape(painter, mirrored(eye), colour::eyeWhite);

    const QPainterPath pupil = ellipse({26.5, 37.5}, 2.0, 2.0);
    paintFill(painter, pupil, colour::outline);
    paintFill(painter, mirrored(pupil), colour::outline);

    // Both glints sit up and to the left: one light source, so not mirrored.
    paintFill(painter, ellipse({25.8, 36.8}, 0.7, 0.7), colour::eyeWhite);
    paintFill(painter, ellipse({33.8, 36.8}, 0.7, 0.7), colour::eyeWhite);

    QPainterPath mouth;
    mouth.moveTo(26.0, 44.5);
    mouth.quadTo(centreX, 50.5, 35.0, 44.5);
    mouth.closeSubpath();
    paintShape(painter, mouth, colour::mouthRed);
}

void drawCreature(QPainter& painter)
{
    drawAntennae(painter);
    drawArms(painter);
    drawLegs(painter);
    paintShape(painter, ellipse({centreX, 58.0}, 8.5, 9.0), colour::creatureGreen);
    drawBand(painter);
    paintShape(painter, ellipse({centreX, 39.5}, 11.0, 10.0), colour::creatureGreen);
    drawFace(painter);
}

void drawRocket(QPainter& painter)
{
    drawSparks(painter);
    drawFlame(painter);
    drawStick(painter);
    drawNozzle(painter);
    drawTube(painter);
    drawNoseCone(painter);
    drawCreature(painter);
}

QImage renderRocket(int scale)
{
    // RGB888 so the saved file carries no alpha channel: the picture is drawn opaque on white.
    QImage image(rocketSize * scale, QImage::Format_RGB888);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        drawRocket(painter);
    }
    return image;
}

// ---------------------------------------------------------------------------------------------
// The installer's side picture: the size MUI's welcome and finish pages show at 96 DPI. The
// rocket at a whole factor and a whole offset keeps its outline on whole pixels.

constexpr QSize sidePictureSize{164, 314};
constexpr int sideRocketScale = 2;
constexpr QPoint sideRocketOffset{21, 28};

namespace colour {
constexpr QRgb skyTop = qRgb(0x1b, 0x2a, 0x5c);
constexpr QRgb skyBottom = qRgb(0x7f, 0xb2, 0xf0);
constexpr QRgb star = qRgb(0xff, 0xf4, 0xc2);
constexpr QRgb smoke = qRgb(0xf2, 0xf2, 0xf5);
} // namespace colour

void drawStar(QPainter& painter, QPointF centre, qreal radius)
{
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -radius));
    star.lineTo(centre + QPointF(radius / 4, -radius / 4));
    star.lineTo(centre + QPointF(radius, 0));
    star.lineTo(centre + QPointF(radius / 4, radius / 4));
    star.lineTo(centre + QPointF(0, radius));
    star.lineTo(centre + QPointF(-radius / 4, radius / 4));
    star.lineTo(centre + QPointF(-radius, 0));
    star.lineTo(centre + QPointF(-radius / 4, -radius / 4));
    star.closeSubpath();
    paintFill(painter, star, colour::star);
}

QImage renderSidePicture()
{
    QImage image(sidePictureSize, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, sidePictureSize.height());
    sky.setColorAt(0, QColor(colour::skyTop));
    sky.setColorAt(1, QColor(colour::skyBottom));
    painter.fillRect(image.rect(), sky);
    for (const auto& [x, y, radius] : {std::tuple{18.5, 22.5, 4.0},
                                       {140.5, 14.5, 3.0},
                                       {132.5, 76.5, 5.0},
                                       {26.5, 118.5, 3.0},
                                       {148.5, 170.5, 3.0},
                                       {12.5, 196.5, 4.0}})
        drawStar(painter, {x, y}, radius);

    // The smoke it leaves behind, widening as it falls back.
    for (const auto& [x, y, radius] : {std::tuple{82.0, 244.0, 9.0},
                                       {74.0, 260.0, 12.0},
                                       {92.0, 274.0, 13.0},
                                       {70.0, 292.0, 16.0},
                                       {100.0, 302.0, 17.0}})
        paintShape(painter, ellipse({x, y}, radius, radius), colour::smoke);

    painter.translate(sideRocketOffset);
    painter.scale(sideRocketScale, sideRocketScale);
    drawRocket(painter);
    return image;
}

// ---------------------------------------------------------------------------------------------
// The window symbol, set pixel by pixel in palette indices: at 16 and 32 pixels hand placement
// beats any smoothing, and the ICO images need the indices anyway.

enum PaletteIndex : std::uint8_t {
    black,
    maroon,
    green,
    olive,
    navy,
    purple,
    teal,
    silver,
    grey,
    red,
    lime,
    yellow,
    blue,
    fuchsia,
    aqua,
    white,
};

std::vector<QRgb> sixteenColourPalette()
{
    return {qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00),
            qRgb(0x80, 0x80, 0x00), qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80),
            qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0), qRgb(0x80, 0x80, 0x80),
            qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
            qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff),
            qRgb(0xff, 0xff, 0xff)};
}

enum TwoColourIndex : std::uint8_t {
    ink,
    paper,
};

std::vector<QRgb> twoColourPalette()
{
    return {qRgb(0x00, 0x00, 0x00), qRgb(0xff, 0xff, 0xff)};
}

// Palette indices plus a mask; pixels never filled stay transparent with index 0, which the
// ICO's AND/XOR combination needs to leave the desktop untouched.
class IndexedBitmap
{
public:
    IndexedBitmap(int size, int bitsPerPixel, std::vector<QRgb> palette)
        : side(size), depth(bitsPerPixel), colours(std::move(palette)),
          indices(static_cast<std::size_t>(size * size), 0),
          opaque(static_cast<std::size_t>(size * size), false)
    {
    }

    void fill(const QRect& area, std::uint8_t index)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                indices[offset(x, y)] = index;
                opaque[offset(x, y)] = true;
            }
        }
    }

    int size() const { return side; }
    int bitsPerPixel() const { return depth; }
    const std::vector<QRgb>& palette() const { return colours; }
    std::uint8_t index(int x, int y) const { return indices[offset(x, y)]; }
    bool isOpaque(int x, int y) const { return opaque[offset(x, y)]; }

private:
    std::size_t offset(int x, int y) const
    {
        // Widened before multiplying, so that no product is formed in int.
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
               static_cast<std::size_t>(x);
    }

    int side;
    int depth;
    std::vector<QRgb> colours;
    std::vector<std::uint8_t> indices;
    std::vector<bool> opaque;
};

struct WindowColours
{
    std::uint8_t shadow;
    std::uint8_t frame;
    std::uint8_t titleBar;
    std::uint8_t titleText;
    std::uint8_t button;
    std::uint8_t buttonMark;
    std::uint8_t menuBar;
    std::uint8_t menuText;
    std::uint8_t client;
};

constexpr WindowColours sixteenColourWindow{grey,  black,  navy, white, silver,
                                            black, silver, grey, white};
constexpr WindowColours twoColourWindow{ink, ink, ink, paper, paper, ink, paper, ink, paper};

// The rectangles are inclusive pixel ranges, easier to check against a magnified picture.
QRect pixels(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void drawWindowSymbol32(IndexedBitmap& bitmap, const WindowColours& c)
{
    bitmap.fill(pixels(3, 5, 31, 29), c.shadow);
    bitmap.fill(pixels(1, 3, 29, 27), c.frame);
    bitmap.fill(pixels(2, 4, 28, 9), c.titleBar);
    bitmap.fill(pixels(9, 6, 15, 7), c.titleText);

    bitmap.fill(pixels(3, 5, 6, 8), c.button);
    bitmap.fill(pixels(4, 6, 5, 6), c.buttonMark);
    bitmap.fill(pixels(18, 5, 22, 8), c.button);
    bitmap.fill(pixels(19, 7, 21, 7), c.buttonMark);
    bitmap.fill(pixels(23, 5, 27, 8), c.button);
    bitmap.fill(pixels(24, 6, 26, 7), c.buttonMark);

    bitmap.fill(pixels(2, 11, 28, 13), c.menuBar);
    bitmap.fill(pixels(4, 12, 7, 12), c.menuText);
    bitmap.fill(pixels(10, 12, 14, 12), c.menuText);
    bitmap.fill(pixels(17, 12, 19, 12), c.menuText);
    bitmap.fill(pixels(2, 15, 28, 26), c.client);
}

void drawWindowSymbol16(IndexedBitmap& bitmap, const WindowColours& c)
{
    bitmap.fill(pixels(2, 3, 15, 15), c.shadow);
    bitmap.fill(pixels(0, 1, 14, 14), c.frame);
    bitmap.fill(pixels(1, 2, 13, 4), c.titleBar);
    bitmap.fill(pixels(11, 3, 12, 3), c.button);
    bitmap.fill(pixels(1, 6, 13, 13), c.client);
}

// The 32 pixel layout at three quarters, placed by hand: Windows shows 24 pixels at 150 %.
void drawWindowSymbol24(IndexedBitmap& bitmap, const WindowColours& c)
{
    bitmap.fill(pixels(2, 4, 23, 22), c.shadow);
    bitmap.fill(pixels(0, 2, 21, 20), c.frame);
    bitmap.fill(pixels(1, 3, 20, 7), c.titleBar);
    bitmap.fill(pixels(7, 5, 11, 5), c.titleText);

    bitmap.fill(pixels(2, 4, 4, 6), c.button);
    bitmap.fill(pixels(3, 5, 3, 5), c.buttonMark);
    bitmap.fill(pixels(12, 4, 15, 6), c.button);
    bitmap.fill(pixels(13, 6, 14, 6), c.buttonMark);
    bitmap.fill(pixels(16, 4, 19, 6), c.button);
    bitmap.fill(pixels(17, 5, 18, 6), c.buttonMark);

    bitmap.fill(pixels(1, 9, 20, 11), c.menuBar);
    bitmap.fill(pixels(2, 10, 4, 10), c.menuText);
    bitmap.fill(pixels(7, 10, 10, 10), c.menuText);
    bitmap.fill(pixels(13, 10, 14, 10), c.menuText);
    bitmap.fill(pixels(1, 13, 20, 19), c.client);
}

IndexedBitmap windowSymbol(int size, int bitsPerPixel)
{
    const bool sixteenColours = bitsPerPixel == 4;
    IndexedBitmap bitmap(size, bitsPerPixel,
                         sixteenColours ? sixteenColourPalette() : twoColourPalette());
    const WindowColours& colours = sixteenColours ? sixteenColourWindow : twoColourWindow;
    if (size == 16)
        drawWindowSymbol16(bitmap, colours);
    else if (size == 24)
        drawWindowSymbol24(bitmap, colours);
    else
        drawWindowSymbol32(bitmap, colours);
    return bitmap;
}

QImage toArgbImage(const IndexedBitmap& bitmap)
{
    QImage image(bitmap.size(), bitmap.size(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.size(); ++y) {
        for (int x = 0; x < bitmap.size(); ++x) {
            const QRgb rgb = bitmap.palette()[bitmap.index(x, y)];
            image.setPixel(x, y, bitmap.isOpaque(x, y) ? rgb : qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

// Each pixel as a square of factor x factor pixels: pixel art stays sharp at whole factors only.
QImage magnified(const QImage& image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// ---------------------------------------------------------------------------------------------
// ICO bytes. Each image is a headerless BMP: BITMAPINFOHEADER with the height doubled to cover
// both bitmaps, the palette, the XOR (colour) bitmap, then the 1 bpp AND mask; rows bottom-up,
// each padded to 4 bytes.

int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

template <typename ValueAt> QByteArray packRowsBottomUp(int size, int bitsPerPixel, ValueAt valueAt)
{
    QByteArray bytes;
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes(size, bitsPerPixel), '\0');
        for (int x = 0; x < size; ++x) {
            const int bit = x * bitsPerPixel;
            const int shift = 8 - bitsPerPixel - bit % 8;
            row[bit / 8] = static_cast<char>(row[bit / 8] | (valueAt(x, y) << shift));
        }
        bytes += row;
    }
    return bytes;
}

QByteArray colourBitmap(const IndexedBitmap& bitmap)
{
    return packRowsBottomUp(bitmap.size(), bitmap.bitsPerPixel(),
                            [&](int x, int y) { return int{bitmap.index(x, y)}; });
}

QByteArray transparencyMask(const IndexedBitmap& bitmap)
{
    return packRowsBottomUp(bitmap.size(), 1,
                            [&](int x, int y) { return bitmap.isOpaque(x, y) ? 0 : 1; });
}

// One image of an ICO file, with what its directory entry says of it.
struct IconImage
{
    int size;
    int colourCount; // 0 for 32 bits, which has no palette
    int bitsPerPixel;
    QByteArray bytes;
};

QByteArray bitmapHeader(int size, int bitsPerPixel, qsizetype imageBytes)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(bitsPerPixel)
        << quint32(0) // uncompressed
        << quint32(imageBytes) << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    return bytes;
}

IconImage iconImage(const IndexedBitmap& bitmap)
{
    const QByteArray colours = colourBitmap(bitmap);
    const QByteArray mask = transparencyMask(bitmap);

    QByteArray bytes =
        bitmapHeader(bitmap.size(), bitmap.bitsPerPixel(), colours.size() + mask.size());
    for (const QRgb rgb : bitmap.palette()) {
        const char entry[] = {static_cast<char>(qBlue(rgb)), static_cast<char>(qGreen(rgb)),
                              static_cast<char>(qRed(rgb)), 0};
        bytes.append(entry, sizeof entry);
    }
    bytes += colours + mask;
    return {bitmap.size(), static_cast<int>(bitmap.palette().size()), bitmap.bitsPerPixel(), bytes};
}

// A 32-bit image in the BMP form, its alpha in the colour bitmap and, for programs that read
// only the mask, the fully transparent pixels in the AND mask as well.
IconImage trueColourImage(const QImage& image)
{
    const int size = image.width();
    QByteArray colours;
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            const char bgra[] = {static_cast<char>(qBlue(pixel)), static_cast<char>(qGreen(pixel)),
                                 static_cast<char>(qRed(pixel)), static_cast<char>(qAlpha(pixel))};
            colours.append(bgra, sizeof bgra);
        }
    }
    const QByteArray mask = packRowsBottomUp(
        size, 1, [&](int x, int y) { return qAlpha(image.pixel(x, y)) == 0 ? 1 : 0; });
    return {size, 0, 32, bitmapHeader(size, 32, colours.size() + mask.size()) + colours + mask};
}

// A 256 pixel image as PNG, the form Windows reads at that size: a fraction of the BMP's 256 KB.
IconImage pngImage(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG image");
    return {image.width(), 0, 32, bytes};
}

QByteArray icoFile(const std::vector<IconImage>& icons)
{
    constexpr quint32 directorySize = 6;
    constexpr quint32 entrySize = 16;

    QByteArray directory;
    QByteArray images;
    QDataStream out(&directory, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(icons.size()); // reserved, type icon, count
    quint32 imageOffset = directorySize + entrySize * static_cast<quint32>(icons.size());
    for (const IconImage& icon : icons) {
        // A side of 256 is written as 0.
        out << quint8(icon.size % 256) << quint8(icon.size % 256) << quint8(icon.colourCount)
            << quint8(0) << quint16(1) << quint16(icon.bitsPerPixel) << quint32(icon.bytes.size())
            << imageOffset;
        imageOffset += static_cast<quint32>(icon.bytes.size());
        images += icon.bytes;
    }
    return directory + images;
}

// ---------------------------------------------------------------------------------------------
// The symbol as SVG: a square for every pixel, merged along each row, and edges kept crisp, so a
// desktop that shows the icon large draws the same symbol sharp instead of blurring 32 pixels.

QByteArray svgFile(const IndexedBitmap& bitmap)
{
    QByteArray svg;
    QTextStream out(&svg);
    const int side = bitmap.size();
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"0 0 " << side << ' ' << side << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side;) {
            if (!bitmap.isOpaque(x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            const std::uint8_t index = bitmap.index(x, y);
            while (x < side && bitmap.isOpaque(x, y) && bitmap.index(x, y) == index)
                ++x;
            out << "  <rect x=\"" << first << "\" y=\"" << y << "\" width=\"" << x - first
                << "\" height=\"1\" fill=\"" << QColor(bitmap.palette()[index]).name() << "\"/>\n";
        }
    }
    out << "</svg>\n";
    out.flush();
    return svg;
}

// ---------------------------------------------------------------------------------------------

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

void savePng(const QString& path, const QImage& image)
{
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void drawAssets(const QDir& directory)
{
    savePng(directory.filePath("rocket.png"), renderRocket(1));
    savePng(directory.filePath("rocket@2x.png"), renderRocket(2));

    const std::vector<IndexedBitmap> icons{windowSymbol(32, 4), windowSymbol(16, 4),
                                           windowSymbol(32, 1)};
    std::vector<IconImage> images{iconImage(icons[0]), iconImage(icons[1]), iconImage(icons[2])};
    writeFile(directory.filePath("window-icon.ico"), icoFile(images));
    savePng(directory.filePath("window-icon-32.png"), toArgbImage(icons[0]));
    savePng(directory.filePath("window-icon-16.png"), toArgbImage(icons[1]));
    const QImage symbol48 = magnified(toArgbImage(icons[1]), 3);
    savePng(directory.filePath("window-icon-48.png"), symbol48);
    savePng(directory.filePath("window-icon-64.png"), magnified(toArgbImage(icons[0]), 2));
    savePng(directory.filePath("window-icon-128.png"), magnified(toArgbImage(icons[0]), 4));
    writeFile(directory.filePath("window-icon.svg"), svgFile(icons[0]));
    images.push_back(trueColourImage(toArgbImage(icons[1])));
    images.push_back(trueColourImage(toArgbImage(windowSymbol(24, 4))));
    images.push_back(trueColourImage(toArgbImage(icons[0])));
    images.push_back(trueColourImage(symbol48));
    images.push_back(trueColourImage(magnified(toArgbImage(icons[0]), 2)));
    images.push_back(pngImage(magnified(toArgbImage(icons[0]), 8)));
    writeFile(directory.filePath("windows-icon.ico"), icoFile(images));

    // 24 bits, the form LoadImage and NSIS read everywhere.
    if (!renderSidePicture().save(directory.filePath("installer-side.bmp"), "BMP"))
        throw std::runtime_error("cannot write installer-side.bmp");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        drawAssets(directory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
