#include "document/recovery_entries.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "document/undo_files.h"
#include "foundation/registry/registry_key.h"

namespace fs = std::filesystem;

namespace {

std::string ValueName(const fs::path& snapshot)
{
    const std::string text = snapshot.string();
    const size_t slash = text.find_last_of('/');
    if (slash == std::string::npos || slash + 1 == text.size())
        return text;
    return text.substr(slash + 1);
}

bool OpenRecoveryKey(CRegistryKey& key, const char* name, bool create)
{
    const std::string& prefix = GetUndoFileSettings().recovery_prefix;
    return !prefix.empty() && key.OpenKey(prefix + name, create);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool HasModelExtension(const fs::path& file, const std::vector<std::string>& extensions)
{
    const std::string name = file.filename().string();
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    const std::string extension = name.substr(dot + 1);
    if (extensions.empty())
        return EqualsIgnoringCase(extension, "tmp");
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& e) { return EqualsIgnoringCase(extension, e); });
}

bool IsKept(const fs::path& file, const std::vector<std::string>& keep, const std::vector<std::string>& extensions)
{
    for (const std::string& kept : keep) {
        if (extensions.empty() && EqualsIgnoringCase(file.string(), kept))
            return true;
        for (const std::string& extension : extensions)
            if (EqualsIgnoringCase(file.string(), WithExtension(kept, extension).string()))
                return true;
    }
    return false;
}

} // namespace

void SetRecoveryEntry(const fs::path& snapshot, const std::string& title)
{
    const std::string name = ValueName(snapshot);
    CRegistryKey key;
    if (OpenRecoveryKey(key, kRecoveryPathKey, true))
        key.WriteString(name, snapshot.string());
    CRegistryKey names;
    if (OpenRecoveryKey(names, kRecoveryNameKey, true))
        names.WriteString(name, title);
}

void RemoveRecoveryEntry(const fs::path& snapshot)
{
    const std::string name = ValueName(snapshot);
    for (const char* sub_key : {kRecoveryPathKey, kRecoveryNameKey}) {
        CRegistryKey key;
        if (OpenRecoveryKey(key, sub_key, false))
            key.DeleteValue(name);
    }
}

bool GetRecoveryFiles(std::vector<std::string>& paths, std::vector<std::string>& titles)
{
    paths.clear();
    titles.clear();
    if (GetUndoFileSettings().sub_folder.empty())
        return false;
    std::vector<std::string> names;
    CRegistryKey path_key;
    if (OpenRecoveryKey(path_key, kRecoveryPathKey, false)) {
        path_key.EnumStringValues(names, paths);
        path_key.DeleteAllStringValues();
    }
    CRegistryKey name_key;
    if (OpenRecoveryKey(name_key, kRecoveryNameKey, false)) {
        for (const std::string& name : names) {
            titles.push_back(name_key.ReadString(name, ""));
            name_key.DeleteValue(name);
        }
    }
    titles.resize(paths.size());
    const std::vector<std::string>& extensions = GetUndoFileSettings().extensions;
    for (size_t i = paths.size(); i-- > 0;) {
        const fs::path file = extensions.empty() ? fs::path(paths[i]) : WithExtension(paths[i], extensions.front());
        std::error_code ignored;
        if (!fs::is_regular_file(file, ignored)) {
            paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(i));
            titles.erase(titles.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    DeleteStaleTempFiles(paths);
    return !paths.empty();
}

void DeleteStaleTempFiles(const std::vector<std::string>& keep)
{
    const fs::path folder = GetUndoTempFolder();
    if (folder.empty())
        return;
    const std::vector<std::string>& extensions = GetUndoFileSettings().extensions;
    std::error_code error;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        // symlink_status: a link is never followed out of the folder, nor deleted as a file.
        if (!fs::is_regular_file(entry.symlink_status(ignored)))
            continue;
        if (HasModelExtension(entry.path(), extensions) && !IsKept(entry.path(), keep, extensions))
            stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}
