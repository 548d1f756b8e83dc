#pragma once
// Files the program owns: where they live, reading them without being hung or flooded
// by an odd file in their place, and replacing them without ever leaving a torn file.

#include <cstdint>
#include <functional>
#include <optional>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The user's configuration folder for Sorvanta: $XDG_CONFIG_HOME/sorvanta, or
// ~/.config/sorvanta (the same folder Qt's application configuration location names).
std::string ConfigDirectory();

// Our own files are a few hundred bytes; anything above this bound is not one of them.
inline constexpr std::size_t kSmallFileLimit = 64 * 1024;

struct SmallFile {
  enum State { Read, Missing, Unreadable } state = Missing;
  std::string text;    // the bytes, when Read
  std::string reason;  // why it was not read, in the user's words ("Permission denied")
};
// Reads a regular file of at most limit bytes. Opens without blocking (a named pipe in
// its place must not hang the start) and checks the kind of file after opening. A
// folder, pipe, device, a link to nowhere or a file above the limit is Unreadable with
// its reason; Missing only when nothing at all is at the path.
SmallFile ReadSmallFile(const std::string& path, std::size_t limit = kSmallFileLimit);

// The file a path ends at once its symbolic links are followed (the path itself when it
// is no link). The last link's target need not exist.
std::string ResolveLinks(const std::string& path);

// Writes the bytes to an unnamed temporary file in the target's folder, flushes it to
// disk and puts it in place of the target in one rename: a crash leaves the old file or
// the new one. A symbolic link is kept and its target replaced. Refuses to write over
// anything but a regular file. Creates missing folders.
// The file is the user's alone (0600): for the settings and the own-city file.
bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string* error);
// The same for a document the user may share (a report, an export): a file written over
// keeps its mode, a new one gets the user's umask (0644 under the usual 022).
bool WriteDocumentAtomically(const std::string& path, const std::string& bytes, std::string* error);

// Takes the next bytes of a document being written; false when they could not be written.
using ByteSink = std::function<bool(std::string_view bytes)>;
// WriteDocumentAtomically for a document too large to hold whole: produce writes it in
// pieces into the sink it is given and returns true when it is complete. The target is
// replaced only then, and only when every piece reached the disk; otherwise it is left as
// it was and nothing of the new document remains. An exception from produce does the
// same and passes on.
bool WriteDocumentStreamed(const std::string& path, const std::function<bool(const ByteSink&)>& produce,
                           std::string* error);

// The bytes free to the user on the disk that holds path, or of the nearest folder above
// it that exists (path need not exist yet); nothing when even that cannot be asked.
std::optional<std::uintmax_t> FreeBytes(const std::string& path);

// Keeps what is at path as "<file>.bak" before a rewrite replaces it: a regular file (or
// a link's regular target) by a second name for the same bytes, anything else (a folder,
// a pipe, a link to a device) by moving it aside. True when there is nothing to keep.
bool KeepBackup(const std::string& path, std::string* error);

// Removes the temporary files a killed writer of path may have left: exactly the names
// ".<file>.tmp-XXXXXX" (six letters or digits) in path's own folder (never beside a
// link's target, which may be anyone's folder), regular files of this user that are
// older than kStaleTemporarySeconds (a writer still at work is left alone). Returns how
// many were removed.
inline constexpr int kStaleTemporarySeconds = 10 * 60;
int RemoveStaleTemporaries(const std::string& path);

}  // namespace platform
