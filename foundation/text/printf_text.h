#pragma once

#include <cstdarg>
#include <string>

// printf-style formatting that always writes a '.' as the decimal point,
// whatever locale the process runs under. The format must be a literal of
// our own code, never text from a file, the registry or the user.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatTextV(const char* format, std::va_list args) __attribute__((format(printf, 1, 0)));
