// The wall time from starting the real executable to the first frame of the home screen
// drawn, read from the host's "stage: first frame drawn of HomeScene" line as it arrives;
// headless, and in the window when a display is there (run the benchmark under xvfb-run).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "bench/screens/ScreenBench.h"

namespace screens {
namespace {

constexpr const char* kHomeDrawn = "stage: first frame drawn of HomeScene";

struct Startup {
  double seconds = 0;
  double peakMegabytes = 0;  // the child's, when home was drawn
};

double childPeakMegabytes(pid_t child) {
  std::ifstream status("/proc/" + std::to_string(child) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return static_cast<double>(kb) / 1024.0;
    }
  }
  return 0;
}

// Starts candy with `args`, reads its log from standard error until home is drawn, then
// stops it (by its id: it is our child). Empty when home never shows.
std::optional<Startup> timeStartup(const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    dup2(pipeEnds[1], STDERR_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (std::FILE* nothing = std::fopen("/dev/null", "w")) dup2(fileno(nothing), STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  std::optional<Startup> result;
  if (std::FILE* log = fdopen(pipeEnds[0], "r")) {
    char* line = nullptr;
    size_t capacity = 0;
    while (getline(&line, &capacity, log) > 0) {
      if (!std::strstr(line, kHomeDrawn)) continue;
      Startup startup;
      startup.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      startup.peakMegabytes = childPeakMegabytes(child);
      result = startup;
      break;
    }
    std::free(line);
    kill(child, SIGKILL);
    std::fclose(log);
  } else {
    kill(child, SIGKILL);
    close(pipeEnds[0]);
  }
  waitpid(child, nullptr, 0);
  return result;
}

void StartupToHome(benchmark::State& state, const std::string& name, std::vector<std::string> options) {
  const std::string storage =
      (std::filesystem::temp_directory_path() / ("candy-startup-bench-" + std::to_string(getpid()))).string();
  std::vector<std::string> args{CANDY_EXECUTABLE, "--storage", storage, "--seconds", "60"};
  args.insert(args.end(), options.begin(), options.end());
  double total = 0, peak = 0;
  for (auto _ : state) {
    std::optional<Startup> startup = timeStartup(args);
    if (!startup) {
      state.SkipWithError("the home screen was never drawn");
      break;
    }
    state.SetIterationTime(startup->seconds);
    total += startup->seconds;
    peak = std::max(peak, startup->peakMegabytes);
  }
  std::filesystem::remove_all(storage);
  if (state.iterations() == 0 || total == 0) return;
  Row row;
  row.name = name;
  row.milliseconds = total * 1000 / static_cast<double>(state.iterations());
  row.peakMegabytes = peak;
  row.note = "process start to the first home frame";
  rows().push_back(row);
}

}  // namespace

void registerStartups() {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    bool window;
  };
  const Case cases[] = {
      {"startup/headless", {"--headless"}, false},
      {"startup/headless-no-java", {"--headless", "--no-java"}, false},
      {"startup/window", {}, true},
      {"startup/window-no-java", {"--no-java"}, true},
  };
  const bool display = std::getenv("DISPLAY") && *std::getenv("DISPLAY");
  for (const Case& c : cases) {
    if (c.window && !display) continue;  // no display: run under xvfb-run for these rows
    const std::string name = c.name;
    const std::vector<std::string> options = c.options;
    benchmark::RegisterBenchmark(
        name.c_str(), [name, options](benchmark::State& state) { StartupToHome(state, name, options); })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace screens
