#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a model-file reader repaired or left out, shown to the user as one
// warning after the file is loaded.
class CModelRepairLog
{
public:
    // A damaged file can produce a repair per line; the warning lists this many.
    static constexpr std::size_t kMaxListed = 20;

    void Add(std::string repair) { m_repairs.push_back(std::move(repair)); }
    void Clear() { m_repairs.clear(); }
    bool IsEmpty() const { return m_repairs.empty(); }
    const std::vector<std::string>& GetRepairs() const { return m_repairs; }

    // Empty when nothing was repaired; else the heading and the list.
    std::string FormatWarning(
        std::string_view heading = "The model file holds values that could not be used as they stand:") const;

private:
    std::vector<std::string> m_repairs;
};
