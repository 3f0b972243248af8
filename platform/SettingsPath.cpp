/*
 * Builds the settings path by trying, in order, an absolute XDG_CONFIG_HOME, an absolute HOME and
 * the current user's password entry, each ending in exactly one slash.
 */
#include "platform/SettingsPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

std::string IniFileName;

namespace platform {

std::string GetLocalAppDataPath() {
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
    return std::string(xdg) + (xdg[std::strlen(xdg) - 1] == '/' ? "" : "/");
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr &&
                                                       pw->pw_dir[0] == '/') {
    home = pw->pw_dir;
  }
  if (home.empty()) return "";
  if (home.back() != '/') home += '/';
  return home + ".config/";
}

std::string SettingsFilePath() {
  const std::string folder = GetLocalAppDataPath();
  // An empty folder gives an empty path, never a bare "zelk.ini" relative to the working
  // directory.
  return folder.empty() ? std::string() : folder + "zelk.ini";
}

}  // namespace platform
