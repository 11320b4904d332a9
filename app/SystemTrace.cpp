/*
 * Adds a listener to each of two event sources. Each listener packs the event's fields into a JSON
 * object and passes its text to TraceWriter::write, which adds the time, frame and kind.
 */
#include "app/SystemTrace.h"

#include <nlohmann/json.hpp>

#include "app/TraceWriter.h"
#include "src/shell/MovieConfig.h"
#include "src/shell/NavigationEventParams.h"
#include "src/shell/NavigationEventSystem.h"

namespace nuv {

// The listeners hold the writer by reference and are not removed here, so it must outlive the last
// event.
void TraceSystemEvents(TraceWriter& trace) {
    NuvUtils::MovieConfig::requestCreated().add([&trace](const NuvUtils::MovieConfig& m) {
        // ordered_json keeps the order of insertion, so the fields come out as assigned below.
        nlohmann::ordered_json f;
        f["targetMovie"] = m.targetMovie;
        f["targetScene"] = m.targetScene;
        f["prevScene"] = m.prevScene;
        f["showRestartAndContinue"] = m.showRestartAndContinue;
        f["useLoadingScreen"] = m.useLoadingScreen;
        f["useActionListForNavigation"] = m.useActionListForNavigation;
        f["showControlUI"] = m.showControlUI;
        f["skipable"] = m.skipable;
        f["type"] = NuvUtils::ToString(m.type);
        f["hideBackButton"] = m.hideBackButton;
        trace.write("movie", f.dump());
    });
    NuvUtils::NavigationEventSystem::observed().add(
        [&trace](const NuvUtils::NavigationEventParams& p) {
            nlohmann::ordered_json f;
            f["type"] = NuvUtils::ToString(p.type);
            f["targetType"] = NuvUtils::ToString(p.targetType);
            f["target"] = p.navigationTarget;
            trace.write("navigation", f.dump());
        });
}

}  // namespace nuv
