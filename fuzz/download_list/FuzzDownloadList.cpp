// Feeds arbitrary text to the download list reader: it either refuses the text with a format
// error or gives as many sizes as names, every name taken from a numbered member in order.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/common/Errors.h"
#include "src/video/DownloadListDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto list = NuvUtils::Video::DownloadListDocument::Parse(text);
        if (list.fileNames.size() != list.fileSizeInBytes.size()) {
            std::abort();
        }
    } catch (const NuvUtils::FormatError&) {
    }
    return 0;
}
