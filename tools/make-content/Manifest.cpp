/*
 * Turns the manifest's JSON into checked specs, stopping with a ManifestError at the first fault.
 * Parse wraps the document in a Reader, which pairs a JSON value with its place in the file; at
 * and items step down and extend that place, and the typed getters check before they convert.
 * Pictures, voices, effects, songs, videos and prefabs have their name read first and added to the
 * place, and then their unknown keys rejected. Pictures have to be read before prefabs, whose
 * sprites must name one of them, and duplicates are looked for last.
 */
#include "tools/make-content/Manifest.h"

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace makecontent {

using nlohmann::json;

namespace {

// Where in the manifest a value sits, for messages: "pictures[1] (loading/left)".
class Reader {
  public:
    Reader(const json& value, std::string where) : value_(value), where_(std::move(where)) {}

    // Marked noreturn, so a function such as readLayer can end with it and needs no return value
    // after it.
    [[noreturn]] void fail(const std::string& what) const {
        throw ManifestError(where_ + ": " + what);
    }

    // Rejects members that are not among `known`, so that a misspelt key never goes unnoticed.
    void only(std::initializer_list<const char*> known) const {
        // Tested here because has gives false for anything but an object, so optional keys would
        // just look absent.
        if (!value_.is_object()) {
            fail("expected an object");
        }
        for (const auto& [key, v] : value_.items()) {
            bool found = false;
            for (const char* k : known) {
                found = found || key == k;
            }
            if (!found) {
                fail("unknown key '" + key + "'");
            }
        }
    }

    bool has(const char* key) const { return value_.contains(key); }
    Reader at(const char* key) const {
        if (!value_.contains(key)) {
            fail(std::string("'") + key + "' is missing");
        }
        return Reader(value_.at(key), where_ + "." + key);
    }

    std::string text() const {
        if (!value_.is_string()) {
            fail("expected text");
        }
        return value_.get<std::string>();
    }
    double number() const {
        if (!value_.is_number()) {
            fail("expected a number");
        }
        return value_.get<double>();
    }
    double positive() const {
        double v = number();
        // Zero, negative and infinite values are all refused, so the result can be divided by, as
        // SongSpec::seconds does with the tempo.
        if (!(v > 0) || !std::isfinite(v)) {
            fail("expected a positive number");
        }
        return v;
    }
    int integer(int min, int max) const {
        if (!value_.is_number_integer()) {
            fail("expected a whole number");
        }
        // Read as long long and compared before the cast, so a value too big for int is refused
        // and not cut down. 2.0 has already failed above, since the parser makes it a
        // floating-point number.
        long long v = value_.get<long long>();
        if (v < min || v > max) {
            fail("expected a whole number from " + std::to_string(min) + " to " +
                 std::to_string(max));
        }
        return static_cast<int>(v);
    }
    bool boolean() const {
        if (!value_.is_boolean()) {
            fail("expected true or false");
        }
        return value_.get<bool>();
    }
    Point point() const {
        if (!value_.is_array() || value_.size() != 2 || !value_[0].is_number() ||
            !value_[1].is_number()) {
            fail("expected [x, y]");
        }
        return {value_[0].get<float>(), value_[1].get<float>()};
    }
    Rgba color() const {
        std::string s = value_.is_string() ? value_.get<std::string>() : "";
        // A value that is not text became "" and fails on its length. With length, '#' and digits
        // all checked here, stoi below cannot fail.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#' ||
            s.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        }
        auto part = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
        // "#ff8000" gives part(1) = 255/255 = 1, part(3) = 128/255, about 0.5, and part(5) = 0;
        // without a fourth pair alpha is 1.
        return {part(1), part(3), part(5), s.size() == 9 ? part(7) : 1.0f};
    }
    std::vector<Reader> items() const {
        if (!value_.is_array()) {
            fail("expected a list");
        }
        std::vector<Reader> out;
        for (size_t i = 0; i < value_.size(); ++i) {
            out.emplace_back(value_[i], where_ + "[" + std::to_string(i) + "]");
        }
        return out;
    }
    // Adds the entry's name to the place, once it is known.
    Reader named(const std::string& name) const {
        return Reader(value_, where_ + " (" + name + ")");
    }
    const json& value() const { return value_; }

  private:
    // Refers into the parsed document and does not own it, so a Reader must not outlive the json
    // held in Parse.
    const json& value_;
    std::string where_;
};

bool isNameChar(char c) {
    // Plain ASCII ranges, unlike isalnum, give an answer that does not depend on the locale.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// A resource path of any printable characters: parts joined by "/", none of them empty, "."
// or "..", no backslash, so nothing can climb out of the output folder.
std::string readResourcePath(const Reader& r) {
    std::string path = r.text();
    bool ok = !path.empty() && path.find('\\') == std::string::npos;
    // Walks the parts between slashes until the first bad one. "a/" leaves an empty last part and
    // is refused, as are "/a" and "a//b".
    size_t start = 0;
    while (ok) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? slash : slash - start);
        ok = !part.empty() && part != "." && part != "..";
        for (char c : part) {
            // The cast lets UTF-8 bytes from 0x80 up pass; as signed chars they would be negative
            // and look like control characters.
            ok = ok && static_cast<unsigned char>(c) >= 0x20;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (!ok) {
        r.fail("'" + path + "' is not a resource path");
    }
    return path;
}

PackagedFontSpec readPackagedFont(const Reader& r) {
    r.only({"id", "file"});
    PackagedFontSpec f;
    f.id = readResourcePath(r.at("id"));
    f.file = r.at("file").text();
    return f;
}

// Ids become paths below the output folder: plain names joined by "/", nothing that could
// climb out of it.
std::string readId(const Reader& r) {
    std::string id = r.text();
    bool ok = !id.empty() && id.front() != '/' && id.back() != '/';
    for (size_t i = 0; ok && i < id.size(); ++i) {
        // The last character is not '/', so id[i + 1] exists whenever it is looked at. A dot is no
        // name character, which keeps ".." out.
        ok = isNameChar(id[i]) || (id[i] == '/' && id[i + 1] != '/');
    }
    if (!ok) {
        r.fail("'" + id + "' is not a name of letters, digits, '_' and '-' parts joined by '/'");
    }
    return id;
}

std::string readVideoFile(const Reader& r) {
    std::string file = r.text();
    const std::string ext = ".mp4";
    // The name must be longer than the extension, so ".mp4" alone is refused; testing that first
    // also keeps the subtraction from wrapping.
    bool ok =
        file.size() > ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0;
    for (size_t i = 0; ok && i + ext.size() < file.size(); ++i) {
        // Checks just the part before the extension, "c1i1" of "c1i1.mp4". Since '/' is not a name
        // character, the name cannot hold a folder.
        ok = isNameChar(file[i]);
    }
    if (!ok) {
        r.fail("'" + file + "' is not a file name of letters, digits, '_' and '-' ending in .mp4");
    }
    return file;
}

Layer readLayer(const Reader& r) {
    // The kind is settled before the keys are checked, because each kind allows its own set. A
    // layer with both emoji and text goes in here and fails on the unknown key 'text'.
    if (r.has("emoji")) {
        r.only({"emoji", "center", "size"});
        return EmojiLayer{r.at("emoji").text(), r.at("center").point(),
                          static_cast<float>(r.at("size").positive())};
    }
    if (r.has("text")) {
        r.only({"text", "center", "size", "color"});
        return TextLayer{r.at("text").text(), r.at("center").point(),
                         static_cast<float>(r.at("size").positive()), r.at("color").color()};
    }
    // Without emoji or text the layer must be a shape; at fails if that key is missing too.
    std::string shape = r.at("shape").text();
    auto f = [](double v) { return static_cast<float>(v); };
    if (shape == "fill") {
        r.only({"shape", "color"});
        return FillLayer{r.at("color").color()};
    }
    if (shape == "gradient") {
        r.only({"shape", "top", "bottom"});
        return GradientLayer{r.at("top").color(), r.at("bottom").color()};
    }
    if (shape == "circle") {
        r.only({"shape", "center", "radius", "color"});
        return CircleLayer{r.at("center").point(), f(r.at("radius").positive()),
                           r.at("color").color()};
    }
    if (shape == "ring") {
        r.only({"shape", "center", "radius", "width", "color"});
        return RingLayer{r.at("center").point(), f(r.at("radius").positive()),
                         f(r.at("width").positive()), r.at("color").color()};
    }
    if (shape == "rect") {
        r.only({"shape", "at", "size", "radius", "color"});
        Point size = r.at("size").point();
        float radius = r.has("radius") ? f(r.at("radius").number()) : 0;
        return RectLayer{r.at("at").point(), size.x, size.y, radius, r.at("color").color()};
    }
    if (shape == "dots") {
        // fade is read only when present, so leaving it out means false.
        r.only({"shape", "center", "radius", "count", "dotRadius", "color", "fade"});
        return DotsLayer{r.at("center").point(),        f(r.at("radius").positive()),
                         r.at("count").integer(1, 360), f(r.at("dotRadius").positive()),
                         r.at("color").color(),         r.has("fade") && r.at("fade").boolean()};
    }
    r.fail("unknown shape '" + shape + "'");
}

PictureSpec readPicture(const Reader& entry) {
    PictureSpec p;
    // Read before the keys are checked, so that even a misspelt key is reported with the picture's
    // name.
    p.id = readId(entry.at("id"));
    Reader r = entry.named(p.id);
    r.only({"id", "folder", "size", "pixelsPerUnit", "pivot", "layers"});
    if (r.has("folder")) {
        p.folder = readId(r.at("folder"));
    }
    Reader size = r.at("size");
    auto dims = size.items();
    if (dims.size() != 2) {
        size.fail("expected [width, height]");
    }
    p.width = dims[0].integer(1, 4096);
    p.height = dims[1].integer(1, 4096);
    if (r.has("pixelsPerUnit")) {
        p.pixelsPerUnit = static_cast<float>(r.at("pixelsPerUnit").positive());
    }
    if (r.has("pivot")) {
        // Kept apart from the value, because a pivot of (0, 0) is a valid corner and cannot stand
        // for "not given".
        p.hasPivot = true;
        p.pivot = r.at("pivot").point();
    }
    for (const auto& layer : r.at("layers").items()) {
        p.layers.push_back(readLayer(layer));
    }
    return p;
}

VoiceSpec readVoice(const Reader& entry) {
    VoiceSpec v;
    v.id = readId(entry.at("id"));
    Reader r = entry.named(v.id);
    r.only({"id", "text", "wordsPerMinute", "pitch"});
    v.text = r.at("text").text();
    if (v.text.empty()) {
        // Asking for the member again gives a Reader whose message points at the text and not at
        // the whole voice.
        r.at("text").fail("expected some text to speak");
    }
    if (r.has("wordsPerMinute")) {
        v.wordsPerMinute = r.at("wordsPerMinute").integer(80, 450);
    }
    if (r.has("pitch")) {
        v.pitch = r.at("pitch").integer(0, 99);
    }
    return v;
}

EffectSpec readEffect(const Reader& entry) {
    EffectSpec e;
    e.id = readId(entry.at("id"));
    Reader r = entry.named(e.id);
    r.only({"id", "sox"});
    for (const auto& arg : r.at("sox").items()) {
        // Numbers may be written bare: 440 becomes "440" and 0.5 becomes "0.5", since the
        // arguments are kept as text. Anything else that is not text fails.
        e.effects.push_back(arg.value().is_number() ? arg.value().dump() : arg.text());
    }
    // Effect arguments come after the output file; an option there would be read as one.
    if (e.effects.empty() || e.effects.front() != "synth") {
        r.at("sox").fail("expected sox effects starting with synth");
    }
    return e;
}

SongSpec readSong(const Reader& entry) {
    SongSpec s;
    s.id = readId(entry.at("id"));
    Reader r = entry.named(s.id);
    r.only({"id", "resource", "tempo", "wave", "notes"});
    if (r.has("resource")) {
        s.resource = readId(r.at("resource"));
    }
    if (r.has("tempo")) {
        s.tempo = r.at("tempo").positive();
    }
    if (r.has("wave")) {
        static const std::set<std::string> waves{"sine",     "square",    "triangle",
                                                 "sawtooth", "trapezium", "pluck"};
        s.wave = r.at("wave").text();
        if (!waves.count(s.wave)) {
            r.at("wave").fail("unknown wave '" + s.wave + "'");
        }
    }
    // "C4:1 E4:0.5 R:1": note names (R for a rest), each with its length in beats.
    Reader notes = r.at("notes");
    std::istringstream words(notes.text());
    std::string word;
    while (words >> word) {
        Note n;
        // "F#3:2" has its colon at 3, giving the name "F#3" and 2 beats. Without a colon find
        // gives npos, substr takes the whole word and beats keeps its default of 1.
        size_t colon = word.find(':');
        std::string name = word.substr(0, colon);
        try {
            if (colon != std::string::npos) {
                size_t used = 0;
                n.beats = std::stod(word.substr(colon + 1), &used);
                // stod stops at the first character it cannot use, so used is compared with the
                // full length: in "C4:1x" it is 1 of 2, and the word is refused.
                if (used != word.size() - colon - 1 || !(n.beats > 0)) {
                    throw std::invalid_argument("beats");
                }
            }
            n.frequency = name == "R" ? 0 : NoteFrequency(name);
        } catch (const std::exception&) {
            // Bad names, bad lengths and numbers out of stod's range all end up here, so they
            // share one message that shows the word.
            notes.fail("'" + word + "' is not a note such as C4, F#3:2 or R:0.5");
        }
        s.notes.push_back(n);
    }
    if (s.notes.empty()) {
        notes.fail("expected some notes");
    }
    return s;
}

VideoSpec readVideo(const Reader& entry) {
    VideoSpec v;
    v.file = readVideoFile(entry.at("file"));
    Reader r = entry.named(v.file);
    r.only({"file", "title", "emoji", "seconds", "tone", "size", "top", "bottom", "textColor"});
    v.title = r.at("title").text();
    if (r.has("emoji")) {
        v.emoji = r.at("emoji").text();
    }
    v.seconds = r.at("seconds").positive();
    if (v.seconds < 0.5 || v.seconds > 60) {
        r.at("seconds").fail("expected 0.5 to 60 seconds");
    }
    v.tone = r.at("tone").positive();
    if (v.tone < 20 || v.tone > 20000) {
        r.at("tone").fail("expected 20 to 20000 Hz");
    }
    if (r.has("size")) {
        auto dims = r.at("size").items();
        if (dims.size() != 2) {
            r.at("size").fail("expected [width, height]");
        }
        // The encoder's 4:2:0 pictures need even sizes.
        v.width = dims[0].integer(16, 3840);
        v.height = dims[1].integer(16, 2160);
        // Colour is stored there at half the width and height, so both must divide by two.
        if (v.width % 2 || v.height % 2) {
            r.at("size").fail("expected an even width and height");
        }
    }
    if (r.has("top")) {
        v.top = r.at("top").color();
    }
    if (r.has("bottom")) {
        v.bottom = r.at("bottom").color();
    }
    if (r.has("textColor")) {
        v.textColor = r.at("textColor").color();
    }
    return v;
}

PrefabPatch readPrefab(const Reader& entry, const std::set<std::string>& pictures) {
    PrefabPatch p;
    p.prefab = readId(entry.at("prefab"));
    Reader r = entry.named(p.prefab);
    r.only({"prefab", "sprites"});
    Reader sprites = r.at("sprites");
    if (!sprites.value().is_object()) {
        sprites.fail("expected an object of object paths and sprites");
    }
    for (const auto& [object, sprite] : sprites.value().items()) {
        // The keys are object paths and not a fixed set of names, so the Reader and its place are
        // built by hand.
        Reader s(sprite, "prefabs (" + p.prefab + ").sprites." + object);
        std::string asset = s.text();
        // The set holds resource paths, so a sprite is given with its folder, as in
        // "sprites/loading/left".
        if (!pictures.count(asset)) {
            s.fail("'" + asset + "' is not a picture of this manifest (sprites/<picture id>)");
        }
        p.sprites.push_back({object, asset});
    }
    return p;
}

// Rejects two entries that would write the same file.
template <typename T, typename Key>
void unique(const std::vector<T>& items, const char* kind, Key key) {
    std::set<std::string> seen;
    for (const auto& item : items) {
        if (!seen.insert(key(item)).second) {
            throw ManifestError(std::string(kind) + ": '" + key(item) + "' appears twice");
        }
    }
}

}  // namespace

double SongSpec::seconds() const {
    double beats = 0;
    for (const auto& n : notes) {
        beats += n.beats;
    }
    // 4 beats at 120 a minute last 4 * 60 / 120 = 2 seconds. readSong lets no tempo of 0 through.
    return beats * 60.0 / tempo;
}

double NoteFrequency(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("note");
    }
    int semitone = semitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        // A flat may drop below C: "Cb4" gets -1 and ends at 59, the same number as B3.
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit must be left. For "C#" i already equals the size, so the first test
    // is true and the others are not evaluated.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') {
        throw std::invalid_argument("note");
    }
    // The MIDI note number, where A4 is 12 * (4 + 1) + 9 = 69. Twelve steps double the frequency,
    // so "C#5" is 73 and gives 440 * 2^(4/12), about 554 Hz.
    int midi = 12 * (name[i] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Manifest Manifest::Parse(const std::string& text, const std::string& source) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        throw ManifestError(source + ": not JSON: " + e.what());
    }
    Reader root(doc, source);
    root.only({"fonts", "pictures", "voices", "effects", "songs", "videos", "prefabs"});
    Manifest m;
    if (root.has("fonts")) {
        Reader fonts = root.at("fonts");
        fonts.only({"emoji", "text", "packaged"});
        if (fonts.has("emoji")) {
            m.emojiFont = fonts.at("emoji").text();
        }
        if (fonts.has("text")) {
            m.textFont = fonts.at("text").text();
        }
        if (fonts.has("packaged")) {
            for (const auto& entry : fonts.at("packaged").items()) {
                m.packagedFonts.push_back(readPackagedFont(entry));
            }
        }
    }
    auto each = [&](const char* key, auto read) {
        // A section left out stays empty. The test also matters because doc[key] would add a
        // missing key to the document as null.
        if (root.has(key)) {
            for (const auto& entry : Reader(doc[key], key).items()) {
                read(entry);
            }
        }
    };
    each("pictures", [&](const Reader& e) { m.pictures.push_back(readPicture(e)); });
    each("voices", [&](const Reader& e) { m.voices.push_back(readVoice(e)); });
    each("effects", [&](const Reader& e) { m.effects.push_back(readEffect(e)); });
    each("songs", [&](const Reader& e) { m.songs.push_back(readSong(e)); });
    each("videos", [&](const Reader& e) { m.videos.push_back(readVideo(e)); });
    std::set<std::string> pictureIds;
    for (const auto& p : m.pictures) {
        pictureIds.insert(p.resource());
    }
    each("prefabs", [&](const Reader& e) { m.prefabs.push_back(readPrefab(e, pictureIds)); });

    unique(m.packagedFonts, "fonts.packaged", [](const PackagedFontSpec& f) { return f.id; });
    // Compared by resource path and not by id, since the same id in two folders gives two files.
    unique(m.pictures, "pictures", [](const PictureSpec& p) { return p.resource(); });
    unique(m.voices, "voices", [](const VoiceSpec& v) { return v.id; });
    unique(m.effects, "effects", [](const EffectSpec& e) { return e.id; });
    unique(m.songs, "songs", [](const SongSpec& s) { return s.id; });
    unique(m.videos, "videos", [](const VideoSpec& v) { return v.file; });
    unique(m.prefabs, "prefabs", [](const PrefabPatch& p) { return p.prefab; });
    return m;
}

Manifest Manifest::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ManifestError(file + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path goes along as the source, so a parse error or an unknown top-level key names the
    // file.
    return Parse(text.str(), file);
}

}  // namespace makecontent
