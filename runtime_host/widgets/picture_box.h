// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <optional>

// An image control: a picture scaled to fill its area, drawn opaque. It keeps its top in twips
// as set, fractions included, and is drawn at the nearest pixel.
//
// A picture file may have a sibling drawn at twice the density ("rocket.png" and
// "rocket@2x.png"); on a screen scaled beyond 100% the control draws that one, so the picture
// stays sharp instead of being enlarged.
class PictureBox : public QLabel
{
public:
    PictureBox(const QString& picture, QWidget& parent);

    float top() const { return topTwips; }
    void setTop(float twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap& twiceDensePicture();

    std::optional<QString> twiceDenseFile; // until the picture is first needed
    QPixmap twiceDense;                    // null when the picture has no such sibling
    float topTwips = 0;
};
