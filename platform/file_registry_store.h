#pragma once
// The registry store kept in one REGEDIT4 text file per hive in the user's
// config folder ("HKEY_CURRENT_USER.reg" ...).
//
// Several processes may use the same folder at once. Every change takes an
// exclusive lock on "registry.lock", re-reads the hive's file under it, applies
// the change and writes the whole file atomically (temporary file, flush,
// rename), so no process loses another's values and no reader ever sees a
// half-written file. Reads take no lock: they re-read a file that another
// process has replaced since the last look.
//
// A damaged file is read as far as it is valid and reported once through the
// report hook; before the store first writes over it, the damaged file is kept
// beside it as "<hive>.reg.damaged-<n>".

#include <array>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/atomic_file.h"
#include "platform/tree_backed_registry_store.h"

namespace teskra::platform {

class FileRegistryStore : public TreeBackedRegistryStore {
 public:
  using ReportHook = std::function<void(const std::string& message)>;

  explicit FileRegistryStore(std::filesystem::path folder, ReportHook report = {});

  RegistryStatus Apply(const RegistryBatch& batch) override;

  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path HiveFile(Hive hive) const;
  std::filesystem::path LockFile() const;

 private:
  struct HiveState {
    RegistryTree tree;
    std::optional<FileIdentity> identity;  // of the file version in `tree`; none when missing or unread
    UniqueFd version;                       // that version kept open (see FileRead::file)
    bool damaged = false;                   // `tree` holds only the valid start of the file
    bool damage_reported = false;
    bool read_failure_reported = false;
    bool write_failure_reported = false;
  };

  // Brings the hive's state up to the file on disk; false when the file exists
  // but cannot be read (then the state is left as it was).
  bool Refresh(Hive hive) const;
  void WithTree(Hive hive, const std::function<void(const RegistryTree&)>& use) const override;
  bool BackUpDamagedFile(Hive hive);
  bool WriteHive(Hive hive, const RegistryTree& tree);
  void RemoveStaleTempFiles(Hive hive) const;
  RegistryStatus StorageFailure(Hive hive, const std::string& message);
  void Report(const std::string& message) const;

  std::filesystem::path folder_;
  ReportHook report_;
  mutable std::mutex mutex_;
  mutable std::array<HiveState, kAllHives.size()> hives_;
};

}  // namespace teskra::platform
