/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "tests/engine/net/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace nettest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nuv-net-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so afterwards the string holds the real
    // folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace nettest
