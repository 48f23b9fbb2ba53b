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

}  // namespace eng
