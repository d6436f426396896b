// SPDX-FileCopyrightText: 2026 Rocket Launcher developers
//
// SPDX-License-Identifier: MIT

// Starts programs on the X server in $DISPLAY, interleaved, and watches them from outside as a
// user would see them: the time from start to the first whole frame (the frame the window
// settles on), peak memory, and the CPU time and wake-ups of a program left alone.
//
//   startup_bench [--rounds N] [--idle SECONDS] PROGRAM...
//
// The first program is also driven through a flight (Start, speed 300, Launch) before its idle
// after a flight is measured, with xdotool, at the launcher's button places.

#include "form1_layout.h"
#include "statistics.h"
#include "x_window_pixels.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

pid_t spawn(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        return -1;
    return child;
}

void run(const std::vector<std::string>& command)
{
    const pid_t child = spawn(command);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
}

// CPU time of all the process's threads, and how often they were switched out (each wake-up
// of a sleeping thread ends in a switch).
struct ProcessTime
{
    std::uint64_t cpuNanoseconds = 0;
    std::uint64_t switches = 0;
};

ProcessTime processTime(pid_t process)
{
    ProcessTime time;
    const std::filesystem::path tasks = "/proc/" + std::to_string(process) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t onCpu = 0;
        schedstat >> onCpu;
        time.cpuNanoseconds += onCpu;
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
                time.switches += std::stoull(line.substr(line.find(':') + 1));
        }
    }
    return time;
}

std::uint64_t peakKibibytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(6));
    return 0;
}

// A program under watch: started, its top-level window found when the server maps it.
class WatchedProgram
{
public:
    WatchedProgram(const XWindowPixels& x, const std::string& path) : x(x)
    {
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x.xcb(), x.rootWindow(), XCB_CW_EVENT_MASK, &events);
        syncWithServer();
        started = Clock::now();
        process = spawn({path});
    }

    ~WatchedProgram()
    {
        if (process > 0) {
            kill(process, SIGTERM);
            int status = 0;
            waitpid(process, &status, 0);
        }
        const uint32_t none = 0;
        xcb_change_window_attributes(x.xcb(), x.rootWindow(), XCB_CW_EVENT_MASK, &none);
        xcb_flush(x.xcb());
    }

    WatchedProgram(const WatchedProgram&) = delete;
    WatchedProgram& operator=(const WatchedProgram&) = delete;

    pid_t pid() const { return process; }
    Clock::time_point startTime() const { return started; }

    // The first top-level window the server maps after the start.
    std::optional<xcb_window_t> mappedWindow(std::chrono::milliseconds within)
    {
        const Clock::time_point deadline = Clock::now() + within;
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(x.xcb())) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    if (mapped->event == x.rootWindow())
                        return mapped->window;
                }
            }
            pollfd connection{.fd = xcb_get_file_descriptor(x.xcb()), .events = POLLIN, .revents = 0};
            poll(&connection, 1, 5);
        }
        return std::nullopt;
    }

private:
    void syncWithServer() const
    {
        std::free(xcb_get_input_focus_reply(x.xcb(), xcb_get_input_focus(x.xcb()), nullptr));
    }

    const XWindowPixels& x;
    Clock::time_point started;
    pid_t process = -1;
};

QRect windowArea(const XWindowPixels& x, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(x.xcb(), xcb_get_geometry(x.xcb(), window), nullptr), &std::free);
    return geometry ? QRect(0, 0, geometry->width, geometry->height) : QRect();
}

std::size_t hashOf(const QImage& image)
{
    return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(image.constBits()),
                                                          static_cast<std::size_t>(image.sizeInBytes())));
}

// Reads the window's pixels again and again until they have not changed for a while; the time
// of the first read that showed the frame they settled on.
std::optional<Clock::time_point> firstWholeFrame(const XWindowPixels& x, xcb_window_t window)
{
    struct Sample
    {
        Clock::time_point at;
        std::size_t frame;
    };
    std::vector<Sample> samples;
    const QRect area = windowArea(x, window);
    const Clock::time_point giveUp = Clock::now() + 10s;
    while (Clock::now() < giveUp) {
        const QImage pixels = x.read(window, area);
        const Sample sample{Clock::now(), pixels.isNull() ? 0 : hashOf(pixels)};
        if (samples.empty() || samples.back().frame != sample.frame)
            samples.push_back(sample);
        else if (sample.frame != 0 && sample.at - samples.back().at > 500ms)
            break;
        std::this_thread::sleep_for(200us);
    }
    if (samples.empty() || samples.back().frame == 0)
        return std::nullopt;
    for (const Sample& sample : samples)
        if (sample.frame == samples.back().frame)
            return sample.at;
    return std::nullopt;
}

struct StartFigures
{
    double millisecondsToFrame = 0;
    double peakMebibytes = 0;
};

std::optional<StartFigures> startOnce(const XWindowPixels& x, const std::string& program)
{
    WatchedProgram watched(x, program);
    const std::optional<xcb_window_t> window = watched.mappedWindow(10s);
    if (!window)
        return std::nullopt;
    const std::optional<Clock::time_point> frame = firstWholeFrame(x, *window);
    if (!frame)
        return std::nullopt;
    return StartFigures{millisecondsBetween(watched.startTime(), *frame),
                        static_cast<double>(peakKibibytes(watched.pid())) / 1024};
}

struct Idle
{
    double cpuMilliseconds = 0;
    std::uint64_t wakeUps = 0;
};

Idle idleFor(pid_t process, std::chrono::seconds seconds)
{
    const ProcessTime before = processTime(process);
    std::this_thread::sleep_for(seconds);
    const ProcessTime after = processTime(process);
    return {static_cast<double>(after.cpuNanoseconds - before.cpuNanoseconds) / 1e6, after.switches - before.switches};
}

void printIdle(const char* when, const Idle& idle, std::chrono::seconds seconds)
{
    std::printf("    idle %-18s %6.2f ms CPU, %3llu wake-ups in %lld s\n", when, idle.cpuMilliseconds,
                static_cast<unsigned long long>(idle.wakeUps), static_cast<long long>(seconds.count()));
}

} // namespace

int main(int argc, char* argv[])
{
    int rounds = 10;
    std::chrono::seconds idleSeconds{5};
    std::vector<std::string> programs;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "--rounds" && at + 1 < argc)
            rounds = std::atoi(argv[++at]);
        else if (argument == "--idle" && at + 1 < argc)
            idleSeconds = std::chrono::seconds(std::atoi(argv[++at]));
        else
            programs.emplace_back(argument);
    }
    const XWindowPixels x;
    if (programs.empty() || !x.isConnected()) {
        std::fprintf(stderr, "usage: startup_bench [--rounds N] [--idle SECONDS] PROGRAM... (on an X display)\n");
        return 2;
    }

    std::vector<std::vector<double>> milliseconds(programs.size());
    std::vector<std::vector<double>> mebibytes(programs.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const std::optional<StartFigures> figures = startOnce(x, programs[index]);
            if (!figures) {
                std::fprintf(stderr, "%s showed no settled window\n", programs[index].c_str());
                return 1;
            }
            milliseconds[index].push_back(figures->millisecondsToFrame);
            mebibytes[index].push_back(figures->peakMebibytes);
        }
    }

    std::printf("start to first whole frame and peak memory, %d interleaved rounds (median, min, max):\n", rounds);
    for (std::size_t index = 0; index < programs.size(); ++index) {
        const Spread time = spreadOf(milliseconds[index]);
        const Spread memory = spreadOf(mebibytes[index]);
        std::printf("  %-16s %6.1f ms (%.1f to %.1f), %5.1f MiB (%.1f to %.1f)",
                    std::filesystem::path(programs[index]).filename().c_str(), time.median, time.min, time.max,
                    memory.median, memory.min, memory.max);
        if (index > 0) {
            std::vector<double> timeRatios;
            std::vector<double> memoryRatios;
            for (int round = 0; round < rounds; ++round) {
                timeRatios.push_back(milliseconds[0][round] / milliseconds[index][round]);
                memoryRatios.push_back(mebibytes[0][round] / mebibytes[index][round]);
            }
            const Spread timeRatio = spreadOf(timeRatios);
            const Spread memoryRatio = spreadOf(memoryRatios);
            std::printf("; first / this: time %.3fx (%.3f to %.3f), memory %.3fx (%.3f to %.3f)", timeRatio.median,
                        timeRatio.min, timeRatio.max, memoryRatio.median, memoryRatio.min, memoryRatio.max);
        }
        std::printf("\n");
    }

    std::printf("left alone (CPU time of all threads, thread wake-ups):\n");
    for (std::size_t index = 0; index < programs.size(); ++index) {
        WatchedProgram watched(x, programs[index]);
        const std::optional<xcb_window_t> window = watched.mappedWindow(10s);
        if (!window || !firstWholeFrame(x, *window))
            return 1;
        std::printf("  %s\n", std::filesystem::path(programs[index]).filename().c_str());
        printIdle("after start-up", idleFor(watched.pid(), idleSeconds), idleSeconds);
        if (index > 0)
            continue;

        const std::string id = std::to_string(*window);
        const auto click = [&](const char* button) {
            const QPoint centre = pixelsOf(button).center();
            run({"xdotool", "mousemove", "--window", id, std::to_string(centre.x()), std::to_string(centre.y()),
                 "click", "1"});
        };
        run({"xdotool", "windowfocus", "--sync", id});
        click("cmdStart");
        run({"xdotool", "type", "--delay", "1", "300"});
        const ProcessTime beforeFlight = processTime(watched.pid());
        click("cmdLaunch");
        std::this_thread::sleep_for(1s);
        const ProcessTime afterFlight = processTime(watched.pid());
        std::printf("    the flight, Launch + 1 s:  %6.2f ms CPU\n",
                    static_cast<double>(afterFlight.cpuNanoseconds - beforeFlight.cpuNanoseconds) / 1e6);
        printIdle("after a flight", idleFor(watched.pid(), idleSeconds), idleSeconds);
    }
    return 0;
}
