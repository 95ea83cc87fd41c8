/*
 * Stores the process-wide accelerometer switch and reading interval; the setters only record
 * values, which the director reads when it delivers tilt.
 */
#include "engine/runtime/Director.h"

namespace engine {

namespace {
bool accelerometerOn = false;
double accelerometerSeconds = 1.0 / 60;
}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometerOn = enabled; }

bool Device::isAccelerometerEnabled() { return accelerometerOn; }

void Device::setAccelerometerInterval(double seconds) { accelerometerSeconds = seconds; }

double Device::accelerometerInterval() { return accelerometerSeconds; }

}  // namespace engine
