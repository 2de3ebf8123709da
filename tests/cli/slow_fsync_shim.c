/* Loaded into camtune-cli by the real-mounts test (LD_PRELOAD), to make its
 * races with the kernel's mounts happen every time instead of now and then:
 *  - fsync and fdatasync take SHIM_FSYNC_MS (25 unless set) longer, as a slow
 *    card does;
 *  - with SHIM_HOLD_DIR set, the first call SHIM_HOLD_AT names ("fsync", or
 *    "statx:PATH" for a look-up of PATH) makes the folder SHIM_HOLD_DIR/held
 *    and waits, at most 20 s, for SHIM_HOLD_DIR/go to exist: the test changes
 *    the mounts at exactly that moment.
 * Only calls that are not intercepted themselves (mkdir, access, nanosleep)
 * are used here. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static int held;

static void Pause(long ms) {
  struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&wait, NULL);
}

static void HoldAt(const char* what) {
  const char* dir = getenv("SHIM_HOLD_DIR");
  const char* at = getenv("SHIM_HOLD_AT");
  if (held || dir == NULL || at == NULL || strcmp(at, what) != 0) return;
  held = 1;
  char path[4096];
  snprintf(path, sizeof path, "%s/held", dir);
  mkdir(path, 0700);
  snprintf(path, sizeof path, "%s/go", dir);
  for (int tick = 0; tick < 2000 && access(path, F_OK) != 0; ++tick) Pause(10);
}

static void SlowFlush(void) {
  HoldAt("fsync");
  const char* ms = getenv("SHIM_FSYNC_MS");
  Pause(ms != NULL ? atol(ms) : 25);
}

int fsync(int fd) {
  static int (*next)(int);
  if (next == NULL) next = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  SlowFlush();
  return next(fd);
}

int fdatasync(int fd) {
  static int (*next)(int);
  if (next == NULL) next = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  SlowFlush();
  return next(fd);
}

int statx(int dirfd, const char* path, int flags, unsigned int mask, struct statx* about) {
  static int (*next)(int, const char*, int, unsigned int, struct statx*);
  if (next == NULL) {
    next = (int (*)(int, const char*, int, unsigned int, struct statx*))dlsym(RTLD_NEXT, "statx");
  }
  char what[4096];
  snprintf(what, sizeof what, "statx:%s", path);
  HoldAt(what);
  return next(dirfd, path, flags, mask, about);
}
