#pragma once

#include <functional>

namespace NuvUtils {

// The switch of the pointer processor that a loading screen turns off while it covers the
// display and on again afterwards.
class IPointerCapture {
  public:
    virtual ~IPointerCapture() = default;
    // Whether any pointer processing and delivery happens.
    virtual void captureEvents(bool value) = 0;
};

// Where the shell finds the pointer processor without depending on the input subsystem: the
// processor's module tells it once, the loading screen asks each time. Header-only, so the
// providing module needs no link to the shell.
class PointerCapture {
  public:
    // Answers the processor if it exists at the time of asking (never creates it), else null.
    using Locator = std::function<IPointerCapture*()>;

    // Sets how to find the processor. Code, not state: it survives resets between tests.
    static void provide(Locator locator) { locatorRef() = std::move(locator); }
    // The processor if it exists now, else null.
    static IPointerCapture* find() {
        const Locator& locator = locatorRef();
        return locator ? locator() : nullptr;
    }

  private:
    static Locator& locatorRef() {
        static Locator locator;
        return locator;
    }
};

}  // namespace NuvUtils
