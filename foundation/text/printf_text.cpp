/*
 * Formats printf-style text in two passes, one to measure and one to write, with the thread
 * switched to the "C" locale meanwhile. FormatText only wraps its arguments for FormatTextV.
 */
#include "foundation/text/printf_text.h"

#include <clocale>
#include <cstdio>
#include <locale.h>
#include <vector>

namespace {

// The "C" locale for this thread while a number is printed, restored after.
class ClassicLocaleScope {
public:
    // uselocale affects the calling thread alone and returns the locale to put back.
    ClassicLocaleScope() : m_previous(uselocale(ClassicLocale())) {}
    ~ClassicLocaleScope() { uselocale(m_previous); }
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;

private:
    static locale_t ClassicLocale()
    {
        // Created once on first use and kept for the life of the process.
        static const locale_t classic = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return classic;
    }
    locale_t m_previous;
};

} // namespace

std::string FormatTextV(const char* format, std::va_list args)
{
    ClassicLocaleScope classic;
    std::va_list sizing;
    // Measuring uses up an argument list, so it works on a copy and leaves args for the second
    // pass.
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    // Covers both an empty result and a negative length, which reports an error.
    if (length <= 0)
        return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

std::string FormatText(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::string text = FormatTextV(format, args);
    va_end(args);
    return text;
}
