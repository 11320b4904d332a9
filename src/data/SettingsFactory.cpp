/*
 * Keeps one unowned pointer to the settings store in a static slot. The store must outlive its
 * registration, so it has to call Forget before it is destroyed.
 */
#include "src/data/SettingsFactory.h"

#include "engine/core/Statics.h"
#include "src/common/Errors.h"
#include "src/shell/ShellSettings.h"

namespace NuvUtils::Data {
namespace {
struct Reference {
    ISettings* currentSettings = nullptr;
};
Reference& reference() {
    return engine::StaticSlot<Reference>::get();
}
}  // namespace

ISettings* SettingsFactory::Settings() {
    // Checking exists first keeps a mere lookup from creating the slot.
    return engine::StaticSlot<Reference>::exists() ? reference().currentSettings : nullptr;
}

void SettingsFactory::SetSettingsReference(ISettings& settings) {
    if (reference().currentSettings) {
        throw InvalidOperationError("Settings reference already set!");
    }
    reference().currentSettings = &settings;
    // The shell reads this flag without depending on persistence.
    ShellSettings::provideOfflineVideoStorage([] {
        // Looked up on each call, so after Forget the shell gets false instead of using a stale
        // pointer.
        ISettings* current = SettingsFactory::Settings();
        return current ? current->OfflineVideoStorage() : false;
    });
}

void SettingsFactory::Forget(const ISettings* settings) {
    // The comparison keeps a store that was never registered from clearing another's reference.
    if (engine::StaticSlot<Reference>::exists() && reference().currentSettings == settings) {
        reference().currentSettings = nullptr;
    }
}

}  // namespace NuvUtils::Data
