// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a program shows its window, as a player sees it: from the start of the process to the
// first top-level window mapped on the display, and to the first change of the pixel at its centre,
// in milliseconds; then the program's resident memory at the map and half a second later, in
// kilobytes; last, the libraries a start should not pay for that were mapped at the first frame
// (Qt's SQL, its SQLite driver, the games module, Qt's Charts and Multimedia), or "-" for none.
// The program is then asked to end.
//   tilvane-first-map PROGRAM [ARGUMENT...]
// Run it on a display of its own, where nothing else maps windows meanwhile.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long ResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Waits for a MapNotify among the root window's children and gives its window; none if the
// program ends first.
Window AwaitFirstMap(Display* display, pid_t program)
{
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return event.xmap.window;
        }
        if (waitpid(program, nullptr, WNOHANG) == program)
            return None;
        poll(&connection, 1, 100);
    }
}

// The libraries loaded only when a feature is first used, found among the program's mappings.
std::string LateLibrariesMapped(pid_t pid)
{
    static const char* const late[] = {"libQt6Sql", "libqsqlite", "tilvane-games", "libQt6Charts", "libQt6Multimedia"};
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);)
        for (const char* name : late)
            if (line.find(name) != std::string::npos && std::find(found.begin(), found.end(), name) == found.end())
                found.emplace_back(name);
    std::string list;
    for (const std::string& name : found)
        list += (list.empty() ? "" : ",") + name;
    return list.empty() ? "-" : list;
}

// The pixels of a square in the middle of the window, which any first frame draws into.
std::vector<unsigned long> CentrePixels(Display* display, Window window)
{
    constexpr int Side = 16;
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    std::vector<unsigned long> pixels;
    XImage* image = XGetImage(display, window, std::max(0, attributes.width / 2 - Side / 2),
        std::max(0, attributes.height / 2 - Side / 2), Side, Side, AllPlanes, ZPixmap);
    if (image == nullptr)
        return pixels;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

// The first frame: the middle of the window no longer shows what was there when it was mapped.
void AwaitFirstPaint(Display* display, Window window)
{
    const std::vector<unsigned long> unpainted = CentrePixels(display, window);
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
    while (CentrePixels(display, window) == unpainted && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tilvane-first-map PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tilvane-first-map: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const Window window = AwaitFirstMap(display, program);
    if (window == None) {
        std::fprintf(stderr, "tilvane-first-map: %s ended without a window\n", argv[1]);
        return 1;
    }
    const auto since = [&start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    const double mapped = since();
    const long residentAtMap = ResidentKilobytes(program);
    AwaitFirstPaint(display, window);
    const double painted = since();
    const std::string late = LateLibrariesMapped(program);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long residentSettled = ResidentKilobytes(program);
    std::printf("%.1f %.1f %ld %ld %s\n", mapped, painted, residentAtMap, residentSettled, late.c_str());

    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
