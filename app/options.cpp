/*
 * Turns the command line into an Options value through one table of rules, and builds the help
 * text. parseOptions splits each argument into a name and an optional value, looks the name up in
 * the table and lets that rule's function check and store the value. The functions report trouble
 * as returned text, and parseOptions puts the option name in front of it. It fills a local Options
 * and hands it over only after the last argument has passed, so a usage error leaves the caller's
 * copy untouched.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

#include "game/common/vocabulary.h"

namespace app {

namespace {

// A whole decimal number within [lo, hi]; no sign tricks, no trailing text.
bool parseNumber(std::string_view text, long long lo, long long hi, long long& out) {
  // Twenty characters hold the longest long long, -9223372036854775808; a longer text is refused
  // before conversion, even if it is only padded with zeros.
  if (text.empty() || text.size() > 20) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // strtoll alone would also accept leading blanks and a plus sign, so only digits pass here,
    // with a minus allowed in first place when something follows it.
    if (!(c >= '0' && c <= '9') && !(i == 0 && c == '-' && text.size() > 1)) return false;
  }
  // strtoll reports overflow through errno and does not clear it on success, so a value left by an
  // earlier call would make a good number fail.
  errno = 0;
  // A string_view need not end in a terminator: for the width in 1280x720, strtoll needs a copy
  // that stops after 1280.
  const std::string copy(text);
  char* end = nullptr;
  const long long v = std::strtoll(copy.c_str(), &end, 10);
  // Both bounds are inclusive, and out keeps its old value on a refusal.
  if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// One row of the option table. takesValue settles how parseOptions reads the argument; when it is
// false, apply is called with an empty view.
struct OptionRule {
  std::string_view name;
  bool takesValue;
  // Stores the value; returns an error text (without the option name) or empty.
  std::function<std::string(Options&, std::string_view)> apply;
};

// The text starts with a verb because the option name goes in front of it: --frames ten ends up as
// --frames expects a number of frame steps, 0 or more, not "ten".
std::string needNumber(std::string_view value, const char* what) {
  return "expects " + std::string(what) + ", not \"" + std::string(value) + "\"";
}

// Only emptiness is tested, as with --record= and nothing after it; whether the file can be opened
// is not looked at here. An empty path in Options stands for an option that was not given, so it
// cannot double as a value.
std::string needPath(std::string_view value, std::string& target) {
  if (value.empty()) return "expects a file name";
  target = std::string(value);
  return {};
}

const std::vector<OptionRule>& optionRules() {
  // Built on the first call and constant from then on, so the rule pointer taken in parseOptions
  // stays valid. A new option needs a row here, a field in Options and a paragraph in helpText.
  static const std::vector<OptionRule> all = {
      {"--scene", true,
       [](Options& o, std::string_view v) {
         long long n = 0;
         if (!parseNumber(v, 0, game::scene::kLastIndex, n)) {
           // The limit shown comes from the same constant as the check. The temporary string
           // behind c_str() lives until needNumber has copied it.
           return needNumber(v, ("a build index from 0 to " + std::to_string(game::scene::kLastIndex)).c_str());
         }
         o.scene = static_cast<int>(n);
         return std::string();
       }},
      {"--headless", false, [](Options& o, std::string_view) { o.headless = true; return std::string(); }},
      {"--frames", true,
       [](Options& o, std::string_view v) {
         long long n = 0;
         // Two billion stays under 2147483647, so the cast below keeps the value even where long
         // has 32 bits.
         if (!parseNumber(v, 0, 2'000'000'000LL, n)) return needNumber(v, "a number of frame steps, 0 or more");
         o.frames = static_cast<long>(n);
         return std::string();
       }},
      {"--replay", true, [](Options& o, std::string_view v) { return needPath(v, o.replayPath); }},
      {"--record", true, [](Options& o, std::string_view v) { return needPath(v, o.recordPath); }},
      {"--seed", true,
       [](Options& o, std::string_view v) {
         long long n = 0;
         // The upper bound is the largest std::uint32_t, so the cast below loses nothing.
         if (!parseNumber(v, 0, 4294967295LL, n)) return needNumber(v, "a number from 0 to 4294967295");
         o.seed = static_cast<std::uint32_t>(n);
         return std::string();
       }},
      {"--store", true, [](Options& o, std::string_view v) { return needPath(v, o.storePath); }},
      {"--state", true, [](Options& o, std::string_view v) { return needPath(v, o.statePath); }},
      {"--screenshot", true, [](Options& o, std::string_view v) { return needPath(v, o.screenshotPath); }},
      {"--map", true, [](Options& o, std::string_view v) { return needPath(v, o.mapPath); }},
      {"--check-data", false, [](Options& o, std::string_view) { o.checkData = true; return std::string(); }},
      {"--data", true,
       [](Options& o, std::string_view v) {
         if (v.empty()) return std::string("expects a folder");
         o.dataDir = std::string(v);
         return std::string();
       }},
      {"--size", true,
       [](Options& o, std::string_view v) {
         // 1280x720 splits at index 4 into 1280 and 720. In 1280x720x2 the second part is 720x2,
         // which parseNumber refuses, and x720 fails on its empty width. The npos test must come
         // first, since the substr calls rely on a real position. Both fields are stored only once
         // both numbers have passed.
         const auto x = v.find('x');
         long long w = 0, h = 0;
         if (x == std::string_view::npos || !parseNumber(v.substr(0, x), 16, 16384, w) ||
             !parseNumber(v.substr(x + 1), 16, 16384, h)) {
           return needNumber(v, "WIDTHxHEIGHT in pixels, each from 16 to 16384, such as 1280x720");
         }
         o.width = static_cast<int>(w);
         o.height = static_cast<int>(h);
         return std::string();
       }},
      {"--ads", true,
       [](Options& o, std::string_view v) {
         // The match is exact, case included, so an empty value is refused as well.
         if (v != "null" && v != "preview") return std::string("expects null or preview");
         o.ads = std::string(v);
         return std::string();
       }},
      {"--verbose", false, [](Options& o, std::string_view) { o.logLevel = eng::LogLevel::Info; return std::string(); }},
      {"--log-level", true,
       [](Options& o, std::string_view v) {
         // Stored before it is tested, yet a bad name does not reach the caller, as parseOptions
         // then drops its local Options. --verbose writes the same field, so whichever of the two
         // comes later wins.
         o.logLevel = eng::logLevelNamed(v);
         return o.logLevel ? std::string() : "expects error, warning or info, not \"" + std::string(v) + "\"";
       }},
      {"--stats", false, [](Options& o, std::string_view) { o.stats = true; return std::string(); }},
      {"--help", false, [](Options& o, std::string_view) { o.help = true; return std::string(); }},
  };
  return all;
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // This short form has no row in the table and must be caught before the two-dash test below
    // refuses it. Parsing goes on, so a bad argument after it is still a usage error.
    if (arg == "-h") {
      o.help = true;
      continue;
    }
    if (arg.substr(0, 2) != "--") {
      error = "unexpected argument \"" + std::string(arg) + "\"";
      return false;
    }
    // --frames=10 splits at index 8 into --frames and 10. Only the first equals sign counts, so
    // --store=a=b gives the path a=b. Without one, eq is npos and substr returns the whole
    // argument.
    const auto eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    const OptionRule* rule = nullptr;
    for (const OptionRule& s : optionRules()) {
      if (s.name == name) rule = &s;
    }
    if (rule == nullptr) {
      error = "unknown option " + std::string(name);
      return false;
    }
    std::string_view value;
    if (rule->takesValue) {
      if (eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < argc) {
        // The next argument is taken as it stands, with no test for leading dashes; advancing i
        // keeps the loop from reading it again as an option.
        value = argv[++i];
      } else {
        error = std::string(name) + " needs a value";
        return false;
      }
    } else if (eq != std::string_view::npos) {
      // A flag can only be switched on: --stats=0 is an error, not a way to turn it off.
      error = std::string(name) + " takes no value";
      return false;
    }
    const std::string problem = rule->apply(o, value);
    if (!problem.empty()) {
      error = std::string(name) + " " + problem;
      return false;
    }
  }
  out = std::move(o);
  return true;
}

// The raw string is broken once to insert the last build index, the same constant that --scene is
// checked against. Inside it, line breaks and indentation are printed as written, and a closing
// parenthesis directly followed by a double quote would end the literal.
std::string helpText() {
  return R"(Usage: dreamhop [options]

Plays Dreamhop in a window, from the boot scene.

  --scene N         Start at build index N (0 to )" +
         std::to_string(game::scene::kLastIndex) + R"(). Default: 0, the boot scene, or
                    the recording's scene with --replay.
  --headless        No window and no sound device: frame steps run as fast as they can.
                    Without --frames it runs until the game quits or the replay ends
                    (a scene that never quits then runs for ever).
  --frames N        Stop after N frame steps (1/60 s of game time each).
  --replay FILE     Play the input of a recording instead of the devices. The recording's
                    seed, start scene and whole progress store are restored first; the
                    store stays in memory unless --store is given, so a replay never
                    touches the player's own save. The run stops when the replay ends.
  --record FILE     Write the input of this run as a recording (seed, start scene, the
                    progress store as it was at the start, then one line per frame step).
  --seed N          Seed of the random generator (0 to 4294967295). Default: 1, or the
                    recording's seed with --replay; --seed and --scene given with
                    --replay take the place of the recording's.
  --store PATH      The progress store file. Default: progress.store in the user's data
                    folder (for example ~/.local/share/Dreamhop/dreamhop/). What the game
                    has not saved yet is saved when the window loses the focus or is
                    minimised, when the app goes to the background and when the run ends.
  --state FILE      At the end, write the end state as JSON: the scene's build index
                    (the requested one when a scene could not be loaded), the number of
                    frame steps run, the girl's position, her lives, hit points ("hp")
                    and candies, the whole progress store, the build indexes of every
                    scene loaded during the run in order ("visited": the first one and
                    reloads included), and every object of the scene ("objects": name,
                    tag, x, y, active and the class names of its components as
                    "behaviours").
  --screenshot FILE At the end, write a PNG of the last frame (works with --headless).
  --map PATH        Play the Tiled map file PATH (any folder) as the scene of --scene,
                    instead of the map the build table gives that index; it uses the
                    project's templates, tilesets and art (a map outside the data folder
                    reads its paths as if it lay in data/scenes/). Without --scene: the
                    recording's scene with --replay, else the build index whose map has
                    the same file name, else 6 (level 1-2). A reload reads the file again.
                    With --check-data, the map is checked too.
  --size WxH        Window (or headless screen) size in pixels. Default: 1280x720.
  --data DIR        The data folder (scenes, templates, sprites, sounds).
  --ads MODE        The advertising services: null (the default on desktop: no
                    advertisement is ever shown) or preview (labelled stand-ins that
                    arrive after a short seeded delay, for designers and tests; the game
                    waits under a shown interstitial until its close button is pressed).
  --check-data      Load every scene and template, print every problem one per line, and
                    exit with status 1 if there is any, 0 otherwise.
  --verbose         Also print the game's information lines (what it is doing, the
                    behaviours' diagnostics); the same as --log-level info.
  --log-level LEVEL What the log prints on stderr: error (errors only), warning (errors
                    and warnings about bad or missing data: the default; errors only with
                    --check-data) or info (everything).
  --stats           Show the frame-time overlay from the start (F3 shows or hides it in
                    the window): frames per second and where a frame step's time goes
                    (physics, contacts, behaviours) and the drawing, averaged over half
                    a second. Headless, one line with the averages of the whole run is
                    printed at the end.
  --help            Print this text.

Exit status: 0 after a normal end (also when the game asked for a scene that does not
exist yet: the run ends there), 1 when the start scene, the recording or a file could not
be loaded or written, 2 for a usage error.
)";
}

}  // namespace app
