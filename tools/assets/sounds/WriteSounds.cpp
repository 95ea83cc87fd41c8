/*
 * Turns the tune and effect recipes into MP3 files below a root folder. soundJobs flattens both
 * recipe lists into jobs, each a relative path and a closure that renders it. writeSounds then
 * starts one to eight threads, which draw job indexes from a shared atomic counter and render,
 * encode and write each job by themselves. The job list is complete before the first thread starts
 * and is only read afterwards.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include "tools/assets/Generators.h"
#include "tools/assets/sounds/Mp3Encoder.h"
#include "tools/assets/sounds/Recipes.h"

namespace assets {
namespace {

constexpr int kKilobitsPerSecond = 64;

struct SoundJob {
  std::string path;
  std::function<sound::Samples()> render;
};

std::vector<SoundJob> soundJobs() {
  std::vector<SoundJob> jobs;
  // The tunes are the longest, so they start first.
  for (auto& [path, recipe] : sound::tuneRecipes())
    jobs.push_back({path, [recipe = recipe] { return sound::renderTune(recipe); }});
  for (auto& [path, recipe] : sound::effectRecipes())
    jobs.push_back({path, [recipe = recipe] { return sound::renderEffect(recipe); }});
  return jobs;
}

void writeBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Every sound is synthesised and encoded on its own, so the work is shared among a few threads.
void writeSounds(const std::string& root) {
  const std::vector<SoundJob> jobs = soundJobs();
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    // Each fetch of next gives an index to exactly one worker, so no sound is rendered twice.
    for (std::size_t i = next++; i < jobs.size(); i = next++)
      writeBytes(std::filesystem::path(root) / jobs[i].path,
                 sound::encodeMp3(jobs[i].render(), kKilobitsPerSecond));
  };
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that one thread.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::future<void>> running;
  for (unsigned i = 0; i < threads; ++i) running.push_back(std::async(std::launch::async, worker));
  for (auto& done : running) done.get();  // rethrows the first failure
}

}  // namespace assets
