#pragma once

#include <cstdint>
#include <limits>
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

// Scene and prefab documents keep their members in file order: fields are applied in the
// order they are written.
using SceneJson = nlohmann::ordered_json;

template <typename F>
void ReadField(const SceneJson& j, F& out, LoadContext& ctx);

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
void readRecord(std::type_index type, void* target, const SceneJson& j, LoadContext& ctx);
bool hasRecord(std::type_index type);
// Names of enumeration values registered for a type, if any.
const std::map<std::string, int>* enumNames(std::type_index type);

// A value as it stands in the file, cut short for messages.
std::string shortText(const SceneJson& j);

// The steps of ReadField, one a kind of value. Each fails through the context on a value of
// the wrong shape.
bool readBool(const SceneJson& j, LoadContext& ctx);
int readEnum(const SceneJson& j, std::type_index type, LoadContext& ctx);
std::int64_t readSigned(const SceneJson& j, std::int64_t min, std::int64_t max, LoadContext& ctx);
std::uint64_t readUnsigned(const SceneJson& j, std::uint64_t max, LoadContext& ctx);
double readNumber(const SceneJson& j, double limit, LoadContext& ctx);
std::string readText(const SceneJson& j, LoadContext& ctx);
// One coordinate of a vector written as an array ([x, y]) or an object ({"x": .., "y": ..}).
float component(const SceneJson& j, const char* key, size_t index, LoadContext& ctx,
                float fallback);
Vector2 readVector2(const SceneJson& j, LoadContext& ctx);
Vector3 readVector3(const SceneJson& j, LoadContext& ctx);
Color readColor(const SceneJson& j, LoadContext& ctx);
Rect readRect(const SceneJson& j, LoadContext& ctx);
void requireArray(const SceneJson& j, LoadContext& ctx);
// The path of {"asset": "..."} (or {"prefab": "..."}), then the loaded resource.
std::string resourcePath(const SceneJson& j, const char* key, LoadContext& ctx);
std::shared_ptr<void> loadResource(std::type_index type, const std::string& path, LoadContext& ctx);

// {"ref": "A/B", "component": "Type"} as read from the file.
struct ReferenceText {
    std::string path;
    std::string typeName;
};
ReferenceText referenceText(const SceneJson& j, LoadContext& ctx);
// The object a reference names, once every object exists.
GameObject& referencedObject(const ReferenceText& ref, const LoadContext& at);
[[noreturn]] void failMissingComponent(const ReferenceText& ref, const LoadContext& at);

template <typename F>
F readInteger(const SceneJson& j, LoadContext& ctx) {
    if constexpr (std::is_signed_v<F>) {
        return static_cast<F>(
            readSigned(j, std::numeric_limits<F>::min(), std::numeric_limits<F>::max(), ctx));
    } else {
        return static_cast<F>(readUnsigned(j, std::numeric_limits<F>::max(), ctx));
    }
}

template <typename V>
void readArray(const SceneJson& j, std::vector<V>& out, LoadContext& ctx) {
    requireArray(j, ctx);
    // Built aside so a bad element leaves the field as it was; moving keeps the elements
    // where they are, so references left for later still point into them.
    std::vector<V> values(j.size());
    std::string field = ctx.field;
    for (size_t i = 0; i < j.size(); ++i) {
        ctx.field = field + "[" + std::to_string(i) + "]";
        if constexpr (std::is_same_v<V, bool>) {
            bool element = false;  // the packed vector hands out no references
            ReadField(j[i], element, ctx);
            values[i] = element;
        } else {
            ReadField(j[i], values[i], ctx);
        }
    }
    ctx.field = field;
    out = std::move(values);
}

template <typename T>
void readShared(const SceneJson& j, std::shared_ptr<T>& out, LoadContext& ctx) {
    using Plain = std::remove_cv_t<T>;
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    std::string path = resourcePath(j, std::is_same_v<Plain, Prefab> ? "prefab" : "asset", ctx);
    out = std::static_pointer_cast<T>(loadResource(typeid(Plain), path, ctx));
}

// A reference is resolved once the whole file has been read, straight into `out`: the
// reader guarantees that `out` lives until then.
template <typename T>
void readReference(const SceneJson& j, Ref<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    ctx.defer([target = &out, ref = referenceText(j, ctx)](const LoadContext& at) {
        GameObject& go = referencedObject(ref, at);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, GameObject>) {
            *target = Ref<T>(&go);
        } else {
            T* found = ref.typeName.empty()
                           ? go.GetComponent<std::remove_cv_t<T>>()
                           : dynamic_cast<T*>(findComponentByTypeName(go, ref.typeName));
            if (!found) {
                failMissingComponent(ref, at);
            }
            *target = Ref<T>(found);
        }
    });
}
}  // namespace detail

template <typename F>
void ReadField(const SceneJson& j, F& out, LoadContext& ctx) {
    using namespace detail;
    if constexpr (std::is_same_v<F, bool>) {
        out = readBool(j, ctx);
    } else if constexpr (std::is_enum_v<F>) {
        out = static_cast<F>(readEnum(j, typeid(F), ctx));
    } else if constexpr (std::is_integral_v<F>) {
        out = readInteger<F>(j, ctx);
    } else if constexpr (std::is_floating_point_v<F>) {
        out = static_cast<F>(readNumber(j, std::numeric_limits<F>::max(), ctx));
    } else if constexpr (std::is_same_v<F, std::string>) {
        out = readText(j, ctx);
    } else if constexpr (std::is_same_v<F, Vector2>) {
        out = readVector2(j, ctx);
    } else if constexpr (std::is_same_v<F, Vector3>) {
        out = readVector3(j, ctx);
    } else if constexpr (std::is_same_v<F, Color>) {
        out = readColor(j, ctx);
    } else if constexpr (std::is_same_v<F, Rect>) {
        out = readRect(j, ctx);
    } else if constexpr (IsVector<F>::value) {
        readArray(j, out, ctx);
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
        readShared(j, out, ctx);
    } else if constexpr (IsRef<F>::value) {
        readReference(j, out, ctx);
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
