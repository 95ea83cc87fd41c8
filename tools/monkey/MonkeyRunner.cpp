/*
 * Plays a monkey plan over as many launches of the game as it takes and gathers what went wrong.
 * For each launch runMonkey builds the command line, runs it as a child process, then reads the
 * log, the captured output and the storage folder the child left behind. The number of the last
 * event in the log becomes the start of the next launch, and the storage carries over between
 * them. The loop ends at the first launch with a finding, or when the game did not end itself or
 * no events are left.
 */
#include "tools/monkey/MonkeyRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "tools/monkey/MonkeyLog.h"
#include "tools/monkey/StorageChecks.h"

namespace monkey {
namespace {

namespace fs = std::filesystem;

// How a child process ended. A hung child keeps status 0 and signalled false, so a zero status
// alone does not mean a normal end.
struct Exit {
  bool started = false;
  bool hung = false;
  int status = 0;  // exit code, or the signal when `signalled`
  bool signalled = false;
};

// Runs `args` with standard output and error into `outputPath`; a launch still running after
// `hangSeconds` of wall time is killed and counts as hung.
Exit runProcess(const std::vector<std::string>& args, const std::string& outputPath, double hangSeconds) {
  Exit exit;
  const pid_t child = fork();
  if (child < 0) return exit;
  if (child == 0) {
    const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output >= 0) {
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      close(output);
    }
    // execv wants a null-terminated array of pointers; these point into args, which stays alive
    // until the process image is replaced.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
    // Reached only when execv failed. _exit skips the exit handlers and the buffered output copied
    // from the parent, which would otherwise run or be written twice. The parent sees 127 as a
    // nonzero exit status and reports it.
    _exit(127);
  }
  exit.started = true;
  // The steady clock keeps the limit right even when the system time is changed during a launch.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(hangSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG returns at once while the child is still running, which lets this loop watch the
    // deadline between short sleeps.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 && errno != EINTR) return exit;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Collects the killed child, so no zombie is left and it can no longer write to the storage
      // when the checks read it.
      waitpid(child, &status, 0);
      exit.hung = true;
      return exit;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  exit.signalled = WIFSIGNALED(status);
  exit.status = exit.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
  return exit;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line a sanitizer wrote, or "".
std::string sanitizerLine(const std::string& output) {
  for (const char* mark :
       {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer"}) {
    const size_t at = output.find(mark);
    if (at == std::string::npos) continue;
    // Widens the hit to its whole line: from after the previous newline, or from the start of the
    // text when there is none, up to the next newline or the end.
    const size_t begin = output.rfind('\n', at);
    const size_t from = begin == std::string::npos ? 0 : begin + 1;
    return output.substr(from, output.find('\n', at) - from);
  }
  return "";
}

std::string joined(const std::vector<std::string>& args) {
  std::string out;
  for (const std::string& arg : args) out += (out.empty() ? "" : " ") + arg;
  return out;
}

}  // namespace

// The file names built here must match those in runMonkey, which reads and removes the same
// launch-N files. The --monkey value stays the total of the plan on every launch; only
// --monkey-start moves.
std::vector<std::string> launchArguments(const RunnerOptions& options, int launch, uint64_t start) {
  const std::string name = (fs::path(options.work) / ("launch-" + std::to_string(launch))).string();
  std::vector<std::string> args{options.candy,
                                "--headless",
                                "--quiet",
                                "--storage",
                                options.storage,
                                "--log",
                                name + ".log",
                                "--shots",
                                name + "-shots",
                                "--monkey",
                                std::to_string(options.events),
                                "--seed",
                                std::to_string(options.seed)};
  if (start > 0) args.insert(args.end(), {"--monkey-start", std::to_string(start)});
  if (launch == 1 && !options.script.empty()) args.insert(args.end(), {"--script", options.script});
  if (!options.resources.empty()) args.insert(args.end(), {"--resources", options.resources});
  if (!options.gl) args.push_back("--no-gl");
  if (!options.java) args.push_back("--no-java");
  return args;
}

RunnerReport runMonkey(const RunnerOptions& options) {
  RunnerReport report;
  std::error_code error;
  // Emptying has to come before the folders are created below, or the launch would find neither of
  // them.
  if (options.fresh) {
    fs::remove_all(options.storage, error);
    fs::remove_all(options.work, error);
  }
  fs::create_directories(options.work, error);
  fs::create_directories(options.storage, error);
  uint64_t start = 0;
  for (int launch = 1;; ++launch) {
    report.launches = launch;
    const std::vector<std::string> args = launchArguments(options, launch, start);
    const std::string name = (fs::path(options.work) / ("launch-" + std::to_string(launch))).string();
    const Exit exit = runProcess(args, name + ".out", options.hangSeconds);
    const std::string log = readFile(name + ".log");
    const LaunchEnd end = readLaunchEnd(log);
    const std::string last = lastEventLine(log);
    const std::string where = "launch " + std::to_string(launch) + " (" + joined(args) +
                              ", last event: " + (last.empty() ? "none" : last) + ")";
    std::vector<std::string>& findings = report.findings;
    if (!exit.started) {
      findings.push_back("cannot start " + options.candy);
    } else if (exit.hung) {
      findings.push_back(where + ": still running after " + std::to_string(options.hangSeconds) +
                         " s of wall time: a hang");
    } else if (exit.signalled) {
      findings.push_back(where + ": killed by signal " + std::to_string(exit.status) + " (" +
                         strsignal(exit.status) + ")");
    } else if (exit.status != 0) {
      findings.push_back(where + ": exit status " + std::to_string(exit.status) + ", see " + name + ".out");
    }
    // Looked for apart from the exit status, because a "runtime error:" report can be printed by a
    // process that still exits with 0.
    if (std::string line = sanitizerLine(readFile(name + ".out")); !line.empty())
      findings.push_back(where + ": sanitizer report: " + line);
    // A crash or a hang also leaves no end line, so this is reported only when nothing else
    // explains the launch.
    if (findings.empty() && end.kind == LaunchEnd::Kind::Unknown)
      findings.push_back(where + ": the monkey's end line is missing from " + name + ".log");
    // Only a script may end the game before the monkey's first event.
    const bool withoutScript = launch > 1 || options.script.empty();
    // lastEvent == start means this launch played nothing. Relaunching from the same number could
    // then go on forever, so it becomes a finding that stops the loop. A first launch with a
    // script is let through, and the next one runs without it.
    if (findings.empty() && end.kind == LaunchEnd::Kind::GameEnded && end.lastEvent == start && withoutScript)
      findings.push_back(where + ": the game ended by itself before any event");
    for (const std::string& problem : checkStorage(options.storage))
      findings.push_back("after launch " + std::to_string(launch) + ": " + problem);

    report.gameTime += end.gameTime;
    // Without an end line lastEvent is 0, and the unsigned subtraction would wrap on a later
    // launch. Normally it adds this launch's share: start 7000 and lastEvent 20000 add 13000.
    if (end.lastEvent > start) report.eventsPlayed += end.lastEvent - start;
    if (options.verbose) {
      std::printf("monkey runner: launch %d: events %llu to %llu, %.1f s of game time\n", launch,
                  static_cast<unsigned long long>(start + 1), static_cast<unsigned long long>(end.lastEvent),
                  end.gameTime);
    }
    if (!findings.empty()) return report;  // its logs stay for a look
    if (!options.keepLogs) {
      fs::remove(name + ".log", error);
      fs::remove(name + ".out", error);
      fs::remove_all(name + "-shots", error);
    }
    // Only a game that ended itself with events left is launched again. With 20000 events and an
    // end after 7000, the next launch starts from 7000.
    if (end.kind != LaunchEnd::Kind::GameEnded || end.lastEvent >= options.events) return report;
    start = end.lastEvent;
  }
}

}  // namespace monkey
