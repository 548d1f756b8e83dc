/* Times a program from its start to the first paint of its window, the same way for any
 * X client: it is started on the display of $DISPLAY (an Xvfb of its own, see
 * bench/first_paint.sh), and the clock stops when a top-level window it mapped first holds
 * more than one colour, checked on each damage report of that window. A background the
 * server clears the window to is one colour, so it does not count as a paint.
 *
 *   first_paint [-t timeout-seconds] program [argument...]
 *
 * Prints "<ms to map> <ms to first paint>" and ends the program with SIGTERM. Exit status
 * 0 on a paint, 1 when the program ended or the timeout passed first, 2 on a usage or
 * display problem. Build: cc -O2 first_paint.c -lX11 -lXdamage -lXfixes
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Whether the window's pixels hold more than one colour; a window gone or unmapped
 * meanwhile reads as not painted. */
static int Painted(Display* display, Window window) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return 0;
  XImage* image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  const unsigned long first = XGetPixel(image, 0, 0);
  int painted = 0;
  for (int y = 0; y < a.height && !painted; ++y)
    for (int x = 0; x < a.width; ++x)
      if (XGetPixel(image, x, y) != first) {
        painted = 1;
        break;
      }
  XDestroyImage(image);
  return painted;
}

/* An X error on a window that went away between its event and our request is no reason to stop. */
static int IgnoreError(Display* display, XErrorEvent* e) {
  (void)display;
  (void)e;
  return 0;
}

int main(int argc, char** argv) {
  double timeoutSeconds = 30;
  int first = 1;
  if (argc > 2 && strcmp(argv[1], "-t") == 0) {
    timeoutSeconds = atof(argv[2]);
    first = 3;
  }
  if (first >= argc) {
    fprintf(stderr, "usage: first_paint [-t timeout-seconds] program [argument...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "first_paint: cannot open the display\n");
    return 2;
  }
  int damageEvent = 0, damageError = 0;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    fprintf(stderr, "first_paint: the display has no DAMAGE extension\n");
    return 2;
  }
  XSetErrorHandler(IgnoreError);
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    close(ConnectionNumber(display));
    execvp(argv[first], argv + first);
    _exit(127);
  }
  if (child < 0) return 2;

  Window window = None;
  Damage damage = None;
  double mapped = -1, painted = -1;
  int ended = 0;
  while (painted < 0) {
    const double left = start + timeoutSeconds * 1e3 - NowMs();
    if (left <= 0) break;
    if (waitpid(child, NULL, WNOHANG) == child) {
      ended = 1;
      break;
    }
    if (XPending(display) == 0) {
      struct pollfd p = {ConnectionNumber(display), POLLIN, 0};
      poll(&p, 1, left < 50 ? (int)left + 1 : 50);  // wakes to see whether the program ended
      continue;
    }
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == MapNotify && window == None && e.xmap.event == root && !e.xmap.override_redirect) {
      window = e.xmap.window;
      mapped = NowMs() - start;
      damage = XDamageCreate(display, window, XDamageReportNonEmpty);
      // It may have been painted before the damage object existed.
      if (Painted(display, window)) painted = NowMs() - start;
    } else if (e.type == damageEvent + XDamageNotify && damage != None) {
      XDamageSubtract(display, damage, None, None);
      if (Painted(display, window)) painted = NowMs() - start;
    }
  }
  if (!ended) {
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
  }
  if (painted < 0) {
    fprintf(stderr, "first_paint: %s painted no window\n", argv[first]);
    return 1;
  }
  printf("%.1f %.1f\n", mapped, painted);
  return 0;
}
