/*
 * Helps with file names, folder searches and reading the first line of text files. The folder
 * search picks its files with HasExtension, and the first-line functions build on GetTextLine, so
 * CR LF and LF files compare alike. File system errors come back as false, an empty optional or
 * fewer files found.
 */
#include "foundation/files/file_name_helpers.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/file_input_stream.h"

std::string ReplaceFileExtension(const std::string& path, const std::string& extension)
{
    return std::filesystem::path(path).replace_extension(extension).string();
}

std::string AppendTwoDigitNumber(const std::string& text, int n)
{
    return text + (n <= 9 ? "0" : "") + std::to_string(n);
}

bool HasExtension(const std::string& path, const std::string& extension)
{
    // Five characters are the shortest full name, such as "a.tkx". The size test also keeps the
    // three-character comparison below within the path.
    if (path.size() < 5 || extension.size() != 3)
        return false;
    return std::equal(extension.begin(), extension.end(), path.end() - 3, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool FileExists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void FindFilesRecursive(const std::filesystem::path& folder, const std::string& extension,
                        std::vector<std::string>& files)
{
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    // An error ends the listing, but the entries read so far are still sorted and visited.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        // is_directory follows links, so the link itself has to be tested too. A link to a regular
        // file passes on and can be listed.
        if (entry.is_symlink(error) && entry.is_directory(error))
            continue;
        if (entry.is_directory(error))
            FindFilesRecursive(entry.path(), extension, files);
        else if (entry.is_regular_file(error) && HasExtension(entry.path().string(), extension))
            files.push_back(entry.path().string());
    }
}

bool GetTextLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (line.ends_with('\r'))
        line.pop_back();
    return true;
}

std::optional<std::string> ReadFirstLine(const std::filesystem::path& path)
{
    // Opened without waiting: a named pipe or a device gives no line.
    teskra::platform::FileInputStream file(path);
    std::string line;
    if (!file.is_open() || !GetTextLine(file, line))
        return std::nullopt;
    return line;
}

bool FirstLineEquals(const std::filesystem::path& path, const std::string& text)
{
    const auto line = ReadFirstLine(path);
    // A file without a first line equals no text, not even an empty one.
    return line && *line == text;
}
