/*
 * Tests the static logging calls and the registry of loggers behind them. A message can enter in
 * two ways: through the registry's own calls, or through the engine console, from where it is
 * captured and handed to the loggers as a capture. The tests watch both ends, counting console
 * lines with the fixture's recorder and entries in the general log file, and put recording,
 * throwing and re-logging loggers in between. The fixture resets class-wide state for each test,
 * so registered loggers do not carry over.
 */
#include "src/logging/NUVLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "src/common/Errors.h"
#include "src/logging/CaptureGuard.h"
#include "src/logging/CommonTags.h"
#include "src/logging/ExceptionData.h"
#include "src/logging/FilteredLogger.h"
#include "tests/src/logging/LoggingFixture.h"
#include "tests/src/logging/RecordingLogger.h"

namespace logging_test {
namespace {

using namespace NuvUtils::Common::Logging;
using engine::LogType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class NUVLoggerTest : public LoggingFixture {
  protected:
    std::string generalLog() {
        return readFile(NUVLogger::Instance().FileLogger->DefaultFileWriter()->FullFilePath());
    }
    // Entries in the general log whose first line ends with exactly `firstLine`.
    int entriesWithFirstLine(const std::string& firstLine) {
        std::string log = generalLog();
        int n = 0;
        // An entry's header ends in a closing bracket, directly followed by the message. For "x"
        // the needle is "]x" and a line end, so neither "xy" nor the tagged "[A] x", with its
        // space before the x, is counted.
        std::string needle = "]" + firstLine + "\n";
        for (size_t at = log.find(needle); at != std::string::npos; at = log.find(needle, at + 1)) {
            n++;
        }
        return n;
    }
};

// Stands for a logger that breaks. The using line keeps the base's other Log overloads visible,
// which the override would otherwise hide.
class FailingLogger : public RecordingLogger {
  public:
    using RecordingLogger::Log;
    void Log(const Tags&, const LogMessage&) override { throw std::runtime_error("logger broke"); }
};

// An exception that also has the Data map, so that a logger has a place to attach tags to it.
class TaggedError : public std::runtime_error, public ExceptionData {
  public:
    using std::runtime_error::runtime_error;
};

// The logging calls do nothing, because the tests use this class only to ask which tags the filter
// lets through.
class FilteredForTest : public FilteredLogger {
  public:
    using FilteredLogger::FilteredLogger;
    void LogError(const Tags&, const LogMessage&) override {}
    void LogError(const Tags&, const LogMessage&, const engine::Object*) override {}
    void LogException(const Tags&, ExceptionRef) override {}
    void LogException(const Tags&, ExceptionRef, const engine::Object*) override {}
    void LogWarning(const Tags&, const LogMessage&) override {}
    void LogWarning(const Tags&, const LogMessage&, const engine::Object*) override {}
    void Log(const Tags&, const LogMessage&) override {}
    void Log(const Tags&, const LogMessage&, const engine::Object*) override {}
};

TEST_F(NUVLoggerTest, InitRegistersConsoleThenFileLoggerAndASecondInitChangesNothing) {
    NUVLogger::Init();
    auto loggers = NUVLogger::Instance().Loggers();
    ASSERT_EQ(loggers.size(), 2u);
    EXPECT_NE(std::dynamic_pointer_cast<DefaultLogger>(loggers[0]), nullptr);
    EXPECT_EQ(loggers[1], NUVLogger::Instance().FileLogger);

    // The list is compared by pointer, so a second Init that replaced the loggers with new ones of
    // the same kinds would fail here too.
    NUVLogger::Init();
    EXPECT_EQ(NUVLogger::Instance().Loggers(), loggers);

    // A duplicate is reported as an error and not thrown, and the list stays as it was; otherwise
    // each message would reach that logger twice.
    NUVLogger::RegisterLogger(loggers[0]);
    EXPECT_EQ(consoleCount("Logger already registered", LogType::Error), 1);
    EXPECT_EQ(NUVLogger::Instance().Loggers(), loggers);
}

TEST_F(NUVLoggerTest, RegistryMessageAndDirectConsoleMessageEachReachConsoleAndFileOnce) {
    NUVLogger::Log("x");
    EXPECT_EQ(consoleCount("x", LogType::Log), 1);
    EXPECT_EQ(entriesWithFirstLine("x"), 1);

    // This line starts at the engine console and gets to the file by capture. A console count of
    // one shows that the console logger does not print the captured line again.
    engine::Debug::Log("y");
    EXPECT_EQ(consoleCount("y", LogType::Log), 1);
    EXPECT_EQ(entriesWithFirstLine("y"), 1);

    engine::Debug::LogWarning("w");
    EXPECT_EQ(consoleCount("w", LogType::Warning), 1);
    // A captured warning gains the WARNING tag on its way to the file, hence the prefix that the
    // console line lacks.
    EXPECT_EQ(entriesWithFirstLine("[WARNING] w"), 1);
}

TEST_F(NUVLoggerTest, ConsoleShowsTagsInBracketsAndNullForNoMessage) {
    NUVLogger::Log("x", "A");
    NUVLogger::LogWarning("x", Tags{CommonTags::FILE_TAG, CommonTags::CRITICAL});
    NUVLogger::LogError(nullptr);
    // The number is turned into text, and an empty tag list adds no brackets.
    NUVLogger::Log(42, Tags{});
    EXPECT_EQ(consoleCount("[A] x", LogType::Log), 1);
    EXPECT_EQ(consoleCount("[SAVE_FILE][CRITICAL] x", LogType::Warning), 1);
    EXPECT_EQ(consoleCount("null", LogType::Error), 1);
    EXPECT_EQ(consoleCount("42", LogType::Log), 1);
}

// One kind of engine log line, with the level and the tags that a registered logger should see for
// it.
struct CaptureCase {
    LogType kind;
    std::string level;
    Tags tags;
};

class CaptureMapping : public NUVLoggerTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureMapping, EngineLogKindIsDispatchedAsCaptureWithItsTag) {
    auto recorder = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(recorder);
    // Written straight to the engine's log and not through the registry, so the recorder can get
    // it only by capture.
    engine::Debug::Write(GetParam().kind, "engine text", "stack ignored");
    auto got = recorder->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].level, GetParam().level);
    EXPECT_EQ(got[0].tags, GetParam().tags);
    EXPECT_EQ(got[0].text, "engine text");
    EXPECT_TRUE(recorder->lastWasCapture);
}

// Error, assert and exception all arrive at the level "error", and only the tag tells them apart.
// A plain log line gets no tag at all.
INSTANTIATE_TEST_SUITE_P(Kinds, CaptureMapping,
                         ::testing::Values(CaptureCase{LogType::Error, "error", {"ERROR"}},
                                           CaptureCase{LogType::Assert, "error", {"ASSERT"}},
                                           CaptureCase{LogType::Warning, "warning", {"WARNING"}},
                                           CaptureCase{LogType::Log, "log", {}},
                                           CaptureCase{
                                               LogType::Exception, "error", {"EXCEPTION"}}));

TEST_F(NUVLoggerTest, UnknownEngineLogKindIsAnOutOfRangeError) {
    NUVLogger::Init();
    // The handler is called directly with a value outside the kinds it maps. It must throw and not
    // pick a level by default.
    EXPECT_THROW(NUVLogger::Instance().OnLogMessageReceived("m", "", static_cast<LogType>(42)),
                 std::out_of_range);
}

TEST_F(NUVLoggerTest, StaticFormsFillInTagsAndContext) {
    auto recorder = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(recorder);
    engine::Object context;
    // The arguments come in several orders and forms: a single tag as text, a tag list, a context
    // with or without tags. Each must end up as the same tag list and context flag for the logger.
    NUVLogger::LogError("e", &context, "T");
    NUVLogger::LogWarning("w", Tags{"A", "B"});
    NUVLogger::Log("l", &context);
    NUVLogger::LogException(std::runtime_error("boom"), "T");
    auto got = recorder->received();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].level, "error");
    EXPECT_EQ(got[0].tags, Tags{"T"});
    EXPECT_TRUE(got[0].withContext);
    EXPECT_EQ(got[1].tags, (Tags{"A", "B"}));
    EXPECT_FALSE(got[1].withContext);
    EXPECT_TRUE(got[2].tags.empty());
    EXPECT_TRUE(got[2].withContext);
    EXPECT_EQ(got[3].level, "exception");
    EXPECT_EQ(got[3].text, "boom");
    // These messages came in through the registry's own calls, so they must not be marked as
    // captures.
    EXPECT_FALSE(recorder->lastWasCapture);
}

TEST_F(NUVLoggerTest, ALoggerThatThrowsStopsTheWalkAndReachesTheCaller) {
    auto failing = std::make_shared<FailingLogger>();
    auto after = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(failing);
    NUVLogger::RegisterLogger(after);
    // Loggers are called in the order of registration, and an exception passes straight out to the
    // caller. The logger registered after the failing one therefore never sees this message.
    EXPECT_THROW(NUVLogger::Log("x"), std::runtime_error);
    EXPECT_TRUE(after->received().empty());
}

// Logs a message of its own, with one tag, while it handles one tagged "OUTER".
class ReLoggingLogger : public RecordingLogger {
  public:
    using RecordingLogger::Log;
    void Log(const Tags& t, const LogMessage& m) override {
        // Only the outer message triggers a new one. The inner call comes back to this logger
        // tagged "INNER", so the recursion ends after one level.
        if (t == Tags{"OUTER"}) {
            NUVLogger::Log("inner", "INNER");
        }
        // Recorded after the nested call has finished, which is why "inner" comes before "outer"
        // in this logger as well.
        RecordingLogger::Log(t, m);
    }
};

TEST_F(NUVLoggerTest, ALoggerLoggingWhileItHandlesAMessageLeavesThatMessagesTagsAlone) {
    auto relogging = std::make_shared<ReLoggingLogger>();
    auto after = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(relogging);
    NUVLogger::RegisterLogger(after);
    NUVLogger::Log("outer", "OUTER");
    NUVLogger::Log("again", "AGAIN");

    // The nested message runs through the whole registry before the outer one moves on to the next
    // logger, so both recorders hold inner, outer, again. If the tags were kept in one shared
    // place, the nested call would leave its own behind for "outer".
    for (const auto& logger : {std::shared_ptr<RecordingLogger>(relogging), after}) {
        auto got = logger->received();
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(got[0].text, "inner");
        EXPECT_EQ(got[0].tags, Tags{"INNER"});
        EXPECT_EQ(got[1].text, "outer");
        EXPECT_EQ(got[1].tags, Tags{"OUTER"});
        EXPECT_EQ(got[2].tags, Tags{"AGAIN"});
    }
    EXPECT_EQ(entriesWithFirstLine("[OUTER] outer"), 1);
    EXPECT_EQ(entriesWithFirstLine("[INNER] inner"), 1);
}

TEST_F(NUVLoggerTest, ConsoleLoggerAttachesTagsToExceptionsThatCarryData) {
    TaggedError error("broken");
    NUVLogger::LogException(error, Tags{"SAVE_FILE", "CRITICAL"});
    // The tags are put on the caller's own exception object, not on a copy, so code that catches
    // it later can read them.
    EXPECT_EQ(error.Data["Tags"], (Tags{"SAVE_FILE", "CRITICAL"}));
    EXPECT_EQ(consoleCount("broken", LogType::Exception), 1);
    // The file puts EXCEPTION before the caller's tags and adds the full type name, while the
    // console line has the bare message.
    EXPECT_EQ(entriesWithFirstLine("[EXCEPTION][SAVE_FILE][CRITICAL] logging_test::(anonymous "
                                   "namespace)::TaggedError: broken"),
              1);

    TaggedError untagged("quiet");
    NUVLogger::LogException(untagged);
    // Without tags there is no entry, not even one with an empty list.
    EXPECT_TRUE(untagged.Data.empty());
}

TEST_F(NUVLoggerTest, RemovingLoggers) {
    NUVLogger::Init();
    // The inner catch checks which argument was refused and rethrows, so that the outer macro can
    // still check the exception type.
    EXPECT_THROW(
        {
            try {
                NUVLogger::RemoveLogger(nullptr);
            } catch (const NuvUtils::ArgumentError& e) {
                EXPECT_EQ(e.paramName(), "logger");
                throw;
            }
        },
        NuvUtils::ArgumentError);

    // A logger that was never registered gives a warning only, unlike null, which throws.
    NUVLogger::RemoveLogger(std::make_shared<RecordingLogger>());
    EXPECT_EQ(consoleCount("Logger not registered", LogType::Warning), 1);

    auto first = std::make_shared<RecordingLogger>();
    auto second = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(first);
    NUVLogger::RegisterLogger(second);
    // Removal by type takes out both recorders in one call and leaves the two loggers that Init
    // registered.
    NUVLogger::RemoveLogger<RecordingLogger>();
    auto loggers = NUVLogger::Instance().Loggers();
    ASSERT_EQ(loggers.size(), 2u);

    // The console logger comes first, as Init registers it before the file logger. Removing it is
    // allowed but warned about.
    NUVLogger::RemoveLogger(loggers[0]);
    EXPECT_EQ(consoleCount("Removing default logger", LogType::Warning), 1);
    EXPECT_THAT(NUVLogger::Instance().Loggers(), ElementsAre(NUVLogger::Instance().FileLogger));
    // Without the console logger, registry messages reach only the file.
    NUVLogger::Log("after removal");
    EXPECT_EQ(consoleCount("after removal", LogType::Log), 0);
    EXPECT_EQ(entriesWithFirstLine("after removal"), 1);
}

TEST_F(NUVLoggerTest, RegisteringNoLoggerIsRefused) {
    NUVLogger::Init();
    auto before = NUVLogger::Instance().Loggers();
    try {
        NUVLogger::RegisterLogger(nullptr);
        ADD_FAILURE() << "accepted";
    } catch (const NuvUtils::ArgumentError& e) {
        EXPECT_EQ(e.paramName(), "logger");
    }
    // The refusal must come before the list is changed, since a null entry would be met by the
    // next dispatch.
    EXPECT_EQ(NUVLogger::Instance().Loggers(), before);
    // Dispatch still reaches every logger.
    NUVLogger::Log("still logging");
    EXPECT_EQ(consoleCount("still logging", LogType::Log), 1);
}

// Tags and capture flag of a message, and whether a filter on SAVE_FILE should take it.
struct FilterCase {
    Tags tags;
    bool isCapture;
    bool handled;
};

class FilteredLoggerHandles : public NUVLoggerTest,
                              public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilteredLoggerHandles, OnlyMessagesCarryingAHandledTag) {
    FilteredForTest logger(Tags{"SAVE_FILE"});
    EXPECT_EQ(logger.CanHandle(GetParam().tags, GetParam().isCapture), GetParam().handled);
}

// One matching tag among several is enough, the comparison respects case ("save_file" is refused),
// and the capture flag makes no difference for a handled tag.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilteredLoggerHandles,
    ::testing::Values(FilterCase{{"SAVE_FILE"}, false, true}, FilterCase{{"SAVE_FILE"}, true, true},
                      FilterCase{{"ERROR", "SAVE_FILE"}, true, true}, FilterCase{{}, false, false},
                      FilterCase{{"ERROR"}, true, false}, FilterCase{{"save_file"}, false, false}));

TEST_F(NUVLoggerTest, FilteredLoggerWithoutTagsIsReportedAndHandlesNothing) {
    FilteredForTest logger(Tags{});
    EXPECT_EQ(consoleCount("You created a FilteredLogger that can handle no tags!", LogType::Error),
              1);
    EXPECT_FALSE(logger.CanHandle(Tags{"SAVE_FILE"}, false));
    // The handled tags can be replaced after construction, so a filter that was created empty can
    // still be put to use.
    logger.HandledTags(Tags{"NET"});
    EXPECT_TRUE(logger.CanHandle(Tags{"NET"}, false));
}

TEST_F(NUVLoggerTest, IgnoreCaptureIsPerThread) {
    auto recorder = std::make_shared<RecordingLogger>();
    NUVLogger::RegisterLogger(recorder);
    // Set on the test's own thread only. A flag shared by all threads would also lose the line
    // logged from the other one.
    CaptureGuard::IgnoreCapture(true);
    std::thread other([] { engine::Debug::Log("from other thread"); });
    other.join();
    engine::Debug::Log("from guarded thread");
    // Switched off again before any check can end the test early.
    CaptureGuard::IgnoreCapture(false);
    auto got = recorder->received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "from other thread");
}

}  // namespace
}  // namespace logging_test
