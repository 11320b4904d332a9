/*
 * Runs the logging system from its log calls to the files on disk and checks both ends. A message
 * enters through NUVLogger or the engine console, passes to the file logger and lands in the
 * general log and in the custom writers registered for its tags; the tests read the files back and
 * count the console messages. The system is shared state reached through NUVLogger::Instance(),
 * started by Init or by the first call that needs it. Times are pinned, which is why entries begin
 * with [14-07-09]. The last tests check captured stacks and the rule that tells logging frames
 * from others.
 */
#include "src/logging/FileLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include "src/logging/NUVLogger.h"
#include "src/logging/StackTrace.h"
#include "tests/src/logging/LoggingFixture.h"

namespace logging_test {

using namespace NuvUtils::Common::Logging;
using engine::LogType;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Has external linkage, so its frame is named in the stack of the entry it writes.
void logFromNamedFunction(const std::string& message) {
    NUVLogger::Log(message);
}

// Writes straight to the engine console, as code outside the system does.
void consoleFromNamedFunction(const std::string& message) {
    engine::Debug::LogWarning(message);
}

// Two callers of one capturing function: their captures start at the same stack depth.
__attribute__((noinline)) std::string stackHere() {
    // The noinline attribute on these three functions keeps the calls real, so that their names
    // can appear in the captured stack.
    return StackTrace::Current();
}
__attribute__((noinline)) std::string stackViaFirst() {
    return stackHere();
}
__attribute__((noinline)) std::string stackViaSecond() {
    return stackHere();
}

namespace {

// A custom writer for tests: files "<base>_<time>.log" in a given folder.
class TaggedWriter : public LogFileWriter {
  public:
    TaggedWriter() : TaggedWriter("NET", std::set<std::string>{"NET", "SAVE_FILE"}, "") {}
    // Passing nullopt for the tags differs from passing a set: a writer without a set is refused
    // at registration. An empty folder stands for the default log folder.
    TaggedWriter(std::string base, std::optional<std::set<std::string>> tags, std::string folder,
                 bool guard = true)
        : LogFileWriter(std::move(base)),
          tags_(std::move(tags)),
          folder_(std::move(folder)),
          guard_(guard) {
        // Tests for empty, not blank: a folder of " " passes through unchanged, which
        // BlankFolderWriter relies on.
        if (folder_.empty()) {
            folder_ = GetDefaultLogFolder();
        }
    }
    std::optional<std::set<std::string>> HandledTags() const override { return tags_; }
    bool GuardFileCount() const override { return guard_; }
    // Kept small on purpose of the tests' own files; a test that puts more files than this in the
    // folder turns the guard off.
    int32_t MaxFileCount() const override { return 3; }
    std::string FolderPath() const override { return folder_; }

  private:
    std::optional<std::set<std::string>> tags_;
    std::string folder_;
    bool guard_;
};

// Opens its file on registration, like the general writer does at construction.
class OpeningWriter : public TaggedWriter {
  public:
    // Runs in the derived constructor, when TaggedWriter is complete, so the virtual folder and
    // tag methods reach its overrides. Called from the constructor of LogFileWriter, they would
    // not.
    OpeningWriter() { CreateFile(); }
};
class OtherOpeningWriter : public TaggedWriter {
  public:
    // Shares the tag NET with OpeningWriter, so that one tag can have two writers and losing one
    // of them can be told from losing both.
    OtherOpeningWriter() : TaggedWriter("OTHER", std::set<std::string>{"NET"}, "") { CreateFile(); }
};
// Warns while it is made: its folder is blank.
class BlankFolderWriter : public TaggedWriter {
  public:
    BlankFolderWriter() : TaggedWriter("BLANK", std::set<std::string>{"X"}, " ") { CreateFile(); }
};
class UntaggedWriter : public TaggedWriter {
  public:
    // Has nullopt instead of a tag set, the case that registration must refuse.
    UntaggedWriter() : TaggedWriter("UNTAGGED", std::nullopt, "") {}
};

class FileLoggingTest : public LoggingFixture {
  protected:
    // Asks the writer for its path each time, because the name depends on the clock and on the
    // files already present.
    std::string generalPath() {
        return NUVLogger::Instance().FileLogger->DefaultFileWriter()->FullFilePath();
    }
    std::string generalLog() { return readFile(generalPath()); }
    std::vector<std::string> generalFiles() { return filesStartingWith(dataDir, "GENERAL_"); }

    // One start of the logging system at the pinned time, then its end.
    void startAndStop() {
        NUVLogger::Init();
        NUVLogger::Log("started");
        restart();
    }

    // First lines of the entries of a log text, in order.
    static std::vector<std::string> firstLines(const std::string& log) {
        // Entries end with an empty line, so the text is cut at each double line feed. For
        // "a\ns\n\nb\n\n" the first cut is at 3, giving the entry "a\ns" and the line "a"; the
        // search goes on at 5 and finds "b". A message that itself holds an empty line would count
        // as two entries.
        std::vector<std::string> lines;
        size_t at = 0;
        while (at < log.size()) {
            size_t end = log.find("\n\n", at);
            std::string entry = log.substr(at, end == std::string::npos ? end : end - at);
            lines.push_back(entry.substr(0, entry.find('\n')));
            // Text after the last double line feed still counts as an entry, so a cut-off entry at
            // the end shows up in the result.
            if (end == std::string::npos) {
                break;
            }
            at = end + 2;
        }
        return lines;
    }
};

TEST_F(FileLoggingTest, PlainMessageEntryIsTimeMessageStackAndEmptyLine) {
    logFromNamedFunction("x");
    std::string log = generalLog();
    ASSERT_THAT(log, StartsWith("[14-07-09]x\n"));
    EXPECT_EQ(log.substr(log.size() - 2), "\n\n");
    // The first double line feed is also the end of the text, so no second entry can follow.
    EXPECT_EQ(log.find("\n\n"), log.size() - 2) << "exactly one entry";

    // Drops the first line and the two closing line feeds, leaving the bare stack lines.
    std::string stack = log.substr(std::string("[14-07-09]x\n").size());
    stack.resize(stack.size() - 2);
    // Innermost first: the caller of the registry, with no frame of the logging code.
    EXPECT_THAT(stack, StartsWith("logging_test::logFromNamedFunction("));
    EXPECT_THAT(stack, Not(HasSubstr("NuvUtils::Common::Logging::")));
    EXPECT_THAT(stack, HasSubstr("\nmain ("));
    for (size_t at = 0, end; at < stack.size(); at = end + 1) {
        end = stack.find('\n', at);
        // The last stack line has no line feed after the trimming. Its end becomes the size of the
        // text, and the step to end + 1 then ends the loop.
        end = end == std::string::npos ? stack.size() : end;
        EXPECT_NE(stack[at], ' ') << "lines carry no leading white space";
    }
}

TEST_F(FileLoggingTest, FirstLinesCarryLevelTagsInUpperCase) {
    NUVLogger::LogError("Load failed", "SAVE_FILE");
    // A tag equal to the level is not repeated: the line has one [ERROR].
    NUVLogger::LogError("x", "ERROR");
    // Tags are written in upper case whatever their spelling in the call, after the level.
    NUVLogger::LogWarning("w", Tags{"net", "Save_File"});
    engine::Debug::LogException("engine boom");
    engine::Debug::LogError("engine error");
    // The exception forms differ: the engine's LogException is tagged [ERROR][EXCEPTION], this one
    // [EXCEPTION] alone, with the type name before the message.
    NUVLogger::LogException(std::runtime_error("bad"));
    // A null exception leaves no entry, so the eight calls yield seven lines. A null message, in
    // contrast, is written as "null".
    NUVLogger::LogException(nullptr, "SAVE_FILE");
    NUVLogger::Log(nullptr);
    EXPECT_THAT(firstLines(generalLog()),
                ::testing::ElementsAre(
                    "[14-07-09][ERROR][SAVE_FILE] Load failed", "[14-07-09][ERROR] x",
                    "[14-07-09][WARNING][NET][SAVE_FILE] w",
                    "[14-07-09][ERROR][EXCEPTION] engine boom", "[14-07-09][ERROR] engine error",
                    "[14-07-09][EXCEPTION] std::runtime_error: bad", "[14-07-09]null"));
}

struct AddTagCase {
    Tags existing;
    std::string tag;
    Tags expected;
};

class AddTag : public ::testing::TestWithParam<AddTagCase> {};

TEST_P(AddTag, PutsTheTagFirstUnlessPresentOrBlank) {
    EXPECT_EQ(FileLogger::AddTag(GetParam().existing, GetParam().tag), GetParam().expected);
}

// The third case shows that a tag already present stays where it is, here second, and is not moved
// to the front. The last two show that blank and empty tags leave the list unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, AddTag,
                         ::testing::Values(AddTagCase{{}, "ERROR", {"ERROR"}},
                                           AddTagCase{{"A"}, "ERROR", {"ERROR", "A"}},
                                           AddTagCase{{"A", "ERROR"}, "ERROR", {"A", "ERROR"}},
                                           AddTagCase{{"A"}, " ", {"A"}},
                                           AddTagCase{{"A"}, "", {"A"}}));

TEST_F(FileLoggingTest, FileIsNamedAfterTheCreationTimeAndASecondStartInTheSameSecondGetsSuffix) {
    // Both starts fall in the pinned second 14-07-09, so the second one finds the plain name taken
    // and gets "_1". The next second has a free plain name and needs no suffix.
    startAndStop();
    startAndStop();
    pinClock(2024, 3, 5, 14, 7, 10);
    startAndStop();
    EXPECT_THAT(generalFiles(), ::testing::ElementsAre("GENERAL_05-03-2024-14-07-09.log",
                                                       "GENERAL_05-03-2024-14-07-09_1.log",
                                                       "GENERAL_05-03-2024-14-07-10.log"));
    // The suffixed file must hold the entry of the second start, which shows that the first file
    // was not reopened.
    EXPECT_THAT(readFile(dataDir + "/GENERAL_05-03-2024-14-07-09_1.log"),
                StartsWith("[14-07-09]started\n"));
}

TEST_F(FileLoggingTest, ElevenStartsLeaveTenGeneralFilesWithoutTheOldest) {
    for (int i = 0; i < 11; ++i) {
        // A second of its own for each start gives each file a plain name, without a suffix.
        pinClock(2024, 3, 5, 14, 10, i);
        startAndStop();
        // The file of start i was last written at its own start.
        fs::last_write_time(
            dataDir + "/GENERAL_05-03-2024-14-10-" + (i < 10 ? "0" : "") + std::to_string(i) +
                ".log",
            fs::file_time_type::clock::now() - std::chrono::hours(1) + std::chrono::seconds(i));
    }
    // The eleventh start finds ten files and removes one to make room. The write times rise with
    // i, so the file of start 0 is the oldest and goes.
    auto files = generalFiles();
    EXPECT_EQ(files.size(), 10u);
    EXPECT_EQ(std::count(files.begin(), files.end(), "GENERAL_05-03-2024-14-10-00.log"), 0);
    EXPECT_EQ(std::count(files.begin(), files.end(), "GENERAL_05-03-2024-14-10-10.log"), 1);
}

// The number of logs present before the start, and how many of them the start must delete.
struct GuardCase {
    int existing;
    int deleted;
};

class FileCountGuard : public FileLoggingTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(FileCountGuard, DeletesTheOldestSoTheNewFileFits) {
    // The folder must exist before the old files are placed, since Init comes after them.
    fs::create_directories(dataDir);
    auto now = fs::file_time_type::clock::now();
    for (int i = 0; i < GetParam().existing; ++i) {
        // These names carry GENERAL at the end, so the guard must count logs that hold the base
        // name elsewhere than at the start. Numbering from 100 keeps the names equally long, so
        // name order is also age order.
        std::string path = dataDir + "/old" + std::to_string(100 + i) + "GENERAL.log";
        std::ofstream(path) << "old";
        // File 0 is 100 minutes old and each later one a minute younger, so the oldest have the
        // lowest numbers.
        fs::last_write_time(path, now - std::chrono::minutes(100 - i));
    }
    // Holds the base name but is no .log file, so it must be neither counted nor deleted.
    std::ofstream(dataDir + "/GENERAL.txt") << "not a log";
    NUVLogger::Init();
    auto old = filesStartingWith(dataDir, "old");
    ASSERT_EQ(old.size(), static_cast<size_t>(GetParam().existing - GetParam().deleted));
    if (!old.empty()) {
        // With 12 files and 3 deletions, old100 to old102 are gone and old103 is the first left.
        EXPECT_EQ(old.front(), "old" + std::to_string(100 + GetParam().deleted) + "GENERAL.log");
    }
    EXPECT_TRUE(fs::exists(dataDir + "/GENERAL.txt"));
    EXPECT_TRUE(NUVLogger::Instance().FileLogger->DefaultFileWriter()->IsUsable());
}

// Ten files may remain including the new one, so the deletions are existing + 1 - 10: none for 9,
// one for 10, three for 12.
INSTANTIATE_TEST_SUITE_P(Counts, FileCountGuard,
                         ::testing::Values(GuardCase{9, 0}, GuardCase{10, 1}, GuardCase{12, 3}));

TEST_F(FileLoggingTest, AllTenSuffixesTakenLeavesTheWriterUnusable) {
    std::string folder = (root / "custom").string();
    fs::create_directories(folder);
    // Matches the name a writer would choose at the pinned time; with a different clock the names
    // below would not be in its way.
    std::string stem = folder + "/BUSY_05-03-2024-14-07-09";
    std::ofstream(stem + ".log") << "";
    for (int i = 1; i <= 10; ++i) {
        std::ofstream(stem + "_" + std::to_string(i) + ".log") << "";
    }
    // The guard is off because the folder already holds eleven files of this name, more than
    // MaxFileCount allows. Deleting the oldest would free a name and hide the case under test.
    TaggedWriter writer("BUSY", std::set<std::string>{"A"}, folder, false);
    writer.CreateFile();
    EXPECT_FALSE(writer.IsUsable());
    EXPECT_EQ(consoleCount("Failed to find available file name (BUSY)", LogType::Warning), 1);
}

TEST_F(FileLoggingTest, UnwritableLogFolderDisablesTheFileLoggerButNotTheConsole) {
    std::ofstream(root / "plain-file") << "in the way";
    // Puts the data folder beneath a plain file, where no directory can be created. The path must
    // be set before Init, which creates the general log.
    engine::Application::setPersistentDataPath((root / "plain-file" / "data").string());
    NUVLogger::Init();
    EXPECT_EQ(consoleCount("Error during file creation (GENERAL)", LogType::Warning), 1);
    EXPECT_FALSE(NUVLogger::Instance().FileLogger->DefaultFileWriter()->IsUsable());
    NUVLogger::Log("still shown");
    EXPECT_EQ(consoleCount("still shown", LogType::Log), 1);
}

TEST_F(FileLoggingTest, BlankNamesAndWritingBeforeCreateAreReported) {
    // The name is a single space, which counts as blank; the warning shows it between the brackets
    // as "( )".
    TaggedWriter blank(" ", std::set<std::string>{"A"}, dataDir);
    blank.CreateFile();
    EXPECT_FALSE(blank.IsUsable());
    EXPECT_EQ(consoleCount("BaseFileName or FolderPath is null or empty ( )", LogType::Warning), 1);

    TaggedWriter early("EARLY", std::set<std::string>{"A"}, dataDir);
    // Without a file the message is dropped and reported as an error; Write does not create the
    // file by itself, as the empty listing below confirms.
    early.Write("too soon");
    EXPECT_EQ(consoleCount("CreateFile should be called before Write (EARLY)", LogType::Error), 1);
    EXPECT_TRUE(filesStartingWith(dataDir, "EARLY").empty());
}

TEST_F(FileLoggingTest, CustomWriterGetsMessagesOfItsTagsOnceBesideTheGeneralLog) {
    ASSERT_TRUE(NUVLogger::RegisterFileWriter<OpeningWriter>());
    // Both tags belong to the same writer, yet the entry must appear in its file once, not once
    // per tag.
    NUVLogger::Log("both tags", Tags{"NET", "SAVE_FILE"});
    NUVLogger::Log("untagged");
    // Neither UI nor the level is among the writer's tags, so this entry goes to the general log
    // alone.
    NUVLogger::LogError("other tag", "UI");
    auto net = filesStartingWith(dataDir, "NET_");
    ASSERT_EQ(net.size(), 1u);
    EXPECT_THAT(firstLines(readFile(dataDir + "/" + net[0])),
                ::testing::ElementsAre("[14-07-09][NET][SAVE_FILE] both tags"));
    EXPECT_THAT(firstLines(generalLog()),
                ::testing::ElementsAre("[14-07-09][NET][SAVE_FILE] both tags", "[14-07-09]untagged",
                                       "[14-07-09][ERROR][UI] other tag"));
}

TEST_F(FileLoggingTest, WriterRegistrationRefusals) {
    NUVLogger::Init();
    auto& fileLogger = *NUVLogger::Instance().FileLogger;

    EXPECT_FALSE(NUVLogger::RegisterFileWriter<UntaggedWriter>());
    EXPECT_EQ(consoleCount("Custom file writers must have non null HandledTags", LogType::Warning),
              1);
    EXPECT_FALSE(NUVLogger::RegisterFileWriter<DefaultFileWriter>());
    EXPECT_EQ(consoleCount("DefaultFileWriter cannot be registered", LogType::Error), 1);
    // The two refusals above leave two of these general errors beside their own specific messages.
    EXPECT_EQ(consoleCount("File writer not registered", LogType::Error), 2);

    EXPECT_TRUE(fileLogger.RegisterWriter<OpeningWriter>());
    EXPECT_FALSE(fileLogger.RegisterWriter<OpeningWriter>()) << "one writer per class";
    EXPECT_FALSE(fileLogger.RegisterWriter<OpeningWriter>(std::shared_ptr<int>(), [](auto) {
        return new OpeningWriter();
    })) << "no parameter";
    // The second way to register: a parameter is handed to a function that makes the writer, for
    // classes that need more than a default constructor.
    EXPECT_TRUE(NUVLogger::RegisterFileWriter<OtherOpeningWriter>(
        std::string("param"), [](const std::string&) { return new OtherOpeningWriter(); }));
    // The two accepted classes share NET; the refused attempts must leave nothing in the table.
    EXPECT_EQ(fileLogger.WritersByTags().at("NET").size(), 2u);
}

TEST_F(FileLoggingTest, AWriterThatWarnsWhileMadeIsRegisteredWithoutDeadlock) {
    NUVLogger::Init();
    ASSERT_TRUE(NUVLogger::RegisterFileWriter<OpeningWriter>());
    // The warning comes back to the file logger through the registry's capture while the
    // second writer is being registered.
    auto done = std::make_shared<std::promise<bool>>();
    // The future is taken before the thread starts. The promise is held by a shared pointer that
    // the thread copies, so it stays alive as long as the detached thread needs it.
    std::future<bool> registered = done->get_future();
    std::thread([done] {
        done->set_value(NUVLogger::RegisterFileWriter<BlankFolderWriter>());
    }).detach();
    // A plain join would hang together with a deadlock; the time limit turns it into a failure.
    if (registered.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "registration deadlocked";
        std::abort();  // the stuck thread would hold the test program for ever
    }
    // A writer whose file could not be made is still registered, as its entry under X shows
    // further down.
    EXPECT_TRUE(registered.get());
    EXPECT_EQ(consoleCount("BaseFileName or FolderPath is null or empty (BLANK)", LogType::Warning),
              1);
    EXPECT_THAT(firstLines(generalLog()),
                ::testing::Contains("[14-07-09][WARNING] BaseFileName or FolderPath is null or "
                                    "empty (BLANK)"));
    EXPECT_EQ(NUVLogger::Instance().FileLogger->WritersByTags().at("X").size(), 1u);
}

TEST_F(FileLoggingTest, CapturedConsoleMessagesStartAtTheirCaller) {
    NUVLogger::Init();
    // This call bypasses NUVLogger, so it would not start the logging system by itself; Init has
    // to come first for the message to be captured.
    consoleFromNamedFunction("straight to the console");
    std::string log = generalLog();
    std::string first = "[14-07-09][WARNING] straight to the console\n";
    ASSERT_THAT(log, StartsWith(first));
    std::string stack = log.substr(first.size());
    // Neither the logging code nor the engine console it captured from.
    EXPECT_THAT(stack, StartsWith("logging_test::consoleFromNamedFunction("));
    EXPECT_THAT(stack, Not(HasSubstr("engine::Debug::")));
    EXPECT_THAT(stack, Not(HasSubstr("engine::LogStream::")));
}

TEST_F(FileLoggingTest, RemovingWritersTakesThemOutOfEveryTag) {
    NUVLogger::Init();
    auto& fileLogger = *NUVLogger::Instance().FileLogger;
    ASSERT_TRUE(fileLogger.RegisterWriter<OpeningWriter>());
    ASSERT_TRUE(fileLogger.RegisterWriter<OtherOpeningWriter>());

    EXPECT_TRUE(NUVLogger::RemoveFileWriter<OpeningWriter>());
    // Copied after the removal, so it shows the table as the removal left it.
    auto table = fileLogger.WritersByTags();
    // SAVE_FILE had OpeningWriter as its sole writer, so the key itself must disappear. NET keeps
    // its entry, since OtherOpeningWriter is still there.
    EXPECT_EQ(table.count("SAVE_FILE"), 0u) << "emptied tags go";
    ASSERT_EQ(table.at("NET").size(), 1u);
    EXPECT_EQ(table.at("NET")[0]->BaseFileName(), "OTHER");

    EXPECT_FALSE(NUVLogger::RemoveFileWriter<OpeningWriter>());
    // The general writer cannot be removed this way, just as it cannot be registered.
    EXPECT_FALSE(fileLogger.RemoveWriter<DefaultFileWriter>());
    EXPECT_EQ(consoleCount("File writer not registered", LogType::Error), 1);
}

TEST_F(FileLoggingTest, QuittingDisposesWritersAndLaterEntriesAreNotWritten) {
    NUVLogger::Log("before");
    engine::Application::notifyQuitting();
    // The writer object stays reachable after quitting; it is disposed, not destroyed.
    EXPECT_TRUE(NUVLogger::Instance().FileLogger->DefaultFileWriter()->IsDisposed());
    NUVLogger::Log("after");
    EXPECT_THAT(firstLines(generalLog()), ::testing::ElementsAre("[14-07-09]before"));
}

// Forces a real write error with a file size limit. The signal SIGXFSZ has to be ignored, because
// its default action ends the process; ignored, the write returns the error "File too large"
// instead.
TEST_F(FileLoggingTest, FailedWriteIsReportedOnceAndTurnsTheWriterOff) {
    NUVLogger::Log("small");
    // Files may not grow past their current size: the next entry cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit limit = original;
    // The limit is the present size of the log, so not even one more byte fits and no part of the
    // next entry gets in.
    limit.rlim_cur = fs::file_size(generalPath());
    setrlimit(RLIMIT_FSIZE, &limit);
    NUVLogger::Log("too big");
    // By now the writer is off, so this message causes no second warning.
    NUVLogger::Log("later");
    // Put back before the checks, so that later file writes in the same process are not limited
    // too.
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(NUVLogger::Instance().FileLogger->DefaultFileWriter()->IsUsable());
    EXPECT_EQ(consoleCount("Error during file writing (GENERAL) - File too large - too big",
                           LogType::Warning),
              1);
    EXPECT_EQ(consoleCount("later", LogType::Log), 1) << "the console keeps working";
    EXPECT_THAT(firstLines(generalLog()), ::testing::ElementsAre("[14-07-09]small"));
}

TEST_F(FileLoggingTest, EachEntryIsInTheFileWhenItsLogReturnsWhileThreadsContend) {
    constexpr int kThreads = 8;
    constexpr int kEntries = 20;
    NUVLogger::Init();
    const std::string path = generalPath();
    std::atomic<int> missing{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEntries; ++i) {
                // The bracket and line feed around the text make the search below match a complete
                // first line, so the number 1 cannot be taken for the start of 12.
                std::string text = "w" + std::to_string(t) + "-" + std::to_string(i) + "!";
                NUVLogger::Log(text);
                // Read back through a file of its own: what the operating system holds.
                if (readFile(path).find("]" + text + "\n") == std::string::npos) {
                    ++missing;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Each thread looks for its entry right after Log returns, so an entry still held in a buffer
    // of the process would count as missing.
    EXPECT_EQ(missing.load(), 0);
    EXPECT_EQ(firstLines(generalLog()).size(), static_cast<size_t>(kThreads * kEntries));
}

TEST_F(FileLoggingTest, DisposingWhileThreadsLogKeepsEveryEntryWrittenBeforeWhole) {
    NUVLogger::Init();
    const std::string path = generalPath();
    std::atomic<bool> stop{false};
    std::atomic<int> logged{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; !stop; ++i) {
                NUVLogger::Log("d" + std::to_string(t) + "-" + std::to_string(i));
                // Counted after Log returns, so an entry included in this number has already been
                // through the writer.
                ++logged;
            }
        });
    }
    while (logged < 200) {
        std::this_thread::yield();
    }
    // Read before the close, so these entries must be in the file. More may be there, because
    // threads go on logging until the close takes effect; hence the "at least" in the check.
    int before = logged.load();
    NUVLogger::Instance().FileLogger->DefaultFileWriter()->Dispose();
    // Logging goes on after the file is closed, and writes nothing.
    while (logged < before + 200) {
        std::this_thread::yield();
    }
    // Counted while the threads are still logging to the closed writer. The final count, taken
    // after they have stopped, must be the same.
    int atClose = int(firstLines(readFile(path)).size());
    stop = true;
    for (auto& thread : threads) {
        thread.join();
    }
    auto lines = firstLines(readFile(path));
    EXPECT_GE(lines.size(), size_t(before));
    EXPECT_EQ(int(lines.size()), atClose) << "nothing is written after the close";
    for (const auto& line : lines) {
        // The pattern must match the whole line, so a line cut short before its number or mixed
        // with another fails.
        ASSERT_THAT(line, ::testing::MatchesRegex(R"(\[14-07-09\]d[0-3]-[0-9]+)"));
    }
}

TEST_F(FileLoggingTest, EntriesFromEightThreadsAreWrittenWhole) {
    constexpr int kThreads = 8;
    constexpr int kEntries = 300;
    NUVLogger::Init();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kEntries; ++i) {
                // Even numbers take the direct way through the registry with a tag, odd ones the
                // engine console and its capture, so both ways compete for the same file.
                if (i % 2 == 0) {
                    NUVLogger::Log("t" + std::to_string(t) + "-" + std::to_string(i), "WORKER");
                } else {
                    engine::Debug::Log("t" + std::to_string(t) + "-" + std::to_string(i));
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    auto lines = firstLines(generalLog());
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEntries));
    std::set<std::string> seen;
    for (const auto& line : lines) {
        ASSERT_THAT(line, StartsWith("[14-07-09]"));
        // The time stamp's closing bracket is at index 9. If it is the last bracket, the entry has
        // no tag and its text starts at 10; a line such as "[14-07-09][WORKER] t1-2" has its text
        // after the first space.
        seen.insert(line.substr(line.rfind(']') == 9 ? 10 : line.find(' ') + 1));
    }
    // 8 * 300 distinct texts in as many lines: nothing was lost, doubled or mixed.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kEntries));
    // The odd 299 came through the console, the even 0 below through the registry, so both ways
    // are sampled.
    EXPECT_EQ(seen.count("t7-299"), 1u);
    EXPECT_EQ(seen.count("t0-0"), 1u);
}

TEST(StackTrace, StacksMetBeforeAreRecognisedWithoutMixingCallers) {
    // Alternating callers from the same two call sites: captures at one depth whose return
    // addresses differ.
    std::vector<std::string> got;
    // Even rounds go through the first caller, odd ones through the second, so a later stack must
    // equal got[0] or got[1] according to i % 2.
    for (int i = 0; i < 6; ++i) {
        got.push_back(i % 2 == 0 ? stackViaFirst() : stackViaSecond());
    }
    EXPECT_THAT(got[0], StartsWith("logging_test::stackHere"));
    EXPECT_THAT(got[0], HasSubstr("\nlogging_test::stackViaFirst"));
    EXPECT_THAT(got[1], HasSubstr("\nlogging_test::stackViaSecond"));
    // Guards against taking one caller's stack for the other's when both start at the same depth.
    EXPECT_THAT(got[0], Not(HasSubstr("stackViaSecond")));
    for (int i = 2; i < 6; ++i) {
        EXPECT_EQ(got[i], got[i % 2]);
    }
    std::string fromThread;
    // Joined before the text is read, as the thread writes to a local variable.
    std::thread([&] { fromThread = stackViaFirst(); }).join();
    EXPECT_THAT(fromThread, StartsWith("logging_test::stackHere"));
    EXPECT_NE(fromThread, got[0]) << "another thread, another stack";
}

struct FrameCase {
    std::string name;
    bool logging;
};

class LoggingFrames : public ::testing::TestWithParam<FrameCase> {};

// What counts is where the function itself lives. A logging type as a parameter or template
// argument of a Game function does not make it a logging frame, but a standard library wrapper
// that invokes a logging handler is one. Being in std is not enough either, as the vector case
// shows.
TEST_P(LoggingFrames, AreThoseOfTheLoggingNamespaceAndItsWrappers) {
    EXPECT_EQ(StackTrace::IsLoggingFrame(GetParam().name), GetParam().logging);
}

INSTANTIATE_TEST_SUITE_P(
    Names, LoggingFrames,
    ::testing::Values(
        FrameCase{"NuvUtils::Common::Logging::NUVLogger::Log(LogMessage const&)", true},
        FrameCase{"bool NuvUtils::Common::Logging::FileLogger::RegisterWriter<Foo>()", true},
        FrameCase{"NuvUtils::Common::Logging::(anonymous namespace)::helper()", true},
        FrameCase{"void std::__invoke_impl<void, NuvUtils::Common::Logging::NUVLogger::"
                  "CaptureHandler&>(std::__invoke_other, int)",
                  true},
        FrameCase{"NuvUtils::Data::SaveFile::Flush()", false},
        FrameCase{"Game::Run(NuvUtils::Common::Logging::Tags const&)", false},
        FrameCase{"void Game::each<NuvUtils::Common::Logging::Tags>(int)", false},
        FrameCase{"std::vector<int>::push_back(int const&)", false},
        FrameCase{"(anonymous namespace)::run()", false}));

}  // namespace
}  // namespace logging_test
