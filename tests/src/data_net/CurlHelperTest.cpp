/*
 * Exercises the helper that downloads a file by running curl as a child process: it parses meter
 * lines, builds the argument list, and turns the tool's end into a final state. Real transfers use
 * the installed curl against a local server and are skipped where there is none. The other process
 * tests mostly put a shell script in the tool's place, which prints chosen output and then stays
 * alive until it is killed. The configured service address decides whether plain http is accepted,
 * so the fixture sets it before a test body runs. Reports arrive on two threads and are therefore
 * collected under a lock.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/APIClient.h"
#include "src/data/net/ChildProcess.h"
#include "src/data/net/CurlHelper.h"
#include "src/data/net/CurlProgress.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/src/data_net/NetTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::LogType;
using NuvUtils::ProductSettings;
using NuvUtils::Data::ChildProcess;
using NuvUtils::Data::CurlHelper;
using NuvUtils::Data::CurlProgress;
using NuvUtils::Data::CurlState;

// The first column, 45, is the percentage and the last of the three times, 0:01:05, is the time
// left. The three times differ, so reading the wrong column would show in the tests.
const char* kMeterLine =
    " 45  100M   45 45.0M    0     0  10.0M      0  0:00:10  0:00:04  0:01:05 10.0M";

TEST(CurlProgress, ReadsPercentageAndTimeLeftOfMeterLines) {
    struct Case {
        const char* line;
        bool isProgress;
        int percent;
        const char* eta;  // null: none
    };
    // Being a meter line and having readable values are separate questions. "4x" in the first
    // column still counts as progress but gives percent -1, while "7 100M 7" gives 7 without a
    // time because the later columns are absent. Dashes in the time left column give no time, and
    // header or blank lines give no result at all.
    const Case cases[] = {
        {kMeterLine, true, 45, "0:01:05"},
        {"  % Total    % Received % Xferd  Average Speed   Time    Time     Time  Current", false,
         0, nullptr},
        {"                                 Dload  Upload   Total   Spent    Left  Speed", false, 0,
         nullptr},
        {"  0     0    0     0    0     0      0      0 --:--:-- --:--:-- --:--:--     0", true, 0,
         nullptr},
        {"100 2929k  100 2929k    0     0   202M      0 --:--:-- --:--:-- --:--:--  204M", true,
         100, nullptr},
        {" 12  1000M   12  120M    0     0  1000k      0 16:40:00  0:02:00 16:38:00  999k", true,
         12, "16:38:00"},
        {"4x 1 2 3 4 5 6 7 8 9 0:00:01 11", true, -1, "0:00:01"},
        {"7 100M 7", true, 7, nullptr},
        {"   ", false, 0, nullptr},
        {"", false, 0, nullptr},
    };
    for (const Case& c : cases) {
        auto progress = CurlProgress::Parse(c.line);
        ASSERT_EQ(progress.has_value(), c.isProgress) << c.line;
        // A line that is not progress has no value to dereference, so the checks below are left
        // out for it.
        if (!progress) {
            continue;
        }
        EXPECT_EQ(progress->percent, c.percent) << c.line;
        EXPECT_EQ(progress->eta.has_value(), c.eta != nullptr) << c.line;
        // The EXPECT above does not stop the test on a mismatch, so both sides are checked before
        // they are dereferenced.
        if (c.eta && progress->eta) {
            EXPECT_EQ(*progress->eta, c.eta);
        }
    }
}

TEST(CurlHelperArguments, NoUserConfigurationNoPatternsAndOnlyTheAllowedProtocols) {
    engine::testing::Harness h;
    struct Case {
        std::optional<std::string> service;
        const char* protocols;
    };
    // With no service set, or with an https one, only https is allowed. Only a service that is
    // itself plain http adds http to the list.
    const Case cases[] = {
        {std::nullopt, "=https"},
        {"https://api.example", "=https"},
        {"http://127.0.0.1:8080", "=http,https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocols);
        // The argument list depends on this setting at the time of the call. The same value goes
        // to --proto, for the first request, and to --proto-redir, for redirects followed because
        // of -L, so a redirect cannot lead to a protocol that was refused at the start.
        ProductSettings::Override(NuvUtils::Data::APIClient::BASE_URL_SETTING, c.service);
        // -q is only honoured as the very first argument.
        EXPECT_EQ(CurlHelper::Arguments("https://host/p.zip", "/tmp/p.zip"),
                  (std::vector<std::string>{"-q", "-g", "--proto", c.protocols, "--proto-redir",
                                            c.protocols, "-C", "-", "-L", "--retry", "3",
                                            "--retry-delay", "0", "--fail", "--url",
                                            "https://host/p.zip", "-o", "/tmp/p.zip"}));
    }
}

// What one helper reported, collected from the main and the reader thread.
struct Observed {
    std::mutex mutex;
    std::vector<int> progress;
    std::vector<std::string> etas;
    std::vector<CurlState> states;

    // Attach before calling Init or Download: both can raise states before they return, and a
    // listener added later would miss them.
    void Attach(CurlHelper& helper) {
        helper.Progress.add([this](CurlHelper&, int p) {
            std::lock_guard lock(mutex);
            progress.push_back(p);
        });
        helper.ETAChanged.add([this](CurlHelper&, const std::string& eta) {
            std::lock_guard lock(mutex);
            etas.push_back(eta);
        });
        helper.StateChanged.add([this](CurlHelper& h) {
            std::lock_guard lock(mutex);
            states.push_back(h.State());
        });
    }
    // Returns a copy made under the lock, so the caller can compare it while the reader thread
    // goes on appending.
    std::vector<int> Progress() {
        std::lock_guard lock(mutex);
        return progress;
    }
    std::vector<std::string> Etas() {
        std::lock_guard lock(mutex);
        return etas;
    }
};

// Gives each test its own target path and a service address that permits plain http. Which tool
// runs is left to the test: StandIn or an override of the tool setting replaces it, otherwise the
// helper's own lookup applies.
class CurlHelperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No tool beside the test program: the helper falls back to the configured or the
        // system's curl.
        ASSERT_FALSE(fs::exists(CurlHelper().CurlBin()));
        // Only the path is built here. Nothing is created at it, so a test can put an old file, a
        // folder or nothing in the way.
        target = fs::path(h.dataDir()) / "updates" / "package.bin";
        // The local servers speak plain http, as an in-house service would.
        ProductSettings::Override(NuvUtils::Data::APIClient::BASE_URL_SETTING, "http://127.0.0.1");
    }

    // Writes an executable stand-in for the tool that follows its output contract: it writes
    // `partial` into the target (the last argument), prints `meter` to standard error, then
    // waits to be killed.
    std::string StandIn(const std::string& meter) {
        std::string path = h.root() + "/fake-curl.sh";
        // The stream is a temporary that closes at the end of this statement. The script is thus
        // complete on disk, and no longer open for writing, when the helper runs it.
        std::ofstream(path) << "#!/bin/sh\n"
                            << "for a; do last=$a; done\n"
                            << "printf 'partial' > \"$last\"\n"
                            << "printf '" << meter << "' >&2\n"
                            << "exec sleep 60\n";
        ::chmod(path.c_str(), 0755);
        ProductSettings::Override(CurlHelper::TOOL_SETTING, path);
        return path;
    }

    // Waits for exactly this state. A helper that ends in another final state does not satisfy it,
    // so a wrong ending shows up as a failed wait.
    bool RunUntilState(CurlHelper& helper, CurlState state) {
        return datanet_test::StepUntil(h, [&] { return helper.State() == state; });
    }

    engine::testing::Harness h;
    fs::path target;
};

// Adds a local http server to the base fixture for tests that need the real curl. Its routes
// record what the tool asked for, so a test can check the request as well as the file.
class CurlDownloadTest : public CurlHelperTest {
  protected:
    void SetUp() override {
        // The base part has to run first, since it sets the plain http service address without
        // which the server's addresses would be refused.
        CurlHelperTest::SetUp();
        if (!CurlHelper::ToolPath()) {
            GTEST_SKIP() << "no curl on PATH";
        }
        payload = std::string(300000, 'x');
        server.routes().Get("/package.bin",
                            [this](const httplib::Request&, httplib::Response& res) {
                                res.set_content(payload, "application/octet-stream");
                            });
        // Catches expanded patterns. If curl took [1-2] as a range it would ask for package1.bin
        // and package2.bin, and both would land here and raise patternHits.
        server.routes().Get(R"(/package(\d)\.bin)",
                            [this](const httplib::Request&, httplib::Response& res) {
                                ++patternHits;
                                res.set_content("one of many", "application/octet-stream");
                            });
        // The brackets are escaped in this expression, so it matches only the address as it was
        // written.
        server.routes().Get(R"(/package\[1-2\]\.bin)",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                // The handler runs on a server thread while the test reads the
                                // headers on its own, so both sides take this lock.
                                std::lock_guard lock(headersMutex);
                                headers = req.headers;
                                res.set_content(payload, "application/octet-stream");
                            });
        server.routes().Get("/missing.bin", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.start();
    }

    // Before the server, so that it outlives the server's threads.
    std::string payload;
    std::atomic<int> patternHits{0};
    std::mutex headersMutex;
    httplib::Headers headers;
    nettest::LocalServer server;
};

TEST_F(CurlDownloadTest, ASuccessfulDownloadCompletesWithTheFileAndFullProgress) {
    // An old file in the way goes first; the folder is made.
    fs::create_directories(target.parent_path());
    // The tool is told to resume with -C -, so an old file left in place would keep its three
    // bytes and the result would begin with "old" instead of matching the payload.
    std::ofstream(target) << "old";
    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Download(server.url("/package.bin"), target, /*debug=*/true);
    EXPECT_TRUE(helper.IsBusy());
    EXPECT_EQ(helper.CurrentLocalFile, fs::absolute(target).string());
    // The logged command is a fixed form for people to read: it names .\Tools\curl.exe although
    // another binary runs here, and it quotes the target. The arguments handed to the tool carry
    // the path without quotes.
    EXPECT_EQ(h.logs().count(LogType::Log,
                             "[UPDATE]Running curl with arguments: .\\Tools\\curl.exe -q -g "
                             "--proto =http,https --proto-redir =http,https -C - -L "
                             "--retry 3 --retry-delay 0 --fail --url " +
                                 server.url("/package.bin") + " -o \"" +
                                 fs::absolute(target).string() + "\""),
              1);
    ASSERT_NE(engine::GameObject::Find("CURL_MONITOR"), nullptr);

    ASSERT_TRUE(RunUntilState(helper, CurlState::COMPLETED));
    // Comparing the whole list also proves that no state was raised twice.
    EXPECT_EQ(seen.states, (std::vector<CurlState>{CurlState::WORKING, CurlState::COMPLETED}));
    // The monitor's object goes at the end of the frame in which the tool's end was seen.
    EXPECT_EQ(engine::GameObject::Find("CURL_MONITOR"), nullptr);
    std::string body;
    // The payload is one letter repeated 300000 times without a line break, so a single getline
    // reads the whole file.
    std::getline(std::ifstream(target), body);
    EXPECT_EQ(body, payload);
    // The meter's last lines may come after the tool's end was seen, when they no longer count;
    // whatever came is a percentage.
    for (int p : seen.Progress()) {
        EXPECT_GT(p, 0);
        EXPECT_LE(p, 100);
    }
    EXPECT_TRUE(helper.IsNormalState());

    // Cancelling a download that has ended removes its file.
    helper.Cancel();
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(h.logs().count(LogType::Log, "[UPDATE]Cleaning up file after canceling download: " +
                                               fs::absolute(target).string()),
              1);
}

TEST_F(CurlDownloadTest, ExitCodesBecomeFinalStates) {
    struct Case {
        std::string url;
        CurlState expected;
    };
    const Case cases[] = {
        // An HTTP error with --fail: exit code 22.
        {server.url("/missing.bin"), CurlState::CURL_ERROR},
        // An empty label is refused by the resolver itself, without any query leaving the
        // machine: exit code 6.
        {"http://update..invalid/package.bin", CurlState::NETWORK_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new helper for each case, so that the list of states starts empty and no earlier
        // ending carries over.
        CurlHelper helper;
        Observed seen;
        seen.Attach(helper);
        helper.Download(c.url, target, false);
        ASSERT_TRUE(RunUntilState(helper, c.expected));
        EXPECT_EQ(seen.states, (std::vector<CurlState>{CurlState::WORKING, c.expected}));
        // The process object stays available after the tool has ended, so its code can still be
        // read. Code 22 maps to CURL_ERROR and code 6, an unresolved host, to NETWORK_ERROR.
        EXPECT_EQ(helper.CurlProcess()->ExitCode(), c.expected == CurlState::CURL_ERROR ? 22 : 6);
        EXPECT_FALSE(helper.IsNormalState());
    }
}

TEST_F(CurlHelperTest, MeterLinesRedrawnWithCarriageReturnsRaiseProgressAndTimeLeft) {
    // The doubled backslashes and percent signs are for the script's printf, which turns them into
    // line ends and single percent signs. The last meter line ends in a carriage return only, so a
    // reader that waited for a line feed would report nothing while the tool runs.
    std::string meter = std::string("  %% Total    %% Received %% Xferd  Average Speed\\n") +
                        "  0     0    0     0    0     0      0      0 --:--:-- --:--:-- "
                        "--:--:--     0\\r" +
                        kMeterLine + "\\r";
    StandIn(meter);
    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    // The stand-in keeps running after its output, so every line is read while it runs.
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [&] { return !seen.Etas().empty(); }, 10.0));
    // Time left and percentage are separate events, so having seen one does not mean that the
    // other has arrived.
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [&] { return !seen.Progress().empty(); }, 10.0));
    // Three lines were printed but just one value is expected: the header is no progress line, and
    // the line at 0 percent raises neither Progress nor ETAChanged.
    EXPECT_EQ(seen.Progress(), std::vector<int>{45});
    EXPECT_EQ(seen.Etas(), std::vector<std::string>{"0:01:05"});
    helper.Cancel();
}

TEST_F(CurlHelperTest, AFailingListenerIsReportedAsAParseErrorAndReadingGoesOn) {
    // Two equal lines are enough, because Progress is raised for each line even when the
    // percentage has not changed.
    StandIn(std::string(kMeterLine) + "\\n" + kMeterLine + "\\n");
    CurlHelper helper;
    std::atomic<int> calls{0};
    helper.Progress.add([&](CurlHelper&, int) {
        // The counter goes up before the throw, so the failing call counts as the first. Reaching
        // two then proves that the reader went on to the second line.
        if (calls++ == 0) {
            throw std::runtime_error("listener broke");
        }
    });
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [&] { return calls.load() >= 2; }, 10.0));
    // The lines are handled one after the other, so the error for the first is already logged when
    // the second call is seen. The message holds the line without its surrounding blanks.
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]Error parsing curl progress: " +
                                                 CurlProgress::Trim(kMeterLine)),
              1);
    EXPECT_EQ(h.logs().countContaining("listener broke"), 1);
    helper.Cancel();
}

TEST_F(CurlHelperTest, CancellingARunningToolKillsItAndLeavesThePartialFile) {
    StandIn("");
    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    // Waiting for the file makes sure that the script has really started and that there is a
    // partial file to keep.
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [&] { return fs::exists(target); }, 10.0));
    helper.Cancel();
    EXPECT_EQ(h.logs().count(LogType::Log, "[UPDATE]Killing curl process"), 1);
    // The wording speaks of a missing or ended process, but the same message is logged after a
    // kill. What it tells here is that the file was left alone.
    EXPECT_EQ(h.logs().count(LogType::Log,
                             "[UPDATE]Curl process is null or has already exited, no need to "
                             "clean up file: " +
                                 fs::absolute(target).string()),
              1);
    EXPECT_TRUE(fs::exists(target));  // the next download resumes it
    // The killed tool's end is an error of the tool.
    ASSERT_TRUE(RunUntilState(helper, CurlState::CURL_ERROR));
}

TEST_F(CurlHelperTest, QuittingTheApplicationKillsTheTool) {
    StandIn("");
    CurlHelper helper;
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    // Raises only the quitting notice. The harness keeps running, so frames can still be stepped
    // to see the tool end.
    engine::Application::notifyQuitting();
    ASSERT_TRUE(RunUntilState(helper, CurlState::CURL_ERROR));
    // A killed tool has no exit code of its own, and ExitCode gives -1 for it.
    EXPECT_EQ(helper.CurlProcess()->ExitCode(), -1);
}

TEST_F(CurlHelperTest, PreparingTheTargetReportsLocalProblems) {
    // A working tool is configured, so the errors below can only come from the target.
    StandIn("");
    {
        CurlHelper helper;
        Observed seen;
        seen.Attach(helper);
        helper.Init("http://127.0.0.1:9/p", std::nullopt);
        // No frame has been stepped: Init finds the problem and sets the state before it returns.
        EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
        EXPECT_EQ(seen.states, std::vector<CurlState>{CurlState::LOCAL_ERROR});
    }
    {
        // A folder with content where the file should go cannot be deleted.
        fs::create_directories(target / "inside");
        CurlHelper helper;
        helper.Init("http://127.0.0.1:9/p", target);
        EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
        EXPECT_EQ(
            h.logs().count(LogType::Error, "[UPDATE]Local file " + fs::absolute(target).string() +
                                               " already exists and delete failed!"),
            1);
    }
}

TEST_F(CurlHelperTest, AMissingToolIsReportedAndTheDownloadFailsLocally) {
    ProductSettings::Override(CurlHelper::TOOL_SETTING, h.root() + "/no-such-tool");
    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Init("http://127.0.0.1:9/p", target);
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]Curl not found"), 1);
    // A missing tool is only logged by Init. The state changes when Download tries to start it,
    // passing through WORKING to LOCAL_ERROR within that one call.
    EXPECT_EQ(helper.State(), CurlState::NOT_STARTED);
    helper.Download(false);
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]Curl process failed to start"), 1);
    EXPECT_EQ(seen.states, (std::vector<CurlState>{CurlState::WORKING, CurlState::LOCAL_ERROR}));
    EXPECT_EQ(helper.CurlProcess(), nullptr);
    // Cancel must cope with a process that is null. Its message then ends after the colon, with no
    // path to name.
    helper.Cancel();
    EXPECT_EQ(h.logs().count(LogType::Log,
                             "[UPDATE]Curl process is null or has already exited, no need to "
                             "clean up file: "),
              1);
}

TEST_F(CurlHelperTest, OnlyWebAddressesAreHandedToTheTool) {
    std::string tool = StandIn("");
    // A file address would copy a local file, and the second entry has the form of curl's -K
    // option, which names a configuration file. The last two are real transfer protocols that are
    // not on the allowed list.
    for (const char* url : {"file:///etc/passwd", "-K/etc/passwd", "ftp://host/p", "scp://h/p"}) {
        SCOPED_TRACE(url);
        CurlHelper helper;
        helper.Download(url, target, false);
        EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
        // The address is checked before a process is made, so a refusal leaves neither a process
        // nor a file.
        EXPECT_EQ(helper.CurlProcess(), nullptr);
        EXPECT_FALSE(fs::exists(target));
    }
    // One message for each of the four addresses, counted together because the log is not cleared
    // between rounds.
    EXPECT_EQ(
        h.logs().count(LogType::Error, "[UPDATE]Only http and https addresses can be downloaded"),
        4);
}

TEST_F(CurlDownloadTest, TheUsersCurlConfigurationAndAddressPatternsAreIgnored) {
    // A configuration file that would switch certificate checks off and add a header.
    std::string home = h.root() + "/curl-home";
    fs::create_directories(home);
    std::ofstream(home + "/.curlrc") << "insecure\nheader = \"X-From-Curlrc: 1\"\n";
    const char* oldHome = std::getenv("CURL_HOME");
    // Copied into a string because changing the variable can invalidate the pointer that getenv
    // returned.
    std::string saved = oldHome ? oldHome : "";
    ::setenv("CURL_HOME", home.c_str(), 1);

    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Download(server.url("/package[1-2].bin"), target, false);
    // Kept in a variable instead of asserted here: a failed ASSERT returns at once, which would
    // skip the restoring of CURL_HOME and affect later tests.
    bool completed = RunUntilState(helper, CurlState::COMPLETED);
    if (oldHome) {
        ::setenv("CURL_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("CURL_HOME");
    }
    ASSERT_TRUE(completed);
    // One request for the address as written: no pattern expanded into several.
    EXPECT_EQ(patternHits.load(), 0);
    std::lock_guard lock(headersMutex);
    EXPECT_EQ(headers.count("X-From-Curlrc"), 0u);
    EXPECT_EQ(seen.states, (std::vector<CurlState>{CurlState::WORKING, CurlState::COMPLETED}));
}

TEST_F(CurlHelperTest, ASecondDownloadWhileOneRunsIsRefusedAndTheEndIsReportedOnce) {
    StandIn("");
    CurlHelper helper;
    Observed seen;
    seen.Attach(helper);
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    ASSERT_TRUE(datanet_test::StepUntil(
        h, [&] { return fs::exists(target); }, 10.0));
    // Remembered so that the check below can tell the same process object from a replacement.
    ChildProcess* first = helper.CurlProcess();
    helper.Download("http://127.0.0.1:9/other.bin", target, false);
    helper.Init("http://127.0.0.1:9/other.bin", target);
    helper.Download(false);
    // One message for each refused call: Download with an address, Init, and Download without one.
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]A download is already running"), 3);
    // The running download is untouched: same tool, same address, its file still there.
    EXPECT_EQ(helper.CurlProcess(), first);
    EXPECT_EQ(helper.Url, "http://127.0.0.1:9/package.bin");
    EXPECT_TRUE(fs::exists(target));

    helper.Cancel();
    ASSERT_TRUE(RunUntilState(helper, CurlState::CURL_ERROR));
    // Extra frames after the final state, so that a second report of the same end would have time
    // to appear in the list.
    h.runFrames(5);
    EXPECT_EQ(seen.states, (std::vector<CurlState>{CurlState::WORKING, CurlState::CURL_ERROR}));
}

TEST_F(CurlHelperTest, PlainHttpIsRefusedUnlessTheServiceItselfIsPlainHttp) {
    StandIn("");
    // Replaces the fixture's plain http service. With an https service the helper refuses an http
    // address itself, before curl is started, in line with the "=https" it would pass on.
    ProductSettings::Override(NuvUtils::Data::APIClient::BASE_URL_SETTING, "https://api.example");
    CurlHelper helper;
    helper.Download("http://127.0.0.1:9/package.bin", target, false);
    EXPECT_EQ(helper.State(), CurlState::LOCAL_ERROR);
    EXPECT_EQ(helper.CurlProcess(), nullptr);
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]Only https addresses can be downloaded"), 1);
}

}  // namespace
