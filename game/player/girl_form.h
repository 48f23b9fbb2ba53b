#pragma once
// The girl's forms. She starts as herself; an animal pickup turns her into a chicken (eggs),
// a cat (dash, second jump) or a bear (punch, flying punch) until a hit, a pit or the win.
// The numbers are the ones level data and the animal pickups use.
#include <cstddef>

namespace game {

enum class GirlForm { Girl = 0, Chicken = 1, Cat = 2, Bear = 3 };

inline constexpr std::size_t kGirlForms = 4;

// Index into tables kept per form.
inline constexpr std::size_t formIndex(GirlForm form) { return static_cast<std::size_t>(form); }

inline constexpr bool isAnimal(GirlForm form) { return form != GirlForm::Girl; }

}  // namespace game
