// Recordings as readable text:
//
//   dreamhop-recording 1
//   seed 1
//   scene 6
//   store i "vidas" 3
//   store f "time" 500
//   f 0
//   f 1 h=1 jump
//   repeat 29
//   f 31 h=-1 fire touch=0:began:100.5,200
//   end
//
// "f N" is frame step N (counted from 0) with only what is set: h= and v= the horizontal
// and vertical axes, jump, fire, submit, cancel and pause while held, focuslost in the step
// after the game lost the focus, touch=ID:PHASE:X,Y per touch (screen pixels). "repeat N" plays
// the frame before it N more times. Blank lines and lines starting with # are ignored.
#include "engine/input/recording.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/store/safe_files.h"
#include "engine/store/store_text.h"

namespace eng {

namespace {

// Written first by writeRecording() and compared whole by readRecording(); changing it makes
// existing recordings unreadable.
constexpr std::string_view kFormatLine = "dreamhop-recording 1";

const char* phaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
  }
  // Reached only by a value outside the enum.
  return "began";
}

// Compares against phaseName(), so the spelling lives in one place. A new phase must be added both
// there and to this list, or it could be written but not read. `out` stays as it was when no name
// matches.
bool phaseFromName(std::string_view name, TouchPhase& out) {
  for (TouchPhase p : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended,
                       TouchPhase::Canceled}) {
    if (name == phaseName(p)) {
      out = p;
      return true;
    }
  }
  return false;
}

// Writes only the fields that differ from a default InputFrame, so an idle step is just "f N" and
// parseFrame() restores the rest as defaults. A field added to InputFrame must be added both here
// and there, or recordings lose it.
std::string frameLine(std::size_t index, const InputFrame& f) {
  std::string line = "f " + std::to_string(index);
  if (f.horizontal != 0) line += " h=" + storetext::formatFloat(f.horizontal);
  if (f.jump) line += " jump";
  if (f.fire1) line += " fire";
  if (f.vertical != 0) line += " v=" + storetext::formatFloat(f.vertical);
  if (f.submit) line += " submit";
  if (f.cancel) line += " cancel";
  if (f.pause) line += " pause";
  if (f.focusLost) line += " focuslost";
  for (const Touch& t : f.touches) {
    line += " touch=" + std::to_string(t.id) + ":" + phaseName(t.phase) + ":" + storetext::formatFloat(t.position.x) +
            "," + storetext::formatFloat(t.position.y);
  }
  return line;
}

// The tokens are views into `line`, so they are valid only as long as its characters are
// unchanged. Runs of blanks give no empty tokens.
std::vector<std::string_view> splitSpaces(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave `start` at the end of the line, where there is no token to add.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool parseTouch(std::string_view text, Touch& out, std::string& error) {
  // ID:PHASE:X,Y
  const auto c1 = text.find(':');
  // A failed search hands its npos on, so the one test of `comma` below covers all three
  // separators. For "0:began:100.5,200" the positions are 1, 7 and 13.
  const auto c2 = c1 == std::string_view::npos ? c1 : text.find(':', c1 + 1);
  const auto comma = c2 == std::string_view::npos ? c2 : text.find(',', c2 + 1);
  if (comma == std::string_view::npos) {
    error = "a touch is written touch=ID:PHASE:X,Y, not touch=" + std::string(text);
    return false;
  }
  Touch t;
  if (!storetext::parseInt(text.substr(0, c1), t.id)) {
    error = "touch id \"" + std::string(text.substr(0, c1)) + "\" is not an int";
    return false;
  }
  if (!phaseFromName(text.substr(c1 + 1, c2 - c1 - 1), t.phase)) {
    error = "touch phase \"" + std::string(text.substr(c1 + 1, c2 - c1 - 1)) +
            "\" is not one of began, moved, stationary, ended, canceled";
    return false;
  }
  if (!storetext::parseFloat(text.substr(c2 + 1, comma - c2 - 1), t.position.x) ||
      !storetext::parseFloat(text.substr(comma + 1), t.position.y)) {
    error = "touch position \"" + std::string(text.substr(c2 + 1)) + "\" is not two numbers X,Y";
    return false;
  }
  out = t;
  return true;
}

// Handles both axes: the first two characters of the token, "h=" or "v=", name the axis in the
// error, and the number starts at index 2.
bool parseAxis(std::string_view token, bool& seen, float& value, std::string& error) {
  if (seen) {
    error = std::string(token.substr(0, 2)) + " is given twice";
    return false;
  }
  seen = true;
  if (!storetext::parseFloat(token.substr(2), value) || value < -1 || value > 1) {
    error = "\"" + std::string(token) + "\": an axis is a number from -1 to 1";
    return false;
  }
  return true;
}

// Expects the tokens of a whole "f N ..." line; the caller has already checked N. The words after
// it may come in any order. `out` is set only when all of them are valid.
bool parseFrame(const std::vector<std::string_view>& tokens, InputFrame& out, std::string& error) {
  InputFrame f;
  bool hSeen = false;
  bool vSeen = false;
  // Maps each word to its InputFrame member. The word "fire" stands for fire1, matching
  // frameLine().
  const std::pair<std::string_view, bool InputFrame::*> flags[] = {
      {"jump", &InputFrame::jump},     {"fire", &InputFrame::fire1}, {"submit", &InputFrame::submit},
      {"cancel", &InputFrame::cancel}, {"pause", &InputFrame::pause}, {"focuslost", &InputFrame::focusLost}};
  // Tokens 0 and 1 are the "f" and the frame number.
  for (std::size_t i = 2; i < tokens.size(); ++i) {
    const std::string_view t = tokens[i];
    if (t.substr(0, 2) == "h=") {
      if (!parseAxis(t, hSeen, f.horizontal, error)) return false;
      continue;
    }
    if (t.substr(0, 2) == "v=") {
      if (!parseAxis(t, vSeen, f.vertical, error)) return false;
      continue;
    }
    if (t.substr(0, 6) == "touch=") {
      if (f.touches.size() == kMaxTouchesPerFrame) {
        error = "more than " + std::to_string(kMaxTouchesPerFrame) + " touches in one frame";
        return false;
      }
      Touch touch;
      if (!parseTouch(t.substr(6), touch, error)) return false;
      f.touches.push_back(touch);
      continue;
    }
    bool known = false;
    for (const auto& [name, member] : flags) {
      if (t != name) continue;
      known = true;
      // The flag itself shows a repeat, since it can only be set by its word. The axes need
      // separate seen marks because h=0 is a valid value equal to the default.
      if (f.*member) {
        error = std::string(t) + " is given twice";
        return false;
      }
      f.*member = true;
    }
    if (!known) {
      error = "unknown input \"" + std::string(t) +
              "\" (known: h=N, v=N, jump, fire, submit, cancel, pause, focuslost, touch=ID:PHASE:X,Y)";
      return false;
    }
  }
  out = std::move(f);
  return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A store line after its first word: a type token (i or f), a quoted key (which may hold
// spaces), a value token, and nothing else.
bool parseStoreLine(std::string_view rest, Recording& out, std::string& error) {
  const std::string_view form = "a store entry is written store i \"key\" INT or store f \"key\" FLOAT";
  std::size_t pos = 0;
  while (pos < rest.size() && isBlank(rest[pos])) ++pos;
  const std::size_t typeStart = pos;
  while (pos < rest.size() && !isBlank(rest[pos])) ++pos;
  const std::string_view type = rest.substr(typeStart, pos - typeStart);
  if (type != "i" && type != "f") {
    error = std::string(form);
    return false;
  }
  while (pos < rest.size() && isBlank(rest[pos])) ++pos;
  std::string key;
  // Reading the key moves `pos` past it, so the rest of the line from there is the value.
  // Splitting the line at blanks would break keys that hold spaces.
  if (!storetext::readQuotedKey(rest, pos, key, error)) return false;
  const auto valueTokens = splitSpaces(rest.substr(pos));
  // The second test catches a value glued to the key: after "vidas" in quotes, a bare 3 is a
  // single token but has no blank before it.
  if (valueTokens.size() != 1 || (pos < rest.size() && !isBlank(rest[pos]))) {
    error = "one value should follow the key, after a space";
    return false;
  }
  const std::string_view value = valueTokens[0];
  if (out.store.count(key) != 0) {
    error = "the store key " + storetext::quoteKey(key) + " is given twice";
    return false;
  }
  if (type == "i") {
    int i = 0;
    if (!storetext::parseInt(value, i)) {
      error = "\"" + std::string(value) + "\" is not a 32-bit int";
      return false;
    }
    out.store[key] = i;
  } else {
    // The type letter decides what is stored, not the look of the number: store f "time" 500 keeps
    // a float, which writeRecording() then writes back as f.
    float f = 0;
    if (!storetext::parseFloat(value, f)) {
      error = "\"" + std::string(value) + "\" is not a finite float";
      return false;
    }
    out.store[key] = f;
  }
  return true;
}

// What is left of `line` after its first token `word` (a view into `line`).
std::string_view afterWord(std::string_view line, std::string_view word) {
  // Uses the distance between the two data pointers, so `word` must point into `line`. With two
  // leading blanks, "store" starts at 2 and the rest at 7.
  return line.substr(static_cast<std::size_t>(word.data() - line.data()) + word.size());
}

}  // namespace

// Builds the whole text in memory and checks it along the way, so a recording that breaks a limit
// is refused before anything is written. The frame and touch limits are the ones readRecording()
// applies.
bool writeRecording(const Recording& recording, const std::string& path, std::string& error) {
  if (recording.frames.size() > kMaxRecordingFrames) {
    error = path + ": cannot record more than " + std::to_string(kMaxRecordingFrames) + " frame steps";
    return false;
  }
  std::string text = std::string(kFormatLine) + "\n";
  text += "seed " + std::to_string(recording.seed) + "\n";
  text += "scene " + std::to_string(recording.scene) + "\n";
  for (const auto& [key, value] : recording.store) {
    const std::string problem = storetext::keyProblem(key);
    if (!problem.empty()) {
      error = path + ": cannot record the store key " + storetext::quoteKey(key) + ": " + problem;
      return false;
    }
    if (const int* i = std::get_if<int>(&value)) {
      text += "store i " + storetext::quoteKey(key) + " " + std::to_string(*i) + "\n";
    } else {
      text += "store f " + storetext::quoteKey(key) + " " + storetext::formatFloat(std::get<float>(value)) + "\n";
    }
  }
  const auto& frames = recording.frames;
  std::size_t touches = 0;
  // Each pass writes one run of equal frames. If frames 1 to 30 are equal, it writes "f 1" and
  // "repeat 29", then goes on at i = 31, the number the reader expects next.
  for (std::size_t i = 0; i < frames.size();) {
    if (frames[i].touches.size() > kMaxTouchesPerFrame) {
      error = path + ": cannot record frame " + std::to_string(i) + ": more than " +
              std::to_string(kMaxTouchesPerFrame) + " touches";
      return false;
    }
    text += frameLine(i, frames[i]) + "\n";
    std::size_t same = 0;
    while (i + 1 + same < frames.size() && frames[i + 1 + same] == frames[i]) ++same;
    if (same > 0) text += "repeat " + std::to_string(same) + "\n";
    // Counts touches as they are after expansion: a frame with 2 touches repeated 29 times adds
    // 60, though the text names only 2.
    touches += frames[i].touches.size() * (1 + same);
    i += 1 + same;
  }
  if (touches > kMaxRecordedTouches) {
    error = path + ": cannot record more than " + std::to_string(kMaxRecordedTouches) + " touches";
    return false;
  }
  text += "end\n";
  std::string why;
  if (!writeFileAtomically(path, text, why)) {
    error = path + ": cannot write the recording: " + why;
    return false;
  }
  return true;
}

namespace {

// Reads lines of at most kMaxRecordingLineBytes from a file.
class LineReader {
 public:
  // Borrows the file and does not close it; the caller keeps it open while reading.
  explicit LineReader(std::FILE* file) : file_(file) {}
  // False at the end of the file, or with tooLong() / failed() set.
  bool next(std::string& line) {
    line.clear();
    int c = 0;
    while ((c = std::getc(file_)) != EOF) {
      if (c == '\n') return true;
      // The newline is tested first, so a line of exactly the limit still passes; one more byte
      // stops the reading. This bounds memory for a file without line breaks.
      if (line.size() == kMaxRecordingLineBytes) {
        tooLong_ = true;
        return false;
      }
      line.push_back(static_cast<char>(c));
    }
    // Delivers a last line that has no newline. After a read error the partial line is held back,
    // so it is not parsed as if it were complete.
    return !line.empty() && !failed();
  }
  bool tooLong() const { return tooLong_; }
  bool failed() const { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
  bool tooLong_ = false;
};

}  // namespace

bool readRecording(const std::string& path, Recording& out, std::string& error) {
  FileRead opened;
  const int fd = openRegularFile(path, opened);
  if (fd < 0) {
    if (opened.status == FileRead::Status::Missing) error = path + ": cannot open the recording";
    else if (opened.status == FileRead::Status::NotRegular) error = path + ": is " + opened.kind + ", not a recording";
    else error = path + ": the recording " + opened.problem();
    return false;
  }
  // On success the stream takes over the descriptor, and fclose closes both. On failure the
  // descriptor still belongs to this function and must be closed here.
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    ::close(fd);
    error = path + ": cannot open the recording";
    return false;
  }
  // Closes the file on each of the many early returns below.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, &std::fclose);
  LineReader in(file);
  // Filled in place of `out`, which changes only once the whole file has been accepted.
  Recording rec;
  std::size_t touches = 0;
  bool seenFormat = false, seenSeed = false, seenScene = false, seenEnd = false;
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    error = path + ":" + std::to_string(number) + ": " + why;
    return false;
  };
  const std::string tooLong = "the recording is too long (more than " + std::to_string(kMaxRecordingFrames) + " frames)";
  const std::string tooManyTouches =
      "the recording holds too many touches (more than " + std::to_string(kMaxRecordedTouches) + " in all frames)";
  while (in.next(line)) {
    // Blank lines and comments count as well, so the number in an error matches what a text editor
    // shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on another system
    const auto tokens = splitSpaces(line);
    // Comes before the other checks, so comments and blank lines may also stand before the format
    // line and after "end".
    if (tokens.empty() || tokens[0][0] == '#') continue;
    if (!seenFormat) {
      if (line != kFormatLine) return fail("not a recording (the first line should be \"" + std::string(kFormatLine) + "\")");
      seenFormat = true;
      continue;
    }
    if (seenEnd) return fail("nothing may follow \"end\"");
    const std::string_view word = tokens[0];
    // Seed, scene and store describe the state before the first step, so they are refused once a
    // frame has been read.
    const bool framesStarted = !rec.frames.empty();
    if (word == "seed" || word == "scene") {
      if (framesStarted) return fail(std::string(word) + " must come before the first frame");
      int value = 0;
      if (tokens.size() != 2) return fail(std::string(word) + " takes one number");
      if (word == "seed") {
        // Seeds are 32-bit unsigned.
        long long v = -1;
        char tail = 0;
        // The %c catches trailing text: "12" converts one item and passes, "12x" converts two and
        // is refused. A wider type than int is needed, as seeds go beyond 2147483647.
        if (std::sscanf(std::string(tokens[1]).c_str(), "%lld%c", &v, &tail) != 1 || v < 0 || v > 4294967295LL) {
          return fail("seed \"" + std::string(tokens[1]) + "\" is not a number from 0 to 4294967295");
        }
        rec.seed = static_cast<std::uint32_t>(v);
        seenSeed = true;
      } else {
        if (!storetext::parseInt(tokens[1], value) || value < 0) {
          return fail("scene \"" + std::string(tokens[1]) + "\" is not a build index");
        }
        rec.scene = value;
        seenScene = true;
      }
    } else if (word == "store") {
      if (framesStarted) return fail("store entries must come before the first frame");
      std::string why;
      if (!parseStoreLine(afterWord(line, tokens[0]), rec, why)) return fail(why);
    } else if (word == "f") {
      int index = -1;
      if (tokens.size() < 2 || !storetext::parseInt(tokens[1], index)) return fail("a frame is written f N ...");
      // The number must equal the count of frames read so far, repeats included: after "f 0", "f
      // 1" and "repeat 29" there are 31 frames, so only "f 31" fits. This exposes lost or doubled
      // lines.
      if (static_cast<std::size_t>(index) != rec.frames.size() || index < 0) {
        return fail("frame " + std::to_string(rec.frames.size()) + " expected, found " + std::string(tokens[1]) +
                    " (frames count from 0 and a repeat counts its frames)");
      }
      InputFrame f;
      std::string why;
      if (!parseFrame(tokens, f, why)) return fail(why);
      if (rec.frames.size() == kMaxRecordingFrames) return fail(tooLong);
      touches += f.touches.size();
      if (touches > kMaxRecordedTouches) return fail(tooManyTouches);
      rec.frames.push_back(std::move(f));
    } else if (word == "repeat") {
      int count = 0;
      if (tokens.size() != 2 || !storetext::parseInt(tokens[1], count) || count < 1) {
        return fail("repeat takes a count of 1 or more");
      }
      if (rec.frames.empty()) return fail("repeat needs a frame before it");
      // Checked before the frames are inserted, so a huge count is refused without allocating
      // memory for it.
      if (rec.frames.size() + static_cast<std::size_t>(count) > kMaxRecordingFrames) return fail(tooLong);
      // Each copy brings its own touches: repeating a frame with 2 touches 29 times adds 58.
      touches += rec.frames.back().touches.size() * static_cast<std::size_t>(count);
      if (touches > kMaxRecordedTouches) return fail(tooManyTouches);
      // A copy is needed because insert may not be given a reference to an element of the vector
      // it grows.
      const InputFrame copy = rec.frames.back();
      rec.frames.insert(rec.frames.end(), static_cast<std::size_t>(count), copy);
    } else if (word == "end") {
      if (tokens.size() != 1) return fail("end takes nothing after it");
      seenEnd = true;
    } else {
      return fail("unknown line \"" + std::string(word) + "\" (known: seed, scene, store, f, repeat, end)");
    }
  }
  if (in.tooLong()) {
    // The overlong line was never handed to the loop, so it has not been counted yet.
    ++number;
    return fail("the line is longer than " + std::to_string(kMaxRecordingLineBytes) + " bytes");
  }
  if (in.failed()) {
    error = path + ": reading the recording failed";
    return false;
  }
  // Also the result for a file that holds nothing but blank lines and comments.
  if (!seenFormat) {
    error = path + ": the recording is empty";
    return false;
  }
  // Names the first required line that is absent. The "end" line shows that the file was written
  // to its end; store entries and frames may be missing altogether.
  const char* missing = !seenSeed ? "the recording has no \"seed\" line"
                        : !seenScene ? "the recording has no \"scene\" line"
                        : !seenEnd ? "the recording is cut short (no \"end\" line)"
                                   : nullptr;
  if (missing != nullptr) {
    error = path + ": " + missing;
    return false;
  }
  out = std::move(rec);
  return true;
}

}  // namespace eng
