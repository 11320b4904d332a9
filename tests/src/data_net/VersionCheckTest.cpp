#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/common/ProductSettings.h"
#include "src/data/net/APIClient.h"
#include "src/data/net/ServerVersion.h"
#include "src/data/net/StandaloneRoutineHelper.h"
#include "src/data/net/Version.h"
#include "src/data/net/VersionCheck.h"
#include "tests/engine/net/LocalServer.h"
#include "tests/src/data_net/NetTestSupport.h"

namespace {

using namespace NuvUtils::Data;
using engine::LogType;

Version V(const std::string& text) {
    auto v = Version::Parse(text);
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(*Version::Parse("0.0"));
}

TEST(Version, ReadsTwoToFourNonNegativeComponents) {
    struct Case {
        const char* text;
        const char* written;  // null: not a version
    };
    const Case cases[] = {
        {"1.4", "1.4"},
        {"1.4.2", "1.4.2"},
        {"1.4.2.7", "1.4.2.7"},
        {"10.04.0", "10.4.0"},
        {"1", nullptr},
        {"1.2.3.4.5", nullptr},
        {"1.-2", nullptr},
        {"1..2", nullptr},
        {"1.2.", nullptr},
        {"UNKNOWN", nullptr},
        {"", nullptr},
        {" 1.2", nullptr},
        {"1.99999999999", nullptr},
    };
    for (const Case& c : cases) {
        auto v = Version::Parse(c.text);
        if (c.written) {
            ASSERT_TRUE(v.has_value()) << c.text;
            EXPECT_EQ(v->ToString(), c.written);
        } else {
            EXPECT_FALSE(v.has_value()) << c.text;
        }
    }
}

TEST(Version, ComparesComponentByComponentWithMissingOnesLowest) {
    EXPECT_LT(V("1.9.5"), V("2.0"));
    EXPECT_LT(V("1.2"), V("1.2.0"));
    EXPECT_LT(V("1.2.0"), V("1.2.0.0"));
    EXPECT_LT(V("1.10"), V("1.11"));
    EXPECT_GT(V("1.10"), V("1.9.9.9"));
    EXPECT_EQ(V("1.2.3"), V("1.2.3"));
    EXPECT_NE(V("1.2"), V("1.2.0"));
}

TEST(APIClient, RequestTimeoutRoundsHalvesToEvenAndIsNeverBelowOneSecond) {
    // 0 would mean no limit at all, so nothing rounds to it.
    const std::pair<float, int> cases[] = {{2.5f, 2},
                                           {3.5f, 4},
                                           {3.0f, 3},
                                           {2.6f, 3},
                                           {1.5f, 2},
                                           {0.5f, 1},
                                           {0.4f, 1},
                                           {0.0f, 1},
                                           {-2.0f, 1},
                                           {std::numeric_limits<float>::quiet_NaN(), 1},
                                           {std::numeric_limits<float>::infinity(), 86400}};
    for (auto [seconds, expected] : cases) {
        EXPECT_EQ(APIClient::RequestTimeout(seconds), expected) << seconds;
    }
}

TEST(ServerVersionConverter, ReadsMembersByNameWithDefaults) {
    auto read = [](const char* text) {
        return ServerVersionConverter::Read(nlohmann::json::parse(text));
    };
    ServerVersion full = read(R"({"Version":"1.4.2","URL":"https://x/setup.exe","Size":42})");
    ASSERT_TRUE(full.version.has_value());
    EXPECT_EQ(full.version->ToString(), "1.4.2");
    EXPECT_EQ(full.URL, "https://x/setup.exe");
    EXPECT_EQ(full.Size, 42);
    EXPECT_TRUE(full.IsValid());

    ServerVersion noSize = read(R"({"Version":"1.4.2","URL":"https://x/setup.exe"})");
    EXPECT_EQ(noSize.Size, 0);
    EXPECT_FALSE(noSize.IsValid());

    EXPECT_FALSE(read(R"({"Version":"UNKNOWN","URL":"u","Size":1})").version.has_value());
    EXPECT_FALSE(read(R"({"Version":"","URL":"u","Size":1})").version.has_value());
    EXPECT_FALSE(read(R"({"Version":"1.x","URL":"u","Size":1})").version.has_value());
    EXPECT_FALSE(read(R"({"URL":"u","Size":1})").IsValid());
    EXPECT_FALSE(read(R"({"Version":"1.0","Size":1})").URL.has_value());
    EXPECT_THROW(read(R"({"Version":"1.0","Size":"big"})"), NuvUtils::FormatError);

    EXPECT_EQ(ServerVersionConverter::Write(full).dump(),
              R"({"Size":42,"URL":"https://x/setup.exe","Version":"1.4.2"})");
}

TEST(DecodeAPIResponse, StatusIsANumberOrAName) {
    auto ok = DecodeAPIResponse<ServerVersion>(
        R"({"Status":"OK","Message":"fine","Data":{"Version":"1.0"}})");
    EXPECT_EQ(ok.Status, APIStatus::OK);
    EXPECT_EQ(ok.Message, "fine");
    ASSERT_TRUE(ok.Data.has_value());
    auto error = DecodeAPIResponse<ServerVersion>(R"({"Status":1,"Message":"no","Data":null})");
    EXPECT_EQ(error.Status, APIStatus::ERROR);
    EXPECT_FALSE(error.Data.has_value());
    EXPECT_THROW(DecodeAPIResponse<ServerVersion>(R"({"Status":7})"), NuvUtils::FormatError);
    EXPECT_THROW(DecodeAPIResponse<ServerVersion>("not json"), std::exception);
}

// A publisher's service on 127.0.0.1 whose version answer the test chooses.
class VersionCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.routes().Get(R"(/Products/Version/(.*))",
                            [this](const httplib::Request& req, httplib::Response& res) {
                                std::lock_guard lock(mutex);
                                ++hits;
                                askedFor = req.matches[1];
                                res.status = status;
                                res.set_content(body, "application/json");
                            });
        server.hang("/Products/Silent/p");
        server.endless("/Products/Endless/p");
        server.start();
        NuvUtils::ProductSettings::Override(APIClient::BASE_URL_SETTING, server.url(""));
        VersionCheck::PackageNameSource([] { return std::string("ro.nuv.sample"); });
        check.VersionCheckComplete = [this](VersionCheckState s) { outcomes.push_back(s); };
    }

    void Answer(int newStatus, std::string newBody) {
        std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }
    int Hits() {
        std::lock_guard lock(mutex);
        return hits;
    }
    // Runs one desktop check until the version request's runner is gone.
    void RunCheck() {
        check.DoCheckVersion(parent);
        ASSERT_NE(engine::GameObject::Find("API_VERSION_CHECK"), nullptr);
        ASSERT_TRUE(datanet_test::StepUntil(
            h, [] { return engine::GameObject::Find("API_VERSION_CHECK") == nullptr; }));
    }

    nettest::LocalServer server;
    engine::testing::Harness h;
    engine::Component& parent =
        engine::GameObject::Create("parent").AddComponent<engine::Component>();
    VersionCheck check{*Version::Parse("1.9.5")};
    std::vector<VersionCheckState> outcomes;
    std::mutex mutex;
    int status = 200;
    std::string body;
    std::string askedFor;
    int hits = 0;
};

TEST_F(VersionCheckTest, ComparesTheInstalledVersionWithTheServicesAnswer) {
    struct Case {
        std::string version;
        VersionCheckState expected;
    };
    const Case cases[] = {
        {"2.0", VersionCheckState::NEWER_ON_SERVER},
        {"1.9.5", VersionCheckState::OK},
        {"1.9", VersionCheckState::OK},
        {"1.9.5.1", VersionCheckState::NEWER_ON_SERVER},
        {"UNKNOWN", VersionCheckState::ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        h.logs().clear();
        outcomes.clear();
        // No "Size": the answer is not valid as an installer, yet the versions are compared.
        Answer(200, R"({"Status":0,"Message":"","Data":{"Version":")" + c.version +
                        R"(","URL":"https://x/setup.exe"}})");
        RunCheck();
        EXPECT_EQ(VersionCheck::State(), c.expected);
        EXPECT_EQ(outcomes, std::vector<VersionCheckState>{c.expected});
        ASSERT_TRUE(VersionCheck::LastResponse().has_value());
        EXPECT_EQ(VersionCheck::LastResponse()->Data->Size, 0);
        if (c.expected == VersionCheckState::ERROR) {
            EXPECT_EQ(h.logs().count("[UPDATE]Invalid response from server!"), 1);
            EXPECT_FALSE(h.logs().contains("[UPDATE]Valid response from server!"));
        } else {
            EXPECT_EQ(h.logs().count(LogType::Log, "[UPDATE]Valid response from server!"), 1);
            EXPECT_EQ(h.logs().count(LogType::Log, "[UPDATE]Current version: 1.9.5"), 1);
            EXPECT_EQ(h.logs().count(LogType::Log, "[UPDATE]Server version: " + c.version), 1);
            EXPECT_TRUE(check.IsDone());
        }
    }
    EXPECT_EQ(askedFor, "ro.nuv.sample");
}

TEST_F(VersionCheckTest, TheRequestIsLoggedAndMarksTheStateChecking) {
    Answer(200, R"({"Status":0,"Data":{"Version":"1.0"}})");
    check.DoCheckVersion(parent);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::CHECKING);
    EXPECT_EQ(h.logs().count("Checking version number for package: ro.nuv.sample"), 1);
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<VersionCheckState>{VersionCheckState::OK});
}

TEST_F(VersionCheckTest, AFailedRequestPassesAnErrorEnvelopeAfterThreeErrors) {
    std::optional<APIResponse<ServerVersion>> received;
    Answer(500, "service down");
    APIClient::Instance().GetAppVersion(
        "ro.nuv.sample", [&](APIResponse<ServerVersion> r) { received = r; }, 3.0f);
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return received.has_value(); }));
    EXPECT_EQ(received->Status, APIStatus::ERROR);
    EXPECT_FALSE(received->Data.has_value());
    auto errors = h.logs().messages(LogType::Error);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "API request failed: " + received->Message);
    EXPECT_NE(received->Message.find("500"), std::string::npos) << received->Message;
    EXPECT_EQ(errors[1], "API response: service down");
    EXPECT_EQ(errors[2], "State: ProtocolError");

    // Through the check: the envelope has no version, so the outcome is ERROR.
    RunCheck();
    EXPECT_EQ(outcomes, std::vector<VersionCheckState>{VersionCheckState::ERROR});
    EXPECT_EQ(VersionCheck::LastResponse()->Status, APIStatus::ERROR);
}

TEST_F(VersionCheckTest, AnUnreachableServiceIsAConnectionError) {
    nettest::ClosedPort closed;
    // The client reads its base address when it is first used, which is here.
    NuvUtils::ProductSettings::Override(APIClient::BASE_URL_SETTING,
                                        "http://127.0.0.1:" + std::to_string(closed.port()));
    std::optional<APIResponse<ServerVersion>> received;
    APIClient::Instance().GetAppVersion(
        "p", [&](APIResponse<ServerVersion> r) { received = r; }, 3.0f);
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return received.has_value(); }));
    EXPECT_EQ(received->Status, APIStatus::ERROR);
    EXPECT_FALSE(received->Message.empty());
    EXPECT_TRUE(h.logs().contains(LogType::Error, "State: ConnectionError"));
}

TEST_F(VersionCheckTest, ARequestThatIsNotDeliveredInTimeFailsAtTheDeadline) {
    std::optional<APIResponse<ServerVersion>> received;
    StandaloneRoutineHelper::StartRoutine(
        APIClient::Instance().SendGetRequest<ServerVersion>(
            "Products/Silent/p", [&](APIResponse<ServerVersion> r) { received = r; }, 60.0f),
        "REQUEST", StandaloneRoutineHelper::DestroyMode::DELAYED, false);
    // The program's clock reaches the deadline long before the network gives up.
    h.runFor(59.0f);
    EXPECT_FALSE(received.has_value());
    h.runFor(1.1f);
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->Status, APIStatus::ERROR);
    EXPECT_EQ(received->Message, "Unknown error");
    EXPECT_TRUE(h.logs().contains(LogType::Error, "State: InProgress"));
}

TEST_F(VersionCheckTest, AnEndlessAnswerFailsWithTheBodyLimit) {
    NuvUtils::ProductSettings::Override(APIClient::MAX_BODY_SETTING, "100000");
    std::optional<APIResponse<ServerVersion>> received;
    StandaloneRoutineHelper::StartRoutine(
        APIClient::Instance().SendGetRequest<ServerVersion>(
            "Products/Endless/p", [&](APIResponse<ServerVersion> r) { received = r; }, 30.0f),
        "REQUEST", StandaloneRoutineHelper::DestroyMode::DELAYED, false);
    ASSERT_TRUE(datanet_test::StepUntil(h, [&] { return received.has_value(); }));
    EXPECT_EQ(received->Status, APIStatus::ERROR);
    EXPECT_EQ(received->Message, "Response body is larger than the limit of 100000 bytes");
}

TEST_F(VersionCheckTest, AnUndecodableBodyEndsTheRequestWithoutCallback) {
    Answer(200, "<html>maintenance</html>");
    RunCheck();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(h.logs().messages(LogType::Exception).size(), 1u);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::CHECKING);
}

TEST_F(VersionCheckTest, ThePhoneReportsOkAtOnceWithoutAskingTheService) {
    engine::Application::overridePlatform(engine::Platform::Android);
    check.DoCheckVersion(parent);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::OK);
    EXPECT_EQ(outcomes, std::vector<VersionCheckState>{VersionCheckState::OK});
    EXPECT_TRUE(check.IsDone());
    h.runFrames(3);
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(engine::GameObject::Find("API_VERSION_CHECK"), nullptr);
}

TEST_F(VersionCheckTest, WithoutAPackageNameTheDesktopReportsAnErrorOneFrameLater) {
    VersionCheck::PackageNameSource([] { return std::string(); });
    EXPECT_FALSE(VersionCheck::AvailableForVersionCheck());
    check.DoCheckVersion(parent);
    EXPECT_TRUE(outcomes.empty());
    h.step();
    EXPECT_EQ(outcomes, std::vector<VersionCheckState>{VersionCheckState::ERROR});
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::ERROR);
    EXPECT_FALSE(check.IsDone());
    EXPECT_EQ(Hits(), 0);
}

TEST_F(VersionCheckTest, NoAnswerAtAllIsAnError) {
    check.VersionRecived(std::nullopt);
    EXPECT_EQ(VersionCheck::State(), VersionCheckState::ERROR);
    EXPECT_EQ(outcomes, std::vector<VersionCheckState>{VersionCheckState::ERROR});
    EXPECT_EQ(h.logs().count(LogType::Error, "[UPDATE]Unexpected null response from server!"), 1);
    ASSERT_TRUE(VersionCheck::LastResponse().has_value());
    EXPECT_EQ(VersionCheck::LastResponse()->Status, APIStatus::ERROR);
    EXPECT_EQ(VersionCheck::LastResponse()->Message, "Unexpected null response from server!");
    EXPECT_FALSE(VersionCheck::LastResponse()->Data.has_value());
    EXPECT_FALSE(check.IsDone());
}

}  // namespace
