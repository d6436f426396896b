#include "picture_box.h"

#include "twips.h"

PictureBox::PictureBox(const QString& picture, QWidget& parent) : QLabel(&parent)
{
    setPixmap(QPixmap(picture));
    setScaledContents(true);
    // The picture covers every pixel of the control, so what lies beneath need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setTop(float twips)
{
    topTwips = twips;
    move(x(), twipsToNearestPixel(twips));
}
