// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "flight_bounds.h"
#include "form1_layout.h"
#include "launcher.h"
#include "numbers/number_conversion.h"
#include "platform/program_identity.h"
#include "reporting/messages.h"
#include "reporting/translations.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>

#include <string>

namespace {

// The program as a user of the locale runs it: the translations loaded as the program loads them,
// Qt's own included.
struct LauncherIn
{
    // Sets the default locale for as long as it lives. It is a member type and not a line in the
    // constructor's body because the members after it are built before that body runs.
    struct Locale
    {
        explicit Locale(const QString& name)
        {
            QLocale::setDefault(QLocale(name));
            identifyProgram();
        }
        // Goes back to the C locale, not to whatever was the default before, so the next data row
        // starts from a known state even when a failed check has returned early from the test.
        ~Locale() { QLocale::setDefault(QLocale::c()); }
        // A copy's destructor would put the C locale back while the original was still in use.
        Locale(const Locale&) = delete;
        Locale& operator=(const Locale&) = delete;
    };

    explicit LauncherIn(const QString& locale) : locale(locale) {}

    // Members are built in the order they are declared and destroyed in reverse. The locale has to
    // stay first, then the translations, then the launcher: moved up, the launcher would be built
    // under the C locale, and its window would outlive the translations.
    Locale locale;
    Translations translations;
    Launcher launcher;
};

const QString german = "de_DE";
const QString french = "fr_FR";

QString inGermanQuotes(const QString& text)
{
    return u'\u201E' + text + u'\u201C';
}

// With the no-break spaces French sets inside them.
QString inFrenchQuotes(const QString& text)
{
    return QStringLiteral("\u00AB\u00A0") + text + QStringLiteral("\u00A0\u00BB");
}

} // namespace

// Qt Test runs each slot once for every row of its _data partner. A row builds its own LauncherIn
// and so starts with a fresh window; numbersInMessagesReadBack needs no window and sets the
// default locale by itself.
class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void failuresAreReportedInTheLanguage_data();
    void failuresAreReportedInTheLanguage();
    void refusedEditIsToldInTheLanguage_data();
    void refusedEditIsToldInTheLanguage();
    void flightIsHeardInTheLanguage_data();
    void flightIsHeardInTheLanguage();
    void everyTextOfTheFormIsTranslated_data();
    void everyTextOfTheFormIsTranslated();
    void readsTheLocalesNumbers_data();
    void readsTheLocalesNumbers();
    void numbersInMessagesReadBack_data();
    void numbersInMessagesReadBack();
    void speedBoxMenuIsQtsOwn_data();
    void speedBoxMenuIsQtsOwn();
    void fixedCaptionsStayAsTheyAre_data();
    void fixedCaptionsStayAsTheyAre();
};

// Each names the box as people see and hear it: by its label's caption, the same in every language.
void LanguagesTest::failuresAreReportedInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("report");
    // The box's name in quotes, not a speed, although a column of that name holds what is pasted.
    // The two variables differ in their quotation marks alone, as the caption is not translated.
    const QString speed = inGermanQuotes(labelCaptionOf("txtSpeed"));
    const QString vitesse = inFrenchQuotes(labelCaptionOf("txtSpeed"));
    // clang-format off
    QTest::newRow("de, empty") << german << ""
        << "Das Feld " + speed + " muss eine Zahl enthalten, es wurde aber keine eingegeben.";
    QTest::newRow("de, letters") << german << "abc"
        << "Das Feld " + speed + " muss eine Zahl enthalten, nicht " + inGermanQuotes("abc") + ".";
    // A long entry is cut to 40 characters in the message: of the 100 pasted, 39 and an ellipsis.
    QTest::newRow("de, long") << german << QString(100, u'x')
        << "Das Feld " + speed + " muss eine Zahl enthalten, nicht " + inGermanQuotes(QString(39, u'x') + u'\u2026') + ".";
    // Well formed as a number but beyond a double's largest value, about 1.8e308, so the message
    // differs from the one for letters.
    QTest::newRow("de, too large") << german << "1e999"
        << "Die Eingabe " + inGermanQuotes("1e999") + " im Feld " + speed + " ist als Zahl zu gro\u00DF oder zu klein.";
    // The point may group thousands, giving -1000, or stand for a decimal point, giving -1 with
    // three decimals. The message offers both readings as German writes them, the second as
    // -1,000. With two points, as in the 1.000.000 of readsTheLocalesNumbers, there is no such
    // doubt.
    QTest::newRow("de, a thousand or one") << german << "-1.000"
        << "Die Eingabe " + inGermanQuotes("-1.000") + " im Feld " + speed + " l\u00E4sst sich als " + inGermanQuotes("-1000")
           + " oder als " + inGermanQuotes("-1,000") + " lesen: Geben Sie eine der beiden Schreibweisen ein.";
    QTest::newRow("de, an apostrophe grouping") << german << "1'000"
        << "Die Eingabe " + inGermanQuotes("1'000") + " im Feld " + speed + " trennt Zifferngruppen mit " + inGermanQuotes("'")
           + ", das das Feld nicht liest: Geben Sie sie ohne dieses Zeichen ein.";
    // Numbers as the box reads them back: the decimal comma, no group separator.
    QTest::newRow("de, beyond the range") << german << "-99997000,5"
        << "Die Rakete kann nicht mehr als 100000000 Twips unter den oberen Rand des Fensters "
           "gelangen. Dieser Schritt br\u00E4chte sie 100000000,5 Twips darunter.";
    QTest::newRow("fr, empty") << french << ""
        << "Le champ " + vitesse + " doit contenir un nombre, mais aucun n\u2019a \u00E9t\u00E9 saisi.";
    QTest::newRow("fr, letters") << french << "abc"
        << "Le champ " + vitesse + " doit contenir un nombre, pas " + inFrenchQuotes("abc") + ".";
    QTest::newRow("fr, too large") << french << "1e999"
        << "La saisie " + inFrenchQuotes("1e999") + " du champ " + vitesse + " est un nombre trop grand ou trop petit.";
    // Both readings written without a group separator, as every number in a message is.
    QTest::newRow("fr, a space and a point") << french << "1 000.000"
        << "La saisie " + inFrenchQuotes("1 000.000") + " du champ " + vitesse + " peut se lire " + inFrenchQuotes("1000000")
           + " ou " + inFrenchQuotes("1000,000") + "\u00A0: tapez l\u2019une des deux \u00E9critures.";
    QTest::newRow("fr, an apostrophe grouping") << french << "1'000"
        << "La saisie " + inFrenchQuotes("1'000") + " du champ " + vitesse + " regroupe ses chiffres avec " + inFrenchQuotes("'")
           + ", que le champ ne lit pas\u00A0: tapez-la sans ce signe.";
    // The flight starts at a top of 3000 twips, and a negative speed goes down: 3000 + 99997000.5
    // = 100000000.5, half a twip over the limit.
    QTest::newRow("fr, beyond the range") << french << "-99997000,5"
        << "La fus\u00E9e ne peut pas descendre \u00E0 plus de 100000000 twips sous le haut de la "
           "fen\u00EAtre. Ce pas l\u2019am\u00E8nerait \u00E0 100000000,5 twips en dessous.";
    // Beside 1e300 the 3000 twips of the start position vanish in a double's rounding, so the
    // distance is given as 1e+300. It has no minus sign, since the sentence itself says above.
    QTest::newRow("fr, far above") << french << "1e300"
        << "La fus\u00E9e ne peut pas monter \u00E0 plus de 100000000 twips au-dessus du haut de la "
           "fen\u00EAtre. Ce pas l\u2019am\u00E8nerait \u00E0 1e+300 twips au-dessus.";
    // clang-format on
}

void LanguagesTest::failuresAreReportedInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, speed);
    QFETCH(QString, report);
    LauncherIn user(locale);
    Launcher& launcher = user.launcher;
    // Until Start is clicked the speed box is hidden and Launch is disabled, so the click on
    // Launch below would do nothing.
    Launcher::click(launcher.cmdStart());
    launcher.pasteSpeed(speed);
    Launcher::click(launcher.cmdLaunch());
    // Comparing the whole list also fails the test if the same failure is reported twice.
    QCOMPARE(launcher.reports, QStringList{report});
}

void LanguagesTest::refusedEditIsToldInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("report");
    // The limit is spelled out here as 10000, without the point German would group it with, while
    // the test pastes TextBox::longestText + 1 characters. A change of that constant has to be
    // carried into both rows.
    QTest::newRow("de") << german
                        << "Das Feld " + inGermanQuotes(labelCaptionOf("txtSpeed")) +
                               " fasst h\u00F6chstens 10000 Zeichen. Der Text wurde nicht "
                               "\u00FCbernommen.";
    QTest::newRow("fr") << french
                        << "Le champ " + inFrenchQuotes(labelCaptionOf("txtSpeed")) +
                               " contient au plus 10000 caract\u00E8res. Le texte n\u2019a pas "
                               "\u00E9t\u00E9 saisi.";
}

void LanguagesTest::refusedEditIsToldInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, report);
    LauncherIn user(locale);
    Launcher& launcher = user.launcher;
    Launcher::click(launcher.cmdStart());
    // One character too many, and all of them digits, so that length is the one thing wrong with
    // the text.
    launcher.pasteSpeed(QString(TextBox::longestText + 1, u'1'));
    // The refusal is reported from the event loop once the box has undone the edit, so the list
    // may still be empty here; the macro keeps handling events until it matches or time runs out.
    QTRY_COMPARE(launcher.reports, QStringList{report});
}

void LanguagesTest::flightIsHeardInTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("heard");
    // In the order of the flight: Start puts the rocket on the pad, the first step sets it moving,
    // and the last takes it out of sight.
    QTest::newRow("de") << german
                        << QStringList{"Die Rakete steht auf der Startrampe", "Die Rakete fliegt",
                                       "Die Rakete ist au\u00DFer Sicht"};
    QTest::newRow("fr") << french
                        << QStringList{"La fus\u00E9e est sur le pas de tir",
                                       "La fus\u00E9e est en vol", "La fus\u00E9e est hors de vue"};
}

void LanguagesTest::flightIsHeardInTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, heard);
    LauncherIn user(locale);
    Launcher& launcher = user.launcher;
    const Watchdog watchdog(launcher);
    // At 100 twips a step the flight takes 81 steps, from 3000 to -5100, and is over when the call
    // returns, so the list below is complete.
    launcher.fly("100");
    QCOMPARE(launcher.announcements, heard);
}

void LanguagesTest::everyTextOfTheFormIsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("de") << german;
    QTest::newRow("fr") << french;
}

// What the form gives the host to say, in the language, not in English.
void LanguagesTest::everyTextOfTheFormIsTranslated()
{
    QFETCH(QString, locale);
    const LauncherIn user(locale);
    const FormDefinition& form = form1Definition();
    // The views borrow the characters of the form's definition; no text is copied.
    std::vector<std::string_view> texts;
    for (const ControlDefinition& control : form.controls)
        if (!control.accessibleName.empty())
            texts.push_back(control.accessibleName);
    for (const Announcement& announcement : form.announcements)
        texts.push_back(announcement.text);
    for (const ControlMessage& message : form.messages)
        texts.push_back(message.text);
    // With no texts collected the loop below would check nothing and the test would pass.
    QVERIFY(!texts.empty());
    for (const std::string_view text : texts) {
        // A string view need not end in a null character, so its length is passed along.
        const QString english = QString::fromUtf8(text.data(), qsizetype(text.size()));
        // A text counts as translated if it differs from the English. A translation that happens
        // to be spelled the same would fail too; the text is printed to show which one it was.
        QVERIFY2(translatedFormText(form.name, text) != english, qPrintable(english));
    }
}

void LanguagesTest::readsTheLocalesNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<float>("top"); // after one step from the launch position, past the limit
    // A speed that carries the rocket half a twip past the limit, written as each locale writes it.
    const double halfPastTheLimit = double{launchPosition} - double{topLimit} + 0.5;
    // Without this option the French text would hold a group separator as well; the row is meant
    // to try the decimal comma by itself: 8000,5.
    QLocale ungroupedFrench(french);
    ungroupedFrench.setNumberOptions(QLocale::OmitGroupSeparator);
    // The German locale keeps its grouping, so this row reads 8.000,5, with a group and a decimal
    // comma together.
    QTest::newRow("de, a decimal comma")
        << german << QLocale(german).toString(halfPastTheLimit, 'f', 1) << topLimit - 0.5f;
    // 3000 - 1000000 = -997000, past the limit after a single step.
    QTest::newRow("de, groups") << german << "1.000.000" << launchPosition - 1e6f;
    QTest::newRow("fr, a decimal comma")
        << french << ungroupedFrench.toString(halfPastTheLimit, 'f', 1) << topLimit - 0.5f;
    QTest::newRow("fr, groups") << french << "1\u00A0000\u00A0000" << launchPosition - 1e6f;
}

void LanguagesTest::readsTheLocalesNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, speed);
    QFETCH(float, top);
    LauncherIn user(locale);
    Launcher& launcher = user.launcher;
    launcher.fly(speed);
    QCOMPARE(launcher.rocketTop(), top);
    QCOMPARE(launcher.reports, QStringList{});
}

// A number a message gives is one the person can type back: in the locale's digits and decimal
// point, with no group separator and no exponent of the locale's own, which the box does not read.
void LanguagesTest::numbersInMessagesReadBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("written");
    // clang-format off
    QTest::newRow("en_US") << "en_US" << 100000000.0 << "100000000";
    QTest::newRow("en_US, a fraction") << "en_US" << 100000000.1 << "100000000.1";
    QTest::newRow("en_US, far") << "en_US" << 1e300 << "1e+300";
    // Indian English would group this as 10,00,00,000, not in threes throughout.
    QTest::newRow("en_IN") << "en_IN" << 100000000.0 << "100000000";
    QTest::newRow("de_DE") << "de_DE" << 120003000.5 << "120003000,5";
    QTest::newRow("de_CH") << "de_CH" << 120003000.0 << "120003000";
    QTest::newRow("fr_FR") << "fr_FR" << 120003000.5 << "120003000,5";
    QTest::newRow("fr_FR, far") << "fr_FR" << 1.5e300 << "1,5e+300";
    QTest::newRow("hi_IN") << "hi_IN" << 100000000.0 << "100000000";
    // Arabic-Indic digits with their own decimal separator, U+066B.
    QTest::newRow("ar_EG") << "ar_EG" << 100000000.5 << "\u0661\u0660\u0660\u0660\u0660\u0660\u0660\u0660\u0660\u066B\u0665";
    QTest::newRow("ar_EG, far") << "ar_EG" << 1e300 << "\u0661e+\u0663\u0660\u0660";
    // Persian digits look much like the Arabic-Indic ones but are other code points, from U+06F0
    // on. The e and the plus sign stay as they are in English.
    QTest::newRow("fa_IR, far") << "fa_IR" << 1e300 << "\u06F1e+\u06F3\u06F0\u06F0";
    QTest::newRow("fa_IR, far with a fraction") << "fa_IR" << 2.5e300 << "\u06F2\u066B\u06F5e+\u06F3\u06F0\u06F0";
    // clang-format on
}

void LanguagesTest::numbersInMessagesReadBack()
{
    QFETCH(QString, locale);
    QFETCH(double, number);
    QFETCH(QString, written);
    QLocale::setDefault(QLocale(locale));
    const QString inMessage = numberInMessage(number);
    const ParsedNumber readBack = readNumber(inMessage);
    // A failed QCOMPARE returns from the function at once, so the locale is put back before the
    // first of them; otherwise the rows after a failure would start in this one's locale.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(inMessage, written);
    QCOMPARE(readBack.error, std::nullopt);
    // QCOMPARE lets doubles differ by about one part in 1e12. The tenth in 100000000.1 is one part
    // in 1e9, so losing it would still be noticed.
    QCOMPARE(readBack.value, number);
}

void LanguagesTest::speedBoxMenuIsQtsOwn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("entries");
    // What follows the tab is the shortcut, with its keys named in the language too, Strg for
    // Ctrl. The ampersand marks the letter that picks the entry.
    QTest::newRow("de") << german
                        << QStringList{"&R\u00FCckg\u00E4ngig\tStrg+Z", "Wieder&herstellen\tStrg+Y",
                                       "&Ausschneiden\tStrg+X",         "&Kopieren\tStrg+C",
                                       "Einf&\u00FCgen\tStrg+V",        "L\u00F6schen",
                                       "Alles ausw\u00E4hlen\tStrg+A"};
    QTest::newRow("fr") << french
                        << QStringList{"&Annuler\tCtrl+Z",
                                       "&R\u00E9tablir\tCtrl+Y",
                                       "Co&uper\tCtrl+X",
                                       "Cop&ier\tCtrl+C",
                                       "Co&ller\tCtrl+V",
                                       "Supprimer",
                                       "Tout s\u00E9lectionner\tCtrl+A"};
}

void LanguagesTest::speedBoxMenuIsQtsOwn()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, entries);
    LauncherIn user(locale);
    QLineEdit* box = user.launcher.txtSpeed();
    Launcher::click(user.launcher.cmdStart());
    // Asks for the menu as the keyboard's menu key does. The box is shown by then, thanks to
    // Start, and the menu opens without blocking, so sendEvent returns while it is up.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &request);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList listed;
    // Separators carry no text. Entries that are disabled at the moment, such as an undo with
    // nothing to undo, are listed like the others.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            listed << action->text();
    // Closed before the comparison, which returns on failure and would leave the popup open. The
    // texts are already copied.
    menu->close();
    QCOMPARE(listed, entries);
}

void LanguagesTest::fixedCaptionsStayAsTheyAre_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rocket");
    QTest::addColumn<QString>("cancelKey");
    QTest::newRow("de") << german << "Rakete"
                        << "Esc";
    QTest::newRow("fr") << french << "Fus\u00E9e"
                        << "\u00C9chap";
}

// The captions are the program's own and the same in every language, and so is the name of the
// box that a label names; what only a screen reader says is translated, the keys' names included.
void LanguagesTest::fixedCaptionsStayAsTheyAre()
{
    QFETCH(QString, locale);
    QFETCH(QString, rocket);
    QFETCH(QString, cancelKey);
    LauncherIn user(locale);
    Launcher& launcher = user.launcher;
    QCOMPARE(launcher.window().windowTitle(), "Form1");
    // This has to come before the click on Start, which replaces the heading's caption with the
    // prompt checked after it. Text boxes and images have no caption and are passed over.
    for (const ControlDefinition& control : form1Definition().controls) {
        const std::string name(control.name);
        if (control.kind == ControlKind::Label)
            QCOMPARE(launcher.control<QLabel>(name.c_str())->text(), definedText(control.name));
        else if (control.kind == ControlKind::CommandButton)
            QCOMPARE(launcher.control<QPushButton>(name.c_str())->text(),
                     definedText(control.name));
    }
    Launcher::click(launcher.cmdStart());
    QCOMPARE(launcher.lblPrompt()->text(), "Enter speed then press Launch");

    const auto announced = [&](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control);
    };
    QCOMPARE(announced(launcher.txtSpeed())->text(QAccessible::Name), labelCaptionOf("txtSpeed"));
    QCOMPARE(announced(launcher.imgRocket())->text(QAccessible::Name), rocket);
    QCOMPARE(announced(launcher.cmdStart())
                 ->actionInterface()
                 ->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{cancelKey});
}

// Supplies the main function. The class is declared in a source file and not in a header, so the
// meta-object code generated for it has to be included after it.
QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
