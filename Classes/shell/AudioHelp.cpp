/*
 * Routes music and effects to the sound engine according to switches and volumes that are cached
 * in members and written to the settings store on each change. Looping effects share one
 * remembered id, where 0 means the slot is free, and the water sound has a separate id of its own.
 * Volume mode lets effects and loops play even when effects are switched off.
 */
#include "shell/AudioHelp.h"

#include "engine/audio/SoundEngine.h"
#include "engine/core/Log.h"
#include "engine/core/String.h"
#include "engine/storage/Settings.h"

using engine::Settings;
using engine::audio::SoundEngine;

namespace {
// The water slot is process-wide, apart from the remembered looping effect.
unsigned s_waterEffectId = 0;
}  // namespace

AudioHelp::AudioHelp() { reload(); }

void AudioHelp::reload() {
  m_uLoopEffectId = 0;
  m_bVolumeMode = false;
  Settings& settings = Settings::instance();
  // The defaults are written only while the Lanched flag is unset, so later starts keep the
  // player's choices. This must run before the reads below, whose fallbacks are off and zero
  // volume.
  if (!settings.getBool("Lanched", false)) {
    settings.setBool("effect", true);
    settings.setBool("music", true);
    settings.setFloat("effectVolume", 1.0f);
    settings.setFloat("musicVolume", 1.0f);
    settings.setBool("Lanched", true);
  }
  m_bEffectOn = settings.getBool("effect", false);
  m_bMusicOn = settings.getBool("music", false);
  m_fEffectVolume = settings.getFloat("effectVolume", 0.f);
  m_fMusicVolume = settings.getFloat("musicVolume", 0.f);
}

void AudioHelp::switchEffect() {
  m_bEffectOn = !m_bEffectOn;
  // Stops sounding effects in both directions of the switch and frees the loop slot, so a new loop
  // can start once effects are on again.
  SoundEngine::instance().stopAllEffects();
  stopLoofEffect();
  m_uLoopEffectId = 0;
  Settings::instance().setBool("effect", m_bEffectOn);
  Settings::instance().flush();
}

// Pauses the track where it stands, so switching back on continues it.
void AudioHelp::switchSound() {
  m_bMusicOn = !m_bMusicOn;
  if (m_bMusicOn) {
    SoundEngine::instance().resumeMusic();
  } else {
    SoundEngine::instance().pauseMusic();
  }
  Settings::instance().setBool("music", m_bMusicOn);
  Settings::instance().flush();
}

void AudioHelp::setEffectVolume(float volume) {
  m_fEffectVolume = volume;
  SoundEngine::instance().setEffectsVolume(volume);
  Settings::instance().setFloat("effectVolume", volume);
  Settings::instance().flush();
}

void AudioHelp::setSoundVolume(float volume) {
  m_fMusicVolume = volume;
  SoundEngine::instance().setMusicVolume(volume);
  Settings::instance().setFloat("musicVolume", volume);
  Settings::instance().flush();
}

engine::String* AudioHelp::_getSoundPath(const char* name) {
  return engine::String::format("Sounds/%s", name ? name : "");
}

void AudioHelp::playBackgroundMusic(const char* name) {
  SoundEngine& sound = SoundEngine::instance();
  sound.playMusic(_getSoundPath(name)->str(), true);
  // The stored volume is applied on each new track, before the possible pause below.
  sound.setMusicVolume(m_fMusicVolume);
  // With music off the track waits paused, so switching music on resumes this very track.
  if (!m_bMusicOn) sound.pauseMusic();
}

void AudioHelp::StopBackgroundMusic() { SoundEngine::instance().stopMusic(false); }

void AudioHelp::PauseBackgroundMusic() {
  // With music switched off the track is already paused, so there is nothing to do.
  if (m_bMusicOn) SoundEngine::instance().pauseMusic();
}

void AudioHelp::ResumeBackgroundMusic() {
  // Without this check, resuming would bring back music that the player has switched off.
  if (!m_bMusicOn) return;
  SoundEngine::instance().setMusicVolume(m_fMusicVolume);
  SoundEngine::instance().resumeMusic();
}

void AudioHelp::playEffect(const char* name) {
  if (!m_bEffectOn && !m_bVolumeMode) return;
  SoundEngine& sound = SoundEngine::instance();
  sound.setEffectsVolume(m_fEffectVolume);
  sound.playEffect(_getSoundPath(name)->str(), false, 1.0f, 0.0f, 1.0f);
}

// A loop needs effects on and an empty slot, so a second request while one is playing is refused;
// volume mode skips both conditions.
bool AudioHelp::mayStartLoop() const { return (m_bEffectOn && m_uLoopEffectId == 0) || m_bVolumeMode; }

void AudioHelp::playLoofEffect(const char* name) {
  if (mayStartLoop()) {
    m_uLoopEffectId = SoundEngine::instance().playEffect(_getSoundPath(name)->str(), true, 1.0f, 0.0f, 1.0f);
    return;
  }
  engine::log("------playLoofEffect----return");
}

// Despite its name this also loops until stopped. Unlike playLoofEffect it applies the stored
// effect volume first and returns silently when refused.
void AudioHelp::playLoofEffectOnce(const char* name) {
  if (!mayStartLoop()) return;
  SoundEngine& sound = SoundEngine::instance();
  sound.setEffectsVolume(m_fEffectVolume);
  m_uLoopEffectId = sound.playEffect(_getSoundPath(name)->str(), true, 1.0f, 0.0f, 1.0f);
}

void AudioHelp::stopLoofEffect() {
  if (m_uLoopEffectId == 0) return;
  SoundEngine::instance().stopEffect(m_uLoopEffectId);
  // Clearing the id frees the slot; otherwise mayStartLoop would refuse the next loop outside
  // volume mode.
  m_uLoopEffectId = 0;
}

void AudioHelp::pauseLoofEffect() { SoundEngine::instance().pauseEffect(m_uLoopEffectId); }
void AudioHelp::resumeLoofEffect() { SoundEngine::instance().resumeEffect(m_uLoopEffectId); }

void AudioHelp::playWaterLoopEffect() {
  // A repeated call while the id is set keeps the running loop and does not layer a second one
  // over it.
  if (s_waterEffectId != 0) return;
  s_waterEffectId =
      SoundEngine::instance().playEffect(_getSoundPath("add water.mp3")->str(), true, 1.0f, 0.0f, 1.0f);
}

void AudioHelp::stopWaterEffect() {
  SoundEngine::instance().stopEffect(s_waterEffectId);
  // Reset so that the next playWaterLoopEffect can start the sound again.
  s_waterEffectId = 0;
}
