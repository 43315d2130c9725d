#pragma once

#include <string_view>

// What a typed coordinate pair means to the command that reads it.
enum class ETypedCoordinateKind {
  kAbsolute = 1,       // "x,y"
  kRelative = 2,       // "@dx,dy", from the command's base point
  kDistanceAngle = 3,  // "@dist<angle" or "dist<angle", angle in degrees
};

// The messages shown when typed text cannot be read as coordinates: the short
// one where only absolute points are taken, the long one where all forms are.
inline constexpr std::string_view kAbsoluteCoordinatesMessage =
    "Please enter command line coordinates in the form x,y (e.g. 2.5, 10.4)";
inline constexpr std::string_view kAnyCoordinatesMessage =
    "Please enter command line coordinates in the form:\n"
    "  - absolute:\t\tx,y   (e.g. 2.5, 10.4)\n"
    "  - relative:\t\t@dx,dy   (e.g. @10.5,-1.0)\n"
    "  - distance & angle:\t@dist<angle   (e.g. @5.5<90)\n";

// Reads two numbers typed on the prompt line. Text before each number is
// skipped, so "x=2.5 y=10.4" reads; each number is read whole, exponents
// included, and must be a finite double; only blanks may follow the second.
// Without `kind` a text with '@' is refused, since the caller takes only
// absolute points. Returns false (leaving the outputs alone) when refused.
bool ParseTypedCoordinates(std::string_view text, double& first, double& second,
                           ETypedCoordinateKind* kind = nullptr);
