/*
 * Parses into a local document first, then moves both lists out, so a throwing parse leaves the
 * old ones.
 */
#include "src/video/GenericDownloadList.h"

#include "src/video/DownloadListDocument.h"

namespace NuvUtils::Video {

void GenericDownloadList::parse(const std::string& json) {
    DownloadListDocument list = DownloadListDocument::Parse(json);
    fileNames = std::move(list.fileNames);
    fileSizeInBytes = std::move(list.fileSizeInBytes);
}

}  // namespace NuvUtils::Video
