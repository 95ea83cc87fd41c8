#pragma once

#include "Depends/utils/SingleTon.h"

namespace engine {
class String;
}

// The game's one gateway to sound: music, one-shot effects and one remembered looping
// effect, with the player's sound settings kept in the settings store.
class AudioHelp : public SingleTon<AudioHelp> {
 public:
  AudioHelp();
  ~AudioHelp() override = default;

  void switchEffect();
  void switchSound();
  void setEffectVolume(float volume);
  void setSoundVolume(float volume);
  float getEffectVolume() const { return m_fEffectVolume; }
  float getSoundVolume() const { return m_fMusicVolume; }
  void setAudioVolumeMode(bool on) { m_bVolumeMode = on; }
  bool isEffectOn() const { return m_bEffectOn; }
  bool isMusicOn() const { return m_bMusicOn; }
  unsigned loopingEffectId() const { return m_uLoopEffectId; }

  void playBackgroundMusic(const char* name);
  void StopBackgroundMusic();
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();

  void playEffect(const char* name);
  void playLoofEffect(const char* name);
  void playLoofEffectOnce(const char* name);
  void stopLoofEffect();
  void pauseLoofEffect();
  void resumeLoofEffect();
  // "Sounds/<name>" as a temporary engine string.
  engine::String* _getSoundPath(const char* name);

  void playStartEffect() { playEffect("play.mp3"); }
  void playSelectEffect() { playEffect("all button_sound.mp3"); }
  void playDeleteEffect() { playEffect("delete.mp3"); }
  void playNextEffect() { playEffect("next page.mp3"); }
  void playPreEffect() { playEffect("previous page.mp3"); }
  void playResetEffect() { playEffect("reset.mp3"); }
  void playCameraEffect() { playEffect("button_camera.mp3"); }
  void playWaxEffect() { playEffect("wax.mp3"); }
  void playJumpEffect() { playEffect("bounce.mp3"); }
  void playPumpEffect() { playEffect("pump.mp3"); }
  void playHonkEffect() { playEffect("honk.mp3"); }
  void playChooseTruckEffect() { playEffect("choose a truck.mp3"); }
  void playCongratulationEffect() { playEffect("congratulation.mp3"); }
  void playRightEffect() { playEffect("right.mp3"); }
  void playWrongEffect() { playEffect("wrong.mp3"); }
  void playBrushLoopEffect() { playLoofEffect("brush.mp3"); }
  void playBigBrushLoopEffect() { playLoofEffect("big brush.mp3"); }
  void playSpongeLoopEffect() { playLoofEffect("sponge.mp3"); }
  void playTowelLoopEffect() { playLoofEffect("towel.mp3"); }
  void playShowerLoopEffect() { playLoofEffect("shower.mp3"); }
  void playCarRunLoopEffect() { playLoofEffect("car run.mp3"); }
  void playCraneLoopEffect() { playLoofEffect("animation_crane.mp3"); }
  // Its own looping slot, whatever the effect setting.
  void playWaterLoopEffect();
  void stopWaterEffect();

  // Re-reads the settings as on a first construction (tests boot the game many times).
  void reload();

 private:
  // Effects on with the slot free, or the volume mode.
  bool mayStartLoop() const;

  bool m_bEffectOn = false;
  bool m_bMusicOn = false;
  unsigned m_uLoopEffectId = 0;
  bool m_bVolumeMode = false;
  float m_fMusicVolume = 0.f;
  float m_fEffectVolume = 0.f;
};
