#include "document/planes_file_reader.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string_view>

#include "document/model_repair_log.h"
#include "document/model_value_ranges.h"
#include "foundation/files/file_name_helpers.h"
#include "foundation/text/printf_text.h"
#include "platform/file_input_stream.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads a line field by field as the planes program's own reader does
// ("%d", "%lg"): blanks before a field are skipped and a field ends where
// its number ends, so "1.5" reads as the integer 1 followed by ".5".
// Numbers are read without the locale.
class CLineScanner {
 public:
  explicit CLineScanner(std::string_view text) : m_rest(text) {}

  std::optional<int> Integer() {
    if (!StartNumber(false)) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
    if (error != std::errc()) return std::nullopt;
    m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
    return value;
  }

  // A count of planes or lines: a negative one is no count at all.
  std::optional<int> Count() {
    const std::optional<int> value = Integer();
    if (!value || *value < 0) return std::nullopt;
    return value;
  }

  // "nan" and "inf" read as numbers elsewhere; no angle can be either.
  std::optional<double> FiniteNumber() {
    if (!StartNumber(true)) return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value,
                                              std::chars_format::general);
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
    m_rest.remove_prefix(static_cast<std::size_t>(end - m_rest.data()));
    return value;
  }

 private:
  // Skips the blanks and a leading '+', which the number parser would not
  // take; false when no number can start here.
  bool StartNumber(bool decimal) {
    while (!m_rest.empty() && IsBlank(m_rest.front())) m_rest.remove_prefix(1);
    if (m_rest.empty()) return false;
    if (m_rest.front() != '+') return true;
    m_rest.remove_prefix(1);
    return !m_rest.empty() && (IsDigit(m_rest.front()) || (decimal && m_rest.front() == '.'));
  }

  std::string_view m_rest;
};

// A data line: an ignored number, then the trend and plunge of the pole.
// The plane is normal to its pole: it dips 90 - plunge towards the side
// opposite the pole's trend.
std::optional<CPlaneRecord> PlaneOfDataLine(const std::string& line) {
  CLineScanner scanner(line);
  if (!scanner.Integer()) return std::nullopt;
  const std::optional<double> trend = scanner.FiniteNumber();
  const std::optional<double> plunge = trend ? scanner.FiniteNumber() : std::nullopt;
  if (!plunge) return std::nullopt;
  CPlaneRecord plane;
  plane.dip = 90.0 - *plunge;
  plane.dip_direction = *trend - 180.0;
  if (plane.dip_direction < 0.0) plane.dip_direction += 360.0;
  return plane;
}

}  // namespace

bool CPlanesFileReader::Read(const std::string& path) {
  m_path = path;
  m_planes.clear();
  m_error.clear();
  // Opened without waiting: a named pipe or a folder is refused by name.
  teskra::platform::FileInputStream file(path);
  if (!file.is_open()) {
    m_error = std::string(kCannotOpenMessage) + "\n" + file.error();
    return false;
  }
  if (!Parse(file)) {
    m_error = kCannotReadMessage;
    return false;
  }
  m_error = DescribePlanesOutOfRange();
  return m_error.empty();
}

bool CPlanesFileReader::NextLine(std::istream& file, std::string& line) {
  if (!GetTextLine(file, line)) return false;
  ++m_line_number;
  return true;
}

// The ranges the joint table checks at Apply, so that an import never puts
// into the table a joint that the table would then refuse.
std::string CPlanesFileReader::DescribePlanesOutOfRange() const {
  static const std::string kDipLabel = ModelRangeLabel("Dip", model_range::kDip);
  static const std::string kDipDirectionLabel = ModelRangeLabel("Dip Direction", model_range::kDipDirection);
  CModelRepairLog refused;
  for (const CPlaneRecord& plane : m_planes) {
    std::string wrong;
    if (!model_range::kDip.Contains(plane.dip)) wrong = FormatText("Dip %g", plane.dip);
    if (!model_range::kDipDirection.Contains(plane.dip_direction))
      wrong += (wrong.empty() ? "" : ", ") + FormatText("Dip Direction %g", plane.dip_direction);
    if (!wrong.empty()) refused.Add(FormatText("line %lld: ", plane.line) + wrong);
  }
  return refused.FormatWarning("Nothing was imported: the planes file holds planes outside the joint table's ranges, " +
                               kDipLabel + " and " + kDipDirectionLabel + ":");
}

bool CPlanesFileReader::Parse(std::istream& file) {
  m_line_number = 0;
  std::string line;
  for (int heading = 0; heading < 3; ++heading) {
    if (!NextLine(file, line)) return false;
  }
  if (!NextLine(file, line)) return false;
  CLineScanner counts(line);
  const std::optional<int> labelled = counts.Count();
  const std::optional<int> skipped = labelled ? counts.Count() : std::nullopt;
  const std::optional<int> unlabelled = skipped ? counts.Count() : std::nullopt;
  if (!unlabelled) return false;

  const auto read_plane = [&](std::string label) {
    if (!NextLine(file, line)) return false;
    std::optional<CPlaneRecord> plane = PlaneOfDataLine(line);
    if (!plane) return false;
    plane->label = std::move(label);
    plane->line = m_line_number;
    m_planes.push_back(std::move(*plane));
    return true;
  };
  for (int i = 0; i < *labelled; ++i) {
    // The label is its line after the marker character.
    if (!NextLine(file, line)) return false;
    if (!read_plane(line.empty() ? std::string() : line.substr(1))) return false;
  }
  for (int i = 0; i < *skipped; ++i) {
    if (!NextLine(file, line)) return false;
  }
  for (int i = 0; i < *unlabelled; ++i) {
    if (!read_plane(std::string())) return false;
  }
  return true;
}

bool CPlanesFileReader::GetPlane(int index, double& dip, double& dip_direction, int& count,
                                 std::string& label) const {
  if (index < 0 || index >= GetPlaneCount()) return false;
  const CPlaneRecord& plane = m_planes[static_cast<std::size_t>(index)];
  dip = plane.dip;
  dip_direction = plane.dip_direction;
  count = plane.count;
  label = plane.label;
  return true;
}
