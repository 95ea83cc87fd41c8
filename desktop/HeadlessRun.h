#pragma once

#include "engine/host/HeadlessMain.h"
#include "engine/host/HostOptions.h"

// The headless run drawing for real: an offscreen GL context of the frame's size, installed as
// the director's renderer and as the writer of `shot` pictures. Without one the run does not
// start: the missing piece is logged and the status is non-zero.
int runHeadlessWithGraphics(const engine::host::HostOptions& options,
                            const engine::host::ApplicationFactory& makeApplication);
