#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace NuvUtils::Common {

// Fixed-size row of a grid (cells of a board, pipe pieces, sprites). The size is set once;
// every access is checked so that a wrong index shows up as an error rather than as a read of
// a neighbouring row.
template <typename T>
class MultiDimensionalArray {
  public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    // An array of `size` default entries (none by default, for rows a scene file fills).
    explicit MultiDimensionalArray(int size = 0) : elements(size > 0 ? size : 0) {}

    // Number of entries.
    int Length() const { return static_cast<int>(elements.size()); }

    // Entry `index`; an index outside the array throws std::out_of_range.
    T& operator[](int index) { return elements[checked(index)]; }
    const T& operator[](int index) const { return elements[checked(index)]; }

    // The entries in order.
    iterator begin() { return elements.begin(); }
    iterator end() { return elements.end(); }
    const_iterator begin() const { return elements.begin(); }
    const_iterator end() const { return elements.end(); }

    // The entries, made with the size given to the constructor.
    std::vector<T> elements;

  private:
    std::size_t checked(int index) const {
        if (index < 0 || index >= Length()) {
            throw std::out_of_range("Index was outside the bounds of the array.(" +
                                    std::to_string(index) + ")");
        }
        return static_cast<std::size_t>(index);
    }
};

}  // namespace NuvUtils::Common
