/*
 * Defines the named colours and blend modes; constexpr constructors with constant arguments make
 * them constant-initialized, so static initializers in other sources can read them.
 */
#include "engine/core/Color.h"

namespace engine {

const Rgb8 Rgb8::White{255, 255, 255};
const Rgb8 Rgb8::Black{0, 0, 0};
const Rgba8 Rgba8::White{255, 255, 255, 255};
const Rgba8 Rgba8::Black{0, 0, 0, 255};
const RgbaF RgbaF::White{1.f, 1.f, 1.f, 1.f};
const RgbaF RgbaF::Black{0.f, 0.f, 0.f, 1.f};

const BlendMode BlendMode::AlphaPremultiplied{gl::ONE, gl::ONE_MINUS_SRC_ALPHA};
const BlendMode BlendMode::AlphaNonPremultiplied{gl::SRC_ALPHA, gl::ONE_MINUS_SRC_ALPHA};
const BlendMode BlendMode::Additive{gl::SRC_ALPHA, gl::ONE};
const BlendMode BlendMode::Disable{gl::ONE, gl::ZERO};

}  // namespace engine
