#pragma once
namespace eng {
class Scene;
class Input;
struct Screen;
// A touch (or mouse press) that begins over an object's collider calls onPress on the
// object's components. Works while paused: menus and pause buttons need it.
void dispatchPresses(Scene& scene, const Input& input, const Screen& screen);
}  // namespace eng
