#pragma once

namespace NuvUtils::Common::Logging {

// Marker for classes whose output is to go through the logger registry rather than straight to
// the engine console: such a class derives from this empty type.
struct MustUseNUVLoggerAttribute {};

}  // namespace NuvUtils::Common::Logging
