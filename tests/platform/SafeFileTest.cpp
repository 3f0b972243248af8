#include <gtest/gtest.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/mount.h>

#include <map>

#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "platform/FileTestSupport.h"

namespace {

using namespace filetest;

using SafeFileTest = TFolderTest;

TEST_F(SafeFileTest, CreatesTheFileAndItsFolder) {
  const std::string path = Path("config/sub/zelk.ini");
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  EXPECT_EQ(Get(path), "[T2DR]\nFFT=6\n");
}

TEST_F(SafeFileTest, KeepsThePermissionsOfTheReplacedFile) {
  const std::string path = Path("zelk.ini");
  Put(path, "[T2DR]\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  TIniFile ini(path);
  ini.WriteInteger("T2DR", "FFT", 6);
  ini.UpdateFile();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SafeFileTest, FailedWritesLeaveEverythingAsItWas) {
  // A regular file where a folder should be: fails for any user, root included.
  Put(Path("blocker"), "not a folder");
  // A folder where the file should be: unreadable as a file, so not replaced.
  fs::create_directory(Path("zelk.ini"));
  for (const std::string& path : {Path("blocker/zelk.ini"), Path("zelk.ini")}) {
    TIniFile ini(path);
    ini.WriteInteger("T2DR", "FFT", 6);
    try {
      ini.UpdateFile();
      ADD_FAILURE() << path << " was written";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(Get(Path("blocker")), "not a folder");
  EXPECT_TRUE(fs::is_directory(Path("zelk.ini")));
  EXPECT_EQ(FilesInDir(), 2u);
}

// A FIFO or a device would block the start or never end; a huge file is
// not a settings file. Each reads as defaults and is not replaced.
TEST_F(SafeFileTest, FilesThatCannotBeSettingsReadAsDefaultsAndAreLeftAlone) {
  ASSERT_EQ(mkfifo(Path("fifo.ini").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", Path("zero.ini"));
  const std::string big = "[T2DR]\nFFT=1\n" + std::string((1 << 20) - 12, ';') + "\n";  // 1 MiB + 1
  Put(Path("big.ini"), big);
  fs::create_symlink("big.ini", Path("big-link.ini"));
  fs::create_symlink("loop.ini", Path("loop.ini"));
  const std::vector<std::string> before = Tree();
  struct Case { const char* file; const char* reason; };
  const Case cases[] = {
      {"fifo.ini", "the file is not a regular file"},
      {"zero.ini", "the file is not a regular file"},
      {"big.ini", "the file is larger than 1 MiB"},
      {"big-link.ini", "the file is larger than 1 MiB"},
      {"loop.ini", "the file could not be read (Too many levels of symbolic links)"},
  };
  for (const Case& c : cases) {
    const std::string path = Path(c.file);
    const std::string result = InChild([&] {
      TIniFile ini(path);
      if (ini.ReadInteger("T2DR", "FFT", 6) != 6) return std::string("not the default");
      ini.WriteInteger("T2DR", "FFT", 2);
      return UpdateMessage(ini);
    });
    EXPECT_EQ(result, "Unable to write to " + path + ": " + c.reason) << c.file;
  }
  EXPECT_EQ(Tree(), before);  // nothing replaced, no temporary file left
  EXPECT_TRUE(fs::is_fifo(Path("fifo.ini")));
  EXPECT_EQ(fs::read_symlink(Path("zero.ini")), "/dev/zero");
  EXPECT_TRUE(Get(Path("big.ini")) == big);
}

TEST_F(SafeFileTest, ReadsAndWritesAFileOfExactly1MiB) {
  const std::string padding = std::string((1 << 20) - 14, ';') + "\n";
  Put(Path("zelk.ini"), "[T2DR]\nFFT=1\n" + padding);
  TIniFile ini(Path("zelk.ini"));
  EXPECT_EQ(ini.ReadInteger("T2DR", "FFT", 6), 1);
  ini.WriteInteger("T2DR", "FFT", 2);
  ini.UpdateFile();
  EXPECT_TRUE(Get(Path("zelk.ini")) == "[T2DR]\nFFT=2\n" + padding);
}

// Beside a 255-byte name the temporary file's name is shortened to fit,
// between two characters: two names whose characters start at even and at
// odd bytes, so that one of them needs the cut moved back whatever the
// process number's length.
TEST_F(SafeFileTest, TemporaryNameFitsBesideALongName) {
  const std::string names[] = {TwoByteName(), "n" + TwoByteName().substr(0, 254)};
  for (const std::string& name : names) Put(Path(name), "[T2DR]\n");
  const std::string messages = InChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{4, 4};  // so that the write fails and the message names the file
    setrlimit(RLIMIT_FSIZE, &size);
    std::string said;
    for (const std::string& name : names) {
      TIniFile ini(Path(name));
      ini.WriteInteger("T2DR", "FFT", 6);
      said += UpdateMessage(ini) + "\n";
    }
    return said;
  });
  std::istringstream lines(messages);
  for (const std::string& name : names) {
    std::string message;
    std::getline(lines, message);
    const std::string start = "Unable to write to " + Path(name) + ": could not write the temporary file " + Path("");
    const std::string end = " (File too large); the file keeps its old text";
    ASSERT_TRUE(message.starts_with(start) && message.ends_with(end)) << message;
    const std::string temp = message.substr(start.size(), message.size() - start.size() - end.size());
    const size_t kept = temp.find(".tmp");
    ASSERT_NE(kept, std::string::npos) << temp;
    EXPECT_LE(temp.size(), 255u) << temp;
    EXPECT_GE(kept + 1, 255 - (temp.size() - kept)) << temp;  // shortened no more than a character needs
    EXPECT_EQ(temp.substr(0, kept), name.substr(0, kept)) << temp;
    EXPECT_NE(static_cast<unsigned char>(name[kept]) & 0xC0, 0x80) << temp;  // not inside a character
  }
  EXPECT_EQ(Tree().size(), 2u);  // no temporary file left
}

// A file this user may not write is not replaced, though its folder would
// allow it: its bytes, mode and owner stay. Run as nobody when the tests
// run as root.
TEST_F(SafeFileTest, ReadOnlyFilesAreNotReplaced) {
  const std::string shared = SharedFolder();
  struct Case { const char* name; std::string path, file; mode_t mode; bool written; };
  const Case cases[] = {
      {"a read-only file", "ro.ini", "ro.ini", 0444, false},
      {"a link to a read-only file", "link.ini", "ro-target.ini", 0444, false},
      {"a file this user may write", "mine.ini", "mine.ini", 0640, true},
  };
  for (const Case& c : cases) {
    const std::string path = shared + "/" + c.path, file = shared + "/" + c.file;
    PutOwned(file, "[T2DR]\r\nFFT=1\r\n", UnprivilegedUser(), c.mode);
    if (path != file) fs::create_symlink(c.file, path);
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\r\nFFT=6\r\n";
    const std::vector<std::string> tree = Tree();
    EXPECT_EQ(SaveInChild(path, UnprivilegedUser()), c.written ? "written" : NotWritable(path, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), tree) << c.name;  // links kept, no temporary file left
  }
}

// Another user's file: an unprivileged user may not replace it; root writes
// it as it would in place, keeping its owner and mode.
TEST_F(SafeFileTest, AnotherUsersFileKeepsItsOwner) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make a file that belongs to another user";
  const std::string file = SharedFolder() + "/zelk.ini";
  struct Case { const char* name; TUser owner; mode_t mode; TUser saver; bool written; };
  const Case cases[] = {
      {"root's file, saved by an unprivileged user", kRoot, 0644, UnprivilegedUser(), false},
      {"an unprivileged user's read-only file, saved by root", UnprivilegedUser(), 0444, kRoot, true},
  };
  for (const Case& c : cases) {
    fs::remove(file);
    PutOwned(file, "[T2DR]\nFFT=1\n", c.owner, c.mode);
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\nFFT=6\n";
    EXPECT_EQ(SaveInChild(file, c.saver), c.written ? "written" : NotWritable(file, file)) << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    EXPECT_EQ(Tree(), std::vector<std::string>({"shared", "shared/zelk.ini"})) << c.name;
  }
}

// Root may write any file, a read-only one too; one marked immutable or
// append-only it may not, and that file stays as it was.
TEST_F(SafeFileTest, RootSavesAReadOnlyFileButNotAnImmutableOne) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root";
  struct Case { const char* name; mode_t mode; int flags; bool written; };
  const Case cases[] = {
      {"a read-only file", 0444, 0, true},
      {"an immutable file", 0644, FS_IMMUTABLE_FL, false},
      {"an append-only file", 0644, FS_APPEND_FL, false},
  };
  const std::string file = Path("zelk.ini");
  for (const Case& c : cases) {
    PutOwned(file, "[T2DR]\nFFT=1\n", kRoot, c.mode);
    if (const int error = SetFlags(file, c.flags); error == ENOTTY || error == EOPNOTSUPP)
      GTEST_SKIP() << "the file system of " << file << " has no flags";
    TFileState expected = StateOf(file);
    if (c.written) expected.bytes = "[T2DR]\nFFT=6\n";
    const std::string said = SaveInChild(file, kRoot);
    EXPECT_EQ(StateOf(file), expected) << c.name;
    ClearFlags(file, c.flags);
    EXPECT_EQ(said, c.written ? "written"
                              : "Unable to write to " + file + ": the file " + file +
                                    " may not be written (Operation not permitted)")
        << c.name;
    EXPECT_EQ(FilesInDir(), 1u) << c.name;
    fs::remove(file);
  }
}

// Only the file that was read is written. Where the settings path leads
// elsewhere by the save, or a file stands where none was, nothing is
// written, and whatever stands there now stays as it is. Each case changes a
// folder between the load and the save, as another user could in a shared
// folder; root saves, and root's own file root.ini lies beside.
TEST_F(SafeFileTest, OnlyTheFileThatWasReadIsWritten) {
  using TChange = std::function<void(const std::string& d)>;
  const auto file = [](const std::string& name, const std::string& text = "[T2DR]\nFFT=1\n") {
    return [=](const std::string& d) { Put(d + "/" + name, text); };
  };
  const auto link = [](const std::string& name, const std::string& to) {
    return [=](const std::string& d) {
      fs::remove(d + "/" + name);
      fs::create_symlink(to, d + "/" + name);
    };
  };
  const auto both = [](const TChange& first, const TChange& second) {
    return [=](const std::string& d) { first(d), second(d); };
  };
  const auto move = [](const std::string& from, const std::string& to) {
    return [=](const std::string& d) { fs::rename(d + "/" + from, d + "/" + to); };
  };
  const TChange none = [](const std::string&) {};
  const TChange linkedFile = both(file("theirs.ini"), link("zelk.ini", "theirs.ini"));
  struct Case {
    const char* name;
    std::string path;  // the settings path in the case's folder
    TChange before, afterLoad;
    std::string written;  // the file the save writes; empty when it writes nothing
  };
  const Case cases[] = {
      {"a link's file, then a link to root's file", "zelk.ini", linkedFile, link("theirs.ini", "root.ini"), ""},
      {"a link's file, then a FIFO", "zelk.ini", linkedFile,
       [](const std::string& d) {
         fs::remove(d + "/theirs.ini");
         ASSERT_EQ(mkfifo((d + "/theirs.ini").c_str(), 0666), 0);
       },
       ""},
      {"a link's file, then another file", "zelk.ini", linkedFile, both(file("new.ini"), move("new.ini", "theirs.ini")),
       ""},
      {"a link's file, then moved away", "zelk.ini", linkedFile, move("theirs.ini", "moved.ini"), ""},
      {"a link, then turned to root's file", "zelk.ini", linkedFile, link("zelk.ini", "root.ini"), ""},
      {"no file, then a file", "zelk.ini", none, file("zelk.ini"), ""},
      {"no file, then a link to root's file", "zelk.ini", none, link("zelk.ini", "root.ini"), ""},
      {"no file, then a dangling link", "zelk.ini", none, link("zelk.ini", "made/new.ini"), ""},
      {"a dangling link, then its file", "zelk.ini", link("zelk.ini", "theirs.ini"), file("theirs.ini"), ""},
      {"no file in a folder, then the folder a link", "cfg/zelk.ini",
       [](const std::string& d) { fs::create_directories(d + "/cfg"), fs::create_directories(d + "/other"); },
       both(move("cfg", "old"), link("cfg", "other")), ""},
      // The same file, but no longer as it was read.
      {"a link's file, edited", "zelk.ini", linkedFile, file("theirs.ini", "[T2DR]\nFFT=2\n; edited\n"), ""},
      // The same files as read: written.
      {"a link's file, as it was", "zelk.ini", linkedFile, none, "theirs.ini"},
      {"no file, still none", "zelk.ini", none, none, "zelk.ini"},
  };
  const std::string changed = "the file changed while it was open";
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number));
    fs::create_directory(d);
    Put(d + "/root.ini", "[T2DR]\nFFT=1\n; root's\n");
    ASSERT_EQ(chmod((d + "/root.ini").c_str(), 0600), 0);
    c.before(d);
    const std::string path = d + "/" + c.path;
    TIniFile ini(path);
    c.afterLoad(d);
    const std::string before = Described();
    ini.WriteInteger("T2DR", "FFT", 6);
    EXPECT_EQ(UpdateMessage(ini), c.written.empty() ? "Unable to write to " + path + ": " + changed : "written")
        << c.name;
    if (c.written.empty()) {
      EXPECT_EQ(Described(), before) << c.name;
    } else {
      EXPECT_EQ(Get(d + "/" + c.written), "[T2DR]\nFFT=6\n") << c.name;
      for (const auto& entry : fs::directory_iterator(d))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << c.name << ": " << entry.path();
    }
  }
}

// The new file is made exactly like the old one, or the old one is written
// in place: either way it keeps its owner, group, mode, access ACL, extended
// attributes, inode flags and hard links. A new file takes the name only
// where it is this user's own, with one link, and its group, attributes,
// flags and mode can be set as they were.
TEST_F(SafeFileTest, SaveKeepsWhoMayUseTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as several users";
  const TUser inG{kUserA.uid, kGroupG}, inH{kUserA.uid, kGroupH};
  const std::string aclForC = "u::rw-,u:60003:r--,g::r--,m::r--,o::---";
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  struct Case {
    const char* name;
    TUser owner;       // of the file, with its group
    mode_t mode;
    std::string acl;   // the file's access ACL
    std::string folderAcl;  // the folder's default ACL, which new files take
    bool secondLink;
    TUser saver;
    bool replaced;     // a new file took the name; else the file was written in place
    std::vector<std::pair<std::string, std::string>> attributes = {};  // extended attributes, set by root
    int flags = 0;     // inode flags, set by root
  };
  const Case cases[] = {
      {"a user's own file", kUserA, 0640, "", "", false, kUserA, true},
      {"a user's own file in another group of theirs", inG, 0640, "", "", false, kUserA, true},
      {"a user's own set-gid file in another group of theirs", inG, 02750, "", "", false, kUserA, true},
      {"a user's own file in a group they are not in", inH, 0640, "", "", false, kUserA, false},
      {"a user's own file with an access ACL", kUserA, 0640, aclForC, "", false, kUserA, false},
      {"a user's own file in a folder with a default ACL", kUserA, 0600, "", "u::rwx,u:60003:rwx,g::r-x,m::rwx,o::---",
       false, kUserA, true},
      {"a user's own file with a second link", kUserA, 0644, "", "", true, kUserA, false},
      {"a user's set-uid file, saved by root", kUserA, 04755, "", "", false, kRoot, false},
      {"a user's file with an access ACL, saved by root", kUserA, 0640, aclForC, "", false, kRoot, false},
      {"a user's group-writable file, saved by another in the group", inG, 0660, "", "", false, kUserB, false},
      {"a user's own set-uid file with a second link", kUserA, 04755, "", "", true, kUserA, false},
      {"a user's own file with a user attribute", kUserA, 0640, "", "", false, kUserA, true, {{"user.origin", "mine"}}},
      {"a user's own file with the flags d and A", kUserA, 0640, "", "", false, kUserA, true, {},
       FS_NODUMP_FL | FS_NOATIME_FL},
      // Only root may set a security attribute: the user's new file could not have it.
      {"a user's own file with a security attribute", kUserA, 0640, "", "", false, kUserA, false,
       {{"security.zelk", "label"}, {"user.origin", "mine"}}},
      {"root's own file with a trusted attribute", kRoot, 0640, "", "", false, kRoot, true, {{"trusted.zelk", "kept"}}},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number)), file = d + "/zelk.ini";
    fs::create_directory(d);
    ASSERT_EQ(chmod(d.c_str(), 01777), 0);
    PutOwned(file, "[T2DR]\nFFT=1\n", c.owner, c.mode);
    // Set after the file is made, which would take it.
    if (!c.folderAcl.empty() && SetAcl(d, c.folderAcl, ACL_TYPE_DEFAULT) == ENOTSUP)
      GTEST_SKIP() << "the file system of " << d << " has no ACLs";
    if (!c.acl.empty()) {
      const int error = SetAcl(file, c.acl);
      if (error == ENOTSUP) GTEST_SKIP() << "the file system of " << d << " has no ACLs";
      ASSERT_EQ(error, 0) << c.name;
    }
    for (const auto& [name, value] : c.attributes) {
      if (setxattr(file.c_str(), name.c_str(), value.data(), value.size(), 0) != 0 && errno == ENOTSUP)
        GTEST_SKIP() << "the file system of " << d << " has no extended attributes";
      ASSERT_EQ(getxattr(file.c_str(), name.c_str(), nullptr, 0), static_cast<ssize_t>(value.size())) << c.name;
    }
    if (c.flags != 0) {
      const int error = SetFlags(file, c.flags);
      if (error == ENOTTY || error == EOPNOTSUPP) GTEST_SKIP() << "the file system of " << d << " has no flags";
      ASSERT_EQ(FlagsOf(file) & c.flags, c.flags) << c.name;
    }
    if (c.secondLink) fs::create_hard_link(file, d + "/other.ini");
    TFileState expected = StateOf(file);
    expected.bytes = "[T2DR]\nFFT=6\n";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    EXPECT_EQ(SaveInChild(file, c.saver), "written") << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino != before.st_ino, c.replaced) << c.name;
    if (c.secondLink) {
      EXPECT_EQ(Get(d + "/other.ini"), expected.bytes) << c.name;
    }
    EXPECT_EQ(fs::hard_link_count(file), c.secondLink ? 2u : 1u) << c.name;  // no temporary file left
    EXPECT_EQ(std::distance(fs::directory_iterator(d), fs::directory_iterator()), c.secondLink ? 2 : 1) << c.name;
  }
}

// A temporary file that another user could open before it has the old
// file's mode would show them the text. A user watching the folder, woken
// the moment each temporary file appears and run ahead of the save on its
// processor, is refused every time.
TEST_F(SafeFileTest, OthersCannotOpenTheTemporaryFile) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as two users";
  const std::string shared = SharedFolder(), file = shared + "/zelk.ini";
  PutOwned(file, "[T2DR]\nFFT=1\n; private\n", kUserA, 0600);
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(0, &one);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t watcher = fork();
  ASSERT_GE(watcher, 0);
  if (watcher == 0) {
    alarm(30);
    close(ready[0]);
    sched_setaffinity(0, sizeof one, &one);
    const sched_param first{1};
    sched_setscheduler(0, SCHED_FIFO, &first);  // where allowed; else it is merely likely to run first
    const int events = inotify_init1(IN_CLOEXEC);
    const int folder = open(shared.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (events < 0 || folder < 0 || inotify_add_watch(events, shared.c_str(), IN_CREATE) < 0 || !Become(kUserC))
      _exit(2);
    if (write(ready[1], "r", 1) != 1) _exit(2);
    int seen = 0, opened = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t n = read(events, buffer, sizeof buffer);
      if (n <= 0) _exit(2);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        const std::string name = event->len > 0 ? event->name : "";
        if (name == "done") _exit(seen == 0 ? 3 : opened > 0 ? 4 : 0);
        if (name.find(".tmp") == std::string::npos) continue;
        ++seen;
        const int fd = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) ++opened, close(fd);
      }
    }
  }
  // Ended on every path, so that no watcher outlives the test.
  const std::shared_ptr<void> stop(nullptr, [watcher](void*) {
    kill(watcher, SIGKILL);
    waitpid(watcher, nullptr, 0);
  });
  close(ready[1]);
  char byte = 0;
  const bool started = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  ASSERT_TRUE(started) << "the watcher could not start";
  for (int save = 0; save < 20; ++save) {
    const std::string said = InChild([&] {
      sched_setaffinity(0, sizeof one, &one);
      if (!Become(kUserA)) return std::string("could not become user A");
      TIniFile ini(file);
      ini.WriteInteger("T2DR", "FFT", save);
      return UpdateMessage(ini);
    });
    ASSERT_EQ(said, "written");
  }
  Put(shared + "/done", "");
  int status = 0;
  ASSERT_EQ(waitpid(watcher, &status, 0), watcher);
  ASSERT_TRUE(WIFEXITED(status)) << "the watcher ended by signal " << WTERMSIG(status);  // SIGALRM: no "done" seen
  EXPECT_NE(WEXITSTATUS(status), 2) << "the watcher could not watch the folder";
  EXPECT_NE(WEXITSTATUS(status), 3) << "the watcher saw no temporary file";
  EXPECT_NE(WEXITSTATUS(status), 4) << "another user opened a temporary file";
  EXPECT_EQ(StateOf(file).mode, 0600u);
}

// A full disk or the file-size limit stops a save before any byte of the
// file changes, whether it is written in place (another user's file, saved
// by root) or through a temporary file (root's own), which is then gone.
TEST_F(SafeFileTest, FullDiskOrSizeLimitChangesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, for a small file system of its own and another user's file";
  // The new text is 10 bytes longer and needs a block more than the old one.
  const std::string grows = "[T2DR]\nFFT=1\n; " + std::string(4090 - 16, 'x') + "\n";
  const int32_t longer = -1000000000;
  struct Case {
    const char* name;
    TUser owner;
    bool fullDisk;       // else a file-size limit of 4 KiB
    std::string old;     // the file's bytes
    off_t holeTo;        // the file goes on with a hole (zeros taking no space) up to this size
    int32_t value;       // the FFT written
    std::string start, end;  // of the message after "Unable to write to <file>: "; {f} is the file
    bool noFallocate = false;  // a file system that cannot reserve space (ext2)
  };
  const std::string inPlace = "could not write the file {f}", replaced = "could not write the temporary file {f}.tmp";
  const std::string full = " (No space left on device); the file keeps its old text";
  const std::string tooLarge = " (File too large); the file keeps its old text";
  const Case cases[] = {
      {"in place, a full disk", kUserA, true, grows, 0, longer, inPlace, full},
      // Same size, but the bytes of the hole need space of their own.
      {"in place, a full disk, over a hole", kUserA, true, "[T2DR]\nFFT=1\n", 12288, 2, inPlace, full},
      {"in place, the size limit", kUserA, false, grows, 0, longer, inPlace, tooLarge},
      {"in place, a file already past the size limit", kUserA, false, "[T2DR]\nFFT=1\n;" + std::string(4985, 'x') + "\n",
       0, 2, inPlace, tooLarge},
      {"in place, a full disk, no reserving", kUserA, true, grows, 0, longer, inPlace, full, true},
      // The hole is filled with zeros first, which fails before a byte changes.
      {"in place, a full disk, over a hole, no reserving", kUserA, true, "[T2DR]\nFFT=1\n", 12288, 2, inPlace, full,
       true},
      {"replaced, a full disk", kRoot, true, grows, 0, longer, replaced, full},
      {"replaced, the size limit", kRoot, false, grows, 0, longer, replaced, tooLarge},
  };
  for (const Case& c : cases) {
    const std::string d = Path("disk"), file = d + "/zelk.ini";
    fs::create_directory(d);
    // In the child: a small file system of its own on d, or the limit.
    const std::string said = InChild([&] {
      if (c.fullDisk && (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                         mount("tmpfs", d.c_str(), "tmpfs", 0, "size=256k") != 0))
        return std::string("no file system of its own");
      PutOwned(file, c.old, c.owner, 0644);
      if (c.holeTo > 0 && truncate(file.c_str(), c.holeTo) != 0) return std::string("no hole");
      if (c.fullDisk) {
        std::ofstream filler(d + "/filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
      } else {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      const std::string before = Described();
      if (c.noFallocate)
        platform::SetFaultHook([](const char* call) { return std::string_view(call) == "fallocate" ? EOPNOTSUPP : 0; });
      TIniFile ini(file);
      ini.WriteInteger("T2DR", "FFT", c.value);
      const std::string message = UpdateMessage(ini);
      return message + (Described() == before ? "" : "; the folder changed");
    });
    if (said == "no file system of its own") GTEST_SKIP() << "no private mount namespace here";
    std::string start = "Unable to write to " + file + ": " + c.start;
    start.replace(start.find("{f}"), 3, file);
    EXPECT_TRUE(said.starts_with(start) && said.ends_with(c.end)) << c.name << ": " << said;
    fs::remove_all(d);
  }
}

TEST_F(SafeFileTest, SymbolicLinksStayAndTheFileTheyLeadToIsReplaced) {
  fs::create_directories(Path("store"));
  Put(Path("store/real.ini"), "; mine\r\r\n[T2DR]\nFFT=1\n");
  ASSERT_EQ(chmod(Path("store/real.ini").c_str(), 0640), 0);
  struct Link { std::string path, to; };
  struct Case { const char* name; std::vector<Link> links; std::string target; std::string written; };
  const Case cases[] = {
      {"a relative link", {{"zelk.ini", "store/real.ini"}}, "store/real.ini", "; mine\r\r\n[T2DR]\nFFT=6\n"},
      {"a chain of an absolute and a relative link",
       {{"chain.ini", Path("store/next.ini")}, {"store/next.ini", "real.ini"}}, "store/real.ini",
       "; mine\r\r\n[T2DR]\nFFT=6\n"},
      // A dangling link: its target is made the way a missing file is.
      {"a dangling link", {{"dangling.ini", "new/sub/made.ini"}}, "new/sub/made.ini", "[T2DR]\nFFT=6\n"},
  };
  for (const Case& c : cases) {
    for (const Link& link : c.links) fs::create_symlink(link.to, Path(link.path));
    const std::vector<std::string> before = Tree();
    TIniFile ini(Path(c.links.front().path));
    ini.WriteInteger("T2DR", "FFT", 6);
    EXPECT_EQ(UpdateMessage(ini), "written") << c.name;
    for (const Link& link : c.links) EXPECT_EQ(fs::read_symlink(Path(link.path)), link.to) << c.name;
    EXPECT_EQ(Get(Path(c.target)), c.written) << c.name;
    struct stat st {};
    ASSERT_EQ(stat(Path(c.target).c_str(), &st), 0) << c.name;
    if (c.written.front() == ';') {
      EXPECT_EQ(st.st_mode & 0777, 0640u) << c.name;  // the replaced file's own
    }
    // Nothing else changed, no temporary file left; a dangling link's
    // target comes with its folders.
    std::vector<std::string> expected = before;
    for (size_t slash = c.target.find('/');; slash = c.target.find('/', slash + 1)) {
      const std::string part = c.target.substr(0, slash);
      if (std::find(expected.begin(), expected.end(), part) == expected.end()) expected.push_back(part);
      if (slash == std::string::npos) break;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Tree(), expected) << c.name;
    Put(Path("store/real.ini"), "; mine\r\r\n[T2DR]\nFFT=1\n");
  }
}

TEST_F(SafeFileTest, FailuresSayWhatFailed) {
  Put(Path("blocker"), "not a folder");
  Put(Path("zelk.ini"), "[T2DR]\n");
  fs::create_symlink("newdir/.", Path("dot.ini"));
  // A folder the unprivileged user may not write, with a file of theirs.
  const std::string locked = Path("locked");
  fs::create_directory(locked);
  PutOwned(locked + "/zelk.ini", "[T2DR]\n", UnprivilegedUser(), 0644);
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  const auto unprivileged = [] { return Become(UnprivilegedUser()); };
  struct Case {
    const char* name;
    std::string path;
    std::function<bool()> setUp;  // runs in the child before reading; false where it cannot be arranged
    std::string reason, ending;   // the message after "Unable to write to <path>: "
  };
  const Case cases[] = {
      {"a file where a folder should be", Path("blocker/sub/zelk.ini"), [] { return true; },
       "could not open the folder " + Path("blocker") + " (Not a directory)", ""},
      {"creating a folder", locked + "/sub/zelk.ini", unprivileged,
       "could not create the folder " + locked + "/sub (Permission denied)", ""},
      {"creating the temporary file of a new file", locked + "/new.ini", unprivileged,
       "could not create a temporary file in " + locked + " (Permission denied)", ""},
      {"writing", Path("zelk.ini"),
       [] {
         signal(SIGXFSZ, SIG_IGN);
         const rlimit size{4, 4};
         return setrlimit(RLIMIT_FSIZE, &size) == 0;
       },
       "could not write the temporary file " + Path("zelk.ini.tmp"), " (File too large); the file keeps its old text"},
      // A link to "newdir/." names a folder, not a file: nothing is made.
      {"a name that is a folder", Path("dot.ini"), [] { return true; },
       "could not create the file " + Path("newdir/.") + " (Is a directory)", ""},
  };
  std::string skipped;
  for (const Case& c : cases) {
    const std::string message = InChild([&] {
      if (!c.setUp()) return std::string("not arranged");
      TIniFile ini(c.path);
      ini.WriteInteger("T2DR", "FFT", 6);
      return UpdateMessage(ini);
    });
    if (message == "not arranged") {
      skipped += std::string(skipped.empty() ? "" : ", ") + c.name;
      continue;
    }
    const std::string start = "Unable to write to " + c.path + ": " + c.reason;
    EXPECT_TRUE(message.starts_with(start) && message.ends_with(c.ending)) << c.name << ": " << message;
  }
  // No temporary file left, no folder made.
  EXPECT_EQ(Tree(), (std::vector<std::string>{"blocker", "dot.ini", "locked", "locked/zelk.ini", "zelk.ini"}));
  if (!skipped.empty()) GTEST_SKIP() << "could not arrange here: " << skipped;
}

// A chain of links as long as the kernel follows, and names as long as the
// folder takes: the save reaches the file, and the links stay.
TEST_F(SafeFileTest, ReachesTheFileBehindLinksUnderAnyName) {
  struct Case {
    const char* name;
    std::string file;  // the file holding the settings
    int links = 0;     // a chain of links from zelk.ini to the file
    bool linksAfterLoad = false;  // the chain appears between loading and saving
    std::string outcome = "written";  // or the reason after "Unable to write to <path>: "; {d} is the case's folder
  };
  const Case cases[] = {
      {"a chain of 40 links", "real.ini", 40},
      {"a chain of 41 links", "real.ini", 41, false, "the file could not be read (Too many levels of symbolic links)"},
      {"a chain of 41 links made after loading", "real.ini", 41, true,
       "could not follow the symbolic link {d}/l40 (Too many levels of symbolic links)"},
      {"a link to a 250-byte name", std::string(250, 'n'), 1},
      {"a 255-byte name", std::string(255, 'n')},
      {"a 255-byte name of two-byte characters", TwoByteName()},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number));
    fs::create_directory(d);
    Put(d + "/" + c.file, "[T2DR]\nFFT=1\n");
    const auto linkName = [](int i) {
      char name[16];
      std::snprintf(name, sizeof name, "l%02d", i);
      return i == 0 ? std::string("zelk.ini") : std::string(name);
    };
    const auto makeLinks = [&] {  // zelk.ini -> l01 -> l02 ... -> file
      for (int i = 0; i < c.links; ++i)
        fs::create_symlink(i + 1 == c.links ? c.file : linkName(i + 1), d + "/" + linkName(i));
    };
    if (!c.linksAfterLoad) makeLinks();
    const std::string path = d + "/" + (c.links > 0 ? "zelk.ini" : c.file);
    TIniFile ini(path);
    if (c.linksAfterLoad) makeLinks();
    const std::vector<std::string> before = Tree();
    ini.WriteInteger("T2DR", "FFT", 6);
    std::string outcome = c.outcome;
    if (const size_t at = outcome.find("{d}"); at != std::string::npos) outcome.replace(at, 3, d);
    const bool written = outcome == "written";
    EXPECT_EQ(UpdateMessage(ini), written ? outcome : "Unable to write to " + path + ": " + outcome) << c.name;
    EXPECT_EQ(Get(d + "/" + c.file), written ? "[T2DR]\nFFT=6\n" : "[T2DR]\nFFT=1\n") << c.name;
    EXPECT_EQ(Tree(), before) << c.name;  // links kept, no temporary file left
  }
}

// A file this user may write is written where no new file can take its
// name: in place, keeping its inode, owner and mode, and with no temporary
// file left. Each case is set up by root in a child, which then saves as A.
TEST_F(SafeFileTest, WritesInPlaceWhereNoNewFileCanTakeTheName) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as a user in folders of others";
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  using TSetUp = std::function<bool(const std::string& d)>;
  const TSetUp nothing = [](const std::string&) { return true; };
  struct Case {
    const char* name;
    TUser folderOwner;
    mode_t folderMode;
    TSetUp setUp;  // by root in the child, before A reads
  };
  const Case cases[] = {
      {"A's file in root's folder", kRoot, 0755, nothing},
      {"A's file in A's read-only folder", kUserA, 0555, nothing},
      {"A's file in an immutable folder", kUserA, 0755,
       [](const std::string& d) { return SetFlags(d, FS_IMMUTABLE_FL) == 0; }},
      {"A's file in a sticky folder where every temporary name is taken", kRoot, 01777,
       [](const std::string& d) {
         for (int attempt = 0; attempt < 100; ++attempt) {
           const std::string taken = d + "/zelk.ini.tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
           std::ofstream(taken) << "C's";
           if (chown(taken.c_str(), kUserC.uid, kUserC.gid) != 0) return false;
         }
         return true;
       }},
      // As a container mounts its settings: the name takes no rename.
      {"A's file mounted over its own name", kUserA, 0755,
       [](const std::string& d) {
         const std::string file = d + "/zelk.ini";
         return unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                mount(file.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) == 0;
       }},
  };
  int number = 0;
  for (const Case& c : cases) {
    const std::string d = Path("case" + std::to_string(++number)), file = d + "/zelk.ini";
    fs::create_directory(d);
    PutOwned(file, "[T2DR]\nFFT=1\n", kUserA, 0640);
    ASSERT_EQ(chown(d.c_str(), c.folderOwner.uid, c.folderOwner.gid), 0);
    ASSERT_EQ(chmod(d.c_str(), c.folderMode), 0);
    TFileState expected = StateOf(file);
    expected.bytes = "[T2DR]\nFFT=6\n";
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);
    const std::string said = InChild([&] {
      if (!c.setUp(d)) return std::string("not arranged");
      std::vector<std::string> entries;
      for (const auto& entry : fs::directory_iterator(d)) entries.push_back(entry.path().string());
      if (!Become(kUserA)) return std::string("could not become A");
      TIniFile ini(file);
      ini.WriteInteger("T2DR", "FFT", 6);
      std::string message = UpdateMessage(ini);
      for (const auto& entry : fs::directory_iterator(d))
        if (std::find(entries.begin(), entries.end(), entry.path().string()) == entries.end())
          message += "; left " + entry.path().string();
      return message;
    });
    ClearFlags(d, FS_IMMUTABLE_FL);  // so that the folder can go
    if (said == "not arranged") {
      ADD_FAILURE() << c.name << ": could not be arranged here";
      continue;
    }
    EXPECT_EQ(said, "written") << c.name;
    EXPECT_EQ(StateOf(file), expected) << c.name;
    struct stat after {};
    ASSERT_EQ(stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << c.name;
  }
}

// Failures a test injects into the calls that change a file or read its
// attributes: the calls named `call`, from the first-th to the last-th
// (counted per name), fail with error; or, where error is 0, go ahead
// after `meanwhile` ran, as another program's change would.
struct TFault {
  std::string call;
  int first = 1, last = 1;
  int error = EIO;
  std::function<void()> meanwhile = {};
};
std::vector<TFault> faults;
std::map<std::string, int> seenCalls;
int InjectFault(const char* call) {
  const int seen = ++seenCalls[call];
  for (const TFault& f : faults) {
    if (f.call != call || seen < f.first || seen > f.last) continue;
    if (f.meanwhile) f.meanwhile();
    return f.error;
  }
  return 0;
}
// Writes text over what safe read, with those failures; what Write said.
std::string WriteWith(const platform::TSafeFile& safe, const std::string& text, std::vector<TFault> injected) {
  faults = std::move(injected);
  seenCalls.clear();
  platform::SetFaultHook(InjectFault);
  const std::string said = safe.Write(text);
  platform::SetFaultHook(nullptr);
  return said;
}

// A save that fails once a byte of the file has changed leaves the old text
// where it can come back whole, else the complete new text, and says which;
// never a mix, a cut or zeros. Only a file that reads back as neither is
// said to be damaged. Interrupted calls are made again. Written in place
// (the file has a second link) and, for the controls, by rename.
TEST_F(SafeFileTest, AFailedSaveLeavesTheOldTextOrTheNew) {
  const std::string old = "; mine\n[T2DR]\nFFT=1\nGuard=2\n";
  // The longer text differs from the old one in its first bytes too.
  const std::string longer = "; mine\n[T2DR]\nFFT=6\nGuard=2\n; " + std::string(100, 'x') + "\n";
  const std::string shorter = "[T2DR]\nFFT=6\n";
  const std::string io = " (Input/output error)", full = " (No space left on device)";
  const std::string keptOld = "; the file keeps its old text";
  const std::string holdsNew = "; the file holds the new text, but the disk failed during the save";
  const std::string damaged = "; the file may be damaged";
  constexpr int kEvery = 1000;
  struct Case {
    const char* name;
    std::vector<TFault> faults;
    std::string text;     // the new text
    bool secondLink;      // else by rename
    std::string outcome;  // after "could not write the file <file>" (in place) or its temporary file's name
    std::string bytes;    // the file's bytes afterwards
  };
  const Case cases[] = {
      {"the second pwrite of a longer text", {{"pwrite", 2, 2}}, longer, true, io + keptOld, old},
      {"the first pwrite of a longer text", {{"pwrite", 1, 1}}, longer, true, io + keptOld, old},
      {"the pwrite of a shorter text", {{"pwrite", 1, 1}}, shorter, true, io + keptOld, old},
      {"the ftruncate of a shorter text", {{"ftruncate", 1, 1}}, shorter, true, io + keptOld, old},
      {"the fsync", {{"fsync", 1, 1}}, shorter, true, io + keptOld, old},
      // The put-back fails too, yet the file reads back as its old text:
      // no alarm.
      {"every pwrite after the first", {{"pwrite", 2, kEvery}}, longer, true, io + keptOld, old},
      {"the ftruncate, twice", {{"ftruncate", 1, 2}}, shorter, true, io + keptOld, old},
      {"every fsync", {{"fsync", 1, kEvery}}, shorter, true, io + keptOld, old},
      {"every pwrite, a full disk, longer", {{"pwrite", 1, kEvery, ENOSPC}}, longer, true, full + keptOld, old},
      {"every pwrite, a full disk, shorter", {{"pwrite", 1, kEvery, ENOSPC}}, shorter, true, full + keptOld, old},
      // The cut freed the tail, and the disk is full by the put-back: the
      // new text stays whole, never padded with zeros to the old length.
      {"the fsync after a shrink, then a full disk at the put-back", {{"fsync", 1, 1}, {"pwrite", 2, kEvery, ENOSPC}},
       shorter, true, io + holdsNew, shorter},
      // The old tail came back but not its head: the mix is cut back to the new text.
      {"the fsync after a shrink, then a full disk at the old head", {{"fsync", 1, 1}, {"pwrite", 3, 3, ENOSPC}},
       shorter, true, io + holdsNew, shorter},
      // The cut back to the old length fails once and the new head can never
      // be written: the second try at the old text makes it.
      {"every pwrite after the first and the first ftruncate", {{"pwrite", 2, kEvery}, {"ftruncate", 1, 1}}, longer,
       true, io + keptOld, old},
      // Neither text can be made: the old head with the new tail stays.
      {"every pwrite after the first and every ftruncate", {{"pwrite", 2, kEvery}, {"ftruncate", 1, kEvery}}, longer,
       true, io + damaged, old + longer.substr(old.size())},
      // Interrupted once, each call is made again.
      {"EINTR at the fallocate", {{"fallocate", 1, 1, EINTR}}, longer, true, "written", longer},
      {"EINTR at the pwrite", {{"pwrite", 1, 1, EINTR}}, longer, true, "written", longer},
      {"EINTR at the ftruncate", {{"ftruncate", 1, 1, EINTR}}, shorter, true, "written", shorter},
      {"EINTR at the fsync", {{"fsync", 1, 1, EINTR}}, shorter, true, "written", shorter},
      {"EINTR at the temporary file's fsync", {{"fsync", 1, 1, EINTR}}, longer, false, "written", longer},
      {"the fsync of the temporary file", {{"fsync", 1, 1}}, longer, false, io + keptOld, old},
      // A rename refused: written in place.
      {"the rename", {{"renameat", 1, 1, EBUSY}}, longer, false, "written", longer},
  };
  for (const Case& c : cases) {
    const std::string file = PutSettings(old, c.secondLink);
    platform::TSafeFile safe(file);
    std::string text;
    ASSERT_EQ(safe.Read(text), "") << c.name;
    const std::string said = WriteWith(safe, c.text, c.faults);
    if (c.outcome == "written") {
      EXPECT_EQ(said, "") << c.name;
    } else if (c.secondLink) {
      EXPECT_EQ(said, "could not write the file " + file + c.outcome) << c.name;
    } else {  // the temporary file's name ends in the process number
      EXPECT_TRUE(said.starts_with("could not write the temporary file " + file + ".tmp") && said.ends_with(c.outcome))
          << c.name << ": " << said;
    }
    EXPECT_EQ(Get(file), c.bytes) << c.name;
    EXPECT_EQ(FilesInDir(), c.secondLink ? 2u : 1u) << c.name;  // no temporary file left
  }
}

// The attributes copied to the new file are read whole even where one is
// added or changed between asking for its size and reading it: the new
// file carries its value then, never zeros, and the save neither loops nor
// grows without end.
TEST_F(SafeFileTest, AnAttributeChangedWhileItIsCopiedArrivesWhole) {
  const std::string file = Path("zelk.ini");
  const auto setHello = [file] { setxattr(file.c_str(), "user.a", "hello", 5, 0); };
  struct Case {
    const char* name;
    bool emptyAttribute;  // the file has user.a, empty, when read; else no attribute
    TFault change;
  };
  const Case cases[] = {
      {"an attribute added between the list's size and the list", false, {"flistxattr", 2, 2, 0, setHello}},
      {"a value set between its size and its read", true, {"fgetxattr", 2, 2, 0, setHello}},
  };
  for (const Case& c : cases) {
    PutSettings("[T2DR]\nFFT=1\n", false);
    if (setxattr(file.c_str(), "user.a", "", 0, 0) != 0 && errno == ENOTSUP)
      GTEST_SKIP() << "the file system of " << file << " has no extended attributes";
    if (!c.emptyAttribute) {
      ASSERT_EQ(removexattr(file.c_str(), "user.a"), 0) << c.name;
    }
    const std::string said = InChild([&] {
      platform::TSafeFile safe(file);
      std::string text;
      const std::string read = safe.Read(text);
      return read.empty() ? WriteWith(safe, "[T2DR]\nFFT=6\n", {c.change}) : read;
    });
    EXPECT_EQ(said, "") << c.name;
    EXPECT_EQ(AttributesText(file), "user.a=hello;") << c.name;
    EXPECT_EQ(Get(file), "[T2DR]\nFFT=6\n") << c.name;
    EXPECT_EQ(FilesInDir(), 1u) << c.name;  // no temporary file left
  }
}

// A file that changed between its reading and the save is not written, by
// rename or in place: what the other program wrote stays.
TEST_F(SafeFileTest, AFileChangedSinceItWasReadIsNotWritten) {
  const std::string old = "[T2DR]\nFFT=1\n";
  std::string appended = old;
  for (int line = 0; line < 40; ++line) appended += "; appended line " + std::to_string(line) + "\n";
  struct Case {
    const char* name;
    bool secondLink;  // written in place; else by rename
    std::function<void(const std::string& file)> change;
    std::string bytes;  // afterwards
  };
  const auto append = [&](const std::string& file) { std::ofstream(file, std::ios::app) << appended.substr(old.size()); };
  // Same size, but a new modification time.
  const auto edit = [](const std::string& file) {
    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "2", 1, 11), 1);
    const timespec later[2] = {{0, UTIME_OMIT}, {std::time(nullptr) + 5, 0}};
    ASSERT_EQ(futimens(fd, later), 0);
    close(fd);
  };
  // Same size and the same modification time, as a clock that counts whole
  // seconds (ext2/3, FAT) shows an edit made within the second of the read.
  const auto editUnseen = [](const std::string& file) {
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    const int fd = open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, "2", 1, 11), 1);
    const timespec same[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ASSERT_EQ(futimens(fd, same), 0);
    close(fd);
  };
  const Case cases[] = {
      {"40 lines appended, one link", false, append, appended},
      {"40 lines appended, two links", true, append, appended},
      {"edited in place, one link", false, edit, "[T2DR]\nFFT=2\n"},
      {"edited in place, two links", true, edit, "[T2DR]\nFFT=2\n"},
      {"edited within the same clock tick, one link", false, editUnseen, "[T2DR]\nFFT=2\n"},
      {"edited within the same clock tick, two links", true, editUnseen, "[T2DR]\nFFT=2\n"},
  };
  for (const Case& c : cases) {
    const std::string file = PutSettings(old, c.secondLink);
    TIniFile ini(file);
    ini.WriteInteger("T2DR", "FFT", 6);
    c.change(file);
    EXPECT_EQ(UpdateMessage(ini), "Unable to write to " + file + ": the file changed while it was open") << c.name;
    EXPECT_EQ(Get(file), c.bytes) << c.name;
    EXPECT_EQ(FilesInDir(), c.secondLink ? 2u : 1u) << c.name;
  }
}

// A save that fails leaves none of the folders it made.
TEST_F(SafeFileTest, AFailedSaveLeavesNoFolderBehind) {
  const char* const cases[] = {".config/zelk.ini", ".config/sub/zelk.ini"};
  for (const char* name : cases) {
    const std::string path = Path(name);
    const std::string said = InChild([&] {
      signal(SIGXFSZ, SIG_IGN);
      const rlimit none{0, 0};
      setrlimit(RLIMIT_FSIZE, &none);
      TIniFile ini(path);
      ini.WriteInteger("T2DR", "FFT", 6);
      return UpdateMessage(ini);
    });
    EXPECT_TRUE(said.ends_with(" (File too large)")) << name << ": " << said;
    EXPECT_EQ(Tree(), std::vector<std::string>()) << name;
  }
}

}  // namespace