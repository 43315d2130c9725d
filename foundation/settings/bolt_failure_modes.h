#pragma once

#include <string>

#include "platform/colour_ref.h"

// Bits of a bolt's failure mode.
inline constexpr int kBoltFailurePullout = 2;
inline constexpr int kBoltFailureTensile = 4;
inline constexpr int kBoltFailureStripping = 8;
inline constexpr int kBoltFailureShear = 16;
inline constexpr int kBoltFailureCompression = 32;
inline constexpr int kBoltFailureUserDefined = 64;

// The name of one failure mode bit; any other value names an internal error.
std::string BoltFailureModeName(int modeBit);
// The colour bolts failing that way are drawn in, unmapped; black for any other value.
COLORREF BoltFailureModeColour(int modeBit);
bool IsBoltFailureMode(int modeBit);
