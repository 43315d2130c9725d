#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A folder private to this fuzzing process, made once and removed at exit:
// the readers that take a path read each input from a file in it.
class CFuzzFolder {
public:
    CFuzzFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "teskra-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_path = pattern;
    }
    ~CFuzzFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CFuzzFolder(const CFuzzFolder&) = delete;
    CFuzzFolder& operator=(const CFuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // The input written whole into the file of that name; its path.
    std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) const
    {
        return WriteInputTo(m_path / name, data, size);
    }

    static std::filesystem::path WriteInputTo(const std::filesystem::path& path, const std::uint8_t* data,
                                              std::size_t size)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out)
            std::abort();
        return path;
    }

private:
    std::filesystem::path m_path;
};
