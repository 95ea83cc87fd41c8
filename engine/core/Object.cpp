/*
 * Manages object lifetime by reference count and tracks the address of each living object for leak
 * reports. The release that brings the count to 0 destroys the object, and autorelease puts one
 * release off until the pool is drained. The reports read the dynamic type of the tracked objects
 * to name and count them by class.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::unordered_set<const Object*>& liveObjects() {
  static auto* live = new std::unordered_set<const Object*>();  // outlives static destructors
  return *live;
}
}  // namespace

Object::Object() { liveObjects().insert(this); }

Object::~Object() { liveObjects().erase(this); }

void Object::retain() {
  ENGINE_ASSERT(refCount_ > 0, "retain on a released object");
  ++refCount_;
}

void Object::release() {
  ENGINE_ASSERT(refCount_ > 0, "release on an object whose count is already 0");
  // An installed assert handler may return, and going on would wrap the unsigned count.
  if (refCount_ == 0) return;
  if (--refCount_ == 0) delete this;
}

Object* Object::autorelease() {
  // The count stays as it is: the pool takes over a reference that already exists, and each add
  // means one later release.
  AutoreleasePool::instance().add(this);
  return this;
}

size_t Object::liveCount() { return liveObjects().size(); }

std::vector<std::string> Object::liveClassNames() {
  std::vector<std::string> names;
  for (const Object* object : liveObjects()) names.push_back(className(object));
  // The set has no order; sorting puts equal names side by side, which logLiveObjects relies on.
  std::sort(names.begin(), names.end());
  return names;
}

AutoreleasePool& AutoreleasePool::instance() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::add(Object* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
  // A release may destroy objects that autorelease others: keep going until empty.
  while (!objects_.empty()) {
    // Swapped out because a release can run destructors that add to objects_, which would
    // invalidate a loop over it; such entries land in the next batch.
    std::vector<Object*> batch;
    batch.swap(objects_);
    for (Object* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Object* object) const {
  // Entries that drain has already moved into its batch are not found.
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void logLiveObjects(const char* when) {
  const std::vector<std::string> names = Object::liveClassNames();
  if (names.empty()) return;
  std::string summary;
  for (size_t i = 0; i < names.size();) {
    // Measures a run of equal names: Node, Sprite, Sprite gives "Node x1, Sprite x2".
    size_t j = i;
    while (j < names.size() && names[j] == names[i]) ++j;
    if (!summary.empty()) summary += ", ";
    summary += names[i] + " x" + std::to_string(j - i);
    i = j;
  }
  logAt(LogLevel::Warn, "engine objects still alive %s: %zu (%s)", when, names.size(), summary.c_str());
}

std::string demangle(const char* mangled) {
  int status = 0;
  char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  // Falls back to the raw name when demangling fails.
  std::string name = (status == 0 && out) ? out : mangled;
  // The demangler allocates its result with malloc and leaves it to the caller; free accepts null.
  std::free(out);
  return name;
}

std::string className(const Object* object) {
  if (!object) return "null";
  // Object has virtual functions, so typeid on the dereferenced pointer gives the derived class.
  return demangle(typeid(*object).name());
}

}  // namespace engine
