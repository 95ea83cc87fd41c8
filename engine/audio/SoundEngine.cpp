#include "engine/audio/SoundEngine.h"

#include <algorithm>

#include "engine/audio/DeviceBackend.h"
#include "engine/audio/SoundLevels.h"
#include "engine/audio/TimedBackend.h"
#include "engine/runtime/Director.h"

namespace engine::audio {

SoundEngine& SoundEngine::instance() {
  static SoundEngine engine;
  return engine;
}

SoundEngine::SoundEngine() : backend_(std::make_unique<TimedBackend>()) {}

SoundEngine::~SoundEngine() = default;

// --- backends ------------------------------------------------------------------------------

void SoundEngine::useHeadless() { shutdown(); }

bool SoundEngine::useDevice() {
  shutdown();
  // The old backend is gone by now, so two devices are never open at once. If opening fails, the
  // timed backend from shutdown stays in place and backend_ remains usable.
  std::unique_ptr<DeviceBackend> device = DeviceBackend::open();
  // Set after shutdown, which turns recording on, and before the check, so a failed open leaves it
  // off as well.
  recording_ = false;
  if (!device) return false;
  backend_ = std::move(device);
  return true;
}

void SoundEngine::shutdown() {
  // Closing the device first means nothing more sounds while the state goes.
  backend_ = std::make_unique<TimedBackend>();
  recording_ = true;
  library_.clear();
  resetState();
}

// The id and serial counters are deliberately absent here: they keep counting, so an effect id
// held from before cannot match a later effect.
void SoundEngine::resetState() {
  live_.clear();
  effectsVolume_ = 1.f;
  music_ = MusicState::None;
  musicPath_.clear();
  musicVolume_ = 1.f;
}

void SoundEngine::setClock(SoundClock clock) { clock_ = std::move(clock); }

ClockReading SoundEngine::now() const {
  // A clock that was set replaces the director entirely, so time can be read without one.
  if (clock_) return clock_();
  Director* director = Director::getInstance();
  return {director->frameCount(), director->gameTime()};
}

void SoundEngine::catchUp() {
  EndedSounds ended = backend_->collectEnded(now().gameTime);
  // An id may already be missing from live_, for example when the effect was pushed out while its
  // end report was on the way; then nothing is removed.
  for (unsigned id : ended.effects) {
    live_.erase(std::remove_if(live_.begin(), live_.end(), [id](const LiveEffect& e) { return e.id == id; }),
                live_.end());
  }
  for (unsigned serial : ended.music) {
    // A report about a track since replaced changes nothing.
    if (serial == musicSerial_) music_ = MusicState::None;
  }
}

void SoundEngine::record(const char* operation, const std::string& path, bool loop, float volume,
                         unsigned id) {
  if (!recording_) return;
  records_.push_back({now().frame, operation, path, loop, volume, id});
}

// --- music ---------------------------------------------------------------------------------

void SoundEngine::playMusic(const std::string& path, bool loop) {
  catchUp();
  // The old track stops even if the new one cannot be loaded. In that case the state stays None,
  // though musicPath_ already names the new path.
  if (music_ != MusicState::None) backend_->stopMusic();
  music_ = MusicState::None;
  musicPath_ = path;
  if (std::shared_ptr<const EncodedSound> sound = library_.music(path)) {
    // A fresh serial per start tells two plays of the same path apart: a late end report for
    // serial 3 does not touch serial 4.
    backend_->startMusic(++musicSerial_, std::move(sound), loop);
    music_ = MusicState::Playing;
  }
  record("playMusic", path, loop, musicVolume_, 0);
}

void SoundEngine::stopMusic(bool release) {
  catchUp();
  if (music_ != MusicState::None) backend_->stopMusic();
  music_ = MusicState::None;
  // The path is kept after a track ends or stops, so its data can still be released by a later
  // call.
  if (release && !musicPath_.empty()) library_.unloadMusic(musicPath_);
  record("stopMusic", musicPath_, false, musicVolume_, 0);
}

void SoundEngine::pauseMusic() {
  catchUp();
  // Only a playing track can be paused, and resumeMusic accepts only a paused one, so neither call
  // can bring back a track that has ended.
  if (music_ == MusicState::Playing) {
    backend_->pauseMusic(true);
    music_ = MusicState::Paused;
  }
  record("pauseMusic", musicPath_, false, musicVolume_, 0);
}

void SoundEngine::resumeMusic() {
  catchUp();
  if (music_ == MusicState::Paused) {
    backend_->pauseMusic(false);
    music_ = MusicState::Playing;
  }
  record("resumeMusic", musicPath_, false, musicVolume_, 0);
}

bool SoundEngine::isMusicPlaying() {
  catchUp();
  return music_ == MusicState::Playing;
}

void SoundEngine::setMusicVolume(float volume) {
  catchUp();
  musicVolume_ = clampVolume(volume);
  backend_->setMusicVolume(musicVolume_);
  record("musicVolume", "", false, musicVolume_, 0);
}

// --- effects -------------------------------------------------------------------------------

unsigned SoundEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
  catchUp();
  EffectVoice voice;
  // The clamping here is what lets backends use the voice values without checking them.
  voice.loop = loop;
  voice.pitch = clampPitch(pitch);
  voice.pan = clampPan(pan);
  voice.gain = clampVolume(gain);
  voice.pcm = library_.effect(path);
  // The sound is checked first, so a missing file does not cost a live effect its place. On
  // failure the id stays 0, which tells the caller that nothing was started.
  if (voice.pcm && freeVoice()) {
    voice.id = ++lastEffectId_;
    backend_->startEffect(voice);
    live_.push_back({voice.id, path, loop, false});
  }
  // Logged even when nothing was started; the id 0 then shows it.
  record("playEffect", path, loop, voice.gain, voice.id);
  return voice.id;
}

bool SoundEngine::freeVoice() {
  if (live_.size() < kMaxEffects) return true;
  // New effects are appended and removals keep the order, so the first match is the oldest. In a
  // full list of loop 1, one-shot 2 and one-shot 3, effect 2 goes. If every live effect loops, the
  // new one is refused.
  auto oldest = std::find_if(live_.begin(), live_.end(), [](const LiveEffect& e) { return !e.loop; });
  if (oldest == live_.end()) return false;
  backend_->stopEffect(oldest->id);
  live_.erase(oldest);
  return true;
}

// The pointer refers into live_, so it is valid only until an effect is added or removed.
SoundEngine::LiveEffect* SoundEngine::findLive(unsigned id) {
  auto found = std::find_if(live_.begin(), live_.end(), [id](const LiveEffect& e) { return e.id == id; });
  return found == live_.end() ? nullptr : &*found;
}

void SoundEngine::setPaused(LiveEffect& effect, bool paused) {
  // The backend hears only of real changes, so pausing everything sends nothing for effects
  // already paused.
  if (effect.paused == paused) return;
  effect.paused = paused;
  backend_->pauseEffect(effect.id, paused);
}

void SoundEngine::stopEffect(unsigned id) {
  catchUp();
  std::string path;
  if (LiveEffect* effect = findLive(id)) {
    // Copied before the erase, which destroys the entry that the log line still needs.
    path = effect->path;
    backend_->stopEffect(id);
    live_.erase(live_.begin() + (effect - live_.data()));
  }
  record("stopEffect", path, false, effectsVolume_, id);
}

void SoundEngine::pauseEffect(unsigned id) {
  catchUp();
  LiveEffect* effect = findLive(id);
  if (effect) setPaused(*effect, true);
  // Reading the entry here is fine because setPaused changes only its flag and leaves the list
  // alone.
  record("pauseEffect", effect ? effect->path : "", false, effectsVolume_, id);
}

void SoundEngine::resumeEffect(unsigned id) {
  catchUp();
  LiveEffect* effect = findLive(id);
  if (effect) setPaused(*effect, false);
  record("resumeEffect", effect ? effect->path : "", false, effectsVolume_, id);
}

void SoundEngine::stopAllEffects() {
  catchUp();
  // Stops are sent before the list is cleared, as the ids come from it.
  for (const LiveEffect& effect : live_) backend_->stopEffect(effect.id);
  live_.clear();
  record("stopAllEffects", "", false, effectsVolume_, 0);
}

void SoundEngine::pauseAllEffects() {
  catchUp();
  for (LiveEffect& effect : live_) setPaused(effect, true);
  record("pauseAllEffects", "", false, effectsVolume_, 0);
}

void SoundEngine::resumeAllEffects() {
  catchUp();
  for (LiveEffect& effect : live_) setPaused(effect, false);
  record("resumeAllEffects", "", false, effectsVolume_, 0);
}

void SoundEngine::setEffectsVolume(float volume) {
  catchUp();
  effectsVolume_ = clampVolume(volume);
  // Sent apart from each effect's own gain. The mixer multiplies the two while mixing, so effects
  // already playing change as well.
  backend_->setEffectsVolume(effectsVolume_);
  record("effectsVolume", "", false, effectsVolume_, 0);
}

bool SoundEngine::isEffectLive(unsigned id) {
  catchUp();
  // A paused effect still counts as live, and it keeps occupying a place towards the limit.
  return findLive(id) != nullptr;
}

size_t SoundEngine::liveEffectCount() {
  catchUp();
  return live_.size();
}

// --- caches --------------------------------------------------------------------------------

void SoundEngine::preloadEffect(const std::string& path) {
  // Called for its effect on the library; the result is dropped. The request is logged whether or
  // not the sound loads.
  library_.effect(path);
  record("preload", path, false, 1.f, 0);
}

void SoundEngine::preloadMusic(const std::string& path) {
  library_.music(path);
  record("preload", path, false, 1.f, 0);
}

// A voice in the mixer holds its own shared pointer to the samples, so unloading does not cut it
// off.
void SoundEngine::unloadEffect(const std::string& path) { library_.unloadEffect(path); }

}  // namespace engine::audio
