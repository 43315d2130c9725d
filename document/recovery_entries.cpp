/*
 * Keeps the registry's list of crash-recovery snapshots in step with the snapshot files on disk.
 * An entry is two values of the same name, one with the path and one with the title. Reading the
 * list leaves out snapshots of programs still running, drops entries whose file has gone, and then
 * uses the surviving paths as the keep list for deleting leftovers. The lock on a run folder
 * decides in both steps whether its program still runs.
 */
#include "document/recovery_entries.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>
#include <vector>

#include "document/undo_files.h"
#include "foundation/registry/registry_key.h"
#include "platform/run_folder.h"

namespace fs = std::filesystem;

namespace {

// The last path component serves as the value name, so "/a/run/s1" gives "s1". A path without a
// slash, or ending in one, is used whole, so a trailing slash does not give an empty name.
std::string ValueName(const fs::path& snapshot)
{
    const std::string text = snapshot.string();
    const size_t slash = text.find_last_of('/');
    if (slash == std::string::npos || slash + 1 == text.size())
        return text;
    return text.substr(slash + 1);
}

// The prefix and the key name are joined as they stand, so the prefix has to bring its own
// separator. An empty prefix fails here, which makes the callers skip their registry work.
bool OpenRecoveryKey(CRegistryKey& key, const char* name, bool create)
{
    const std::string& prefix = GetUndoFileSettings().recovery_prefix;
    return !prefix.empty() && key.OpenKey(prefix + name, create);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    // Sizes are compared first because this form of std::equal would read past the end of a
    // shorter b. The casts matter because tolower is undefined for most negative char values.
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
    // Kept paths carry no extension, so with extensions set each is compared once per extension;
    // without them the path has to match as it stands.
    for (const std::string& kept : keep) {
        if (extensions.empty() && EqualsIgnoringCase(file.string(), kept))
            return true;
        for (const std::string& extension : extensions)
            if (EqualsIgnoringCase(file.string(), WithExtension(kept, extension).string()))
                return true;
    }
    return false;
}

// A snapshot in the folder of a program that still runs: its document is
// open there, not lost.
bool BelongsToRunningProgram(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    if (!teskra::platform::IsRunFolderName(folder) || !fs::is_directory(folder, ignored))
        return false;
    return !teskra::platform::LockAbandonedRunFolder(folder).valid();
}

// The entries of the programs that no longer run, in the order of their
// value names, each with its title.
std::vector<CRecoveryFile> ReadRecoveryEntries()
{
    std::vector<CRecoveryFile> files;
    std::vector<std::string> names;
    std::vector<std::string> paths;
    CRegistryKey path_key;
    if (!OpenRecoveryKey(path_key, kRecoveryPathKey, false) || !path_key.EnumStringValues(names, paths))
        return files;
    CRegistryKey name_key;
    const bool titled = OpenRecoveryKey(name_key, kRecoveryNameKey, false);
    for (size_t i = 0; i < names.size() && i < paths.size(); ++i)
        if (!BelongsToRunningProgram(paths[i]))
            files.push_back({paths[i], titled ? name_key.ReadString(names[i], "") : std::string()});
    return files;
}

bool SnapshotExists(const std::string& path)
{
    const std::vector<std::string>& extensions = GetUndoFileSettings().extensions;
    // The stored path has no extension; the file with the first configured extension stands for
    // the whole snapshot.
    const fs::path file = extensions.empty() ? fs::path(path) : WithExtension(path, extensions.front());
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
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

std::vector<CRecoveryFile> ReadRecoveryFiles()
{
    if (GetUndoFileSettings().sub_folder.empty())
        return {};
    std::vector<CRecoveryFile> files = ReadRecoveryEntries();
    std::vector<std::string> keep;
    for (auto file = files.begin(); file != files.end();) {
        if (SnapshotExists(file->path)) {
            keep.push_back(file->path);
            ++file;
        } else {
            // The entry is removed before the erase because file->path is gone afterwards. erase
            // returns the next element, so only the other branch advances the iterator.
            RemoveRecoveryEntry(file->path);
            file = files.erase(file);
        }
    }
    // This has to wait until keep is complete, since snapshots not in it are deleted. Those of
    // running programs are missing from it too, but ClearAbandonedRunFolder passes over folders it
    // cannot lock.
    DeleteStaleTempFiles(keep);
    return files;
}

void DropRecoveryFile(const std::string& path)
{
    RemoveRecoveryEntry(path);
    DeleteSnapshotFiles(path);
}

void DropAllRecoveryFiles()
{
    // The entries are read into a list first, so deleting registry values does not disturb the
    // enumeration. Snapshots of running programs are not in that list and survive.
    for (const CRecoveryFile& file : ReadRecoveryEntries())
        DropRecoveryFile(file.path);
}

namespace {

bool IsRegularFile(const fs::directory_entry& entry)
{
    std::error_code ignored;
    // symlink_status: a link is never followed out of the folder, nor deleted as a file.
    return fs::is_regular_file(entry.symlink_status(ignored));
}

void RemoveFiles(const std::vector<fs::path>& files)
{
    for (const fs::path& file : files) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

// Everything a program that no longer runs left in its folder goes but the
// kept snapshots, the copies it handed to other programs included; the
// folder goes with its last file. Its lock is held meanwhile, so that no
// program starting now takes the folder for its own.
void ClearAbandonedRunFolder(const fs::path& folder, const std::vector<std::string>& keep,
                             const std::vector<std::string>& extensions)
{
    const teskra::platform::UniqueFd lock = teskra::platform::LockAbandonedRunFolder(folder);
    if (!lock.valid())
        return;
    std::error_code error;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsRegularFile(entry) && !IsKept(entry.path(), keep, extensions))
            stale.push_back(entry.path());
    RemoveFiles(stale);
    // rmdir takes only an empty folder, so the hand-over folders go first; a kept snapshot makes
    // it fail and the folder stays.
    RemoveHandOverFolders(folder);
    ::rmdir(folder.c_str());
}

} // namespace

// Directly in the shared folder only files with a model extension go, while abandoned run folders
// are cleared of other file types as well.
void DeleteStaleTempFiles(const std::vector<std::string>& keep)
{
    const fs::path folder = GetUndoSharedFolder();
    if (folder.empty())
        return;
    const std::vector<std::string>& extensions = GetUndoFileSettings().extensions;
    std::error_code error;
    std::vector<fs::path> stale;
    std::vector<fs::path> run_folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::error_code ignored;
        // is_directory follows links, hence the separate symlink test: a link named like a run
        // folder is neither entered nor deleted.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
            teskra::platform::IsRunFolderName(entry.path()))
            run_folders.push_back(entry.path());
        else if (IsRegularFile(entry) && HasModelExtension(entry.path(), extensions) &&
                 !IsKept(entry.path(), keep, extensions))
            stale.push_back(entry.path());
    }
    RemoveFiles(stale);
    for (const fs::path& run_folder : run_folders)
        ClearAbandonedRunFolder(run_folder, keep, extensions);
}
