#include "app/Options.h"

#include <stdexcept>

namespace nuv {

namespace {
std::string need(const std::vector<std::string>& args, size_t& i) {
    if (i + 1 >= args.size()) {
        throw std::runtime_error(args[i] + " needs a value (see --help)");
    }
    return args[++i];
}
double number(const std::string& option, const std::string& value) {
    try {
        size_t used = 0;
        double v = std::stod(value, &used);
        if (used != value.size() || v < 0) {
            throw std::invalid_argument(value);
        }
        return v;
    } catch (const std::exception&) {
        throw std::runtime_error(option + " takes a non-negative number, not '" + value + "'");
    }
}
}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fast") {
            o.fast = true;
            o.headless = true;
        } else if (a == "--content") {
            o.contentDir = need(args, i);
        } else if (a == "--data-dir") {
            o.dataDir = need(args, i);
        } else if (a == "--scene") {
            o.scene = need(args, i);
        } else if (a == "--seconds") {
            o.seconds = number(a, need(args, i));
        } else if (a == "--frames") {
            o.frames = static_cast<long>(number(a, need(args, i)));
        } else if (a == "--script") {
            o.script = need(args, i);
        } else if (a == "--trace") {
            o.trace = need(args, i);
        } else if (a == "--screenshot-dir") {
            o.screenshotDir = need(args, i);
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(number(a, need(args, i)));
        } else if (a == "--window") {
            std::string v = need(args, i);
            size_t x = v.find('x');
            if (x == std::string::npos) {
                throw std::runtime_error("--window takes WIDTHxHEIGHT, not '" + v + "'");
            }
            o.windowWidth = static_cast<int>(number(a, v.substr(0, x)));
            o.windowHeight = static_cast<int>(number(a, v.substr(x + 1)));
            if (o.windowWidth <= 0 || o.windowHeight <= 0) {
                throw std::runtime_error("--window takes a positive size");
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a.rfind("--", 0) == 0) {
            throw std::runtime_error("unknown option " + a + " (see --help)");
        } else {
            o.productArgs.push_back(a);
        }
    }
    return o;
}

std::string HelpText() {
    return R"(nuv - interactive workbook-magazine for young children

Usage: nuv [options] [product arguments]

Options:
  --headless            run without a window (frames paced at 60 a second)
  --fast                headless on a simulated clock: 1/60 s a frame, no waiting
  --content DIR         content folder (default: ./content or $NUV_CONTENT_DIR)
  --data-dir DIR        persistent data folder (default: $NUV_DATA_DIR or XDG data)
  --scene NAME          start in this scene instead of the first one
  --seconds S           stop after S seconds
  --frames N            stop after N frames
  --script FILE         play scripted input (see below)
  --trace FILE          write JSON lines of scene loads, movie requests, navigation, logs
  --screenshot-dir DIR  where screenshots go (and a final one at the end of the run)
  --seed N              seed the random source
  --window WxH          window size (default 1280x720)
  --fullscreen          full screen window
  --help                this text

Product arguments:
  disable_connectivity  treat the device as offline

Script lines:
  wait S | frames N | until-scene NAME [S] | click X Y | click-object PATH |
  down-object PATH | up | key NAME | expect-scene NAME | expect-log TEXT |
  screenshot FILE | quit
A failed expectation ends the run with exit code 1.
)";
}

}  // namespace nuv
