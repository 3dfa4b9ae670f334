// SPDX-FileCopyrightText: 2026 The KelVextal Pro developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up probe's stopwatch: starts a program and says, on one line, its process id and
// the microseconds from the start until the X server mapped a window of that process (one
// whose _NET_WM_PID is its id). It watches the root window's map events, so nothing polls,
// and then waits for the program to end, which is the caller's to bring about.
//
//   kelstartupwatch SECONDS PROGRAM [ARGUMENTS...]   gives up after SECONDS without a window
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

long long NowMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_NONE);
}

bool OfProcess(xcb_connection_t* c, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid) {
  const auto cookie = xcb_get_property(c, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(c, cookie, nullptr), &std::free);
  return reply && xcb_get_property_value_length(reply.get()) == 4 &&
         *static_cast<const uint32_t*>(xcb_get_property_value(reply.get())) == uint32_t(pid);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kelstartupwatch SECONDS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  const long long limit = std::atoll(argv[1]) * 1000000LL;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "kelstartupwatch: no X server\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the server watches before the program starts.
  if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
          xcb_request_check(
              c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)),
          &std::free);
      error) {
    std::fprintf(stderr, "kelstartupwatch: cannot watch the root window\n");
    return 2;
  }
  const xcb_atom_t pidAtom = Atom(c, "_NET_WM_PID");

  fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);  // not the program's
  const long long start = NowMicroseconds();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    // Not xcb_disconnect: that would shut the socket down for the watcher too.
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  long long mapped = -1;
  while (mapped < 0) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const auto* notify = reinterpret_cast<xcb_map_notify_event_t*>(event);
      const long long at = NowMicroseconds();
      if (map && !notify->override_redirect && OfProcess(c, notify->window, pidAtom, pid))
        mapped = at;
      std::free(event);
      if (mapped >= 0) break;
    }
    if (mapped >= 0) break;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "kelstartupwatch: %s ended before showing a window\n", argv[2]);
      return 1;
    }
    if (NowMicroseconds() - start > limit) {
      std::fprintf(stderr, "kelstartupwatch: %s showed no window in time\n", argv[2]);
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return 1;
    }
    poll(&fd, 1, 20);
  }
  std::printf("%d %lld\n", int(pid), mapped - start);
  std::fflush(stdout);
  xcb_disconnect(c);
  int status = 0;
  waitpid(pid, &status, 0);
  return 0;
}
