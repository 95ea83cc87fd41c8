#pragma once

#include <cstddef>
#include <cstdint>

// Reads one layout text and checks what the reader promises for any input: a usable,
// screen-sized tree whose look-ups and drawing do not fail.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
