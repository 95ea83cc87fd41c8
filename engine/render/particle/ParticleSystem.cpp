/*
 * Emits, moves and draws the particles of one system. Initialisation copies a ParticleConfig and
 * derives the capacity and rate; while the node is on stage, update first ages the live particles
 * through advance and then emits new ones as the rate and the free room allow. Particles keep
 * their positions in the space chosen by space_, and draw maps them from there through the node's
 * own space into textured quads. The count in particles_ must not exceed capacity_, because update
 * subtracts the two as unsigned numbers.
 */
#include "engine/render/particle/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/render/particle/ParticleReader.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;
// Same tolerance as every other timer: a time has come within a microsecond.
constexpr double kTimeSlack = 1e-6;
// Quads per draw call, so that 16-bit indices always reach their vertices.
constexpr size_t kQuadsPerBatch = 16000;

// Takes a draw from the shared generator even when the variance is 0, so adding or dropping a call
// shifts the values later calls get.
float vary(float value, float variance) { return value + variance * EngineRandom::instance().minus1To1(); }

float clampUnit(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

RgbaF varyColor(const RgbaF& value, const RgbaF& variance) {
  return RgbaF(clampUnit(vary(value.r, variance.r)), clampUnit(vary(value.g, variance.g)),
               clampUnit(vary(value.b, variance.b)), clampUnit(vary(value.a, variance.a)));
}

// A particle sitting exactly on its origin has no direction; returning zero avoids a division by
// zero that would turn its position into NaN.
Vec2 unitOrZero(const Vec2& v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 0.f ? Vec2(v.x / length, v.y / length) : Vec2::Zero;
}

// Keeps the slash, so a name can be appended directly: "fx/fire.plist" gives "fx/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& path) {
  return createObjectWith<ParticleSystem>(&ParticleSystem::initWithFile, path);
}

ParticleSystem* ParticleSystem::create(const ParticleConfig& config) {
  return createObjectWith<ParticleSystem>(&ParticleSystem::initWithConfig, config);
}

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::initWithFile(const std::string& path) {
  std::string text;
  std::string error;
  ParticleConfig config;
  if (!files().readFile(path, text)) {
    error = "missing or unreadable";
  } else if (readParticleConfig(text.data(), text.size(), config, error)) {
    // This comes before loadTexture, which reads the texture name from config_.
    if (!initWithConfig(config)) return false;
    loadTexture(path);
    return true;
  }
  logAt(LogLevel::Error, "cannot load particle file: %s (%s)", path.c_str(), error.c_str());
  // A failed load still gives an initialised node. emitting_ stays false and particles_ empty, so
  // isDone() is true from the start.
  if (!Node::init()) return false;
  texture_ = RefPtr<Texture>(Director::getInstance()->getTextureCache()->placeholder());
  return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
  if (!Node::init()) return false;
  config_ = config;
  const float capacity = std::floor(std::max(config.capacity, 0.f));
  if (capacity > static_cast<float>(kMostParticles)) {
    logAt(LogLevel::Warn, "particle capacity %g cut to %d", capacity, kMostParticles);
  }
  capacity_ = static_cast<size_t>(std::min(capacity, static_cast<float>(kMostParticles)));
  // A given rate of 0 is kept and emits nothing. Without a rate, capacity 100 and life 2 give 50
  // per second, which replaces particles about as fast as they die. The capacity used is the one
  // already cut to the limit.
  if (config.rate >= 0.f) {
    rate_ = config.rate;
  } else {
    rate_ = config.life > 0.f ? static_cast<float>(capacity_) / config.life : 0.f;
  }
  duration_ = config.duration;
  emitting_ = true;
  return true;
}

void ParticleSystem::loadTexture(const std::string& plistPath) {
  TextureCache* cache = Director::getInstance()->getTextureCache();
  const std::string& name = config_.texture;
  if (name.empty()) {
    logAt(LogLevel::Warn, "particle file names no texture: %s", plistPath.c_str());
    texture_ = RefPtr<Texture>(cache->placeholder());
    return;
  }
  // Resources-relative first; a bare name next to the particle file also works.
  const std::string besideFile = folderOf(plistPath) + name;
  // The name as given wins when both files exist, and is also what gets loaded when neither does.
  const bool onlyBeside = !files().exists(name) && besideFile != name && files().exists(besideFile);
  texture_ = RefPtr<Texture>(cache->load(onlyBeside ? besideFile : name));
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void ParticleSystem::onExit() {
  unscheduleUpdate();
  Node::onExit();
}

void ParticleSystem::update(float dt) {
  // Ageing comes first, so slots freed in this frame can be refilled at once and new particles do
  // not lose a frame of life.
  advance(dt);
  if (emitting_) {
    double emitTime = dt;
    // Only the part of the frame inside the duration counts: with duration 1, elapsed_ 0.95 and dt
    // 0.1, emission is credited for 0.05 seconds.
    if (duration_ >= 0.f) emitTime = std::clamp(static_cast<double>(duration_) - elapsed_, 0.0, emitTime);
    emitDebt_ += static_cast<double>(rate_) * emitTime;
    const double owed = std::floor(emitDebt_);
    // At rate 30 and dt 0.05 the debt is 1.5: one particle is due and 0.5 carries over, so the
    // next frame owes two.
    emitDebt_ -= owed;
    const size_t room = capacity_ - particles_.size();
    // Particles that find no room are dropped for good, as their debt is already paid off.
    // Comparing as doubles first keeps a huge debt from overflowing the cast to size_t.
    emit(owed >= static_cast<double>(room) ? room : static_cast<size_t>(owed));
    elapsed_ += dt;
    if (duration_ >= 0.f && elapsed_ >= duration_ - kTimeSlack) emitting_ = false;
  }
  // Keep this last: removal may release the last reference to this system, so no member may be
  // touched afterwards.
  if (removeWhenDone_ && isDone()) removeFromParent(true);
}

void ParticleSystem::emit(size_t count) {
  if (count == 0) return;
  // In Emitter space the origin stays zero, because draw applies the node's transform. In the
  // other spaces the node's present place is recorded, so later movement leaves these particles
  // behind.
  Vec2 origin = Vec2::Zero;
  if (space_ == ParticleSpace::Parent) origin = toParentTransform().apply(Vec2::Zero);
  if (space_ == ParticleSpace::World) origin = toWorldTransform().apply(Vec2::Zero);
  for (size_t i = 0; i < count; ++i) emitOne(origin);
}

void ParticleSystem::emitOne(const Vec2& origin) {
  const ParticleConfig& c = config_;
  const float life = vary(c.life, c.lifeVariance);
  // The deltas below divide by life, so a particle without a positive life is skipped. The negated
  // test also catches NaN.
  if (!(life > 0.f)) return;
  Particle p;
  p.origin = origin;
  p.timeLeft = life;

  p.color = varyColor(c.startColor, c.startColorVariance);
  const RgbaF endColor = varyColor(c.endColor, c.endColorVariance);
  // Changes per second that reach the end value when life runs out: alpha from 1 to 0 over 2
  // seconds gives -0.5.
  p.colorDelta = RgbaF((endColor.r - p.color.r) / life, (endColor.g - p.color.g) / life,
                       (endColor.b - p.color.b) / life, (endColor.a - p.color.a) / life);
  p.size = std::max(0.f, vary(c.startSize, c.startSizeVariance));
  // With the same-as-start marker the size already varied is reused, so sizeDelta is 0 and
  // endSizeVariance has no effect.
  const float endSize =
      c.endSize == kSameAsStart ? p.size : std::max(0.f, vary(c.endSize, c.endSizeVariance));
  p.sizeDelta = (endSize - p.size) / life;
  p.spin = vary(c.startSpin, c.startSpinVariance);
  p.spinDelta = (vary(c.endSpin, c.endSpinVariance) - p.spin) / life;

  const float angle = vary(c.angle, c.angleVariance) * kRadiansPerDegree;
  if (c.mode == EmitterMode::Gravity) {
    p.offset = Vec2(vary(0.f, c.spreadX), vary(0.f, c.spreadY));
    const float speed = vary(c.speed, c.speedVariance);
    p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
  } else {
    p.angle = angle;
    p.radius = vary(c.startRadius, c.startRadiusVariance);
    const float endRadius = c.endRadius == kSameAsStart ? p.radius : vary(c.endRadius, c.endRadiusVariance);
    p.radiusDelta = (endRadius - p.radius) / life;
    p.orbitSpeed = vary(c.orbitSpeed, c.orbitSpeedVariance) * kRadiansPerDegree;
    p.offset = Vec2(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(float dt) {
  const Vec2 gravity(config_.gravityX, config_.gravityY);
  const bool gravityMode = config_.mode == EmitterMode::Gravity;
  size_t kept = 0;
  // Compacts in place: survivors are copied down to index `kept`, which never passes `i`, so
  // nothing unread is overwritten and the order of particles is preserved.
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.timeLeft -= dt;
    if (p.timeLeft <= kTimeSlack) continue;
    if (gravityMode) {
      const Vec2 radial = unitOrZero(p.offset);
      // The radial direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
      const Vec2 tangential(-radial.y, radial.x);
      const Vec2 acceleration = radial * p.radialAccel + tangential * p.tangentialAccel + gravity;
      // The offset step below uses the velocity just updated, so swapping the two lines would
      // change the paths.
      p.velocity = p.velocity + acceleration * dt;
      p.offset = p.offset + p.velocity * dt;
    } else {
      p.angle += p.orbitSpeed * dt;
      p.radius += p.radiusDelta * dt;
      // Rebuilt from angle and radius each time, so the offset itself gathers no error from step
      // to step.
      p.offset = Vec2(std::cos(p.angle) * p.radius, std::sin(p.angle) * p.radius);
    }
    p.color = RgbaF(p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                    p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt);
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

// Uses the current space_, while each stored origin is in the space that was set when it was
// emitted. Changing the space with particles alive therefore moves them on screen.
Affine ParticleSystem::spaceToLocal() const {
  switch (space_) {
    case ParticleSpace::Emitter:
      return Affine::Identity;
    case ParticleSpace::Parent:
      return fromParentTransform();
    case ParticleSpace::World:
      return fromWorldTransform();
  }
  return Affine::Identity;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  const Texture* texture = texture_.get();
  if (particles_.empty() || !texture || texture->isPlaceholder() || texture->pixelWidth() == 0 ||
      texture->pixelHeight() == 0) {
    return;
  }
  // The order matters: points go from the particles' space into the node's own space first, and
  // only then through toWorld.
  const Affine toTarget = spaceToLocal().then(toWorld);
  const float opacity = displayedOpacity_ / 255.f;
  const float tintR = displayedColor_.r / 255.f, tintG = displayedColor_.g / 255.f;
  const float tintB = displayedColor_.b / 255.f;

  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
  auto flush = [&]() {
    if (vertices.empty()) return;
    renderer.drawTriangles(texture, vertices.data(), vertices.size(), indices.data(), indices.size(),
                           config_.blend, nullptr);
    vertices.clear();
    indices.clear();
  };
  for (const Particle& p : particles_) {
    // Colour channels are multiplied by alpha as well as by the tint. With a white tint and full
    // opacity, red 1 at alpha 0.5 is sent as red 0.5.
    const float alpha = clampUnit(p.color.a) * opacity;
    const Rgba8 color(toByte(clampUnit(p.color.r) * tintR * alpha),
                      toByte(clampUnit(p.color.g) * tintG * alpha),
                      toByte(clampUnit(p.color.b) * tintB * alpha), toByte(alpha));
    const float half = p.size / 2.f;
    const float turn = p.spin * kRadiansPerDegree;
    const float cosine = std::cos(turn), sine = std::sin(turn);
    const Vec2 centre = p.origin + p.offset;
    // Bottom-left, bottom-right, top-left, top-right, turned clockwise by the spin.
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
    const float us[4] = {0.f, 1.f, 0.f, 1.f};
    // v runs opposite to y: the bottom corners take 1 and the top corners 0.
    const float vs[4] = {1.f, 1.f, 0.f, 0.f};
    const auto first = static_cast<uint16_t>(vertices.size());
    for (int i = 0; i < 4; ++i) {
      // A clockwise turn with y pointing up: at 90 degrees the top-right corner (half, half) moves
      // to (half, -half).
      const Vec2 turned(corners[i].x * cosine + corners[i].y * sine,
                        -corners[i].x * sine + corners[i].y * cosine);
      const Vec2 at = toTarget.apply(centre + turned);
      vertices.push_back(Vertex{at.x, at.y, us[i], vs[i], color});
    }
    // Two triangles share the diagonal from bottom-right to top-left. The second quad starts at
    // vertex 4 and gives 4, 5, 6, 6, 5, 7.
    for (uint16_t index : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<uint16_t>(first + index));
    // 16000 quads make 64000 vertices, so the highest index is 63999, within the 65535 that
    // uint16_t holds. Testing after a whole quad keeps its four vertices and six indices in one
    // batch.
    if (vertices.size() >= kQuadsPerBatch * 4) flush();
  }
  // Sends the last, partly filled batch; it does nothing if the loop has just flushed.
  flush();
}

}  // namespace engine
