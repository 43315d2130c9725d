#include "app/version_strings.h"

#include <cctype>

#include "app/build_info.h"

std::string FormatVersion(const std::array<unsigned, 4>& parts, bool pre_release, bool beta_form) {
  std::string text = std::to_string(parts[0]) + "." + std::to_string(parts[1]) + std::to_string(parts[2]) +
                     std::to_string(parts[3]);
  if (beta_form && pre_release) text += " Beta";
  return text;
}

std::string CopyrightYears(int first_year, const std::string& build_date) {
  if (first_year <= 1500 || build_date.size() < 4) return {};
  const std::string last = build_date.substr(build_date.size() - 4);
  // Checked before std::stoi, which would throw on text without a number. The cast keeps
  // std::isdigit defined for negative char values.
  for (const char c : last) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return {};
  }
  const int last_year = std::stoi(last);
  // A first year equal to or after the build year gives the build year alone: 2007 with a 2005
  // build gives "2005".
  if (first_year >= last_year) return last;
  if (first_year + 1 == last_year) return std::to_string(first_year) + ", " + last;
  return std::to_string(first_year) + "-" + last;
}

std::string GetVersionString(bool beta_form) {
  return FormatVersion({kBuildVersionParts[0], kBuildVersionParts[1], kBuildVersionParts[2], kBuildVersionParts[3]},
                       kBuildIsPreRelease, beta_form);
}

std::string GetVersionLabel(bool colon, bool beta_form) {
  return std::string("Version") + (colon ? ":" : "") + " " + GetVersionString(beta_form);
}

std::string GetBuildDateString() { return std::string("Build date: ") + kBuildDate; }

std::string GetBuildDateTimeString() { return GetBuildDateString() + " " + kBuildTime; }

std::string GetCopyrightString(int first_year, const char* holder) {
  const std::string years = CopyrightYears(first_year, kBuildDate);
  if (years.empty()) return {};
  std::string text = "Copyright \u00a9 " + years;
  // A null or empty holder leaves just the years, with no blank at the end.
  if (holder != nullptr && *holder != '\0') text += std::string(" ") + holder;
  return text;
}

std::string GetProgramCopyright() { return GetCopyrightString(kCopyrightFirstYear, kCopyrightHolder); }
