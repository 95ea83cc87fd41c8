#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBackend.h"

namespace engine::audio {

// Plays through the sound device (SDL audio, 44.1 kHz stereo) with our own mixer on the
// device's thread. Requests are queued and picked up by the next device callback, so no call
// waits for the device; the lock is held only to swap queues.
class DeviceBackend : public SoundBackend {
 public:
  // Null (with a log line) when no device opens.
  static std::unique_ptr<DeviceBackend> open();
  ~DeviceBackend() override;
  DeviceBackend(const DeviceBackend&) = delete;
  DeviceBackend& operator=(const DeviceBackend&) = delete;

  void startEffect(const EffectVoice& voice) override;
  void stopEffect(unsigned id) override;
  void pauseEffect(unsigned id, bool paused) override;
  void setEffectsVolume(float volume) override;

  void startMusic(unsigned serial, std::shared_ptr<const EncodedSound> sound, bool loop) override;
  void stopMusic() override;
  void pauseMusic(bool paused) override;
  void setMusicVolume(float volume) override;

  EndedSounds collectEnded(double gameTime) override;

 private:
  struct Command {
    enum class Kind {
      StartEffect,
      StopEffect,
      PauseEffect,
      EffectsVolume,
      StartMusic,
      StopMusic,
      PauseMusic,
      MusicVolume
    };
    explicit Command(Kind k) : kind(k) {}
    Kind kind;
    EffectVoice voice;
    std::unique_ptr<Mp3Stream> stream;
    unsigned id = 0;
    bool flag = false;
    float value = 0.f;
  };

  DeviceBackend() = default;
  void post(Command command);
  static void fill(void* self, uint8_t* stream, int length);
  void fill(float* out, size_t frames);
  void apply(Command& command);

  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  std::mutex lock_;
  std::vector<Command> queued_;    // main thread → device, under lock_
  Mixer::Retired retired_;         // device → main thread, under lock_
  std::vector<Command> applying_;  // device thread only
  Mixer mixer_;                    // device thread only (before start and after close: anyone)
};

}  // namespace engine::audio
