#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

// The path with the extension of its file name replaced, whatever its length:
// "model.tkx" with "tkr" gives "model.tkr", "model." and "a.tk" give
// "model.tkr" and "a.tkr"; a name without one gets it added. The extension
// is given without a dot. (Cutting a fixed three characters, as older code
// did, turned "a.tk" into nonsense or left it alone.)
std::string ReplaceFileExtension(const std::string& path, const std::string& extension);

// The text followed by n, with a leading 0 below 10: ("s", 7) gives "s07".
std::string AppendTwoDigitNumber(const std::string& text, int n);

// Whether the path has at least five characters and its last three equal the
// extension, ignoring ASCII case.
bool HasExtension(const std::string& path, const std::string& extension);

bool FileExists(const std::filesystem::path& path);

// Appends every regular file below the folder, at any depth, that
// HasExtension; the folder's entries are visited in name order, sub-folders
// when they are met. Links to folders are not followed, so a loop of links
// cannot make the walk endless.
void FindFilesRecursive(const std::filesystem::path& folder, const std::string& extension,
                        std::vector<std::string>& files);

// The next line of a text stream without its line end: files written on
// Windows end their lines with CR LF, and the CR is no part of the text.
// False at the end of the stream.
bool GetTextLine(std::istream& in, std::string& line);

// The first line of a text file without its line end (LF or CR LF); nullopt
// when the file cannot be read or is empty.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& path);
bool FirstLineEquals(const std::filesystem::path& path, const std::string& text);
