#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/net/WebRequest.h"
#include "tests/engine/net/LocalServer.h"

namespace nettest {

// Base of the web request tests: one local server per test, and a reset afterwards that
// cancels whatever is still running. The server is a member so that it stops only after the
// reset has closed the client's kept-alive connections.
class NetTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Waits (generously: the transfer runs in real time) until the worker has finished the
    // request, then delivers it.
    static void Finish(engine::WebRequest& request, double seconds = 30.0);

    LocalServer server;
};

}  // namespace nettest
