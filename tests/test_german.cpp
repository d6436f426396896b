// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "form1_layout.h"
#include "launcher.h"
#include "platform/program_identity.h"
#include "reporting/translations.h"

#include <QContextMenuEvent>
#include <QMenu>

#include <string>

// The program as a German user runs it: the locale German and the translations loaded as the
// program loads them, Qt's own included.
struct GermanLauncher
{
    struct GermanLocale
    {
        GermanLocale()
        {
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            identifyProgram();
        }
        ~GermanLocale() { QLocale::setDefault(QLocale::c()); }
        GermanLocale(const GermanLocale&) = delete;
        GermanLocale& operator=(const GermanLocale&) = delete;
    };

    GermanLocale locale;
    Translations translations;
    Launcher launcher;
};

class GermanTest : public QObject
{
    Q_OBJECT

private slots:
    void failuresAreReportedInGerman_data();
    void failuresAreReportedInGerman();
    void readsGermanNumbers();
    void speedBoxMenuIsQtsGermanOne();
    void fixedCaptionsStayAsTheyAre();
};

void GermanTest::failuresAreReportedInGerman_data()
{
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("report");
    QTest::newRow("empty")
        << ""
        << "Die Geschwindigkeit muss eine Zahl sein, es wurde aber keine eingegeben.";
    QTest::newRow("letters") << "abc"
                             << "Die Geschwindigkeit muss eine Zahl sein, nicht \u201Eabc\u201C.";
    QTest::newRow("long") << QString(100, u'x')
                          << "Die Geschwindigkeit muss eine Zahl sein, nicht \u201E" +
                                 QString(39, u'x') + "\u2026\u201C.";
    QTest::newRow("too large")
        << "1e999"
        << "Die Geschwindigkeit \u201E1e999\u201C ist als Zahl zu gro\u00DF oder zu klein.";
    QTest::newRow("a thousand or one") << "-1.000"
                                       << "Die Geschwindigkeit \u201E-1.000\u201C l\u00E4sst sich "
                                          "als \u201E-1000\u201C oder als \u201E-1,000\u201C "
                                          "lesen: Geben Sie eine der beiden Schreibweisen ein.";
    // The rocket's name keeps its capital inside the sentence, as German writes it.
    QTest::newRow("beyond the range")
        << "-1e8"
        << "Die Rakete kann nicht mehr als 100.000.000 Twips unter den oberen Rand des Fensters "
           "gelangen. Dieser Schritt br\u00E4chte sie 100.003.000 Twips darunter.";
}

void GermanTest::failuresAreReportedInGerman()
{
    QFETCH(QString, speed);
    QFETCH(QString, report);
    GermanLauncher german;
    Launcher& launcher = german.launcher;
    Launcher::click(launcher.cmdStart());
    launcher.pasteSpeed(speed);
    Launcher::click(launcher.cmdLaunch());
    QCOMPARE(launcher.reports, QStringList{report});
}

void GermanTest::readsGermanNumbers()
{
    GermanLauncher german;
    Launcher& launcher = german.launcher;
    launcher.fly("8.000,5"); // one step, from the launch position past the limit
    QCOMPARE(launcher.rocketTop(), -5000.5f);
    launcher.fly("1.000.000");
    QCOMPARE(launcher.rocketTop(), -997000.0f);
    QCOMPARE(launcher.reports, QStringList{});
}

void GermanTest::speedBoxMenuIsQtsGermanOne()
{
    GermanLauncher german;
    QLineEdit* box = german.launcher.txtSpeed();
    Launcher::click(german.launcher.cmdStart());
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box, &request);

    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text();
    menu->close();
    QCOMPARE(entries,
             (QStringList{"&R\u00FCckg\u00E4ngig\tStrg+Z", "Wieder&herstellen\tStrg+Y",
                          "&Ausschneiden\tStrg+X", "&Kopieren\tStrg+C", "Einf&\u00FCgen\tStrg+V",
                          "L\u00F6schen", "Alles ausw\u00E4hlen\tStrg+A"}));
}

// The captions are the program's own and the same in every language; what only a screen reader
// says is translated.
void GermanTest::fixedCaptionsStayAsTheyAre()
{
    GermanLauncher german;
    Launcher& launcher = german.launcher;
    QCOMPARE(launcher.window().windowTitle(), "Form1");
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

    QCOMPARE(launcher.txtSpeed()->accessibleName(), "Geschwindigkeit");
    QCOMPARE(launcher.imgRocket()->accessibleName(), "Rakete");
}

QTEST_MAIN(GermanTest)
#include "test_german.moc"
