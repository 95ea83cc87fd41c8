#pragma once

#include <functional>
#include <memory>

#include "engine/host/HostOptions.h"

namespace engine {
class Application;
}

namespace engine::host {

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// A whole headless run: log, folders, seed, Java, launch, the script (or frames until the
// game or --seconds ends it), then the end of the run. Returns the exit status.
int runHeadless(const HostOptions& options, const ApplicationFactory& makeApplication);

}  // namespace engine::host
