#pragma once

#include "src/common/Base64.h"

namespace NuvUtils::Data {

// The save file and the secondary store use the system's one Base64.
using Base64 = Common::Base64;

}  // namespace NuvUtils::Data
