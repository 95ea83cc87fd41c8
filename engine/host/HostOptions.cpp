/*
 * Turns the command line into HostOptions, or into one error message that names the option. Two
 * tables drive the parser: options that take a value map to setters returning an error text, and
 * flags map to plain actions. The first error ends the parse, and rules that join several options
 * are checked after the loop, so the order of arguments does not matter to them. The strict number
 * readers do the checking for the setters.
 */
#include "engine/host/HostOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace engine::host {

// strtod() skips leading spaces and stops quietly at the first character it can't use, so both
// ends are checked: " 5" and "5s" are refused. It only ever sets errno, hence the reset before the
// call. "1e999" fails on errno, while "inf" and "nan" parse and are caught by isfinite().
std::optional<double> parseNumber(const std::string& text) {
  if (text.empty() || isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Base 10 is fixed, so "010" is 10 and "0x10" is refused at the 'x'. A sign is accepted: "-5"
// returns -5, and callers check the range themselves.
std::optional<long long> parseInteger(const std::string& text) {
  if (text.empty() || isspace(static_cast<unsigned char>(text[0]))) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

std::optional<Size> parseFrameSize(const std::string& text) {
  size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return std::nullopt;
  // "640x960" splits into "640" and "960". A second 'x' stays in the height, so "640x960x2" fails
  // on "960x2"; a missing side is an empty text, which parseInteger() refuses.
  auto width = parseInteger(text.substr(0, x));
  auto height = parseInteger(text.substr(x + 1));
  // A frame beyond 16384 pixels a side is no phone screen; refuse it rather than allocate it.
  constexpr long long kMaxSide = 16384;
  if (!width || !height || *width <= 0 || *height <= 0 || *width > kMaxSide || *height > kMaxSide)
    return std::nullopt;
  // Whole numbers up to the limit fit a float exactly, so nothing is rounded here.
  return Size(static_cast<float>(*width), static_cast<float>(*height));
}

std::string usageText() {
  return "usage: candy [--headless] [--frame WxH] [--resources DIR] [--storage DIR]\n"
         "             [--script FILE] [--shots DIR] [--seconds S] [--seed N] [--log FILE]\n"
         "             [--no-java] [--quiet] [--physics-debug] [--monkey N [--monkey-start K]] [--no-gl]";
}

// The setters and flags write straight into the local `options` by reference, so the tables are
// usable only during this call. An option given twice keeps its last value.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  HostOptions options;
  using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
  auto text = [](std::string& field) {
    // `field` refers to a member of `options`, not to anything local to `text`, so the returned
    // setter remains valid after `text` returns.
    return Setter([&field](const std::string& value) {
      if (value.empty()) return std::string("needs a non-empty value");
      field = value;
      return std::string();
    });
  };
  const std::map<std::string, Setter> withValue = {
      {"--frame",
       [&](const std::string& v) {
         auto size = parseFrameSize(v);
         if (!size) return std::string("wants WxH with whole positive sizes, got '" + v + "'");
         options.frame = *size;
         return std::string();
       }},
      {"--resources", text(options.resources)},
      {"--storage", text(options.storage)},
      {"--script", text(options.script)},
      {"--shots", text(options.shots)},
      {"--log", text(options.logFile)},
      {"--seconds",
       [&](const std::string& v) {
         auto s = parseNumber(v);
         if (!s || *s < 0) return std::string("wants a number of seconds >= 0, got '" + v + "'");
         options.seconds = *s;
         return std::string();
       }},
      {"--seed",
       [&](const std::string& v) {
         auto n = parseInteger(v);
         // Compared as long long before the cast: 4294967296 is refused here, where the cast alone
         // would wrap it to 0.
         if (!n || *n < 0 || *n > std::numeric_limits<unsigned>::max())
           return std::string("wants a whole number from 0 to 4294967295, got '" + v + "'");
         options.seed = static_cast<unsigned>(*n);
         return std::string();
       }},
      {"--monkey",
       [&](const std::string& v) {
         auto n = parseInteger(v);
         if (!n || *n < 0) return std::string("wants a whole number of events >= 0, got '" + v + "'");
         options.monkeyEvents = static_cast<unsigned long long>(*n);
         return std::string();
       }},
      {"--monkey-start",
       [&](const std::string& v) {
         auto n = parseInteger(v);
         if (!n || *n < 0) return std::string("wants a whole number of events >= 0, got '" + v + "'");
         options.monkeyStart = static_cast<unsigned long long>(*n);
         return std::string();
       }},
  };
  const std::map<std::string, std::function<void()>> flags = {
      {"--headless", [&] { options.headless = true; }},
      {"--no-java", [&] { options.java = false; }},
      {"--quiet", [&] { options.quiet = true; }},
      {"--physics-debug", [&] { options.physicsDebug = true; }},
      {"--no-gl", [&] { options.gl = false; }},
      {"--help", [&] { options.help = true; }},
      {"-h", [&] { options.help = true; }},
  };

  ParsedCommandLine result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    size_t eq = name.find('=');
    // Splits at the first '=', so "--log=a=b" sets the file "a=b". Only names with two dashes are
    // split; "-h=1" stays whole and ends up as an unknown option.
    if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (auto flag = flags.find(name); flag != flags.end()) {
      if (inlineValue) {
        result.error = "option " + name + " takes no value";
        return result;
      }
      // --help does not stop the parse; a bad argument after it still gives an error.
      flag->second();
      continue;
    }
    auto setter = withValue.find(name);
    if (setter == withValue.end()) {
      result.error = (name.rfind("-", 0) == 0 ? "unknown option " : "unexpected argument ") + args[i];
      return result;
    }
    std::string value;
    if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // Takes the next argument whatever it looks like, and the increment keeps the loop from
      // reading it again. "--seconds -1" therefore reaches the setter, which refuses it with its
      // own message.
      value = args[++i];
    } else {
      result.error = "option " + name + " needs a value";
      return result;
    }
    std::string error = setter->second(value);
    if (!error.empty()) {
      result.error = "option " + name + " " + error;
      return result;
    }
  }
  // The monkey and the null renderer play on the simulated clock only.
  if (options.monkeyEvents && !options.headless) {
    result.error = "option --monkey needs --headless";
    return result;
  }
  if (!options.gl && !options.headless) {
    result.error = "option --no-gl needs --headless";
    return result;
  }
  // The start counts events already played, so K = N is allowed and leaves none to play, while K =
  // 101 with N = 100 is refused. K = 0 passes even without --monkey.
  if (options.monkeyStart > 0 && (!options.monkeyEvents || options.monkeyStart > *options.monkeyEvents)) {
    result.error = "option --monkey-start wants --monkey N with N at least the start";
    return result;
  }
  // Set only once every check has passed; after an error `options` is left empty, which is how
  // callers tell the two apart.
  result.options = options;
  return result;
}

// Skips argv[0], the program name.
ParsedCommandLine parseCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parseCommandLine(args);
}

}  // namespace engine::host
