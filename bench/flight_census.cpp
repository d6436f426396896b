// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_census.h"

#include "flight.h"
#include "settle.h"
#include "x_window_pixels.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QWidget>

#include <optional>

namespace {

class EventCounter : public QObject
{
public:
    EventCounter(Flight& flight, FlightCensus& census) : flight(flight), census(census) {}

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint && event->type() != QEvent::Move)
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (!widget || (widget != &flight.window() && !flight.window().isAncestorOf(widget)))
            return false;
        if (event->type() == QEvent::Move) {
            if (widget == &flight.rocket())
                ++census.rocketMoves;
        } else {
            const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                                : widget->objectName();
            ++census.paints[name];
        }
        return false;
    }

private:
    Flight& flight;
    FlightCensus& census;
};

// Compares the rocket's column of the window, as the X server holds it, with the frame that
// should stand there: what lies beneath, with the picture at its place.
class FrameSampler
{
public:
    FrameSampler(Flight& flight, const XWindowPixels& pixels, FlightCensus& census)
        : flight(flight), pixels(pixels), census(census)
    {
        QWidget& rocket = flight.rocket();
        band = QRect(rocket.x(), 0, rocket.width(), flight.window().height());
        picture = rocket.grab().toImage().convertToFormat(QImage::Format_RGB32);
        rocket.hide();
        beneath = flight.window().grab(band).toImage().convertToFormat(QImage::Format_RGB32);
        rocket.show();
        settle();
        painted = rocket.y();
        onScreen = painted;
    }

    // At the start of a pump: the previous pump has painted the place set before it.
    void pumpStarts()
    {
        check();
        painted = flight.rocket().y();
    }

    void check()
    {
        if (painted == onScreen)
            return;
        const bool visible = isVisible(painted) || isVisible(onScreen);
        onScreen = painted;
        if (!visible)
            return;
        ++census.placesChangedWhileVisible;

        const QImage expected = frameWithRocketAt(painted);
        const quint32 window = static_cast<quint32>(flight.window().winId());
        QElapsedTimer waited;
        waited.start();
        for (bool first = true;; first = false) {
            if (pixels.read(window, band) == expected) {
                ++(first ? census.shownAtOnce : census.shownLate);
                return;
            }
            if (waited.elapsed() > 200) {
                ++census.neverShown;
                return;
            }
            QThread::usleep(200);
        }
    }

private:
    bool isVisible(int top) const { return top < band.height() && top + picture.height() > 0; }

    QImage frameWithRocketAt(int top) const
    {
        QImage frame = beneath;
        QPainter painter(&frame);
        painter.drawImage(0, top, picture);
        return frame;
    }

    Flight& flight;
    const XWindowPixels& pixels;
    FlightCensus& census;
    QRect band;
    QImage picture;
    QImage beneath;
    int painted = 0;  // the place the last pump was to paint
    int onScreen = 0; // the place last found on the screen
};

} // namespace

FlightCensus takeCensus(Flight& flight, const XWindowPixels* pixels)
{
    FlightCensus census;
    flight.prepare();

    std::optional<FrameSampler> sampler;
    if (pixels)
        sampler.emplace(flight, *pixels, census);
    EventCounter counter(flight, census);
    QCoreApplication::instance()->installEventFilter(&counter);
    const QMetaObject::Connection pumps =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
            ++census.pumps;
            if (sampler)
                sampler->pumpStarts();
        });

    flight.fly();

    QObject::disconnect(pumps);
    QCoreApplication::instance()->removeEventFilter(&counter);
    if (sampler)
        sampler->check();
    return census;
}
