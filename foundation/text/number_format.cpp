/*
 * Turns doubles into printed text and splits off folder paths. The number functions build on one
 * another: labelled numbers and triples go through FormatNumber or FormatDouble and then lose a
 * meaningless minus sign, while FormatNumber hands very large values to FormatNumberSmart. Decimal
 * counts pass through ClampDecimals before they reach the platform formatter.
 */
#include "foundation/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "foundation/geometry/point3d.h"
#include "platform/number_text.h"

using teskra::platform::FloatStyle;

namespace {

// The lowest value is 0 where a count is required and -1 where a negative count selects the
// general form.
int ClampDecimals(int decimals, int lowest)
{
    return std::clamp(decimals, lowest, kMaxDecimals);
}

// Drops trailing zeros and then a trailing point, when there is a point.
std::string TrimFraction(std::string mantissa)
{
    // Without a point the zeros are significant: "100" would shrink to "1".
    if (mantissa.find('.') == std::string::npos)
        return mantissa;
    // "2.500" becomes "2.5"; "3.000" becomes "3." here and "3" in the next step.
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (!mantissa.empty() && mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa;
}

constexpr double kFixedNotationLimit = 1e15;

} // namespace

std::string MakeFixedFormat(int decimals)
{
    return "%." + std::to_string(ClampDecimals(decimals, 0)) + "f";
}

std::string FormatDouble(const std::string& format, double value)
{
    if (auto text = teskra::platform::FormatWithConversion(format, value))
        return *text;
    return teskra::platform::FormatDouble(value, FloatStyle::General, -1);
}

std::string FormatNumber(int decimals, double value)
{
    // From 1e15 on a double has no more digits to show: the fixed form would
    // print hundreds of made-up ones (a pressure of 5.78e+279 as 280 digits).
    if (std::isfinite(value) && std::fabs(value) >= kFixedNotationLimit)
        return FormatNumberSmart(value, ClampDecimals(decimals, 0), false);
    return teskra::platform::FormatDouble(value, FloatStyle::Fixed, ClampDecimals(decimals, 0));
}

std::string WithoutNegativeZero(std::string text)
{
    if (text.empty() || text.front() != '-')
        return text;
    // The exponent is cut off first, so "-0.00e+05" still counts as zero. Text without a zero
    // digit, such as "-inf", keeps its sign.
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    if (mantissa.find_first_of("123456789") != std::string::npos ||
        mantissa.find('0') == std::string::npos)
        return text;
    return text.substr(1);
}

std::string FormatLabelledNumber(int decimals, double value, const std::string& label, const char* unit)
{
    return label + WithoutNegativeZero(FormatNumber(decimals, value)) + (unit ? unit : "");
}

std::string FormatTriple(const std::string& format, const CPoint3D& point)
{
    const auto shown = [&format](double value) { return WithoutNegativeZero(FormatDouble(format, value)); };
    return shown(point.x) + ", " + shown(point.y) + ", " + shown(point.z);
}

std::string FormatNumberSmart(double value, int decimals, bool trim)
{
    const int clamped = ClampDecimals(decimals, -1);
    const std::string general = teskra::platform::FormatDouble(value, FloatStyle::General, -1);
    if (clamped < 0)
        return general;
    // The general form decides the notation. With 2 decimals, 1234567 reads "1.23457e+06" there
    // and so prints as "1.23e+06", while 1234.5 prints as "1234.50".
    if (general.find('e') == std::string::npos) {
        const std::string fixed = teskra::platform::FormatDouble(value, FloatStyle::Fixed, clamped);
        return trim ? TrimFraction(fixed) : fixed;
    }
    const std::string scientific = teskra::platform::FormatDouble(value, FloatStyle::Scientific, clamped);
    if (!trim)
        return scientific;
    const std::size_t exponent = scientific.find('e');
    // Only the mantissa is trimmed; trimming the whole text would turn "1.00e+20" into a different
    // number.
    return TrimFraction(scientific.substr(0, exponent)) + scientific.substr(exponent);
}

std::string FolderOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string GetProgramFolder()
{
    std::error_code error;
    // On Linux this link points at the running executable.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : FolderOfPath(program.string());
}
