#include "engine/runtime/Scheduler.h"

namespace engine {

struct Scheduler::Timer {};
struct Scheduler::UpdateEntry {};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;
void Scheduler::schedule(const Callback&, Node*, const std::string&, float, unsigned, float, bool) {}
void Scheduler::unschedule(const std::string&, Node*) {}
bool Scheduler::isScheduled(const std::string&, const Node*) const { return false; }
void Scheduler::scheduleUpdate(Node*, int, bool) {}
void Scheduler::unscheduleUpdate(Node*) {}
void Scheduler::unscheduleAllForTarget(Node*) {}
void Scheduler::pauseTarget(Node*) {}
void Scheduler::resumeTarget(Node*) {}
bool Scheduler::isTargetPaused(const Node*) const { return false; }
void Scheduler::update(float) {}
void Scheduler::clear() {}

}  // namespace engine
