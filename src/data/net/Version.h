#pragma once

#include <compare>
#include <optional>
#include <string>
#include <vector>

namespace NuvUtils::Data {

// A product version of two to four non-negative components: major, minor, build, revision.
// A version with fewer components is lower than the same one with more (1.2 < 1.2.0).
class Version {
  public:
    // Reads "1.4.2": two to four dot-separated decimal components; none for anything else.
    static std::optional<Version> Parse(const std::string& text);

    // The components as written.
    const std::vector<int>& components() const { return components_; }
    // The version as written: the components joined with dots.
    std::string ToString() const;

    friend std::strong_ordering operator<=>(const Version& a, const Version& b);
    friend bool operator==(const Version& a, const Version& b) { return (a <=> b) == 0; }

  private:
    explicit Version(std::vector<int> components) : components_(std::move(components)) {}
    std::vector<int> components_;
};

}  // namespace NuvUtils::Data
