#pragma once
// Who and what the program is: its version, build date and copyright, as the
// About box, the Technical Support dialog and the window titles show them.

#include <array>
#include <string>

// The four parts of a product version; 3.0.0.9 is written "3.009": the
// major part, a point, and the other three run together.
std::string FormatVersion(const std::array<unsigned, 4>& parts, bool pre_release, bool beta_form);
// The years of a copyright notice from the first year and the build date
// (its last four characters are the year): "2005", "2004, 2005",
// "1993-2005"; empty for a first year of 1500 or less or a date without a year.
std::string CopyrightYears(int first_year, const std::string& build_date);

// -- This build
// "3.009", with " Beta" in the beta form of a pre-release.
std::string GetVersionString(bool beta_form);
// "Version", ":" when asked, " " and the version.
std::string GetVersionLabel(bool colon, bool beta_form);
// "Build date: Sep  3 2005"
std::string GetBuildDateString();
// "Build date: Sep  3 2005 14:05:09"
std::string GetBuildDateTimeString();
// "Copyright © 1993-2005 Stravik"; empty when the years are.
std::string GetCopyrightString(int first_year, const char* holder);
// The copyright of this program: its own first year and holder.
std::string GetProgramCopyright();
