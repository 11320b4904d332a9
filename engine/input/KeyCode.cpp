/*
 * Translates key codes to names and back through one table indexed by the enum value. Reading a
 * name ignores case and also accepts single digits and "enter".
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {
// The order must match KeyCode exactly, since the position is the code. An entry missing at the
// end would be a null pointer, which cannot be made into the std::string both functions need.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",        "A",
    "B",           "C",
    "D",           "E",
    "F",           "G",
    "H",           "I",
    "J",           "K",
    "L",           "M",
    "N",           "O",
    "P",           "Q",
    "R",           "S",
    "T",           "U",
    "V",           "W",
    "X",           "Y",
    "Z",           "Alpha0",
    "Alpha1",      "Alpha2",
    "Alpha3",      "Alpha4",
    "Alpha5",      "Alpha6",
    "Alpha7",      "Alpha8",
    "Alpha9",      "Keypad0",
    "Keypad1",     "Keypad2",
    "Keypad3",     "Keypad4",
    "Keypad5",     "Keypad6",
    "Keypad7",     "Keypad8",
    "Keypad9",     "UpArrow",
    "DownArrow",   "LeftArrow",
    "RightArrow",  "Escape",
    "Return",      "KeypadEnter",
    "Space",       "Backspace",
    "Delete",      "Tab",
    "LeftShift",   "RightShift",
    "LeftControl", "RightControl",
    "LeftAlt",     "RightAlt",
    "F1",          "F2",
    "F3",          "F4",
    "F5",          "F6",
    "F7",          "F8",
    "F9",          "F10",
    "F11",         "F12",
};

std::string lower(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

std::string KeyCodeName(KeyCode key) {
    auto i = static_cast<size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

KeyCode KeyCodeFromName(const std::string& name) {
    if (name.size() == 1 && std::isdigit(static_cast<unsigned char>(name[0]))) {
        // "7" becomes Alpha0 + 7, which is Alpha7; this needs the ten Alpha codes to stay
        // consecutive.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    std::string wanted = lower(name);
    // An alias that the table lacks, tested after lowering so that "Enter" matches too.
    if (wanted == "enter") {
        return KeyCode::Return;
    }
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (lower(kNames[i]) == wanted) {
            return static_cast<KeyCode>(i);
        }
    }
    // Unknown names and "None" itself give the same result, so a caller cannot tell them apart.
    return KeyCode::None;
}

}  // namespace engine
