#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace NuvUtils::Video {

// A list of downloadable files with their sizes, read from a download list document.
class IDownloadList : public engine::Component {
  public:
    IDownloadList() = default;
    IDownloadList(const IDownloadList&) = default;

    virtual std::vector<std::string> getFileNames() = 0;
    virtual std::vector<int64_t> getFileSizez() = 0;
    // Reads the list from the document's JSON text.
    virtual void parse(const std::string& json) = 0;
};

}  // namespace NuvUtils::Video
