// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <functional>
#include <optional>
#include <unistd.h>

// What a tool of the test's prints, trimmed; a tool that takes over ten seconds is stopped.
inline QString outputOf(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(10000))
        tool.kill();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The environment with the settings made: each NAME=value, or NAME alone to remove it.
inline QProcessEnvironment withSettings(QProcessEnvironment environment,
                                        const QStringList& settings)
{
    for (const QString& setting : settings) {
        if (setting.contains('='))
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        else
            environment.remove(setting);
    }
    return environment;
}

// Ends a server the test started, such as a window manager or a compositor: asked first, as a
// session ends it, and killed only if it does not go.
inline void endServer(QProcess& server)
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(5000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

// The program under test as a process of the test's own, whatever window system it shows on:
// started with the environment given, watched from outside, and killed if a test leaves it running.
class ProgramProcess
{
public:
    // What the program writes to standard error goes to the test's, or to the file given.
    // inChild, if any, runs in the new process before it becomes the program.
    ProgramProcess(const QString& program, const QProcessEnvironment& environment,
                   const QString& errorFile = {}, const std::function<void()>& inChild = {})
    {
        process.setProcessEnvironment(environment);
        if (inChild)
            process.setChildProcessModifier(inChild);
        if (errorFile.isEmpty())
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            process.setStandardErrorFile(errorFile);
        sinceStart.start();
        process.start(program, {});
        process.waitForStarted();
    }

    ~ProgramProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    qint64 processId() const { return process.processId(); }
    qint64 millisecondsSinceStart() const { return sinceStart.elapsed(); }

    // The processor time the program uses, user and system, while the test waits as long as
    // given; none if the program is not running all along, when the figure would say nothing.
    std::optional<std::chrono::milliseconds> processorTimeOver(std::chrono::milliseconds wait) const
    {
        const std::optional<std::chrono::milliseconds> before = processorTime();
        if (!before)
            return std::nullopt;
        QTest::qWait(static_cast<int>(wait.count()));
        const std::optional<std::chrono::milliseconds> after = processorTime();
        // cppcheck-suppress identicalConditionAfterEarlyExit ; the program can end while it waits
        if (!after)
            return std::nullopt;
        return *after - *before;
    }

    // Whether the program waits for input, as when no flight is under way: it takes under a fifth
    // of the processor over half a second (a flight takes all of it). False once it has ended.
    bool idles() const
    {
        const std::optional<std::chrono::milliseconds> used =
            processorTimeOver(std::chrono::milliseconds(500));
        return used && *used < std::chrono::milliseconds(100);
    }

    // The share of the time given in which the program's main thread is running or waiting only
    // for its turn, as through a flight, rather than for input; none if the program is not
    // running all along. Unlike the processor time it gets, it does not shrink on a busy machine.
    std::optional<double> runnableShareOver(std::chrono::milliseconds wait) const
    {
        int samples = 0;
        int runnable = 0;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < wait.count()) {
            const std::optional<QList<QByteArray>> fields = statFields();
            if (!fields)
                return std::nullopt;
            runnable += fields->value(0) == "R";
            ++samples;
            QTest::qWait(10);
        }
        return samples ? double(runnable) / samples : 0.0;
    }

    // The processor time the program has used so far; none once it has ended.
    std::optional<std::chrono::milliseconds> processorTime() const
    {
        const std::optional<QList<QByteArray>> fields = statFields();
        if (!fields)
            return std::nullopt;
        const long long utime = fields->value(11).toLongLong();
        const long long stime = fields->value(12).toLongLong();
        const long long ticks = utime + stime;
        return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
    }

    // The fields of the program's status line after its command name, which is in parentheses and
    // may hold blanks: its state first; none once it has ended.
    std::optional<QList<QByteArray>> statFields() const
    {
        QFile stat(QString("/proc/%1/stat").arg(process.processId()));
        if (process.state() != QProcess::Running || !stat.open(QIODevice::ReadOnly))
            return std::nullopt;
        return stat.readAll().split(')').last().trimmed().split(' ');
    }

    // The size the main thread's stack has grown to: it never shrinks, so it is the deepest yet.
    // -1 once the program has ended, as for the figure below.
    qint64 stackBytes() const { return memoryFigure("VmStk:"); }
    // The peak resident memory so far.
    qint64 peakMemoryBytes() const { return memoryFigure("VmHWM:"); }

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
        qWarning("the program has ended, exit status %d, code %d", process.exitStatus(),
                 process.exitCode());
        return false;
    }

protected:
    QProcess process;

private:
    // A figure in bytes from the kernel's status of the process, such as "VmStk:   132 kB".
    qint64 memoryFigure(QByteArrayView field) const
    {
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(field))
                return line.mid(field.size()).trimmed().split(' ').first().toLongLong() * 1024;
        return -1;
    }

    QElapsedTimer sinceStart;
};
