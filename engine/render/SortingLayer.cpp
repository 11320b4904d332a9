/*
 * Keeps the drawing layers in one shared table and answers lookups by name or id with linear scans
 * of it. setLayers rebuilds the ordered list but keeps the map from names to ids, so an id
 * survives a change of list. A counter held outside the table moves on with each rebuild, which
 * tells holders of derived facts to read them again.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <atomic>
#include <map>

#include "engine/core/Statics.h"

namespace engine {
namespace {
constexpr const char* kDefault = "Default";

// Outlives the table: a table made again after a reset must not pass for the old one.
std::atomic<std::uint64_t> listChanged{1};

struct LayerTable {
    LayerTable() { listChanged.fetch_add(1, std::memory_order_relaxed); }

    std::vector<SortingLayer> ordered{{0, kDefault, 0}};
    // Entries are not removed when a layer leaves the list: a name that comes back gets its old
    // id, and no other name takes that id meanwhile.
    std::map<std::string, int> idOfName{{kDefault, 0}};
    int nextId = 1;

    // The pointer leads into `ordered`, so it is good only until the list is next changed.
    const SortingLayer* byName(const std::string& name) const {
        for (const auto& l : ordered) {
            if (l.name == name) {
                return &l;
            }
        }
        return nullptr;
    }
    const SortingLayer* byId(int id) const {
        for (const auto& l : ordered) {
            if (l.id == id) {
                return &l;
            }
        }
        return nullptr;
    }
};
LayerTable& table() {
    return StaticSlot<LayerTable>::get();
}
}  // namespace

void SortingLayer::setLayers(std::vector<std::string> names) {
    auto& t = table();
    // The value getters dereference the Default entry without a check, so the list must contain
    // it.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) {
        names.insert(names.begin(), kDefault);
    }
    t.ordered.clear();
    for (const auto& name : names) {
        if (t.byName(name)) {
            continue;  // a repeated name keeps its first place
        }
        // On a new table, {"Back", "Default", "Front"} gives Back id 1 and value 0, Default id 0
        // and value 1, Front id 2 and value 2.
        auto [it, added] = t.idOfName.try_emplace(name, t.nextId);
        if (added) {
            ++t.nextId;
        }
        t.ordered.push_back({it->second, name, static_cast<int>(t.ordered.size())});
    }
    listChanged.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t SortingLayer::generation() {
    return listChanged.load(std::memory_order_relaxed);
}

std::vector<SortingLayer> SortingLayer::layers() {
    return table().ordered;
}

int SortingLayer::NameToID(const std::string& name) {
    const SortingLayer* l = table().byName(name);
    // A result of 0 does not tell Default from an unknown name; Exists does.
    return l ? l->id : 0;
}

std::string SortingLayer::IDToName(int id) {
    const SortingLayer* l = table().byId(id);
    return l ? l->name : std::string();
}

bool SortingLayer::IsValid(int id) {
    return table().byId(id) != nullptr;
}

bool SortingLayer::Exists(const std::string& name) {
    return table().byName(name) != nullptr;
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const SortingLayer* l = table().byName(name);
    return l ? l->value : table().byName(kDefault)->value;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const SortingLayer* l = table().byId(id);
    return l ? l->value : table().byName(kDefault)->value;
}

}  // namespace engine
