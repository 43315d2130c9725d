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
    // A damaged file can produce a repair per line; the warning lists this
    // many. Only these are kept: a file of millions of such lines is counted,
    // not copied.
    static constexpr std::size_t kMaxListed = 20;

    void Add(std::string repair)
    {
        if (m_repairs.size() < kMaxListed)
            m_repairs.push_back(std::move(repair));
        ++m_count;
    }
    void Clear()
    {
        m_repairs.clear();
        m_count = 0;
    }
    bool IsEmpty() const { return m_count == 0; }
    // The first kMaxListed repairs.
    const std::vector<std::string>& GetRepairs() const { return m_repairs; }

    // Empty when nothing was repaired; else the heading and the list.
    std::string FormatWarning(
        std::string_view heading = "The model file holds values that could not be used as they stand:") const;

private:
    std::vector<std::string> m_repairs;
    std::size_t m_count = 0;
};
