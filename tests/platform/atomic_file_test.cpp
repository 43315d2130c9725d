// Saving through the atomic write used to leave every file at 0600 (mkostemp's
// mode), so a model shared with colleagues became unreadable to them after one
// save, and it replaced a write-protected file without a word, since the rename
// only needs a writable folder.

#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_input_stream.h"
#include "tests/platform/dead_process_id.h"
#include "tests/platform/named_pipe.h"
#include "tests/platform/refusing_file_calls.h"
#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Sets the process's umask for one test and puts the old one back.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t old_;
};

class AtomicFileTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  fs::path target_ = temp_.path() / "model.tkx";
};

TEST_F(AtomicFileTest, AReplacedFileKeepsItsMode) {
  struct Case {
    const char* name;
    mode_t mode;
  };
  for (const Case& row : {Case{"shared read", 0644}, Case{"group writes", 0664}, Case{"private", 0600},
                          Case{"all write", 0666}}) {
    SCOPED_TRACE(row.name);
    // The umask must not decide the mode of a file that has one already.
    const ScopedUmask mask(077);
    WriteFileText(target_, "old");
    ASSERT_EQ(::chmod(target_.c_str(), row.mode), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target_, "new", &error)) << error;
    EXPECT_EQ(ReadFileText(target_), "new");
    EXPECT_EQ(ModeOf(target_), row.mode);
    EXPECT_EQ(FolderNames(temp_.path()), std::vector<std::string>{"model.tkx"});
  }
}

TEST_F(AtomicFileTest, ANewFileGetsTheModeTheUmaskGives) {
  struct Case {
    mode_t mask;
    mode_t mode;  // 0666 & ~mask
  };
  for (const Case& row : {Case{022, 0644}, Case{077, 0600}, Case{002, 0664}}) {
    SCOPED_TRACE(row.mask);
    fs::remove(target_);
    const ScopedUmask mask(row.mask);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target_, "text", &error)) << error;
    EXPECT_EQ(ModeOf(target_), row.mode);
  }
}

// The write bits decide, as an editor's do: a file its owner protected stays
// as it was, for root as well, and the message names it.
TEST_F(AtomicFileTest, AWriteProtectedFileIsRefusedAndLeftAsItWas) {
  for (const mode_t mode : {0444, 0400, 0000}) {
    SCOPED_TRACE(mode);
    const std::string before = std::string("teskra model:\r\n\x01 kept bytes \xff\r\n", 32);
    fs::remove(target_);
    WriteFileText(target_, before);
    ASSERT_EQ(::chmod(target_.c_str(), mode), 0);
    const auto identity = IdentityOf(target_);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(target_, "replacement", &error));
    EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
    EXPECT_NE(error.find("\"" + target_.string() + "\""), std::string::npos) << error;
    ASSERT_EQ(::chmod(target_.c_str(), 0600), 0);
    EXPECT_EQ(ReadFileText(target_), before);
    EXPECT_EQ(IdentityOf(target_)->inode, identity->inode);
    EXPECT_EQ(FolderNames(temp_.path()), std::vector<std::string>{"model.tkx"});
  }
}

bool IsLink(const fs::path& path) { return fs::is_symlink(fs::symlink_status(path)); }

// A model shared through a link (work/link.tkx -> ../shared/real.tkx), or a
// chain of two: a save changes the shared file, in place of the link, and
// keeps its mode; the links stay as they were and no temporary file is left
// in either folder.
TEST_F(AtomicFileTest, AWriteThroughLinksReplacesTheLastTargetAndKeepsTheLinks) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link in "work" -> what it names
    mode_t mode;
  };
  const Case rows[] = {
      {"one relative link", {{"link.tkx", "../shared/real.tkx"}}, 0640},
      {"two links", {{"link.tkx", "middle.tkx"}, {"middle.tkx", "../shared/real.tkx"}}, 0664},
      {"absolute link", {{"link.tkx", (temp_.path() / "shared" / "real.tkx").string()}}, 0600},
  };
  for (const Case& row : rows) {
    SCOPED_TRACE(row.name);
    const ScopedUmask mask(077);
    const fs::path work = temp_.path() / "work";
    const fs::path shared = temp_.path() / "shared";
    fs::remove_all(work);
    fs::remove_all(shared);
    fs::create_directories(work);
    fs::create_directories(shared);
    WriteFileText(shared / "real.tkx", "old");
    ASSERT_EQ(::chmod((shared / "real.tkx").c_str(), row.mode), 0);
    for (const auto& [link, named] : row.links) fs::create_symlink(named, work / link);

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(work / "link.tkx", "new", &error)) << error;

    EXPECT_EQ(ReadFileText(shared / "real.tkx"), "new");
    EXPECT_EQ(ModeOf(shared / "real.tkx"), row.mode);
    for (const auto& [link, named] : row.links) {
      EXPECT_TRUE(IsLink(work / link)) << link;
      EXPECT_EQ(fs::read_symlink(work / link), named) << link;
    }
    EXPECT_EQ(FolderNames(shared), std::vector<std::string>{"real.tkx"});
    EXPECT_EQ(FolderNames(work).size(), row.links.size());
  }
}

// A link whose file is gone gets the file made where it points; links that
// run in a circle are refused, naming the path, and nothing is made.
TEST_F(AtomicFileTest, ADanglingLinkGetsItsFileAndACircleOfLinksIsRefused) {
  fs::create_symlink("made.tkx", temp_.path() / "dangling.tkx");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(temp_.path() / "dangling.tkx", "text", &error)) << error;
  EXPECT_TRUE(IsLink(temp_.path() / "dangling.tkx"));
  EXPECT_EQ(ReadFileText(temp_.path() / "made.tkx"), "text");

  fs::create_symlink("b.tkx", temp_.path() / "a.tkx");
  fs::create_symlink("a.tkx", temp_.path() / "b.tkx");
  EXPECT_FALSE(WriteFileAtomically(temp_.path() / "a.tkx", "text", &error));
  EXPECT_NE(error.find("\"" + (temp_.path() / "a.tkx").string() + "\""), std::string::npos) << error;
  EXPECT_TRUE(IsLink(temp_.path() / "a.tkx"));
  EXPECT_TRUE(IsLink(temp_.path() / "b.tkx"));
  EXPECT_EQ(FolderNames(temp_.path()).size(), 4u);
}

// A 664 model of a group the user is not in: the save goes through, with the
// file's mode, in the user's group, and the notice names the file and the
// group it lost. A group that is kept says nothing.
TEST_F(AtomicFileTest, AGroupThatCannotBeKeptIsToldAndTheWriteStands) {
  WriteFileText(target_, "old");
  ASSERT_EQ(::chmod(target_.c_str(), 0664), 0);
  // Root may give the file another group for real; anyone else keeps his own.
  constexpr gid_t kNoGroup = 65534;
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(target_.c_str(), 0, kNoGroup), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(target_.c_str(), &before), 0);
  RecordedFileNotices notices;
  {
    const NoGroupChangeCalls refusing;
    const FileSystemCallsScope scope(refusing);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target_, "new", &error)) << error;
  }
  EXPECT_EQ(ReadFileText(target_), "new");
  EXPECT_EQ(ModeOf(target_), 0664u);
  ASSERT_EQ(notices.texts.size(), 1u);
  EXPECT_NE(notices.texts[0].find("\"" + fs::canonical(target_).string() + "\" was saved"), std::string::npos)
      << notices.texts[0];
  EXPECT_NE(notices.texts[0].find("could not keep its group \"" + NameOfGroup(before.st_gid) + "\""),
            std::string::npos)
      << notices.texts[0];

  ASSERT_TRUE(WriteFileAtomically(target_, "again"));
  EXPECT_EQ(notices.texts.size(), 1u);
}

// What `action` returns, run as an ordinary user: root writes into any
// folder, so a test of folder permissions drops to "nobody" in a child.
template <typename Action>
std::pair<bool, std::string> AsOrdinaryUser(Action action) {
  if (::geteuid() != 0) return action();
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {false, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    constexpr uid_t kNobody = 65534;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    const auto [ok, text] = action();
    const ssize_t written = ::write(pipe_ends[1], text.data(), text.size());
    ::_exit(written == static_cast<ssize_t>(text.size()) ? (ok ? 0 : 1) : 4);
  }
  ::close(pipe_ends[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "child status " << status;
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, text};
}

// A writable model in a folder that takes no new file: the replacement needs
// its temporary file beside the model, so the save is refused, the message
// names the folder and the model stays.
TEST_F(AtomicFileTest, AFolderThatTakesNoNewFileRefusesTheSaveAndNamesTheFolder) {
  const fs::path folder = temp_.path() / "protected";
  fs::create_directory(folder);
  const fs::path model = folder / "model.tkx";
  WriteFileText(model, "kept");
  ASSERT_EQ(::chmod(model.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  ASSERT_EQ(::chmod(temp_.path().c_str(), 0755), 0);
  const auto [written, error] = AsOrdinaryUser([&model] {
    std::string reason;
    const bool ok = WriteFileAtomically(model, "replacement", &reason);
    return std::pair<bool, std::string>(ok, reason);
  });
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  EXPECT_FALSE(written);
  EXPECT_NE(error.find("folder \"" + folder.string() + "\""), std::string::npos) << error;
  EXPECT_EQ(ReadFileText(model), "kept");
  EXPECT_EQ(FolderNames(folder), std::vector<std::string>{"model.tkx"});
}

// A user's path naming a named pipe hung the program in open() until someone
// wrote into the pipe; a folder or a device holds no model either. Every
// reader refuses each at once, naming the path and what it is.
TEST_F(AtomicFileTest, ANamedPipeAFolderOrADeviceIsRefusedAtOnceByName) {
  const NamedPipe pipe(temp_.path() / "pipe.tkx");
  ASSERT_TRUE(pipe.made());
  const fs::path folder = temp_.path() / "folder.tkx";
  fs::create_directory(folder);
  struct Case {
    const char* name;
    fs::path path;
    const char* kind;
  };
  using Reader = std::function<std::pair<bool, std::string>(const fs::path&)>;
  const std::vector<std::pair<const char*, Reader>> readers = {
      {"whole file", [](const fs::path& path) {
         const FileRead read = ReadWholeFile(path);
         return std::pair(read.status == FileRead::Status::Ok || read.file.valid(), read.error);
       }},
      {"file start", [](const fs::path& path) {
         const FileRead read = ReadFileStart(path, 16);
         return std::pair(read.status == FileRead::Status::Ok || read.file.valid(), read.error);
       }},
      {"stream", [](const fs::path& path) {
         FileInputStream stream(path);
         std::string line;
         const bool got = stream.is_open() || static_cast<bool>(std::getline(stream, line));
         return std::pair(got, stream.error());
       }},
  };
  for (const Case& row : {Case{"named pipe", pipe.path(), "a named pipe"}, Case{"folder", folder, "a folder"},
                          Case{"device", "/dev/null", "a device"}}) {
    for (const auto& [reader_name, read] : readers) {
      SCOPED_TRACE(std::string(row.name) + ", " + reader_name);
      const auto start = std::chrono::steady_clock::now();
      const auto [opened, error] = read(row.path);
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
      EXPECT_FALSE(opened);
      EXPECT_NE(error.find("\"" + row.path.string() + "\""), std::string::npos) << error;
      EXPECT_NE(error.find(row.kind), std::string::npos) << error;
    }
  }
}

// A regular file reads as before the pipes were refused: whole, its start, or
// line by line, and the descriptor kept open waits as a file's always did.
TEST_F(AtomicFileTest, ARegularFileReadsWholeFromItsStartAndByLine) {
  std::string text = "teskra model:\r\n";
  for (int i = 0; i < 20000; ++i) text += "line " + std::to_string(i) + "\n";
  WriteFileText(target_, text);
  const FileRead whole = ReadWholeFile(target_);
  ASSERT_EQ(whole.status, FileRead::Status::Ok) << whole.error;
  EXPECT_EQ(whole.content, text);
  ASSERT_TRUE(whole.file.valid());
  EXPECT_EQ(::fcntl(whole.file.get(), F_GETFL) & O_NONBLOCK, 0);
  EXPECT_EQ(whole.identity, IdentityOf(target_));
  EXPECT_EQ(ReadFileStart(target_, 100000).content, text.substr(0, 100000)) << "beyond one read's buffer";
  EXPECT_EQ(ReadFileStart(target_, text.size() + 10).content, text);
  FileInputStream stream(target_);
  ASSERT_TRUE(stream.is_open()) << stream.error();
  std::string line;
  std::string last;
  int lines = 0;
  for (; std::getline(stream, line); ++lines) last = line;
  EXPECT_EQ(lines, 20001);
  EXPECT_EQ(last, "line 19999");
  FileInputStream missing(temp_.path() / "missing.tkx");
  EXPECT_FALSE(missing.is_open());
  EXPECT_EQ(missing.status(), FileRead::Status::Missing);
  EXPECT_NE(missing.error().find("missing.tkx"), std::string::npos);
}

// A save killed between its temporary file and the rename leaves
// "<model>.tmp-teskra-<pid>-<n>-<ticks>" beside the model for good. Only such
// files of a writer that is gone, this user's and older than an hour go; a
// writer at work, a young file, a look-alike name or a link keeps its file.
// Any three runs of digits once passed for a leftover, so that a user's own
// "model.tkx.tmp-2024-01-15" went when the model was opened: names of the
// earlier form, and every name the writer does not print, now stay.
TEST_F(AtomicFileTest, LeftoversOfInterruptedSavesGoAndALiveWritersFileStays) {
  const std::string dead = std::to_string(DeadProcessId());
  const std::string live = std::to_string(::getpid());
  ASSERT_NE(dead, "-1");
  const std::string ours = "model.tkx.tmp-teskra-";
  struct Case {
    const char* name;
    std::string file;
    bool young;
    bool removed;
  };
  const std::vector<Case> rows = {
      {"dead writer", ours + dead + "-0-123456", false, true},
      {"dead writer, other counter", ours + dead + "-17-9", false, true},
      {"the highest ticks", ours + dead + "-4-999999", false, true},
      {"live writer", ours + live + "-0-123456", false, false},
      {"younger than an hour", ours + dead + "-1-5", true, false},
      {"two runs of digits", ours + dead + "-0", false, false},
      {"a letter in a run", ours + dead + "-0-12a", false, false},
      {"something after", ours + dead + "-0-1.bak", false, false},
      {"another model's", "other.tkx.tmp-teskra-" + dead + "-0-1", false, false},
      {"the prefix of a longer name", ours + dead + "-0-1-2", false, false},
      {"a counter with a leading zero", ours + dead + "-01-15", false, false},
      {"ticks with a leading zero", ours + dead + "-1-015", false, false},
      {"a writer with a leading zero", ours + "0" + dead + "-1-15", false, false},
      {"ticks of a million", ours + dead + "-1-1000000", false, false},
      {"a sign", ours + dead + "-+1-15", false, false},
      {"no writer", ours + "0-1-15", false, false},
      {"a user's date", "model.tkx.tmp-" + dead + "-01-15", false, false},
      {"a user's date without zeros", "model.tkx.tmp-" + dead + "-1-15", false, false},
      {"the earlier form", "model.tkx.tmp-" + dead + "-0-123456", false, false},
  };
  WriteFileText(target_, "model");
  const auto hours_ago = fs::file_time_type::clock::now() - std::chrono::hours(2);
  for (const Case& row : rows) {
    WriteFileText(temp_.path() / row.file, "part of a save");
    if (!row.young) fs::last_write_time(temp_.path() / row.file, hours_ago);
  }
  // Named as a leftover, but a link and a folder: nobody's interrupted save.
  const std::string link = ours + dead + "-2-1";
  fs::create_symlink("model.tkx", temp_.path() / link);
  const std::string folder = ours + dead + "-3-1";
  fs::create_directory(temp_.path() / folder);
  fs::last_write_time(temp_.path() / folder, hours_ago);

  EXPECT_EQ(RemoveLeftoverTempFiles(target_), 3);
  for (const Case& row : rows) EXPECT_EQ(fs::exists(temp_.path() / row.file), !row.removed) << row.name;
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(temp_.path() / link)));
  EXPECT_TRUE(fs::is_directory(temp_.path() / folder));
  EXPECT_EQ(ReadFileText(target_), "model");
}

// A writer killed in the middle of its file: the process ends inside the
// write, as a kill or a crash ends it.
class KilledInTheWriteCalls : public FileSystemCalls {
 public:
  ssize_t Write(int, const void*, std::size_t) const override { ::_exit(0); }
};

struct KilledSave {
  pid_t writer = -1;
  std::string leftover;  // empty when the writer did not end inside its write
};

// A save of `target` (which exists) by a process killed inside its write,
// and the one file it left beside the target.
KilledSave SaveKilledHalfWay(const fs::path& target) {
  KilledSave save;
  save.writer = ::fork();
  if (save.writer == 0) {
    const KilledInTheWriteCalls killed;
    const FileSystemCallsScope scope(killed);
    WriteFileAtomically(target, "a replacement cut short");
    ::_exit(1);
  }
  int status = 0;
  if (save.writer < 0 || ::waitpid(save.writer, &status, 0) != save.writer || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0)
    return save;
  std::vector<std::string> left = FolderNames(target.parent_path());
  std::erase(left, target.filename().string());
  if (left.size() == 1) save.leftover = left.front();
  return save;
}

// What a real save killed half-way leaves is what the clean-up takes: the
// writer's own name has the form the rule asks for, nothing else beside the
// model is touched, and the model is whole.
TEST_F(AtomicFileTest, TheLeftoverOfASaveKilledHalfWayGoesOnceItIsOld) {
  WriteFileText(target_, "model");
  const KilledSave save = SaveKilledHalfWay(target_);
  ASSERT_FALSE(save.leftover.empty()) << "the writer ended inside its write and left one file";
  const std::string& leftover = save.leftover;
  EXPECT_TRUE(leftover.starts_with("model.tkx.tmp-teskra-" + std::to_string(save.writer) + "-")) << leftover;
  EXPECT_TRUE(IsAtomicWriteTempName(target_, leftover)) << leftover;

  EXPECT_EQ(RemoveLeftoverTempFiles(target_), 0) << "a leftover younger than an hour stays";
  fs::last_write_time(temp_.path() / leftover, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(RemoveLeftoverTempFiles(target_), 1);
  EXPECT_EQ(FolderNames(temp_.path()), std::vector<std::string>{"model.tkx"});
  EXPECT_EQ(ReadFileText(target_), "model");
}

// The longest file name the folder takes, in bytes.
std::size_t NameLimitOf(const fs::path& folder) {
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  return limit > 0 ? static_cast<std::size_t>(limit) : 255;
}

// A name of `length` bytes ending in ".tkx", of `letter` repeated (one
// character of one or more bytes) and 'm' to make up the length.
std::string NameOfLength(std::size_t length, const std::string& letter) {
  std::string name;
  while (name.size() + letter.size() + 4 <= length) name += letter;
  return name + std::string(length - 4 - name.size(), 'm') + ".tkx";
}

// The temporary name added some 28 bytes to the file's own: a model whose
// name was longer than about 227 bytes could not be saved under it, and the
// message blamed the folder. Up to the longest name the file system allows,
// a file is written new and written again; its temporary names stay within
// that limit, cut between characters, and are known as its own (not as
// those of another name that begins alike). A longer name is refused as too
// long, naming the file, and leaves nothing behind.
TEST_F(AtomicFileTest, AFileOfTheLongestNameIsWrittenAndALongerNameIsNamedTooLong) {
  const std::size_t limit = NameLimitOf(temp_.path());
  struct Row {
    const char* name;
    std::string file;
  };
  const Row rows[] = {
      {"the longest name", NameOfLength(limit, "m")},
      {"the longest name in two-byte letters", NameOfLength(limit, "\xC3\xBC")},
      {"the longest name in three-byte letters", NameOfLength(limit, "\xE2\x82\xAC")},
      {"a name 20 bytes shorter", NameOfLength(limit - 20, "m")},
      {"a name that leaves room for the temporary name's tail", NameOfLength(limit - 40, "m")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path target = temp_.path() / row.file;
    const std::string temp = AtomicWriteTempName(target);
    EXPECT_LE(temp.size(), limit) << temp;
    if (!temp.starts_with(row.file + ".tmp-teskra-")) {
      const std::string cut = temp.substr(0, temp.rfind('~'));
      EXPECT_TRUE(row.file.starts_with(cut)) << temp;
      EXPECT_NE(static_cast<unsigned char>(row.file[cut.size()]) & 0xC0, 0x80) << "cut inside a character: " << temp;
    }
    EXPECT_TRUE(IsAtomicWriteTempName(target, temp)) << temp;
    std::string other = row.file;
    other[other.size() - 5] = 'n';
    EXPECT_FALSE(IsAtomicWriteTempName(temp_.path() / other, temp)) << "another name that begins alike";
    std::string error;
    EXPECT_TRUE(WriteFileAtomically(target, "new", &error)) << error;
    EXPECT_TRUE(WriteFileAtomically(target, "again", &error)) << error;
    EXPECT_EQ(ReadFileText(target), "again");
    EXPECT_EQ(FolderNames(temp_.path()), std::vector<std::string>{row.file});
    fs::remove(target);
  }

  const fs::path longer = temp_.path() / NameOfLength(limit + 1, "m");
  std::string error;
  EXPECT_FALSE(WriteFileAtomically(longer, "refused", &error));
  EXPECT_EQ(error, "Cannot write \"" + longer.string() + "\": the file name is too long (" +
                       std::to_string(limit + 1) + " bytes; the file system allows at most " + std::to_string(limit) +
                       ")");
  EXPECT_EQ(FolderNames(temp_.path()), std::vector<std::string>{});
}

// A save of a file of the longest name killed half-way leaves a temporary
// file of the cut form; the clean-up of that file takes it once it is old,
// and the clean-up of another name that begins alike leaves it.
TEST_F(AtomicFileTest, TheLeftoverOfALongNamesSaveGoesWithThatNameOnly) {
  const std::size_t limit = NameLimitOf(temp_.path());
  const fs::path target = temp_.path() / NameOfLength(limit, "m");
  const fs::path alike = temp_.path() / NameOfLength(limit - 1, "m");
  WriteFileText(target, "model");
  const KilledSave save = SaveKilledHalfWay(target);
  ASSERT_FALSE(save.leftover.empty()) << "the writer ended inside its write and left one file";
  const fs::path leftover = temp_.path() / save.leftover;
  EXPECT_LE(save.leftover.size(), limit) << save.leftover;
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(RemoveLeftoverTempFiles(alike), 0);
  EXPECT_TRUE(fs::exists(leftover));
  EXPECT_EQ(RemoveLeftoverTempFiles(target), 1);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(ReadFileText(target), "model");
}

// Another user's leftover is his to clear (root may remove it, and must not).
TEST_F(AtomicFileTest, AnotherUsersLeftoverStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file another owner";
  const fs::path leftover = temp_.path() / ("model.tkx.tmp-teskra-" + std::to_string(DeadProcessId()) + "-0-1");
  WriteFileText(leftover, "part");
  ASSERT_EQ(::chown(leftover.c_str(), 65534, 65534), 0);
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(RemoveLeftoverTempFiles(target_), 0);
  EXPECT_TRUE(fs::exists(leftover));
}

// A model reached through a link is saved at the link's file, in that file's
// folder: its leftovers are looked for there, under that file's name.
TEST_F(AtomicFileTest, LeftoversAreLookedForBesideTheFileALinkNames) {
  const fs::path shared = temp_.path() / "shared";
  fs::create_directory(shared);
  WriteFileText(shared / "real.tkx", "model");
  fs::create_symlink("shared/real.tkx", temp_.path() / "link.tkx");
  const std::string run = std::to_string(DeadProcessId()) + "-0-1";
  const fs::path beside_real = shared / ("real.tkx.tmp-teskra-" + run);
  const fs::path beside_link = temp_.path() / ("link.tkx.tmp-teskra-" + run);
  for (const fs::path& file : {beside_real, beside_link}) {
    WriteFileText(file, "part");
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
  }
  EXPECT_EQ(RemoveLeftoverTempFiles(temp_.path() / "link.tkx"), 1);
  EXPECT_FALSE(fs::exists(beside_real));
  EXPECT_TRUE(fs::exists(beside_link)) << "no save of the link's own name makes it";
}

}  // namespace
}  // namespace teskra::platform
