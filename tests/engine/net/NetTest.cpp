#include "tests/engine/net/NetTest.h"

#include <cstdlib>

#include "engine/core/Statics.h"
#include "engine/net/WebRequests.h"

namespace nettest {

void NetTest::SetUp() {
    // A proxy from the environment must not stand between the tests and their servers.
    ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
}

void NetTest::TearDown() {
    engine::Statics::resetAll();
}

void NetTest::Finish(engine::WebRequest& request, double seconds) {
    ASSERT_TRUE(request.waitForTesting(seconds)) << "request did not end: " << request.url();
    engine::WebRequests::pollNow();
    ASSERT_TRUE(request.isDone());
}

}  // namespace nettest
