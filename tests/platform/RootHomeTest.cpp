/*
 * Tests, run as root, the checks that decide whether a folder or a home is root's own, and how
 * UseRootsOwnHome rewrites the environment. The first test builds folders, links, a file and an
 * ACL with chosen owners and modes under the fixture's folder, then checks each path with
 * IsRootsOwnFolder or IsRootsOwnHome. The second runs UseRootsOwnHome in a child for each case,
 * starting from an emptied environment. It compares the child's message and its HOME, XDG and
 * XAUTHORITY variables with the expected lines. Both tests skip when not run as root.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/FileTestSupport.h"
#include "platform/RootHome.h"

namespace {

using namespace filetest;
using platform::IsRootsOwnFolder;
using platform::IsRootsOwnHome;
using platform::UseRootsOwnHome;

using RootHomeTest = TFolderTest;

// Which folders count as root's own: root's, written by nobody else, and
// reached only through root's folders and links, those others may write
// being sticky. A missing one counts by its nearest existing folder; a home
// needs the folders written under it to be root's own too.
TEST_F(RootHomeTest, RootsOwnFolderIsRootsAllTheWay) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make folders and links of other users";
  // The stat of /tmp is kept for the last check, which only runs where /tmp is root's and open to
  // all.
  struct stat tmp {};
  ASSERT_EQ(stat("/tmp", &tmp), 0);
  const std::string d = dir_.string();  // root's, 0700, in /tmp
  // The mode is set again after the chown because mkdir's mode passes through the umask: with
  // umask 022, 01777 would become 01755. A failed ASSERT in this lambda records the failure but
  // only leaves the lambda.
  const auto folder = [&](const std::string& name, const TUser& owner, mode_t mode) {
    const std::string path = d + "/" + name;
    ASSERT_EQ(mkdir(path.c_str(), mode), 0) << path;
    ASSERT_EQ(chown(path.c_str(), owner.uid, owner.gid), 0) << path;
    ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
  };
  // lchown sets the owner of the link itself, not of its target; the link's owner is what the
  // "user's link" cases judge.
  const auto link = [&](const std::string& name, const std::string& to, const TUser& owner) {
    const std::string path = d + "/" + name;
    fs::create_symlink(to, path);
    ASSERT_EQ(lchown(path.c_str(), owner.uid, owner.gid), 0) << path;
  };
  folder("own", kRoot, 0755);
  folder("shared", kRoot, 0770);
  folder("sticky", kRoot, 01777);
  folder("sticky/inner", kRoot, 0700);
  folder("open", kRoot, 0777);
  folder("open/inner", kRoot, 0700);
  // A user's folder, so everything reached through it, root's own inner folder included, must be
  // judged not root's own.
  folder("users", kUserA, 0755);
  folder("users/inner", kRoot, 0700);
  folder("acl", kRoot, 0700);
  // The mode bits stay 0700; only the ACL entry lets user 60001 write, so the check must read ACLs
  // to see it.
  ASSERT_EQ(SetAcl(d + "/acl", "u::rwx,u:60001:rwx,g::---,m::rwx,o::---"), 0);
  link("roots-link", "own", kRoot);
  link("users-link", "own", kUserA);
  link("link-to-users", "users", kRoot);
  // The target is absolute, so the check must resolve it from / rather than from the link's
  // folder.
  link("absolute-link", d + "/sticky/inner", kRoot);
  // A regular file, which must never count as a folder.
  Put(d + "/file", "");
  // Homes of root's, 0755 as in a jail: the first holds only root's folders,
  // each other one a user's folder where programs write.
  for (const char* home : {"home", "home-users-config", "home-users-share", "home-link-to-users"})
    folder(home, kRoot, 0755);
  // In "home", .config and .local/state are root's; any other folder a program writes under a home
  // is missing and counts by its nearest existing folder.
  folder("home/.config", kRoot, 0700);
  folder("home/.local", kRoot, 0755);
  folder("home/.local/state", kRoot, 0700);
  folder("home-users-config/.config", kUserA, 0700);
  folder("home-users-share/.local", kRoot, 0755);
  folder("home-users-share/.local/share", kUserA, 0700);
  // The link is root's, but it leads into kUserA's folder, so this home must fail even though
  // every entry in it is root's.
  link("home-link-to-users/.cache", d + "/users", kRoot);
  // With home left false, a case goes through IsRootsOwnFolder.
  struct Case { const char* name; std::string path; bool own; bool home = false; };
  const Case cases[] = {
      {"a 0700 folder root made in /tmp", d, true},
      {"/", "/", true},
      {"a folder of root's, group-writable", d + "/shared", false},
      {"a folder of root's that anyone may write, sticky", d + "/sticky", false},
      {"in a sticky folder that anyone may write", d + "/sticky/inner", true},
      {"in a folder that anyone may write, not sticky", d + "/open/inner", false},
      {"a user's folder", d + "/users", false},
      {"root's folder in a user's folder", d + "/users/inner", false},
      {"root's folder through '..' of a user's folder", d + "/users/../own", false},
      {"root's folder with an ACL that lets a user write", d + "/acl", false},
      {"through root's link", d + "/roots-link", true},
      {"through root's absolute link", d + "/absolute-link", true},
      {"through a user's link", d + "/users-link", false},
      {"through root's link to a user's folder", d + "/link-to-users/inner", false},
      {"with . and doubled slashes", d + "//own/./", true},
      {"a file", d + "/file", false},
      {"missing, judged by its nearest folder, root's own 0700 one", d + "/missing", true},
      {"missing for several folders, in root's own folder", d + "/own/a/b/c", true},
      {"missing, in a user's folder", d + "/users/missing", false},
      {"missing, in a sticky folder that anyone may write", d + "/sticky/missing", false},
      {"missing, then '..'", d + "/missing/../own", false},
      {"a relative path", "own", false},
      {"empty", "", false},
      {"a home of root's with its own .config and .local/state, the rest missing", d + "/home", true, true},
      {"a home of root's with a user's .config", d + "/home-users-config", false, true},
      {"a home of root's with a user's .local/share", d + "/home-users-share", false, true},
      {"a home of root's whose .cache is root's link to a user's folder", d + "/home-link-to-users", false, true},
  };
  // Each case names its path in the failure message, so one failing case does not hide the others.
  for (const Case& c : cases)
    EXPECT_EQ((c.home ? IsRootsOwnHome : IsRootsOwnFolder)(c.path), c.own) << c.name << ": " << c.path;
  // Masking with 01777 keeps only the sticky bit and the nine permission bits. It equals 01777
  // only when /tmp is sticky and anyone may write it.
  if (tmp.st_uid == 0 && (tmp.st_mode & 01777) == 01777) {
    EXPECT_FALSE(IsRootsOwnFolder("/tmp")) << "anyone may write /tmp";
  }
}

// Run as root with another user's folders, Zelk takes root's home and drops
// the XDG folders; the display stays reachable. Each case runs in a child
// with only the variables it names.
TEST_F(RootHomeTest, RootUsesItsOwnHomeInsteadOfAnotherUsers) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to make another user's home";
  // Root's home from the password database; UseRootsOwnHome is expected to set HOME to it.
  const passwd* pw = getpwuid(0);
  ASSERT_NE(pw, nullptr);
  const std::string rootHome = pw->pw_dir;
  // 0711 lets kUserA pass through the fixture's folder to reach its home, without listing it.
  ASSERT_EQ(chmod(dir_.c_str(), 0711), 0);
  const std::string userHome = Path("home"), own = Path("own");
  fs::create_directory(userHome);
  ASSERT_EQ(chown(userHome.c_str(), kUserA.uid, kUserA.gid), 0);
  fs::create_directory(own);
  // The line UseRootsOwnHome returns whenever it switches to root's home; when it switches
  // nothing, it returns an empty line.
  const std::string said = "Zelk runs as root: using root's home " + rootHome + ", not another user's folders";
  struct Case {
    const char* name;
    std::vector<std::string> env;  // before
    TUser user;
    std::string line;              // what it says
    std::vector<std::string> after;
  };
  // Points to a folder of root's, so this variable alone never triggers a switch.
  const std::string xdg = "XDG_CONFIG_HOME=" + own + "/config";
  fs::create_directory(own + "/config");
  // Root's home, as a jail has it, with a user's .config.
  const std::string jail = Path("jail");
  fs::create_directories(jail + "/.config");
  ASSERT_EQ(chmod(jail.c_str(), 0755), 0);
  ASSERT_EQ(chown((jail + "/.config").c_str(), kUserA.uid, kUserA.gid), 0);
  // On a switch, HOME becomes root's home and the XDG variables go. XAUTHORITY is kept if it was
  // set; otherwise it is taken from the old HOME, e.g. HOME=userHome gives userHome/.Xauthority,
  // and with no HOME it stays unset.
  const Case cases[] = {
      {"root with a user's HOME", {"HOME=" + userHome}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + userHome + "/.Xauthority"}},
      {"root with a user's HOME and XDG folders of root's", {"HOME=" + userHome, xdg}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + userHome + "/.Xauthority"}},
      {"root with XAUTHORITY set", {"HOME=" + userHome, "XAUTHORITY=/x/auth"}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=/x/auth"}},
      {"root with a user's XDG_CONFIG_HOME", {"HOME=" + own, "XDG_CONFIG_HOME=" + userHome}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + own + "/.Xauthority"}},
      {"root with a user's XDG_CACHE_HOME", {"HOME=" + own, "XDG_CACHE_HOME=" + userHome, xdg}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + own + "/.Xauthority"}},
      {"root with a user's XDG_DATA_HOME, no HOME", {"XDG_DATA_HOME=" + userHome}, kRoot, said, {"HOME=" + rootHome}},
      {"root with a relative XDG_STATE_HOME", {"HOME=" + own, "XDG_STATE_HOME=state"}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + own + "/.Xauthority"}},
      {"root with a missing HOME in a user's folder", {"HOME=" + userHome + "/missing"}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + userHome + "/missing/.Xauthority"}},
      {"root with a home of root's that holds a user's .config", {"HOME=" + jail}, kRoot, said,
       {"HOME=" + rootHome, "XAUTHORITY=" + jail + "/.Xauthority"}},
      // Nobody but root can make these folders first.
      {"root with a missing HOME in its own folder", {"HOME=" + own + "/missing"}, kRoot, "",
       {"HOME=" + own + "/missing"}},
      {"root with a missing XDG_CONFIG_HOME in its own folder", {"HOME=" + own, xdg + "/missing"}, kRoot, "",
       {"HOME=" + own, xdg + "/missing"}},
      {"root with folders of its own", {"HOME=" + own, xdg}, kRoot, "", {"HOME=" + own, xdg}},
      {"root with an empty XDG_CONFIG_HOME", {"HOME=" + own, "XDG_CONFIG_HOME="}, kRoot, "",
       {"HOME=" + own, "XDG_CONFIG_HOME="}},
      {"a user with their own home", {"HOME=" + userHome}, kUserA, "", {"HOME=" + userHome}},
  };
  // The order of this list is the order in which each case's "after" variables must be written.
  const char* const shown[] = {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                               "XAUTHORITY"};
  for (const Case& c : cases) {
    // Running in a child keeps clearenv, putenv and Become from touching the test process.
    const std::string result = InChild([&] {
      clearenv();
      // putenv keeps the pointer itself, not a copy. The strings in c.env stay alive throughout
      // the child, so the later getenv calls still read them.
      for (const std::string& variable : c.env) putenv(const_cast<char*>(variable.c_str()));
      // The user is changed first, so that UseRootsOwnHome sees the case's user.
      if (!Become(c.user)) return std::string("could not become the user");
      std::string out = UseRootsOwnHome() + "\n";
      for (const char* name : shown)
        if (const char* value = std::getenv(name)) out += std::string(name) + "=" + value + "\n";
      return out;
    });
    // An empty message still gives one empty line, matching the "\n" the child always appends
    // after it.
    std::string expected = c.line + "\n";
    for (const std::string& variable : c.after) expected += variable + "\n";
    EXPECT_EQ(result, expected) << c.name;
  }
}

}  // namespace
