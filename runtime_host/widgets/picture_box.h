// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

class FramePacing;

// An image control: a picture scaled to fill its area, drawn opaque. It keeps its top in twips
// as set, fractions included, and is drawn at the nearest pixel, moved there at the window's
// next frame.
//
// A picture file may have a sibling drawn at twice the density ("rocket.png" and
// "rocket@2x.png"); on a screen scaled beyond 100% the control draws that one, so the picture
// stays sharp instead of being enlarged.
class PictureBox : public QLabel
{
public:
    PictureBox(const QString& picture, QWidget& parent, FramePacing& pacing);

    float top() const { return topTwips; }
    void setTop(float twips);
    // Its area in the window at its top as set, which the screen may not show yet.
    QRect areaAsSet() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& twiceDensePicture();

    FramePacing& pacing;
    std::optional<QString> twiceDenseFile; // until the picture is first needed
    QPixmap twiceDense;                    // null when the picture has no such sibling
    float topTwips = 0;
};
