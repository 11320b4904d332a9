/*
 * Compares the Romanian and English text tables with a reference list and checks which language is
 * current. The list is walked once for both providers, and the table sizes are compared as well,
 * so neither a wrong text nor an extra label gets through. The harness collects the log, where a
 * failed lookup leaves a warning. It also marks the bounds of a run: a language chosen in one run
 * does not carry over to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "src/shell/EnglishLanguageProvider.h"
#include "src/shell/LanguageProvider.h"
#include "src/shell/RomanianLanguageProvider.h"

namespace {

using engine::LogType;
using NuvUtils::EnglishLanguageProvider;
using NuvUtils::LanguageProvider;
using NuvUtils::RomanianLanguageProvider;

// The initialisers below go by position: label, Romanian, English. All three have the same type,
// so swapped texts would still compile and show up only as a failed comparison.
struct Row {
    // The key as the providers know it, matched exactly and with its case: "no_space" does not
    // find "NO_SPACE". Its spelling here must be the one in both tables.
    const char* label;
    // Compared as it stands, including diacritics, line breaks and placeholders. A "{0}" is still
    // in the text that getText returns, so filling it in is left to the caller.
    const char* romanian;
    const char* english;
};

// Every label with both texts, as the product shows them.
const Row kRows[] = {
    {"NO_SPACE",
     "Nu ați avut destul spațiu pentru a descărca animațiile, acestea vor fi indisponibile. Vă "
     "rugăm să reporniți aplicația pentru a reîncerca.",
     "Not enough free storage space, they will not work. Please restart the app to try again."},
    {"VIDEO_ERROR",
     "S-a produs o eroare la descărcarea animațiilor, acestea vor fi indisponibile. Vă rugăm să "
     "reporniți aplicația pentru a reîncerca.",
     "An error occurred while downloading the videos, they will not work. Please restart the app "
     "to try again."},
    {"VIDEO_COULD_NOT_VERIFY",
     "Nu aveți conexiune la internet pentru a descărca animațiile, acestea vor fi indisponibile. "
     "Vă rugăm să reporniți aplicația pentru a reîncerca.",
     "Could not connect to the internet to download the videos, they will be unavailable. Please "
     "restart the app to try again."},
    {"VIDEO_CEHCK_NOT_RUN", "Vă rugăm să reporniți aplicația pentru a descărca animațiile.",
     "Please restart the app to start downloading the videos."},
    {"MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS", "din memorie", "from memory"},
    {"MOBILE_VIDEO_PLAYBACK_MODE_FILE", "din fișier", "from file"},
    {"VIDEO_DOWNLOAD_CHECK", "Se verifică fișierele...", "Verifying files..."},
    {"VIDEO_DOWNLOADING", "Se descarcă animațiile...", "Downloading files..."},
    {"UPDATE_ERROR_TITLE", "Eroare", "Error"},
    {"UPDATE_ERROR_SERVERS_VERSION", "Eroare la interogarea ultimei versiuni.",
     "Error while checking for updates. Please try again."},
    {"UPDATE_SPACE_DETECTION_ERROR", "Eroare la interogarea spatiului disponibil pe disc.",
     "An error occurred while checking available disk space. Please try again."},
    {"UPDATE_NO_DISK_SPACE_ERROR",
     "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam sa "
     "eliberati spatiu si sa incercati din nou!",
     "There is not enough space on drive \"{0}\" to download the update. Please free up space and "
     "try again."},
    {"UPDATE_DOWNLOAD_FOLDER_ERROR", "Eroare la accesarea folderului de descarcari.",
     "Error accessing the downloads folder. Please try again."},
    {"UPDATE_QUESTION_TITLE", "Actualizare", "Update"},
    {"UPDATE_COMPLETE_TITLE", "ATENTIE!", "ATTENTION!"},
    {"UPDATE_QUESTION_NEW_VERSION_EXISTS",
     "Este disponibila o actualizare pentru aceasta aplicatie.",
     "An update is available for this application."},
    {"UPDATE_QUESTION_DOWNLOAD_NOW", "Doriti sa o descarcati acum?",
     "Would you like to download it now?"},
    {"UPDATE_QUESTION_IGNORE_FOR_7_DAYS", "Ignora actualizarea pentru 7 zile.",
     "Ignore this update for 7 days"},
    {"UPDATE_AUTO_FAILED_TITLE", "Eroare la actualizarea automata", "Automatic Update Error"},
    {"UPDATE_AUTO_FAILED_MESSAGE",
     "Actualizarea automata a esuat. Doriti sa deschideti pagina produsului sa descarcati manual? "
     "(Dupa descarcare va fi necesar sa inchideti aceasta aplicatie si sa rulati fisierul "
     "descarcat.)",
     "Automatic update failed. Would you like to open the product page to download it manually? "
     "(After downloading, you will need to close this application and run the downloaded file!)"},
    {"UPDATE_DOWNLOAD_ERROR", "Descarcarea actualizarii a esuat.",
     "An unknown error occurred while downloading the update. Please try again."},
    {"UPDATE_DOWNLOADING", "Se descarca actualizarea...", "Downloading update..."},
    {"UPDATE_ETA", "Timp ramas: ", "Time remaining: "},
    {"UPDATE_ETA_CALCULATING", "se calculeaza...", "calculating..."},
    {"UPDATE_ERROR", "Eroarea primita: ", "Received error: "},
    {"UPDATE_USER_CANCELLING", "Descarcarea a fost anulata de utilizator.",
     "The download was canceled by the user."},
    {"UPDATE_DOWNLOAD_COMPLETE",
     "Aplicatia NUV se va inchide si in scurt timp va porni instalarea actualizarii. Daca "
     "actualizarea nu porneste, va rugam sa o porniti manual! Aceasta se gaseste in folderul "
     "Downloads (directorul Descarcari). \nVA RUGAM SA NU REPORNITI APLICATIA INAINTE DE A INSTALA "
     "ACTUALIZAREA! ACEST LUCRU POATE DUCE LA ESUAREA ACTUALIZARII SAU LA NEFUNCTIONAREA "
     "APLICATIEI.",
     "The NUV application will close and shortly the update installation will start. If the update "
     "does not start, please launch it manually! It can be found in the Downloads folder. \nPLEASE "
     "DO NOT RESTART THE APPLICATION BEFORE INSTALLING THE UPDATE! THIS MAY CAUSE THE UPDATE TO "
     "FAIL OR THE APPLICATION TO MALFUNCTION."},
    {"ANDROID_VIDEO_ERROR_TEXT",
     "Am detectat o EROARE persistentă la redarea filmulețelor pe dispozitivul dumneavoastră. Am "
     "dezactivat redarea filmulețelor pentru a nu afecta utilizarea aplicației. Pentru a încerca "
     "remedierea situației, vă rugăm să schimbați setarea \"API Video\" din setările aplicației la "
     "\"ExoPlayer\" sau \"MediaPlayer\". Vă sfătuim să încercați ambele variante! După aplicarea "
     "setării, aplicația va încerca să lanseze un filmuleț. Dacă eșuează din nou, vă rugăm să "
     "încercați cealaltă variantă a setării.",
     "We detected a persistent ERROR while playing videos on your device. We disabled video "
     "playback so it would not affect your use of the application. To try to resolve the issue, "
     "please change the \"Video API\" setting in the application settings to \"ExoPlayer\" or "
     "\"MediaPlayer\". We recommend trying both options! After applying the setting, the "
     "application will try to play a video. If it fails again, please try the other setting "
     "option."},
    {"ANDROID_VIDEO_ERROR_ACKNOWLEDGE", "Am înțeles!", "I understand"},
    {"DONT_ASK_AGAIN", "Nu mai afișa acest mesaj!", "Do not show this message again!"},
};

// Gives each test its own harness, so it starts with an empty log and with the default language,
// whatever the test before it selected.
class LanguageTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
};

// A new label needs a text in both providers and a row in kRows; with one of the three left out,
// this test fails.
TEST_F(LanguageTest, BothTablesAnswerEveryLabel) {
    RomanianLanguageProvider ro;
    EnglishLanguageProvider en;
    for (const Row& row : kRows) {
        // The label goes into the failure message, since the loop would otherwise not tell which
        // row differs.
        EXPECT_EQ(ro.getText(row.label), row.romanian) << row.label;
        EXPECT_EQ(en.getText(row.label), row.english) << row.label;
    }
    // Every row was looked up above and the labels in kRows are all different, so equal sizes mean
    // that the tables hold nothing beyond the rows.
    EXPECT_EQ(ro.texts.size(), std::size(kRows));
    EXPECT_EQ(en.texts.size(), std::size(kRows));
    // A lookup that misses logs a warning, so an empty log confirms that each label was really
    // found.
    EXPECT_EQ(h.logs().entries().size(), 0u);
}

// A missing text must not stop the program: the caller gets an empty string and the log tells
// about it.
TEST_F(LanguageTest, UnknownLabelGivesEmptyTextAndAWarning) {
    RomanianLanguageProvider ro;
    EnglishLanguageProvider en;
    // The second label differs from an existing one only in case, which shows that the lookup does
    // not fold case.
    for (const char* label : {"NOT_A_LABEL", "no_space", ""}) {
        // Cleared for each label, so that the count below belongs to this pass alone.
        h.logs().clear();
        EXPECT_EQ(ro.getText(label), "");
        EXPECT_EQ(en.getText(label), "");
        // Two warnings: one from the Romanian and one from the English provider.
        EXPECT_EQ(h.logs().count(LogType::Warning, "Invalid language label!"), 2) << label;
    }
}

// Depends on the fresh harness of the fixture, as nothing here sets Romanian first.
TEST_F(LanguageTest, CurrentLanguageIsRomanianUntilSwitched) {
    // This label reads "Eroare" in one table and "Error" in the other, so the answer tells which
    // provider is in use.
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("UPDATE_ERROR_TITLE"), "Eroare");
    // The same name serves for both directions: without an argument it gives the current provider,
    // with one it replaces it. The next lookup already uses the new provider.
    LanguageProvider::currentLanguage(std::make_shared<EnglishLanguageProvider>());
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("UPDATE_ERROR_TITLE"), "Error");
}

// Uses no fixture, because it needs two harnesses one after the other and a fixture would keep
// another one alive around both.
TEST(LanguageReset, ANewRunStartsRomanianAgain) {
    {
        // Lives only to the end of the inner block, which ends the first run while English is
        // still selected.
        engine::testing::Harness h;
        LanguageProvider::currentLanguage(std::make_shared<EnglishLanguageProvider>());
    }
    // Stands for the second run. The test fixes only the outcome, not whether the end of the old
    // harness or the start of the new one resets the language.
    engine::testing::Harness h;
    EXPECT_EQ(LanguageProvider::currentLanguage().getText("DONT_ASK_AGAIN"),
              "Nu mai afișa acest mesaj!");
}

}  // namespace
