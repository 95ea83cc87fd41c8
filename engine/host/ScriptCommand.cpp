/*
 * Turns script text into checked Command values without running anything. parseScript() feeds each
 * line to parseScriptLine(), which splits it into words, looks the command up in one of two tables
 * and lets that entry's reader take the arguments in order. Readers append to Command::numbers,
 * and ScriptRunner later picks the values out by index, so the order of reading is a contract
 * between the two. The first failure is kept as the line's error.
 */
#include "engine/host/ScriptCommand.h"

#include <functional>
#include <map>
#include <sstream>

#include "engine/host/HostOptions.h"

namespace engine::host {
namespace {

// parse() refuses an empty token, so token[0] is looked at only when there is one.
bool isTagToken(const std::string& token) { return NodeRef::parse(token) && token[0] == '#'; }

// Whitespace-separated words up to a comment: a word starting with '#' that is not a tag.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string word;
  while (in >> word) {
    // In "find #12 # the button" the word "#12" stays and the lone "#" ends the line. A comment
    // must not start with a number stuck to the sign: "#3" would be kept as an argument.
    if (word[0] == '#' && !isTagToken(word)) break;
    out.push_back(word);
  }
  return out;
}

// Spacing is not kept as written: runs of blanks between words come back as one space.
std::string joined(const std::vector<std::string>& parts, size_t from) {
  std::string out;
  for (size_t i = from; i < parts.size(); ++i) out += (out.empty() ? "" : " ") + parts[i];
  return out;
}

// Reads arguments off the words after the command, failing with the first reason.
class Arguments {
 public:
  // Holds a reference to the words, so the vector must outlive this object; start is the index of
  // the first argument.
  Arguments(const std::vector<std::string>& words, size_t start) : words_(words), next_(start) {}

  bool number(double& out, const char* what) {
    if (!take(what)) return false;
    auto value = parseNumber(current_);
    if (!value) return fail(std::string(what) + " is not a number: '" + current_ + "'");
    out = *value;
    return true;
  }
  bool seconds(double& out) {
    if (!number(out, "seconds")) return false;
    if (out < 0) return fail("seconds must not be negative");
    // Time is limited in frames at 60 a second, the same bound count() uses, which allows about
    // 16.6 million seconds.
    if (out * 60 > kMaxCommandFrames) return fail("too long a time");
    return true;
  }
  bool count(long long& out, const char* what, long long least) {
    if (!take(what)) return false;
    auto value = parseInteger(current_);
    if (!value) return fail(std::string(what) + " is not a whole number: '" + current_ + "'");
    if (*value < least) return fail(std::string(what) + " must be at least " + std::to_string(least));
    // The bound also keeps counts small enough to pass through Command::numbers, a vector of
    // double, without loss.
    if (*value > kMaxCommandFrames) return fail(std::string(what) + " is too large");
    out = *value;
    return true;
  }
  bool word(std::string& out, const char* what) {
    if (!take(what)) return false;
    out = current_;
    return true;
  }
  bool node(NodeRef& out) {
    if (!take("NAME or #TAG")) return false;
    auto ref = NodeRef::parse(current_);
    if (!ref) return fail("not a node name or #TAG: '" + current_ + "'");
    out = *ref;
    return true;
  }
  // Everything left, one space between words.
  bool rest(std::string& out, const char* what) {
    if (next_ >= words_.size()) return fail(std::string("missing ") + what);
    // Takes all that is left, so it has to be a reader's last step; done() then finds nothing
    // over.
    out = joined(words_, next_);
    next_ = words_.size();
    return true;
  }
  bool hasMore() const { return next_ < words_.size(); }
  bool done() {
    // Called after a reader succeeds, so that surplus words are an error: "tap 1 2 3" fails with
    // "unexpected '3'".
    if (hasMore()) return fail("unexpected '" + words_[next_] + "'");
    return true;
  }
  // Keeps the first reason and returns false, so a caller can report and give up in one return
  // statement.
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  // Moves the next word into current_, which the typed readers above then convert and quote in
  // their messages.
  bool take(const char* what) {
    if (next_ >= words_.size()) return fail(std::string("missing ") + what);
    current_ = words_[next_++];
    return true;
  }
  const std::vector<std::string>& words_;
  size_t next_;
  std::string current_;
  std::string error_;
};

// Appends count coordinates in the order X, Y, X2, Y2. The names serve the error messages only.
bool readPoints(Arguments& args, Command& c, int count) {
  static const char* names[] = {"X", "Y", "X2", "Y2"};
  for (int i = 0; i < count; ++i) {
    double v = 0;
    if (!args.number(v, names[i % 4])) return false;
    c.numbers.push_back(v);
  }
  return true;
}

bool readSeconds(Arguments& args, Command& c) {
  double s = 0;
  if (!args.seconds(s)) return false;
  c.numbers.push_back(s);
  return true;
}

// A shot is written into the shots folder only: a plain file name.
bool readShotName(Arguments& args, Command& c) {
  if (!args.word(c.text, "NAME")) return false;
  if (c.text == "." || c.text == ".." || c.text.find('/') != std::string::npos ||
      c.text.find('\0') != std::string::npos)
    return args.fail("a shot NAME is a plain file name: '" + c.text + "'");
  return true;
}

using Reader = std::function<bool(Arguments&, Command&)>;

// What a command word stands for: its kind and the reader of its arguments. A reader that returns
// false must have gone through Arguments::fail(), or the line would end up with neither a command
// nor an error.
struct Spec {
  CommandKind kind;
  Reader read;
};

// For commands without arguments; extra words are still refused, by done().
bool none(Arguments&, Command&) { return true; }

// Built on the first call and shared from then on. The words match exactly, case included.
const std::map<std::string, Spec>& plainCommands() {
  static const std::map<std::string, Spec> table = {
      {"wait", {CommandKind::Wait, readSeconds}},
      {"frames",
       {CommandKind::Frames,
        [](Arguments& a, Command& c) {
          long long n = 0;
          if (!a.count(n, "N", 0)) return false;
          c.numbers.push_back(static_cast<double>(n));
          return true;
        }}},
      {"tap", {CommandKind::Tap, [](Arguments& a, Command& c) { return readPoints(a, c, 2); }}},
      {"down", {CommandKind::Down, [](Arguments& a, Command& c) { return readPoints(a, c, 2); }}},
      {"move", {CommandKind::Move, [](Arguments& a, Command& c) { return readPoints(a, c, 2); }}},
      {"up", {CommandKind::Up, [](Arguments& a, Command& c) { return readPoints(a, c, 2); }}},
      {"cancel", {CommandKind::Cancel, none}},
      {"drag",
       {CommandKind::Drag,
        [](Arguments& a, Command& c) {
          // Leaves X, Y, X2, Y2 at indexes 0 to 3 and the seconds at 4.
          if (!readPoints(a, c, 4) || !readSeconds(a, c)) return false;
          if (a.hasMore()) {
            long long steps = 0;
            // At least 1, because ScriptRunner::drag() takes 0 to mean that no STEPS were given.
            if (!a.count(steps, "STEPS", 1)) return false;
            c.steps = steps;
          }
          return true;
        }}},
      {"key",
       {CommandKind::KeyBack,
        [](Arguments& a, Command&) {
          std::string key;
          if (!a.word(key, "key name")) return false;
          // fail() returns false, so this line gives the result for both cases: "key back" is
          // read, "key menu" is refused with the reason.
          return key == "back" || a.fail("only 'key back' is known, not '" + key + "'");
        }}},
      {"tilt",
       {CommandKind::Tilt,
        [](Arguments& a, Command& c) {
          for (const char* axis : {"X", "Y", "Z"}) {
            double v = 0;
            if (!a.number(v, axis)) return false;
            c.numbers.push_back(v);
          }
          return true;
        }}},
      {"background", {CommandKind::Background, none}},
      {"foreground", {CommandKind::Foreground, none}},
      {"shot", {CommandKind::Shot, readShotName}},
      {"tree", {CommandKind::Tree, none}},
      {"scene", {CommandKind::Scene, none}},
      {"find", {CommandKind::Find, [](Arguments& a, Command& c) { return a.node(c.node); }}},
      {"tapnode", {CommandKind::TapNode, [](Arguments& a, Command& c) { return a.node(c.node); }}},
      {"dragnode",
       {CommandKind::DragNode,
        [](Arguments& a, Command& c) { return a.node(c.node) && readPoints(a, c, 2) && readSeconds(a, c); }}},
      {"rub",
       {CommandKind::Rub,
        [](Arguments& a, Command& c) {
          static const char* names[] = {"X", "Y", "DX", "DY"};
          for (const char* name : names) {
            double v = 0;
            if (!a.number(v, name)) return false;
            c.numbers.push_back(v);
          }
          long long n = 0;
          // N lands at index 4, after the start and the offset. Zero is allowed and makes a touch
          // that goes down and up without moving.
          if (!a.count(n, "N", 0)) return false;
          c.numbers.push_back(static_cast<double>(n));
          return true;
        }}},
      {"memory", {CommandKind::Memory, none}},
      {"quit", {CommandKind::Quit, none}},
  };
  return table;
}

// The words that may follow "expect". They have a table of their own because "scene" is also a
// plain command, with another meaning.
const std::map<std::string, Spec>& expectCommands() {
  static const std::map<std::string, Spec> table = {
      {"scene", {CommandKind::ExpectScene, [](Arguments& a, Command& c) { return a.word(c.text, "CLASS"); }}},
      {"node",
       {CommandKind::ExpectNode,
        [](Arguments& a, Command& c) {
          if (!a.node(c.node)) return false;
          // Without a state the visibility stays Any, and the node only has to exist.
          if (!a.hasMore()) return true;
          std::string state;
          // The result needs no check, since hasMore() has just shown that a word is there.
          a.word(state, "visible or hidden");
          if (state == "visible") {
            c.visibility = Visibility::Visible;
          } else if (state == "hidden") {
            c.visibility = Visibility::Hidden;
          } else {
            return a.fail("wants 'visible' or 'hidden', not '" + state + "'");
          }
          return true;
        }}},
      {"setting",
       {CommandKind::ExpectSetting,
        [](Arguments& a, Command& c) { return a.word(c.text, "KEY") && a.rest(c.value, "VALUE"); }}},
      {"file", {CommandKind::ExpectFile, [](Arguments& a, Command& c) { return a.rest(c.text, "PATTERN"); }}},
      {"sound", {CommandKind::ExpectSound, [](Arguments& a, Command& c) { return a.rest(c.text, "NAME"); }}},
  };
  return table;
}

}  // namespace

// Has three outcomes: a command, an error, or neither for a line that is blank or only a comment.
// Callers have to test the error first, then whether there is a command.
ParsedLine parseScriptLine(const std::string& line, int lineNumber) {
  ParsedLine result;
  std::vector<std::string> parts = words(line);
  if (parts.empty()) return result;

  const std::map<std::string, Spec>* table = &plainCommands();
  size_t nameIndex = 0;
  if (parts[0] == "expect") {
    if (parts.size() < 2) {
      result.error = "expect what? (scene, node, setting, file or sound)";
      return result;
    }
    table = &expectCommands();
    nameIndex = 1;
  }
  auto spec = table->find(parts[nameIndex]);
  if (spec == table->end()) {
    result.error = std::string("unknown command '") + (nameIndex ? "expect " : "") + parts[nameIndex] + "'";
    return result;
  }
  Command command;
  command.kind = spec->second.kind;
  command.lineNumber = lineNumber;
  command.source = line;
  Arguments args(parts, nameIndex + 1);
  // done() runs only if the reader succeeded; either way the reason is in args.
  if (!spec->second.read(args, command) || !args.done()) {
    result.error = args.error();
    return result;
  }
  result.command = std::move(command);
  return result;
}

ParsedScript parseScript(const std::string& text) {
  ParsedScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number is the line's place in the text.
    ++number;
    // Splitting into words would drop the '\r' anyway; removing it here keeps it out of
    // Command::source and the error text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ParsedLine parsed = parseScriptLine(line, number);
    if (!parsed.error.empty()) {
      // A script is read whole or not at all. An empty list alone does not mean failure, as a
      // script of comments gives one too, so the error has to be checked.
      script.commands.clear();
      script.error = "line " + std::to_string(number) + ": " + line + ": " + parsed.error;
      return script;
    }
    if (parsed.command) script.commands.push_back(std::move(*parsed.command));
  }
  return script;
}

}  // namespace engine::host
