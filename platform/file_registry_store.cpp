/*
 * Caches one parsed tree per hive and parses its file again only when the identity on disk differs
 * from the cached one. Reads hand out the cached tree. A change takes the mutex, then the file
 * lock, refreshes the cache, edits a copy of the tree, keeps a damaged file aside and writes the
 * copy, which becomes the cache only after the write succeeded. The mutex guards all hive states,
 * and the private helpers that use them expect it to be held already.
 */
#include "platform/file_registry_store.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/config_folder.h"
#include "platform/file_lock.h"
#include "platform/reg_file_format.h"

namespace teskra::platform {

namespace {

constexpr int kMaxBackups = 1000;

}  // namespace

FileRegistryStore::FileRegistryStore(std::filesystem::path folder, ReportHook report)
    : folder_(std::move(folder)), report_(std::move(report)) {}

std::filesystem::path FileRegistryStore::HiveFile(Hive hive) const {
  return folder_ / (std::string(HiveName(hive)) + ".reg");
}

std::filesystem::path FileRegistryStore::LockFile() const { return folder_ / "registry.lock"; }

void FileRegistryStore::Report(const std::string& message) const {
  if (report_) report_(message);
}

bool FileRegistryStore::Refresh(Hive hive) const {
  HiveState& state = hives_[static_cast<std::size_t>(hive)];
  const auto identity = IdentityOf(HiveFile(hive));
  // Two empty identities match as well: a hive without a file keeps its empty tree and counts as
  // up to date.
  if (identity == state.identity) return true;
  FileRead read = ReadWholeFile(HiveFile(hive));
  if (read.status == FileRead::Status::Failed) {
    if (!state.read_failure_reported) Report("The settings file could not be read. " + read.error);
    state.read_failure_reported = true;
    // Tree and identity stay as they were, so the next call finds the mismatch again and retries
    // the read.
    return false;
  }
  state.read_failure_reported = false;
  if (read.status == FileRead::Status::Missing) {
    state.tree = RegistryTree{};
    state.identity.reset();
    state.version.reset();
    state.damaged = false;
    return true;
  }
  RegFileContent content = ParseRegFile(read.content, hive);
  state.tree = std::move(content.tree);
  // The identity comes from the read itself, not from the check above, so it belongs to the parsed
  // content even if the file was replaced in between.
  state.identity = read.identity;
  // While this descriptor is open, the system cannot give the file's inode number to a new file.
  state.version = std::move(read.file);
  state.damaged = content.problem.has_value();
  // A valid file ends the silence, so damage that appears later is reported anew.
  if (!state.damaged) state.damage_reported = false;
  if (state.damaged && !state.damage_reported) {
    state.damage_reported = true;
    Report("The settings file \"" + HiveFile(hive).string() + "\" is damaged at line " +
           std::to_string(content.problem->line) + " (" + content.problem->reason +
           "); only the settings before that line were read. The file will be kept as a backup before "
           "settings are saved.");
  }
  return true;
}

void FileRegistryStore::WithTree(Hive hive, const std::function<void(const RegistryTree&)>& use) const {
  std::lock_guard lock(mutex_);
  // The result is ignored on purpose: after a failed read the callback gets the last tree known.
  // It runs under a non-recursive mutex and must not call back into the store.
  Refresh(hive);
  use(hives_[static_cast<std::size_t>(hive)].tree);
}

RegistryStatus FileRegistryStore::Apply(const RegistryBatch& batch) {
  const Hive hive = batch.hive();
  std::lock_guard lock(mutex_);
  std::string error;
  if (!EnsureFolder(folder_, &error)) return StorageFailure(hive, error);
  const FileLockAttempt file_lock = FileLock::Acquire(LockFile(), FileLock::Wait::Block);
  if (!file_lock.lock) return StorageFailure(hive, file_lock.error);
  // Under the lock no other process writes, so the file read now is the one
  // this change replaces: changes made elsewhere since our last look are kept.
  if (!Refresh(hive)) return StorageFailure(hive, "The settings file could not be read again before saving.");
  // Working on a copy leaves the cached tree untouched when a change is refused or the write
  // fails.
  RegistryTree changed = hives_[static_cast<std::size_t>(hive)].tree;
  const RegistryStatus status = changed.ApplyAll(batch.changes());
  if (status != RegistryStatus::Ok) return status;
  // An empty batch ends here, before any backup or write.
  if (batch.empty()) return RegistryStatus::Ok;
  // The backup must come before the write, whose rename would take the file's name away from the
  // damaged version.
  if (!BackUpDamagedFile(hive)) return StorageFailure(hive, "The damaged settings file could not be backed up.");
  RemoveStaleTempFiles(hive);
  if (!WriteHive(hive, changed)) return RegistryStatus::StorageFailed;
  return RegistryStatus::Ok;
}

bool FileRegistryStore::BackUpDamagedFile(Hive hive) {
  HiveState& state = hives_[static_cast<std::size_t>(hive)];
  if (!state.damaged) return true;
  const std::filesystem::path file = HiveFile(hive);
  // A hard link keeps the damaged version after the new file is renamed over it.
  for (int number = 1; number <= kMaxBackups; ++number) {
    const std::filesystem::path backup = file.string() + ".damaged-" + std::to_string(number);
    // link never replaces an existing name, so older backups survive: with ".damaged-1" and
    // ".damaged-2" present, the third try makes ".damaged-3". When all 1000 names are taken, the
    // save is refused.
    if (::link(file.c_str(), backup.c_str()) == 0) {
      Report("The damaged settings file was kept as \"" + backup.string() + "\".");
      return true;
    }
    if (errno != EEXIST) {
      Report("Cannot back up the damaged settings file \"" + file.string() + "\": " + std::strerror(errno));
      return false;
    }
  }
  return false;
}

// A writer killed between creating and renaming its temporary file leaves it
// behind; under the lock no live writer owns one.
void FileRegistryStore::RemoveStaleTempFiles(Hive hive) const {
  const std::filesystem::path file = HiveFile(hive);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (IsAtomicWriteTempName(file, entry.path().filename().string())) std::filesystem::remove(entry.path(), error);
  }
}

bool FileRegistryStore::WriteHive(Hive hive, const RegistryTree& tree) {
  HiveState& state = hives_[static_cast<std::size_t>(hive)];
  std::string error;
  if (!WriteFileAtomically(HiveFile(hive), WriteRegFile(tree, hive), &error)) {
    StorageFailure(hive, error);
    return false;
  }
  // Under the lock the file on disk is the one just written.
  FileRead written = ReadWholeFile(HiveFile(hive));
  state.tree = tree;
  // If reading back fails, the empty identity makes the next Refresh read the file again.
  state.identity = written.status == FileRead::Status::Ok ? std::optional(written.identity) : std::nullopt;
  state.version = std::move(written.file);
  state.damaged = false;
  state.damage_reported = false;
  state.write_failure_reported = false;
  return true;
}

// Reported once until a write succeeds again, so that saving a whole settings
// record onto a full disk does not bring one message per value.
RegistryStatus FileRegistryStore::StorageFailure(Hive hive, const std::string& message) {
  HiveState& state = hives_[static_cast<std::size_t>(hive)];
  if (!state.write_failure_reported) {
    state.write_failure_reported = true;
    Report("The settings could not be saved. " + message);
  }
  return RegistryStatus::StorageFailed;
}

}  // namespace teskra::platform
