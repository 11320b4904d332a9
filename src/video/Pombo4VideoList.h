#pragma once

#include "src/video/GenericDownloadList.h"

namespace NuvUtils::Video {

// The product's own download list: the same document and lists as GenericDownloadList.
class Pombo4VideoList : public GenericDownloadList {
  public:
    Pombo4VideoList() = default;
    Pombo4VideoList(const Pombo4VideoList&) = default;
};

}  // namespace NuvUtils::Video
