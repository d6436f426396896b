// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/picture_box.h"

#include "widgets/frame_pacing.h"
#include "widgets/twips.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// "pictures/rocket.png" -> "pictures/rocket@2x.png", the naming Qt and icon themes share.
QString twiceDenseSibling(const QString& picture)
{
    const QString suffix = QFileInfo(picture).suffix();
    if (suffix.isEmpty())
        return picture + "@2x";
    return picture.chopped(suffix.size() + 1) + "@2x." + suffix;
}

} // namespace

PictureBox::PictureBox(const QString& picture, QWidget& parent, FramePacing& pacing)
    : QLabel(&parent), pacing(pacing), twiceDenseFile(twiceDenseSibling(picture))
{
    // The label holds the picture at its own density: it is what the control shows to the
    // accessibility tools and what it draws at 100%.
    setPixmap(QPixmap(picture));
    // The picture covers every pixel of the control, so what lies beneath need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setTop(float twips)
{
    topTwips = twips;
    pacing.moveAtNextFrame(*this, twipsToNearestPixel(twips));
}

QRect PictureBox::areaAsSet() const
{
    return {x(), twipsToNearestPixel(topTwips), width(), height()};
}

// Decoded at the first paint that needs it: on a screen at 100% it is never read.
const QPixmap& PictureBox::twiceDensePicture()
{
    if (twiceDenseFile) {
        twiceDense.load(*twiceDenseFile);
        twiceDense.setDevicePixelRatio(2);
        twiceDenseFile.reset();
    }
    return twiceDense;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // Picked at every paint: the window may have moved to a screen of another scale.
    const QPixmap& shown =
        devicePixelRatio() > 1 && !twiceDensePicture().isNull() ? twiceDense : pixmap();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), shown);
}
