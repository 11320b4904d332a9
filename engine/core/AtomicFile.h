#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file atomically: the bytes go to a temporary file in the same folder, are flushed
// to disk, and the temporary file is renamed over the target. A crash at any moment leaves
// either the old or the new content. Returns false and sets `error` on failure.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

// Removes what interrupted replaces of `path` left behind: its temporary files
// ("<name>.tmp<pid>_<n>" beside it) whose writing process is no longer running, or that are
// older than any write takes. Replaces call it first; readers may call it before reading.
void RemoveStaleTemporaries(const std::string& path);

// Reads a whole file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& out);

}  // namespace engine
