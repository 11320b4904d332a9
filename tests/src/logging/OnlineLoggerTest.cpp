/*
 * Runs the online logger against a local HTTP server, from the queueing of a record to the upload
 * that arrives. Initialising asks the web site whether logging is on; until the answer comes,
 * records wait in a queue, and then they are either sent in rounds or dropped. The fixture keeps
 * the server's answer and the received uploads behind one mutex, and steps frames by hand while
 * the network runs in real time. Received bodies are decrypted and signed again with helpers that
 * call OpenSSL directly. The last tests cover the encryption class, the sample product's settings
 * and stack filtering on their own.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/Harness.h"
#include "src/common/Errors.h"
#include "src/common/ProductSettings.h"
#include "src/logging/InternalOnlineLogger.h"
#include "src/logging/NUVLogger.h"
#include "src/logging/OnlineLogger.h"
#include "src/logging/OnlineLoggerCrypto.h"
#include "tests/engine/net/LocalServer.h"

namespace online_logger_test {
// Logging calls made from a function with a name in the dynamic symbol table, so that stacks
// can be checked to start at the call.
__attribute__((noinline)) void LogFromNamedFunction(const std::function<void()>& call) {
    call();
}
}  // namespace online_logger_test

namespace {

using online_logger_test::LogFromNamedFunction;
using namespace NuvUtils::Common::Logging;
using engine::LogType;
using NuvUtils::ProductSettings;

// The payload key and vector (as ASCII text) and the signature secret of these tests.
const std::string kKeyText = "0123456789abcdefghijABCDEFGHIJ!#";
// Sixteen characters, one AES block, as CBC mode needs. The key has 32, the length for AES-256.
const std::string kIvText = "fedcba9876543210";
// Its 63 bytes divide evenly by three, so the Base64 form has 84 characters and no padding. HMAC
// itself accepts a key of any length.
const std::string kSecretText = "a signature secret of sixty-three characters, shared with you!!";

// An independent AES-256-CBC decryption of a Base64 payload.
std::string Decrypt(const std::string& base64) {
    std::string cipher = OnlineLoggerCrypto::Base64Decode(base64);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        &EVP_CIPHER_CTX_free);
    EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKeyText.data()),
                       reinterpret_cast<const unsigned char*>(kIvText.data()));
    // OpenSSL may write up to one block more than the input length, hence the 16 spare bytes. The
    // text is cut to its real length at the end.
    std::string plain(cipher.size() + 16, '\0');
    int n = 0;
    int total = 0;
    // The last block is held back here, because only the final call can check and strip its
    // padding.
    EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &n,
                      reinterpret_cast<const unsigned char*>(cipher.data()),
                      static_cast<int>(cipher.size()));
    total = n;
    // Writes behind the bytes already produced and fails when the padding is wrong, as it mostly
    // is after a wrong key. For a five-character text the cipher has 16 bytes: the update yields
    // 0, this call yields 5, and the buffer of 32 is cut to 5.
    if (EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + total,
                            &n) != 1) {
        throw std::runtime_error("bad padding");
    }
    plain.resize(static_cast<size_t>(total + n));
    return plain;
}

// Takes the raw key, whereas SignPayload takes it in Base64. The 32 digest bytes become 64
// lowercase hex digits.
std::string HmacHex(const std::string& key, const std::string& data) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest, &length);
    std::string out;
    // Two digits and the terminating null.
    char hex[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", digest[i]);
        out += hex;
    }
    return out;
}

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the percent sign: "%2B" becomes "+", but a text
        // ending in "%2" keeps those two characters as they are. A plus sign is copied and not
        // read as a space.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step moves past the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The publisher's web site and service on 127.0.0.1: a chosen enable answer and a record of
// every upload.
class OnlineLoggerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.routes().Get("/uploads/LOGGER",
                            [this](const httplib::Request&, httplib::Response& res) {
                                // Requests are handled on the server's threads while the test
                                // thread reads and changes the same members, so each handler takes
                                // the lock that Answer, EnableChecks and Uploads take.
                                std::lock_guard lock(mutex);
                                ++enableChecks;
                                res.status = enableStatus;
                                res.set_content(enableBody, "text/plain");
                            });
        server.routes().Post("/Logging/WriteLog",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 std::lock_guard lock(mutex);
                                 uploads.push_back(req.body);
                                 contentTypes.push_back(req.get_header_value("Content-Type"));
                                 res.set_content("ok", "text/plain");
                             });
        // A web site that never answers.
        server.hang("/slow/uploads/LOGGER");
        // The server has to run before Configure, which writes its address into the settings.
        server.start();
        harness = std::make_unique<engine::testing::Harness>();
        Configure();
    }
    void TearDown() override { harness.reset(); }

    engine::testing::Harness& h() { return *harness; }

    // Starts a new run: fresh class-wide state, the settings pointing at the local server.
    void Restart() {
        // The old harness must be gone before the new one is built. A plain assignment would
        // construct the new one first, and the old one's destructor would then run on top of the
        // new run's state.
        harness.reset();
        harness = std::make_unique<engine::testing::Harness>();
        Configure();
    }
    // Must follow the creation of a harness and come before the logger is initialised. Key, vector
    // and secret are stored as Base64, while the helpers above use the plain texts, so the
    // logger's decoding is tested as well.
    void Configure() {
        ProductSettings::Override(InternalOnlineLogger::WEB_SITE_SETTING, server.url(""));
        ProductSettings::Override(InternalOnlineLogger::SERVICE_SETTING, server.url(""));
        ProductSettings::Override(InternalOnlineLogger::KEY_SETTING,
                                  OnlineLoggerCrypto::Base64Encode(kKeyText));
        ProductSettings::Override(InternalOnlineLogger::IV_SETTING,
                                  OnlineLoggerCrypto::Base64Encode(kIvText));
        ProductSettings::Override(InternalOnlineLogger::SIGNATURE_SETTING,
                                  OnlineLoggerCrypto::Base64Encode(kSecretText));
    }
    void Answer(int status, std::string body) {
        std::lock_guard lock(mutex);
        enableStatus = status;
        enableBody = std::move(body);
    }
    int EnableChecks() {
        std::lock_guard lock(mutex);
        return enableChecks;
    }
    // Returns a copy, so the caller can look at it without the lock while more uploads arrive.
    std::vector<std::string> Uploads() {
        std::lock_guard lock(mutex);
        return uploads;
    }

    // Steps frames (manual clock) until `done` holds while the network works in real time.
    bool StepUntil(const std::function<bool()>& done, double realSeconds = 20.0) {
        // The limit is measured on the real clock, because the stepped one moves only when this
        // loop moves it. The default of 20.0 gives 20000 milliseconds.
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(realSeconds * 1000));
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            h().step();
            // Gives the network threads real time between frames; without it the manual clock
            // would run far ahead of the server.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // The outcome of the enable check is read from the log, where it leaves one of these two
    // lines. Each harness has its own log, so a line from the run before a Restart does not count.
    bool EnableDecided() {
        return h().logs().contains("Start online logging") ||
               h().logs().contains("Online logging is disabled");
    }

    // Declared first, so that it stops only after the harness has closed its connections.
    nettest::LocalServer server;
    std::unique_ptr<engine::testing::Harness> harness;
    std::mutex mutex;
    // By default the web site says yes, so a test that needs a refusal calls Answer before it
    // initialises the logger.
    int enableStatus = 200;
    std::string enableBody = "1";
    int enableChecks = 0;
    std::vector<std::string> uploads;
    std::vector<std::string> contentTypes;
};

TEST_F(OnlineLoggerTest, OnlyAnAnswerOfOneSwitchesLoggingOn) {
    struct Case {
        int status;
        const char* body;
        bool on;
    };
    // The answer counts as yes only if the status is a success and the body, without surrounding
    // white space, is exactly "1". So " 1" with a line end switches logging on, while "11" and
    // "true" do not, nor does a "1" sent with status 500.
    const Case cases[] = {
        {200, " 1\n", true},  {200, "1", true},   {200, "\t1 ", true}, {200, "0", false},
        {200, "true", false}, {200, "11", false}, {500, "1", false},   {404, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " '" + c.body + "'");
        // The internal logger is set up once per run, so each case needs a new run to make its own
        // enable check.
        Restart();
        Answer(c.status, c.body);
        OnlineLogger::InitializeInternalLogger();
        ASSERT_TRUE(StepUntil([&] { return EnableDecided(); }));
        InternalOnlineLogger* logger = InternalOnlineLogger::Instance();
        ASSERT_NE(logger, nullptr);
        EXPECT_EQ(logger->CanSend, c.on);
        EXPECT_EQ(h().logs().count(LogType::Log,
                                   c.on ? "Start online logging" : "Online logging is disabled"),
                  1);
    }
}

TEST_F(OnlineLoggerTest, TheMarkerFileMeansNoRequestAtAll) {
    // The file must exist before initialisation, which is when the logger decides whether to ask
    // the web site.
    std::ofstream(h().appDataDir() + "/" + InternalOnlineLogger::DISABLE_MARKER) << "";
    OnlineLogger::InitializeInternalLogger();
    InternalOnlineLogger::Log("never sent", Tags{"SAVE_FILE"});
    h().runFrames(180);
    // Give a request that should not exist the real time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    h().runFrames(60);
    EXPECT_EQ(EnableChecks(), 0);
    EXPECT_TRUE(Uploads().empty());
    // With the marker the check is skipped altogether, so not even the line for a refusal appears.
    EXPECT_FALSE(EnableDecided());
    // Nothing will ever be sent, so nothing piles up.
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentRecords().empty());
}

TEST_F(OnlineLoggerTest, QueuedRecordsGoInOneSignedEncryptedUploadInQueueOrder) {
    // The stored text has three parts separated by commas, and the second is the identifier that
    // each record must carry.
    engine::Preferences::SetString(InternalOnlineLogger::UUID_PREFERENCE,
                                   "install,3f0c1a52-9d3e-4c21-8b6f-2a7d9e0c4b11,extra");
    OnlineLogger::InitializeInternalLogger();
    InternalOnlineLogger::Log("first", Tags{"SAVE_FILE"}, LogLevel::WARNING, "stack one");
    InternalOnlineLogger::Log("second");
    // Logged from inside the named function, so that the stack recorded for the exception can be
    // searched for that name.
    LogFromNamedFunction([] {
        InternalOnlineLogger::LogException(std::runtime_error("third"),
                                           Tags{"SAVE_FILE", "CRITICAL"}, LogLevel::CRITICAL);
    });
    // Taken after queueing, so a record's stamp may be a little older. The check below therefore
    // uses the absolute difference and allows five seconds.
    int32_t before = static_cast<int32_t>(std::time(nullptr));
    ASSERT_TRUE(StepUntil([&] { return !Uploads().empty(); }));
    h().runFrames(120);  // two more upload rounds with nothing queued
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    h().runFrames(2);
    // One upload in total: the three records share a request, and rounds with an empty queue send
    // nothing.
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(contentTypes[0].rfind("text/plain", 0), 0u) << contentTypes[0];

    std::string body = Uploads()[0];
    // The body is the escaped payload, a semicolon, then the signature. The first semicolon must
    // be the separator, because escaping turns any other into "%3B".
    size_t semicolon = body.find(';');
    ASSERT_NE(semicolon, std::string::npos);
    std::string escaped = body.substr(0, semicolon);
    std::string signature = body.substr(semicolon + 1);
    EXPECT_EQ(escaped.find_first_of("+/="), std::string::npos) << "Base64 signs are escaped";
    std::string payload = PercentDecode(escaped);
    // The signature covers the Base64 text before it is escaped, so the escapes have to be undone
    // first.
    EXPECT_EQ(signature, HmacHex(kSecretText, payload));

    std::string json = Decrypt(payload);
    // The ordered variant keeps the members as they were written. The default JSON type sorts them
    // by name, which would break both the comparison with the original text and the check of the
    // member order.
    auto doc = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(doc.dump(), json) << "written without white space";
    ASSERT_EQ(doc.size(), 1u);
    const auto& logs = doc.at("logs");
    ASSERT_EQ(logs.size(), 3u);
    const std::vector<std::string> members = {"uuid",  "productID",  "message", "tags",
                                              "level", "stackTrace", "PID",     "timestamp",
                                              "NOnce", "Version"};
    for (const auto& record : logs) {
        std::vector<std::string> names;
        for (const auto& [name, value] : record.items()) {
            names.push_back(name);
        }
        EXPECT_EQ(names, members);
        EXPECT_EQ(record["uuid"], "3f0c1a52-9d3e-4c21-8b6f-2a7d9e0c4b11");
        EXPECT_TRUE(record["productID"].is_null());
        EXPECT_EQ(record["PID"], static_cast<int>(::getpid()));
        EXPECT_EQ(record["Version"], "1.0.0");
        EXPECT_LE(std::abs(record["timestamp"].get<int32_t>() - before), 5);
        // The number is sent as a JSON string, so it is parsed here. The upper limit is one less
        // than the largest signed 32-bit integer.
        long long nonce = std::stoll(record["NOnce"].get<std::string>());
        EXPECT_GE(nonce, 0);
        EXPECT_LE(nonce, 2147483646);
    }
    EXPECT_EQ(logs[0]["message"], "first");
    EXPECT_EQ(logs[0]["tags"], nlohmann::ordered_json::array({"SAVE_FILE"}));
    EXPECT_EQ(logs[0]["level"], 4);
    EXPECT_EQ(logs[0]["stackTrace"], "stack one");
    EXPECT_EQ(logs[1]["message"], "second");
    EXPECT_TRUE(logs[1]["tags"].is_null());
    // No level was passed, and the default goes out as 6. Tags and stack that were not given are
    // sent as null, not as an empty list or text.
    EXPECT_EQ(logs[1]["level"], 6);
    EXPECT_TRUE(logs[1]["stackTrace"].is_null());
    EXPECT_EQ(logs[2]["message"], "third");
    EXPECT_EQ(logs[2]["tags"], nlohmann::ordered_json::array({"SAVE_FILE", "CRITICAL"}));
    EXPECT_EQ(logs[2]["level"], 2);
    // No stack was passed for the exception, so the logger recorded the one of the call itself.
    EXPECT_NE(logs[2]["stackTrace"].get<std::string>().find("LogFromNamedFunction"),
              std::string::npos);
}

TEST_F(OnlineLoggerTest, RecordsQueuedLaterGoInTheNextRoundAndQuittingEndsTheLoop) {
    OnlineLogger::InitializeInternalLogger();
    ASSERT_TRUE(StepUntil([&] { return EnableDecided(); }));
    // Lets the upload loop run with nothing queued, to show that it stays silent and still picks
    // up a record that comes later.
    h().runFrames(90);
    EXPECT_TRUE(Uploads().empty()) << "nothing queued, nothing sent";
    InternalOnlineLogger::Log("late");
    ASSERT_TRUE(StepUntil([&] { return Uploads().size() == 1; }));

    // Only raises the flag. The loop is waiting between rounds at this point and sees the flag
    // when that wait is over, hence the frames run before the next record.
    engine::Application::notifyQuitting();
    EXPECT_TRUE(InternalOnlineLogger::Instance()->IsQuitting);
    h().runFrames(70);  // the round that was waiting ends the loop
    InternalOnlineLogger::Log("after quitting");
    h().runFrames(130);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    h().runFrames(2);
    EXPECT_EQ(Uploads().size(), 1u);
    // The loop has ended: a record would wait for ever.
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentRecords().empty());
}

TEST_F(OnlineLoggerTest, OnceTheServiceSaysNoNothingIsQueued) {
    Answer(200, "0");
    OnlineLogger::InitializeInternalLogger();
    // Created after the initialisation on purpose, because a logger made earlier would handle
    // nothing for the rest of the run.
    auto logger = std::make_shared<OnlineLogger>();
    NUVLogger::RegisterLogger(logger);
    // Queued while the answer is awaited, dropped once it is known that nothing goes.
    NUVLogger::Log("while asking", "SAVE_FILE");
    // The answer is not known yet, so the record has to be kept.
    EXPECT_EQ(InternalOnlineLogger::Instance()->UnsentRecords().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return EnableDecided(); }));
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentRecords().empty());
    NUVLogger::Log("after the answer", "SAVE_FILE");
    // Goes past the registry and its tag filter, so the queue itself must refuse the record, not
    // only the registered logger.
    InternalOnlineLogger::Log("straight in");
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentRecords().empty());
}

TEST_F(OnlineLoggerTest, TheQueueKeepsTheNewestRecordsAndReportsTheFirstDropOnce) {
    // This address never answers, so the enable check stays open and no record leaves the queue
    // while it is being filled.
    ProductSettings::Override(InternalOnlineLogger::WEB_SITE_SETTING, server.url("/slow"));
    OnlineLogger::InitializeInternalLogger();
    const size_t extra = 25;
    for (size_t i = 0; i < InternalOnlineLogger::MAX_UNSENT + extra; ++i) {
        InternalOnlineLogger::Log("record " + std::to_string(i));
    }
    auto records = InternalOnlineLogger::Instance()->UnsentRecords();
    ASSERT_EQ(records.size(), InternalOnlineLogger::MAX_UNSENT);
    // The oldest records make room. With 25 too many, numbers 0 to 24 are gone, the front is
    // "record 25" and the back is the last one logged.
    EXPECT_EQ(records.front().message, "record " + std::to_string(extra));
    EXPECT_EQ(records.back().message,
              "record " + std::to_string(InternalOnlineLogger::MAX_UNSENT + extra - 1));
    // The counter goes up with every lost record, but the warning comes once, so a long outage
    // does not flood the log.
    EXPECT_EQ(InternalOnlineLogger::Instance()->DroppedRecords(), extra);
    EXPECT_EQ(h().logs().countContaining("Online log queue is full"), 1);
}

TEST_F(OnlineLoggerTest, ASilentServiceEndsTheEnableCheckAtItsTimeOut) {
    ProductSettings::Override(InternalOnlineLogger::WEB_SITE_SETTING, server.url("/slow"));
    // Shortens the wait, so that the check gives up well within the ten real seconds allowed
    // below.
    ProductSettings::Override(InternalOnlineLogger::TIMEOUT_SETTING, "1");
    OnlineLogger::InitializeInternalLogger();
    InternalOnlineLogger::Log("waiting");
    ASSERT_TRUE(StepUntil([&] { return EnableDecided(); }, 10.0));
    EXPECT_EQ(h().logs().count(LogType::Log, "Online logging is disabled"), 1);
    EXPECT_FALSE(InternalOnlineLogger::Instance()->CanSend);
    // A time-out is treated like a refusal: the record that was waiting is dropped too.
    EXPECT_TRUE(InternalOnlineLogger::Instance()->UnsentRecords().empty());
}

TEST_F(OnlineLoggerTest, TheRegistryHandsSaveFileMessagesOnWithTheirLevels) {
    OnlineLogger::InitializeInternalLogger();
    auto logger = std::make_shared<OnlineLogger>();
    NUVLogger::RegisterLogger(logger);
    std::runtime_error failure("it failed");
    LogFromNamedFunction([&] {
        NUVLogger::Log("plain", "SAVE_FILE");
        NUVLogger::LogWarning("careful", "SAVE_FILE");
        NUVLogger::LogError("broken", "SAVE_FILE");
        NUVLogger::LogError("very broken", Tags{"CRITICAL", "SAVE_FILE"});
        NUVLogger::LogException(failure, "SAVE_FILE");
        NUVLogger::LogException(failure, Tags{"SAVE_FILE", "CRITICAL"});
    });
    // Neither of these two carries SAVE_FILE, so of the nine messages in this test seven are
    // queued.
    NUVLogger::LogError("not for the report", "OTHER");
    NUVLogger::LogError("untagged");
    // From another thread, as the platform log may come.
    std::thread([] { NUVLogger::Log("from a thread", "SAVE_FILE"); }).join();

    auto records = InternalOnlineLogger::Instance()->UnsentRecords();
    ASSERT_EQ(records.size(), 7u);
    struct Expected {
        std::string message;
        LogLevel level;
    };
    // The level follows the call that was used, and a CRITICAL tag raises errors and exceptions to
    // CRITICAL wherever it stands in the list. An exception's message is its full text, not just
    // what().
    const std::vector<Expected> expected = {
        {"plain", LogLevel::INFO},
        {"careful", LogLevel::WARNING},
        {"broken", LogLevel::ERROR},
        {"very broken", LogLevel::CRITICAL},
        {ExceptionRef(failure).fullText(), LogLevel::ERROR},
        {ExceptionRef(failure).fullText(), LogLevel::CRITICAL},
        {"from a thread", LogLevel::INFO},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i].message, expected[i].message) << i;
        EXPECT_EQ(records[i].level, expected[i].level) << i;
        ASSERT_TRUE(records[i].stackTrace.has_value());
        // The seventh record was logged from a thread outside the named function, so its stack
        // does not contain that name.
        if (i < 6) {
            // The stack of the logging call, without the logging code's own frames.
            const std::string& stack = *records[i].stackTrace;
            EXPECT_NE(stack.find("LogFromNamedFunction"), std::string::npos) << stack;
            EXPECT_EQ(stack.find("NUVLogger::"), std::string::npos) << stack;
            EXPECT_EQ(stack.find("OnlineLogger::"), std::string::npos) << stack;
        }
    }
    // The tags keep the caller's order.
    EXPECT_EQ(records[3].tags, (Tags{"CRITICAL", "SAVE_FILE"}));
}

TEST_F(OnlineLoggerTest, ALoggerMadeBeforeInitialisationHandlesNothing) {
    auto early = std::make_shared<OnlineLogger>();
    EXPECT_EQ(h().logs().count(
                  LogType::Error,
                  "InternalLogger not initialized, call OnlineLogger.InitializeInternalLogger() "
                  "first"),
              1);
    EXPECT_TRUE(early->HandledTags().empty());
    EXPECT_FALSE(early->CanHandle({"SAVE_FILE"}, false));
    // The log is emptied so that the next check can show that CheckinInit(true) answers false
    // without reporting the problem a second time.
    h().logs().clear();
    EXPECT_FALSE(early->CheckinInit(true));
    EXPECT_TRUE(h().logs().entries().empty());

    OnlineLogger::InitializeInternalLogger();
    // It stays off for the rest of the run.
    EXPECT_FALSE(early->CanHandle({"SAVE_FILE"}, false));
    // Has to be harmless: a logger that was switched off may still be called directly.
    early->Log("SAVE_FILE", "ignored?");
    // A second initialisation warns and keeps the existing host object, which the count of scene
    // roots below confirms.
    OnlineLogger::InitializeInternalLogger();
    EXPECT_EQ(h().logs().count(LogType::Warning, "Internal logger already initialized"), 1);
    // Only one logger object.
    int hosts = 0;
    for (const auto& root : engine::SceneManager::keptScene().roots()) {
        hosts += root->name == "OnlineLogger" ? 1 : 0;
    }
    EXPECT_EQ(hosts, 1);
    EXPECT_EQ(InternalOnlineLogger::Host()->name, "OnlineLogger");
}

TEST_F(OnlineLoggerTest, WithoutInitThereIsNoInstance) {
    // Asking too early gives null and an error in the log, not an exception.
    EXPECT_EQ(InternalOnlineLogger::Instance(), nullptr);
    EXPECT_EQ(h().logs().count(LogType::Error, "Call Init first!"), 1);
    // Log meets the same condition and reports it again, so the count rises to two. The record is
    // lost, but the caller is not disturbed.
    InternalOnlineLogger::Log("nowhere to go");
    EXPECT_EQ(h().logs().count(LogType::Error, "Call Init first!"), 2);
}

TEST_F(OnlineLoggerTest, TheIdentifierComesFromThePreferenceOrIsNew) {
    struct Case {
        const char* stored;  // null: no preference
        const char* uuid;    // null: a fresh GUID
    };
    // The text is split at its commas and the second part is used, so "a,b" and "a,b,c" both give
    // "b". If there is no second part, a new identifier is made.
    const Case cases[] = {
        {"a,b", "b"},
        {"a,b,c", "b"},
        {nullptr, nullptr},
        // A stored text without a second part cannot name the identifier.
        {"only-one-part", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Comes before the preference is stored, and Init after it, because the identifier is
        // settled during Init.
        Restart();
        if (c.stored) {
            engine::Preferences::SetString(InternalOnlineLogger::UUID_PREFERENCE, c.stored);
        }
        InternalOnlineLogger::Init();
        const std::string& uuid = InternalOnlineLogger::Instance()->UUID;
        if (c.uuid) {
            EXPECT_EQ(uuid, c.uuid);
        } else {
            // The form of a random (version 4) GUID in lowercase: the third group starts with 4,
            // the fourth with 8, 9, a or b.
            EXPECT_TRUE(std::regex_match(
                uuid,
                std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
                << uuid;
        }
    }
}

TEST(OnlineLoggerCrypto, EncryptsSignsAndEncodesAsTheServiceExpects) {
    OnlineLoggerCrypto crypto(OnlineLoggerCrypto::Base64Encode(kKeyText),
                              OnlineLoggerCrypto::Base64Encode(kIvText));
    ASSERT_TRUE(crypto.IsConfigured());
    // The accented letter takes two bytes in UTF-8, so this also shows that the text is encrypted
    // by bytes and comes back unchanged.
    EXPECT_EQ(Decrypt(crypto.EncryptPayload("héllo {\"a\":1}")), "héllo {\"a\":1}");
    try {
        crypto.EncryptPayload("");
        FAIL() << "empty text was encrypted";
    } catch (const NuvUtils::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "The string which needs to be encrypted can not be null.");
    }
    // RFC 4231, test case 2.
    EXPECT_EQ(OnlineLoggerCrypto::SignPayload("what do ya want for nothing?",
                                              OnlineLoggerCrypto::Base64Encode("Jefe")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // Letters, digits and the signs - . _ ~ stay as they are. A space becomes "%20" and not "+",
    // which a decoder could take for a real plus sign.
    EXPECT_EQ(OnlineLoggerCrypto::EscapeDataString("ab+/=Z9-._~ ;"), "ab%2B%2F%3DZ9-._~%20%3B");
    EXPECT_EQ(OnlineLoggerCrypto::Base64Decode("aMOpbGxv"), "héllo");
    EXPECT_EQ(OnlineLoggerCrypto::Base64Decode("YQ=="), "a");
    // Three characters are not a whole Base64 group of four, so the text is refused and not
    // completed silently.
    EXPECT_THROW(OnlineLoggerCrypto::Base64Decode("YQ="), NuvUtils::FormatError);

    // A key that does not decode to 32 characters cannot encrypt.
    OnlineLoggerCrypto shortKey(OnlineLoggerCrypto::Base64Encode("short"),
                                OnlineLoggerCrypto::Base64Encode(kIvText));
    // A key of the wrong length does not make the constructor throw. It shows in IsConfigured, and
    // an attempt to encrypt anyway throws.
    EXPECT_FALSE(shortKey.IsConfigured());
    EXPECT_THROW(shortKey.EncryptPayload("x"), NuvUtils::InvalidOperationError);
}

TEST(SampleProduct, ItsOnlineLoggerSettingsAreUsable) {
    engine::testing::Harness::Options options;
    // The content folder is looked up under this directory, or under the current one if the
    // variable is not set.
    const char* source = std::getenv("NUV_SOURCE_DIR");
    options.contentDir = std::string(source ? source : ".") + "/content";
    engine::testing::Harness h(options);
    // The settings come from the product's own content here, without overrides. Each is
    // dereferenced directly, so it must be present.
    OnlineLoggerCrypto crypto(*ProductSettings::GetString(InternalOnlineLogger::KEY_SETTING),
                              *ProductSettings::GetString(InternalOnlineLogger::IV_SETTING));
    EXPECT_TRUE(crypto.IsConfigured());
    std::string secret = *ProductSettings::GetString(InternalOnlineLogger::SIGNATURE_SETTING);
    // 84 Base64 characters are 21 groups of four, and each gives three bytes: 63 in all, with no
    // padding.
    EXPECT_EQ(secret.size(), 84u);
    EXPECT_EQ(OnlineLoggerCrypto::Base64Decode(secret).size(), 63u);
    for (const char* name :
         {InternalOnlineLogger::WEB_SITE_SETTING, InternalOnlineLogger::SERVICE_SETTING}) {
        // A missing setting turns into an empty text, which fails the prefix check like a wrong
        // address does.
        EXPECT_EQ(ProductSettings::GetString(name).value_or("").rfind("https://", 0), 0u) << name;
    }
}

TEST(InternalOnlineLogger, FilteredStackTraceDropsLeadingLines) {
    engine::testing::Harness h;
    std::string full = InternalOnlineLogger::GetFilteredStackTrace(0);
    std::string dropped = InternalOnlineLogger::GetFilteredStackTrace(1);
    ASSERT_NE(full.find('\n'), std::string::npos);
    // The first line is this test's own frame (at another return address); the rest agree.
    EXPECT_EQ(dropped, full.substr(full.find('\n') + 1));
    // Asking to drop more lines than there are drops none: the whole stack comes back. Only the
    // line counts are compared, because the first line holds a different return address for each
    // call.
    std::string all = InternalOnlineLogger::GetFilteredStackTrace(100000);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), std::count(full.begin(), full.end(), '\n'));
}

}  // namespace
