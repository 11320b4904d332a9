#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/scene/LoadContext.h"

// Reading scene-file values into C++ fields. A field may hold a number, text, boolean,
// vector, colour, an asset ({"asset": "sprites/fox"}), a reference to an object or component
// of the same file ({"ref": "Canvas/Dialog", "component": "MessageBox"}), a prefab
// ({"prefab": "prefabs/LoadingScreen"}), an array of these, an optional one (null for none) or
// a registered record.

namespace engine {

class Prefab;

namespace detail {
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsShared : std::false_type {};
template <typename T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Finds a component by registered type name on an object (implemented by the registry).
Component* findComponentByTypeName(GameObject& go, const std::string& typeName);
// Reads a registered record of dynamic type `type` into `target`.
void readRecord(std::type_index type, void* target, const nlohmann::json& j, LoadContext& ctx);
bool hasRecord(std::type_index type);
// Names of enumeration values registered for a type, if any.
const std::map<std::string, int>* enumNames(std::type_index type);
}  // namespace detail

template <typename F>
void ReadField(const nlohmann::json& j, F& out, LoadContext& ctx);

namespace detail {
inline float number(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.fail("expected a number, found " + j.dump());
    }
    return j.get<float>();
}
inline float component(const nlohmann::json& j, const char* key, size_t index, LoadContext& ctx,
                       float fallback) {
    if (j.is_array()) {
        return index < j.size() ? number(j[index], ctx) : fallback;
    }
    if (j.is_object()) {
        return j.contains(key) ? number(j[key], ctx) : fallback;
    }
    ctx.fail("expected an array or object, found " + j.dump());
}
}  // namespace detail

template <typename F>
void ReadField(const nlohmann::json& j, F& out, LoadContext& ctx) {
    using namespace detail;
    if constexpr (std::is_same_v<F, bool>) {
        if (!j.is_boolean()) {
            ctx.fail("expected true or false, found " + j.dump());
        }
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<F>) {
        if (j.is_number_integer()) {
            out = static_cast<F>(j.get<int>());
        } else if (j.is_string()) {
            const auto* names = enumNames(typeid(F));
            auto it = names ? names->find(j.get<std::string>()) : decltype(names->end()){};
            if (!names || it == names->end()) {
                ctx.fail("unknown value " + j.dump());
            }
            out = static_cast<F>(it->second);
        } else {
            ctx.fail("expected a number or a name, found " + j.dump());
        }
    } else if constexpr (std::is_integral_v<F>) {
        if (!j.is_number_integer()) {
            ctx.fail("expected a whole number, found " + j.dump());
        }
        out = j.get<F>();
    } else if constexpr (std::is_floating_point_v<F>) {
        out = static_cast<F>(number(j, ctx));
    } else if constexpr (std::is_same_v<F, std::string>) {
        if (!j.is_string()) {
            ctx.fail("expected a text, found " + j.dump());
        }
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<F, Vector2>) {
        out = {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0)};
    } else if constexpr (std::is_same_v<F, Vector3>) {
        out = {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0),
               component(j, "z", 2, ctx, 0)};
    } else if constexpr (std::is_same_v<F, Color>) {
        out = {component(j, "r", 0, ctx, 1), component(j, "g", 1, ctx, 1),
               component(j, "b", 2, ctx, 1), component(j, "a", 3, ctx, 1)};
    } else if constexpr (std::is_same_v<F, Rect>) {
        out = {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0),
               component(j, "width", 2, ctx, 0), component(j, "height", 3, ctx, 0)};
    } else if constexpr (IsVector<F>::value) {
        if (!j.is_array()) {
            ctx.fail("expected an array, found " + j.dump());
        }
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if constexpr (std::is_same_v<F, std::vector<bool>>) {
                bool element = false;  // the packed vector hands out no references
                ReadField(j[i], element, ctx);
                out[i] = element;
            } else {
                ReadField(j[i], out[i], ctx);
            }
        }
    } else if constexpr (IsOptional<F>::value) {
        // null leaves the field without a value.
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename F::value_type value{};
        ReadField(j, value, ctx);
        out = std::move(value);
    } else if constexpr (IsShared<F>::value) {
        using T = std::remove_cv_t<typename F::element_type>;
        const char* key = std::is_same_v<T, Prefab> ? "prefab" : "asset";
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_object() || !j.contains(key) || !j[key].is_string()) {
            ctx.fail(std::string("expected {\"") + key + "\": \"path\"}, found " + j.dump());
        }
        std::string path = j[key].get<std::string>();
        out = Resources::Load<T>(path);
        if (!out) {
            ctx.fail("resource '" + path + "' could not be loaded");
        }
    } else if constexpr (IsRef<F>::value) {
        using T = std::remove_cv_t<typename std::pointer_traits<decltype(out.get())>::element_type>;
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            ctx.fail("expected {\"ref\": \"path\"}, found " + j.dump());
        }
        std::string path = j["ref"].get<std::string>();
        std::string typeName = j.value("component", "");
        LoadContext where = ctx;  // for messages once the tree exists
        where.deferred.clear();
        where.roots.clear();
        F* target = &out;
        ctx.deferred.push_back([target, path, typeName, where, &ctx]() mutable {
            where.roots = ctx.roots;
            GameObject* go = ctx.findObject(path);
            if (!go) {
                where.fail("reference to missing object '" + path + "'");
            }
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = Ref<T>(go);
            } else {
                T* found = nullptr;
                if (!typeName.empty()) {
                    found = dynamic_cast<T*>(findComponentByTypeName(*go, typeName));
                } else {
                    found = go->GetComponent<T>();
                }
                if (!found) {
                    where.fail("object '" + path + "' has no component " +
                               (typeName.empty() ? std::string("of the field's type") : typeName));
                }
                *target = Ref<T>(found);
            }
        });
    } else if constexpr (std::is_class_v<F>) {
        if (!hasRecord(typeid(F))) {
            ctx.fail("field type is not registered as a record");
        }
        readRecord(typeid(F), &out, j, ctx);
    } else {
        static_assert(sizeof(F) == 0, "unsupported scene field type");
    }
}

}  // namespace engine
