#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A named drawing layer. Layers are drawn in their order (`value`); within a layer renderers
// go by their sorting order. The list comes from the project settings; "Default" always exists
// (id 0) and comes first unless the list places it elsewhere.
struct SortingLayer {
    int id = 0;
    std::string name;
    int value = 0;

    // Replaces the layer list (names in drawing order). Ids stay stable for a name.
    static void setLayers(std::vector<std::string> names);
    // Changes whenever the list may have changed (set again, or forgotten with the engine's
    // state), so that facts read from it can be kept until then.
    static std::uint64_t generation();
    // Every layer in drawing order.
    static std::vector<SortingLayer> layers();
    // Id of the layer of this name; the Default layer's id (0) when there is none.
    static int NameToID(const std::string& name);
    // Name of the layer with this id; "" when there is none.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static bool Exists(const std::string& name);
    // Drawing order of a layer; that of "Default" for unknown names or ids.
    static int GetLayerValueFromName(const std::string& name);
    static int GetLayerValueFromID(int id);
};

}  // namespace engine
