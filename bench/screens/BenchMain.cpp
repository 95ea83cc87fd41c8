// bench_screens: one frame of every screen a test script reaches beside the floor, and the
// start-up time; a table of the rows at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "bench/screens/ScreenBench.h"
#include "engine/host/ProcessMemory.h"

namespace screens {

std::vector<Row>& rows() {
  static std::vector<Row> all;
  return all;
}

void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double peakMegabytes() {
  auto memory = engine::host::readResidentMemory();
  return memory ? static_cast<double>(memory->peakKb) / 1024.0 : 0;
}

}  // namespace screens

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  screens::registerScreenFrames();
  screens::registerStartups();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::printf("\n%-28s %12s %10s %10s  %s\n", "row", "ms", "x floor", "peak MB", "");
  for (const screens::Row& row : screens::rows()) {
    std::printf("%-28s %12.3f %10s %10.1f  %s\n", row.name.c_str(), row.milliseconds,
                row.ratioToFloor > 0 ? std::to_string(row.ratioToFloor).substr(0, 5).c_str() : "-",
                row.peakMegabytes, row.note.c_str());
  }
  return 0;
}
