/*
 * Carries sound requests from the game to an SDL audio callback that runs on its own thread. The
 * request methods build a command and append it to a locked queue; the callback swaps that queue
 * out, applies the commands in order to the mixer, renders, and passes back what the mixer has
 * finished with. Ends travel the other way and wait in the shared retired list until collectEnded
 * takes them. The mixer has no lock of its own, so while the device is open only the callback may
 * touch it.
 */
#include "engine/audio/DeviceBackend.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::audio {

std::unique_ptr<DeviceBackend> DeviceBackend::open() {
  // Built before anything can fail, so on an early return the destructor undoes just the steps
  // that succeeded.
  std::unique_ptr<DeviceBackend> backend(new DeviceBackend());
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logAt(LogLevel::Error, "sound: no audio (%s)", SDL_GetError());
    return nullptr;
  }
  backend->subsystemStarted_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = Mixer::kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;
  wanted.callback = &DeviceBackend::fill;
  // SDL keeps this raw pointer. It stays valid when the unique_ptr is moved, because the object
  // itself stays where it is.
  wanted.userdata = backend.get();
  SDL_AudioSpec got{};
  // SDL converts when the device wants another format or rate.
  backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
  if (backend->device_ == 0) {
    logAt(LogLevel::Error, "sound: no audio device (%s)", SDL_GetError());
    return nullptr;
  }
  // SDL opens a device paused, so callbacks start with this call, after device_ is set.
  SDL_PauseAudioDevice(backend->device_, 0);
  return backend;
}

DeviceBackend::~DeviceBackend() {
  // Closing waits for a running callback; after it the mixer is ours alone.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceBackend::startEffect(const EffectVoice& voice) {
  Command command(Command::Kind::StartEffect);
  command.voice = voice;
  post(std::move(command));
}

void DeviceBackend::stopEffect(unsigned id) {
  Command command(Command::Kind::StopEffect);
  command.id = id;
  post(std::move(command));
}

void DeviceBackend::pauseEffect(unsigned id, bool paused) {
  Command command(Command::Kind::PauseEffect);
  command.id = id;
  command.flag = paused;
  post(std::move(command));
}

void DeviceBackend::setEffectsVolume(float volume) {
  Command command(Command::Kind::EffectsVolume);
  command.value = volume;
  post(std::move(command));
}

// The stream is opened here, so the device thread only decodes.
void DeviceBackend::startMusic(unsigned serial, std::shared_ptr<const EncodedSound> sound, bool loop) {
  Command command(Command::Kind::StartMusic);
  command.id = serial;
  command.flag = loop;
  command.stream = sound ? Mp3Stream::open(sound->bytes) : nullptr;
  post(std::move(command));
}

void DeviceBackend::stopMusic() { post(Command(Command::Kind::StopMusic)); }

void DeviceBackend::pauseMusic(bool paused) {
  Command command(Command::Kind::PauseMusic);
  command.flag = paused;
  post(std::move(command));
}

void DeviceBackend::setMusicVolume(float volume) {
  Command command(Command::Kind::MusicVolume);
  command.value = volume;
  post(std::move(command));
}

// The game time is ignored: here a sound ends when the callback has rendered it to its end.
EndedSounds DeviceBackend::collectEnded(double) {
  Mixer::Retired taken;
  {
    std::lock_guard<std::mutex> guard(lock_);
    Mixer::moveRetired(retired_, taken);
  }
  // Decoded sounds and streams the mixer let go of are freed here, off the device thread.
  return std::move(taken.ended);
}

void DeviceBackend::post(Command command) {
  std::lock_guard<std::mutex> guard(lock_);
  queued_.push_back(std::move(command));
}

void DeviceBackend::fill(void* self, uint8_t* stream, int length) {
  auto* backend = static_cast<DeviceBackend*>(self);
  // The length is in bytes and a stereo float frame takes 8, so 8192 bytes make 1024 frames.
  backend->fill(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / (2 * sizeof(float)));
}

void DeviceBackend::fill(float* out, size_t frames) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The previous callback left applying_ empty, so the swap gives callers an empty queue, and
    // mixing can then run without blocking them. The two vectors take turns and reuse their
    // capacity.
    std::swap(applying_, queued_);
  }
  for (Command& command : applying_) apply(command);
  applying_.clear();
  mixer_.render(out, frames);
  std::lock_guard<std::mutex> guard(lock_);
  // Appends to what earlier callbacks left, so ends are kept when several callbacks run between
  // two collectEnded calls.
  mixer_.takeRetired(retired_);
}

void DeviceBackend::apply(Command& command) {
  switch (command.kind) {
    case Command::Kind::StartEffect:
      // Moved rather than copied, so clearing applying_ later does not drop a reference to the
      // samples on this thread.
      mixer_.startEffect(std::move(command.voice));
      break;
    case Command::Kind::StopEffect:
      mixer_.stopEffect(command.id);
      break;
    case Command::Kind::PauseEffect:
      mixer_.pauseEffect(command.id, command.flag);
      break;
    case Command::Kind::EffectsVolume:
      mixer_.setEffectsVolume(command.value);
      break;
    case Command::Kind::StartMusic:
      mixer_.startMusic(command.id, std::move(command.stream), command.flag);
      break;
    case Command::Kind::StopMusic:
      mixer_.stopMusic();
      break;
    case Command::Kind::PauseMusic:
      mixer_.pauseMusic(command.flag);
      break;
    case Command::Kind::MusicVolume:
      mixer_.setMusicVolume(command.value);
      break;
  }
}

}  // namespace engine::audio
