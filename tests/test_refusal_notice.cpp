// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "widgets/refusal_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The screen of a laptop: 1,024 × 768 device pixels, and half that at 200%.
constexpr QSize screenSize{1024, 768};

const QString english = "The speed box holds at most 10,000 characters. The text was not entered.";
const QString german =
    "Das Feld \u201EGeschwindigkeit\u201C fasst h\u00F6chstens 10.000 Zeichen. Der "
    "Text wurde nicht \u00FCbernommen.";

// A form the size of the launcher's, with a box where the launcher has its speed box.
struct Form
{
    Form()
    {
        form.resize(312, 270);
        box.setGeometry(104, 88, 81, 19);
        form.show();
    }

    QRect boxOnTheScreen() const { return {box.mapToGlobal(QPoint(0, 0)), box.size()}; }

    QWidget form;
    QLineEdit box{&form};
};

QRect screenArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString shown(const QRect& rectangle)
{
    return QStringLiteral("%1,%2 %3\u00D7%4")
        .arg(rectangle.x())
        .arg(rectangle.y())
        .arg(rectangle.width())
        .arg(rectangle.height());
}

} // namespace

class RefusalNoticeTest : public QObject
{
    Q_OBJECT

private slots:
    void isWhollyOnTheScreen_data();
    void isWhollyOnTheScreen();
    void followsTheFormAndHidesWithIt();
    void goesAwayByItself();
};

void RefusalNoticeTest::isWhollyOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    // Where the form is: its left edge from the screen's left or right edge, its top from the
    // screen's top or bottom edge.
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("fromTheRight");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("fromTheBottom");
    QTest::addColumn<QString>("expected"); // where the tip is: "below", "above", "right", "left"
    for (const auto& [language, tipText] : {std::pair{"English", english}, {"German", german}}) {
        const QString& text = tipText;
        const auto row = [&, in = QString(language)](const char* where) {
            return &QTest::newRow(qPrintable(in + ", " + where));
        };
        *row("in the middle") << text << 300 << false << 200 << false << "below";
        // The box in the screen's last rows: the form at y = 660 on a 768-pixel screen.
        *row("at the bottom edge") << text << 300 << false << -108 << true << "above";
        *row("at the right edge") << text << -312 << true << 200 << false << "right";
        *row("partly beyond the left edge") << text << -150 << false << 200 << false << "left";
        *row("in the bottom right corner") << text << -312 << true << -108 << true << "above right";
    }
}

// Just below the box, moved up and sideways as far as the screen needs, and wrapped to its width:
// every line of the text on the screen, and none of it over the box.
void RefusalNoticeTest::isWhollyOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(int, left);
    QFETCH(bool, fromTheRight);
    QFETCH(int, top);
    QFETCH(bool, fromTheBottom);
    QFETCH(QString, expected);
    const QRect area = screenArea();
    Form launcher;
    launcher.form.move((fromTheRight ? area.right() + 1 : area.left()) + left,
                       (fromTheBottom ? area.bottom() + 1 : area.top()) + top);
    RefusalNotice tip(launcher.form);
    tip.tell(launcher.box, text);

    QVERIFY(tip.isVisible());
    const QRect placed = tip.geometry();
    const QRect box = launcher.boxOnTheScreen();
    const QString where = shown(placed) + " on " + shown(area) + ", the box at " + shown(box);
    QVERIFY2(area.contains(placed), qPrintable(where));
    QVERIFY2(placed.height() >= tip.heightForWidth(placed.width()), qPrintable(where)); // not cut
    QVERIFY2(!placed.intersects(box), qPrintable(where));
    if (expected.contains("below"))
        QCOMPARE(placed.top(), box.bottom() + 1);
    if (expected.contains("above"))
        QCOMPARE(placed.bottom(), box.top() - 1);
    // In line with the box where the screen has room for it to the right (at 200% the laptop's
    // screen seldom has), else flush with the screen's right edge.
    if (expected.contains("left"))
        QCOMPARE(placed.left(), area.left());
    else if (expected.contains("right") || box.left() + placed.width() > area.right() + 1)
        QCOMPARE(placed.right(), area.right());
    else
        QCOMPARE(placed.left(), box.left());
    // On one line where the screen is wide enough, as the English tip is everywhere.
    tip.setWordWrap(false);
    const QSize oneLine = tip.sizeHint();
    tip.setWordWrap(true);
    QCOMPARE(placed.height() == oneLine.height(), oneLine.width() <= area.width());
    // What a screen reader reads of it.
    QCOMPARE(QAccessible::queryAccessibleInterface(&tip)->text(QAccessible::Name), text);
}

void RefusalNoticeTest::followsTheFormAndHidesWithIt()
{
    Form launcher;
    launcher.form.move(screenArea().topLeft() + QPoint(100, 50));
    RefusalNotice tip(launcher.form);
    tip.tell(launcher.box, english);
    const QPoint wasAt = tip.pos();

    launcher.form.move(launcher.form.pos() + QPoint(0, 30));
    QTRY_COMPARE(tip.pos(), wasAt + QPoint(0, 30));
    QVERIFY(tip.isVisible());

    launcher.form.showMinimized();
    QTRY_VERIFY(!tip.isVisible());

    launcher.form.showNormal();
    tip.tell(launcher.box, english);
    QVERIFY(tip.isVisible());
    launcher.form.hide();
    QVERIFY(!tip.isVisible());
}

void RefusalNoticeTest::goesAwayByItself()
{
    Form launcher;
    RefusalNotice tip(launcher.form, 200ms);
    tip.tell(launcher.box, english);
    QTest::qWait(100);
    tip.tell(launcher.box, english); // told again: shown for its whole time from now
    QTest::qWait(150);
    QVERIFY(tip.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!tip.isVisible(), 2000);
}

// On an offscreen screen of the given size, at whatever scale QT_SCALE_FACTOR sets.
int main(int argc, char** argv)
{
    // Named relative to the test's own folder: Qt splits the platform's options at colons, which a
    // Windows path has after its drive letter.
    const QTemporaryDir directory(QDir::current().filePath("screen-XXXXXX"));
    QFile configuration(QDir::current().relativeFilePath(directory.filePath("screen.json")));
    if (!configuration.open(QIODevice::WriteOnly) ||
        configuration.write(QStringLiteral(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, )"
                                           R"("width": %1, "height": %2, "logicalDpi": 96}]})")
                                .arg(screenSize.width())
                                .arg(screenSize.height())
                                .toUtf8()) < 0)
        return 2;
    configuration.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + configuration.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    RefusalNoticeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_refusal_notice.moc"
