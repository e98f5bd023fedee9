#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace azelo {

// Writes bytes to path whole or not at all: a temporary file beside the target is
// written, flushed to disk, read back through its own descriptor and only then
// renamed over the target. On failure the target is left as it was, the temporary
// file is removed and error (when given) receives the system's reason, or "the
// saved file does not read back as written". A later save of the same file, by
// this process or another, that lands after this one's rename is no failure of it.
// - Only a regular file is replaced. A FIFO, a device or a socket is refused with
//   the reason "not a regular file", a folder with "Is a directory", a loop of
//   symbolic links with "Too many levels of symbolic links".
// - A target the user may not write (a read-only file) is refused with the reason
//   "Permission denied", as the system would refuse writing it in place.
// - A symbolic link is followed: the file it points to is replaced (its temporary
//   file goes beside that file) and the link stays a link.
// - The temporary file is made without a name where the file system allows it and
//   gets one (".azelo-<key of the target's name>-<its inode>-<random>", at most 41
//   bytes, so that every legal name can be saved) only for the final rename. It is
//   locked while the save runs. A temporary that an interrupted save left is
//   removed by the next save of the same file; nothing else is: not a file that
//   only looks like one, not the temporary of a save running at the same time.
//   Two saves of one file at once both succeed; the later rename wins.
// A new file gets the permissions of the user's umask and the saver's owner. An
// existing file keeps its permissions, its owner and its group. Where the saver
// may not give the new file that owner or group (another user's file, or a group
// the saver is not in, saved without privilege), the save is refused with the
// reason "the file belongs to another user, and saving would make it yours" or
// "the file belongs to a group you are not in, and saving would change its group":
// the file is never silently taken from its owner.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// The file a save of path replaces: path with its symbolic links followed, also
// a link to a file that does not exist yet. path itself when it is no link.
std::string SaveTargetOf(const std::string& path);

// Test seam. When set, the hook is called with the temporary file's name once that
// file is complete, before it replaces the target. Returning true ends the save
// there as a killed process would end it: the temporary file stays and the call
// returns false. An empty hook (the default) does nothing.
void SetSaveInterruptionForTesting(std::function<bool(const std::string& temporary)> hook);

// Test seam. false makes every save take the way of file systems without unnamed
// temporary files: the temporary is made under a name from the start.
void SetUnnamedTemporariesForTesting(bool allowed);

}  // namespace azelo
