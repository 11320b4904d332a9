#include "src/data/ProductFileNames.h"

#include "engine/core/Statics.h"

namespace NuvUtils::Data {
namespace {
struct Sources {
    ProductFileNames::Source saveFileFolder;
    ProductFileNames::Source settingsFile;
};
std::string read(const ProductFileNames::Source& source) {
    return source ? source() : std::string(ProductFileNames::UNDEFINED);
}
}  // namespace

void ProductFileNames::provide(Source saveFileFolder, Source settingsFile) {
    Sources& sources = engine::StaticSlot<Sources>::get();
    sources.saveFileFolder = std::move(saveFileFolder);
    sources.settingsFile = std::move(settingsFile);
}

std::string ProductFileNames::SaveFileFolderName() {
    return read(engine::StaticSlot<Sources>::get().saveFileFolder);
}

std::string ProductFileNames::SettingsFileName() {
    return read(engine::StaticSlot<Sources>::get().settingsFile);
}

}  // namespace NuvUtils::Data
