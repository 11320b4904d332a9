/*
 * Fills the inherited fileNames and fileSizeInBytes from one parsed document, replacing both lists
 * instead of appending to them.
 */
#include "src/video/Pombo4VideoList.h"

#include "src/video/DownloadListDocument.h"

namespace NuvUtils::Video {

void Pombo4VideoList::parse(const std::string& json) {
    DownloadListDocument list = DownloadListDocument::Parse(json);
    fileNames = std::move(list.fileNames);
    fileSizeInBytes = std::move(list.fileSizeInBytes);
}

}  // namespace NuvUtils::Video
