#pragma once

#include <vector>

#include "tools/assets/sounds/Samples.h"

namespace assets::sound {

// Encodes mono samples (at kSampleRate) as a constant-bitrate MP3 stream with a LAME tag, so
// decoders that honour it trim the encoder's delay and padding (loops stay seamless).
// Throws std::runtime_error when the encoder refuses.
std::vector<unsigned char> encodeMp3(const Samples& samples, int kilobitsPerSecond);

}  // namespace assets::sound
