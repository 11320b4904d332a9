/*
 * Turns single JSON values into the C++ values that component fields hold, checking kind and range
 * before each conversion. A mismatch goes to the load context's fail with a shortened copy of the
 * offending value; the code after such a call relies on it not returning. Vectors, colours and
 * rectangles are built from component, which in turn uses readNumber, and enumerations take their
 * names from the component registry. References are handled in two steps: referenceText parses the
 * path and type name, and referencedObject later looks the object up.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>

namespace engine::detail {

namespace {
constexpr size_t kShortText = 80;
}

std::string shortText(const SceneJson& j) {
    // With replace, invalid UTF-8 in a string does not make dump throw while an error message is
    // being put together.
    std::string text = j.dump(-1, ' ', false, SceneJson::error_handler_t::replace);
    if (text.size() > kShortText) {
        // Longer text keeps its first 77 bytes plus three dots, 80 in all.
        text = text.substr(0, kShortText - 3) + "...";
    }
    return text;
}

bool readBool(const SceneJson& j, LoadContext& ctx) {
    if (!j.is_boolean()) {
        ctx.fail("expected true or false, found " + shortText(j));
    }
    return j.get<bool>();
}

int readEnum(const SceneJson& j, std::type_index type, LoadContext& ctx) {
    // A number is taken as it is once it fits an int, without checking that the enumeration has a
    // name for it.
    if (j.is_number_integer()) {
        return static_cast<int>(
            readSigned(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ctx));
    }
    if (!j.is_string()) {
        ctx.fail("expected a number or a name, found " + shortText(j));
    }
    const auto* names = enumNames(type);
    // Without a name table the iterator is only a placeholder, so the test below must look at
    // names first.
    auto it = names ? names->find(j.get<std::string>()) : decltype(names->end()){};
    if (!names || it == names->end()) {
        ctx.fail("unknown value " + shortText(j));
    }
    return it->second;
}

std::int64_t readSigned(const SceneJson& j, std::int64_t min, std::int64_t max, LoadContext& ctx) {
    if (!j.is_number_integer()) {
        ctx.fail("expected a whole number, found " + shortText(j));
    }
    // Parsed non-negative numbers are stored as unsigned and compared as such, so a value above
    // the int64 range cannot wrap to a negative and pass. With a range of -128 to 127, 200 fails
    // in the first branch and -129 in the second.
    bool fits = j.is_number_unsigned()
                    ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)
                    : j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    if (!fits) {
        ctx.fail("the number " + shortText(j) + " is out of range");
    }
    return j.get<std::int64_t>();
}

std::uint64_t readUnsigned(const SceneJson& j, std::uint64_t max, LoadContext& ctx) {
    if (!j.is_number_integer()) {
        ctx.fail("expected a whole number, found " + shortText(j));
    }
    // A parsed negative number is stored as signed, so the first test turns it away before it
    // could convert to a huge unsigned value.
    if (!j.is_number_unsigned() || j.get<std::uint64_t>() > max) {
        ctx.fail("the number " + shortText(j) + " is out of range");
    }
    return j.get<std::uint64_t>();
}

double readNumber(const SceneJson& j, double limit, LoadContext& ctx) {
    if (!j.is_number()) {
        ctx.fail("expected a number, found " + shortText(j));
    }
    double v = j.get<double>();
    // NaN and infinity fail here whatever the limit; callers that narrow to float pass the largest
    // float, so their cast cannot overflow.
    if (!std::isfinite(v) || std::fabs(v) > limit) {
        ctx.fail("the number " + shortText(j) + " is out of range");
    }
    return v;
}

std::string readText(const SceneJson& j, LoadContext& ctx) {
    if (!j.is_string()) {
        ctx.fail("expected a text, found " + shortText(j));
    }
    return j.get<std::string>();
}

// Reads one part by position from an array or by key from an object. A missing part gives the
// fallback, and extra elements or keys are ignored: [1, 2] read as a Vector3 gives (1, 2, 0).
float component(const SceneJson& j, const char* key, size_t index, LoadContext& ctx,
                float fallback) {
    constexpr double limit = std::numeric_limits<float>::max();
    if (j.is_array()) {
        return index < j.size() ? static_cast<float>(readNumber(j[index], limit, ctx)) : fallback;
    }
    if (j.is_object()) {
        return j.contains(key) ? static_cast<float>(readNumber(j[key], limit, ctx)) : fallback;
    }
    ctx.fail("expected an array or object, found " + shortText(j));
}

Vector2 readVector2(const SceneJson& j, LoadContext& ctx) {
    return {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0)};
}

Vector3 readVector3(const SceneJson& j, LoadContext& ctx) {
    return {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0),
            component(j, "z", 2, ctx, 0)};
}

// Missing channels default to 1 rather than 0, so {"r": 0.5} gives (0.5, 1, 1, 1), which is
// opaque.
Color readColor(const SceneJson& j, LoadContext& ctx) {
    return {component(j, "r", 0, ctx, 1), component(j, "g", 1, ctx, 1),
            component(j, "b", 2, ctx, 1), component(j, "a", 3, ctx, 1)};
}

Rect readRect(const SceneJson& j, LoadContext& ctx) {
    return {component(j, "x", 0, ctx, 0), component(j, "y", 1, ctx, 0),
            component(j, "width", 2, ctx, 0), component(j, "height", 3, ctx, 0)};
}

void requireArray(const SceneJson& j, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.fail("expected an array, found " + shortText(j));
    }
}

std::string resourcePath(const SceneJson& j, const char* key, LoadContext& ctx) {
    // The order matters: indexing a const JSON object with a key it lacks is undefined, so
    // contains has to come first.
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) {
        ctx.fail(std::string("expected {\"") + key + "\": \"path\"}, found " + shortText(j));
    }
    return j[key].get<std::string>();
}

std::shared_ptr<void> loadResource(std::type_index type, const std::string& path,
                                   LoadContext& ctx) {
    auto loaded = Resources::loadAny(type, path, true);
    if (!loaded) {
        ctx.fail("resource '" + path + "' could not be loaded");
    }
    return loaded;
}

ReferenceText referenceText(const SceneJson& j, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        ctx.fail("expected {\"ref\": \"path\"}, found " + shortText(j));
    }
    // An empty type name stands for a reference that names no component; failMissingComponent then
    // speaks of the field's own type.
    ReferenceText ref{j["ref"].get<std::string>(), ""};
    if (j.contains("component")) {
        if (!j["component"].is_string()) {
            ctx.fail("a reference's \"component\" must be a type name, found " +
                     shortText(j["component"]));
        }
        ref.typeName = j["component"].get<std::string>();
    }
    // Stray keys are refused, so a misspelt "component" is reported instead of being silently
    // dropped.
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "ref" && it.key() != "component") {
            ctx.fail("unknown key '" + it.key() + "' in a reference");
        }
    }
    return ref;
}

// The lookup needs the target object to exist already. A missing one fails here, so callers get a
// reference and need no null check.
GameObject& referencedObject(const ReferenceText& ref, const LoadContext& at) {
    GameObject* go = at.findObject(ref.path);
    if (!go) {
        at.fail("reference to missing object '" + ref.path + "'");
    }
    return *go;
}

void failMissingComponent(const ReferenceText& ref, const LoadContext& at) {
    at.fail("object '" + ref.path + "' has no component " +
            (ref.typeName.empty() ? std::string("of the field's type") : ref.typeName));
}

}  // namespace engine::detail
