/*
 * Turns metadata text into a list of areas, checking the kind of each value it reads. Parse
 * handles the document and its list, then readArea and readRect descend into each entry through
 * the helpers member and number. Absent values fall back to defaults, while wrong kinds throw
 * FormatError and end the whole read, so no partial list is returned.
 */
#include "src/magazine/VirtualRevistAreas.h"

#include <nlohmann/json.hpp>

#include "src/common/Errors.h"

namespace NuvUtils::Interface {

namespace {

using nlohmann::json;

// A missing key gives 0, but an explicit null throws, because null is not a number.
float number(const json& object, const char* key) {
    if (!object.contains(key)) {
        return 0;
    }
    const json& value = object.at(key);
    if (!value.is_number()) {
        throw FormatError(std::string("Area metadata: \"") + key + "\" is not a number");
    }
    return value.get<float>();
}

// Here null counts as absent, unlike in number. The result points into the given object and is
// valid only while that object lives.
const json* member(const json& object, const char* key, json::value_t kind) {
    if (!object.is_object() || !object.contains(key) || object.at(key).is_null()) {
        return nullptr;
    }
    const json& value = object.at(key);
    if (value.type() != kind) {
        throw FormatError(std::string("Area metadata: \"") + key + "\" has the wrong kind");
    }
    return &value;
}

AreaRect readRect(const json& rect) {
    engine::Vector3 position{};
    if (const json* stored = member(rect, "position", json::value_t::object)) {
        position = {number(*stored, "x"), number(*stored, "y"), number(*stored, "z")};
    }
    return AreaRect(number(rect, "x"), number(rect, "y"), number(rect, "width"),
                    number(rect, "height"), position);
}

// An area without "Rect" gets a zero rectangle, and one without "Metadata" an empty name.
VirtualRevistArea readArea(const json& area) {
    if (!area.is_object()) {
        throw FormatError("Area metadata: an area is not an object");
    }
    AreaRect rect;
    if (const json* stored = member(area, "Rect", json::value_t::object)) {
        rect = readRect(*stored);
    }
    std::string metadata;
    if (const json* name = member(area, "Metadata", json::value_t::string)) {
        metadata = name->get<std::string>();
    }
    return VirtualRevistArea(rect, std::move(metadata));
}

}  // namespace

std::optional<VirtualRevistAreas> VirtualRevistAreas::Parse(const std::string& text) {
    json document;
    // Library exceptions become FormatError, so callers handle one error type.
    try {
        document = json::parse(text);
    } catch (const json::exception& error) {
        // Syntax errors and numbers beyond a double's range alike.
        throw FormatError(error.what());
    }
    // Tested before the object check, which would otherwise reject null as an error.
    if (document.is_null()) {
        return std::nullopt;
    }
    if (!document.is_object()) {
        throw FormatError("Area metadata: the document is not an object");
    }
    std::vector<VirtualRevistArea> areas;
    // A missing list yields an empty collection, which callers can tell from the nullopt of a null
    // document.
    if (const json* list = member(document, "Areas", json::value_t::array)) {
        for (const json& area : *list) {
            areas.push_back(readArea(area));
        }
    }
    return VirtualRevistAreas(std::move(areas));
}

}  // namespace NuvUtils::Interface
