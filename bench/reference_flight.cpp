// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reference_flight.h"

#include "form1_layout.h"
#include "settle.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPixmap>

ReferenceFlight::ReferenceFlight(double speed, bool opaque) : speed(speed), opaque(opaque), picture(new QLabel(&frame))
{
    frame.resize(clientAreaPixels());
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/rocket.png")));
    QRect place = pixelsOf("imgRocket");
    place.moveTop(pixelTopOf(launchPosition));
    picture->setGeometry(place);
    if (opaque)
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
}

void ReferenceFlight::prepare()
{
    top = launchPosition;
    picture->move(picture->x(), pixelTopOf(top));
    settle();
}

void ReferenceFlight::fly()
{
    do {
        top = static_cast<float>(double{top} - speed);
        picture->move(picture->x(), pixelTopOf(top));
        QCoreApplication::processEvents();
    } while (top >= topLimit);
}

WindowReferenceFlight::WindowReferenceFlight(double speed) : speed(speed) {}

void WindowReferenceFlight::prepare()
{
    top = launchPosition;
    form.rocket->move(form.rocket->x(), pixelTopOf(top));
    form.heading->setText("Enter speed then press Launch");
    form.speed->show();
    form.speed->setText(QLocale().toString(speed, 'g', 17));
    form.launch->setEnabled(true);
    form.speed->setFocus(Qt::OtherFocusReason);
    settle();
}

void WindowReferenceFlight::fly()
{
    do {
        top = static_cast<float>(double{top} - QLocale().toDouble(form.speed->text()));
        form.rocket->move(form.rocket->x(), pixelTopOf(top));
        QCoreApplication::processEvents();
    } while (top >= topLimit);
}
