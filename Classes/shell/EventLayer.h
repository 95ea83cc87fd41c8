#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/scene/ColorLayer.h"

// A translucent black layer that swallows touches while visible and reports each touch's
// end. Its listener exists from the end of its entrance until its exit begins.
class EventLayer : public engine::ColorLayer {
 public:
  using TouchEnded = std::function<void(EventLayer* layer, int tag, engine::Touch* touch)>;

  static EventLayer* create();
  ~EventLayer() override;
  bool init() override;

  void setTouchEnable(bool enable);
  bool isTouchEnable() const { return m_bTouchEnable; }

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  virtual bool touchBegine(engine::Touch* touch, engine::Event* event);
  virtual void touchEnd(engine::Touch* touch, engine::Event* event);
  virtual void touchCancle(engine::Touch* touch, engine::Event* event) {}

  TouchEnded touchEndedCallback;

 private:
  void dropListener();

  engine::RefPtr<engine::TouchListener> m_pListener;
  bool m_bTouchEnable = true;
};
