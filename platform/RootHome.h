// Run as root, Zelk keeps to root's own home: were HOME or an XDG folder
// another user's, as `sudo -E` leaves them, that user could lead every file
// root writes there (its settings, Qt's own) onto any file of root's.
#pragma once

#include <string>

namespace platform {

// True when Path names a folder that only root can change: it is root's and
// nobody else may write it, and every folder and link on the way to it is
// root's, a folder others may write being sticky. A missing path counts by
// its nearest existing folder, in which nobody but root could make it first;
// never when a '..' follows the missing part.
bool IsRootsOwnFolder(const std::string& Path);

// True when Path is root's own folder and so are .config, .cache, .local,
// .local/share and .local/state under it, where the programs root runs write
// by default; a missing one counts by its nearest existing folder.
bool IsRootsOwnHome(const std::string& Path);

// Run as root with HOME not root's own home, or XDG_CONFIG_HOME,
// XDG_CACHE_HOME, XDG_DATA_HOME or XDG_STATE_HOME not root's own folder: HOME
// becomes root's home from the password database, those XDG variables go,
// and XAUTHORITY, when unset, keeps to the old home's .Xauthority, so that
// the display stays reachable. Returns the line that says which home is
// used, or an empty string when nothing changed. Call it first, before any
// library reads the environment.
std::string UseRootsOwnHome();

}  // namespace platform
