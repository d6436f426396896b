#pragma once

#include <QLabel>

// An image control: a picture scaled to fill its area, drawn opaque. It keeps its top in twips
// as set, fractions included, and is drawn at the nearest pixel.
class PictureBox : public QLabel
{
public:
    PictureBox(const QString& picture, QWidget& parent);

    float top() const { return topTwips; }
    void setTop(float twips);

private:
    float topTwips = 0;
};
