// Where the settings file lives: $XDG_CONFIG_HOME/zelk.ini, else
// ~/.config/zelk.ini; empty when there is no usable home folder.
#pragma once

#include <string>

namespace platform {

// The local application-data folder with a trailing "/"; empty when there is
// no usable home folder.
std::string GetLocalAppDataPath();
std::string SettingsFilePath();

}  // namespace platform

// The settings file path of this run, formed when the main window is created.
extern std::string IniFileName;
