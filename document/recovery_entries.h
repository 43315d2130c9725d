#pragma once

#include <filesystem>
#include <string>

// One crash-recovery entry per document that is not in its saved state: two
// registry string values named by the snapshot's file name, the snapshot path
// (without extension) under "RecoveryPath" and the document's title under
// "RecoveryName", both keys below the recovery prefix. Nothing happens
// without a prefix.
void SetRecoveryEntry(const std::filesystem::path& snapshot, const std::string& title);
void RemoveRecoveryEntry(const std::filesystem::path& snapshot);

inline constexpr const char* kRecoveryPathKey = "RecoveryPath";
inline constexpr const char* kRecoveryNameKey = "RecoveryName";
