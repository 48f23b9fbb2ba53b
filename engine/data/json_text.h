#pragma once
// JSON text of data files (maps, tilesets, templates, the build table) into trees.
//
// The tree is exactly the one nlohmann's Json::parse builds: keys in file order, a key
// written twice keeps its first place and its last value, whole numbers as unsigned or
// signed integers when they fit and as doubles otherwise. A text nested deeper than
// kMaxJsonDepth (json_limits.h) is refused as soon as the reader gets there, before any
// deeper tree exists, so nothing that walks the tree later can overflow the stack.
//
// Plain files (ASCII strings, the usual numbers) take a fast reader; anything else, and
// every broken text, goes through nlohmann's parser, so errors read as its messages ("parse
// error at line 3, column 7: ...").
#include <string>

#include "engine/data/field_values.h"

namespace eng {

// Reads `text` as JSON without throwing; returns an error text, empty on success. On an
// error `out` is null.
std::string parseJson(const std::string& text, Json& out);

// Frees a tree, the children of each node before the node, and leaves it null. Json's own
// destructor moves every node of a tree into a list of its own first, so that no depth can
// overflow the stack, which costs more than reading the tree did; a tree that parseJson made
// is at most kMaxJsonDepth deep, so a plain walk is safe (anything deeper is left to Json).
void releaseJson(Json& tree);

// Frees a tree with releaseJson when the scope ends: declared right after the tree.
class ReleaseJsonOnExit {
 public:
  explicit ReleaseJsonOnExit(Json& tree) : tree_(tree) {}
  ~ReleaseJsonOnExit() { releaseJson(tree_); }
  ReleaseJsonOnExit(const ReleaseJsonOnExit&) = delete;
  ReleaseJsonOnExit& operator=(const ReleaseJsonOnExit&) = delete;

 private:
  Json& tree_;
};

}  // namespace eng
