// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_layout.h"
#include "widgets/caption_label.h"

#include <QImage>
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
    QImage repaintRow(int y)
    {
        QImage frame(window.size(), QImage::Format_RGB32);
        frame.fill(Qt::magenta);
        window.render(&frame, {}, QRegion(0, y, window.width(), 1));
        return frame;
    }
};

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

QTEST_MAIN(CaptionLabelTest)
#include "test_caption_label.moc"
