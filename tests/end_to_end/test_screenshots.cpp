// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "readme_screenshots.h"

#include <QDir>
#include <QTest>

// The README's screenshots show what the program draws, pixel for pixel.
class ScreenshotsTest : public QObject
{
    Q_OBJECT

private slots:
    void readmeShowsWhatTheProgramDraws_data();
    void readmeShowsWhatTheProgramDraws();
};

// Qt Test calls this before the test of the same name, which then runs once per row; a row named
// after its file can be run alone.
void ScreenshotsTest::readmeShowsWhatTheProgramDraws_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    for (const auto& [file, scale] : readmeScreenshots)
        QTest::newRow(qPrintable(file)) << file << scale;
}

void ScreenshotsTest::readmeShowsWhatTheProgramDraws()
{
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage committed(DOCS_DIR "/" + file);
    // Checked before the text is read: a null image has no "Software" text, so an unreadable file
    // could be skipped as drawn elsewhere instead of failing.
    QVERIFY2(!committed.isNull(), qPrintable(file));
    // Another Qt or another font draws other pixels, which says nothing of the program.
    if (committed.text("Software") != drawnWith())
        QSKIP(qPrintable(QStringLiteral("docs/%1 is drawn with %2, this machine draws with %3")
                             .arg(file, committed.text("Software"), drawnWith())));

    // Drawn only after the skip above, so a machine with another Qt or font never gets this far.
    const QImage drawn = windowAsTheReadmeShowsIt(scale);
    QVERIFY2(!drawn.isNull(), "the program showed no window with a speed typed in after Start");
    // QImage counts images of different formats as unequal, so both are brought to one; this also
    // leaves any alpha channel out.
    if (drawn.convertToFormat(QImage::Format_RGB888) !=
        committed.convertToFormat(QImage::Format_RGB888)) {
        const QString saved = QDir::current().absoluteFilePath(file);
        // Saved before QFAIL, which returns from the test.
        drawn.save(saved);
        QFAIL(qPrintable(QStringLiteral("docs/%1 is not what the program draws, which is in %2; "
                                        "cmake --build build --target screenshots remakes it")
                             .arg(file, saved)));
    }
}

QTEST_MAIN(ScreenshotsTest)
#include "test_screenshots.moc"
