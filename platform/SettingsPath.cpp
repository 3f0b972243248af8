#include "platform/SettingsPath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

std::string IniFileName;

namespace platform {

std::string LocalAppDataFolder() {
  // Only an absolute XDG_CONFIG_HOME counts; a relative one is ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && xdg[0] == '/')
    return xdg;
  std::string home;
  if (const char* h = std::getenv("HOME"); h != nullptr && h[0] == '/') {
    home = h;
  } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr &&
                                                       pw->pw_dir[0] == '/') {
    home = pw->pw_dir;
  }
  if (home.empty()) return "";
  if (home.back() != '/') home += '/';
  return home + ".config";
}

std::string SettingsFilePath() {
  std::string folder = LocalAppDataFolder();
  if (folder.empty()) return "";
  if (folder.back() != '/') folder += '/';
  return folder + "zelk.ini";
}

}  // namespace platform
