// Replacing a file whole, so that it is always either the old file or the
// complete new one: the new contents go to a temporary file beside it,
// flushed to the disk and renamed over it only when complete. The saves of
// one folder, in this process or another, take turns by a lock on the folder,
// so the temporary file a save finds there is one a stopped save left behind:
// it is removed, never followed.
#pragma once
#include <cstdio>
#include <functional>
#include <string>

namespace pc {

// The file a replacement writes: a symbolic link is followed to the file it
// names, so that the link stays and its target gets the new contents.
std::string replacement_target(const std::string& path);
// The temporary file of a replacement of `target`: "NAME.tmp" beside it.
std::string temporary_of(const std::string& target);

// While another save holds the folder's lock, a replacement waits for it,
// keeping the window shown and answering, up to FOLDER_WAIT_SECONDS; a wait
// that lasts FOLDER_WAIT_TOLD_SECONDS calls `waiting` once (the program tells
// the user what it waits for). A replacement that waited in vain fails with
// errno EWOULDBLOCK, which no other failure of a replacement gives. A folder
// that cannot be locked (a file system without locks) is written unlocked.
constexpr double FOLDER_WAIT_SECONDS = 10.0;
constexpr double FOLDER_WAIT_TOLD_SECONDS = 1.0;
using FolderWaitHook = std::function<void()>;

// Writes the file at `path` (see replacement_target) with `write`, which
// gets the open temporary file and returns false when it could not write.
// The new file keeps the old one's permissions, or has the usual ones of a
// new file. Something there that is not a regular file is not replaced.
// Returns false, with errno set, when the old file stays as it was. A write
// past the file size limit fails as a full disk does, without a signal.
bool replace_file(const std::string& path, const std::function<bool(std::FILE*)>& write,
                  const FolderWaitHook& waiting = {});
bool replace_file(const std::string& path, const void* bytes, size_t size);

// Whether a new file can be made beside the old one: the temporary file is
// made and removed, under the folder's lock (the old file is never touched).
// False, with errno set, when it cannot.
bool can_replace_file(const std::string& path, const FolderWaitHook& waiting = {});

}  // namespace pc
