// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "accessibility/form_accessibility.h"
#include "flight_bounds.h"
#include "form1_layout.h"
#include "launcher.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

// The English messages about the speed box, which name it by its label's caption, quoted.
const QString speedBox = u'\u201C' + labelCaptionOf("txtSpeed") + u'\u201D';
const QString noSpeed = "The box " + speedBox + " must hold a number, but none was entered.";
const QString tooLongAnEdit =
    "The box " + speedBox + " holds at most 10000 characters. The text was not entered.";

QString notANumber(const QString& speed)
{
    return "The box " + speedBox + " must hold a number, not \u201C" + speed + "\u201D.";
}

QString outOfRange(const QString& speed)
{
    return "The number \u201C" + speed + "\u201D in the box " + speedBox +
           " is too large or too small.";
}

} // namespace

class LauncherWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    // Qt keeps every window it has in a list, out of a leak checker's sight: count them instead.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void opensInItsFirstState();
    void controlsSitAtTheirPlaces_data();
    void controlsSitAtTheirPlaces();
    void resizingMovesNothing();
    void rocketPassesOverTheHeadingAndTheSpeedBoxCoversItsLabel();
    void rocketAboveTheWindowIsOutOfSight();
    void tabSkipsTheDisabledAndTheHidden();
    void rocketIsDrawnPixelForPixel();
    void rocketIsDrawnAtTheNearestPixel_data();
    void rocketIsDrawnAtTheNearestPixel();

    void controlsAreAnnouncedByNameAndRole_data();
    void controlsAreAnnouncedByNameAndRole();
    void announcementsFollowTheWindowState();
    void screenReadersFindTheFrameTheSpeedBoxsLabelAndPromptAndEsc();
    void screenReadersReadAndEditTheSpeedBoxsText();
    void everyTextQuestionOfTheSpeedBoxIsAnswered_data();
    void everyTextQuestionOfTheSpeedBoxIsAnswered();
    void textQuestionsAnswerForTheCaretWhereverItIs();
    void keyboardAloneRunsTheProgramFromStartToEnd();

    void startOpensTheSpeedEntry();
    void typingAfterStartReplacesTheZero();
    void escapeRunsStartWherever();
    void escapeIsAKeyPressThatScreenReadersHear();
    void escapeInAnotherWindowIsThatWindows();

    void flightTakesExactSteps_data();
    void flightTakesExactSteps();
    void flightAfterAFinishedFlightTakesOneStep();
    void flightAtSpeedZeroWaitsForASpeed();
    void startDuringAFlightPutsTheRocketBack();
    void launchDuringAFlightNestsAndBothEnd();
    void thousandLaunchClicksDuringAFlightAreHeld();
    void negativeSpeedFliesDown();
    void fractionsOfATwipAccumulate();
    void tooSmallASpeedLeavesTheRocket();
    void flightIsPaintedAtTheDisplaysPace();
    void everyFrameShownIsTheWindowDrawnAfresh();

    void everyEditEnablesLaunch();

    void flightIsHeardAsItStartsAndOnceOutOfSight();
    void heldRocketIsHeardFlyingOnceItMoves();
    void nestedFlightIsHeardOnce();
    void startDuringAFlightIsHeardAsTheLaunchPad();
    void failedFlightIsNotHeardFlying();
    void flightAfterOneStoppedInSightIsHeardFlying();
    void startDuringALaunchOutOfSightIsHeardOnThePadOnly();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void announcementsAreQtsOwnEvents();
#else
    void announcementsAreNotificationsOfTheFrame();
#endif

    void badSpeedIsReportedAndTheWindowGoesOn_data();
    void badSpeedIsReportedAndTheWindowGoesOn();
    void badSpeedMidFlightStopsEveryFlightWithOneReport_data();
    void badSpeedMidFlightStopsEveryFlightWithOneReport();
    void positionBeyondTheRangeIsReported_data();
    void positionBeyondTheRangeIsReported();
    void textBeyondTheLongestIsRefusedWhole_data();
    void textBeyondTheLongestIsRefusedWhole();
    void pasteIsWeighedBeforeTheBoxTakesIt_data();
    void pasteIsWeighedBeforeTheBoxTakesIt();
    void inputMethodsTextIsWeighedInPlaceOfWhatItReplaces();
    void refusedPasteLeavesTheFlightFlying();

    void failureMessageBlocksNothing();
    void dismissedMessageGivesTheSpeedBoxTheFocus_data();
    void dismissedMessageGivesTheSpeedBoxTheFocus();
    void refusedEditIsToldBesideTheBox();
    void everyRefusedEditIsHeard();
    void endingWhileTheMessageIsShownEndsAtOnce_data();
    void endingWhileTheMessageIsShownEndsAtOnce();

    void quitEndsInEveryState_data();
    void quitEndsInEveryState();
    void closingTheWindowDuringAFlightEndsIt();
};

// A screen reader reads a line of text run by run of its attributes: the box's text is one run.
void LauncherWindowTest::screenReadersReadAndEditTheSpeedBoxsText()
{
    Launcher launcher;
    Launcher::click(launcher.cmdStart());
    launcher.typeSpeed("150");
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(launcher.txtSpeed());
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text && box->editableTextInterface());
    QCOMPARE(text->characterCount(), 3);
    for (const int offset : {0, 2}) {
        int start = -1;
        int end = -1;
        QVERIFY(text->attributes(offset, &start, &end).isEmpty());
        QCOMPARE(std::pair(start, end), std::pair(0, 3));
    }
    QCOMPARE(text->text(1, 3), "50");

    text->setSelection(0, 1, 3);
    QCOMPARE(launcher.txtSpeed()->selectedText(), "50");
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    box->editableTextInterface()->replaceText(1, 3, "00");
    QCOMPARE(launcher.txtSpeed()->text(), "100");
    // An edit by a screen reader is held to the box's limit as the person's are.
    box->setText(QAccessible::Value, QString(TextBox::longestText + 1, u'9'));
    QCOMPARE(launcher.txtSpeed()->text(), "100");
    QCOMPARE(box->text(QAccessible::Value), "100");
}

namespace {

// Ends the test program if the code under test does not return within the time: a question that
// loops for ever holds the one thread that could fail the test.
class Deadline
{
public:
    explicit Deadline(std::chrono::seconds seconds)
        : watch([this, seconds] {
              std::unique_lock lock(mutex);
              if (!met.wait_for(lock, seconds, [this] { return done; })) {
                  std::fputs("FAIL: a question to the speed box did not return\n", stderr);
                  std::abort();
              }
          })
    {
    }
    ~Deadline()
    {
        {
            const std::scoped_lock lock(mutex);
            done = true;
        }
        met.notify_one();
        watch.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex;
    std::condition_variable met;
    bool done = false;
    std::thread watch;
};

using Item = std::tuple<QString, int, int>; // the text, its start and end
const Item noItem{"", -1, -1};
// The boundary, the offset, and the items before, at and after it.
using KnownAnswer = std::tuple<QAccessible::TextBoundaryType, int, Item, Item, Item>;
using KnownAnswers = QList<KnownAnswer>;

} // namespace

void LauncherWindowTest::everyTextQuestionOfTheSpeedBoxIsAnswered_data()
{
    QTest::addColumn<QString>("text");
    // Some answers worth knowing by heart.
    QTest::addColumn<KnownAnswers>("answers");
    using enum QAccessible::TextBoundaryType;
    QTest::newRow("15") << "15"
                        << KnownAnswers{
                               {WordBoundary, 0, noItem, Item{"15", 0, 2}, noItem},
                               {WordBoundary, 2, Item{"15", 0, 2}, noItem, noItem},
                               {LineBoundary, 2, noItem, Item{"15", 0, 2}, noItem},
                               {CharBoundary, 2, Item{"5", 1, 2}, noItem, noItem},
                               {SentenceBoundary, 1, noItem, Item{"15", 0, 2}, noItem},
                           };
    QTest::newRow("150") << "150"
                         << KnownAnswers{
                                {CharBoundary, 1, Item{"1", 0, 1}, Item{"5", 1, 2},
                                 Item{"0", 2, 3}},
                                {NoBoundary, 3, noItem, Item{"150", 0, 3}, noItem},
                            };
    QTest::newRow("words")
        << "1, 5 x. Zwei"
        << KnownAnswers{
               {WordBoundary, 1, Item{"1", 0, 1}, Item{", ", 1, 3}, Item{"5", 3, 4}},
               {WordBoundary, 12, Item{"Zwei", 8, 12}, noItem, noItem},
               {SentenceBoundary, 3, noItem, Item{"1, 5 x. ", 0, 8}, Item{"Zwei", 8, 12}},
           };
    QTest::newRow("a rocket beyond the basic plane")
        << QString::fromUtf8("\U0001F680 1")
        << KnownAnswers{
               {CharBoundary, 1, noItem, Item{QString::fromUtf8("\U0001F680"), 0, 2},
                Item{" ", 2, 3}},
           };
    QTest::newRow("empty") << ""
                           << KnownAnswers{
                                  {WordBoundary, 0, noItem, noItem, noItem},
                                  {NoBoundary, 0, noItem, noItem, noItem},
                              };
}

// A screen reader asks for the character, word, sentence or line before, at and after the caret
// wherever it is, the end of the text included, where Qt's own answer never comes.
void LauncherWindowTest::everyTextQuestionOfTheSpeedBoxIsAnswered()
{
    QFETCH(const QString, text);
    QFETCH(const KnownAnswers, answers);
    const Launcher launcher;
    Launcher::click(launcher.cmdStart());
    launcher.txtSpeed()->setText(text);
    QAccessibleTextInterface* box =
        QAccessible::queryAccessibleInterface(launcher.txtSpeed())->textInterface();
    const auto length = static_cast<int>(text.size());
    const auto ask = [box](QString (QAccessibleTextInterface::*question)(
                               int, QAccessible::TextBoundaryType, int*, int*) const,
                           int offset, QAccessible::TextBoundaryType boundary) {
        int start = -2;
        int end = -2;
        const QString answer = (box->*question)(offset, boundary, &start, &end);
        return Item{answer, start, end};
    };
    const std::array questions{&QAccessibleTextInterface::textBeforeOffset,
                               &QAccessibleTextInterface::textAtOffset,
                               &QAccessibleTextInterface::textAfterOffset};
    const Deadline deadline(std::chrono::seconds(10));

    for (int start = 0; start <= length; ++start)
        for (int end = start; end <= length; ++end)
            QCOMPARE(box->text(start, end), text.mid(start, end - start));
    // No character lies outside the text, its end but the caret's place.
    QCOMPARE(box->characterRect(-1), QRect());
    QCOMPARE(box->characterRect(length + 1), QRect());
    for (const auto boundary :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary})
        for (int offset = -1; offset <= length + 1; ++offset)
            for (const auto question : questions) {
                // An item of the text, or none.
                const auto [answer, start, end] = ask(question, offset, boundary);
                if (answer.isEmpty())
                    QCOMPARE(std::pair(start, end), std::pair(-1, -1));
                else
                    QVERIFY2(0 <= start && start < end && end <= length &&
                                 answer == text.mid(start, end - start),
                             qPrintable(QString("%1 at %2: \"%3\" %4-%5")
                                            .arg(boundary)
                                            .arg(offset)
                                            .arg(answer)
                                            .arg(start)
                                            .arg(end)));
            }
    for (const auto& [boundary, offset, before, at, after] : answers) {
        const QByteArray where = QByteArray::number(boundary) + " at " + QByteArray::number(offset);
        QVERIFY2(ask(questions[0], offset, boundary) == before, where + ": before");
        QVERIFY2(ask(questions[1], offset, boundary) == at, where + ": at");
        QVERIFY2(ask(questions[2], offset, boundary) == after, where + ": after");
    }
}

// Where a person types, the caret sits inside the text or at its end: a screen reader asks for
// the item at the caret (-2) or at the end (-1), for part of the text, and for the caret's place.
void LauncherWindowTest::textQuestionsAnswerForTheCaretWhereverItIs()
{
    const Launcher launcher;
    Launcher::click(launcher.cmdStart());
    launcher.txtSpeed()->setText("150");
    launcher.txtSpeed()->setCursorPosition(1);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(launcher.txtSpeed());
    QAccessibleTextInterface* text = box->textInterface();
    const auto at = [text](int offset, QAccessible::TextBoundaryType boundary) {
        int start = -2;
        int end = -2;
        const QString answer = text->textAtOffset(offset, boundary, &start, &end);
        return Item{answer, start, end};
    };
    QCOMPARE(at(-2, QAccessible::CharBoundary), (Item{"5", 1, 2}));
    QCOMPARE(at(-1, QAccessible::CharBoundary), noItem);
    QCOMPARE(at(-1, QAccessible::LineBoundary), (Item{"150", 0, 3}));
    int start = -2;
    int end = -2;
    QCOMPARE(text->textBeforeOffset(-2, QAccessible::CharBoundary, &start, &end), "1");
    QCOMPARE(std::pair(start, end), std::pair(0, 1));
    QCOMPARE(text->textBeforeOffset(-1, QAccessible::CharBoundary, &start, &end), "0");
    QCOMPARE(std::pair(start, end), std::pair(2, 3));

    QCOMPARE(text->text(0, 2), "15");
    QCOMPARE(text->text(1, 2), "5");
    QCOMPARE(text->text(2, 1), "");

    // The caret at the end, where it is while typing: a line as high as the characters', just
    // after the last of them, inside the box.
    const QRect last = text->characterRect(2);
    const QRect caret = text->characterRect(3);
    QVERIFY2(!last.isEmpty(), qPrintable(QString("%1 %2").arg(last.width()).arg(last.height())));
    QCOMPARE(caret.width(), 0);
    QCOMPARE(caret.left(), last.left() + last.width());
    QCOMPARE(std::pair(caret.top(), caret.height()), std::pair(last.top(), last.height()));
    const QRect boxOnScreen(launcher.txtSpeed()->mapToGlobal(QPoint(0, 0)),
                            launcher.txtSpeed()->size());
    QVERIFY(boxOnScreen.contains(caret.topLeft()));
}

void LauncherWindowTest::opensInItsFirstState()
{
    const Launcher launcher;
    QCOMPARE(launcher.window().windowTitle(), "Form1");
    QCOMPARE(launcher.window().size(), clientAreaPixels());
    QCOMPARE(launcher.lblPrompt()->text(), "Rocket Launcher (apparently)");
    QCOMPARE(launcher.control<QLabel>("Label1")->text(), "Speed");
    QCOMPARE(launcher.rocketTop(), float(definedControl("imgRocket").top));
    QVERIFY(launcher.txtSpeed()->isHidden());
    QVERIFY(launcher.txtSpeed()->text().isEmpty());
    QVERIFY(launcher.cmdStart()->isEnabled());
    QVERIFY(!launcher.cmdLaunch()->isEnabled());
    QVERIFY(launcher.cmdQuit()->isEnabled());
    QCOMPARE(launcher.window().focusWidget(), launcher.cmdStart());

    const QLabel* rocket = launcher.control<QLabel>("imgRocket");
    QCOMPARE(rocket->pixmap().size(), QImage(definedText("imgRocket")).size());
    QVERIFY(!rocket->pixmap().hasAlphaChannel());
    QVERIFY(!launcher.window().windowIcon().isNull());
}

void LauncherWindowTest::controlsSitAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    for (const ControlDefinition& control : form1Definition().controls) {
        const QString name = QString::fromUtf8(control.name.data(), qsizetype(control.name.size()));
        QTest::newRow(qPrintable(name)) << name << pixelsOf(control.name);
    }
}

void LauncherWindowTest::controlsSitAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    const Launcher launcher;
    QCOMPARE(launcher.control(qPrintable(name))->geometry(), pixels);
}

void LauncherWindowTest::resizingMovesNothing()
{
    const Launcher launcher;
    std::vector<std::pair<QWidget*, QRect>> before;
    for (QWidget* child : launcher.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before.emplace_back(child, child->geometry());
    QCOMPARE(before.size(), form1Definition().controls.size());

    launcher.window().resize(640, 480);
    QCoreApplication::processEvents();
    for (const auto& [child, geometry] : before)
        QCOMPARE(child->geometry(), geometry);
}

void LauncherWindowTest::rocketPassesOverTheHeadingAndTheSpeedBoxCoversItsLabel()
{
    Launcher launcher;
    launcher.host.image("imgRocket").setTop(300); // 20 pixels down: inside the heading's area
    const int rocketsRightEdge = pixelsOf("imgRocket").right();
    QCOMPARE(launcher.window().childAt(rocketsRightEdge, 30), launcher.imgRocket());
    QCOMPARE(launcher.window().childAt(rocketsRightEdge + 1, 30), launcher.lblPrompt());

    // The label's last row is the box's first.
    const QPoint boxOverLabel(pixelsOf("Label1").center().x(), pixelsOf("txtSpeed").top());
    QCOMPARE(launcher.window().childAt(boxOverLabel), launcher.control("Label1"));
    Launcher::click(launcher.cmdStart());
    QCOMPARE(launcher.window().childAt(boxOverLabel), launcher.txtSpeed());
    QCOMPARE(launcher.window().childAt(boxOverLabel - QPoint(0, 1)), launcher.control("Label1"));
}

void LauncherWindowTest::rocketAboveTheWindowIsOutOfSight()
{
    Launcher launcher;
    Image rocket = launcher.host.image("imgRocket");
    const int height = definedControl("imgRocket").height;
    rocket.setTop(float(twipsPerPixel - height)); // its last row in the window
    QVERIFY(!launcher.imgRocket()->visibleRegion().isEmpty());
    rocket.setTop(float(-height));
    QVERIFY(launcher.imgRocket()->visibleRegion().isEmpty());
}

void LauncherWindowTest::tabSkipsTheDisabledAndTheHidden()
{
    const Launcher launcher;
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    QCOMPARE(QApplication::focusWidget(), launcher.cmdStart());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.cmdQuit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.cmdStart());
}

// At 200% the control draws the picture's 2x sibling, at 100% the picture itself: pixel for
// pixel either way, neither enlarged nor shrunk. The suite runs at both scales; SCALE_UNDER_TEST
// says which, so that a run whose scale factor never reached Qt fails instead of passing at 100%.
void LauncherWindowTest::rocketIsDrawnPixelForPixel()
{
    const Launcher launcher;
    const qreal scale = launcher.window().devicePixelRatio();
    QCOMPARE(scale, qEnvironmentVariable("SCALE_UNDER_TEST", "1").toDouble());
    const QImage picture =
        QImage(scale == 2 ? ASSETS_DIR "/rocket@2x.png" : ASSETS_DIR "/rocket.png")
            .convertToFormat(QImage::Format_RGB888);
    QCOMPARE(picture.size(), QImage(ASSETS_DIR "/rocket.png").size() * scale);

    const QImage drawn = launcher.window().grab().toImage().convertToFormat(QImage::Format_RGB888);
    QCOMPARE(drawn.copy(QRect(pixelsOf("imgRocket").topLeft() * scale, picture.size())), picture);
}

// 15 twips make a pixel: a top between two pixels is drawn at the nearer one, above the window too.
void LauncherWindowTest::rocketIsDrawnAtTheNearestPixel_data()
{
    QTest::addColumn<float>("top");
    QTest::addColumn<int>("row");
    QTest::newRow("3000, a whole pixel") << 3000.0f << 200;
    QTest::newRow("3007, less than half a pixel on") << 3007.0f << 200;
    QTest::newRow("3008, more than half a pixel on") << 3008.0f << 201;
    QTest::newRow("3022.4") << 3022.4f << 201;
    QTest::newRow("3023") << 3023.0f << 202;
    QTest::newRow("-22, above the window") << -22.0f << -1;
    QTest::newRow("-23") << -23.0f << -2;
}

void LauncherWindowTest::rocketIsDrawnAtTheNearestPixel()
{
    QFETCH(float, top);
    QFETCH(int, row);
    Launcher launcher;
    launcher.host.image("imgRocket").setTop(top);
    QCOMPARE(launcher.rocketTop(), top);
    QCOMPARE(launcher.imgRocket()->y(), row);
}

void LauncherWindowTest::controlsAreAnnouncedByNameAndRole_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    // Labels and buttons by their captions, the speed box by its label's.
    QTest::newRow("heading") << "lblPrompt" << QAccessible::StaticText << definedText("lblPrompt");
    QTest::newRow("speed label") << "Label1" << QAccessible::StaticText << definedText("Label1");
    QTest::newRow("speed box") << "txtSpeed" << QAccessible::EditableText
                               << labelCaptionOf("txtSpeed");
    QTest::newRow("Start") << "cmdStart" << QAccessible::Button << definedText("cmdStart");
    QTest::newRow("Launch") << "cmdLaunch" << QAccessible::Button << definedText("cmdLaunch");
    QTest::newRow("Quit") << "cmdQuit" << QAccessible::Button << definedText("cmdQuit");
    QTest::newRow("rocket") << "imgRocket" << QAccessible::Graphic << "Rocket";
}

void LauncherWindowTest::controlsAreAnnouncedByNameAndRole()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    const Launcher launcher;
    QAccessibleInterface* announced =
        QAccessible::queryAccessibleInterface(launcher.control(qPrintable(control)));
    QVERIFY(announced);
    QCOMPARE(announced->role(), role);
    QCOMPARE(announced->text(QAccessible::Name), accessibleName);
}

void LauncherWindowTest::announcementsFollowTheWindowState()
{
    Launcher launcher;
    const auto announced = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(launcher.control(name));
    };
    QVERIFY(announced("txtSpeed")->state().invisible);
    QVERIFY(announced("cmdLaunch")->state().disabled);
    QVERIFY(!announced("cmdStart")->state().disabled);

    Launcher::click(launcher.cmdStart());
    QCOMPARE(announced("lblPrompt")->text(QAccessible::Name), "Enter speed then press Launch");
    QVERIFY(!announced("txtSpeed")->state().invisible);
    QCOMPARE(announced("txtSpeed")->text(QAccessible::Value), "0");
    QVERIFY(!announced("cmdLaunch")->state().disabled);
}

void LauncherWindowTest::screenReadersFindTheFrameTheSpeedBoxsLabelAndPromptAndEsc()
{
    Launcher launcher;
    const auto announced = [&](const char* name) {
        return QAccessible::queryAccessibleInterface(launcher.control(name));
    };
    QCOMPARE(QAccessible::queryAccessibleInterface(&launcher.window())->role(),
             QAccessible::Window);

    using Related = QPair<QAccessibleInterface*, QAccessible::Relation>;
    const QList<Related> speedBoxLabel{{announced("Label1"), QAccessible::Label}};
    QCOMPARE(announced("txtSpeed")->relations(QAccessible::Label), speedBoxLabel);
    QCOMPARE(announced("txtSpeed")->text(QAccessible::Description), definedText("lblPrompt"));
    Launcher::click(launcher.cmdStart());
    QCOMPARE(announced("txtSpeed")->text(QAccessible::Description),
             "Enter speed then press Launch");

    QAccessibleActionInterface* start = announced("cmdStart")->actionInterface();
    QCOMPARE(start->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QKeySequence(Qt::Key_Escape).toString()});
}

// Tab to move, Space to press the button in focus, Esc for Start: no mouse from the first window
// to the end of the program.
void LauncherWindowTest::keyboardAloneRunsTheProgramFromStartToEnd()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };

    press(Qt::Key_Space); // on Start, which has the focus first
    QCOMPARE(launcher.rocketTop(), 3000.0f);
    QCOMPARE(QApplication::focusWidget(), launcher.txtSpeed());
    QTest::keyClicks(QApplication::focusWidget(), "8000"); // over the "0" Start put there
    QCOMPARE(launcher.txtSpeed()->text(), "8000");

    launcher.tabTo(launcher.cmdLaunch());
    QCOMPARE(QApplication::focusWidget(), launcher.cmdLaunch());
    press(Qt::Key_Space);
    QCOMPARE(launcher.rocketTop(), -13000.0f);

    press(Qt::Key_Escape);
    QCOMPARE(launcher.rocketTop(), 3000.0f);
    QCOMPARE(QApplication::focusWidget(), launcher.txtSpeed());

    launcher.tabTo(launcher.cmdQuit());
    QCOMPARE(QApplication::focusWidget(), launcher.cmdQuit());
    press(Qt::Key_Space);
    QVERIFY(launcher.host.hasEnded());
    QVERIFY(launcher.reports.isEmpty());
}

void LauncherWindowTest::startOpensTheSpeedEntry()
{
    Launcher launcher;
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));

    Launcher::click(launcher.cmdStart());
    QCOMPARE(launcher.rocketTop(), 3000.0f);
    QCOMPARE(launcher.imgRocket()->y(), 200);
    QCOMPARE(launcher.lblPrompt()->text(), "Enter speed then press Launch");
    QCOMPARE(launcher.window().windowTitle(), "Form1");
    QVERIFY(launcher.txtSpeed()->isVisible());
    QCOMPARE(launcher.txtSpeed()->text(), "0");
    QVERIFY(launcher.cmdLaunch()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), launcher.txtSpeed());

    // The order of tabbing now runs through the speed box and Launch.
    QTest::keyClick(launcher.txtSpeed(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.cmdStart());
    QTest::keyClick(launcher.cmdStart(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), launcher.cmdLaunch());
}

namespace {

// The rocket's top 50 ms into the flight that the launch starts, read from inside the flight; a
// speed typed then carries the rocket out of sight from wherever it is, and the flight ends. A
// flight that ends first leaves the reading undone: 0.
template <typename Launch> float topDuringTheFlight(Launcher& launcher, Launch launch)
{
    float top = 0;
    const QObject reading; // the reading goes with it, undone or not
    QTimer::singleShot(50, &reading, [&] {
        top = launcher.rocketTop();
        launcher.typeSpeed("100000");
    });
    launch();
    return top;
}

} // namespace

// Start selects the "0" it puts in the box, so that what is typed next replaces it: typed after
// it, "-100" would make "0-100", no number.
void LauncherWindowTest::typingAfterStartReplacesTheZero()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    const QSignalSpy changes(launcher.txtSpeed(), &QLineEdit::textChanged);

    Launcher::click(launcher.cmdStart());
    QCOMPARE(changes.count(), 1); // Start set the "0", and its Change ran
    QCOMPARE(launcher.txtSpeed()->selectedText(), "0");
    QTest::keyClicks(QApplication::focusWidget(), "-100");
    QCOMPARE(launcher.txtSpeed()->text(), "-100");

    const float topAfterAWhile =
        topDuringTheFlight(launcher, [&] { Launcher::click(launcher.cmdLaunch()); });
    QVERIFY2(topAfterAWhile > 3000.0f, qPrintable(QString::number(topAfterAWhile)));
    QVERIFY(launcher.reports.isEmpty());

    // Esc with the focus in the box, where Start's focus move is no move: the "0" is selected too.
    launcher.typeSpeed("250");
    QTest::keyClick(launcher.txtSpeed(), Qt::Key_Escape);
    QCOMPARE(launcher.txtSpeed()->selectedText(), "0");
}

void LauncherWindowTest::escapeRunsStartWherever()
{
    Launcher launcher;
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(launcher.rocketTop(), 3000.0f);
    QCOMPARE(QApplication::focusWidget(), launcher.txtSpeed());

    launcher.typeSpeed("250");
    QTest::keyClick(launcher.txtSpeed(), Qt::Key_Escape);
    QCOMPARE(launcher.txtSpeed()->text(), "0");

    // Enter in the speed box leaves the speed alone.
    launcher.typeSpeed("250");
    QTest::keyClick(launcher.txtSpeed(), Qt::Key_Return);
    QCOMPARE(launcher.txtSpeed()->text(), "250");
    QCOMPARE(launcher.rocketTop(), 3000.0f);
}

namespace {

// What a screen reader's bridge in the program sees of the keys: the key presses that reach the
// application, as Qt's own bridge sees them, from a filter of the application's.
struct KeyPressesHeard : QObject
{
    QList<int> keys;

    KeyPressesHeard() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && event->spontaneous())
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

} // namespace

// A shortcut would take Esc before a screen reader hears it, and its speech would go on.
void LauncherWindowTest::escapeIsAKeyPressThatScreenReadersHear()
{
    Launcher launcher;
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    const KeyPressesHeard heard;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // on Start
    QCOMPARE(launcher.rocketTop(), 3000.0f);
    QTest::keyClick(launcher.txtSpeed(), Qt::Key_Escape);
    QTest::keyClick(launcher.cmdLaunch(), Qt::Key_Escape);
    QCOMPARE(heard.keys, QList<int>(3, Qt::Key_Escape));
    QCOMPARE(launcher.announcements, QStringList(3, "The rocket is on the launch pad"));
    QCOMPARE(QApplication::focusWidget(), launcher.txtSpeed());
}

void LauncherWindowTest::flightTakesExactSteps_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<float>("finalTop");
    QTest::newRow("100: 81 steps") << "100" << -5100.0f;
    QTest::newRow("250: 33 steps") << "250" << -5250.0f;
    QTest::newRow("8000: two steps") << "8000" << -13000.0f;
    QTest::newRow("leading blanks and a sign") << "  +250 " << -5250.0f;
    QTest::newRow("exponent") << "2.5e2" << -5250.0f;
    QTest::newRow("one giant step") << "1e6" << 3000.0f - 1e6f;
    // Half a twip past the limit after the first step: the flight ends there, a step short of
    // what a limit a twip further out would give.
    QTest::newRow("8000.5: one step, just past the limit") << "8000.5" << -5000.5f;
    // Whole twips a step would give 81 steps of 100; the quarter twips kept give 80.
    QTest::newRow("100.25: fractions of a twip kept") << "100.25" << -5020.0f;
}

void LauncherWindowTest::flightTakesExactSteps()
{
    QFETCH(QString, speed);
    QFETCH(float, finalTop);
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.fly(speed);
    QCOMPARE(launcher.rocketTop(), finalTop);
    QVERIFY(launcher.reports.isEmpty());
    QVERIFY(launcher.cmdLaunch()->isEnabled());
}

namespace {

// Where a flight at a whole speed from the launch position ends: at the first top past the limit,
// as the worked examples count it (100: 81 steps).
float endOfAFlightAt(float speed)
{
    float top = launchPosition;
    do
        top -= speed;
    while (top >= topLimit);
    return top;
}

} // namespace

void LauncherWindowTest::flightAfterAFinishedFlightTakesOneStep()
{
    Launcher launcher;
    launcher.fly("100");
    QCOMPARE(launcher.rocketTop(), endOfAFlightAt(100));
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.rocketTop(), endOfAFlightAt(100) - 100);
}

void LauncherWindowTest::flightAtSpeedZeroWaitsForASpeed()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    bool stillAtLaunchPosition = false;
    launcher.duringFlight(
        [&] {
            stillAtLaunchPosition = launcher.rocketTop() == 3000.0f;
            launcher.typeSpeed("100");
        },
        50);
    launcher.fly("0");
    QVERIFY(stillAtLaunchPosition);
    QCOMPARE(launcher.rocketTop(), endOfAFlightAt(100));
}

void LauncherWindowTest::startDuringAFlightPutsTheRocketBack()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    float topBeforeStart = 0;
    float topAfterStart = 0;
    QString speedAfterStart;
    QWidget* focusAfterStart = nullptr;
    launcher.duringFlight([&] {
        topBeforeStart = launcher.rocketTop();
        Launcher::click(launcher.cmdStart());
        launcher.duringFlight(
            [&] {
                topAfterStart = launcher.rocketTop();
                speedAfterStart = launcher.txtSpeed()->text();
                focusAfterStart = launcher.window().focusWidget();
                launcher.typeSpeed("250");
            },
            20);
    });
    launcher.fly("100");
    QVERIFY(topBeforeStart < 3000.0f);
    QCOMPARE(topAfterStart, 3000.0f);
    QCOMPARE(speedAfterStart, "0");
    QCOMPARE(focusAfterStart, launcher.txtSpeed());
    QCOMPARE(launcher.rocketTop(), endOfAFlightAt(250));
}

void LauncherWindowTest::launchDuringAFlightNestsAndBothEnd()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    float topAfterTheInnerFlight = 0;
    launcher.duringFlight([&] {
        Launcher::click(launcher.cmdLaunch()); // returns once the inner flight has ended
        topAfterTheInnerFlight = launcher.rocketTop();
    });
    launcher.fly("100");
    QCOMPARE(topAfterTheInnerFlight, endOfAFlightAt(100));
    QCOMPARE(launcher.rocketTop(),
             endOfAFlightAt(100)); // the outer flight took no step after the inner one
}

void LauncherWindowTest::thousandLaunchClicksDuringAFlightAreHeld()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    // Each click comes from inside the innermost flight's pump, so each would nest one deeper.
    // Every click has a timer of its own: Qt never fires a timer inside its own handler.
    int clicks = 0;
    std::function<void()> clickLaunch = [&] {
        if (++clicks < 1000)
            launcher.duringFlight(clickLaunch);
        else
            launcher.typeSpeed("100");
        Launcher::click(launcher.cmdLaunch());
    };
    launcher.duringFlight(clickLaunch);
    launcher.fly("0");
    QCOMPARE(clicks, 1000);
    QVERIFY(launcher.rocketTop() < topLimit);
    QVERIFY(launcher.reports.isEmpty());
    QVERIFY(launcher.window().isVisible());
}

namespace {

const QString onThePad = "The rocket is on the launch pad";
const QString flying = "The rocket is flying";
const QString outOfSight = "The rocket is out of sight";

} // namespace

void LauncherWindowTest::flightIsHeardAsItStartsAndOnceOutOfSight()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.fly("100");
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, outOfSight}));
    // From out of sight the rocket moves on, where no one sees it: nothing to hear.
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, outOfSight}));
}

void LauncherWindowTest::heldRocketIsHeardFlyingOnceItMoves()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    QStringList whileHeld;
    launcher.duringFlight(
        [&] {
            whileHeld = launcher.announcements;
            launcher.typeSpeed("100");
        },
        50);
    launcher.fly("0");
    QCOMPARE(whileHeld, QStringList{onThePad});
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, outOfSight}));
}

void LauncherWindowTest::nestedFlightIsHeardOnce()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.duringFlight([&] { Launcher::click(launcher.cmdLaunch()); });
    launcher.fly("100");
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, outOfSight}));
}

void LauncherWindowTest::startDuringAFlightIsHeardAsTheLaunchPad()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    QStringList whileBackOnThePad;
    launcher.duringFlight([&] {
        Launcher::click(launcher.cmdStart());
        launcher.duringFlight(
            [&] {
                whileBackOnThePad = launcher.announcements;
                launcher.typeSpeed("250");
            },
            20);
    });
    launcher.fly("100");
    // Start's jump back to the pad is no motion; the rocket rests there at speed 0.
    QCOMPARE(whileBackOnThePad, QStringList({onThePad, flying, onThePad}));
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, onThePad, flying, outOfSight}));
}

void LauncherWindowTest::failedFlightIsNotHeardFlying()
{
    Launcher launcher;
    launcher.fly("abc");
    QCOMPARE(launcher.announcements, QStringList{onThePad});
}

// A bad speed stops the flight while the rocket is moving in sight: the next flight starts anew.
void LauncherWindowTest::flightAfterOneStoppedInSightIsHeardFlying()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.duringFlight([&] { launcher.typeSpeed("abc"); });
    launcher.fly("1");
    QCOMPARE(launcher.reports.size(), 1);
    QVERIFY(launcher.rocketTop() < 3000.0f);
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying}));
    launcher.fly("100");
    QCOMPARE(launcher.announcements, QStringList({onThePad, flying, onThePad, flying, outOfSight}));
}

// Launch again from out of sight, then Start: the rocket jumps back into sight, and rests there.
void LauncherWindowTest::startDuringALaunchOutOfSightIsHeardOnThePadOnly()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.fly("100");
    QStringList whileOnThePad;
    launcher.duringFlight([&] {
        Launcher::click(launcher.cmdStart());
        launcher.duringFlight(
            [&] {
                whileOnThePad = launcher.announcements;
                launcher.typeSpeed("250");
            },
            20);
    });
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(whileOnThePad, QStringList({onThePad, flying, outOfSight, onThePad}));
    QCOMPARE(launcher.announcements,
             QStringList({onThePad, flying, outOfSight, onThePad, flying, outOfSight}));
}

// What reaches a screen reader: each message a notification among the frame's children after its
// controls, the latest the one that shows.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Qt 6.8 has an announcement of its own, which the frame sends; it keeps no children for it.
void LauncherWindowTest::announcementsAreQtsOwnEvents()
{
    const Launcher launcher;
    auto* frame =
        dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&launcher.window()));
    QVERIFY(frame);
    const int controls = frame->childCount();
    static QList<std::pair<QObject*, QString>> heard; // the handler is a plain function
    heard.clear();
    const QAccessible::UpdateHandler previous =
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Announcement)
                heard.append({event->object(),
                              static_cast<QAccessibleAnnouncementEvent*>(event)->message()});
        });
    frame->announce("first");
    frame->announce("second");
    QAccessible::installUpdateHandler(previous);
    const QList<std::pair<QObject*, QString>> expected{{&launcher.window(), "first"},
                                                       {&launcher.window(), "second"}};
    QCOMPARE(heard, expected);
    QCOMPARE(frame->childCount(), controls);
}
#else
void LauncherWindowTest::announcementsAreNotificationsOfTheFrame()
{
    const Launcher launcher;
    auto* frame =
        dynamic_cast<FormAccessible*>(QAccessible::queryAccessibleInterface(&launcher.window()));
    QVERIFY(frame);
    const int controls = frame->childCount();
    frame->announce("first");
    frame->announce("second");
    QCOMPARE(frame->childCount(), controls + 2);
    QAccessibleInterface* first = frame->child(controls);
    QAccessibleInterface* second = frame->child(controls + 1);
    QVERIFY(first && second);
    QVERIFY(!frame->child(controls + 2));
    QCOMPARE(first->role(), QAccessible::Notification);
    QCOMPARE(first->text(QAccessible::Name), "first");
    QCOMPARE(second->text(QAccessible::Name), "second");
    QCOMPARE(frame->indexOfChild(second), controls + 1);
    QCOMPARE(second->parent(), frame);
    QVERIFY(first->state().invisible);
    QVERIFY(!second->state().invisible);

    frame->announce("first"); // a message said again is its own notification again
    QCOMPARE(frame->childCount(), controls + 2);
    QVERIFY(!first->state().invisible);
    QVERIFY(second->state().invisible);
}
#endif

void LauncherWindowTest::negativeSpeedFliesDown()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    const float topAfterAWhile = topDuringTheFlight(launcher, [&] { launcher.fly("-7.5"); });
    QVERIFY(topAfterAWhile > 3000.0f);
    QVERIFY(launcher.rocketTop() < topLimit);
}

void LauncherWindowTest::fractionsOfATwipAccumulate()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    // Downwards: upwards, half a twip a step would end the flight by itself in about as long as
    // the wait, and a machine under load would let it end first.
    const float topAfterAWhile = topDuringTheFlight(launcher, [&] { launcher.fly("-0.5"); });
    QVERIFY(topAfterAWhile > 3000.0f);
    QCOMPARE(topAfterAWhile, std::floor(topAfterAWhile * 2) / 2); // whole half twips, none lost
}

void LauncherWindowTest::tooSmallASpeedLeavesTheRocket()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    QCOMPARE(topDuringTheFlight(launcher, [&] { launcher.fly("0.0001"); }), 3000.0f);
}

namespace {

// Counts the paints of the window itself: one for each frame that uncovers some of it.
class WindowPaints : public QObject
{
public:
    explicit WindowPaints(QWidget& window) : window(window) { window.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget& window;
};

} // namespace

// The steps run back to back, each reading the top as the last one set it, yet the window is
// painted only when the screen can show a frame, at most once a refresh, and the rocket's last
// place is on the screen as the flight ends.
void LauncherWindowTest::flightIsPaintedAtTheDisplaysPace()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    Launcher::click(launcher.cmdStart());
    launcher.typeSpeed("1"); // 8001 steps, a new pixel row every 15
    QTest::qWait(50);        // Start's paints are done
    float topSeenFromThePump = 0;
    launcher.duringFlight([&] { topSeenFromThePump = launcher.rocketTop(); }, 2);
    const WindowPaints paints(launcher.window());
    QElapsedTimer flight;
    flight.start();
    Launcher::click(launcher.cmdLaunch());
    const double refreshes =
        static_cast<double>(flight.elapsed()) * launcher.window().screen()->refreshRate() / 1000;

    QCOMPARE(launcher.rocketTop(), endOfAFlightAt(1));
    // Beyond the frames: Launch pressed and released, drawn over the window, and the last frame.
    QVERIFY2(paints.count <= refreshes + 4,
             qPrintable(QString("%1 paints in %2 refreshes").arg(paints.count).arg(refreshes)));
    QVERIFY2(topSeenFromThePump < 3000 && topSeenFromThePump > endOfAFlightAt(1) &&
                 topSeenFromThePump == std::round(topSeenFromThePump),
             qPrintable(QString::number(topSeenFromThePump)));
    // On the offscreen platform the screen holds what the window last flushed. At 200% Qt 6.4
    // grabs only its top left, its size in pixels at 100%.
    QWidget& window = launcher.window();
    QCOMPARE(launcher.imgRocket()->y(), std::lround(endOfAFlightAt(1) / 15));
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
    QCOMPARE(onScreen, window.grab().toImage().copy(QRect(QPoint(), onScreen.size())));
}

// However many steps a frame leaves out, at every step the screen shows the rocket's column as the
// window draws it afresh with the rocket where its control is, which is where a screen reader
// reads it: nothing stale beneath or above it, and no place the screen has not columnShown yet.
void LauncherWindowTest::everyFrameShownIsTheWindowDrawnAfresh()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    Launcher::click(launcher.cmdStart());
    launcher.typeSpeed("20"); // 401 steps, each held a millisecond: frames in them on any machine
    QTest::qWait(50);
    QWidget& window = launcher.window();
    const qreal scale = window.devicePixelRatio();
    const QRect column(pixelsOf("imgRocket").x(), 0, pixelsOf("imgRocket").width(),
                       window.height());
    const QRect columnShown(column.topLeft() * scale, column.size() * scale);
    QStringList differing;
    std::set<int> rowsShown;
    // At each step's pump, before it handles anything: the frames of the steps before it. Only
    // the rocket's column is drawn afresh, so that a busy machine still flies it in good time.
    const QMetaObject::Connection pumps = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
            const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage();
            const QRect compared =
                columnShown & onScreen.rect(); // at 200% Qt 6.4 grabs the top left
            const QImage afresh = window.grab(column).toImage();
            if (onScreen.copy(compared) != afresh.copy(compared.translated(-columnShown.topLeft())))
                differing << QString::number(launcher.rocketTop());
            rowsShown.insert(launcher.imgRocket()->y());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    Launcher::click(launcher.cmdLaunch());
    QObject::disconnect(pumps);
    QVERIFY2(differing.isEmpty(),
             qPrintable("other than columnShown at the tops " + differing.join(", ")));
    QVERIFY2(rowsShown.size() > 3, "the flight showed too few frames to tell");
}

void LauncherWindowTest::everyEditEnablesLaunch()
{
    Launcher launcher;
    QVERIFY(!launcher.cmdLaunch()->isEnabled());
    Launcher::click(launcher.cmdStart());
    QLineEdit* box = launcher.txtSpeed();
    const auto edits = std::vector<std::function<void()>>{
        [&] { QTest::keyClicks(box, "7"); }, // over the "0" Start put there, selected
        [&] { QTest::keyClicks(box, "5"); },
        [&] { QTest::keyClick(box, Qt::Key_Backspace); },
        [&] { QTest::keyClick(box, Qt::Key_Backspace); }, // now empty
        [&] {
            QApplication::clipboard()->setText("42");
            QTest::keySequence(box, QKeySequence::Paste);
        },
    };
    for (const auto& edit : edits) {
        launcher.cmdLaunch()->setEnabled(false);
        edit();
        QVERIFY(launcher.cmdLaunch()->isEnabled());
    }

    launcher.typeSpeed("");
    QVERIFY(launcher.txtSpeed()->text().isEmpty());
    QVERIFY(launcher.cmdLaunch()->isEnabled());
}

void LauncherWindowTest::badSpeedIsReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("report");
    // clang-format off
    QTest::newRow("empty") << "" << noSpeed;
    QTest::newRow("blanks") << "   " << noSpeed;
    QTest::newRow("letters") << "abc" << notANumber("abc");
    QTest::newRow("too large") << "1e999" << outOfRange("1e999");
    QTest::newRow("too small") << "1e-999" << outOfRange("1e-999");
    QTest::newRow("nan") << "nan" << notANumber("nan");
    QTest::newRow("infinity") << "-inf" << notANumber("-inf");
    QTest::newRow("hexadecimal") << "0x10" << notANumber("0x10");
    QTest::newRow("comma in the C locale") << "1,5" << notANumber("1,5");
    QTest::newRow("control character") << "1\t2" << notANumber("1\uFFFD2");
    QTest::newRow("long") << QString(100, u'x') << notANumber(QString(39, u'x') + u'\u2026');
    // clang-format on
}

void LauncherWindowTest::badSpeedIsReportedAndTheWindowGoesOn()
{
    QFETCH(QString, speed);
    QFETCH(QString, report);
    Launcher launcher;
    Launcher::click(launcher.cmdStart());
    launcher.pasteSpeed(speed);
    QCOMPARE(launcher.txtSpeed()->text(), speed);
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.reports, QStringList{report});
    QCOMPARE(launcher.rocketTop(), 3000.0f); // no step was taken on the bad text
    QVERIFY(launcher.window().isVisible());
    QVERIFY(!launcher.host.hasEnded());

    launcher.fly("8000");
    QCOMPARE(launcher.rocketTop(), -13000.0f);
    QCOMPARE(launcher.reports.size(), 1);
}

void LauncherWindowTest::badSpeedMidFlightStopsEveryFlightWithOneReport_data()
{
    QTest::addColumn<QString>("speedAfterTheFailure");
    QTest::newRow("the speed stays bad") << "";
    // Typed before the outer flight takes its next step, which it must not take all the same.
    QTest::newRow("a good speed before the outer flight's next step") << "100";
}

void LauncherWindowTest::badSpeedMidFlightStopsEveryFlightWithOneReport()
{
    QFETCH(QString, speedAfterTheFailure);
    Launcher launcher;
    const Watchdog watchdog(launcher);
    int reportsWhileFlying = -1;
    launcher.duringFlight([&] {
        Launcher::click(launcher.cmdLaunch()); // a second flight, nested in the first
        reportsWhileFlying = static_cast<int>(launcher.reports.size());
        if (!speedAfterTheFailure.isEmpty())
            launcher.typeSpeed(speedAfterTheFailure);
    });
    launcher.duringFlight([&] { launcher.typeSpeed("1x"); }, 50);
    launcher.fly("0");
    QCOMPARE(reportsWhileFlying, 0); // not reported inside the outer flight's pump
    QCOMPARE(launcher.reports, QStringList{notANumber("1x")});
    QCOMPARE(launcher.rocketTop(), 3000.0f);

    launcher.typeSpeed("8000");
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.rocketTop(), -13000.0f);
}

void LauncherWindowTest::positionBeyondTheRangeIsReported_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<float>("lastTop"); // where the rocket stays: the step beyond is not taken
    QTest::addColumn<QString>("report");
    const QString below =
        "The rocket cannot go more than 100000000 twips below the top of the window. "
        "This step would take it %1 twips below.";
    const QString above =
        "The rocket cannot go more than 100000000 twips above the top of the window. "
        "This step would take it %1 twips above.";
    // clang-format off
    QTest::newRow("far below at once") << "-1e300" << 3000.0f << below.arg("1e+300");
    QTest::newRow("a hundred twips too far") << "-99997100" << 3000.0f << below.arg("100000100");
    QTest::newRow("a tenth of a twip too far") << "-99997000.1" << 3000.0f << below.arg("100000000.1");
    QTest::newRow("after a few steps down") << "-3e7" << 90003000.0f << below.arg("120003000");
    QTest::newRow("far above at once") << "1e9" << 3000.0f << above.arg("999997000");
    // clang-format on
}

void LauncherWindowTest::positionBeyondTheRangeIsReported()
{
    QFETCH(QString, speed);
    QFETCH(float, lastTop);
    QFETCH(QString, report);
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.fly(speed);
    QCOMPARE(launcher.reports, QStringList{report});
    QCOMPARE(launcher.rocketTop(), lastTop);
}

// Whatever puts it there, typing or pasting, no text beyond the longest a box holds gets in: the
// edit is refused whole, the box keeps what it had, and the person is told.
void LauncherWindowTest::textBeyondTheLongestIsRefusedWhole_data()
{
    QTest::addColumn<QString>("before"); // selected, so that the edit replaces it
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    const int longest = TextBox::longestText;
    const QString full = QString(longest - 2, u'0') + "15";
    // clang-format off
    QTest::newRow("the longest, pasted") << "0" << full << "" << false;
    QTest::newRow("one more, pasted") << "0" << "0" + full << "" << true;
    QTest::newRow("a megabyte pasted") << "0" << QString(1 << 20, u'9') << "" << true;
    QTest::newRow("a key typed into a full box") << full << "" << "7" << true;
    // clang-format on
}

void LauncherWindowTest::textBeyondTheLongestIsRefusedWhole()
{
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    Launcher launcher;
    Launcher::click(launcher.cmdStart());
    launcher.pasteSpeed(before);
    QLineEdit* box = launcher.txtSpeed();
    const QSignalSpy changes(box, &QLineEdit::textChanged);
    if (!pasted.isEmpty()) {
        launcher.pasteSpeed(pasted);
    } else {
        box->end(false);
        QTest::keyClicks(box, typed);
    }
    QCoreApplication::processEvents(); // the refusal is reported once the box has undone the edit

    QCOMPARE(launcher.reports, refused ? QStringList{tooLongAnEdit} : QStringList{});
    QCOMPARE(box->text(), refused ? before : pasted);
    QCOMPARE(changes.count(), refused ? 0 : 1);
}

namespace {

enum class PastePath { keys, shiftInsert, menu, drop, inputMethod };

// Pastes the text by the path, over the box's selection, or for a drop at the box's left edge; or
// has an input method commit it.
void paste(QLineEdit* box, PastePath path, const QString& text)
{
    QApplication::clipboard()->setText(text);
    switch (path) {
    case PastePath::keys:
        QTest::keySequence(box, QKeySequence::Paste);
        break;
    case PastePath::shiftInsert:
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::menu: {
        QContextMenuEvent request(QContextMenuEvent::Mouse, box->rect().center(),
                                  box->mapToGlobal(box->rect().center()));
        QCoreApplication::sendEvent(box, &request);
        auto* menu = box->findChild<QMenu*>("qt_edit_menu");
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto pasteAction = std::ranges::find_if(
            actions, [](const QAction* action) { return action->text().startsWith("&Paste"); });
        QVERIFY(pasteAction != actions.end());
        (*pasteAction)->trigger();
        menu->close();
        break;
    }
    case PastePath::drop: {
        QMimeData dragged;
        dragged.setText(text);
        const QPoint at(1, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    case PastePath::inputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(box, &commit);
        break;
    }
    }
}

} // namespace

// However it comes, a paste beyond the longest text is refused before the box takes any of it, so
// that it costs no more than reading it: the box keeps its text and its selection.
void LauncherWindowTest::pasteIsWeighedBeforeTheBoxTakesIt_data()
{
    QTest::addColumn<PastePath>("path");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("taken"); // none if refused
    const QString family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const QString longest = family.repeated(TextBox::longestText);
    const QString oneLess = family.repeated(TextBox::longestText - 1);
    const QString digits(1 << 20, u'9');
    for (const auto& [path, name] : {std::pair{PastePath::keys, "Ctrl+V"},
                                     {PastePath::shiftInsert, "Shift+Insert"},
                                     {PastePath::menu, "the menu's Paste"},
                                     {PastePath::inputMethod, "an input method's text"}}) {
        QTest::addRow("%s, the longest", name) << path << longest << longest;
        QTest::addRow("%s, one more", name) << path << family + longest << "";
        QTest::addRow("%s, a megabyte", name) << path << digits << "";
    }
    // Beside the "0" the box holds.
    QTest::newRow("a drop, to the longest") << PastePath::drop << oneLess << oneLess + "0";
    QTest::newRow("a drop, one more") << PastePath::drop << longest << "";
    QTest::newRow("a drop, a megabyte") << PastePath::drop << digits << "";
}

void LauncherWindowTest::pasteIsWeighedBeforeTheBoxTakesIt()
{
    QFETCH(PastePath, path);
    QFETCH(QString, pasted);
    QFETCH(QString, taken);
    Launcher launcher;
    Launcher::click(launcher.cmdStart());
    QLineEdit* box = launcher.txtSpeed();
    box->setSelection(1, -1);                             // the "0", selected leftwards
    const QSignalSpy cut(box, &QLineEdit::inputRejected); // by the box: past its maximum length
    paste(box, path, pasted);
    QCoreApplication::processEvents();

    QCOMPARE(launcher.reports, taken.isEmpty() ? QStringList{tooLongAnEdit} : QStringList{});
    QCOMPARE(box->text().size(), taken.isEmpty() ? 1 : taken.size()); // no huge text printed
    QCOMPARE(box->text(), taken.isEmpty() ? "0" : taken);
    QCOMPARE(cut.count(), 0);
    if (taken.isEmpty()) {
        QCOMPARE(box->selectedText(), "0");
        QCOMPARE(box->cursorPosition(), 0);
    }
}

// An input method that corrects the letter before the caret, in a full box.
void LauncherWindowTest::inputMethodsTextIsWeighedInPlaceOfWhatItReplaces()
{
    Launcher launcher;
    Launcher::click(launcher.cmdStart());
    const QString full = QString(TextBox::longestText - 1, u'1') + "a";
    launcher.pasteSpeed(full);
    QLineEdit* box = launcher.txtSpeed();
    for (const char* correction : {"bc", "b"}) {
        QInputMethodEvent commit;
        commit.setCommitString(correction, -1, 1);
        QCoreApplication::sendEvent(box, &commit);
    }
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), full.chopped(1) + "b");
    QCOMPARE(launcher.reports.size(), 1); // for "bc"
}

void LauncherWindowTest::refusedPasteLeavesTheFlightFlying()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    float topAfterThePaste = 0;
    launcher.duringFlight(
        [&] {
            launcher.pasteSpeed(QString(1 << 20, u'9'));
            launcher.duringFlight(
                [&] {
                    topAfterThePaste = launcher.rocketTop();
                    launcher.typeSpeed("8000");
                },
                20);
        },
        20);
    launcher.fly("-0.5");
    QVERIFY(topAfterThePaste > 3000.0f);
    QCOMPARE(launcher.reports.size(), 1);
    QVERIFY(launcher.rocketTop() < topLimit);
}

namespace {

// The message the host shows when no test collects its reports; none if none is shown.
QMessageBox* shownMessage(const Launcher& launcher)
{
    for (QMessageBox* box : launcher.window().findChildren<QMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

} // namespace

// Esc in the speed box's context menu is the menu's: it closes it and leaves the rocket where the
// flight left it.
void LauncherWindowTest::escapeInAnotherWindowIsThatWindows()
{
    Launcher launcher;
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    launcher.fly("8000");
    launcher.announcements.clear();

    QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(5, 5),
                             launcher.txtSpeed()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(launcher.txtSpeed(), &opened);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(launcher.rocketTop(), -13000.0f);
    QCOMPARE(launcher.announcements, QStringList{});
    QCOMPARE(launcher.txtSpeed()->text(), "8000");
}

void LauncherWindowTest::failureMessageBlocksNothing()
{
    Launcher launcher;
    launcher.host.setFailureReporter({});
    launcher.fly("abc");
    QMessageBox* message = shownMessage(launcher);
    QVERIFY(message);
    QCOMPARE(message->icon(), QMessageBox::Critical);
    QCOMPARE(message->text(), notANumber("abc"));
    QCOMPARE(message->windowTitle(), "Form1");
    QVERIFY(!message->isModal());
    QVERIFY(!QApplication::activeModalWidget());

    // The form goes on while the message is shown; a second failure takes the first one's place.
    launcher.fly("8000");
    QCOMPARE(launcher.rocketTop(), -13000.0f);
    launcher.fly("");
    QMessageBox* second = shownMessage(launcher);
    QVERIFY(second);
    QCOMPARE(second->text(), noSpeed);
    QCOMPARE(launcher.window().findChildren<QMessageBox*>().size(), 1);
}

void LauncherWindowTest::dismissedMessageGivesTheSpeedBoxTheFocus_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("textAfter");
    // clang-format off
    QTest::newRow("a speed that is no number, at Launch") << "1x" << "1x";
    // clang-format on
}

void LauncherWindowTest::dismissedMessageGivesTheSpeedBoxTheFocus()
{
    QFETCH(QString, pasted);
    QFETCH(QString, textAfter);
    Launcher launcher;
    launcher.host.setFailureReporter({});
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    Launcher::click(launcher.cmdStart());
    launcher.pasteSpeed(pasted);
    if (launcher.txtSpeed()->text() == pasted)
        Launcher::click(launcher.cmdLaunch());
    QTRY_VERIFY(shownMessage(launcher));
    QMessageBox* message = shownMessage(launcher);
    QCOMPARE(message->icon(), QMessageBox::Critical);
    launcher.cmdStart()->setFocus(); // wherever the focus was, it goes to the box

    Launcher::click(message->button(QMessageBox::Ok));
    QVERIFY(!shownMessage(launcher));
    QTRY_COMPARE(QApplication::focusWidget(), launcher.txtSpeed());
    QCOMPARE(launcher.txtSpeed()->text(), textAfter);
    QCOMPARE(launcher.txtSpeed()->selectedText(), textAfter);
}

// Typing on past the limit, as a person who does not look: each key refused costs nothing, and
// the typing goes on where it went.
void LauncherWindowTest::refusedEditIsToldBesideTheBox()
{
    QLocale::setDefault(QLocale(QLocale::English));
    Launcher launcher;
    launcher.host.setFailureReporter({});
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    Launcher::click(launcher.cmdStart());
    QLineEdit* box = launcher.txtSpeed();
    const QString held = QString(TextBox::longestText - 1, u'1');
    launcher.pasteSpeed(held);
    launcher.announcements.clear();

    QTest::keyClicks(box, "12 34");
    QCoreApplication::processEvents(); // the refusal is told once the box has undone the edit
    QCOMPARE(box->text(), held + "1");
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(box->cursorPosition(), TextBox::longestText);
    QCOMPARE(QApplication::topLevelWidgets().size(), 2); // the form and the tip, no message
    const QString& why = tooLongAnEdit;
    const auto* tip = launcher.window().findChild<QLabel*>("refusalNotice");
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->text(), why);
    // Just below the box, moved left as far as the screen needs.
    const QPoint belowTheBox = box->mapToGlobal(QPoint(0, box->height()));
    const QRect screen = box->screen()->availableGeometry();
    QCOMPARE(tip->y(), belowTheBox.y());
    QCOMPARE(tip->x(),
             std::max(screen.left(), std::min(belowTheBox.x(), screen.right() + 1 - tip->width())));
    // Heard for each key refused, "2", " ", "3" and "4".
    QCOMPARE(launcher.announcements, QStringList(4, why));

    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), held);
    QVERIFY(!tip->isVisible()); // the box changed: what it says is past
    QTest::keyClicks(box, "2");
    QCOMPARE(box->text(), held + "2");

    // A refused paste over a selection leaves the selection as it was.
    box->selectAll();
    launcher.pasteSpeed(QString(TextBox::longestText + 1, u'9'));
    QCoreApplication::processEvents();
    QCOMPARE(box->text(), held + "2");
    QCOMPARE(box->selectedText(), held + "2");

    QVERIFY(tip->isVisible());
    QLocale::setDefault(QLocale::c());
}

// The same refusal again, or one after the box changed, is heard again: a refused key heard as no
// refusal would sound typed.
void LauncherWindowTest::everyRefusedEditIsHeard()
{
    QLocale::setDefault(QLocale(QLocale::English));
    Launcher launcher;
    launcher.host.setFailureReporter({});
    launcher.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&launcher.window()));
    Launcher::click(launcher.cmdStart());
    const QString& why = tooLongAnEdit;
    const QString tooLong(TextBox::longestText + 1, u'9');
    launcher.announcements.clear();

    launcher.pasteSpeed(tooLong);
    QCoreApplication::processEvents(); // the refusal is told once the box has undone the edit
    launcher.pasteSpeed(tooLong);
    QCoreApplication::processEvents();
    QCOMPARE(launcher.announcements, QStringList(2, why));

    launcher.typeSpeed("5");
    launcher.pasteSpeed(tooLong);
    QCoreApplication::processEvents();
    QCOMPARE(launcher.txtSpeed()->text(), "5");
    QCOMPARE(launcher.announcements, QStringList(3, why));
    QLocale::setDefault(QLocale::c());
}

void LauncherWindowTest::endingWhileTheMessageIsShownEndsAtOnce_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("Quit") << false;
    QTest::newRow("closing the window") << true;
}

void LauncherWindowTest::endingWhileTheMessageIsShownEndsAtOnce()
{
    QFETCH(bool, byClosing);
    Launcher launcher;
    launcher.host.setFailureReporter({});
    launcher.fly("abc");
    QVERIFY(shownMessage(launcher));
    if (byClosing)
        launcher.window().close();
    else
        Launcher::click(launcher.cmdQuit());
    QVERIFY(launcher.host.hasEnded());
    QVERIFY(!launcher.window().isVisible());
    QVERIFY(!shownMessage(launcher));
}

void LauncherWindowTest::quitEndsInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("before Start") << "";
    QTest::newRow("after a flight") << "100";
    QTest::newRow("during a flight") << "0";
    QTest::newRow("during nested flights") << "0 nested";
}

void LauncherWindowTest::quitEndsInEveryState()
{
    QFETCH(QString, state);
    Launcher launcher;
    const Watchdog watchdog(launcher);
    if (state == "0 nested")
        launcher.duringFlight([&] { Launcher::click(launcher.cmdLaunch()); });
    if (state.startsWith("0"))
        launcher.duringFlight([&] { Launcher::click(launcher.cmdQuit()); }, 20);
    if (!state.isEmpty())
        launcher.fly(state.section(' ', 0, 0));
    if (!launcher.host.hasEnded())
        Launcher::click(launcher.cmdQuit());

    QVERIFY(launcher.host.hasEnded());
    QVERIFY(!launcher.window().isVisible());
    QVERIFY(launcher.reports.isEmpty());
    // Once ended, no procedure runs any more.
    const float top = launcher.rocketTop();
    launcher.txtSpeed()->setText("100");
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.rocketTop(), top);
}

void LauncherWindowTest::closingTheWindowDuringAFlightEndsIt()
{
    Launcher launcher;
    const Watchdog watchdog(launcher);
    launcher.duringFlight([&] { launcher.window().close(); }, 20);
    launcher.fly("0");
    QVERIFY(launcher.host.hasEnded());
    QVERIFY(!launcher.window().isVisible());
}

QTEST_MAIN(LauncherWindowTest)
#include "test_launcher_window.moc"
