/*
 * Plays seeded events by feeding their script lines to the runner, one event at a time. Each event
 * is logged with its number before it runs, so the log shows where a run stopped. A rejected or
 * failed line ends the run with kExitBadInput; the game ending or time running out counts as
 * success.
 */
#include "engine/host/Monkey.h"

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/host/MonkeyEvents.h"
#include "engine/host/ScriptRunner.h"
#include "engine/runtime/Director.h"

namespace engine::host {

int runMonkey(HeadlessHost& host, ScriptRunner& runner, const MonkeyPlan& plan) {
  MonkeyEvents events(plan.seed);
  events.skip(plan.start);
  log("monkey: seed %llu, events %llu to %llu", static_cast<unsigned long long>(plan.seed),
      static_cast<unsigned long long>(plan.start + 1), static_cast<unsigned long long>(plan.events));
  // `plan.events` is the last event's number, not how many to play: start 90 with events 100 plays
  // 91 to 100.
  uint64_t played = plan.start;
  while (played < plan.events && !host.isOver()) {
    const std::vector<std::string> lines = events.next();
    ++played;
    log("monkey %llu: %s", static_cast<unsigned long long>(played), MonkeyEvents::describe(lines).c_str());
    for (const std::string& line : lines) {
      ScriptRunner::Result result = runner.runLine(line);
      if (result.outcome == ScriptRunner::Outcome::BadLine ||
          result.outcome == ScriptRunner::Outcome::Failed) {
        logAt(LogLevel::Error, "monkey %llu: %s: %s", static_cast<unsigned long long>(played), line.c_str(),
              result.message.c_str());
        return kExitBadInput;
      }
      // The run can end in the middle of an event; its remaining lines are dropped, though it
      // counts as played.
      if (host.isOver()) break;
    }
  }
  const auto count = static_cast<unsigned long long>(plan.events);
  const auto last = static_cast<unsigned long long>(played);
  // Asked first, because the game may end on the very last event, when the count alone would look
  // like a full run.
  if (Director::getInstance()->hasEnded()) {
    log("monkey: the game ended after event %llu of %llu (game time %.2f s)", last, count, host.now());
  } else if (played < plan.events) {
    log("monkey: the time limit ended the run after event %llu of %llu (game time %.2f s)", last, count,
        host.now());
  } else {
    log("monkey: played events %llu to %llu of %llu (game time %.2f s)",
        static_cast<unsigned long long>(plan.start + 1), last, count, host.now());
  }
  return kExitOk;
}

}  // namespace engine::host
