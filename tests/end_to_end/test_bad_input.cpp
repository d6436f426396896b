// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_script.h"
#include "launcher_screen.h"
#include "state_wait.h"
#include "x_session.h"

#include <QLocale>
#include <QTest>

using namespace std::chrono_literals;

namespace {

enum class Entry { Typed, Pasted };

const QString cLocale = "C";
const QString commaLocale = "de_DE.UTF-8";

// The failure messages as the user of a locale reads them: in German in the German one.
struct Messages
{
    QString noSpeed;
    QString notANumber; // of the text %1, as quoted
    QString outOfRange;
    QString runDown;
};

// They name the box as it is seen and heard: by its label's caption, the same in every language.
const QString speedLabel = labelCaptionOf("txtSpeed");

const Messages english{
    .noSpeed = "The box \u201C" + speedLabel + "\u201D must hold a number, but none was entered.",
    .notANumber = "The box \u201C" + speedLabel + "\u201D must hold a number, not \u201C%1\u201D.",
    .outOfRange = "The number \u201C%1\u201D in the box \u201C" + speedLabel +
                  "\u201D is too large or too small.",
    // Numbers as the box reads them back, with no group separator.
    .runDown = "The rocket cannot go more than 100000000 twips below the top of the window. This "
               "step would take it 120003000 twips below.",
};
const Messages german{
    .noSpeed = "Das Feld \u201E" + speedLabel +
               "\u201C muss eine Zahl enthalten, es wurde aber keine eingegeben.",
    .notANumber =
        "Das Feld \u201E" + speedLabel + "\u201C muss eine Zahl enthalten, nicht \u201E%1\u201C.",
    .outOfRange = "Die Eingabe \u201E%1\u201C im Feld \u201E" + speedLabel +
                  "\u201C ist als Zahl zu gro\u00DF oder zu klein.",
    .runDown = "Die Rakete kann nicht mehr als 100000000 Twips unter den oberen Rand des Fensters "
               "gelangen. Dieser Schritt br\u00E4chte sie 120003000 Twips darunter.",
};
// With French quotation marks and the no-break spaces inside them.
const Messages french{
    .noSpeed = "Le champ \u00AB\u00A0" + speedLabel +
               "\u00A0\u00BB doit contenir un nombre, mais aucun n\u2019a \u00E9t\u00E9 saisi.",
    .notANumber = "Le champ \u00AB\u00A0" + speedLabel +
                  "\u00A0\u00BB doit contenir un nombre, pas \u00AB\u00A0%1\u00A0\u00BB.",
    .outOfRange = "La saisie \u00AB\u00A0%1\u00A0\u00BB du champ \u00AB\u00A0" + speedLabel +
                  "\u00A0\u00BB est un nombre trop grand ou trop petit.",
    .runDown = "La fus\u00E9e ne peut pas descendre \u00E0 plus de 100000000 twips sous le haut de "
               "la fen\u00EAtre. Ce pas l\u2019am\u00E8nerait \u00E0 120003000 twips en dessous.",
};

const QString noMessage; // the flight goes on normally

constexpr QPoint besideTheForm{320, 0};

// Whether the text went in: a paste can fail, typing cannot.
bool enter(RunningProgram& program, const QString& text, Entry entry)
{
    if (entry == Entry::Pasted)
        return program.paste(text);
    program.key("ctrl+a");
    if (text.isEmpty())
        program.key("BackSpace");
    else
        program.type(text);
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Entry)

class BadInputTest : public QObject
{
    Q_OBJECT

private slots:
    void endsInAFlightOrTheMessage_data();
    void endsInAFlightOrTheMessage();

private:
    static bool endsAsExpected(RunningProgram& program, const QString& message,
                               bool rocketStaysPut);
};

void BadInputTest::endsInAFlightOrTheMessage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("message");

    const QString controlCharacters = "1\t2\u0001\u007F\n3";
    for (const QString& locale : {cLocale, commaLocale}) {
        const auto row = [&locale](const char* name) -> QTestData& {
            return QTest::addRow("%s, %s", qPrintable(locale), name);
        };
        const bool inGerman = locale == commaLocale;
        const Messages& messages = inGerman ? german : english;
        const auto notANumber = [&messages](const QString& quoted) {
            return messages.notANumber.arg(quoted);
        };
        const auto outOfRange = [&messages](const QString& quoted) {
            return messages.outOfRange.arg(quoted);
        };
        // clang-format off
        row("empty") << locale << "" << Entry::Typed << messages.noSpeed;
        row("blanks only") << locale << "   " << Entry::Typed << messages.noSpeed;
        row("letters") << locale << "abc" << Entry::Typed << notANumber("abc");
        row("1e999") << locale << "1e999" << Entry::Typed << outOfRange("1e999");
        row("-1e999") << locale << "-1e999" << Entry::Typed << outOfRange("-1e999");
        row("nan") << locale << "nan" << Entry::Typed << notANumber("nan");
        row("inf") << locale << "inf" << Entry::Typed << notANumber("inf");
        row("0x10") << locale << "0x10" << Entry::Typed << notANumber("0x10");
        row("1,5") << locale << "1,5" << Entry::Typed << (inGerman ? noMessage : notANumber("1,5"));
        row("1.5") << locale << "1.5" << Entry::Typed << noMessage;
        row("1.000,5") << locale << "1.000,5" << Entry::Typed << (inGerman ? noMessage : notANumber("1.000,5"));
        if (inGerman)
            row("-1.000") << locale << "-1.000" << Entry::Typed
                          << "Die Eingabe \u201E-1.000\u201C im Feld \u201E" + speedLabel + "\u201C l\u00E4sst sich als "
                             "\u201E-1000\u201C oder als \u201E-1,000\u201C lesen: Geben Sie eine der beiden "
                             "Schreibweisen ein.";
        row("control characters") << locale << controlCharacters << Entry::Pasted
                                  << notANumber("1\uFFFD2\uFFFD\uFFFD\uFFFD3");
        // A digit reads the same in every locale, of whichever script it is.
        row("Arabic-Indic digits") << locale << "\u0661\u0662" << Entry::Pasted << noMessage;
        row("fullwidth digits") << locale << "\uFF11\uFF12" << Entry::Pasted << noMessage;
        row("digits of two scripts") << locale << "1\u0662" << Entry::Pasted << notANumber("1\u0662");
        // Four steps down take the rocket past the positions a control accepts.
        row("running down past the range") << locale << "-3e7" << Entry::Typed << messages.runDown;
    }
    // In French, as a French user reads it.
    const QString frenchLocale = "fr_FR.UTF-8";
    QTest::addRow("%s, empty", qPrintable(frenchLocale))
        << frenchLocale << "" << Entry::Typed << french.noSpeed;
    QTest::addRow("%s, letters", qPrintable(frenchLocale))
        << frenchLocale << "abc" << Entry::Typed << french.notANumber.arg("abc");
    QTest::addRow("%s, 1e999", qPrintable(frenchLocale))
        << frenchLocale << "1e999" << Entry::Typed << french.outOfRange.arg("1e999");
    QTest::addRow("%s, running down past the range", qPrintable(frenchLocale))
        << frenchLocale << "-3e7" << Entry::Typed << french.runDown;
    // In the locale's own digits, as its messages write numbers (pasted: xdotool types only what
    // its own locale encodes).
    const QString arabicLocale = "ar_EG.UTF-8";
    QTest::addRow("%s, Arabic-Indic digits", qPrintable(arabicLocale))
        << arabicLocale << "\u0661\u0660\u0660" << Entry::Pasted << noMessage;
    QTest::addRow("%s, its decimal separator", qPrintable(arabicLocale))
        << arabicLocale << "\u0663\u066B\u0665" << Entry::Pasted << noMessage;
    // clang-format on
}

void BadInputTest::endsInAFlightOrTheMessage()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Entry, entry);
    QFETCH(QString, message);
    // No step is taken on a bad speed; a run past the range leaves the rocket where it could go.
    const bool rocketStaysPut = !message.isEmpty() && message != english.runDown &&
                                message != german.runDown && message != french.runDown;
    // The language follows the locale, as no other is asked for.
    RunningProgram program(ROCKET_LAUNCHER, {"LC_ALL=" + locale, "LANG=" + locale, "LANGUAGE="});
    QVERIFY(program.hasWindow());

    // Entered before a flight.
    QVERIFY(startShowsTheSpeedEntry(program));
    QVERIFY(enter(program, text, entry));
    program.click(launchButton);
    QVERIFY(endsAsExpected(program, message, rocketStaysPut));

    // Pasted during a flight at speed 0, whole at once, so that no part of it is ever the speed.
    QVERIFY(startShowsTheSpeedEntry(program));
    program.click(launchButton);
    program.click(speedBox.center()); // the click on Launch took the focus
    QVERIFY(program.paste(text));
    QVERIFY(endsAsExpected(program, message, rocketStaysPut));

    // The window goes on as before.
    QVERIFY(startShowsTheSpeedEntry(program));
    program.key("ctrl+a");
    program.type("8000");
    program.click(launchButton);
    QTRY_VERIFY_WITH_TIMEOUT(rocketColumnIsEmpty(program.screenshot()), stateWaitMs);
    QVERIFY(!program.otherWindow());
    program.click(quitButton);
    QCOMPARE(program.exitCode(10s), 0);
}

// Either the flight runs its course, up and out of the window, with no message; or the message
// opens over the window, says what went wrong, and goes with Return.
bool BadInputTest::endsAsExpected(RunningProgram& program, const QString& message,
                                  bool rocketStaysPut)
{
    if (message.isEmpty()) {
        if (!QTest::qWaitFor([&] { return rocketColumnIsEmpty(program.screenshot()); }, 60000)) {
            qWarning("the flight did not leave the window");
            return false;
        }
        if (program.otherWindow()) {
            qWarning("a message opened during the flight");
            return false;
        }
        return true;
    }

    std::optional<QString> box;
    if (!QTest::qWaitFor([&] { return (box = program.otherWindow()).has_value(); }, stateWaitMs)) {
        qWarning("no message opened");
        return false;
    }
    program.move(*box, besideTheForm); // so that the form can be seen whole beside it
    const QImage expected = messageAsShown(message);
    if (!QTest::qWaitFor([&] { return RunningProgram::screenshotOf(*box) == expected; },
                         stateWaitMs)) {
        RunningProgram::screenshotOf(*box).save("message-shown.png");
        expected.save("message-expected.png");
        qWarning("the message is not \"%s\" (see message-shown.png)",
                 qPrintable(message.left(200)));
        return false;
    }
    // The form may paint its last step only once the message is up, on a slow machine.
    const auto formAsExpected = [&] {
        const QImage form = program.screenshot();
        return rocketStaysPut ? rocketTopIn(form) == launchPositionRow : rocketColumnIsEmpty(form);
    };
    if (!QTest::qWaitFor(formAsExpected, stateWaitMs)) {
        program.screenshot().save("form-under-message.png");
        qWarning("the rocket moved on a bad speed, or stayed where it cannot be "
                 "(form-under-message.png)");
        return false;
    }
    if (!program.dismiss(*box)) {
        qWarning("the message did not go with Return");
        return false;
    }
    return program.isRunning();
}

QTEST_MAIN(BadInputTest)
#include "test_bad_input.moc"
