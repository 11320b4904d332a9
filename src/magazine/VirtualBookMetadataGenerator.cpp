/*
 * Names an area by its page and position: left page 12, right side and index 1 give 13 and 2, so
 * "13_2".
 */
#include "src/magazine/VirtualBookMetadataGenerator.h"

#include "src/magazine/DrawnArea.h"

namespace NuvUtils::Interface {

std::string VirtualBookMetadataGenerator::Generate(const DrawnArea& area, int leftPageNumber,
                                                   int indexOnPage) {
    int page = leftPageNumber + (area.Side() == DrawAreaSide::Right ? 1 : 0);
    return std::to_string(page) + "_" + std::to_string(indexOnPage + 1);
}

}  // namespace NuvUtils::Interface
