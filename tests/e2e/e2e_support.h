#pragma once
// Helpers for tests that use real files and the real dreamhop binary.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace e2e {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // path() + "/" + name
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  // Names of the entries in the folder, sorted.
  std::vector<std::string> entries() const;

 private:
  std::string path_;
};

struct RunResult {
  int status = -1;  // exit status, or -1 when it did not exit normally (killed, timed out)
  bool timedOut = false;
  std::string out;  // stdout
  std::string err;  // stderr
  // Files the run made in its user data folder (where the player's own save would go),
  // relative to that folder.
  std::vector<std::string> userDataFiles;
  // The lines of `err` that are not empty.
  std::vector<std::string> errLines() const;
};

// Runs the dreamhop binary with the arguments (no shell involved), killing it after
// `timeoutSeconds`. The environment has SDL's dummy video and audio drivers, no vsync, and
// a user data folder and a cache folder of its own (XDG_DATA_HOME, XDG_CACHE_HOME), so a
// test never touches a real save and never starts from a warm raster cache;
// `env` adds or overrides variables.
RunResult runDreamhop(const std::vector<std::string>& args, double timeoutSeconds = 60,
                      const std::vector<std::pair<std::string, std::string>>& env = {});

// Whole files as text; readFile returns empty when the file cannot be read.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool fileExists(const std::string& path);

// The frame step that "# mark NAME" of the replay file at `replay` stands before (a test
// failure and 0 when no frame step follows it).
int markFrame(const std::string& replay, const std::string& name);

// Runs the binary with `args` and "--state <file>" added, expects it to exit 0, and returns
// the end state it wrote: an empty object, with a test failure naming `what`, when it wrote
// none. `run` receives the run's result when given.
nlohmann::json runForState(std::vector<std::string> args, const std::string& what, RunResult* run = nullptr);
// Plays the replay file at `replay` headless (its first `frames` frame steps, or all of them
// with 0; a screenshot of the last one when `screenshot` is given) and returns the end state.
nlohmann::json playReplay(const std::string& replay, int frames = 0, const std::string& screenshot = "");

// The end state's first object named `name`, or null when there is none (it is gone).
const nlohmann::json* findObject(const nlohmann::json& state, const std::string& name);
// The end state's objects named `name`, in their order.
std::vector<nlohmann::json> objectsNamed(const nlohmann::json& state, const std::string& name);
// A won or left level clears the keys of its attempt from the store: the doll and the piece
// taken so far, the checkpoint and the timed level's clock; fails the test for each one left.
void expectAttemptKeysCleared(const nlohmann::json& store);
// The end of world `world`'s bonus level (scene `bonusScene`) won without a life lost, from a
// store in which every level of the world held 3: the world's puzzle screen (`puzzleScene`)
// follows, the bonus's key "level<world>-1" holds 4, the world's other levels keep their 3,
// the lives are whole and the attempt keys are cleared.
void expectBonusWon(const nlohmann::json& end, int world, int bonusScene, int puzzleScene);
// Whether an object of the end state has the behaviour (its class name) among its "behaviours".
bool hasBehaviour(const nlohmann::json& object, const std::string& behaviour);
// Where the object named `name` of the Tiled map at `mapPath` stands in the world: its
// position in world units, y up from the map's bottom; nothing when the map has none.
std::optional<std::pair<double, double>> mapPoint(const std::string& mapPath, const std::string& name);

// Screenshots for a person to look at: a path in e2e-screenshots/ next to the game binary,
// kept after the test.
std::string screenshotPath(const std::string& name);
// The file is a PNG and big enough to be a drawn level (a frame of one colour compresses to a
// few kilobytes); prints its path for whoever reads the test log.
void expectScreenshot(const std::string& path);

// One variant of a winning plan with one press moved, and the end state its run wrote
// (empty when it wrote none).
struct ShiftedRun {
  std::string what;  // "right+jump 1 ... moved by -4"
  nlohmann::json end;
};

// Every one-step press of the plan at `planPath` whose input holds one of `kinds` ("jump",
// "fire"), and with `held` also the longer ones (a jump held for a high bounce), moved `shift`
// frame steps earlier and as many later (the step before it longer or
// shorter by as much, the one after it the other way), each composed into a replay and played
// headless, three at a time. One run per variant, in the plan's order: a test asserts that
// every one still wins, so that no route depends on a single frame. With `every` N only the
// first of each N such presses moves: a sample spread over a long plan (a flight of fifty
// strokes) that costs a fraction of its runs.
std::vector<ShiftedRun> playShiftedPresses(const std::string& planPath, const std::vector<std::string>& kinds,
                                           bool held = false, int shift = 4, int every = 1);

}  // namespace e2e
