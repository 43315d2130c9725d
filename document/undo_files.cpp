/*
 * Makes the folders and files that hold undo snapshots and keeps the settings behind them. The
 * settings, the run folder and the reported flag are statics that the functions here share. A new
 * snapshot passes through the shared folder, the run folder inside it and a timestamp name, and an
 * empty path at one stage ends the chain. Configure the settings before the first snapshot, and
 * call EndUndoRun last, since a later request for the folder would make a new one.
 */
#include "document/undo_files.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "foundation/registry/registry_key.h"
#include "platform/file_system_calls.h"
#include "platform/private_folder.h"
#include "platform/run_folder.h"

namespace fs = std::filesystem;
using teskra::platform::UtcFields;

namespace {

// The start of every hand-over folder's name: only these folders are ever
// removed from a run folder.
constexpr const char* kHandOverFolderPrefix = "copy-";

// The object is built at the first call, so the order in which source files initialise their
// globals does not matter.
CUndoFileSettings& Settings()
{
    static CUndoFileSettings settings;
    return settings;
}

// This program's own folder inside the shared snapshot folder, locked while
// the program runs, so that another program's start-up leaves its snapshots.
std::optional<teskra::platform::RunFolder>& OwnRunFolder()
{
    static std::optional<teskra::platform::RunFolder> folder;
    return folder;
}

// The folder failure was reported since the settings were last made.
bool& FolderFailureReported()
{
    static bool reported = false;
    return reported;
}

// It holds no date, so snapshots made at the same time on two days want the same name; exclusive
// creation settles the clash.
struct TimeOfDay {
    unsigned hour, minute, second, millisecond;

    // The hour is not wrapped: 23:59:59.999 moves on to "240000000", which still has nine digits
    // and sorts after the names before it.
    void Advance()
    {
        if (++millisecond < 1000)
            return;
        millisecond = 0;
        if (++second < 60)
            return;
        second = 0;
        if (++minute < 60)
            return;
        minute = 0;
        ++hour;
    }
    // Leading zeros keep the width fixed: 9:05:03.007 gives "090503007", so names sort by time.
    std::string Digits() const
    {
        char text[32];
        std::snprintf(text, sizeof text, "%02u%02u%02u%03u", hour, minute, second, millisecond);
        return text;
    }
};

enum class CreateResult { Created, Exists, Failed };

CreateResult CreateExclusive(const fs::path& path)
{
    // O_EXCL makes the check and the creation one step, so two callers cannot both claim a name.
    // Only the file's existence matters here, so the descriptor is closed at once.
    const int fd =
        teskra::platform::CurrentFileSystemCalls().Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return CreateResult::Created;
    }
    // errno is read straight after the failed Open, before another call can change it.
    return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
}

// Creates every extension's file of the candidate; on a clash or a failure the
// files made for it are removed again.
CreateResult ClaimCandidate(const fs::path& candidate, const std::vector<std::string>& extensions)
{
    std::vector<fs::path> made;
    for (const std::string& extension : extensions) {
        const fs::path file = WithExtension(candidate, extension);
        const CreateResult result = CreateExclusive(file);
        if (result != CreateResult::Created) {
            std::error_code ignored;
            // Only files made in this call are listed. The file that caused a clash is not among
            // them and stays, as it belongs to another snapshot.
            for (const fs::path& path : made)
                fs::remove(path, ignored);
            return result;
        }
        made.push_back(file);
    }
    return CreateResult::Created;
}

} // namespace

void SetUndoTempFolder(const std::string& sub_folder, const std::string& options_key)
{
    // A new configuration may fail for a new reason, so its failure can be reported again.
    FolderFailureReported() = false;
    Settings().sub_folder = sub_folder;
    Settings().options_key = options_key;
}

void SetRecoveryRegistryKey(const std::string& prefix) { Settings().recovery_prefix = prefix; }
void SetUndoFileExtensions(const std::vector<std::string>& extensions) { Settings().extensions = extensions; }
void SetUndoBaseFolder(const fs::path& base_folder) { Settings().base_folder = base_folder; }
void SetUndoClock(const teskra::platform::Clock* clock) { Settings().clock = clock; }
const CUndoFileSettings& GetUndoFileSettings() { return Settings(); }
void ResetUndoFileSettings()
{
    OwnRunFolder().reset();
    Settings() = CUndoFileSettings();
    FolderFailureReported() = false;
}

std::optional<std::string> TakeUndoFolderFailure()
{
    std::string error;
    // The order matters: GetUndoTempFolder makes the folder on demand, so it is not asked when the
    // failure was already reported or no sub-folder is named.
    if (FolderFailureReported() || Settings().sub_folder.empty() || !GetUndoTempFolder(&error).empty())
        return std::nullopt;
    FolderFailureReported() = true;
    return error;
}

bool IsUndoTempFolderUnusable()
{
    return !Settings().sub_folder.empty() && GetUndoTempFolder().empty();
}

fs::path GetUndoSharedFolder(std::string* error)
{
    const CUndoFileSettings& settings = Settings();
    if (settings.sub_folder.empty())
        return {};
    fs::path base = settings.base_folder;
    if (base.empty()) {
        const teskra::platform::FolderResult temp = teskra::platform::PrivateTempFolder();
        if (!temp.ok()) {
            if (error != nullptr)
                *error = temp.error;
            return {};
        }
        base = temp.path;
    }
    const teskra::platform::FolderResult folder = teskra::platform::EnsurePrivateFolder(base / settings.sub_folder);
    if (!folder.ok()) {
        if (error != nullptr)
            *error = folder.error;
        return {};
    }
    return folder.path;
}

fs::path GetUndoTempFolder(std::string* error)
{
    const fs::path shared = GetUndoSharedFolder(error);
    std::optional<teskra::platform::RunFolder>& own = OwnRunFolder();
    if (shared.empty()) {
        // The run folder is let go with the shared one, so a later call starts afresh.
        own.reset();
        return {};
    }
    // A folder of another configuration, or one a clean-up of the temporary
    // folder removed, is replaced by a new one.
    if (own && (own->path().parent_path() != shared || !own->IsIntact()))
        own.reset();
    // If Make fails, own stays empty and the next call tries again.
    if (!own)
        own = teskra::platform::RunFolder::Make(shared, error);
    return own ? own->path() : fs::path();
}

fs::path NewHandOverFolder()
{
    const fs::path own = GetUndoTempFolder();
    if (own.empty())
        return {};
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which
    // afterwards holds the real folder name.
    std::string pattern = (own / (std::string(kHandOverFolderPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return {};
    return pattern;
}

void RemoveHandOverFolders(const fs::path& run_folder)
{
    std::error_code error;
    // The paths are collected first and removed after the loop, because a directory changed during
    // iteration may or may not show the change.
    std::vector<fs::path> copies;
    for (const fs::directory_entry& entry : fs::directory_iterator(run_folder, error)) {
        std::error_code ignored;
        // A link is never followed out of the folder.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored) &&
            entry.path().filename().string().starts_with(kHandOverFolderPrefix))
            copies.push_back(entry.path());
    }
    for (const fs::path& folder : copies)
        fs::remove_all(folder, error);
}

void EndUndoRun()
{
    std::optional<teskra::platform::RunFolder>& own = OwnRunFolder();
    // The copies must go before the reset: the run folder is removed only when nothing else is
    // left in it, so a remaining snapshot keeps it.
    if (own && own->IsIntact())
        RemoveHandOverFolders(own->path());
    own.reset();
}

fs::path MakeTimestampSnapshotName(const fs::path& folder, teskra::platform::UtcTime time,
                                   const std::vector<std::string>& extensions)
{
    // Without extensions ClaimCandidate would have no file to create and would report success,
    // giving out a name that nothing on disk holds.
    if (folder.empty() || extensions.empty())
        return {};
    const UtcFields fields = teskra::platform::ToFields(time);
    TimeOfDay stamp{static_cast<unsigned>(fields.hour), static_cast<unsigned>(fields.minute),
                    static_cast<unsigned>(fields.second), static_cast<unsigned>(fields.millisecond)};
    // If 120000000 is taken, 120000001 is tried next, and so on up to 999 milliseconds after the
    // given time.
    for (int attempt = 0; attempt < kMaxSnapshotNameTries; ++attempt, stamp.Advance()) {
        const fs::path candidate = folder / stamp.Digits();
        switch (ClaimCandidate(candidate, extensions)) {
        case CreateResult::Created:
            return candidate;
        case CreateResult::Failed:
            return {};
        case CreateResult::Exists:
            break;
        }
    }
    return {};
}

fs::path NewSnapshotPath()
{
    const CUndoFileSettings& settings = Settings();
    const fs::path folder = GetUndoTempFolder();
    if (folder.empty())
        return {};
    // Declared as a local of the whole function, so that the reference below still has its object
    // when Now() is called.
    const teskra::platform::SystemClock system_clock;
    const teskra::platform::Clock& clock = settings.clock != nullptr ? *settings.clock : system_clock;
    return MakeTimestampSnapshotName(folder, clock.Now(), settings.extensions);
}

fs::path WithExtension(const fs::path& path, const std::string& extension)
{
    fs::path result = path;
    // Appending keeps dots that are already in the name: "a.b" becomes "a.b.tkx", where
    // replace_extension would cut off ".b".
    result += "." + extension;
    return result;
}

void DeleteSnapshotFiles(const fs::path& path)
{
    // An empty path would otherwise turn into ".tkx" and name a file in the current folder.
    if (path.empty())
        return;
    std::error_code ignored;
    const std::vector<std::string>& extensions = Settings().extensions;
    if (extensions.empty()) {
        fs::remove(path, ignored);
        return;
    }
    for (const std::string& extension : extensions)
        fs::remove(WithExtension(path, extension), ignored);
}

std::string AddRecoveredSuffix(const std::string& title)
{
    static const std::string suffix = " (Recovered)";
    // The length is checked first: for a title shorter than the suffix the subtraction would wrap
    // round and compare would throw. "Model (Recovered)" comes back unchanged.
    if (title.size() >= suffix.size() && title.compare(title.size() - suffix.size(), suffix.size(), suffix) == 0)
        return title;
    return title + suffix;
}

bool SetClearUndosAfterSave(bool on)
{
    const std::string& key_path = Settings().options_key;
    CRegistryKey key;
    // Each step runs only if the one before it succeeded, so true means that the value was
    // written.
    return !key_path.empty() && key.OpenKey(key_path, true) && key.WriteBool("Clear Undos After Save", on ? 1 : 0);
}

bool GetClearUndosAfterSave()
{
    const std::string& key_path = Settings().options_key;
    CRegistryKey key;
    // An unset path and a key that cannot be opened both read as off, matching the default of 0
    // passed below.
    if (key_path.empty() || !key.OpenKey(key_path, false))
        return false;
    return key.ReadBool("Clear Undos After Save", 0) != 0;
}
