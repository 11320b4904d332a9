#pragma once

namespace NuvUtils::Interface {

// The page of a spread a drawn area lies on.
enum class DrawAreaSide : int { Left = 0, Right = 1 };

}  // namespace NuvUtils::Interface
