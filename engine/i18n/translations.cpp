/*
 * Parses gettext catalogue text into a map from msgid to translation and answers lookups from it.
 * parse() walks the text line by line, gathers one entry at a time and stores it when the next
 * entry or the end of the text closes it. load() picks one catalogue file from the wanted
 * languages and swaps its texts into the object, while text() only reads that map and falls back
 * to the msgid. available() runs the same parser over a whole folder, so a language is listed only
 * if its catalogue parses.
 */
#include "engine/i18n/translations.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/data/data_path.h"

namespace eng {

namespace {

constexpr char kContextSeparator = '\x04';  // what gettext puts between msgctxt and msgid

// readFile answers with a problem text that is empty on success; the reason is dropped here, and
// load() reports only that the file cannot be read.
bool readWhole(const std::string& path, std::string& out) { return readFile(path, out).empty(); }

// Strips '\r' too, so catalogues with CRLF line ends parse like the others. A string of blanks
// only comes back empty.
std::string trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// Reads one double-quoted string that makes up the whole of `s`; returns an error text.
std::string unquote(std::string_view s, std::string& out) {
  if (s.size() < 2 || s.front() != '"') return "expected a string in double quotes";
  out.clear();
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"') {
      if (i + 1 != s.size()) return "text after the closing quote";
      return {};
    }
    if (c != '\\') {
      out += c;
      continue;
    }
    // Steps onto the escaped character. A backslash as the last character leaves the loop and is
    // reported as a missing closing quote.
    if (++i >= s.size()) break;
    switch (s[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: return std::string("unknown escape \\") + s[i];
    }
  }
  return "the string has no closing quote";
}

struct Entry {
  // Optional, because absent and empty mean different things: an empty msgid without a context is
  // the header, an empty msgstr is an untranslated text, and an absent one is an error or an entry
  // still being read.
  std::optional<std::string> context, id, str;
  bool fuzzy = false;
  // Where the entry began. finish() runs only once a later line or the end of the text is reached,
  // so its errors need this number instead of lineNo.
  int line = 0;
};

}  // namespace

bool Translations::parse(const std::string& text, const std::string& name, Catalogue& out, std::string& error) {
  Catalogue result;
  Entry entry;
  std::string* appendTo = nullptr;  // the string a continuation line adds to
  std::string dropped;  // plural forms and their continuation lines
  bool nextFuzzy = false;
  int lineNo = 0;
  auto fail = [&](int line, const std::string& why) {
    error = name + ":" + std::to_string(line) + ": " + why;
    return false;
  };
  // Closes the entry gathered so far: checks that it is complete, stores it and clears the state
  // for the next one. With nothing gathered, as before the first msgid, it succeeds and stores
  // nothing.
  auto finish = [&]() -> bool {
    if (!entry.id) {
      if (entry.str || entry.context) return fail(entry.line, "msgstr or msgctxt without a msgid");
      return true;
    }
    if (!entry.str) return fail(entry.line, "msgid without a msgstr");
    if (entry.id->empty() && !entry.context) {
      std::istringstream lines(*entry.str);  // the header: "Key: value" lines
      for (std::string l; std::getline(lines, l);) {
        const auto colon = l.find(':');
        if (colon != std::string::npos) result.header[trim(l.substr(0, colon))] = trim(l.substr(colon + 1));
      }
    } else {
      // The context is part of the key, so one msgid may appear under several contexts without
      // counting as a duplicate.
      const std::string key = entry.context ? *entry.context + kContextSeparator + *entry.id : *entry.id;
      if (result.texts.count(key) != 0) return fail(entry.line, "msgid \"" + *entry.id + "\" is given twice");
      // Fuzzy and empty translations still get a key, so that a later repeat of the msgid is
      // caught by the duplicate check above.
      if (!entry.fuzzy && !entry.str->empty()) result.texts[key] = *entry.str;
      else result.texts[key];  // known, untranslated: reads as the msgid
    }
    entry = Entry{};
    // The pointer aims into the entry just cleared, so it must be reset with it.
    appendTo = nullptr;
    return true;
  };

  std::istringstream in(text);
  for (std::string raw; std::getline(in, raw);) {
    ++lineNo;
    const std::string line = trim(raw);
    if (line.empty()) continue;
    if (line[0] == '#') {
      // The flag comment stands before its entry, so it is remembered until the next entry starts
      // and takes it over.
      if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) nextFuzzy = true;
      continue;
    }
    if (line[0] == '"') {
      if (appendTo == nullptr) return fail(lineNo, "a string with no msgid or msgstr before it");
      std::string piece;
      if (std::string why = unquote(line, piece); !why.empty()) return fail(lineNo, why);
      *appendTo += piece;
      continue;
    }
    const auto space = line.find_first_of(" \t");
    const std::string keyword = line.substr(0, space);
    const std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space));
    std::string value;
    if (std::string why = unquote(rest, value); !why.empty()) return fail(lineNo, keyword + ": " + why);
    // A msgid opens an entry unless a msgctxt has just done so. For msgctxt "menu" followed by
    // msgid "Play", the context is set and the id is not, so both land in one entry; the next
    // msgid finds an id and closes it.
    const bool startsEntry = keyword == "msgctxt" || (keyword == "msgid" && (entry.id || !entry.context));
    if (startsEntry) {
      if (!finish()) return false;
      entry.line = lineNo;
      entry.fuzzy = nextFuzzy;
      nextFuzzy = false;
    }
    if (keyword == "msgctxt") {
      entry.context = value;
      appendTo = &*entry.context;
    } else if (keyword == "msgid") {
      entry.id = value;
      appendTo = &*entry.id;
    } else if (keyword == "msgid_plural") {
      if (!entry.id) return fail(lineNo, "msgid_plural without a msgid");
      appendTo = &dropped;
    } else if (keyword == "msgstr" || keyword == "msgstr[0]") {
      if (!entry.id) return fail(lineNo, keyword + " without a msgid");
      if (entry.str) return fail(lineNo, "a second msgstr for one msgid");
      entry.str = value;
      appendTo = &*entry.str;
    } else if (keyword.rfind("msgstr[", 0) == 0 && keyword.back() == ']') {
      if (!entry.str) return fail(lineNo, keyword + " before msgstr[0]");
      appendTo = &dropped;  // other plural forms: the game shows no counted texts
    } else {
      return fail(lineNo, "unknown keyword \"" + keyword + "\"");
    }
  }
  if (!finish()) return false;
  // The caller's catalogue is touched only here, after the whole text has parsed.
  out = std::move(result);
  return true;
}

bool Translations::load(const std::string& localeDir, const std::vector<std::string>& languages, Log* log) {
  std::vector<std::string> wanted;
  for (const std::string& l : languages) {
    wanted.push_back(l);
    // "pt_BR" tries "pt_BR", then "pt". "pt-BR" fails the character test below because of its '-',
    // so only its "pt" can match.
    const auto cut = l.find_first_of("_-.@");
    if (cut != std::string::npos) wanted.push_back(l.substr(0, cut));
  }
  wanted.push_back("en");
  std::string code;
  for (const std::string& w : wanted) {
    // A code names a file: letters, digits and '_' only, so no path can be made of it.
    const bool safe = !w.empty() && w.size() <= 16 &&
                      std::all_of(w.begin(), w.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
    if (safe && std::filesystem::is_regular_file(localeDir + "/" + w + ".po")) {
      code = w;
      break;
    }
  }
  localeDir_ = localeDir;
  // Counted before the outcome is known: a failed load also clears the texts, so what is on screen
  // must refresh then too.
  ++revision_;
  texts_.clear();
  language_ = "en";
  if (code.empty()) {
    // A data folder without menus (a test yard) has none: not a fault of the player's.
    if (log != nullptr) log->info("translations: no catalogue in " + localeDir + "; texts show their English source");
    return false;
  }
  const std::string path = localeDir + "/" + code + ".po";
  std::string text, error;
  Catalogue catalogue;
  // A chosen file that fails is not replaced by the next wanted language; the load ends with no
  // texts.
  if (!readWhole(path, text)) error = path + ": cannot be read";
  else if (parse(text, path, catalogue, error)) {
    texts_ = std::move(catalogue.texts);
    language_ = code;
    return true;
  }
  if (log != nullptr) log->error("translations: " + error + "; texts show their English source");
  return false;
}

std::string Translations::text(std::string_view msgid) const {
  auto it = texts_.find(std::string(msgid));
  if (it == texts_.end() || it->second.empty()) return std::string(msgid);
  return it->second;
}

std::vector<LanguageInfo> Translations::available(const std::string& localeDir) {
  std::vector<LanguageInfo> out;
  std::error_code ec;
  // With the error code passed, a folder that cannot be opened yields an empty list instead of an
  // exception.
  for (const auto& file : std::filesystem::directory_iterator(localeDir, ec)) {
    if (file.path().extension() != ".po") continue;
    std::string text, error;
    Catalogue catalogue;
    if (!readWhole(file.path().string(), text) || !parse(text, file.path().string(), catalogue, error)) continue;
    LanguageInfo info;
    info.code = file.path().stem().string();
    auto name = catalogue.header.find("X-Language-Name");
    info.name = name != catalogue.header.end() && !name->second.empty() ? name->second : info.code;
    out.push_back(std::move(info));
  }
  std::sort(out.begin(), out.end(), [](const LanguageInfo& a, const LanguageInfo& b) { return a.code < b.code; });
  return out;
}

}  // namespace eng
