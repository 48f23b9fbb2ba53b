// How long each frame of a window run kept the main thread busy: the time from one
// SDL_RenderPresent to the next, less the time the loop slept in SDL_Delay on that thread
// meanwhile (without vsync the loop sleeps out what is left of each 1/60 s). Loaded into
// the game with LD_PRELOAD; at exit it prints the longest frames to stderr (see README.md),
// and how much time SDL_mixer's Mix_LoadWAV_RW (decoding a sound effect whole) took on the
// main thread, in all and in the frame where it took most, and on other threads.
//
//   cc -O2 -shared -fPIC -o /tmp/frame_busy.so bench/frame_busy_preload.c -ldl -lpthread
//   LD_PRELOAD=/tmp/frame_busy.so DREAMHOP_NO_VSYNC=1 xvfb-run -a build/release/dreamhop --replay R
//
// The first frame is never counted (it includes the start); FRAME_BUSY_SKIP (default 1)
// more are left out: the second frame is the one in which the sound output opens.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { kMaxFrames = 1 << 20, kTop = 5 };

static uint64_t* busy;  // nanoseconds per frame, from the second frame on
static long frames;
static uint64_t lastPresent, sleptSince;
static pthread_t mainThread;
static int haveMain;
// Decoding: on the main thread (in all, this frame so far, the most in one frame and
// where), and elsewhere; the counters of other threads are atomic.
static uint64_t mainDecodeNs, frameDecodeNs, worstFrameDecodeNs;
static long mainDecodes, worstDecodeFrame;
static uint64_t otherDecodeNs;
static long otherDecodes;

static uint64_t now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint64_t)t.tv_sec * 1000000000u + (uint64_t)t.tv_nsec;
}

void SDL_RenderPresent(void* renderer) {
  static void (*real)(void*);
  if (real == NULL) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(renderer);
  const uint64_t t = now();
  if (!haveMain) {
    mainThread = pthread_self();
    haveMain = 1;
    busy = calloc(kMaxFrames, sizeof *busy);
  } else if (busy != NULL && frames < kMaxFrames) {
    const uint64_t span = t - lastPresent;
    busy[frames++] = span > sleptSince ? span - sleptSince : 0;
  }
  lastPresent = t;
  sleptSince = 0;
  if (frameDecodeNs > worstFrameDecodeNs) {
    worstFrameDecodeNs = frameDecodeNs;
    worstDecodeFrame = frames + 1;
  }
  frameDecodeNs = 0;
}

void* Mix_LoadWAV_RW(void* src, int freesrc) {
  static void* (*real)(void*, int);
  if (real == NULL) real = (void* (*)(void*, int))dlsym(RTLD_NEXT, "Mix_LoadWAV_RW");
  const uint64_t t = now();
  void* chunk = real(src, freesrc);
  const uint64_t took = now() - t;
  if (!haveMain || pthread_equal(pthread_self(), mainThread)) {
    mainDecodeNs += took;
    frameDecodeNs += took;
    ++mainDecodes;
  } else {
    __atomic_add_fetch(&otherDecodeNs, took, __ATOMIC_RELAXED);
    __atomic_add_fetch(&otherDecodes, 1, __ATOMIC_RELAXED);
  }
  return chunk;
}

void SDL_Delay(uint32_t ms) {
  static void (*real)(uint32_t);
  if (real == NULL) real = (void (*)(uint32_t))dlsym(RTLD_NEXT, "SDL_Delay");
  const int onMain = haveMain && pthread_equal(pthread_self(), mainThread);
  const uint64_t t = now();
  real(ms);
  if (onMain) sleptSince += now() - t;
}

__attribute__((destructor)) static void report(void) {
  const char* skipText = getenv("FRAME_BUSY_SKIP");
  const long skip = skipText != NULL ? atol(skipText) : 2;
  if (busy == NULL || frames <= skip) return;
  long top[kTop];
  int n = 0;
  for (long i = skip; i < frames; ++i) {
    int at = n < kTop ? n++ : kTop;
    while (at > 0 && busy[top[at - 1]] < busy[i]) {
      if (at < kTop) top[at] = top[at - 1];
      --at;
    }
    if (at < kTop) top[at] = i;
  }
  fprintf(stderr, "frame_busy: %ld frames, longest (frame: ms):", frames);
  for (int k = 0; k < n; ++k) fprintf(stderr, " %ld: %.2f", top[k] + 2, busy[top[k]] / 1e6);
  fprintf(stderr, "\n");
  fprintf(stderr,
          "frame_busy: decoding on the main thread: %ld clips, %.2f ms in all, at most %.2f ms in one "
          "frame (frame %ld); on other threads: %ld clips, %.2f ms\n",
          mainDecodes, mainDecodeNs / 1e6, worstFrameDecodeNs / 1e6, worstDecodeFrame, otherDecodes,
          otherDecodeNs / 1e6);
}
