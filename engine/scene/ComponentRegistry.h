#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

class Transform;

// Reads one field of a component (or record) from a scene-file value.
using FieldReader = std::function<void(void* target, const SceneJson& value, LoadContext& ctx)>;

// A component type that scene files can name: how to add it and its fields by name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(GameObject&)> create;
    // The component as a pointer to its own type, which the field readers expect.
    std::function<void*(Component&)> self;
    std::map<std::string, FieldReader> fields;
};

// A plain record type (a struct held in component fields) with its fields by name.
struct RecordType {
    std::string name;
    std::map<std::string, FieldReader> fields;
};

// Fluent registration of one type's fields.
template <typename T>
class TypeFields {
  public:
    explicit TypeFields(std::map<std::string, FieldReader>& fields) : fields_(fields) {}
    // A data member read directly.
    template <typename F>
    TypeFields& field(const std::string& name, F T::*member) {
        fields_[name] = [member](void* target, const SceneJson& j, LoadContext& ctx) {
            ReadField(j, static_cast<T*>(target)->*member, ctx);
        };
        return *this;
    }
    // A value handed to a setter (for accessor pairs). A value that holds references reaches
    // the setter once they are resolved, when every object of the file exists.
    template <typename F>
    TypeFields& property(const std::string& name, std::function<void(T&, const F&)> setter) {
        fields_[name] = [setter](void* target, const SceneJson& j, LoadContext& ctx) {
            // On the heap: the references of the value are resolved into it after this returns.
            auto value = std::make_shared<F>();
            size_t before = ctx.deferredCount();
            ReadField(j, *value, ctx);
            T& self = *static_cast<T*>(target);
            if (ctx.deferredCount() == before) {
                setter(self, *value);
                return;
            }
            ctx.defer([setter, value, &self](const LoadContext&) { setter(self, *value); });
        };
        return *this;
    }

  private:
    std::map<std::string, FieldReader>& fields_;
};

// The component types that scene and prefab files may hold. Registrations are code and
// survive resets; registering a name twice replaces the entry.
class ComponentRegistry {
  public:
    template <typename T>
    static TypeFields<T> add(const std::string& name) {
        ComponentType& entry = slot(name);
        entry.type = typeid(T);
        if constexpr (std::is_base_of_v<Transform, T>) {
            entry.create = [](GameObject& go) -> Component& {
                return go.template replaceTransformWith<T>();
            };
        } else {
            entry.create = [](GameObject& go) -> Component& { return go.AddComponent<T>(); };
        }
        entry.self = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
        return TypeFields<T>(entry.fields);
    }
    // Registers a record type for fields that hold it.
    template <typename R>
    static TypeFields<R> record(const std::string& name) {
        RecordType& entry = recordSlot(typeid(R), name);
        return TypeFields<R>(entry.fields);
    }
    // Names for the values of an enumeration read from text.
    template <typename E>
    static void enumeration(std::map<std::string, E> names) {
        std::map<std::string, int> asInts;
        for (auto& [k, v] : names) {
            asInts[k] = static_cast<int>(v);
        }
        enumSlot(typeid(E)) = std::move(asInts);
    }

    static const ComponentType* find(const std::string& name);
    static const ComponentType* find(std::type_index type);
    static const RecordType* findRecord(std::type_index type);
    static std::vector<std::string> names();

  private:
    static ComponentType& slot(const std::string& name);
    static RecordType& recordSlot(std::type_index type, const std::string& name);
    static std::map<std::string, int>& enumSlot(std::type_index type);
};

}  // namespace engine
