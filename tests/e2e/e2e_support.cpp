/*
 * Runs the game binary as a child process in a private environment and turns what it leaves behind
 * into values that tests can check. runDreamhop starts and times the process, runForState adds the
 * state file and parses it, and playReplay builds the arguments for a replay on top of that. The
 * remaining helpers search the parsed state, check stores and screenshots, or read maps.
 * playShiftedPresses goes another way: it writes altered plans and runs them in parallel through
 * the shell. Output files live in a TempDir, so they must be read before it goes out of scope.
 */
#include "tests/e2e/e2e_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "dreamhop-test-XXXXXX").string();
  // mkdtemp writes the final name over the X characters, so it needs the string's own writable
  // buffer.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The overload with an error code reports failure without throwing, which a destructor must not
  // do.
  fs::remove_all(path_, ec);
}

std::vector<std::string> TempDir::entries() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  // Directory iteration has no set order; sorting makes the result comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> RunResult::errLines() const {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  // An unreadable file inserts nothing, so the result is empty, the same as for an empty file.
  // Callers take empty as "not written".
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // A failed open also leaves the stream in a failed state, so this check covers that too.
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool fileExists(const std::string& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link counts as existing even when its target is
  // gone.
  return ::lstat(path.c_str(), &st) == 0;
}

RunResult runDreamhop(const std::vector<std::string>& args, double timeoutSeconds,
                      const std::vector<std::pair<std::string, std::string>>& env) {
  TempDir io;
  const std::string outPath = io.file("stdout"), errPath = io.file("stderr");
  const std::string dataHome = io.file("data-home");
  // Made up front so that the walk over it after the run finds a folder even when the game saved
  // nothing.
  fs::create_directories(dataHome);
  std::vector<std::string> argStrings;
  argStrings.emplace_back(DREAMHOP_BINARY);
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into argStrings, which must not change from here until execve.
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  // The environment is made before fork: the child may only make async-signal-safe calls.
  std::vector<std::pair<std::string, std::string>> vars = {{"SDL_VIDEODRIVER", "dummy"},
                                                           {"SDL_AUDIODRIVER", "dummy"},
                                                           {"DREAMHOP_NO_VSYNC", "1"},
                                                           {"XDG_DATA_HOME", dataHome},
                                                           // a cold raster cache of its own
                                                           {"XDG_CACHE_HOME", io.file("cache-home")}};
  // The caller's variables win over the defaults above: a known name gets the new value in place,
  // another is appended.
  for (const auto& [name, value] : env) {
    bool known = false;
    for (auto& v : vars) {
      if (v.first == name) {
        v.second = value;
        known = true;
      }
    }
    if (!known) vars.emplace_back(name, value);
  }
  std::vector<std::string> envStrings;
  // Inherited variables are kept unless vars sets the same name, so that no name appears twice in
  // the child's environment.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& v : vars) replaced = replaced || v.first == name;
    if (!replaced) envStrings.push_back(entry);
  }
  for (const auto& [name, value] : vars) envStrings.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // 127 is the shell's status for a command that could not be run; the child also ends with it
    // when execve fails. _exit skips the parent's exit handlers and buffered output, which fork
    // copied.
    if (out < 0 || err < 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  RunResult result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int wstatus = 0;
  for (;;) {
    // WNOHANG returns at once while the child runs, so the loop can watch the deadline. The child
    // is asked first, so one that has finished counts as finished even when the deadline has just
    // passed.
    const pid_t done = ::waitpid(pid, &wstatus, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &wstatus, 0);
      result.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A run that was killed or died of a signal keeps the initial status of -1.
  if (!result.timedOut && WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  for (const auto& e : fs::recursive_directory_iterator(dataHome)) {
    if (e.is_regular_file()) result.userDataFiles.push_back(fs::relative(e.path(), dataHome).string());
  }
  std::sort(result.userDataFiles.begin(), result.userDataFiles.end());
  return result;
}

int markFrame(const std::string& replay, const std::string& name) {
  std::istringstream in(readFile(replay));
  bool found = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "# mark " + name) found = true;
    else if (found && line.rfind("f ", 0) == 0) return std::stoi(line.substr(2));
    else if (found && line == "end") break;
  }
  ADD_FAILURE() << replay << " has no frame after \"# mark " << name << "\"";
  return 0;
}

// Takes args by value, because the state option is added to this copy.
nlohmann::json runForState(std::vector<std::string> args, const std::string& what, RunResult* run) {
  TempDir dir;
  args.insert(args.end(), {"--state", dir.file("state.json")});
  const RunResult r = runDreamhop(args, 120);
  EXPECT_EQ(r.status, 0) << what << ": " << r.err;
  // Handed over before the state is read, so the caller has the output even when no state was
  // written.
  if (run != nullptr) *run = r;
  const std::string text = readFile(dir.file("state.json"));
  if (text.empty()) {
    ADD_FAILURE() << what << " wrote no end state";
    return nlohmann::json::object();
  }
  return nlohmann::json::parse(text);
}

// The pointer leads into `state` and is valid only as long as that object lives unchanged.
const nlohmann::json* findObject(const nlohmann::json& state, const std::string& name) {
  for (const nlohmann::json& o : state["objects"]) {
    if (o["name"] == name) return &o;
  }
  return nullptr;
}

// Returns copies, which may outlive `state`.
std::vector<nlohmann::json> objectsNamed(const nlohmann::json& state, const std::string& name) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& o : state["objects"]) {
    if (o["name"] == name) found.push_back(o);
  }
  return found;
}

std::string screenshotPath(const std::string& name) {
  const fs::path folder = fs::path(DREAMHOP_BINARY).parent_path() / "e2e-screenshots";
  fs::create_directories(folder);
  return (folder / name).string();
}

void expectScreenshot(const std::string& path) {
  const std::string png = readFile(path);
  // Compares the eight-byte PNG signature. ASSERT leaves only this function, so the calling test
  // carries on.
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << path;
  EXPECT_GT(png.size(), 40'000u) << path << " looks empty";
  std::cout << "[ screenshot ] " << path << "\n";
}

namespace {

// "right+jump 1    # ..." -> {"right+jump", 1}; comments, seed, scene, store and marks -> none.
std::optional<std::pair<std::string, int>> planStep(const std::string& line) {
  std::istringstream in(line.substr(0, line.find('#')));
  std::string what, rest;
  int frames = 0;
  // A step is one word and one number and nothing more. "store vidas 3" fails because "vidas" is
  // no number, a comment line is empty once cut at '#', and "seed 7" would pass as a step if it
  // were not excluded by name.
  if (!(in >> what >> frames) || (in >> rest) || what == "seed" || what == "scene") return std::nullopt;
  return std::make_pair(what, frames);
}

}  // namespace

nlohmann::json playReplay(const std::string& replay, int frames, const std::string& screenshot) {
  std::vector<std::string> args{"--headless", "--replay", replay};
  if (frames > 0) args.insert(args.end(), {"--frames", std::to_string(frames)});
  if (!screenshot.empty()) args.insert(args.end(), {"--screenshot", screenshot});
  return runForState(args, std::filesystem::path(replay).filename().string());
}

void expectAttemptKeysCleared(const nlohmann::json& store) {
  for (const char* key : {"bonecaTake", "puzzleTake", "checkPoint", "time"}) {
    EXPECT_FALSE(store.contains(key)) << "the attempt key " << key << " is left";
  }
}

void expectBonusWon(const nlohmann::json& end, int world, int bonusScene, int puzzleScene) {
  // World 2 gives "level2-", to which the level's number is added.
  const std::string level = "level" + std::to_string(world) + "-";
  EXPECT_EQ(end["scene"], puzzleScene) << "with world " << world << "'s puzzle whole, its puzzle screen follows";
  EXPECT_EQ(end["visited"], nlohmann::json::array({bonusScene, puzzleScene})) << "no life lost on the way";
  const nlohmann::json& store = end["store"];
  EXPECT_EQ(store.value(level + "1", 0), 4);
  EXPECT_EQ(store.value(level + "2", 0), 3) << "the next level stays open as it was";
  EXPECT_EQ(store.value(level + "8", 0), 3) << "the other levels are left alone";
  EXPECT_EQ(store.value("vidas", 0), 3);
  expectAttemptKeysCleared(store);
}

bool hasBehaviour(const nlohmann::json& object, const std::string& behaviour) {
  // An object without the key counts as having an empty list, so the answer is false and nothing
  // throws.
  for (const nlohmann::json& b : object.value("behaviours", nlohmann::json::array())) {
    if (b == behaviour) return true;
  }
  return false;
}

std::optional<std::pair<double, double>> mapPoint(const std::string& mapPath, const std::string& name) {
  const nlohmann::json map = nlohmann::json::parse(readFile(mapPath));
  // Map positions are in pixels with y down from the top; the world has 100 pixels to a unit and y
  // up. In a map 2000 pixels high, an object at (250, 1500) stands at (2.5, 5).
  const double height = map["height"].get<double>() * map["tileheight"].get<double>();
  for (const nlohmann::json& layer : map["layers"]) {
    if (!layer.contains("objects")) continue;
    for (const nlohmann::json& o : layer["objects"]) {
      if (o.value("name", "") == name) return std::make_pair(o["x"].get<double>() / 100, (height - o["y"].get<double>()) / 100);
    }
  }
  return std::nullopt;
}

// Works in three passes: write and compose the variants, run them all, then read the end states
// back by number.
std::vector<ShiftedRun> playShiftedPresses(const std::string& planPath, const std::vector<std::string>& kinds,
                                           bool held, int shift, int every) {
  std::vector<std::string> lines;
  {
    std::istringstream in(readFile(planPath));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  TempDir dir;
  std::vector<ShiftedRun> runs;
  int wantedSoFar = 0;
  // The first and last lines are left out, as a press needs a line on both sides.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto press = planStep(lines[i]);
    if (!press || (press->second != 1 && !held)) continue;
    const bool wanted = std::any_of(kinds.begin(), kinds.end(), [&](const std::string& k) {
      return press->first.find(k) != std::string::npos;
    });
    // The counter advances only for wanted presses, since || stops early for others. With `every`
    // 3 the presses 0, 3 and 6 are moved; `every` must not be 0.
    if (!wanted || wantedSoFar++ % every != 0) continue;
    // Steps outward over comments and marks to the nearest real steps.
    std::size_t before = i - 1, after = i + 1;
    while (before > 0 && !planStep(lines[before])) --before;
    while (after < lines.size() && !planStep(lines[after])) ++after;
    if (after >= lines.size() || !planStep(lines[before])) {
      ADD_FAILURE() << "no step around the press " << lines[i];
      continue;
    }
    for (int by : {-shift, shift}) {
      const auto a = *planStep(lines[before]);
      const auto b = *planStep(lines[after]);
      // Both neighbours must keep at least one frame step. With steps of 10, 1 and 12 and a shift
      // of 4, the variants are 6, 1, 16 and 14, 1, 8: the sum stays 23, so everything after them
      // keeps its frame.
      if (a.second + by <= 0 || b.second - by <= 0) {
        ADD_FAILURE() << "the press " << lines[i] << " cannot move by " << by;
        continue;
      }
      std::vector<std::string> moved = lines;
      moved[before] = a.first + " " + std::to_string(a.second + by);
      moved[after] = b.first + " " + std::to_string(b.second - by);
      std::string text;
      for (const std::string& line : moved) text += line + "\n";
      // The number is the index the run is about to get in `runs`, which is how its end state is
      // found later.
      const std::string name = dir.file("v" + std::to_string(runs.size()));
      writeFile(name + ".plan", text);
      const std::string compose = "python3 '" DREAMHOP_SOURCE_DIR "/tools/replays/compose.py' '" + name +
                                  ".plan' -o '" + name + ".replay' > /dev/null";
      EXPECT_EQ(std::system(compose.c_str()), 0) << compose;
      // Added even when composing failed, so that numbers and indexes stay in step.
      runs.push_back({lines[i] + " moved by " + std::to_string(by), nlohmann::json()});
    }
  }
  // Three runs at a time, each headless with its replay's own store in memory.
  const std::string runAll = "cd '" + dir.path() + "' && ls v*.replay | xargs -P 3 -I{} sh -c \"SDL_VIDEODRIVER=dummy "
                             "SDL_AUDIODRIVER=dummy '" DREAMHOP_BINARY "' --headless --replay {} --state {}.json "
                             "> /dev/null 2>&1\"";
  // xargs exits with a non-zero status when one of its runs fails, so a single bad variant shows
  // here.
  EXPECT_EQ(std::system(runAll.c_str()), 0) << runAll;
  for (std::size_t v = 0; v < runs.size(); ++v) {
    // Read by number and not in the order of ls, which puts v10 before v2. A run that wrote
    // nothing keeps its null end state.
    const std::string text = readFile(dir.file("v" + std::to_string(v) + ".replay.json"));
    if (!text.empty()) runs[v].end = nlohmann::json::parse(text);
  }
  return runs;
}

}  // namespace e2e
