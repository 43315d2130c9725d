/*
 * Applies one tag at a time to the style in which a label draws its next run. ApplyMarkupTag looks
 * up the action for the keyword and runs it on a copy, which replaces the caller's style only on
 * success. No earlier style is remembered: a closing tag sets a fixed or base value, or takes back
 * the step of its opening tag. The sign of a height must survive every change, since it tells
 * character heights from cell heights.
 */
#include "widgets/markup_style.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/number_text.h"
#include "widgets/markup_runs.h"


namespace {

constexpr COLORREF kMagenta = MakeColour(255, 0, 255);

// The leading integer of a text, 0 when there is none or it does not fit:
// the way the tags have always read their numbers.
long long LeadingInt(std::string_view text) {
  const auto number = teskra::platform::ParseLeadingInt64(text);
  // Zero also stands for an unreadable number: sizes and moves refuse both, while table indexes
  // and colour levels take both as 0.
  return number ? number->value : 0;
}

double LeadingDouble(std::string_view text) {
  const auto number = teskra::platform::ParseLeadingDouble(text);
  return number ? number->value : 0.0;
}

// A height is usable when it lies within the sizes a tag may give.
bool HeightInRange(long long height, int dpi) {
  // Both kinds of height are judged by their magnitude: 16 or -16 pixels at 96 dpi are 12 points.
  const double points = std::abs(static_cast<double>(height)) * 72.0 / dpi;
  return height != 0 && points >= kMarkupMinPoints && points <= kMarkupMaxPoints;
}

bool SetHeight(long long height, const CMarkupContext& context, CMarkupStyle& style) {
  if (!HeightInRange(height, context.dpi)) return false;
  style.height = static_cast<int>(height);
  return true;
}

bool ApplySize(std::string_view argument, const CMarkupContext& context, CMarkupStyle& style) {
  const int dpi = context.dpi;
  // Reads a point count for the absolute and the relative form; the upper bound is tested before
  // the value is narrowed to int.
  const auto points = [](std::string_view digits) -> std::optional<int> {
    const long long n = LeadingInt(digits);
    if (n == 0 || n > kMarkupMaxPoints) return std::nullopt;
    return static_cast<int>(n);
  };
  if (argument.starts_with('+') || argument.starts_with('-')) {
    const auto n = points(argument.substr(1));
    if (!n) return false;
    const int step = MulDiv(argument[0] == '+' ? *n : -*n, dpi, 72);
    // Subtracting makes a negative character height larger: "+4" at 96 dpi is a step of 5 pixels,
    // which turns -16 into -21.
    return SetHeight(static_cast<long long>(style.height) - step, context, style);
  }
  if (argument.starts_with('*')) {
    const double factor = LeadingDouble(argument.substr(1));
    const double scaled = std::trunc(style.height * factor);
    // The bounds come before the cast to long long, which is undefined for a value that does not
    // fit. A factor keeps the sign of the height: "*1.5" turns -16 into -24.
    if (factor == 0.0 || !std::isfinite(scaled) || std::abs(scaled) > 1e9) return false;
    return SetHeight(static_cast<long long>(scaled), context, style);
  }
  const auto n = points(argument);
  // A plain size is stored as a positive cell height: "12" at 96 dpi gives 16, and the letters
  // come out smaller than those of a character height of -16.
  return n && SetHeight(MulDiv(*n, dpi, 72), context, style);
}

std::optional<COLORREF> NamedColour(std::string_view name, bool case_insensitive) {
  static const std::array<std::pair<const char*, COLORREF>, 8> names = {{
      {"red", MakeColour(255, 0, 0)},
      {"green", MakeColour(0, 255, 0)},
      {"blue", MakeColour(0, 0, 255)},
      {"cyan", MakeColour(0, 255, 255)},
      {"magenta", MakeColour(255, 0, 255)},
      {"yellow", MakeColour(255, 255, 0)},
      {"lightgray", MakeColour(192, 192, 192)},
      {"mediumgray", MakeColour(160, 160, 164)},
  }};
  for (const auto& [known, colour] : names) {
    if (MarkupWordEquals(name, known, case_insensitive)) return colour;
  }
  return std::nullopt;
}

std::optional<COLORREF> ParseColour(std::string_view argument, bool case_insensitive) {
  const std::size_t first = argument.find(',');
  const std::size_t second = first == std::string_view::npos ? first : argument.find(',', first + 1);
  // Fewer than two commas means a name, so "1,2" is looked up as one and refused.
  if (second == std::string_view::npos) return NamedColour(argument, case_insensitive);
  const std::array<std::string_view, 3> parts = {argument.substr(0, first),
                                                 argument.substr(first + 1, second - first - 1),
                                                 argument.substr(second + 1)};
  std::array<unsigned, 3> levels{};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const long long level = LeadingInt(parts[i]);
    // An empty part would read as 0, so it is tested by itself: "10,,20" is refused, while
    // "10,0,20" is a colour.
    if (parts[i].empty() || level < 0 || level > 255) return std::nullopt;
    levels[i] = static_cast<unsigned>(level);
  }
  return MakeColour(levels[0], levels[1], levels[2]);
}

COLORREF TableColour(const std::vector<COLORREF>* table, std::string_view argument) {
  const long long index = LeadingInt(argument);
  // A missing table or an index outside it gives magenta instead of a refusal, so the tag still
  // counts as applied and its keyword is not drawn.
  if (table == nullptr || index < 0 || index >= static_cast<long long>(table->size())) return kMagenta;
  return (*table)[static_cast<std::size_t>(index)];
}

bool MoveVertically(std::string_view argument, double direction, const CMarkupContext& context,
                    CMarkupStyle& style) {
  const long long percent = LeadingInt(argument);
  if (percent == 0 || percent > 100000) return false;
  // Offsets grow downwards and add up: with a typical height of 16, "<up=50>" moves by -8 and a
  // later "<down=50>" takes that back.
  style.y_offset += static_cast<int>(std::trunc(percent * context.typical_height * direction * 0.01));
  return true;
}

// Super- and subscripts move by two thirds of the typical height and shrink
// (or, when closed, grow) by three points; the height step is subtracted
// from a height that is negative for character heights.
void Shift(int direction, int height_step_points, const CMarkupContext& context, CMarkupStyle& style) {
  // With a typical height of 16 the move is 10 pixels. At 96 dpi the three points are 4 pixels, so
  // an opening tag turns -16 into -12 and its closing tag restores it; MulDiv rounds both signs
  // alike, so the pair cancels at other resolutions too.
  style.y_offset += direction * (2 * context.typical_height / 3);
  style.height -= MulDiv(height_step_points, context.dpi, 72);
}

using TagAction = std::function<bool(std::string_view argument, const CMarkupContext&, CMarkupStyle&)>;

// Found by keyword, so the order here does not matter, unlike in the parser's table. A new tag
// needs an entry in both: the parser cuts out only what its own table lists, and a tag without an
// action is drawn as text. Each action ends in a comma expression that makes the change and then
// answers true.
const std::vector<std::pair<const char*, TagAction>>& TagActions() {
  static const std::vector<std::pair<const char*, TagAction>> actions = {
      {"<b>", [](auto, auto&, auto& s) { return s.weight = 700, true; }},
      {"</b>", [](auto, auto&, auto& s) { return s.weight = 400, true; }},
      {"<i>", [](auto, auto&, auto& s) { return s.italic = true, true; }},
      {"</i>", [](auto, auto&, auto& s) { return s.italic = false, true; }},
      {"<u>", [](auto, auto&, auto& s) { return s.underline = true, true; }},
      {"</u>", [](auto, auto&, auto& s) { return s.underline = false, true; }},
      {"<sup>", [](auto, auto& c, auto& s) { return Shift(-1, -3, c, s), true; }},
      {"</sup>", [](auto, auto& c, auto& s) { return Shift(1, 3, c, s), true; }},
      {"<sub>", [](auto, auto& c, auto& s) { return Shift(1, -3, c, s), true; }},
      {"</sub>", [](auto, auto& c, auto& s) { return Shift(-1, 3, c, s), true; }},
      {"<sym>", [](auto, auto&, auto& s) { return s.face = "Symbol", true; }},
      {"</sym>", [](auto, auto& c, auto& s) { return s.face = c.base_face, true; }},
      {"<std>", [](auto, auto& c, auto& s) { return s.face = c.base_face, true; }},
      {"</std>", [](auto, auto& c, auto& s) { return s.face = c.base_face, true; }},
      {"</color>", [](auto, auto& c, auto& s) { return s.colour = c.original_colour, true; }},
      {"<face=",
       [](auto a, auto&, auto& s) { return s.face = std::string(a.substr(0, kMarkupMaxFaceLength)), true; }},
      {"<size=", [](auto a, auto& c, auto& s) { return ApplySize(a, c, s); }},
      {"<color=",
       [](auto a, auto& c, auto& s) {
         const auto colour = ParseColour(a, c.case_insensitive);
         if (colour) s.colour = *colour;
         return colour.has_value();
       }},
      {"<up=", [](auto a, auto& c, auto& s) { return MoveVertically(a, -1.0, c, s); }},
      {"<down=", [](auto a, auto& c, auto& s) { return MoveVertically(a, 1.0, c, s); }},
      {"<color_object=", [](auto a, auto& c, auto& s) { return s.colour = TableColour(c.own_colours, a), true; }},
      {"<color_global=", [](auto a, auto& c, auto& s) { return s.colour = TableColour(c.global_colours, a), true; }},
  };
  return actions;
}

}  // namespace

int MulDiv(int a, int b, int c) {
  // A zero divisor answers -1, which can also be an ordinary result. The product is formed in
  // double, where it cannot overflow as an int product would: 7 * 96 / 72 gives 9.
  if (c == 0) return -1;
  return static_cast<int>(std::llround(static_cast<double>(a) * b / c));
}

bool ApplyMarkupTag(const CMarkupRun& run, const CMarkupContext& context, CMarkupStyle& style) {
  if (!run.is_tag) return false;
  for (const auto& [keyword, action] : TagActions()) {
    // The run keeps the keyword as written, so the case setting must be the one it was parsed
    // with; otherwise a "<B>" that was cut out finds no action.
    if (MarkupWordEquals(run.text, keyword, context.case_insensitive)) {
      CMarkupStyle changed = style;
      if (!action(run.argument, context, changed)) return false;
      style = std::move(changed);
      return true;
    }
  }
  return false;
}
