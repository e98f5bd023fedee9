#pragma once

#include <string>
#include <string_view>

namespace azelo {

// Writes bytes to path whole or not at all: a temporary file beside the target is
// written, flushed to disk and renamed over the target. On failure the target is
// left as it was, the temporary file is removed and error (when given) receives
// the system's reason. A new file gets the permissions of the user's umask; an
// existing file keeps its permissions.
bool WriteFileAtomically(const std::string& path, std::string_view bytes,
                         std::string* error = nullptr);

}  // namespace azelo
