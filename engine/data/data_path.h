#pragma once
// Paths that data files write, checked before they reach the file system: data is outside
// input, so a path may name only files inside the data folder.
#include <string>
#include <string_view>

namespace eng {

// Checks a path written in data ("sprites/girl/stand_0.svg"): relative, not empty, with '/'
// separators and no "." or ".." parts. Returns an error text, empty when the path is fine.
std::string checkDataPath(std::string_view path);

// Resolves `path` as written in the file `fromFile` (both relative to the data folder,
// Tiled writes "../sprites/a.svg" in "scenes/level.tmj") into a path relative to the data
// folder. Returns false when the result leaves the data folder or is not a plain path.
bool resolveRelativeTo(std::string_view fromFile, std::string_view path, std::string& out);

// The folder part of a data path ("scenes" for "scenes/level.tmj", "" for "a.json").
std::string parentOf(std::string_view path);

// The project's data folder, used when a data folder is given as "".
std::string defaultDataDir();

// Joins the data folder and a checked data path.
std::string fullPath(const std::string& dataDir, std::string_view path);

// Reads a whole file of at most `maxBytes`. Returns an error text, empty on success.
std::string readFile(const std::string& fullPath, std::string& out, std::size_t maxBytes = 64u << 20);
// Reads the first `headBytes` of such a file (all of it when it is shorter; `whole` tells
// which), for what only needs its header: an image's size, a sound's signature. The errors
// are readFile's, the size limit included.
std::string readFileHead(const std::string& fullPath, std::string& out, std::size_t headBytes, bool& whole,
                         std::size_t maxBytes = 64u << 20);

bool isRegularFile(const std::string& fullPath);

}  // namespace eng
