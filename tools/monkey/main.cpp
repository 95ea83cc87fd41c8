// candy-monkey: plays seeded random input on the game across its restarts and checks what
// must hold after each launch. See the README's "The monkey".
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "tools/monkey/MonkeyRunner.h"
#include "tools/monkey/StorageChecks.h"

namespace {

const char* kUsage =
    "usage: candy-monkey --candy PATH --storage DIR --work DIR [--events N] [--seed S]\n"
    "                    [--script FILE] [--resources DIR] [--gl] [--java] [--hang-seconds S]\n"
    "                    [--keep-logs] [--verbose] [--fresh]\n"
    "       candy-monkey --check DIR   (only the storage checks, on DIR)";

// Takes text only if strtoull reads it to its end, so "12x" fails. The empty string and a leading
// minus are refused first: strtoull would read "" as 0 and wrap "-1" to a huge number.
bool wholeNumber(const std::string& text, unsigned long long& out) {
  if (text.empty() || text[0] == '-') return false;
  char* end = nullptr;
  out = std::strtoull(text.c_str(), &end, 10);
  return end && *end == '\0';
}

// Returns 2 so that a caller can tell a bad command line from a run with findings, which gives 1.
int usage(const std::string& why) {
  std::fprintf(stderr, "candy-monkey: %s\n%s\n", why.c_str(), kUsage);
  return 2;
}

// Checks a folder without launching the game, with the same exit codes as a full run: 0 when every
// rule holds, 1 otherwise.
int checkOnly(const std::string& storage) {
  const std::vector<std::string> problems = monkey::checkStorage(storage);
  for (const std::string& problem : problems) std::printf("monkey runner: finding: %s\n", problem.c_str());
  if (problems.empty()) std::printf("monkey runner: the storage %s holds every rule\n", storage.c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace

// Parses the options through two tables, one of flags and one of options that take a value, and
// then either checks a folder or runs the monkey. The setters write straight into options and
// check, so both must outlive the tables.
int main(int argc, char** argv) {
  monkey::RunnerOptions options;
  std::string check;
  using Setter = std::function<bool(const std::string&)>;
  // Builds a setter for a text option: it stores the value in the field and reports failure when
  // that value is empty.
  auto text = [](std::string& field) {
    return Setter([&field](const std::string& v) { return !(field = v).empty(); });
  };
  const std::map<std::string, Setter> withValue = {
      {"--candy", text(options.candy)},
      {"--storage", text(options.storage)},
      {"--work", text(options.work)},
      {"--script", text(options.script)},
      {"--resources", text(options.resources)},
      {"--check", text(check)},
      {"--events",
       [&](const std::string& v) {
         unsigned long long n = 0;
         // The comma makes the result true whatever number was stored; without it, "--events 0"
         // would count as a failed conversion.
         return wholeNumber(v, n) && ((options.events = n), true);
       }},
      {"--seed",
       [&](const std::string& v) {
         unsigned long long n = 0;
         // Checked before the cast, which would drop the high bits where unsigned has 32:
         // 4294967296 would quietly become seed 0.
         if (!wholeNumber(v, n) || n > 4294967295ULL) return false;
         options.seed = static_cast<unsigned>(n);
         return true;
       }},
      {"--hang-seconds",
       [&](const std::string& v) {
         char* end = nullptr;
         options.hangSeconds = std::strtod(v.c_str(), &end);
         // Requiring more than 0 also catches an empty value, which strtod turns into 0 with end
         // already at the terminator.
         return end && *end == '\0' && options.hangSeconds > 0;
       }},
  };
  const std::map<std::string, bool*> flags = {{"--gl", &options.gl},
                                              {"--java", &options.java},
                                              {"--keep-logs", &options.keepLogs},
                                              {"--verbose", &options.verbose},
                                              {"--fresh", &options.fresh}};
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (auto flag = flags.find(name); flag != flags.end()) {
      *flag->second = true;
      continue;
    }
    auto setter = withValue.find(name);
    if (setter == withValue.end()) return usage("unknown option " + name);
    // The next argument is taken as the value even if it looks like an option, so "--script --gl"
    // names a script called "--gl". When an option is repeated, the last value wins.
    if (i + 1 >= argc) return usage("option " + name + " needs a value");
    if (!setter->second(argv[++i])) return usage("option " + name + " cannot take '" + argv[i] + "'");
  }
  // Comes before the test for required options, so --check works without --candy, --storage and
  // --work.
  if (!check.empty()) return checkOnly(check);
  if (options.candy.empty() || options.storage.empty() || options.work.empty())
    return usage("--candy, --storage and --work are needed");

  const monkey::RunnerReport report = monkey::runMonkey(options);
  for (const std::string& finding : report.findings)
    std::printf("monkey runner: finding: %s\n", finding.c_str());
  std::printf(
      "monkey runner: seed %u, %llu of %llu events over %d launches, %.1f s of game time, %zu findings\n",
      options.seed, static_cast<unsigned long long>(report.eventsPlayed),
      static_cast<unsigned long long>(options.events), report.launches, report.gameTime,
      report.findings.size());
  // Findings alone decide the exit code; a run stopped by its time limit with events left still
  // returns 0 if it has none.
  return report.findings.empty() ? 0 : 1;
}
