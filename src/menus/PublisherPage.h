#pragma once

#include <string>

namespace NuvUtils::Interface {

// Opens the publisher's pages, whose addresses are product settings, in the system browser.
class PublisherPage {
  public:
    // Opens the address stored under `settingKey`; a missing or empty setting is a warning and
    // opens nothing.
    static void Open(const std::string& settingKey);
};

}  // namespace NuvUtils::Interface
