#pragma once

namespace engine {

// The game's base class; exactly one instance, owned by the engine for the process.
class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Called by the host: background posts "event_come_to_background" after the callback;
  // foreground posts "event_come_to_foreground" before it. Repeats are ignored.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return inBackground_; }
  // The host's flush of the settings store after a background (set by the host).
  static void setBackgroundHook(void (*hook)());

 private:
  bool inBackground_ = false;
};

}  // namespace engine
