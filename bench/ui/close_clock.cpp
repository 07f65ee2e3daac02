// SPDX-License-Identifier: GPL-3.0-or-later
// How long a program lives on once its window is closed: asks the window of the process to close,
// as a window manager's close box does, and times until the process has ended, in milliseconds.
//   tilvane-close-clock PID
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long WindowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr) {
        if (count == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The process's window among the root's children and theirs: a window manager puts each client
// window inside a frame of its own.
Window FindWindowOf(Display* display, Window parent, long pid, int depth)
{
    Window root = None;
    Window parentOfParent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOfParent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (WindowPid(display, children[i]) == pid)
            found = children[i];
        else if (depth > 0)
            found = FindWindowOf(display, children[i], pid, depth - 1);
    }
    if (children != nullptr)
        XFree(children);
    return found;
}

void AskToClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tilvane-close-clock PID\n");
        return 2;
    }
    const long pid = std::atol(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "tilvane-close-clock: cannot open the display\n");
        return 2;
    }
    const Window window = FindWindowOf(display, DefaultRootWindow(display), pid, 2);
    // Readable once the process has ended, whoever its parent is.
    const int process = int(syscall(SYS_pidfd_open, pid, 0));
    if (window == None || process < 0) {
        std::fprintf(stderr, "tilvane-close-clock: no window of process %ld\n", pid);
        return 1;
    }
    const Clock::time_point start = Clock::now();
    AskToClose(display, window);
    pollfd ended{process, POLLIN, 0};
    while (poll(&ended, 1, -1) < 1) {
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    XCloseDisplay(display);
    return 0;
}
