// Runs the start-up, graph and Sun Path probes beside their floors, interleaved so that
// both see the same machine load, and prints the medians and their ratios:
//   azelo_probe_runner [runs]     (default 9; the probes are looked for beside it)
// The start-up time runs from the moment this runner starts the process to the end
// of the window's first paint pass. The platform is offscreen unless
// QT_QPA_PLATFORM says otherwise.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Reading {
  double ms = 0;
  long rssKb = 0;
};

long long MonotonicNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Runs one probe; its report line gives the reading. Start-up probes report the
// monotonic time of their first frame, taken here from the time of the spawn.
std::optional<Reading> RunOnce(const std::string& program, bool fromSpawn) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const long long spawnedNs = MonotonicNs();
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  if (failed) return std::nullopt;
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

  std::map<std::string, std::string> fields;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    const auto eq = word.find('=');
    if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
  }
  if (!fields.count("ms") || !fields.count("rss_kb")) return std::nullopt;
  Reading reading{std::stod(fields["ms"]), std::stol(fields["rss_kb"])};
  if (fromSpawn) {
    const long long atNs = fields.count("at_ns") ? std::stoll(fields["at_ns"]) : 0;
    if (atNs <= spawnedNs) return std::nullopt;
    reading.ms = static_cast<double>(atNs - spawnedNs) / 1e6;
  }
  return reading;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  setenv("QT_QPA_PLATFORM",
         std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "offscreen", 1);
  const std::filesystem::path dir = std::filesystem::canonical("/proc/self/exe").parent_path();
  struct Probe {
    const char* name;
    bool fromSpawn;
    std::vector<double> ms, rssKb;
  };
  std::vector<Probe> probes = {{"azelo_startup_probe", true, {}, {}},
                               {"azelo_startup_floor", true, {}, {}},
                               {"azelo_graph_probe", false, {}, {}},
                               {"azelo_graph_floor", false, {}, {}},
                               {"azelo_sun_path_probe", false, {}, {}}};
  // One run of each first, not counted: it brings the libraries and fonts into
  // the page cache for all of them alike.
  for (int run = -1; run < runs; ++run) {
    for (Probe& probe : probes) {
      const std::optional<Reading> reading = RunOnce((dir / probe.name).string(), probe.fromSpawn);
      if (!reading) {
        std::fprintf(stderr, "probe_runner: %s failed\n", probe.name);
        return 1;
      }
      if (run < 0) continue;
      probe.ms.push_back(reading->ms);
      probe.rssKb.push_back(static_cast<double>(reading->rssKb));
    }
  }
  // The median is the usual figure; the best run is the one least disturbed by
  // other work on the machine.
  const auto line = [](const char* what, const Probe& probe, const Probe& floor, bool memory,
                       double aim) {
    const std::vector<double>& p = memory ? probe.rssKb : probe.ms;
    const std::vector<double>& f = memory ? floor.rssKb : floor.ms;
    const double scale = memory ? 1.0 / 1024 : 1.0;
    const double median = Median(p) / Median(f);
    const double best =
        *std::min_element(p.begin(), p.end()) / *std::min_element(f.begin(), f.end());
    std::printf("  %-19s %5.2f (%6.1f / %6.1f %s)  %5.2f  <= %.2f%s\n", what, median,
                Median(p) * scale, Median(f) * scale, memory ? "MB" : "ms", best, aim,
                median <= aim ? "" : "  over");
  };
  std::printf(
      "Azelo against plain Qt (%s, %d runs each): ratio of medians (program / floor),\n"
      "ratio of the best runs, aim\n",
      std::getenv("QT_QPA_PLATFORM"), runs);
  line("start-up", probes[0], probes[1], false, 1.15);
  line("first graph", probes[2], probes[3], false, 1.5);
  line("sun path", probes[4], probes[3], false, 2.0);
  line("memory after start", probes[0], probes[1], true, 1.1);
  return 0;
}
