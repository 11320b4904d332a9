/*
 * Holds the process-wide tables that lead from a component's name, or a record's or enumeration's
 * C++ type, to what reads it from scene JSON. The slot functions create an entry on first use and
 * hand it out for filling, while the find functions only look and give null for something
 * unregistered. Nothing here locks, so registration must not overlap with lookups on another
 * thread.
 */
#include "engine/scene/ComponentRegistry.h"

#include "engine/core/Transform.h"

namespace engine {
namespace {
struct Tables {
    std::map<std::string, ComponentType> components;
    std::map<std::type_index, RecordType> records;
    std::map<std::type_index, std::map<std::string, int>> enums;
};
Tables& tables() {
    // Built on first use, so registrations run from other files' static initialisers find the
    // tables ready.
    static Tables t;
    return t;
}
}  // namespace

// A map entry keeps its address when others are added, so the reference to its fields that
// TypeFields holds stays valid.
ComponentType& ComponentRegistry::slot(const std::string& name) {
    ComponentType& entry = tables().components[name];
    entry.name = name;
    return entry;
}

RecordType& ComponentRegistry::recordSlot(std::type_index type, const std::string& name) {
    RecordType& entry = tables().records[type];
    entry.name = name;
    return entry;
}

std::map<std::string, int>& ComponentRegistry::enumSlot(std::type_index type) {
    return tables().enums[type];
}

const ComponentType* ComponentRegistry::find(const std::string& name) {
    auto it = tables().components.find(name);
    return it == tables().components.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index type) {
    // The table is keyed by name, so finding a type means a scan; a type registered under two
    // names gives the first in name order.
    for (const auto& [name, entry] : tables().components) {
        if (entry.type == type) {
            return &entry;
        }
    }
    return nullptr;
}

const RecordType* ComponentRegistry::findRecord(std::type_index type) {
    auto it = tables().records.find(type);
    return it == tables().records.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> out;
    for (const auto& [name, entry] : tables().components) {
        out.push_back(name);
    }
    return out;
}

namespace detail {
Component* findComponentByTypeName(GameObject& go, const std::string& typeName) {
    const ComponentType* entry = ComponentRegistry::find(typeName);
    if (!entry) {
        return nullptr;
    }
    for (const auto& c : go.components()) {
        const Component& component = *c;
        // typeid on the reference gives the object's dynamic type, so a component of a derived
        // class does not match.
        if (std::type_index(typeid(component)) == entry->type) {
            return c.get();
        }
    }
    return nullptr;
}

bool hasRecord(std::type_index type) {
    return ComponentRegistry::findRecord(type) != nullptr;
}

// The type must be registered, which hasRecord tells. Fields that the JSON leaves out keep the
// values the target already has.
void readRecord(std::type_index type, void* target, const SceneJson& j, LoadContext& ctx) {
    const RecordType* record = ComponentRegistry::findRecord(type);
    if (!j.is_object()) {
        ctx.fail("expected an object for record " + record->name + ", found " + shortText(j));
    }
    std::string outerField = ctx.field;
    for (auto it = j.begin(); it != j.end(); ++it) {
        auto f = record->fields.find(it.key());
        if (f == record->fields.end()) {
            ctx.fail("unknown field '" + it.key() + "' of record " + record->name);
        }
        // The path grows with the nesting: hp inside stats becomes stats.hp, and the outer path is
        // put back after the loop.
        ctx.field = outerField + "." + it.key();
        f->second(target, it.value(), ctx);
    }
    ctx.field = outerField;
}

const std::map<std::string, int>* enumNames(std::type_index type) {
    auto& enums = tables().enums;
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second;
}
}  // namespace detail

}  // namespace engine
