#include "platform/atomic_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_notices.h"
#include "platform/file_stamp.h"
#include "platform/file_system_calls.h"
#include "platform/unique_fd.h"

namespace teskra::platform {

namespace {

std::string Describe(const std::string& what, const std::filesystem::path& path, int error_number) {
  return what + " \"" + path.string() + "\": " + std::strerror(error_number);
}

bool Fail(std::string* error, std::string message) {
  if (error != nullptr) *error = std::move(message);
  return false;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = CurrentFileSystemCalls().Write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  const UniqueFd fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.valid()) ::fsync(fd.get());
}

FileIdentity IdentityFromStat(const struct stat& info) {
  return {static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino),
          static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec,
          static_cast<long long>(info.st_ctim.tv_sec) * 1000000000LL + info.st_ctim.tv_nsec};
}

}  // namespace

namespace {

// The program's word after ".tmp-": a user's own "model.tkx.tmp-2024-01-15"
// is never taken for one of ours.
constexpr std::string_view kTempWord = ".tmp-teskra-";

// The longest file name the folder takes, in bytes.
std::size_t NameLimit(const std::filesystem::path& folder) {
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

// Eight hex digits of the name's hash: a name cut short for its temporary
// files still tells them from those of another name that begins alike.
std::string NameTag(std::string_view name) {
  char tag[9];
  std::snprintf(tag, sizeof tag, "%08llx",
                static_cast<unsigned long long>(StampOfContent(name).hash & 0xFFFFFFFFull));
  return std::string("~") + tag;
}
constexpr std::size_t kNameTagLength = 9;

// The first bytes of a name, at most `length`, cut between characters.
std::string_view CutName(std::string_view name, std::size_t length) {
  if (length >= name.size()) return name;
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return name.substr(0, length);
}

// "<name>.tmp-teskra-<suffix>"; when that is longer than the folder takes,
// "<the name cut>~<tag>.tmp-teskra-<suffix>" of the longest name it takes,
// so that a file of the longest name can be saved too.
std::string TempNameWithSuffix(const std::filesystem::path& target, const std::string& suffix) {
  const std::string name = target.filename().string();
  const std::size_t limit = NameLimit(target.parent_path());
  const std::size_t tail = kTempWord.size() + suffix.size();
  if (name.size() + tail <= limit) return name + std::string(kTempWord) + suffix;
  const std::size_t kept = limit > tail + kNameTagLength ? limit - tail - kNameTagLength : 0;
  return std::string(CutName(name, kept)) + NameTag(name) + std::string(kTempWord) + suffix;
}

// The clock's ticks in a name are kept below this.
constexpr unsigned long long kTicksModulus = 1000000;

// A run of digits as std::to_string prints a number of at most `limit`: no
// sign, no leading zero; nullopt for anything else.
std::optional<unsigned long long> PrintedNumber(std::string_view run, unsigned long long limit) {
  if (run.empty() || (run.size() > 1 && run.front() == '0')) return std::nullopt;
  unsigned long long value = 0;
  const char* const end = run.data() + run.size();
  const auto [stop, status] = std::from_chars(run.data(), end, value);
  if (status != std::errc() || stop != end || value > limit) return std::nullopt;
  return value;
}

// The writer's process id from what AtomicWriteTempName puts after the
// prefix: "<pid>-<n>-<ticks>", each as the writer prints it. nullopt for any
// other text, which then names no temporary file of ours.
std::optional<pid_t> WriterOfTempSuffix(std::string_view suffix) {
  const std::size_t first = suffix.find('-');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = suffix.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto writer = PrintedNumber(suffix.substr(0, first), std::numeric_limits<pid_t>::max());
  const auto counter = PrintedNumber(suffix.substr(first + 1, second - first - 1), std::numeric_limits<unsigned>::max());
  const auto ticks = PrintedNumber(suffix.substr(second + 1), kTicksModulus - 1);
  if (!writer || *writer == 0 || !counter || !ticks) return std::nullopt;
  return static_cast<pid_t>(*writer);
}

// Whether `head`, the part of a temporary name before the program's word,
// is what TempNameWithSuffix puts there for the target's `name`.
bool IsTempNameHead(std::string_view head, std::string_view name) {
  if (head == name) return true;
  if (head.size() < kNameTagLength) return false;
  const std::string_view cut = head.substr(0, head.size() - kNameTagLength);
  return cut.size() < name.size() && name.starts_with(cut) && head.substr(cut.size()) == NameTag(name);
}

// The writer of a temporary file of `target` named `name`; nullopt when the
// name is not exactly one of ours. The suffix holds no dot, so the last
// program's word is the one that ends the head.
std::optional<pid_t> WriterOfTempName(const std::filesystem::path& target, std::string_view name) {
  const std::size_t word = name.rfind(kTempWord);
  if (word == std::string_view::npos || !IsTempNameHead(name.substr(0, word), target.filename().string()))
    return std::nullopt;
  return WriterOfTempSuffix(name.substr(word + kTempWord.size()));
}

}  // namespace

// A name no other writer picks: the process, a counter and the clock.
std::string AtomicWriteTempName(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  return TempNameWithSuffix(target, std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                                        std::to_string(static_cast<unsigned long long>(ticks) % kTicksModulus));
}

bool IsAtomicWriteTempName(const std::filesystem::path& target, std::string_view name) {
  return WriterOfTempName(target, name).has_value();
}

namespace {

// Decided from the write bits first, as editors decide it: root may write
// anything, yet a file its owner protected is not replaced behind his back.
bool MayReplace(const std::filesystem::path& target, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// Created with 0666, so that the umask (or the folder's default ACL) gives
// the mode a new file of this user gets anywhere else.
UniqueFd CreateTempBeside(const std::filesystem::path& target, std::filesystem::path& temp) {
  constexpr int kTries = 100;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    temp = target.parent_path() / AtomicWriteTempName(target);
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW;
    UniqueFd fd(CurrentFileSystemCalls().Open(temp.c_str(), kFlags, 0666));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return UniqueFd();
}

std::string GroupName(gid_t group) {
  std::string buffer(4096, '\0');
  struct group entry {};
  struct group* found = nullptr;
  if (::getgrgid_r(group, &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) return found->gr_name;
  return std::to_string(group);
}

// The replacement keeps the owner (when root writes), the group (where the
// user belongs to it) and the mode of the file it replaces; the order matters,
// since a change of owner clears the set-id bits. False when the group could
// not be kept: the file then has the user's group, as a new file would.
bool TakeOverOwnership(int fd, const struct stat& replaced) {
  const FileSystemCalls& calls = CurrentFileSystemCalls();
  const bool group_kept = calls.ChangeOwner(fd, replaced.st_uid, replaced.st_gid) == 0 ||
                          calls.ChangeOwner(fd, static_cast<uid_t>(-1), replaced.st_gid) == 0;
  if (::fchmod(fd, replaced.st_mode & 07777) != 0) {
    // A file system without modes (a FAT stick) keeps what it can.
  }
  return group_kept;
}

// Those who shared the file through its group may lose it: the user is told,
// and the save stands.
std::string GroupNotKeptNotice(const std::filesystem::path& file, gid_t old_group, int fd) {
  struct stat now {};
  const std::string old_name = GroupName(old_group);
  const std::string new_name = GroupName(::fstat(fd, &now) == 0 ? now.st_gid : ::getegid());
  std::error_code error;
  const std::filesystem::path shown = std::filesystem::weakly_canonical(file, error);
  return "\"" + (error ? file : shown).string() + "\" was saved, but it could not keep its group \"" + old_name +
         "\": it now belongs to the group \"" + new_name + "\", and members of \"" + old_name +
         "\" may no longer be able to open or change it.";
}

// The name, not the folder, is what the file system refuses.
std::string NameTooLong(const std::filesystem::path& target, std::size_t length, std::size_t limit) {
  return "Cannot write \"" + target.string() + "\": the file name is too long (" + std::to_string(length) +
         " bytes; the file system allows at most " + std::to_string(limit) + ")";
}

// A path that is a symbolic link, or a chain of them, is written at the file
// the last link names, so that the link stays a link and whoever shares the
// file through it sees the change. nullopt when the links run in a circle.
std::optional<std::filesystem::path> FinalTarget(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;  // as the system's own limit
  std::filesystem::path current = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error)) || error) return current;
    const std::filesystem::path named = std::filesystem::read_symlink(current, error);
    if (error) return current;
    current = named.is_absolute() ? named : current.parent_path() / named;
  }
  return std::nullopt;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
  const std::optional<std::filesystem::path> resolved = FinalTarget(path);
  if (!resolved) return Fail(error, Describe("Cannot write", path, ELOOP));
  const std::filesystem::path& target = *resolved;
  const std::filesystem::path folder = target.parent_path();
  struct stat replaced {};
  const bool replacing = ::stat(target.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode);
  if (replacing && !MayReplace(target, replaced))
    return Fail(error, Describe("Cannot replace the write-protected file", target, EACCES));
  const std::size_t name_length = target.filename().native().size();
  const std::size_t name_limit = NameLimit(folder);
  if (name_length > name_limit) return Fail(error, NameTooLong(target, name_length, name_limit));
  std::filesystem::path temp;
  UniqueFd fd = CreateTempBeside(target, temp);
  // A path longer than the system takes as a whole is the file's, too.
  if (!fd.valid() && errno == ENAMETOOLONG) return Fail(error, Describe("Cannot write", target, ENAMETOOLONG));
  if (!fd.valid())
    return Fail(error, Describe("Cannot create a temporary file in the folder", folder.empty() ? "." : folder, errno));
  const bool group_kept = !replacing || TakeOverOwnership(fd.get(), replaced);
  const std::string notice = group_kept ? std::string() : GroupNotKeptNotice(target, replaced.st_gid, fd.get());
  const bool written = WriteAll(fd.get(), content) && ::fsync(fd.get()) == 0;
  const int write_errno = errno;
  if (!written || ::close(fd.release()) != 0) {
    ::unlink(temp.c_str());
    return Fail(error, Describe("Cannot write", target, written ? errno : write_errno));
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int rename_errno = errno;
    ::unlink(temp.c_str());
    return Fail(error, Describe("Cannot replace", target, rename_errno));
  }
  SyncFolder(folder);
  if (!notice.empty()) TellFileNotice(notice);
  return true;
}

namespace {

// What a path that is no regular file names, for the message that refuses it.
const char* KindOfNonFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

// O_NONBLOCK so that the open of a named pipe without a writer (or of a
// terminal without carrier) returns at once; the kind is decided on the
// opened file, so no name swapped in after a check is read. A regular file
// reads as it would have without the flag, which then goes again.
FileRead OpenFileForReading(const std::filesystem::path& path) {
  FileRead read;
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) {
    read.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Failed;
    read.error = Describe("Cannot open", path, errno);
    return read;
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) {
    read.error = Describe("Cannot examine", path, errno);
    return read;
  }
  if (!S_ISREG(info.st_mode)) {
    const std::string kind = KindOfNonFile(info.st_mode);
    read.error = "Cannot open \"" + path.string() + "\": it is " + kind + (kind.starts_with("a ") ? ", not a file." : ".");
    return read;
  }
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags != -1) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  read.identity = IdentityFromStat(info);
  read.file = std::move(fd);
  read.status = FileRead::Status::Ok;
  return read;
}

namespace {

FileRead ReadOpened(const std::filesystem::path& path, std::size_t limit) {
  FileRead read = OpenFileForReading(path);
  if (read.status != FileRead::Status::Ok) return read;
  char buffer[65536];
  while (read.content.size() < limit) {
    const std::size_t wanted = std::min(sizeof buffer, limit - read.content.size());
    const ssize_t got = ::read(read.file.get(), buffer, wanted);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      read.status = FileRead::Status::Failed;
      read.error = Describe("Cannot read", path, errno);
      read.file.reset();
      return read;
    }
    read.content.append(buffer, static_cast<std::size_t>(got));
  }
  return read;
}

}  // namespace

FileRead ReadWholeFile(const std::filesystem::path& path) {
  return ReadOpened(path, std::numeric_limits<std::size_t>::max());
}

FileRead ReadFileStart(const std::filesystem::path& path, std::size_t limit) { return ReadOpened(path, limit); }

namespace {

// A process another user runs answers EPERM: it lives, too.
bool ProcessLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

int RemoveLeftoverTempFiles(const std::filesystem::path& path, std::chrono::seconds min_age) {
  const std::optional<std::filesystem::path> target = FinalTarget(path);
  if (!target) return 0;
  const std::filesystem::path folder = target->parent_path().empty() ? "." : target->parent_path();
  const long long newest_left = static_cast<long long>(::time(nullptr)) - min_age.count();
  int removed = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::optional<pid_t> writer = WriterOfTempName(*target, entry->path().filename().string());
    if (!writer || ProcessLives(*writer)) continue;
    // lstat: a link under such a name is nobody's interrupted save.
    struct stat info {};
    if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (static_cast<long long>(info.st_mtim.tv_sec) > newest_left) continue;
    if (::unlink(entry->path().c_str()) == 0) ++removed;
  }
  return removed;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return IdentityFromStat(info);
}

}  // namespace teskra::platform
