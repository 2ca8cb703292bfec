// Start-up as a teacher sees it: from starting the program to the X server mapping its first top-level
// window, loader and static initialisers included, and, when the program is started with a file, to the
// pages of that file painted in the window. It runs the program several times, ends it once it has what it
// waits for, and prints each run's wall and processor time and the medians.
//
// Usage: vn_startup_probe [--runs N] [--signal INT|TERM|KILL] [--painted [--picture FILE.ppm]] [--exit
//                         [--before-close COMMAND [--title-has TEXT]] [--answer COMMAND]] -- PROGRAM [ARGUMENTS...]
// With --painted the last argument is the file the program opens. The probe then reads the window's pixels
// back from the server until its title names that file and the pixels have settled; the pages count as
// painted at the first read-back from which the picture no longer changes beyond a blinking text cursor.
// No help from the program is needed. --picture keeps the last run's settled picture (binary PPM).
// With --exit the window, once its picture has settled, is asked to close as a window manager asks it
// (WM_DELETE_WINDOW), and the time from that request to the program's end is measured as well.
// --before-close runs a shell command first (a user's work, such as paging or a change made with xdotool;
// the window's id is in VN_PROBE_WINDOW), again until the window's title holds the --title-has text (at
// most ten times), and waits for the picture to settle. With --answer the close request is expected to
// bring up a question: once it is mapped the command answers it, and the exit time runs from the moment the
// question went away to the program's end.
// Needs DISPLAY (scripts/bench.sh --startup starts a virtual one). With --signal INT a wrapper such as
// `perf record` can write its profile before it ends.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWaitLimitMs = 60000;
// Longer than any pause between the title naming the file and the pages being painted.
constexpr int kSettleMs = 2000;
// Read-backs are spaced so that the server spends most of its time on the program's drawing.
constexpr int kReadBackGapMs = 10;

struct Run
{
    double wallMs = 0;
    double titleMs = 0;
    double paintedMs = 0;
    double processorMs = 0;
    double systemMs = 0;
    double exitMs = -1;
    long pageFaults = 0;
};

struct Picture
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits for a top-level window other than `except` to be mapped (menus and tool tips are override-redirect
// and do not count).
xcb_window_t waitForMap(xcb_connection_t* connection, Clock::time_point start, xcb_window_t except = XCB_NONE)
{
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            xcb_window_t mapped = XCB_NONE;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* notice = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!notice->override_redirect && notice->window != except)
                    mapped = notice->window;
            }
            std::free(event);
            if (mapped != XCB_NONE)
                return mapped;
        }
        if (xcb_connection_has_error(connection))
            return XCB_NONE;
        const double waited = msSince(start);
        if (waited >= kWaitLimitMs)
            return XCB_NONE;
        pollfd entry{fd, POLLIN, 0};
        poll(&entry, 1, int(kWaitLimitMs - waited));
    }
}

void dropEvents(xcb_connection_t* connection)
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

std::string windowTitle(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
    std::string title;
    if (reply) {
        title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     std::size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return title;
}

// The window's pixels as the server holds them; false once the window is gone.
bool readBack(xcb_connection_t* connection, xcb_window_t window, Picture& picture)
{
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return false;
    const int width = geometry->width;
    const int height = geometry->height;
    std::free(geometry);
    xcb_get_image_reply_t* image =
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          std::uint16_t(width), std::uint16_t(height), ~0u),
                            nullptr);
    if (!image)
        return false;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (std::size_t(xcb_get_image_data_length(image)) < count * 4) {
        // Only 24- and 32-bit displays are read (bench.sh's virtual display is 24-bit, 4 bytes a pixel).
        std::free(image);
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(count);
    std::memcpy(picture.pixels.data(), xcb_get_image_data(image), count * 4);
    std::free(image);
    return true;
}

// A blinking text cursor or a changed status word is not a change of the pages.
bool sameScene(const Picture& a, const Picture& b)
{
    if (a.width != b.width || a.height != b.height)
        return false;
    const std::size_t allowed = std::max<std::size_t>(256, a.pixels.size() / 500);
    std::size_t differing = 0;
    for (std::size_t index = 0; index < a.pixels.size(); ++index) {
        if ((a.pixels[index] ^ b.pixels[index]) & 0xffffffu) {
            if (++differing > allowed)
                return false;
        }
    }
    return true;
}

bool writePicture(const Picture& picture, const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", picture.width, picture.height);
    std::vector<unsigned char> row(std::size_t(picture.width) * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t pixel = picture.pixels[std::size_t(y) * std::size_t(picture.width) + x];
            row[std::size_t(x) * 3] = (pixel >> 16) & 0xff;
            row[std::size_t(x) * 3 + 1] = (pixel >> 8) & 0xff;
            row[std::size_t(x) * 3 + 2] = pixel & 0xff;
        }
        std::fwrite(row.data(), 1, row.size(), file);
    }
    return std::fclose(file) == 0;
}

// The window's picture read back again and again, with the time the current scene was first seen.
struct SettlingPicture
{
    Picture reference;
    Picture current;
    bool seen = false;
    double sinceMs = 0;
    // When the last picture was read, after its read-back.
    double nowMs = 0;

    // False once the window is gone.
    bool readBack(xcb_connection_t* connection, xcb_window_t window, Clock::time_point start)
    {
        if (!::readBack(connection, window, current))
            return false;
        nowMs = msSince(start);
        if (!seen || !sameScene(reference, current)) {
            std::swap(reference, current);
            seen = true;
            sinceMs = nowMs;
        }
        return true;
    }
};

struct PaintedPages
{
    double titleMs = -1;
    double paintedMs = -1;
    Picture settled;
};

// Reads the window back until its title names the file and the picture has not changed for kSettleMs.
bool waitForPaintedPages(xcb_connection_t* connection, xcb_window_t window, const std::string& fileName,
                         Clock::time_point start, PaintedPages& result)
{
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    SettlingPicture picture;
    while (msSince(start) < kWaitLimitMs) {
        dropEvents(connection);
        if (result.titleMs < 0 &&
            windowTitle(connection, window, netName, utf8).find(fileName) != std::string::npos)
            result.titleMs = msSince(start);
        if (!picture.readBack(connection, window, start))
            return false;
        const double nowMs = picture.nowMs;
        // Only a picture first seen once the title names the file can show the file's pages.
        if (result.titleMs >= 0 && result.titleMs <= picture.sinceMs && nowMs - picture.sinceMs >= kSettleMs) {
            result.paintedMs = picture.sinceMs;
            result.settled = std::move(picture.reference);
            return true;
        }
        usleep(kReadBackGapMs * 1000);
    }
    return false;
}

// Reads the window back until its picture has not changed for settleMs; false once the window is gone.
bool waitForSettledPicture(xcb_connection_t* connection, xcb_window_t window, int settleMs)
{
    const Clock::time_point start = Clock::now();
    SettlingPicture picture;
    while (msSince(start) < kWaitLimitMs) {
        dropEvents(connection);
        if (!picture.readBack(connection, window, start))
            return false;
        if (picture.nowMs - picture.sinceMs >= settleMs)
            return true;
        usleep(kReadBackGapMs * 1000);
    }
    return false;
}

// Asks the window to close as a window manager does when its close button is pressed.
void requestClose(xcb_connection_t* connection, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Waits for the child to end by itself, at most limitMs; the time it took, or -1.
double waitForExit(pid_t child, int limitMs, int& status, rusage& usage)
{
    const Clock::time_point start = Clock::now();
    while (msSince(start) < limitMs) {
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return msSince(start);
        usleep(1000);
    }
    return -1;
}

// Runs a shell command with the window's id in VN_PROBE_WINDOW; true when it succeeded.
bool runCommand(const std::string& command, xcb_window_t window)
{
    setenv("VN_PROBE_WINDOW", std::to_string(window).c_str(), 1);
    const int status = std::system(command.c_str());
    return status == 0;
}

// Waits for the window to be unmapped or destroyed; the moment it went, or a time point in the past when the
// limit passed.
bool waitForGone(xcb_connection_t* connection, xcb_window_t window, int limitMs, Clock::time_point& gone)
{
    const Clock::time_point start = Clock::now();
    const int fd = xcb_get_file_descriptor(connection);
    while (msSince(start) < limitMs) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int type = event->response_type & 0x7f;
            bool isGone = false;
            if (type == XCB_UNMAP_NOTIFY)
                isGone = reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window == window;
            else if (type == XCB_DESTROY_NOTIFY)
                isGone = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == window;
            std::free(event);
            if (isGone) {
                gone = Clock::now();
                return true;
            }
        }
        if (xcb_connection_has_error(connection))
            return false;
        pollfd entry{fd, POLLIN, 0};
        poll(&entry, 1, 10);
    }
    return false;
}

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    int stopSignal = SIGTERM;
    bool painted = false;
    bool exitToo = false;
    std::string picturePath;
    std::string beforeClose;
    std::string titleHas;
    std::string answer;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string argument = argv[first];
        if (argument == "--") {
            ++first;
            break;
        }
        if (argument == "--runs" && first + 1 < argc) {
            runs = std::clamp(std::atoi(argv[++first]), 1, 100);
        } else if (argument == "--signal" && first + 1 < argc) {
            const std::string name = argv[++first];
            stopSignal = name == "INT" ? SIGINT : name == "KILL" ? SIGKILL : SIGTERM;
        } else if (argument == "--painted") {
            painted = true;
        } else if (argument == "--exit") {
            exitToo = true;
        } else if (argument == "--picture" && first + 1 < argc) {
            picturePath = argv[++first];
        } else if (argument == "--before-close" && first + 1 < argc) {
            beforeClose = argv[++first];
        } else if (argument == "--title-has" && first + 1 < argc) {
            titleHas = argv[++first];
        } else if (argument == "--answer" && first + 1 < argc) {
            answer = argv[++first];
        } else {
            std::fprintf(stderr, "vn_startup_probe: unknown argument %s\n", argument.c_str());
            return 2;
        }
    }
    if (first >= argc || (painted && first + 1 >= argc)) {
        std::fprintf(stderr,
                     "usage: vn_startup_probe [--runs N] [--signal INT|TERM|KILL] [--painted [--picture "
                     "FILE.ppm]] [--exit] -- PROGRAM [ARGS...] [FILE]\n");
        return 2;
    }
    const std::string fileName = painted ? baseName(argv[argc - 1]) : std::string();

    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "vn_startup_probe: no display\n");
        return 77;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<Run> results;
    for (int run = 0; run < runs; ++run) {
        dropEvents(connection);
        const Clock::time_point start = Clock::now();
        const pid_t child = fork();
        if (child < 0) {
            std::perror("vn_startup_probe: fork");
            return 1;
        }
        if (child == 0) {
            setpgid(0, 0);
            execvp(argv[first], argv + first);
            std::perror("vn_startup_probe: exec");
            _exit(127);
        }
        setpgid(child, child);
        const xcb_window_t window = waitForMap(connection, start);
        Run result;
        result.wallMs = msSince(start);
        PaintedPages pages;
        const bool paintedPages =
            window != XCB_NONE &&
            (!painted || waitForPaintedPages(connection, window, fileName, start, pages));
        int status = 0;
        rusage usage{};
        bool readyToClose = exitToo && paintedPages && waitForSettledPicture(connection, window, 500);
        if (readyToClose && !beforeClose.empty()) {
            const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
            const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
            bool done = false;
            for (int attempt = 0; attempt < 10 && !done; ++attempt) {
                done = runCommand(beforeClose, window) && waitForSettledPicture(connection, window, 500) &&
                       (titleHas.empty() ||
                        windowTitle(connection, window, netName, utf8).find(titleHas) != std::string::npos);
            }
            if (!done)
                std::fprintf(stderr, "vn_startup_probe: run %d: the command before closing did not take\n", run + 1);
            readyToClose = done;
        }
        if (readyToClose) {
            dropEvents(connection);
            Clock::time_point asked = Clock::now();
            requestClose(connection, window);
            bool answered = answer.empty();
            if (!answered) {
                const xcb_window_t question = waitForMap(connection, Clock::now(), window);
                answered = question != XCB_NONE && waitForSettledPicture(connection, question, 300) &&
                           runCommand(answer, question) && waitForGone(connection, question, kWaitLimitMs, asked);
                if (!answered)
                    std::fprintf(stderr, "vn_startup_probe: run %d: no question to answer on closing\n", run + 1);
            }
            if (answered && waitForExit(child, kWaitLimitMs, status, usage) >= 0)
                result.exitMs = msSince(asked);
        }
        if (result.exitMs < 0) {
            kill(-child, stopSignal);
            wait4(child, &status, 0, &usage);
        }
        if (exitToo && result.exitMs < 0) {
            std::fprintf(stderr, "vn_startup_probe: run %d did not end when its window was closed\n", run + 1);
            return 1;
        }
        if (window == XCB_NONE) {
            std::fprintf(stderr, "vn_startup_probe: run %d showed no window\n", run + 1);
            return 1;
        }
        if (!paintedPages) {
            std::fprintf(stderr, "vn_startup_probe: run %d painted no settled pages of %s\n", run + 1,
                         fileName.c_str());
            return 1;
        }
        result.titleMs = pages.titleMs;
        result.paintedMs = pages.paintedMs;
        result.processorMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        result.systemMs = usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
        result.pageFaults = usage.ru_minflt + usage.ru_majflt;
        if (painted) {
            // The processor time runs on to the end of the run, past the settling wait.
            std::printf("run %d: %.1f ms to the window, %.1f to the title, %.1f to painted pages, %.1f ms of "
                        "processor time to the end, %ld page faults\n",
                        run + 1, result.wallMs, result.titleMs, result.paintedMs, result.processorMs,
                        result.pageFaults);
            if (exitToo)
                std::printf("run %d: %.1f ms from the close request to the end\n", run + 1, result.exitMs);
        } else if (exitToo) {
            std::printf("run %d: %.1f ms to the window, %.1f ms from the close request to the end\n", run + 1,
                        result.wallMs, result.exitMs);
        } else {
            std::printf("run %d: %.1f ms to the window, %.1f ms of processor time (%.1f in the kernel), %ld "
                        "page faults\n",
                        run + 1, result.wallMs, result.processorMs, result.systemMs, result.pageFaults);
        }
        if (painted && !picturePath.empty() && run + 1 == runs && !writePicture(pages.settled, picturePath))
            std::fprintf(stderr, "vn_startup_probe: could not write %s\n", picturePath.c_str());
        results.push_back(result);
        // Lets the server and the file cache settle between runs.
        usleep(200 * 1000);
    }
    std::vector<double> walls, processors, painteds, exits;
    for (const Run& result : results) {
        walls.push_back(result.wallMs);
        processors.push_back(result.processorMs);
        painteds.push_back(result.paintedMs);
        exits.push_back(result.exitMs);
    }
    if (exitToo && !painted) {
        std::printf("median of %d: %.1f ms to the window, %.1f ms from the window to the end\n", runs,
                    median(walls), median(exits));
    } else if (painted) {
        std::printf("median of %d: %.1f ms to the window, %.1f ms to painted pages\n", runs, median(walls),
                    median(painteds));
        if (exitToo)
            std::printf("median exit of %d: %.1f ms from the close request to the end\n", runs, median(exits));
    } else {
        std::printf("median of %d: %.1f ms to the window, %.1f ms of processor time\n", runs, median(walls),
                    median(processors));
    }
    xcb_disconnect(connection);
    return 0;
}
