#pragma once

namespace NuvUtils::GameUtil {

// Makes the toolkit's components and records known to scene and prefab files. Idempotent;
// called once at start-up (and by tests that load scene files).
void RegisterGameUtilComponents();

}  // namespace NuvUtils::GameUtil
