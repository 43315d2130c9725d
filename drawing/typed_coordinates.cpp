#include "drawing/typed_coordinates.h"

#include <string>

#include "platform/number_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The characters that may start a number; "+" does not, as in the older form.
bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

// The characters a number may hold once started. Taking the whole run keeps
// "2.5-3" one malformed number instead of two readable ones.
bool ContinuesNumber(char c) {
  return StartsNumber(c) || c == '+' || c == 'e' || c == 'E';
}

// The run of number characters that starts at `from`.
std::string_view NumberRun(std::string_view text, std::size_t from) {
  std::size_t end = from + 1;
  while (end < text.size() && ContinuesNumber(text[end])) ++end;
  return text.substr(from, end - from);
}

}  // namespace

bool ParseTypedCoordinates(std::string_view text, double& first, double& second,
                           ETypedCoordinateKind* kind) {
  auto found = ETypedCoordinateKind::kAbsolute;
  std::string body(text);
  if (const auto at = body.find('@'); at != std::string::npos) {
    if (kind == nullptr) return false;
    found = body.find('<') != std::string::npos ? ETypedCoordinateKind::kDistanceAngle
                                                : ETypedCoordinateKind::kRelative;
    body[at] = ' ';
  }
  const std::string_view rest(body);
  double values[2] = {0.0, 0.0};
  std::size_t pos = 0;
  for (double& value : values) {
    while (pos < rest.size() && !StartsNumber(rest[pos])) {
      if (rest[pos] == '<') found = ETypedCoordinateKind::kDistanceAngle;
      ++pos;
    }
    if (pos == rest.size()) return false;
    const std::string_view run = NumberRun(rest, pos);
    // The whole run must be one number: no infinities, no overflow.
    const auto number = teskra::platform::ParseDouble(run);
    if (!number) return false;
    value = *number;
    pos += run.size();
  }
  for (; pos < rest.size(); ++pos) {
    if (!IsBlank(rest[pos])) return false;
  }
  first = values[0];
  second = values[1];
  if (kind != nullptr) *kind = found;
  return true;
}
