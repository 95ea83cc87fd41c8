/*
 * Resamples playing effects and one streamed music track to the output rate and sums them into a
 * stereo buffer. Each sound keeps a fractional read position that advances by its step per output
 * frame, and the two frames around that position are blended. Effects read from fully decoded
 * samples, while music is decoded chunk by chunk into a small buffer as the position nears its
 * end. Anything finished or stopped moves to the retired lists instead of being destroyed, and the
 * owner must collect those lists regularly. There is no locking, so calls must not overlap.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundLevels.h"

namespace engine::audio {
namespace {

constexpr float kSampleScale = 1.f / 32768.f;
constexpr size_t kMusicChunk = 2048;
// Room for a busy callback's worth of ends and stops without allocating on the audio thread.
constexpr size_t kRetiredReserve = 64;

struct Frame {
  float left = 0.f;
  float right = 0.f;
};

// Mono is copied to both sides. The scale maps -32768 to exactly -1, while 32767 lands just below
// 1.
Frame frameAt(const int16_t* samples, int channels, size_t index) {
  if (channels == 1) {
    float s = samples[index] * kSampleScale;
    return {s, s};
  }
  return {samples[2 * index] * kSampleScale, samples[2 * index + 1] * kSampleScale};
}

Frame between(Frame a, Frame b, float t) {
  return {a.left + (b.left - a.left) * t, a.right + (b.right - a.right) * t};
}

}  // namespace

Mixer::Mixer() {
  effects_.reserve(kRetiredReserve);
  retired_.sounds.reserve(kRetiredReserve);
  retired_.ended.effects.reserve(kRetiredReserve);
  retired_.ended.music.reserve(4);
  retired_.streams.reserve(4);
}

void Mixer::startEffect(EffectVoice voice) {
  // A sound with no frames is reported as ended at once. It must not reach mixEffect, which reads
  // a frame before it checks the length.
  if (!voice.pcm || voice.pcm->frames() == 0) {
    retired_.ended.effects.push_back(voice.id);
    retired_.sounds.push_back(std::move(voice.pcm));
    return;
  }
  Effect effect;
  // A 22050 Hz sound at pitch 1 gets step 0.5, so each of its frames spans two output frames;
  // pitch 2 makes the step 1.
  effect.step = static_cast<double>(voice.pitch) * voice.pcm->rate / kRate;
  PanGains gains = panGains(voice.pan);
  effect.left = gains.left * voice.gain;
  effect.right = gains.right * voice.gain;
  // Moved last, because the lines above still read the voice.
  effect.voice = std::move(voice);
  effects_.push_back(std::move(effect));
}

// A requested stop retires the samples but adds no end report, since those are for sounds that end
// by themselves. An unknown id is ignored, which covers an effect that ended just before the
// request arrived.
void Mixer::stopEffect(unsigned id) {
  for (size_t i = 0; i < effects_.size(); ++i) {
    if (effects_[i].voice.id == id) {
      retireEffect(i);
      return;
    }
  }
}

void Mixer::pauseEffect(unsigned id, bool paused) {
  for (Effect& effect : effects_) {
    if (effect.voice.id == id) effect.paused = paused;
  }
}

void Mixer::stopAllEffects() {
  while (!effects_.empty()) retireEffect(effects_.size() - 1);
}

void Mixer::startMusic(unsigned serial, std::unique_ptr<Mp3Stream> stream, bool loop) {
  retireMusic();
  if (!stream) return;
  music_.step = static_cast<double>(stream->rate()) / kRate;
  // One frame more than a chunk: refillMusic keeps the last old frame in front of the new ones.
  music_.buffer.assign((kMusicChunk + 1) * static_cast<size_t>(stream->channels()), 0);
  music_.stream = std::move(stream);
  music_.serial = serial;
  music_.loop = loop;
  music_.paused = false;
  music_.frames = 0;
  music_.position = 0.0;
}

void Mixer::stopMusic() { retireMusic(); }

void Mixer::render(float* out, size_t frames) {
  std::fill(out, out + 2 * frames, 0.f);
  mixMusic(out, frames);
  // Runs backwards because retireEffect fills the freed slot with the last effect. That one has
  // already been mixed, so none is skipped or mixed twice.
  for (size_t i = effects_.size(); i-- > 0;) {
    if (effects_[i].paused) continue;
    if (!mixEffect(effects_[i], out, frames)) {
      // The id is read before retiring, since afterwards the slot may hold another effect or be
      // gone.
      retired_.ended.effects.push_back(effects_[i].voice.id);
      retireEffect(i);
    }
  }
  // Clamped only after everything is summed: 0.8 and 0.7 add up to 1.5, which becomes 1.
  for (size_t i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

bool Mixer::mixEffect(Effect& effect, float* out, size_t frames) const {
  const Pcm& pcm = *effect.voice.pcm;
  const size_t length = pcm.frames();
  const float left = effect.left * effectsVolume_;
  const float right = effect.right * effectsVolume_;
  for (size_t f = 0; f < frames; ++f) {
    size_t index = static_cast<size_t>(effect.position);
    float t = static_cast<float>(effect.position - static_cast<double>(index));
    Frame a = frameAt(pcm.samples.data(), pcm.channels, index);
    // A loop runs on into its start; a one-shot fades to its last sample.
    size_t next = index + 1 < length ? index + 1 : (effect.voice.loop ? 0 : index);
    Frame s = between(a, frameAt(pcm.samples.data(), pcm.channels, next), t);
    out[2 * f] += s.left * left;
    out[2 * f + 1] += s.right * right;
    effect.position += effect.step;
    if (effect.position >= static_cast<double>(length)) {
      if (!effect.voice.loop) return false;
      // Keeps the overshoot so the loop stays in time: with 1000 frames, position 1000.4 becomes
      // 0.4. The remainder also copes with a step longer than the whole sound.
      effect.position = std::fmod(effect.position, static_cast<double>(length));
    }
  }
  return true;
}

void Mixer::mixMusic(float* out, size_t frames) {
  if (!music_.stream || music_.paused) return;
  const int channels = music_.stream->channels();
  for (size_t f = 0; f < frames; ++f) {
    size_t index = static_cast<size_t>(music_.position);
    // Blending needs the frame at index + 1 as well. It is a loop because a short read may still
    // leave the position beyond the buffered frames.
    while (index + 1 >= music_.frames) {
      if (!refillMusic()) {
        retired_.ended.music.push_back(music_.serial);
        retireMusic();
        return;
      }
      index = static_cast<size_t>(music_.position);
    }
    float t = static_cast<float>(music_.position - static_cast<double>(index));
    Frame s = between(frameAt(music_.buffer.data(), channels, index),
                      frameAt(music_.buffer.data(), channels, index + 1), t);
    out[2 * f] += s.left * musicVolume_;
    out[2 * f + 1] += s.right * musicVolume_;
    music_.position += music_.step;
  }
}

// Decodes the next chunk behind the last frame kept, so interpolation runs across the seam
// (and across the loop point).
bool Mixer::refillMusic() {
  const size_t channels = static_cast<size_t>(music_.stream->channels());
  size_t keep = 0;
  if (music_.frames > 0) {
    std::copy_n(music_.buffer.data() + (music_.frames - 1) * channels, channels, music_.buffer.data());
    // Shifts the position along with the kept frame: with 2048 frames buffered, frame 2047 moves
    // to slot 0 and position 2047.5 becomes 0.5.
    music_.position -= static_cast<double>(music_.frames - 1);
    keep = 1;
  }
  int16_t* into = music_.buffer.data() + keep * channels;
  size_t got = music_.stream->read(into, kMusicChunk);
  // The second read happens only at the end of a looping track. If it also yields nothing, the
  // track ends instead of spinning forever.
  if (got == 0 && music_.loop && music_.stream->rewind()) got = music_.stream->read(into, kMusicChunk);
  music_.frames = keep + got;
  return got > 0;
}

void Mixer::retireEffect(size_t index) {
  retired_.sounds.push_back(std::move(effects_[index].voice.pcm));
  // Order does not matter for mixing, so the last effect fills the gap. The check avoids moving an
  // element onto itself.
  if (index + 1 < effects_.size()) effects_[index] = std::move(effects_.back());
  effects_.pop_back();
}

void Mixer::retireMusic() {
  if (music_.stream) retired_.streams.push_back(std::move(music_.stream));
  music_.stream.reset();
  music_.frames = 0;
  music_.position = 0.0;
}

void Mixer::moveRetired(Retired& from, Retired& into) {
  auto append = [](auto& to, auto& from) {
    for (auto& item : from) to.push_back(std::move(item));
    from.clear();
  };
  append(into.ended.effects, from.ended.effects);
  append(into.ended.music, from.ended.music);
  append(into.sounds, from.sounds);
  append(into.streams, from.streams);
}

}  // namespace engine::audio
