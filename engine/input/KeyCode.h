#pragma once

#include <string>

namespace engine {

// Keys the engine reports.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Escape, Return, KeypadEnter, Space, Backspace, Delete, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Name of a key as scripts write it ("Escape", "A", "Alpha1", "UpArrow").
std::string KeyCodeName(KeyCode key);
// Key for a name (case-insensitive); None when unknown. Single letters and digits are accepted.
KeyCode KeyCodeFromName(const std::string& name);

}  // namespace engine
