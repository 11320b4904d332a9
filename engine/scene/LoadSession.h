#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/LoadContext.h"

namespace engine {

// The bookkeeping of one load: the work left for when every object exists, and every problem
// found on the way (a file is read to its end so that all of them can be reported at once).
class LoadSession {
  public:
    void defer(const LoadContext& at, std::function<void(const LoadContext&)> work);
    size_t deferredCount() const { return pending_.size(); }
    // A new value for `field` of `owner` replaces the earlier one, so the work the earlier
    // value left (references into storage the new value has freed) is dropped.
    void supersede(const Object* owner, const std::string& field);
    // Runs the work left so far, in order, recording its failures.
    void resolve();

    // Runs one step of reading; a failure becomes a recorded problem (located by `at` as it
    // stands when the step fails) and the load goes on. True when the step succeeded.
    template <typename Step>
    bool attempt(const LoadContext& at, Step&& step) {
        try {
            step();
            return true;
        } catch (const SceneFileError& e) {
            for (const auto& p : e.problems()) {
                problem(p);
            }
        } catch (const std::exception& e) {
            problem(at.where() + ": " + e.what());
        } catch (...) {
            problem(at.where() + ": unknown error");
        }
        return false;
    }
    // Records a problem once (a broken prefab used twice is one problem).
    void problem(const std::string& text);
    const std::vector<std::string>& problems() const { return problems_; }
    // Throws a SceneFileError listing every problem, if there is one.
    void throwIfProblems() const;

  private:
    struct Pending {
        LoadContext at;
        std::shared_ptr<detail::Lifeline> owner;
        std::function<void(const LoadContext&)> work;
        bool dropped = false;
    };
    std::vector<Pending> pending_;
    std::map<std::pair<const Object*, std::string>, std::vector<size_t>> byField_;
    std::vector<std::string> problems_;
    std::set<std::string> seen_;
};

}  // namespace engine
