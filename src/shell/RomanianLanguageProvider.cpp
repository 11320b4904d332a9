/*
 * Fills the inherited label table with Romanian texts, each stored under a fixed key. All of it
 * happens in the constructor, so the table is complete as soon as the object exists. Keys are
 * plain strings, so the compiler does not notice when a key here and the one used to ask for it
 * differ by a letter.
 */
#include "src/shell/RomanianLanguageProvider.h"

namespace NuvUtils {

RomanianLanguageProvider::RomanianLanguageProvider() {
    // Neighbouring string literals are joined with nothing between them, so a piece that ends
    // between two words must carry the space itself, as "Vă " does before "rugăm".
    texts["NO_SPACE"] =
        "Nu ați avut destul spațiu pentru a descărca animațiile, acestea vor fi indisponibile. Vă "
        "rugăm să reporniți aplicația pentru a reîncerca.";
    texts["VIDEO_ERROR"] =
        "S-a produs o eroare la descărcarea animațiilor, acestea vor fi indisponibile. Vă rugăm să "
        "reporniți aplicația pentru a reîncerca.";
    texts["VIDEO_COULD_NOT_VERIFY"] =
        "Nu aveți conexiune la internet pentru a descărca animațiile, acestea vor fi "
        "indisponibile. Vă rugăm să reporniți aplicația pentru a reîncerca.";
    texts["VIDEO_CEHCK_NOT_RUN"] = "Vă rugăm să reporniți aplicația pentru a descărca animațiile.";
    // This text and the next are lower-case phrases, "from memory" and "from file", not full
    // sentences like the messages around them.
    texts["MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS"] = "din memorie";
    texts["MOBILE_VIDEO_PLAYBACK_MODE_FILE"] = "din fișier";
    texts["VIDEO_DOWNLOAD_CHECK"] = "Se verifică fișierele...";
    texts["VIDEO_DOWNLOADING"] = "Se descarcă animațiile...";
    texts["UPDATE_ERROR_TITLE"] = "Eroare";
    texts["UPDATE_ERROR_SERVERS_VERSION"] = "Eroare la interogarea ultimei versiuni.";
    texts["UPDATE_SPACE_DETECTION_ERROR"] = "Eroare la interogarea spatiului disponibil pe disc.";
    // The {0} is a placeholder for the disk named in the sentence; a rewording has to keep it,
    // along with the escaped quotes around it.
    texts["UPDATE_NO_DISK_SPACE_ERROR"] =
        "Nu aveti suficient spatiu pe disc-ul \"{0}\" pentru a descarca actualizarea. Va rugam sa "
        "eliberati spatiu si sa incercati din nou!";
    texts["UPDATE_DOWNLOAD_FOLDER_ERROR"] = "Eroare la accesarea folderului de descarcari.";
    texts["UPDATE_QUESTION_TITLE"] = "Actualizare";
    texts["UPDATE_COMPLETE_TITLE"] = "ATENTIE!";
    texts["UPDATE_QUESTION_NEW_VERSION_EXISTS"] =
        "Este disponibila o actualizare pentru aceasta aplicatie.";
    texts["UPDATE_QUESTION_DOWNLOAD_NOW"] = "Doriti sa o descarcati acum?";
    // The number of days is written into the text and is not a placeholder, so a different period
    // needs a change here as well.
    texts["UPDATE_QUESTION_IGNORE_FOR_7_DAYS"] = "Ignora actualizarea pentru 7 zile.";
    texts["UPDATE_AUTO_FAILED_TITLE"] = "Eroare la actualizarea automata";
    texts["UPDATE_AUTO_FAILED_MESSAGE"] =
        "Actualizarea automata a esuat. Doriti sa deschideti pagina produsului sa descarcati "
        "manual? (Dupa descarcare va fi necesar sa inchideti aceasta aplicatie si sa rulati "
        "fisierul descarcat.)";
    texts["UPDATE_DOWNLOAD_ERROR"] = "Descarcarea actualizarii a esuat.";
    texts["UPDATE_DOWNLOADING"] = "Se descarca actualizarea...";
    // Ends in a colon and a space so that a value can follow directly; with the next text it reads
    // "Timp ramas: se calculeaza...".
    texts["UPDATE_ETA"] = "Timp ramas: ";
    texts["UPDATE_ETA_CALCULATING"] = "se calculeaza...";
    // The space at the end again leaves room for the error text to follow.
    texts["UPDATE_ERROR"] = "Eroarea primita: ";
    texts["UPDATE_USER_CANCELLING"] = "Descarcarea a fost anulata de utilizator.";
    // The line break sets the capital-letter warning apart from the instructions. The message
    // tells the user that the application will close, that the installation will start and that
    // the file is in the Downloads folder, so it has to change along with that behaviour.
    texts["UPDATE_DOWNLOAD_COMPLETE"] =
        "Aplicatia NUV se va inchide si in scurt timp va porni instalarea actualizarii. Daca "
        "actualizarea nu porneste, va rugam sa o porniti manual! Aceasta se gaseste in folderul "
        "Downloads (directorul Descarcari). \nVA RUGAM SA NU REPORNITI APLICATIA INAINTE DE A "
        "INSTALA ACTUALIZAREA! ACEST LUCRU POATE DUCE LA ESUAREA ACTUALIZARII SAU LA "
        "NEFUNCTIONAREA APLICATIEI.";
    // Quotes the setting "API Video" and its values "ExoPlayer" and "MediaPlayer"; users look for
    // these words in the settings, so they should match the labels there.
    texts["ANDROID_VIDEO_ERROR_TEXT"] =
        "Am detectat o EROARE persistentă la redarea filmulețelor pe dispozitivul dumneavoastră. "
        "Am dezactivat redarea filmulețelor pentru a nu afecta utilizarea aplicației. Pentru a "
        "încerca remedierea situației, vă rugăm să schimbați setarea \"API Video\" din setările "
        "aplicației la \"ExoPlayer\" sau \"MediaPlayer\". Vă sfătuim să încercați ambele variante! "
        "După aplicarea setării, aplicația va încerca să lanseze un filmuleț. Dacă eșuează din "
        "nou, vă rugăm să încercați cealaltă variantă a setării.";
    texts["ANDROID_VIDEO_ERROR_ACKNOWLEDGE"] = "Am înțeles!";
    texts["DONT_ASK_AGAIN"] = "Nu mai afișa acest mesaj!";
}

}  // namespace NuvUtils
