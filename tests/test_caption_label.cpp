// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_layout.h"
#include "widgets/caption_label.h"

#include <QImage>
#include <QLinearGradient>
#include <QPalette>
#include <QTest>
#include <QWidget>

namespace {

// A window holding one label at the given place, the way the host places its controls.
struct LabelWindow
{
    QWidget window;
    QLabel* label;

    template <typename MakeLabel>
    LabelWindow(MakeLabel makeLabel, QRect place) : label(makeLabel(window))
    {
        label->setGeometry(place);
        window.resize(place.right() + 20, place.bottom() + 20);
    }

    QImage grab() { return window.grab().toImage(); }

    // What repainting only the row shows, as when a picture moving over the label uncovers it.
    QImage repaintRow(int y, int scale = 1)
    {
        QImage frame(window.size() * scale, QImage::Format_RGB32);
        frame.setDevicePixelRatio(scale);
        frame.fill(Qt::magenta);
        window.render(&frame, {}, QRegion(0, y, window.width(), 1));
        return frame;
    }
};

enum class Change { Ink, Background, Font, Text, Scale, Activation, Gradient, StyleSheet };

// Repaints of single rows that come after the change must show it.
void change(Change what, LabelWindow& labelWindow)
{
    QLabel& label = *labelWindow.label;
    QWidget& window = labelWindow.window;
    QPalette palette = window.palette();
    switch (what) {
    case Change::Ink:
        palette.setColor(QPalette::WindowText, Qt::darkRed);
        label.setPalette(palette);
        break;
    case Change::Background:
        palette.setColor(QPalette::Window, Qt::yellow);
        window.setPalette(palette);
        break;
    case Change::Font: {
        QFont bold = label.font();
        bold.setBold(true);
        label.setFont(bold);
        break;
    }
    case Change::Text:
        label.setText("Enter speed then press Launch");
        break;
    case Change::Scale:      // the frame is drawn at twice the density
    case Change::Activation: // another window is activated
        break;
    case Change::Gradient: {
        QLinearGradient gradient(0, 0, 0, window.height());
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Qt::darkCyan);
        palette.setBrush(QPalette::Window, gradient);
        window.setPalette(palette);
        break;
    }
    case Change::StyleSheet:
        label.setStyleSheet("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white, "
                            "stop:1 darkCyan)");
        break;
    }
}

QLabel* qtLabel(QWidget& window)
{
    auto* label = new QLabel(&window);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* captionLabel(QWidget& window)
{
    return new CaptionLabel(QString(), window);
}

} // namespace

class CaptionLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsItsCaptionAsQLabelDoes_data();
    void drawsItsCaptionAsQLabelDoes();
    void repaintedRowsFollowEveryChange_data();
    void repaintedRowsFollowEveryChange();
};

void CaptionLabelTest::drawsItsCaptionAsQLabelDoes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    // clang-format off
    QTest::newRow("the heading") << definedText("lblPrompt") << pixelsOf("lblPrompt");
    QTest::newRow("the prompt") << "Enter speed then press Launch" << pixelsOf("lblPrompt");
    QTest::newRow("one word") << definedText("Label1") << pixelsOf("Label1");
    QTest::newRow("a word wider than the area") << "Wwwwwwwwwwwwwwwwwwwwwwww wide" << QRect(4, 4, 60, 60);
    QTest::newRow("more lines than fit") << "one two three four five six seven eight nine" << QRect(4, 4, 70, 25);
    QTest::newRow("line breaks, tabs, returns") << "one\ntwo\tthree\r\nfour\n\nsix" << QRect(4, 4, 90, 90);
    QTest::newRow("ampersands") << "Fish & chips && more &x" << QRect(4, 4, 90, 50);
    QTest::newRow("blanks around") << "   spaced   out   " << QRect(4, 4, 50, 50);
    QTest::newRow("no room") << "Speed" << QRect(4, 4, 0, 0);
    // clang-format on
}

// Compared after each change the laid-out caption depends on, since it is kept in between.
void CaptionLabelTest::drawsItsCaptionAsQLabelDoes()
{
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    LabelWindow expected(qtLabel, place);
    LabelWindow drawn(captionLabel, place);
    for (LabelWindow* window : {&expected, &drawn})
        window->label->setText("first");
    QCOMPARE(drawn.grab(), expected.grab());

    for (LabelWindow* window : {&expected, &drawn})
        window->label->setText(caption);
    QCOMPARE(drawn.grab(), expected.grab());
    for (int y = place.top(); y <= place.bottom(); ++y)
        QCOMPARE(drawn.repaintRow(y), expected.repaintRow(y));

    for (LabelWindow* window : {&expected, &drawn})
        window->label->resize(place.width() + 30, place.height() + 5);
    QCOMPARE(drawn.grab(), expected.grab());

    QFont larger = expected.label->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    for (LabelWindow* window : {&expected, &drawn})
        window->label->setFont(larger);
    QCOMPARE(drawn.grab(), expected.grab());
}

void CaptionLabelTest::repaintedRowsFollowEveryChange_data()
{
    QTest::addColumn<Change>("what");
    QTest::newRow("the text's colour") << Change::Ink;
    QTest::newRow("the window's colour") << Change::Background;
    QTest::newRow("the font") << Change::Font;
    QTest::newRow("the text") << Change::Text;
    QTest::newRow("the scale") << Change::Scale;
    QTest::newRow("the window no longer active") << Change::Activation;
    QTest::newRow("a gradient behind the label") << Change::Gradient;
    QTest::newRow("a style sheet") << Change::StyleSheet;
}

void CaptionLabelTest::repaintedRowsFollowEveryChange()
{
    QFETCH(Change, what);
    const QRect place = pixelsOf("lblPrompt");
    LabelWindow expected(qtLabel, place);
    LabelWindow drawn(captionLabel, place);
    QPalette twoColoured = drawn.window.palette(); // inactive windows show their text in blue
    twoColoured.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    twoColoured.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
    for (LabelWindow* window : {&expected, &drawn}) {
        window->window.setPalette(twoColoured);
        window->label->setText(definedText("lblPrompt"));
        window->window.show();
    }
    QWidget other;
    other.show();
    QWidget& activeAtFirst = what == Change::Activation ? drawn.window : other;
    activeAtFirst.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&activeAtFirst));
    for (int y = place.top(); y <= place.bottom(); ++y)
        drawn.repaintRow(y);

    for (LabelWindow* window : {&expected, &drawn})
        change(what, *window);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    const int scale = what == Change::Scale ? 2 : 1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        QCOMPARE(drawn.repaintRow(y, scale), expected.repaintRow(y, scale));
}

QTEST_MAIN(CaptionLabelTest)
#include "test_caption_label.moc"
