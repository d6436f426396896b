// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#include "x_session.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString programId = PROGRAM_ID;
const QString version = PROGRAM_VERSION;

// The sizes the icon theme gets the symbol at, as images.
constexpr int iconSizes[] = {16, 32, 48, 64, 128};

QString iconPath(int size)
{
    return QString("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(programId);
}

// Everything an installation holds, under its prefix.
QStringList installedFiles()
{
    QStringList files{
        "games/rocket-launcher",
        "share/applications/" + programId + ".desktop",
        "share/doc/rocket-launcher/changelog.gz",
        "share/doc/rocket-launcher/copyright",
        "share/icons/hicolor/scalable/apps/" + programId + ".svg",
        "share/man/man6/rocket-launcher.6.gz",
        "share/metainfo/" + programId + ".metainfo.xml",
    };
    for (const int size : iconSizes)
        files << iconPath(size);
    files.sort();
    return files;
}

struct Finished
{
    int exitCode = -1;
    QString output; // standard output and error together
};

Finished run(const QString& program, const QStringList& arguments,
             const QStringList& environment = {}, const QString& directory = {})
{
    QProcess process;
    process.setProcessEnvironment(
        withSettings(QProcessEnvironment::systemEnvironment(), environment));
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    if (!process.waitForFinished(240'000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return {.output = program + " did not finish"};
    }
    return {.exitCode = process.exitCode(), .output = QString::fromUtf8(process.readAll())};
}

// apt-get, waiting for the package manager's lock where another apt holds it. apt waits for
// dpkg's lock itself, given a time; the lock of its download directory it only tries, hence the
// tries here.
Finished apt(const QStringList& arguments)
{
    Finished finished;
    for (int attempt = 0; attempt < 20; ++attempt) {
        finished = run("apt-get", QStringList{"-o", "DPkg::Lock::Timeout=120"} + arguments,
                       {"DEBIAN_FRONTEND=noninteractive", "LC_ALL=C.UTF-8"});
        if (!finished.output.contains("Could not get lock"))
            break;
        std::this_thread::sleep_for(5s);
    }
    return finished;
}

QStringList filesUnder(const QString& root)
{
    QStringList files;
    QDirIterator found(root, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files << QDir(root).relativeFilePath(found.next());
    files.sort();
    return files;
}

// The keys of a desktop entry's main group.
std::map<QString, QString> desktopEntry(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::map<QString, QString> entry;
    bool inMainGroup = false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('['))
            inMainGroup = line == "[Desktop Entry]";
        else if (inMainGroup && line.contains('='))
            entry[line.section('=', 0, 0)] = line.section('=', 1);
    }
    return entry;
}

// The releases the metainfo lists, newest first, each as "version date".
QStringList metainfoReleases(const QString& metainfoPath)
{
    QFile file(metainfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList releases;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release")
            releases << xml.attributes().value("version").toString() + ' ' +
                            xml.attributes().value("date").toString();
    return releases;
}

// The changelog's entries as dpkg reads them, newest first, each as "version date".
QStringList changelogReleases()
{
    const QString changelog = SOURCE_DIR "/packaging/changelog";
    const QString entries =
        run("dpkg-parsechangelog", {"--file", changelog, "--all", "--format", "rfc822"}).output;
    QStringList releases;
    QString entryVersion;
    for (const QString& line : entries.split('\n')) {
        if (line.startsWith("Version: "))
            entryVersion = line.mid(9);
        else if (line.startsWith("Date: ")) // the day as written, in the entry's own time zone
            releases << entryVersion + ' ' +
                            QDateTime::fromString(line.mid(6), Qt::RFC2822Date)
                                .date()
                                .toString(Qt::ISODate);
    }
    return releases;
}

// hardening-check's findings by name ("Stack protected" -> "yes"), and under "unprotected" the
// functions it found called without their checked versions.
std::map<QString, QStringList> hardeningOf(const QString& program)
{
    std::map<QString, QStringList> findings;
    for (const QString& line : run("hardening-check", {"--verbose", program}).output.split('\n'))
        if (line.startsWith(' ') || line.startsWith('\t'))
            findings[line.section(": ", 0, 0).trimmed()] << line.section(": ", 1);
    return findings;
}

// Whether the program as built carries its debug symbols (which it loses as it is packaged).
bool hasDebugSymbols(const QString& program)
{
    return run("readelf", {"--section-headers", "--wide", program})
        .output.contains(" .debug_info ");
}

// Whether the build fortifies: this test is compiled with the program's flags, and glibc decides
// here as it does there. Under AddressSanitizer, which checks the same calls itself, gcc leaves
// some of them unchecked (memset).
#if __USE_FORTIFY_LEVEL > 0 && !defined(__SANITIZE_ADDRESS__)
constexpr bool fortifiedBuild = true;
#else
constexpr bool fortifiedBuild = false;
#endif

// What the README and the manual page say of how long a flight takes, and of options: the text
// with its line breaks and roff's font changes taken out.
QString plainText(QString text)
{
    text.remove(QRegularExpression(R"(^\.[A-Z]+ ?|\*\*)", QRegularExpression::MultilineOption));
    return text.replace(QRegularExpression(R"(\s+)"), " ");
}

// The metainfo's texts that a language may have its own of, in order: those in the given language,
// or in none.
QStringList textsInLanguage(const QString& metainfoPath, QStringView language)
{
    QFile file(metainfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            QStringList{"name", "summary", "p"}.contains(xml.name()) &&
            xml.attributes().value("xml:lang") == language)
            texts << xml.name().toString();
    return texts;
}

QImage pixelsOf(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// The second of WM_CLASS's two strings, its class: what a task bar matches StartupWMClass with.
QString windowClass(const RunningProgram& program)
{
    return program.windowProperty("WM_CLASS").section(", ", 1).remove('"');
}

} // namespace

class InstallationTest : public QObject
{
    Q_OBJECT

private slots:
    void installsForTheDesktop();
    void debianPackageInstallsAndRuns();
};

void InstallationTest::installsForTheDesktop()
{
    const QTemporaryDir staging;
    QVERIFY(staging.isValid());
    const Finished install = run(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", "/usr"},
                                 {"DESTDIR=" + staging.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));

    const QString usr = staging.filePath("usr");
    QCOMPARE(filesUnder(usr), installedFiles());
    const auto installed = [&](const QString& file) { return usr + '/' + file; };

    // Each icon as drawn, the same sharp pixels at every size: the images at 16 and 32 pixels,
    // the larger images each of them magnified by a whole factor (48 the 16-pixel symbol, the
    // others the 32-pixel one), and the scalable one drawn at 32 pixels and at four times that.
    const QImage smallSymbol = pixelsOf(ASSETS_DIR "/window-icon-16.png");
    const QImage symbol = pixelsOf(ASSETS_DIR "/window-icon-32.png");
    for (const int size : iconSizes) {
        const QImage& drawnFrom = size % 32 == 0 ? symbol : smallSymbol;
        QCOMPARE(pixelsOf(installed(iconPath(size))), drawnFrom.scaled(size, size));
    }
    for (const int size : {32, 128}) {
        const QString drawn = staging.filePath(QString("scalable-%1.png").arg(size));
        const Finished render = run(
            "rsvg-convert", {"-w", QString::number(size), "-h", QString::number(size), "-o", drawn,
                             installed("share/icons/hicolor/scalable/apps/" + programId + ".svg")});
        QVERIFY2(render.exitCode == 0, qPrintable(render.output));
        QCOMPARE(pixelsOf(drawn), symbol.scaled(size, size));
    }

    const QString entryPath = installed("share/applications/" + programId + ".desktop");
    const QString metainfoPath = installed("share/metainfo/" + programId + ".metainfo.xml");
    const Finished entryCheck = run("desktop-file-validate", {entryPath});
    QVERIFY2(entryCheck.exitCode == 0 && entryCheck.output.isEmpty(),
             qPrintable(entryCheck.output));
    const Finished metainfoCheck =
        run("appstreamcli", {"validate", "--no-net", "--explain", metainfoPath});
    QVERIFY2(metainfoCheck.exitCode == 0, qPrintable(metainfoCheck.output));
    // The tree as a whole: the metainfo's desktop entry is where it says.
    const Finished treeCheck =
        run("appstreamcli", {"validate-tree", "--no-net", "--explain", staging.path()});
    QVERIFY2(treeCheck.exitCode == 0, qPrintable(treeCheck.output));

    const QStringList releases = metainfoReleases(metainfoPath);
    QCOMPARE(releases.value(0).section(' ', 0, 0), version);
    QCOMPARE(releases, changelogReleases());
    const std::map<QString, QString> entry = desktopEntry(entryPath);
    QCOMPARE(entry.at("Icon"), programId);
    // Exec names the program as found on the PATH, which has /usr/games on Debian.
    QVERIFY(QFileInfo(installed("games/" + entry.at("Exec"))).isExecutable());
    // A German desktop lists and describes the program in German.
    for (const char* key : {"Name", "Comment", "Keywords"})
        QVERIFY2(entry.contains(QString(key) + "[de]"), key);
    QCOMPARE(textsInLanguage(metainfoPath, u"de"), textsInLanguage(metainfoPath, u""));

    RunningProgram program(installed("games/rocket-launcher"));
    QVERIFY(program.hasWindow());
    QCOMPARE(windowClass(program), entry.at("StartupWMClass"));

    // The manual page and the README tell how long a flight lasts, steps running back to back.
    const Finished manual =
        run("gzip", {"--decompress", "--stdout", installed("share/man/man6/rocket-launcher.6.gz")});
    QVERIFY2(manual.exitCode == 0, qPrintable(manual.output));
    QFile readme(SOURCE_DIR "/README.md");
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString flightLength = "a speed such as 0.01 gives a flight that lasts about a second";
    QVERIFY(plainText(QString::fromUtf8(readme.readAll())).contains(flightLength));
    const QString manualText = plainText(manual.output);
    QVERIFY2(manualText.contains(flightLength), qPrintable(manualText));
    QVERIFY2(manualText.contains("rocket-launcher reads no options"), qPrintable(manualText));
}

void InstallationTest::debianPackageInstallsAndRuns()
{
    if (geteuid() != 0)
        QSKIP("Installing the package takes root; run the tests as root to build and install it.");
    const QString status =
        run("dpkg-query", {"--show", "--showformat=${Status}", "rocket-launcher"}).output;
    if (status.endsWith(" installed")) // not "not-installed", which a removed package leaves
        QSKIP("The package is installed already; this test installs it only where it is not.");

    const QTemporaryDir packages;
    QVERIFY(packages.isValid());
    // apt reads the package as its own unprivileged user.
    QFile(packages.path())
        .setPermissions(QFile::permissions(packages.path()) | QFile::ReadOther | QFile::ExeOther);
    const Finished build =
        run(CMAKE_CPACK_COMMAND, {"-G", "DEB", "-B", packages.path()}, {}, BUILD_DIR);
    QVERIFY2(build.exitCode == 0, qPrintable(build.output));
    // The packages are for this machine, which runs the program.
    const QString architecture = run("dpkg", {"--print-architecture"}).output.trimmed();
    const QStringList debs = QDir(packages.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs, QStringList{"rocket-launcher_" + version + '_' + architecture + ".deb"});
    const QString deb = packages.filePath(debs.front());
    // The debug symbols go in a debug package where the build has them, and a build without
    // (Release, MinSizeRel) has no debug package rather than an empty one.
    const bool builtWithDebugSymbols = hasDebugSymbols(ROCKET_LAUNCHER);
    const QStringList ddebs = QDir(packages.path()).entryList({"*.ddeb"}, QDir::Files);
    QCOMPARE(ddebs, builtWithDebugSymbols ? QStringList{"rocket-launcher-dbgsym_" + version + '_' +
                                                        architecture + ".ddeb"}
                                          : QStringList{});

    // lintian finds nothing to report but one note on a debug package: that it cannot tell
    // without the source package whether the package's documentation link, to rocket-launcher,
    // which it depends on, points to another source's package.
    QStringList lintian{"--pedantic", "--display-info", deb};
    for (const QString& debugPackage : ddebs)
        lintian << packages.filePath(debugPackage);
    const Finished lint = run("lintian", lintian);
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
    const QStringList tags = lint.output.split('\n').filter(QRegularExpression("^[A-Z]: "));
    QCOMPARE(tags, builtWithDebugSymbols
                       ? QStringList{"I: rocket-launcher-dbgsym: cannot-check-whether-usr-share-"
                                     "doc-symlink-points-to-foreign-package"}
                       : QStringList{});

    const auto field = [&](const QString& name) {
        return run("dpkg-deb", {"--field", deb, name}).output.trimmed();
    };
    QCOMPARE(field("Package"), "rocket-launcher");
    QCOMPARE(field("Version"), version);
    QCOMPARE(field("Architecture"), architecture);
    QCOMPARE(field("Section"), "games");
    // Qt's platform plugin for Wayland desktops, and its own texts in the user's language.
    QCOMPARE(field("Recommends"), "qt6-wayland, qt6-translations-l10n");
    const QString depends = field("Depends");
    // Debian 13 renamed the libraries whose interface holds a time_t, for its 64-bit time_t, with
    // a "t64" suffix (libqt6core6t64); Debian 12 has them under their first names.
    for (const char* library :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        QVERIFY2(depends.contains(QRegularExpression(
                     "(^|, )" + QRegularExpression::escape(library) + "(t64)? \\(")),
                 qPrintable(depends));

    QStringList packaged;
    for (const QString& line :
         run("dpkg-deb", {"--contents", deb}).output.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('d'))
            packaged << line.section("./usr/", 1);
    packaged.sort();
    QCOMPARE(packaged, installedFiles());

    // The packaged program: hardened as Debian's own, with no RUNPATH and no .comment, its debug
    // symbols in the debug package under its Build ID.
    const QTemporaryDir unpacked;
    QVERIFY(unpacked.isValid());
    QCOMPARE(run("dpkg-deb", {"--extract", deb, unpacked.path()}).exitCode, 0);
    const QString program = unpacked.filePath("usr/games/rocket-launcher");
    std::map<QString, QStringList> hardening = hardeningOf(program);
    for (const char* finding : {"Position Independent Executable", "Stack protected",
                                "Read-only relocations", "Immediate binding"})
        QVERIFY2(hardening[finding] == QStringList{"yes"}, finding);
    // Stack clash protection shows only in a function with a large stack frame, and the program
    // has none: hardening-check can tell only that it is not missing.
    QVERIFY(!hardening["Stack clash protection"].join("").startsWith("no"));
    // The copies libstdc++ and Qt make inline call the compiler's memcpy and memmove, which
    // _FORTIFY_SOURCE leaves unchecked; any other call of a function it checks must be checked.
    // A build that does not fortify (Debug: _FORTIFY_SOURCE takes only with the optimiser) checks
    // none.
    if (fortifiedBuild && hardening["Fortify Source functions"] != QStringList{"yes"}) {
        QCOMPARE(hardening["Fortify Source functions"],
                 QStringList{"no, only unprotected functions found!"});
        QVERIFY(!hardening["unprotected"].isEmpty());
        for (const QString& function : hardening["unprotected"])
            QVERIFY2(function == "memcpy" || function == "memmove", qPrintable(function));
    }
    // Control flow protection: the program is built with it, but on x86, which hardening-check
    // alone knows, the linker can mark it so only if every object linked is, and the C start
    // files (Scrt1.o, crti.o, crtn.o) of Debian 12 and 13 are not.

    const QString dynamicSection = run("readelf", {"--dynamic", program}).output;
    QVERIFY2(!dynamicSection.contains("RUNPATH") && !dynamicSection.contains("RPATH"),
             qPrintable(dynamicSection));
    QVERIFY(!run("readelf", {"--section-headers", program}).output.contains(".comment"));
    if (builtWithDebugSymbols) {
        const QString buildId = run("readelf", {"--notes", program})
                                    .output.section("Build ID: ", 1)
                                    .section('\n', 0, 0)
                                    .trimmed();
        QCOMPARE(buildId.size(), 40);
        QVERIFY(run("dpkg-deb", {"--contents", packages.filePath(ddebs.front())})
                    .output.contains("./usr/lib/debug/.build-id/" + buildId.left(2) + '/' +
                                     buildId.mid(2) + ".debug"));
    }

    // Removed again however the test ends, so that it leaves the machine as it found it.
    struct Removal
    {
        ~Removal() { apt({"remove", "--yes", "rocket-launcher"}); }
    } removal;
    const Finished install = apt({"install", "--yes", deb});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QCOMPARE(run("dpkg-query", {"--show", "--showformat=${Version}", "rocket-launcher"}).output,
             version);

    RunningProgram installed("/usr/games/rocket-launcher");
    QVERIFY(installed.hasWindow());
}

QTEST_MAIN(InstallationTest)
#include "test_installation.moc"
