#pragma once
// The texts the player reads, in the player's language, from gettext catalogues: one
// `<code>.po` file per language in a locale folder ("en.po", "pt.po", "pt_BR.po").
// A text is looked up by its msgid, the English source text; a msgid that the catalogue
// lacks, or whose msgstr is empty, reads as the msgid itself, so a missing translation
// shows English instead of nothing.
//
// The .po subset read (what xgettext, msgmerge and Poedit write): `#` comment lines,
// `msgctxt`, `msgid`, `msgid_plural`, `msgstr` and `msgstr[N]` with double-quoted strings,
// continuation lines holding only a quoted string, and the escapes \n \t \" \\. Entries
// flagged `#, fuzzy` are left out, as msgfmt does. The header (msgid "") gives
// "Language:" and "X-Language-Name:" (the name shown in the settings). A plural entry
// contributes its msgstr[0].
//
// A malformed file (an unknown keyword, an unterminated string, a bad escape, a string
// with no keyword, an entry without msgstr, a msgid given twice) is refused whole with one
// error that names the file and the line; the texts already loaded stay.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log;

struct LanguageInfo {
  std::string code;  // the file name without ".po": "pt", "pt_BR"
  std::string name;  // X-Language-Name of its header, else the code
};

class Translations {
 public:
  struct Catalogue {
    std::map<std::string, std::string> texts;    // msgid (with "ctxt\x04" before it) -> msgstr
    std::map<std::string, std::string> header;   // "Language" -> "pt"
  };

  // Parses .po text; `name` is used in the error ("locale/pt.po:12: ...").
  static bool parse(const std::string& text, const std::string& name, Catalogue& out, std::string& error);

  // Loads the first of `languages` (most wanted first; "pt_BR" also tries "pt") that has a
  // file in `localeDir`, else "en". Returns false (with one log line) when the chosen file
  // is malformed or unreadable, or when the folder has no catalogue at all; the texts then
  // read as their msgids.
  bool load(const std::string& localeDir, const std::vector<std::string>& languages, Log* log);

  // The translation of `msgid`, or `msgid` itself.
  std::string text(std::string_view msgid) const;
  // The code of the loaded catalogue ("en" when none is loaded).
  const std::string& language() const { return language_; }
  const std::string& localeDir() const { return localeDir_; }
  // Where later loads look when no folder is given again (see applySettings).
  void setLocaleDir(std::string dir) { localeDir_ = std::move(dir); }
  // Grows by one on every load, so texts on screen know to refresh.
  int revision() const { return revision_; }

  // The languages that `localeDir` has a well-formed file for, sorted by code.
  static std::vector<LanguageInfo> available(const std::string& localeDir);

 private:
  std::map<std::string, std::string> texts_;
  std::string language_ = "en";
  std::string localeDir_;
  int revision_ = 0;
};

}  // namespace eng
