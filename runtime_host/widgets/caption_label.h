// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextLayout;

// A label control: its caption, left-aligned from the top and wrapped at word boundaries within
// its area. QLabel lays its text out afresh on every paint, even one that touches only a sliver
// of it, as a picture passing over the label does at every step; this one keeps the laid-out
// caption until the text, the area or the font changes, and draws it as QLabel does with Qt's own
// styles. Over a window's plain background, such a sliver is copied from the whole label drawn
// once, kept until the caption, its colours or the scale change.
class CaptionLabel : public QLabel
{
public:
    CaptionLabel(const QString& caption, QWidget& parent);
    ~CaptionLabel() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isPlainWrappedCaption() const;
    void layOut(const QString& caption, const QRect& area);
    std::optional<QColor> plainBackground() const;
    void drawCaption(QPainter& painter, const QBrush& ink, const QRectF& exposed) const;
    const QImage* rendered(const QPainter& painter, const QBrush& ink);

    std::unique_ptr<QTextLayout> layout;
    QString laidOutCaption;
    QRect laidOutArea;
    QFont laidOutFont;
    int laidOutDpi = 0;
    bool overflowsArea = false;
    std::vector<QRectF> inkOfLines; // where each line's glyphs fall, from the area's top-left

    QImage rendering; // the whole label over its background; null until a sliver needs it
    QBrush renderedInk;
    QColor renderedBackground;
};
