/*
 * Queues work, runs it later in order and gathers distinct problems. defer files an owned entry
 * under its owner and field, supersede marks entries dropped through that index, and resolve skips
 * those and the ones whose owner is gone.
 */
#include "engine/scene/LoadSession.h"

#include "engine/core/Object.h"

namespace engine {

void LoadSession::defer(const LoadContext& at, std::function<void(const LoadContext&)> work) {
    Pending p{at, nullptr, std::move(work)};
    if (at.owner) {
        p.owner = at.owner->lifeline();
        byField_[{at.owner, at.ownerField}].push_back(pending_.size());
    }
    pending_.push_back(std::move(p));
}

void LoadSession::supersede(const Object* owner, const std::string& field) {
    auto it = byField_.find({owner, field});
    if (it == byField_.end()) {
        return;
    }
    // Marked, not erased: byField_ holds positions in pending_, which a removal would shift.
    for (size_t index : it->second) {
        pending_[index].dropped = true;
    }
    byField_.erase(it);
}

void LoadSession::resolve() {
    // Work may leave more work (a setter waits for the references of its value): indices, not
    // iterators, since the list grows.
    for (size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].dropped || (pending_[i].owner && !pending_[i].owner->target)) {
            continue;
        }
        // Copied out because work that defers more may reallocate pending_ while it runs.
        auto work = pending_[i].work;
        LoadContext at = pending_[i].at;
        attempt(at, [&] { work(at); });
    }
    pending_.clear();
    byField_.clear();
}

void LoadSession::problem(const std::string& text) {
    if (seen_.insert(text).second) {
        problems_.push_back(text);
    }
}

void LoadSession::throwIfProblems() const {
    if (!problems_.empty()) {
        throw SceneFileError(problems_);
    }
}

}  // namespace engine
