/*
 * Keeps a pointer to the current application and turns the host's background and foreground calls
 * into one callback and one notification per real change of state.
 */
#include "engine/runtime/Application.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

namespace {
Application* currentApplication = nullptr;
void (*backgroundHook)() = nullptr;
}  // namespace

Application::Application() {
  if (currentApplication) logAt(LogLevel::Error, "Application: a second instance replaces the first");
  currentApplication = this;
}

Application::~Application() {
  // With A then B created, destroying A must leave B current, so only the current instance clears
  // the pointer.
  if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::getInstance() { return currentApplication; }

void Application::setBackgroundHook(void (*hook)()) { backgroundHook = hook; }

void Application::enterBackground() {
  if (inBackground_) return;
  // Set before the callback, so a nested call from it returns at once.
  inBackground_ = true;
  applicationDidEnterBackground();
  NotificationCenter::getInstance()->postNotification("event_come_to_background");
  // Flushed last so values the game writes in its callback are kept.
  if (backgroundHook) backgroundHook();
}

void Application::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
  applicationWillEnterForeground();
}

}  // namespace engine
