#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace NuvUtils::Video {

// The download list document: a JSON object with members "file0", "file1", ... in order, each
// an object with "name" (the file name) and "size" (its size in bytes as decimal text);
// reading stops at the first missing number.
struct DownloadListDocument {
    std::vector<std::string> fileNames;
    std::vector<int64_t> fileSizeInBytes;

    // Throws FormatError when the text is not such a document (an entry without a name, a
    // size that is not a 64-bit decimal number, ...).
    static DownloadListDocument Parse(const std::string& json);
};

}  // namespace NuvUtils::Video
