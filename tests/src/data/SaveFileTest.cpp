/*
 * Runs SaveFile through its back-ends and checks what ends up in the two stored copies, the
 * platform's file and the preferences entry. Constructing a SaveFile does the load: it reads the
 * copies, passes over unreadable ones with a warning, and when none is usable starts from the
 * defaults and flushes. Tests plant or damage copies first, construct, then look at the document,
 * the captured log and the copies. The log is shared within a test, so it is cleared after a setup
 * SaveFile whose flush would otherwise be counted.
 */
#include "src/data/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Preferences.h"
#include "src/common/Errors.h"
#include "src/data/AndroidSaveFileIO.h"
#include "src/data/FallbackSaveFileIO.h"
#include "src/data/SaveFileCopy.h"
#include "src/data/StandaloneSaveFileIO.h"
#include "src/logging/NUVLogger.h"
#include "tests/src/data/DataFixture.h"

namespace data_test {
namespace {

using namespace NuvUtils::Data;
using engine::Preferences;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Makes a new object on each call. A SaveFile without stored copies adopts the defaults object
// itself, so a shared one would carry changes from one SaveFile to the next.
std::shared_ptr<SaveDocument> defaults() {
    return std::make_shared<SaveDocument>(
        SaveDocument{{"RESOLUTION", "1920x1080"}, {"BACKGROUND_VOLUME", "1"}});
}
// The text form of defaults(); the two must be changed together, in keys, order and values.
constexpr const char* kDefaultText = "{\"RESOLUTION\":\"1920x1080\", \"BACKGROUND_VOLUME\":\"1\"}";

// Matches the warning of a single back-end as well as the closing "using any available method"
// one, so two unreadable copies count as three.
int readWarnings(engine::testing::LogCapture& logs) {
    return logs.countContaining("Failed to read SaveFile");
}

class SaveFileTest : public DataFixture {
  protected:
    // Counts regular files at any depth. Folders are left out, so a newly made empty folder
    // doesn't change the result.
    static size_t countFiles(const std::string& folder) {
        size_t n = 0;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            n += entry.is_regular_file() ? 1 : 0;
        }
        return n;
    }
};

// A copy that doesn't exist is not a failed read, hence no warnings. The constructor flushes the
// defaults once, without any call to Flush here.
TEST_F(SaveFileTest, FirstStartCreatesTheDefaultsAndWritesThemToBothCopies) {
    SaveFile save("Folder", "settings", true, false, defaults());
    EXPECT_TRUE(save.IsNewSaveFile());
    EXPECT_EQ(readWarnings(logs()), 0);
    EXPECT_EQ(logs().count(LogType::Log, "Flushing save file settings"), 1);
    EXPECT_EQ(fileCopy("settings"), kDefaultText);
    EXPECT_EQ(preferenceCopy("settings"), kDefaultText);
    EXPECT_EQ(save.ToString(), std::string("settings - ") + kDefaultText);
    EXPECT_TRUE(save.FileWriteDone());
}

// Each Set overload stores text: 0.5f becomes "0.5", 2 becomes "2" and true becomes "true". Both
// copies must decrypt to the same bytes, with keys in the order they were set.
TEST_F(SaveFileTest, FlushWritesTheExactDocumentTextToEveryCopy) {
    SaveFile save("Folder", "settings");
    save.Set("RESOLUTION", "1280x720");
    save.Set("SFX_VOLUME", 0.5f);
    save.Set("QUALITY", 2);
    save.Set("PLAYED_INTRO", true);
    save.Set("NOTE", "say \"hi\"\nback\\slash\ttab");
    save.Flush();
    std::string expected =
        "{\"RESOLUTION\":\"1280x720\", \"SFX_VOLUME\":\"0.5\", \"QUALITY\":\"2\", "
        "\"PLAYED_INTRO\":\"true\", \"NOTE\":\"say \\\"hi\\\"\\nback\\\\slash\\ttab\"}";
    EXPECT_EQ(fileCopy("settings"), expected);
    EXPECT_EQ(preferenceCopy("settings"), expected);
}

TEST_F(SaveFileTest, ValuesSurviveFlushAndLoadUnchanged) {
    std::string tricky = "quote \" line\nfeed \r\t\b\f \x01 ă \\";
    {
        // The block ends this SaveFile before the second one loads, so the values can only come
        // back through storage.
        SaveFile save("Folder", "settings");
        save.Set("TRICKY", tricky);
        save.Set("VOLUME", 0.3f);
        save.Flush();
    }
    Preferences::DeleteAll();  // only the file copy is left
    SaveFile again("Folder", "settings");
    EXPECT_FALSE(again.IsNewSaveFile());
    EXPECT_EQ(again["TRICKY"].Value(), tricky);
    EXPECT_FLOAT_EQ(again["VOLUME"].AsFloat(), 0.3f);
    EXPECT_THAT(again.Flags(), ElementsAre("TRICKY", "VOLUME"));
}

// A start that finds one good copy counts as an ordinary load: the document is not new, and no
// flush repairs the damaged file.
TEST_F(SaveFileTest, CorruptedFileWithIntactPreferenceCopyLoadsThePreferenceCopy) {
    { SaveFile("Folder", "settings", true, false, defaults()); }
    write(fileCopyPath("settings"), "garbage");
    logs().clear();
    SaveFile save("Folder", "settings", true, false, defaults());
    EXPECT_EQ(
        logs().count(LogType::Warning, "Failed to read SaveFile settings using AndroidSaveFileIO."),
        1);
    // Exactly one also shows that the closing "any available method" warning was not logged, since
    // it would be counted too.
    EXPECT_EQ(readWarnings(logs()), 1);
    EXPECT_FALSE(save.IsNewSaveFile());
    EXPECT_EQ(save.CurSaveFile()->ToString(), kDefaultText);
    EXPECT_EQ(read(fileCopyPath("settings")), "garbage") << "nothing written until the next flush";
    EXPECT_EQ(logs().countContaining("Flushing"), 0);
}

TEST_F(SaveFileTest, BothCopiesCorruptedFallsBackToDefaultsAndRewritesBoth) {
    // The two copies fail at different stages: this one decrypts to valid JSON that is no object,
    // the preferences entry can't even be decoded. Both must lead to the defaults.
    write(fileCopyPath("settings"), encrypt("[1, 2]"));
    Preferences::SetString("settings", "not base64 !");
    SaveFile save("Folder", "settings", true, false, defaults());
    EXPECT_THAT(logs().messages(LogType::Warning),
                ElementsAre("Failed to read SaveFile settings using AndroidSaveFileIO.",
                            "Failed to read SaveFile settings using FallbackSaveFileIO.",
                            "Failed to read SaveFile settings using any available method. Will "
                            "create new file!"));
    EXPECT_TRUE(save.IsNewSaveFile());
    EXPECT_EQ(fileCopy("settings"), kDefaultText);
    EXPECT_EQ(preferenceCopy("settings"), kDefaultText);
}

// The label in what becomes part of the test name, so labels must still differ once other
// characters are replaced by underscores. The stored text goes into the file as it is, without
// encryption.
struct BadCopy {
    const char* what;
    std::string stored;
};

// Uses WithParamInterface because SaveFileTest already brings in the ::testing::Test base;
// TestWithParam would add a second one.
class BadFileCopy : public SaveFileTest, public ::testing::WithParamInterface<BadCopy> {};

TEST_P(BadFileCopy, IsPassedOverWithTheBackEndsWarning) {
    // The preferences hold a readable document with its own marker value, so the FROM check tells
    // which copy was loaded.
    Preferences::SetString("settings", encrypt("{\"FROM\":\"preferences\"}"));
    write(fileCopyPath("settings"), GetParam().stored);
    SaveFile save("Folder", "settings");
    EXPECT_EQ(
        logs().count(LogType::Warning, "Failed to read SaveFile settings using AndroidSaveFileIO."),
        1);
    EXPECT_EQ(save["FROM"].Value(), "preferences");
}

// The cases break the copy at successive stages: no content, decoding, decryption, parsing and the
// demand for an object. An existing but empty file is an unreadable copy, not a missing one.
INSTANTIATE_TEST_SUITE_P(
    Copies, BadFileCopy,
    ::testing::Values(BadCopy{"empty", ""}, BadCopy{"not base64", "%%%"},
                      BadCopy{"not a block", "YWJj"},
                      BadCopy{"other key", NuvUtils::Data::Crypto("otherkey").Encrypt("{}")},
                      BadCopy{"a JSON array", encrypt("[\"a\"]")},
                      BadCopy{"not JSON", encrypt("hello")},
                      BadCopy{"JSON twice encrypted to non-object", encrypt(encrypt("5"))},
                      BadCopy{"plain text", "{\"FROM\":\"file\"}"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest allows only letters, digits and underscores in parameter names, so "not a
        // block" becomes "not_a_block".
        for (char& c : name) {
            // The cast is needed because std::isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// One decryption of this copy gives encrypted text again, not a document. Loading must then
// decrypt once more, and do so without a warning.
TEST_F(SaveFileTest, DoublyEncryptedCopyLoadsLikeANormalOne) {
    write(fileCopyPath("settings"), encrypt(encrypt("{\"A\":\"twice\"}")));
    SaveFile save("Folder", "settings");
    EXPECT_EQ(readWarnings(logs()), 0);
    EXPECT_FALSE(save.IsNewSaveFile());
    EXPECT_EQ(save["A"].Value(), "twice");
}

TEST_F(SaveFileTest, BackEndsReportTheirOwnReadErrors) {
    AndroidSaveFileIO file;
    FallbackSaveFileIO preferences;
    StandaloneSaveFileIO desktop;
    // Returns the exception's text, or "no error" when nothing was thrown, so a read that wrongly
    // succeeds shows up as a plain string mismatch.
    auto message = [](auto&& read) {
        try {
            read();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Decrypts twice, to text that is no document.
    std::string twice = encrypt(encrypt("nope"));
    write(fileCopyPath("doc"), twice);
    write(desktop.PathOf("F", "doc"), twice);
    // The messages are compared letter for letter and differ between back-ends, so each must be
    // kept as it stands.
    EXPECT_EQ(message([&] { file.ReadFile("F", "doc", true); }), "Could not parse data");
    EXPECT_EQ(message([&] { desktop.ReadFile("F", "doc", true); }), "Cpuld not parse data");
    // No "doc" entry exists in the preferences yet, which is a different error from the entry that
    // can't be parsed below.
    EXPECT_EQ(message([&] { preferences.ReadFile("F", "doc", true); }), "Could not read SaveFile!");
    Preferences::SetString("doc", twice);
    EXPECT_EQ(message([&] { preferences.ReadFile("F", "doc", true); }), "Could not parse data");
    // With encryption off, the text is neither decrypted nor checked as a document, so the same
    // copy that failed above is returned without an error.
    EXPECT_EQ(file.ReadFile("F", "doc", false), twice) << "unencrypted: as stored";
}

TEST_F(SaveFileTest, IndexerAddsDefaultsWhenReadAndMissingKeysOnlyWhenAssigned) {
    SaveFile save("Folder", "scores", true, true, nullptr);
    save.Set("profile", "Ana");
    // Indexing a missing key without a default gives a placeholder that reads as 0, empty or
    // false. These reads must leave the document alone, as HasFlag confirms.
    EXPECT_TRUE(save["cap1game1"].IsPlaceholder());
    EXPECT_EQ(save["cap1game1"].AsFloat(), 0.0f);
    EXPECT_EQ(save["cap1game1"].Value(), "");
    EXPECT_FALSE(save["cap1game1"].AsBool());
    EXPECT_FALSE(save.HasFlag("cap1game1"));
    // Passing a value to AsFloat writes it, and only this turns the placeholder into a real key,
    // placed after the existing ones.
    save["cap1game1"].AsFloat(7.5f);
    EXPECT_THAT(save.Flags(), ElementsAre("profile", "cap1game1"));
    EXPECT_EQ(save["cap1game1"].AsFloat(), 7.5f);

    // The stored document lacks both default keys. Indexing RESOLUTION copies just that default
    // in; BACKGROUND_VOLUME was never asked for and stays absent.
    write(fileCopyPath("settings"), encrypt("{\"QUALITY\":\"3\"}"));
    SaveFile settings("Folder", "settings", true, false, defaults());
    EXPECT_THAT(settings.Flags(), ElementsAre("QUALITY"));
    EXPECT_EQ(settings["RESOLUTION"].Value(), "1920x1080");
    EXPECT_THAT(settings.Flags(), ElementsAre("QUALITY", "RESOLUTION"));
}

TEST_F(SaveFileTest, ADocumentMadeFromDefaultsIsTheDefaultsObjectItself) {
    auto given = defaults();
    SaveFile save("Folder", "settings", true, false, given);
    // Comparing shared pointers compares addresses, so this demands the same object, not an equal
    // one. A later Set on the save file therefore changes the defaults as well.
    EXPECT_EQ(save.CurSaveFile(), given);
    EXPECT_EQ(save.DefaultValues(), given);

    SaveFile none("Folder", "other");
    // Without given defaults the implicit ones take their place, again as the same object.
    EXPECT_EQ(none.DefaultValues(), none.ImplicitDefaultValues());
    EXPECT_EQ(none.CurSaveFile()->ToString(), "{}");
}

TEST_F(SaveFileTest, CreateFileReplacesTheDocumentByTheDefaultsAndFlushes) {
    write(fileCopyPath("settings"), encrypt("{\"QUALITY\":\"3\"}"));
    SaveFile save("Folder", "settings", true, false, defaults());
    EXPECT_FALSE(save.IsNewSaveFile());
    // Drops the loaded QUALITY value. IsNewSaveFile turns true although a stored copy was read at
    // construction.
    save.CreateFile();
    EXPECT_TRUE(save.IsNewSaveFile());
    EXPECT_EQ(fileCopy("settings"), kDefaultText);
}

// A back-end whose writes throw.
class ThrowingIO : public FallbackSaveFileIO {
  public:
    // Only writing is replaced; reading and existence checks still go to the preferences.
    void WriteFile(const std::string&, const std::string&, const std::string&, bool) override {
        throw std::runtime_error("disk on fire");
    }
    // The warning is built from this name, so without the override it would name the base
    // back-end.
    std::string ClassName() const override { return "ThrowingIO"; }
};

TEST_F(SaveFileTest, AFailingBackEndIsReportedAndTheOthersAreStillWritten) {
    std::vector<std::unique_ptr<ISaveFileIO>> layers;
    // The throwing layer comes first on purpose: the file is written only if the flush goes on to
    // the next layer after the exception.
    layers.push_back(std::make_unique<ThrowingIO>());
    layers.push_back(std::make_unique<AndroidSaveFileIO>());
    SaveFile save("Folder", "settings", std::move(layers), true);
    EXPECT_EQ(logs().count(LogType::Warning, "Failed to write SaveFile settings using ThrowingIO."),
              1);
    EXPECT_EQ(fileCopy("settings"), "{}");
}

// This failure is logged as "Failed to write data" with the whole document, unlike the warning
// that names a back-end which threw. FileWriteDone still turns true, so it means that writing has
// ended, not that it succeeded.
TEST_F(SaveFileTest, AFailedWriteReportIsLoggedWithTheDocument) {
    fs::create_directories(fileCopyPath("settings"));  // a folder where the file should go
    SaveFile save("Folder", "settings", true, true, defaults());
    EXPECT_EQ(logs().count(LogType::Warning,
                           std::string("Failed to write data: settings - ") + kDefaultText),
              1);
    EXPECT_TRUE(save.FileWriteDone());
    EXPECT_EQ(preferenceCopy("settings"), kDefaultText);
}

// A real back-end whose writes fail while `failing` is set, as they do once its folder has
// become read-only: the copy stays as it was.
template <typename Backend>
class FailingWrites : public Backend {
  public:
    void WriteFile(const std::string& folder, const std::string& name, const std::string& data,
                   bool encrypted) override {
        if (failing) {
            // Reports the failure through the back-end's own event instead of throwing. The this->
            // is required because the member belongs to a base that depends on the template
            // parameter.
            this->FileWriteCompelte().invoke(false);
            return;
        }
        Backend::WriteFile(folder, name, data, encrypted);
    }
    // Switched by the test while a SaveFile owns the back-end, so that earlier writes succeed and
    // later ones fail.
    bool failing = false;
};

struct StaleCopyCase {
    const char* stale;  // the back-end whose last write failed
};

class StaleCopy : public SaveFileTest, public ::testing::WithParamInterface<StaleCopyCase> {};

// Both copies first get 0.2, then only one gets 0.7. Whichever back-end fell behind, the next
// start must load 0.7, so layer order alone can't decide.
TEST_P(StaleCopy, TheNextStartReadsTheNewestDocumentWritten) {
    const bool fileStale = std::string(GetParam().stale) == "AndroidSaveFileIO";
    auto file = std::make_unique<FailingWrites<AndroidSaveFileIO>>();
    auto preferences = std::make_unique<FailingWrites<FallbackSaveFileIO>>();
    // Taken before the pointers are moved into the layers. Moving a unique_ptr leaves the object
    // where it is, so the reference holds for as long as the save file lives.
    auto& failing = fileStale ? file->failing : preferences->failing;
    // The preferences entry has no file of its own, so its age is that of the whole preferences
    // file.
    const std::string stalePath = fileStale ? fileCopyPath("settings") : Preferences::filePath();
    {
        std::vector<std::unique_ptr<ISaveFileIO>> layers;
        layers.push_back(std::move(file));
        layers.push_back(std::move(preferences));
        SaveFile save("Folder", "settings", std::move(layers));
        save.Set("SFX_VOLUME", 0.2f);
        save.Flush();
        // That copy was last written a while before its folder became read-only.
        fs::last_write_time(stalePath, fs::file_time_type::clock::now() - std::chrono::minutes(5));
        // Set only after the first flush, so the stale copy is a readable older document and not a
        // missing one.
        failing = true;
        save.Set("SFX_VOLUME", 0.7f);
        save.Flush();
    }
    // Each copy holds a plain document: the one of its last successful write.
    EXPECT_EQ(fileCopy("settings"),
              fileStale ? "{\"SFX_VOLUME\":\"0.2\"}" : "{\"SFX_VOLUME\":\"0.7\"}");
    EXPECT_EQ(preferenceCopy("settings"),
              fileStale ? "{\"SFX_VOLUME\":\"0.7\"}" : "{\"SFX_VOLUME\":\"0.2\"}");

    logs().clear();
    // Uses the ordinary back-ends, as a real next start would. Both copies are readable, so no
    // warning may appear.
    SaveFile again("Folder", "settings");
    EXPECT_FLOAT_EQ(again["SFX_VOLUME"].AsFloat(), 0.7f);
    EXPECT_FALSE(again.IsNewSaveFile());
    EXPECT_EQ(readWarnings(logs()), 0);
    // Choosing the newer copy doesn't rewrite the stale one; that is left to the next flush.
    EXPECT_EQ(logs().countContaining("Flushing"), 0);
}

INSTANTIATE_TEST_SUITE_P(Copies, StaleCopy,
                         ::testing::Values(StaleCopyCase{"AndroidSaveFileIO"},
                                           StaleCopyCase{"FallbackSaveFileIO"}),
                         [](const auto& info) { return std::string(info.param.stale); });

// Being newer isn't enough to win. The preferences copy is tried, fails with its own warning, and
// the older file's document stays loaded.
TEST_F(SaveFileTest, ANewerSecondCopyThatCannotBeReadLeavesTheFirst) {
    { SaveFile("Folder", "settings", true, false, defaults()); }
    fs::last_write_time(fileCopyPath("settings"),
                        fs::file_time_type::clock::now() - std::chrono::minutes(5));
    Preferences::SetString("settings", "not base64 !");
    // Saving gives the preferences file a present write time, against five minutes ago for the
    // file copy. It is an ASSERT because the rest proves nothing if the preferences aren't the
    // newer copy.
    ASSERT_TRUE(Preferences::Save());
    logs().clear();
    SaveFile save("Folder", "settings", true, false, defaults());
    EXPECT_EQ(save.CurSaveFile()->ToString(), kDefaultText);
    EXPECT_FALSE(save.IsNewSaveFile());
    EXPECT_THAT(logs().messages(LogType::Warning),
                ElementsAre("Failed to read SaveFile settings using FallbackSaveFileIO."));
}

TEST_F(SaveFileTest, AnOversizedCopyIsRefusedUnreadLikeAnUnreadableOne) {
    const std::string document = "{\"FROM\":\"file\"}";
    struct Case {
        const char* what;
        size_t size;
        bool refused;
    };
    // The limit itself is still accepted; one byte more is refused.
    const Case cases[] = {
        {"at the limit", SaveFileCopy::MAX_COPY_SIZE, false},
        {"one byte over", SaveFileCopy::MAX_COPY_SIZE + 1, true},
        {"far over", 16 * SaveFileCopy::MAX_COPY_SIZE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs().clear();
        // A valid copy padded with blanks, which the document parser would accept.
        std::string stored = encrypt(document);
        // All cases share the same valid content, so a refusal can only come from the length.
        stored.resize(c.size, ' ');
        for (const std::string& where : {std::string("file"), std::string("preferences")}) {
            // Both copies are removed on each pass because a refused copy makes SaveFile start
            // anew and flush to both places. A leftover would be loaded in place of the copy under
            // test.
            Preferences::DeleteAll();
            fs::remove(fileCopyPath("settings"));
            if (where == "file") {
                write(fileCopyPath("settings"), stored);
            } else {
                Preferences::SetString("settings", stored);
            }
            const char* backEnd = where == "file" ? "AndroidSaveFileIO" : "FallbackSaveFileIO";
            logs().clear();
            SaveFile save("Folder", "settings");
            EXPECT_EQ(logs().count(LogType::Warning, std::string("Failed to read SaveFile settings "
                                                                 "using ") +
                                                         backEnd + "."),
                      c.refused ? 1 : 0)
                << where;
            // The oversized copy is the only one present, so refusing it leaves nothing to load
            // and the document starts as new.
            EXPECT_EQ(save.IsNewSaveFile(), c.refused) << where;
        }
    }
}

// The check covers the folder as well as the name: "../Elsewhere" is refused with a harmless name.
// Dots within a name are fine, as "anna_points.sav" shows.
TEST_F(SaveFileTest, NamesAndFoldersWithPathCharactersAreRefusedBeforeAnyFileIsTouched) {
    struct Case {
        const char* folder;
        const char* name;
        bool refused;
    };
    const Case cases[] = {
        {"Folder", "../x", true},      {"Folder", "a/b", true},
        {"Folder", "..\\x", true},     {"Folder", "C:x", true},
        {"Folder", "..", true},        {"Folder", "line\nfeed", true},
        {"../Elsewhere", "x", true},   {"Folder", "anna_points.sav", false},
        {"Folder", "settings", false},
    };
    // Selects the desktop back-end, whose path is built from both folder and name.
    engine::Application::overridePlatform(engine::Platform::Linux);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " / " + c.name);
        const std::string before = harness->root();
        const size_t filesBefore = countFiles(before);
        if (c.refused) {
            try {
                SaveFile save(c.folder, c.name);
                // Reached only when the constructor accepted the name. ADD_FAILURE records the
                // failure without throwing, so the checks below still run.
                ADD_FAILURE() << "expected a format error";
            } catch (const NuvUtils::FormatError& e) {
                EXPECT_THAT(e.what(), HasSubstr("contains path characters"));
            }
            // Desktop writes may still be pending when the constructor returns or throws, so they
            // are waited for before files are counted.
            StandaloneSaveFileIO::WaitForPendingWrites();
            EXPECT_EQ(countFiles(before), filesBefore);
            // A refused name must not reach the preferences either, though no path is built from
            // it there.
            EXPECT_FALSE(Preferences::HasKey(c.name));
        } else {
            SaveFile save(c.folder, c.name);
            StandaloneSaveFileIO::WaitForPendingWrites();
            EXPECT_TRUE(save.IOLayers()[0]->SaveFileExists(c.folder, c.name));
        }
    }
}

// The last constructor argument turns the tag on. The count takes whole messages, so the zero for
// the untagged text shows that the line isn't logged a second time without it.
TEST_F(SaveFileTest, DebugDocumentsLogThroughTheRegistryWithTheSaveFileTag) {
    SaveFile save("Folder", "settings", true, false, nullptr, true);
    EXPECT_EQ(logs().count(LogType::Log, "[SAVE_FILE] Flushing save file settings"), 1);
    EXPECT_EQ(logs().count(LogType::Log, "Flushing save file settings"), 0);
}

// Lists the expected class names in layer order; the comparison fails on a wrong order as well as
// on a wrong set.
struct PlatformCase {
    engine::Platform platform;
    std::vector<std::string> layers;
};

class PlatformLayers : public SaveFileTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(PlatformLayers, AreTheFileOfThePlatformThenThePreferences) {
    engine::Application::overridePlatform(GetParam().platform);
    SaveFile save("Folder", "anna_points.sav");
    // Must come before the existence checks, since a desktop file may not be on disk yet when the
    // constructor returns.
    StandaloneSaveFileIO::WaitForPendingWrites();
    std::vector<std::string> names;
    for (const auto& layer : save.IOLayers()) {
        names.push_back(layer->ClassName());
        EXPECT_TRUE(layer->SaveFileExists("Folder", "anna_points.sav")) << layer->ClassName();
    }
    EXPECT_EQ(names, GetParam().layers);
    EXPECT_TRUE(Preferences::HasKey("anna_points.sav"));
}

// The three desktop platforms share one file back-end, and the preferences come last on every
// platform listed.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PlatformLayers,
    ::testing::Values(
        PlatformCase{engine::Platform::Android, {"AndroidSaveFileIO", "FallbackSaveFileIO"}},
        PlatformCase{engine::Platform::Linux, {"StandaloneSaveFileIO", "FallbackSaveFileIO"}},
        PlatformCase{engine::Platform::Windows, {"StandaloneSaveFileIO", "FallbackSaveFileIO"}},
        PlatformCase{engine::Platform::MacOS, {"StandaloneSaveFileIO", "FallbackSaveFileIO"}}));

// The file back-end appends its extension even when the name already ends in it, and this path has
// no "Folder" part. Changing either would leave existing score files unfound.
TEST_F(SaveFileTest, ScoreDocumentFileGetsTheExtensionTwice) {
    SaveFile save("Folder", "anna_points.sav");
    EXPECT_TRUE(fs::exists(dataDir() + "/anna_points.sav.sav"));
}

}  // namespace
}  // namespace data_test
