#pragma once

// Clocks and memory readings shared by the start-up and graph probes and their
// floors, so that each pair is measured the same way.
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace probe {

// Seconds since this process started, from the kernel's process table.
inline double SecondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  const double startTicks = std::stod(field);
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  return uptime - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The monotonic clock in nanoseconds, the clock azelo_probe_runner starts its
// children by.
inline long long MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), 0 when it is missing.
inline long StatusKb(const std::string& name) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name + ":", 0) == 0) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

// Handles events until none is left waiting: the windows shown are laid out and
// painted, and the charts drawn.
inline void DrainEvents() {
  QEventLoop loop;
  while (loop.processEvents(QEventLoop::AllEvents)) {
  }
}

// Handles events until a widget has had its first paint event (on a platform such
// as xcb the expose comes only after the queue has run empty once), then until no
// event is left waiting. Gives up after timeoutMs; false when no paint came.
inline bool DrainEventsUntilPainted(QObject& widget, int timeoutMs = 5000) {
  struct PaintWatch : QObject {
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted = true;
      return QObject::eventFilter(watched, event);
    }
  } watch;
  widget.installEventFilter(&watch);
  QTimer wake;  // so that a wait for more events ends in time without any
  wake.start(20);
  QEventLoop loop;
  const auto start = std::chrono::steady_clock::now();
  while (!watch.painted &&
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(timeoutMs)) {
    loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  widget.removeEventFilter(&watch);
  DrainEvents();
  return watch.painted;
}

// Called once the first frame is done; a function of its own so that a profiler
// can stop there (valgrind --tool=callgrind --dump-before='*FirstFrameDone*'
// writes the cost of the start up to the first frame as its first part).
[[gnu::noinline]] inline void FirstFrameDone() { asm volatile(""); }

// Watches a top-level window: once its first paint pass is over (the first event
// loop turn after its first paint event), takes the time since process start and
// the resident memory, and quits the application.
class FirstFrame : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      QTimer::singleShot(0, this, [this] {
        FirstFrameDone();
        seconds = SecondsSinceProcessStart();
        monotonicNs = MonotonicNs();
        rssKb = StatusKb("VmRSS");
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }
  bool painted = false;
  double seconds = 0;
  long long monotonicNs = 0;
  long rssKb = 0;
};

using Clock = std::chrono::steady_clock;

// Handles events for the given time, as while a user looks at a new window.
inline void RunEventsFor(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
}

inline double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The line azelo_probe_runner reads: "<name> ms=... rss_kb=... [at_ns=...]". For a
// start-up, at_ns is the monotonic time of the first frame, which the runner
// takes from the time it started the process; ms is the coarser reading of the
// kernel's process start time (10 ms steps).
inline void Report(const char* name, double ms, long rssKb, long long atNs = 0) {
  std::printf("%s ms=%.2f rss_kb=%ld at_ns=%lld\n", name, ms, rssKb, atNs);
  std::fflush(stdout);
}

}  // namespace probe
