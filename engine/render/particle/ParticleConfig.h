#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

enum class EmitterMode { Gravity, Radius };

// What a particle file describes. Missing keys are 0 unless noted.
struct ParticleConfig {
  // Amount and time.
  float capacity = 0.f;
  float rate = -1.f;     // negative: not given, capacity / life
  float duration = 0.f;  // negative: forever
  float life = 0.f, lifeVariance = 0.f;
  // Direction and spread.
  EmitterMode mode = EmitterMode::Gravity;
  float angle = 0.f, angleVariance = 0.f;  // degrees, counter-clockwise from +x
  float spreadX = 0.f, spreadY = 0.f;
  // Gravity mode.
  float speed = 0.f, speedVariance = 0.f;
  float gravityX = 0.f, gravityY = 0.f;
  float radialAccel = 0.f, radialAccelVariance = 0.f;
  float tangentialAccel = 0.f, tangentialAccelVariance = 0.f;
  // Radius mode.
  float startRadius = 0.f, startRadiusVariance = 0.f;
  float endRadius = 0.f, endRadiusVariance = 0.f;    // endRadius -1: same as the start
  float orbitSpeed = 0.f, orbitSpeedVariance = 0.f;  // degrees per second
  // Colours, 0..1.
  RgbaF startColor{0, 0, 0, 0}, startColorVariance{0, 0, 0, 0};
  RgbaF endColor{0, 0, 0, 0}, endColorVariance{0, 0, 0, 0};
  // Sizes in points, spins in degrees; endSize -1: same as the start.
  float startSize = 0.f, startSizeVariance = 0.f;
  float endSize = 0.f, endSizeVariance = 0.f;
  float startSpin = 0.f, startSpinVariance = 0.f;
  float endSpin = 0.f, endSpinVariance = 0.f;
  // Picture (a resources-relative path) and blend pair.
  std::string texture;
  BlendMode blend = BlendMode::AlphaPremultiplied;
};

// The value used for "same as the start" in endSize and endRadius.
constexpr float kSameAsStart = -1.f;

// Most particles one system keeps alive; larger capacities in a file are cut to this.
constexpr int kMostParticles = 10000;

}  // namespace engine
