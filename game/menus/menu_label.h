#pragma once
// A menu text in the player's language: sets the GuiText of its object to the translation
// of `msgid`, again whenever the language changes, and (with `follow`) keeps the text
// centred over the object, so a label rides on its button or panel at any screen shape.
// Texts are drawn over every sprite, so a label hides while a panel (a top-level object
// with parts under it) drawn above its own is in view: panels are modal.
#include <string>

#include "engine/behaviour.h"

namespace game {

class MenuLabel : public eng::Component {
 public:
  static constexpr const char* kClassName = "MenuLabel";
  static void describe(eng::ClassBuilder<MenuLabel>& c);

  void start() override;
  void update() override;

  // Shows another text by its msgid.
  void Show(const std::string& newMsgid);
  // Shows a text as it is, untranslated (a number such as "80%").
  void ShowLiteral(const std::string& text);

  std::string msgid;
  bool follow = true;
  eng::Vec2 offset;  // world units from the object's position to the text's centre

 private:
  void refresh();
  void place();
  bool Covered() const;

  eng::GuiText* text_ = nullptr;
  std::string literal_;
  bool isLiteral_ = false;
  int revision_ = -1;
  float alpha_ = 1;  // the text's own opacity, while it is not covered
};

}  // namespace game
