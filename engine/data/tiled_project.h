#pragma once
// The Tiled project for designers (data/dreamhop.tiled-project), made from the class
// registry: every component and behaviour class with its fields, Tiled property types and
// defaults, as Tiled 1.8 custom "class" types. Designers then add a property of a class's
// type to an object and see every field with its default.
#include <string>
#include <vector>

namespace eng {

class ClassRegistry;

// The project file's text (Tiled's JSON layout, four-space indents, a final newline).
std::string tiledProjectText(const ClassRegistry& registry);

// Declarations the project must not offer: a field whose default lies outside its declared
// range (Tiled would show a value the loader refuses). One line per field; empty when fine.
std::vector<std::string> declarationProblems(const ClassRegistry& registry);

}  // namespace eng
