#include <gtest/gtest.h>

#include "engine/host/HostOptions.h"
