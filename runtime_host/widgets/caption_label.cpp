// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/caption_label.h"

#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>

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
const QTextLayout& CaptionLabel::laidOut(const QString& caption, const QRect& area)
{
    if (layout && caption == laidOutCaption && area == laidOutArea && font() == laidOutFont &&
        logicalDpiY() == laidOutDpi)
        return *layout;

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
    return *layout;
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    if (!isPlainWrappedCaption()) {
        layout.reset();
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    const QTextLayout& caption = laidOut(text(), area);

    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    if (overflowsArea)
        painter.setClipRect(area, Qt::IntersectClip);
    // A picture passing over the label uncovers a strip a pixel high: the lines whose glyphs lie
    // elsewhere would draw nothing in it.
    const QRectF exposed = QRectF(event->rect()).translated(-area.topLeft());
    for (int index = 0; index < caption.lineCount(); ++index)
        if (inkOfLines[static_cast<std::size_t>(index)].intersects(exposed))
            caption.lineAt(index).draw(&painter, area.topLeft());
}
