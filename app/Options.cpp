/*
 * Turns the argument list into an Options value in one pass from left to right, and holds the help
 * text. ParseOptions matches each argument against the known names; an option with a value fetches
 * it through need, which moves the shared index on, and numbers then pass a range check in seconds
 * or whole. A missing value, a refused number or an unknown option ends the parse with a
 * std::runtime_error whose message quotes the culprit. The ranges are also spelled out in
 * HelpText, so change both together.
 */
#include "app/Options.h"

#include <stdexcept>

#include "engine/testing/NumberText.h"

namespace nuv {

namespace {
constexpr double kMaxSeconds = 1e6;
// The largest 32-bit signed value, so the cast to long keeps it even where long has 32 bits.
constexpr long long kMaxFrames = 2147483647;
// The largest 32-bit unsigned value: it fits the cast to unsigned but not a 32-bit int, hence long
// long.
constexpr long long kMaxSeed = 4294967295;
constexpr long long kMaxWindowSide = 16384;

// Leaves i on the value it returns, so the caller's ++i goes on to the next option: for {"--seed",
// "7"} with i = 0 it returns "7" with i = 1, and the loop continues at 2. The value is taken as it
// stands, even when it begins with "--".
std::string need(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) {
        throw std::runtime_error(args[i] + " needs a value (see --help)");
    }
    return args[++i];
}

double seconds(const std::string& option, const std::string& value) {
    auto v = engine::testing::ReadNumberIn(value, 0, kMaxSeconds);
    // Tests whether there is a result, not what it is, so a 0 that was read is returned like other
    // numbers.
    if (!v) {
        // The limit is written by hand, since std::to_string would show the double as
        // 1000000.000000; keep it in step with kMaxSeconds.
        throw std::runtime_error(option + " takes a number of seconds from 0 to 1000000, not '" +
                                 value + "'");
    }
    return *v;
}

// Serves --frames, --seed and both sides of --window; the message takes its range from the
// arguments, so it follows the constants.
long long whole(const std::string& option, const std::string& value, long long min, long long max) {
    auto v = engine::testing::ReadWholeNumberIn(value, min, max);
    if (!v) {
        throw std::runtime_error(option + " takes a whole number from " + std::to_string(min) +
                                 " to " + std::to_string(max) + ", not '" + value + "'");
    }
    return *v;
}

// Splits at the first 'x': "1280x720" has it at index 4, giving "1280" and "720". With "1x2x3" the
// second part is "2x3", which is left to whole to judge.
void windowSize(Options& o, const std::string& value) {
    size_t x = value.find('x');
    if (x == std::string::npos) {
        throw std::runtime_error("--window takes WIDTHxHEIGHT, not '" + value + "'");
    }
    o.windowWidth = static_cast<int>(whole("--window", value.substr(0, x), 1, kMaxWindowSide));
    o.windowHeight = static_cast<int>(whole("--window", value.substr(x + 1), 1, kMaxWindowSide));
}
}  // namespace

// Options may come in any order, and when one is repeated the last value wins; product arguments
// add up instead, in the order given.
Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        // A reference to the element, not to the index: it still names the option after need has
        // moved i to the value.
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so an unknown option later in the list still throws.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
            // No option sets headless back to false, so --fast runs without a window wherever it
            // stands.
            o.headless = true;
        } else if (a == "--content") {
            o.contentDir = need(args, i);
        } else if (a == "--data-dir") {
            o.dataDir = need(args, i);
        } else if (a == "--scene") {
            o.scene = need(args, i);
        } else if (a == "--seconds") {
            // Stays empty without the option, which keeps "no limit" apart from a limit of 0.
            o.seconds = seconds(a, need(args, i));
        } else if (a == "--frames") {
            o.frames = static_cast<long>(whole(a, need(args, i), 0, kMaxFrames));
        } else if (a == "--script") {
            o.script = need(args, i);
        } else if (a == "--trace") {
            o.trace = need(args, i);
        } else if (a == "--frame-times") {
            o.frameTimes = need(args, i);
        } else if (a == "--screenshot-dir") {
            o.screenshotDir = need(args, i);
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(whole(a, need(args, i), 0, kMaxSeed));
        } else if (a == "--window") {
            windowSize(o, need(args, i));
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a.rfind("--", 0) == 0) {
            // rfind from position 0 can match only at the start, so this is a prefix test. Names
            // must match whole, so "--seed=7" ends here too.
            throw std::runtime_error("unknown option " + a + " (see --help)");
        } else {
            // Whatever lacks the "--" prefix lands here, including a single-dash word other than
            // -h.
            o.productArgs.push_back(a);
        }
    }
    return o;
}

std::string HelpText() {
    // A raw string, printed with its line breaks and quotes as typed. The text must not contain a
    // closing parenthesis directly followed by a double quote, which would end it early.
    return R"(nuv - interactive workbook-magazine for young children

Usage: nuv [options] [product arguments]

Options:
  --headless            run without a window (frames paced at 60 a second)
  --fast                headless on a simulated clock: 1/60 s a frame, no waiting
  --content DIR         content folder (default: ./content or $NUV_CONTENT_DIR)
  --data-dir DIR        persistent data folder (default: $NUV_DATA_DIR or XDG data)
  --scene NAME          start in this scene instead of the first one
  --seconds S           stop after S seconds (0 to 1000000)
  --frames N            stop after N frames (a whole number, 0 to 2147483647)
  --script FILE         play scripted input (see below)
  --trace FILE          write JSON lines of scene loads, movie requests, navigation, logs
  --frame-times FILE    write each frame's start and duration (nanoseconds), for benchmarks
  --screenshot-dir DIR  where screenshots go (and a final one at the end of the run)
  --seed N              seed the random source (a whole number, 0 to 4294967295)
  --window WxH          window size (default 1280x720)
  --fullscreen          full screen window
  --help                this text

Product arguments:
  disable_connectivity  the connectivity check runs its tests, then decides "connected"
                        whatever they answered (for runs without a network)

Script lines (one command a line; '#' starts a comment line):
  wait S                    let S seconds pass
  frames N                  let N frames pass
  until-scene NAME [S]      wait until NAME is the active scene (fails after S s, 30 s)
  click X Y                 press and release at screen pixels X Y (origin bottom-left)
  click-object PATH         click the centre of an object's collider or UI rectangle
  down-object PATH          press there (and keep the button down)
  up                        release the button where the pointer is
  move X Y                  move the pointer to X Y (it stays there: hover)
  hover-object PATH         move the pointer over an object
  drag X1 Y1 X2 Y2 [S]      press at X1 Y1, move to X2 Y2 over S s (0.5 s), release
  drag-object PATH X Y [S]  drag from an object to X Y ("PATH" in quotes when it has spaces)
  scroll DY                 turn the mouse wheel DY steps (> 0: away from you, shows above)
  type TEXT                 type the characters of TEXT into the focused input field
  key NAME                  press and release a key (Escape, Return, A, Alpha1, UpArrow, ...)
  expect-scene NAME         fail unless NAME is the active scene
  expect-log TEXT           fail unless a log line so far was exactly TEXT
  screenshot FILE           save a picture of the frame
  quit                      end the run
Each gesture takes its frames (a click two, a drag one a step); the next line runs after it.
A run that ends (--seconds, --frames, a signal) while until-scene waits, or before an
expect line was reached, fails too.

Exit codes: 0 the run ended; 1 a script expectation failed; 2 bad arguments, an unreadable
or invalid script, or a first scene that cannot be loaded.
)";
}

}  // namespace nuv
