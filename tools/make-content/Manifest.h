#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace makecontent {

// A colour with straight (not premultiplied) alpha, each part 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

// A point in picture pixels: x to the right, y down from the top-left corner.
struct Point {
    float x = 0, y = 0;
};

// Layers of a picture, drawn in order over each other.
struct FillLayer {
    Rgba color;
};
struct GradientLayer {  // top to bottom
    Rgba top, bottom;
};
struct CircleLayer {
    Point center;
    float radius = 0;
    Rgba color;
};
struct RingLayer {
    Point center;
    float radius = 0;  // to the middle of the band
    float width = 0;
    Rgba color;
};
struct RectLayer {  // `at` is the top-left corner; `radius` rounds the corners
    Point at;
    float width = 0, height = 0, radius = 0;
    Rgba color;
};
// Dots spaced evenly on a circle, starting at the top and going clockwise; with `fade` the
// dots grow from faint to opaque, which reads as motion once the picture turns.
struct DotsLayer {
    Point center;
    float radius = 0;
    int count = 0;
    float dotRadius = 0;
    Rgba color;
    bool fade = false;
};
// A colour emoji scaled to fit a `size` square around `center`.
struct EmojiLayer {
    std::string text;
    Point center;
    float size = 0;
};
// Lines of text (separated by line feeds), each centred on `center.x`, the block centred on
// `center.y`; `size` is the font's point size.
struct TextLayer {
    std::string text;
    Point center;
    float size = 0;
    Rgba color;
};
using Layer = std::variant<FillLayer, GradientLayer, CircleLayer, RingLayer, RectLayer, DotsLayer,
                           EmojiLayer, TextLayer>;

// A picture saved as resources/sprites/<id>.png, with a sprite settings file beside it when
// it has its own pixels per unit or pivot.
struct PictureSpec {
    std::string id;  // "loading/background"
    // The resources folder the picture is saved in: resources/<folder>/<id>.png.
    std::string folder = "sprites";
    int width = 0, height = 0;
    float pixelsPerUnit = 0;  // 0: the engine's default
    bool hasPivot = false;
    Point pivot;  // sprite pivot, 0..1 from the bottom-left
    std::vector<Layer> layers;

    // The picture's resource path without extension ("sprites/loading/background").
    std::string resource() const { return folder + "/" + id; }
};

// Romanian speech, saved as resources/sounds/voices/<id>.wav.
struct VoiceSpec {
    std::string id;
    std::string text;
    int wordsPerMinute = 150;
    int pitch = 50;  // espeak-ng's 0..99
};

// A sound effect made by sox from nothing: `effects` are the sox effect arguments (synth and
// friends, chains separated by ":"). Saved as resources/sounds/effects/<id>.wav.
struct EffectSpec {
    std::string id;
    std::vector<std::string> effects;
};

// One note of a song; frequency 0 is a rest.
struct Note {
    double frequency = 0;
    double beats = 1;
};

// A short melody played by sox, saved as resources/<resource>.wav (resources/sounds/songs/<id>.wav
// unless the entry names its resource path, as the song scene's "Songs/cap1" does).
struct SongSpec {
    std::string id;
    std::string resource;  // path under resources without the extension; empty: sounds/songs/<id>
    double tempo = 120;    // beats a minute
    std::string wave = "pluck";  // sox synth type
    std::vector<Note> notes;
    double seconds() const;
};

// A title card with a tone, saved as streaming/<file>.
struct VideoSpec {
    std::string file;  // "c1i1.mp4"
    std::string title;
    std::string emoji;  // drawn above the title; may be empty
    double seconds = 2;
    double tone = 440;  // Hz
    int width = 1280, height = 720;
    Rgba top{0.2f, 0.3f, 0.6f, 1}, bottom{0.1f, 0.1f, 0.3f, 1}, textColor{1, 1, 1, 1};
};

// Sprites given to the SpriteRenderers of a tracked prefab in the generated content only, so
// that the tracked prefab never names a picture that exists only after generation.
struct PrefabPatch {
    std::string prefab;  // resource path without extension: "prefabs/LoadingScreen"
    // (object path below the prefab's root, "" for the root; sprite resource path)
    std::vector<std::pair<std::string, std::string>> sprites;
};

// A font file shipped with the product as it is, saved as resources/<id> + the file's extension.
// Its id may hold blanks and other punctuation, since resource paths of fonts are often fixed
// by the code that loads them ("Fonts & Materials/LiberationSans SDF").
struct PackagedFontSpec {
    std::string id;
    std::string file;  // the font file copied
};

// Everything the generator makes, read from manifest.json.
struct Manifest {
    std::string emojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string textFont = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    std::vector<PackagedFontSpec> packagedFonts;
    std::vector<PictureSpec> pictures;
    std::vector<VoiceSpec> voices;
    std::vector<EffectSpec> effects;
    std::vector<SongSpec> songs;
    std::vector<VideoSpec> videos;
    std::vector<PrefabPatch> prefabs;

    // Reads and checks a manifest file; ManifestError names the entry and the fault.
    static Manifest Load(const std::string& file);
    // The same from JSON text; `source` names it in messages.
    static Manifest Parse(const std::string& text, const std::string& source);
};

// A manifest that cannot be read or holds a fault.
class ManifestError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Frequency of a note name such as "A4" (440 Hz), "C#5" or "Bb3"; throws std::invalid_argument.
double NoteFrequency(const std::string& name);

}  // namespace makecontent
