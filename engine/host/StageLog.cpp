/*
 * Logs a line when the staged scene's class differs from the last one logged, so A, B, A logs
 * three.
 */
#include "engine/host/StageLog.h"

#include "engine/core/Log.h"
#include "engine/host/NodeQuery.h"
#include "engine/scene/Scene.h"

namespace engine::host {

void StageLog::afterDraw() {
  const Scene* scene = stageScene();
  if (!scene) return;
  std::string name = classOf(*scene);
  if (name == shown_) return;
  shown_ = std::move(name);
  log("stage: first frame drawn of %s", shown_.c_str());
}

}  // namespace engine::host
