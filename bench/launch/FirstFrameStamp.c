// Loaded into a launch with LD_PRELOAD by the launch benchmark: when the window's surface update of
// the first frame returns, the moment (CLOCK_MONOTONIC, nanoseconds) is written as one line to the
// file descriptor named by $PELLOWIN_STAMP_FD, with the CPU time the process had used by then
// (microseconds, all its threads). The same stamp serves the game and the bare window,
// so both are measured to the same point: the first frame handed to the display. With
// $PELLOWIN_STAMP_EXIT set the process ends there, so that a profiler sees a launch and nothing else.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Rect SDL_Rect;

static void stamp(void) {
    static int done = 0;
    if (done) return;
    done = 1;
    const char* fd = getenv("PELLOWIN_STAMP_FD");
    if (!fd) {
        if (getenv("PELLOWIN_STAMP_EXIT")) _exit(0);
        return;
    }
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    struct rusage used;
    getrusage(RUSAGE_SELF, &used);
    long long cpu =
        (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000000LL + used.ru_utime.tv_usec + used.ru_stime.tv_usec;
    char line[64];
    int n = snprintf(line, sizeof line, "%lld %lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec, cpu);
    if (write(atoi(fd), line, (size_t)n) != n) perror("first frame stamp");
    if (getenv("PELLOWIN_STAMP_EXIT")) _exit(0);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*next)(SDL_Window*);
    if (!next) next = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int result = next(window);
    stamp();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static int (*next)(SDL_Window*, const SDL_Rect*, int);
    if (!next) next = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
    int result = next(window, rects, count);
    stamp();
    return result;
}
