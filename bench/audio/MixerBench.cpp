// One device callback's worth of mixing (1024 frames), the work the audio thread must finish
// well inside 23 ms: 1, 8 and all 32 voices looping at odd pitches and a rate to convert.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

using engine::audio::EffectVoice;
using engine::audio::Mixer;
using engine::audio::Pcm;

std::shared_ptr<const Pcm> noiseSound(int rate, int channels, size_t frames) {
  auto pcm = std::make_shared<Pcm>();
  pcm->rate = rate;
  pcm->channels = channels;
  pcm->samples.resize(frames * static_cast<size_t>(channels));
  uint32_t state = 1;
  for (int16_t& s : pcm->samples) {
    state = state * 1664525u + 1013904223u;
    s = static_cast<int16_t>(state >> 20);
  }
  return pcm;
}

void MixVoices(benchmark::State& state) {
  const int voices = static_cast<int>(state.range(0));
  Mixer mixer;
  auto sound = noiseSound(22050, 1, 44100);
  for (int i = 0; i < voices; ++i) {
    mixer.startEffect(EffectVoice{static_cast<unsigned>(i + 1), sound, true, 1.1f + 0.01f * i, -0.5f, 0.8f});
  }
  std::vector<float> out(2 * 1024);
  for (auto _ : state) {
    mixer.render(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(MixVoices)->Arg(1)->Arg(8)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
