/*
 * Brings up a windowless GL context and then a renderer on it, passing on the error text of
 * whichever step fails; the context has to exist first and go last.
 */
#include "engine/render/HeadlessGraphics.h"

namespace engine {

std::unique_ptr<HeadlessGraphics> HeadlessGraphics::create(int frameWidth, int frameHeight,
                                                           std::string& error) {
  std::unique_ptr<HeadlessGraphics> graphics(new HeadlessGraphics());
  graphics->context_ = EglContext::createHeadless(error);
  if (!graphics->context_) return nullptr;
  graphics->renderer_ = GlRenderer::create(frameWidth, frameHeight, error);
  if (!graphics->renderer_) return nullptr;
  return graphics;
}

// The renderer's GL names go before the context does.
HeadlessGraphics::~HeadlessGraphics() { renderer_.reset(); }

}  // namespace engine
