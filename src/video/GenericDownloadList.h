#pragma once

#include "src/video/IDownloadList.h"

namespace NuvUtils::Video {

// A download list read from the download list document.
class GenericDownloadList : public IDownloadList {
  public:
    GenericDownloadList() = default;
    GenericDownloadList(const GenericDownloadList&) = default;

    std::vector<std::string> getFileNames() override { return fileNames; }
    std::vector<int64_t> getFileSizez() override { return fileSizeInBytes; }
    // Replaces both lists; throws FormatError for a malformed document (nothing changes).
    void parse(const std::string& json) override;

    std::vector<std::string> fileNames;
    std::vector<int64_t> fileSizeInBytes;
};

}  // namespace NuvUtils::Video
