#include "x_session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

const QString programId = PROGRAM_ID;

// Everything an installation holds, under its prefix.
QStringList installedFiles()
{
    QStringList files{
        "bin/rocket-launcher",
        "share/applications/" + programId + ".desktop",
        "share/icons/hicolor/16x16/apps/" + programId + ".png",
        "share/icons/hicolor/32x32/apps/" + programId + ".png",
        "share/icons/hicolor/scalable/apps/" + programId + ".svg",
        "share/metainfo/" + programId + ".metainfo.xml",
    };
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
    QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        processEnvironment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(processEnvironment);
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

// The version of the newest release the metainfo lists: the first one.
QString newestRelease(const QString& metainfoPath)
{
    QFile file(metainfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release")
            return xml.attributes().value("version").toString();
    return {};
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

    // Each icon as drawn: the two images at their sizes, and the scalable one, drawn at the
    // size of the larger image and at four times it, the same symbol with the same sharp pixels.
    const QImage symbol = pixelsOf(ASSETS_DIR "/window-icon-32.png");
    QCOMPARE(pixelsOf(installed("share/icons/hicolor/16x16/apps/" + programId + ".png")),
             pixelsOf(ASSETS_DIR "/window-icon-16.png"));
    QCOMPARE(pixelsOf(installed("share/icons/hicolor/32x32/apps/" + programId + ".png")), symbol);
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

    QCOMPARE(newestRelease(metainfoPath), "1.00");
    const std::map<QString, QString> entry = desktopEntry(entryPath);
    QCOMPARE(entry.at("Icon"), programId);
    QVERIFY(QFileInfo(installed("bin/" + entry.at("Exec"))).isExecutable());
    // A German desktop lists and describes the program in German.
    for (const char* key : {"Name", "Comment", "Keywords"})
        QVERIFY2(entry.contains(QString(key) + "[de]"), key);
    QCOMPARE(textsInLanguage(metainfoPath, u"de"), textsInLanguage(metainfoPath, u""));

    RunningProgram program(installed("bin/rocket-launcher"));
    QVERIFY(program.hasWindow());
    QCOMPARE(windowClass(program), entry.at("StartupWMClass"));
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
    const QStringList debs = QDir(packages.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = packages.filePath(debs.front());

    const auto field = [&](const QString& name) {
        return run("dpkg-deb", {"--field", deb, name}).output.trimmed();
    };
    QCOMPARE(field("Package"), "rocket-launcher");
    QCOMPARE(field("Version"), "1.00");
    const QString depends = field("Depends");
    for (const char* library :
         {"libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6"})
        QVERIFY2(depends.contains(QString(library) + " ("), qPrintable(depends));

    QStringList packaged;
    for (const QString& line :
         run("dpkg-deb", {"--contents", deb}).output.split('\n', Qt::SkipEmptyParts))
        if (!line.startsWith('d'))
            packaged << line.section("./usr/", 1);
    packaged.sort();
    QCOMPARE(packaged, installedFiles());

    // Removed again however the test ends, so that it leaves the machine as it found it.
    struct Removal
    {
        ~Removal()
        {
            run("apt-get", {"remove", "--yes", "rocket-launcher"},
                {"DEBIAN_FRONTEND=noninteractive"});
        }
    } removal;
    const Finished install =
        run("apt-get", {"install", "--yes", deb}, {"DEBIAN_FRONTEND=noninteractive"});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QCOMPARE(run("dpkg-query", {"--show", "--showformat=${Version}", "rocket-launcher"}).output,
             "1.00");

    RunningProgram program("/usr/bin/rocket-launcher");
    QVERIFY(program.hasWindow());
}

QTEST_MAIN(InstallationTest)
#include "test_installation.moc"
