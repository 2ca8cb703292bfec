// Start-up to the main window as a teacher sees it: from starting the program to the X server mapping its
// first top-level window, loader and static initialisers included. It runs the program several times,
// ends it as soon as the window is mapped, and prints each run's wall and processor time and the medians.
//
// Usage: vn_startup_probe [--runs N] [--signal INT|TERM|KILL] -- PROGRAM [ARGUMENTS...]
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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWaitLimitMs = 60000;

struct Run
{
    double wallMs = 0;
    double processorMs = 0;
    double systemMs = 0;
    long pageFaults = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Waits for a top-level window to be mapped (menus and tool tips are override-redirect and do not count).
bool waitForMap(xcb_connection_t* connection, Clock::time_point start)
{
    const int fd = xcb_get_file_descriptor(connection);
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        if (waited >= kWaitLimitMs)
            return false;
        pollfd entry{fd, POLLIN, 0};
        poll(&entry, 1, int(kWaitLimitMs - waited));
    }
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 5;
    int stopSignal = SIGTERM;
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
        } else {
            std::fprintf(stderr, "vn_startup_probe: unknown argument %s\n", argument.c_str());
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr,
                     "usage: vn_startup_probe [--runs N] [--signal INT|TERM|KILL] -- PROGRAM [ARGS...]\n");
        return 2;
    }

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
        const bool mapped = waitForMap(connection, start);
        const double wallMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        kill(-child, stopSignal);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!mapped) {
            std::fprintf(stderr, "vn_startup_probe: run %d showed no window\n", run + 1);
            return 1;
        }
        Run result;
        result.wallMs = wallMs;
        result.processorMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
        result.systemMs = usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
        result.pageFaults = usage.ru_minflt + usage.ru_majflt;
        std::printf("run %d: %.1f ms to the window, %.1f ms of processor time (%.1f in the kernel), %ld page "
                    "faults\n",
                    run + 1, result.wallMs, result.processorMs, result.systemMs, result.pageFaults);
        results.push_back(result);
        // Lets the server and the file cache settle between runs.
        usleep(200 * 1000);
    }
    std::vector<double> walls, processors;
    for (const Run& result : results) {
        walls.push_back(result.wallMs);
        processors.push_back(result.processorMs);
    }
    std::printf("median of %d: %.1f ms to the window, %.1f ms of processor time\n", runs, median(walls),
                median(processors));
    xcb_disconnect(connection);
    return 0;
}
