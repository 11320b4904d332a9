/*
 * Owns siblings in a vector and puts off the cost of removal. take() empties an entry and sets
 * holes_, and the next objects(), move() or indexOf() packs the vector through closeHoles(). Each
 * object's slot_ records where it was last placed, and find() uses it as a first guess.
 */
#include "engine/core/SiblingList.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine::detail {

SiblingList::SiblingList() = default;
SiblingList::~SiblingList() = default;

const std::vector<std::unique_ptr<GameObject>>& SiblingList::objects() const {
    closeHoles();
    return list_;
}

void SiblingList::push(std::unique_ptr<GameObject> object) {
    object->slot_ = list_.size();
    list_.push_back(std::move(object));
}

size_t SiblingList::find(const GameObject& object) const {
    size_t hint = object.slot_;
    // The hint is checked against the pointer, because slot_ may be out of date or come from
    // another list; a mismatch falls back to a full scan.
    if (hint < list_.size() && list_[hint].get() == &object) {
        return hint;
    }
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].get() == &object) {
            return i;
        }
    }
    return list_.size();
}

std::unique_ptr<GameObject> SiblingList::take(const GameObject& object) {
    size_t at = find(object);
    if (at == list_.size()) {
        return nullptr;
    }
    // Nothing shifts here, so the slots of the other objects stay right until the holes are
    // closed.
    holes_ = true;
    return std::move(list_[at]);
}

void SiblingList::move(const GameObject& object, int index) {
    closeHoles();
    size_t from = find(object);
    if (from == list_.size()) {
        return;
    }
    // The list holds at least `object` here, so the upper bound is not negative. With four
    // entries, index 9 becomes 3 and -2 becomes 0.
    size_t to = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list_.size()) - 1));
    // Rotating only the span between the two places keeps the others in order: moving A to 2 in
    // [A, B, C, D] gives [B, C, A, D].
    if (from < to) {
        std::rotate(list_.begin() + static_cast<long>(from),
                    list_.begin() + static_cast<long>(from) + 1,
                    list_.begin() + static_cast<long>(to) + 1);
    } else if (to < from) {
        std::rotate(list_.begin() + static_cast<long>(to), list_.begin() + static_cast<long>(from),
                    list_.begin() + static_cast<long>(from) + 1);
    }
    for (size_t i = std::min(from, to); i <= std::max(from, to); ++i) {
        list_[i]->slot_ = i;
    }
}

int SiblingList::indexOf(const GameObject& object) const {
    closeHoles();
    size_t at = find(object);
    return at == list_.size() ? -1 : static_cast<int>(at);
}

void SiblingList::clear() {
    // Deleting an object runs no callbacks (they ran before), but take the list out first so
    // that nothing sees it half emptied.
    std::vector<std::unique_ptr<GameObject>> doomed;
    doomed.swap(list_);
    holes_ = false;
    doomed.clear();
}

void SiblingList::closeHoles() const {
    if (!holes_) {
        return;
    }
    holes_ = false;
    size_t out = 0;
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i]) {
            // The slot is written before the move, as list_[i] is null afterwards when out is
            // smaller than i. [A, null, C] gives C slot 1 and the size becomes 2.
            list_[i]->slot_ = out;
            list_[out++] = std::move(list_[i]);
        }
    }
    list_.resize(out);
}

}  // namespace engine::detail
