#include "engine/data/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/json_limits.h"

namespace eng {

namespace {

using Members = std::vector<std::pair<std::string, Json>>;

// An object from its members in file order, in one allocation. (Grown member by member, an
// object's list copies every member it holds, whole subtrees included, each time it grows:
// its keys are const and cannot be moved. That copied a map's layers and their tile lists
// several times over.) A key written twice keeps its first place and its last value, as
// Json::parse does; long objects find their keys through an index, as a hostile file may
// hold thousands.
Json objectOf(Members& written) {
  constexpr std::size_t kLinearKeys = 16;
  Json object(Json::value_t::object);
  auto& members = object.get_ref<Json::object_t&>();
  members.reserve(written.size());
  std::unordered_map<std::string_view, std::size_t> index;
  const bool indexed = written.size() > kLinearKeys;
  for (auto& [key, value] : written) {
    auto same = members.end();
    if (indexed) {
      if (const auto it = index.find(key); it != index.end()) same = members.begin() + static_cast<std::ptrdiff_t>(it->second);
    } else {
      for (auto it = members.begin(); it != members.end(); ++it) {
        if (it->first == key) {
          same = it;
          break;
        }
      }
    }
    if (same != members.end()) {
      same->second = std::move(value);
      continue;
    }
    members.emplace_back(std::move(key), std::move(value));
    if (indexed) index.emplace(members.back().first, members.size() - 1);
  }
  return object;
}

// Reads the JSON that data files are made of, several times faster than nlohmann's parser:
// ASCII strings with the short escapes, numbers that fit their type. It gives up (false) on
// anything else and on every error, and nlohmann's parser then reads the text: it decides
// what a stranger text means and words the errors.
class FastReader {
 public:
  FastReader(const std::string& text, int maxDepth)
      : p_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

  bool read(Json& out) {
    skipSpace();
    if (!value(0, [&out](auto&& v) { out = Json(std::forward<decltype(v)>(v)); })) return false;
    skipSpace();
    return p_ == end_;
  }

 private:
  static bool isDigit(char c) { return c >= '0' && c <= '9'; }
  bool at(char c) const { return p_ < end_ && *p_ == c; }
  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  void skipDigits() {
    while (p_ < end_ && isDigit(*p_)) ++p_;
  }
  bool word(std::string_view w) {
    if (static_cast<std::size_t>(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
    p_ += w.size();
    return true;
  }

  // Reads one value and hands it to `put`, which builds it in its place (an array's item, an
  // object's member): a value made first and assigned after costs a second tree node.
  template <class Put>
  bool value(int depth, Put&& put) {
    if (p_ >= end_) return false;
    switch (*p_) {
      case '{': {
        Json nested;
        if (!object(nested, depth + 1)) return false;
        put(std::move(nested));
        return true;
      }
      case '[': {
        Json list(Json::value_t::array);
        if (!array(list, depth + 1)) return false;
        put(std::move(list));
        return true;
      }
      case '"': {
        std::string s;
        if (!string(s)) return false;
        put(std::move(s));
        return true;
      }
      case 't': return word("true") && (put(true), true);
      case 'f': return word("false") && (put(false), true);
      case 'n': return word("null") && (put(nullptr), true);
      default: return number(put);
    }
  }

  // After an item of an object or array: a comma goes on to the next, `close` ends it.
  enum class After { More, Closed, Broken };
  After afterItem(char close) {
    skipSpace();
    if (at(',')) {
      ++p_;
      skipSpace();
      return After::More;
    }
    if (!at(close)) return After::Broken;
    ++p_;
    return After::Closed;
  }

  bool object(Json& out, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    skipSpace();
    // The members of the objects open at each depth, kept from object to object.
    while (members_.size() <= static_cast<std::size_t>(depth)) members_.emplace_back();
    Members& members = members_[static_cast<std::size_t>(depth)];
    members.clear();
    if (at('}')) {
      ++p_;
      out = Json(Json::value_t::object);
      return true;
    }
    for (;;) {
      std::string key;
      if (!at('"') || !string(key)) return false;
      skipSpace();
      if (!at(':')) return false;
      ++p_;
      skipSpace();
      const auto member = [&members, &key](auto&& v) {
        members.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                             std::forward_as_tuple(std::forward<decltype(v)>(v)));
      };
      if (!value(depth, member)) return false;
      const After next = afterItem('}');
      if (next == After::Broken) return false;
      if (next == After::Closed) {
        out = objectOf(members);
        return true;
      }
    }
  }

  // `list` is an empty array.
  bool array(Json& list, int depth) {
    if (depth > maxDepth_) return false;
    ++p_;
    skipSpace();
    auto& items = list.get_ref<Json::array_t&>();
    if (at(']')) {
      ++p_;
      return true;
    }
    items.reserve(flatItems());
    const auto item = [&items](auto&& v) { items.emplace_back(std::forward<decltype(v)>(v)); };
    for (;;) {
      if (!value(depth, item)) return false;
      const After next = afterItem(']');
      if (next != After::More) return next == After::Closed;
    }
  }

  // How many items the flat array (no array or object inside) that starts here holds, as far
  // as its commas tell; 0 when it holds nested ones, or an empty item, or has no end. A list
  // of a map's tiles reserved at once is not moved item by item each time it grows, and a
  // broken list reserves nothing.
  std::size_t flatItems() const {
    std::size_t commas = 0;
    bool item = false;  // the current item has begun
    for (const char* q = p_; q < end_; ++q) {
      switch (*q) {
        case ']': return item ? commas + 1 : 0;
        case '[':
        case '{': return 0;
        case ',':
          if (!item) return 0;
          ++commas;
          item = false;
          break;
        case '"':
          for (++q; q < end_ && *q != '"'; ++q) {
            if (*q == '\\' && q + 1 < end_) ++q;
          }
          if (q >= end_) return 0;
          item = true;
          break;
        case ' ':
        case '\n':
        case '\r':
        case '\t': break;
        default: item = true;
      }
    }
    return 0;
  }

  // At the opening quote. Non-ASCII text (which must be checked as UTF-8) and \u escapes
  // are left to nlohmann's parser.
  bool string(std::string& out) {
    ++p_;
    const char* run = p_;
    while (p_ < end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        out.append(run, p_);
        ++p_;
        return true;
      }
      if (c < 0x20 || c >= 0x80) return false;
      if (c != '\\') {
        ++p_;
        continue;
      }
      out.append(run, p_);
      if (end_ - p_ < 2) return false;
      switch (p_[1]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        default: return false;
      }
      p_ += 2;
      run = p_;
    }
    return false;
  }

  // JSON's number grammar. Whole numbers are unsigned, or signed when negative; one that
  // does not fit (nlohmann makes it a double) and a double that is out of range are left
  // to nlohmann's parser.
  template <class Put>
  bool number(Put&& put) {
    const char* start = p_;
    const bool negative = at('-');
    if (negative) ++p_;
    if (at('0')) {
      ++p_;
    } else if (p_ < end_ && isDigit(*p_)) {
      skipDigits();
    } else {
      return false;
    }
    bool whole = true;
    if (at('.')) {
      whole = false;
      ++p_;
      if (p_ >= end_ || !isDigit(*p_)) return false;
      skipDigits();
    }
    if (at('e') || at('E')) {
      whole = false;
      ++p_;
      if (at('+') || at('-')) ++p_;
      if (p_ >= end_ || !isDigit(*p_)) return false;
      skipDigits();
    }
    if (whole) {
      std::uint64_t v = 0;
      const char* digits = negative ? start + 1 : start;
      if (p_ - digits <= 19) {
        // Nineteen digits always fit, and most numbers of a map (its tiles) are one or two.
        for (const char* d = digits; d < p_; ++d) v = v * 10 + static_cast<std::uint64_t>(*d - '0');
      } else {
        const auto [ptr, ec] = std::from_chars(digits, p_, v);
        if (ec != std::errc() || ptr != p_) return false;
      }
      if (!negative) {
        put(static_cast<Json::number_unsigned_t>(v));
        return true;
      }
      constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;
      if (v > kMostNegative) return false;
      put(static_cast<Json::number_integer_t>(v == kMostNegative ? INT64_MIN : -static_cast<Json::number_integer_t>(v)));
      return true;
    }
    double d = 0;
    const auto [ptr, ec] = std::from_chars(start, p_, d);
    if (ec != std::errc() || ptr != p_ || !std::isfinite(d)) return false;
    put(static_cast<Json::number_float_t>(d));
    return true;
  }

  const char* p_;
  const char* end_;
  int maxDepth_;
  std::deque<Members> members_;  // by depth; a deque keeps the outer ones in place as it grows
};

std::string stripJsonPrefix(std::string what) {
  // "[json.exception.parse_error.101] parse error at line 1 ..." -> "parse error at line 1 ..."
  if (!what.empty() && what.front() == '[') {
    const std::size_t close = what.find("] ");
    if (close != std::string::npos) what = what.substr(close + 2);
  }
  return what;
}

// Builds the tree from nlohmann's parser events, as Json::parse does, and stops as soon as
// arrays and objects go deeper than the limit (one counter, not a second pass over the
// text). Objects are made by objectOf.
class TreeBuilder {
 public:
  TreeBuilder(Json& out, int maxDepth) : root_(out), maxDepth_(maxDepth) {}

  bool null() { return put(Json(nullptr)); }
  bool boolean(bool v) { return put(Json(v)); }
  bool number_integer(Json::number_integer_t v) { return put(Json(v)); }
  bool number_unsigned(Json::number_unsigned_t v) { return put(Json(v)); }
  bool number_float(Json::number_float_t v, const Json::string_t&) { return put(Json(v)); }
  bool string(Json::string_t& v) { return put(Json(std::move(v))); }
  bool binary(Json::binary_t& v) { return put(Json::binary(std::move(v))); }
  bool key(Json::string_t& v) {
    open_.back().key = std::move(v);
    return true;
  }
  bool start_object(std::size_t) { return begin(true); }
  bool start_array(std::size_t) { return begin(false); }
  bool end_array() {
    Json array = std::move(open_.back().array);
    open_.pop_back();
    return put(std::move(array));
  }
  bool end_object() {
    Json object = objectOf(open_.back().members);
    open_.pop_back();
    return put(std::move(object));
  }
  template <class Exception>
  bool parse_error(std::size_t, const std::string&, const Exception& e) {
    throw e;  // as Json::parse does
  }

 private:
  struct Open {
    bool isObject = false;
    Json array;       // an array's items so far
    Members members;  // an object's members so far
    std::string key;  // the key of the member that comes next
  };

  bool begin(bool isObject) {
    if (static_cast<int>(open_.size()) >= maxDepth_) return false;
    Open& o = open_.emplace_back();
    o.isObject = isObject;
    if (!isObject) o.array = Json(Json::value_t::array);
    return true;
  }
  bool put(Json&& v) {
    if (open_.empty()) {
      root_ = std::move(v);
    } else if (Open& o = open_.back(); o.isObject) {
      o.members.emplace_back(std::move(o.key), std::move(v));
    } else {
      o.array.get_ref<Json::array_t&>().push_back(std::move(v));
    }
    return true;
  }

  Json& root_;
  int maxDepth_;
  std::vector<Open> open_;
};

}  // namespace

namespace {

void releaseChildren(Json& node, int depth) {
  if (depth >= kMaxJsonDepth) return;  // Json's destructor takes what lies deeper
  if (node.is_array()) {
    auto& items = node.get_ref<Json::array_t&>();
    for (Json& item : items) {
      if (item.is_structured()) releaseChildren(item, depth + 1);
    }
    items.clear();
  } else if (node.is_object()) {
    auto& members = node.get_ref<Json::object_t&>();
    for (auto& member : members) {
      if (member.second.is_structured()) releaseChildren(member.second, depth + 1);
    }
    members.clear();
  }
}

}  // namespace

void releaseJson(Json& tree) {
  releaseChildren(tree, 0);
  tree = nullptr;
}

std::string parseJson(const std::string& text, Json& out) {
  {
    Json tree;
    if (FastReader(text, kMaxJsonDepth).read(tree)) {
      out = std::move(tree);
      return {};
    }
  }
  TreeBuilder builder(out, kMaxJsonDepth);
  try {
    if (Json::sax_parse(text, &builder)) return {};
  } catch (const Json::exception& e) {
    out = Json();
    return stripJsonPrefix(e.what());
  }
  out = Json();
  // Only a tree that went too deep stops the parse without an exception; the slow scan says
  // where.
  std::string deep = jsonNestingProblem(text);
  return deep.empty() ? "the JSON is nested more than " + std::to_string(kMaxJsonDepth) + " deep" : deep;
}

}  // namespace eng
