#include "engine/audio/TimedBackend.h"

namespace engine::audio {
namespace {

// Frames of 1/60 s do not add up to exact seconds.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void TimedBackend::startEffect(const EffectVoice& voice) {
  Timer timer;
  timer.active = true;
  timer.remaining = voice.pcm ? voice.pcm->seconds() / voice.pitch : 0.0;
  timer.loop = voice.loop;
  effects_[voice.id] = timer;
}

void TimedBackend::pauseEffect(unsigned id, bool paused) {
  auto found = effects_.find(id);
  if (found != effects_.end()) found->second.paused = paused;
}

void TimedBackend::startMusic(unsigned serial, std::shared_ptr<const EncodedSound> sound, bool loop) {
  music_ = Timer();
  music_.active = true;
  music_.remaining = sound ? sound->seconds : 0.0;
  music_.loop = loop;
  music_.serial = serial;
}

bool TimedBackend::runDown(Timer& timer, double elapsed) {
  if (!timer.active || timer.paused || timer.loop) return false;
  timer.remaining -= elapsed;
  return timer.remaining <= kTimeSlack;
}

EndedSounds TimedBackend::collectEnded(double gameTime) {
  // Time starts at the first look; a clock that goes back (a new run) lets no time pass.
  double elapsed = started_ && gameTime > now_ ? gameTime - now_ : 0.0;
  started_ = true;
  now_ = gameTime;
  EndedSounds ended;
  for (auto it = effects_.begin(); it != effects_.end();) {
    if (runDown(it->second, elapsed)) {
      ended.effects.push_back(it->first);
      it = effects_.erase(it);
    } else {
      ++it;
    }
  }
  if (runDown(music_, elapsed)) {
    ended.music.push_back(music_.serial);
    music_ = Timer();
  }
  return ended;
}

}  // namespace engine::audio
