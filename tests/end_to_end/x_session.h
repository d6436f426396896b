#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <optional>

// A program running on the test's own X server, driven with real X input events.
class RunningProgram
{
public:
    explicit RunningProgram(const QString& program, const QStringList& environment = {})
    {
        QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
        processEnvironment.remove("QT_QPA_PLATFORM");
        for (const QString& setting : environment)
            processEnvironment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        process.setProcessEnvironment(processEnvironment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        if (!process.waitForStarted())
            return;
        window = xdotool({"search", "--sync", "--onlyvisible", "--pid",
                          QString::number(process.processId()), "--name", "^Form1$"})
                     .section('\n', 0, 0);
        if (!window.isEmpty())
            xdotool({"windowfocus", "--sync", window}); // with no window manager, nobody else does
    }

    ~RunningProgram()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool hasWindow() const { return !window.isEmpty(); }

    void click(QPoint at) const
    {
        xdotool({"mousemove", "--window", window, QString::number(at.x()), QString::number(at.y()),
                 "click", "1"});
    }
    void type(const QString& text) const { xdotool({"type", "--delay", "1", "--", text}); }
    void key(const QString& keys) const { xdotool({"key", keys}); }

    // The value of the window's property as xprop prints it ("16, 16, 0, ..." in the format
    // "32c"), or empty if the window has none.
    QString windowProperty(const QString& name, const QString& format = {}) const
    {
        QStringList arguments{"-notype", "-id", window};
        if (!format.isEmpty())
            arguments << format;
        const QString printed = run("xprop", arguments << name);
        const QString prefix = name + " = ";
        return printed.startsWith(prefix) ? printed.mid(prefix.size()) : QString();
    }

    QImage screenshot() const
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(window.toULongLong())
            .toImage()
            .convertToFormat(QImage::Format_RGB888);
    }

    // Waits for the program to end of itself; its exit code, or none if it did not end in time.
    std::optional<int> exitCode(std::chrono::milliseconds within)
    {
        if (!process.waitForFinished(static_cast<int>(within.count())) ||
            process.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process.exitCode();
    }

    bool isRunning() const
    {
        if (process.state() == QProcess::Running)
            return true;
        qWarning("the program has ended, exit status %d, code %d", process.exitStatus(), process.exitCode());
        return false;
    }

private:
    static QString xdotool(const QStringList& arguments) { return run("xdotool", arguments); }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.start(program, arguments);
        if (!tool.waitForFinished(10000))
            tool.kill();
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    QProcess process;
    QString window;
};

// Polls until the condition holds or the time runs out; whether it held.
template <typename Condition> bool eventually(Condition condition, std::chrono::milliseconds within)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > within.count())
            return false;
        QTest::qWait(20);
    }
    return true;
}
