// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "reference_flight.h"

#include "form1_layout.h"
#include "settle.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPixmap>

#include <optional>

namespace {

// The speed as the launcher's user types it: in the user's locale, to the last digit.
QString typedSpeed(double speed)
{
    return QLocale().toString(speed, 'g', 17);
}

} // namespace

ReferenceFlight::ReferenceFlight(double speed, Kind kind) : speed(speed), kind(kind), picture(new QLabel(&frame))
{
    frame.resize(clientAreaPixels());
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/rocket.png")));
    QRect place = pixelsOf("imgRocket");
    place.moveTop(pixelTopOf(launchPosition));
    picture->setGeometry(place);
    if (kind != Kind::plain)
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
}

QString ReferenceFlight::name() const
{
    switch (kind) {
    case Kind::plain:
        return QStringLiteral("bare Qt");
    case Kind::opaque:
        return QStringLiteral("bare Qt, opaque");
    case Kind::reading:
        return QStringLiteral("bare Qt, reading");
    }
    return {};
}

void ReferenceFlight::prepare()
{
    top = launchPosition;
    picture->move(picture->x(), pixelTopOf(top));
    speedBox.setText(typedSpeed(speed));
    settle();
}

std::optional<double> ReferenceFlight::stepSpeed() const
{
    if (kind != Kind::reading)
        return speed;
    bool isNumber = false;
    const double read = QLocale().toDouble(speedBox.text(), &isNumber);
    return isNumber ? std::optional(read) : std::nullopt;
}

void ReferenceFlight::fly()
{
    do {
        const std::optional<double> step = stepSpeed();
        if (!step)
            return; // as the launcher stops at a text that is no number
        top = static_cast<float>(double{top} - *step);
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
    form.speed->setText(typedSpeed(speed));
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
