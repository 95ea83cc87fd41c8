#pragma once

#include "engine/host/HeadlessMain.h"
#include "engine/host/HostOptions.h"

// The desktop host with a window. Returns the exit status.
int runWindowHost(const engine::host::HostOptions& options,
                  const engine::host::ApplicationFactory& makeApplication);
