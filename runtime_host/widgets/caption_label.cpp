// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/caption_label.h"

#include <QGlyphRun>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

CaptionLabel::CaptionLabel(const QString& caption, QWidget& parent) : QLabel(caption, &parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CaptionLabel::~CaptionLabel() = default;

namespace {

// QPainter::drawText, which QLabel draws with, takes a text holding U+009C as length variants
// separated by it and draws only one of them: no text to lay out whole.
constexpr QChar lengthVariantSeparator = u'\x9c';

bool isPlainLeftToRightText(const QString& caption, Qt::TextFormat format)
{
    const bool plain =
        format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(caption));
    return plain && !caption.isEmpty() && !caption.isRightToLeft() &&
           !caption.contains(lengthVariantSeparator);
}

bool isPlainFont(const QFont& font)
{
    return !font.underline() && !font.overline() && !font.strikeOut();
}

} // namespace

// The cases drawn here: plain text, wrapped from the top left of a bare area, in an enabled
// label that nobody selects text in and that is no buddy's. Anything else (rich text, a frame,
// mnemonics, right-to-left text, a disabled look) is left to QLabel.
bool CaptionLabel::isPlainWrappedCaption() const
{
    const bool wrappedFromTopLeft = wordWrap() && alignment() == (Qt::AlignLeft | Qt::AlignTop) &&
                                    layoutDirection() == Qt::LeftToRight;
    const bool bareArea = frameShape() == QFrame::NoFrame && margin() == 0 && indent() <= 0;
    const bool selectable =
        textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return isPlainLeftToRightText(text(), textFormat()) && isPlainFont(font()) &&
           wrappedFromTopLeft && bareArea && isEnabled() && !selectable && !buddy();
}

// Lays the caption out as QPainter::drawText does for QLabel's word-wrapped, top-left aligned
// text: line breaks kept, carriage returns as blanks, tabs expanded to stops eight x's apart,
// every line on a whole pixel, and no line beyond the first that reaches the bottom of the area.
void CaptionLabel::layOut(const QString& caption, const QRect& area)
{
    if (layout && caption == laidOutCaption && area == laidOutArea && font() == laidOutFont &&
        logicalDpiY() == laidOutDpi)
        return;
    rendering = QImage();

    QString shown = caption;
    for (QChar& c : shown) {
        if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\r')
            c = u' ';
    }
    const QFontMetricsF metrics(font(), this);
    layout = std::make_unique<QTextLayout>(shown, font(), this);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    option.setTabStopDistance(std::round(metrics.horizontalAdvance(u'x') * 8));
    layout->setTextOption(option);
    layout->setCacheEnabled(true);

    const qreal leading = metrics.leading();
    qreal height = -leading;
    qreal width = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(std::max<qreal>(0, area.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (height >= area.height())
            break;
    }
    layout->endLayout();

    inkOfLines.clear();
    for (int index = 0; index < layout->lineCount(); ++index) {
        QRectF ink;
        for (const QGlyphRun& run : layout->lineAt(index).glyphRuns())
            ink |= run.boundingRect();
        // Antialiasing reaches into the next pixel.
        inkOfLines.push_back(ink.adjusted(-1, -1, 1, 1));
    }

    overflowsArea = !QRectF(area).contains(QRectF(area.x(), area.y(), width, height));
    laidOutCaption = caption;
    laidOutArea = area;
    laidOutFont = font();
    laidOutDpi = logicalDpiY();
}

// The colour of all that lies beneath the label, where that is one plain colour: a window's own
// background, which the window paints with its palette before the label, with no style sheet and
// no sibling beneath the label.
std::optional<QColor> CaptionLabel::plainBackground() const
{
    const QWidget* window = parentWidget();
    if (!window || !window->isWindow() || autoFillBackground() ||
        testAttribute(Qt::WA_StyleSheet) || window->testAttribute(Qt::WA_StyleSheet) ||
        window->testAttribute(Qt::WA_TranslucentBackground) ||
        window->testAttribute(Qt::WA_NoSystemBackground) ||
        window->testAttribute(Qt::WA_OpaquePaintEvent))
        return std::nullopt;
    const QBrush& background = window->palette().brush(QPalette::Window);
    if (background.style() != Qt::SolidPattern || !background.isOpaque())
        return std::nullopt;
    for (const QObject* child : window->children()) { // the bottom of the stacking first
        if (child == this)
            break;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && !sibling->isWindow() && sibling->isVisible() &&
            sibling->geometry().intersects(geometry()))
            return std::nullopt;
    }
    return background.color();
}

void CaptionLabel::drawCaption(QPainter& painter, const QBrush& ink, const QRectF& exposed) const
{
    painter.setPen(QPen(ink, painter.pen().widthF()));
    const QRect area = laidOutArea;
    if (overflowsArea)
        painter.setClipRect(area, Qt::IntersectClip);
    for (int index = 0; index < layout->lineCount(); ++index)
        if (inkOfLines[static_cast<std::size_t>(index)].intersects(exposed))
            layout->lineAt(index).draw(&painter, area.topLeft());
}

// The whole label drawn over its background into an image like the one painted on, pixel for
// pixel what drawing it there gives; none where that cannot be known: a background that is not
// one colour, a device other than an image, a scale that puts widget edges between pixels.
const QImage* CaptionLabel::rendered(const QPainter& painter, const QBrush& ink)
{
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto& target = static_cast<const QImage&>(*device);
    const qreal scale = target.devicePixelRatio();
    if (scale != std::floor(scale))
        return nullptr;
    const std::optional<QColor> background = plainBackground();
    if (!background)
        return nullptr;

    const QSize pixels = size() * static_cast<int>(scale);
    if (rendering.size() == pixels && rendering.format() == target.format() &&
        rendering.devicePixelRatio() == scale && renderedInk == ink &&
        renderedBackground == *background)
        return &rendering;
    rendering = QImage(pixels, target.format());
    rendering.setDevicePixelRatio(scale);
    rendering.fill(*background);
    {
        QPainter renderer(&rendering);
        drawCaption(renderer, ink, QRectF(rect()).translated(-laidOutArea.topLeft()));
    }
    renderedInk = ink;
    renderedBackground = *background;
    return &rendering;
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!isPlainWrappedCaption()) {
        layout.reset();
        rendering = QImage();
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    layOut(text(), area);
    // A picture passing over the label uncovers a strip a pixel high, which often holds none of
    // the caption's glyphs: the window's background there is all there is to see.
    const QRect exposed = event->rect();
    const QRectF exposedInArea = QRectF(exposed).translated(-area.topLeft());
    if (std::ranges::none_of(inkOfLines,
                             [&](const QRectF& ink) { return ink.intersects(exposedInArea); }))
        return;

    QPainter painter(this);
    const QBrush& ink = palette().brush(foregroundRole());
    // A strip is copied from the whole label drawn once, which costs less than laying glyphs on.
    if (exposed != rect()) {
        if (const QImage* whole = rendered(painter, ink)) {
            const qreal scale = whole->devicePixelRatio();
            painter.drawImage(
                exposed.topLeft(), *whole,
                QRectF(QPointF(exposed.topLeft()) * scale, QSizeF(exposed.size()) * scale));
            return;
        }
    }
    drawCaption(painter, ink, exposedInArea);
}
