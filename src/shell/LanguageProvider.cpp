/*
 * Keeps the language table in use in one shared slot, starting with Romanian.
 */
#include "src/shell/LanguageProvider.h"

#include "engine/core/Statics.h"
#include "src/shell/RomanianLanguageProvider.h"

namespace NuvUtils {
namespace {
struct LanguageState {
    std::shared_ptr<ILanguageTable> current = std::make_shared<RomanianLanguageProvider>();
};
LanguageState& state() {
    return engine::StaticSlot<LanguageState>::get();
}
}  // namespace

// The slot owns the table, so fetch the reference anew after a change of language.
ILanguageTable& LanguageProvider::currentLanguage() {
    return *state().current;
}

void LanguageProvider::currentLanguage(std::shared_ptr<ILanguageTable> table) {
    // Null brings Romanian back, so the getter has a table to dereference.
    state().current = table ? std::move(table) : std::make_shared<RomanianLanguageProvider>();
}

}  // namespace NuvUtils
