/*
 * Fills the class registry it is given with the menu behaviours, one add call per class. The class
 * is named as a template argument, so its header has to be among the includes here. Nothing is
 * kept between calls: the registry passed in holds the result.
 */
#include "engine/core/class_registry.h"
#include "game/menus/balao_menu.h"
#include "game/menus/button_sound.h"
#include "game/menus/config_button.h"
#include "game/menus/dream_choose.h"
#include "game/menus/dw_button_left.h"
#include "game/menus/dw_button_right.h"
#include "game/menus/dw_select.h"
#include "game/menus/letras_menu.h"
#include "game/menus/logo.h"
#include "game/menus/menu_button.h"
#include "game/menus/menu_focus.h"
#include "game/menus/menu_label.h"
#include "game/menus/menu_part.h"
#include "game/menus/menu_principal.h"
#include "game/menus/play_button.h"
#include "game/menus/policy_button.h"
#include "game/menus/quit_button.h"
#include "game/menus/select_dream_world.h"
#include "game/menus/settings_language.h"
#include "game/menus/settings_toggle.h"
#include "game/menus/settings_volume.h"
#include "game/menus/final.h"
#include "game/menus/game_over_button.h"
#include "game/menus/gerador_telas.h"
#include "game/menus/intro.h"
#include "game/menus/level_select.h"
#include "game/menus/loading.h"
#include "game/menus/loading_before_ads.h"
#include "game/menus/puzzle_pieces.h"
#include "game/menus/puzzle_screen.h"
#include "game/menus/screen_fade.h"
#include "game/menus/screen_fade_custom.h"
#include "game/menus/screen_fade_in.h"
#include "game/menus/screen_win.h"
#include "game/menus/select_dream_level.h"
#include "game/register_behaviours.h"

namespace game {

void registerMenuBehaviours(eng::ClassRegistry& registry) {
  // Shared by every menu scene.
  registry.add<MenuButton>();
  registry.add<MenuFocus>();
  registry.add<MenuLabel>();
  // Sets the parent links by which MenuFocus groups its entries and MenuLabel finds the panel
  // whose order it compares.
  registry.add<MenuPart>();
  registry.add<ButtonSound>();
  // The boot scene, the main menu and its settings screen.
  registry.add<Logo>();
  // Tests touches in its own update(), unlike QuitButton and PolicyButton, which act in onPress().
  registry.add<PlayButton>();
  registry.add<ConfigButton>();
  registry.add<QuitButton>();
  registry.add<PolicyButton>();
  registry.add<LetrasMenu>();
  registry.add<BalaoMenu>();
  registry.add<MenuPrincipal>();
  registry.add<SettingsToggle>();
  registry.add<SettingsVolume>();
  registry.add<SettingsLanguage>();
  // The dream world selection.
  registry.add<SelectDreamWorld>();
  registry.add<DWSelect>();
  registry.add<DWButtonLeft>();
  registry.add<DWButtonRight>();
  registry.add<DreamChoose>();
  // The level maps, puzzle screens, loading screens, story, fades and game over.
  registry.add<SelectDreamLevel>();
  registry.add<LevelSelect>();
  // Reads the stored current level when its wait ends, as Loading does, so that value must be set
  // before then.
  registry.add<PuzzleScreen>();
  // Reads the results only in start(), so a result stored later does not change a board already
  // shown.
  registry.add<PuzzlePieces>();
  registry.add<Loading>();
  // Goes to one fixed scene and reads nothing from the store.
  registry.add<LoadingBeforeAds>();
  registry.add<Intro>();
  registry.add<Final>();
  registry.add<ScreenFade>();
  registry.add<ScreenFadeIn>();
  registry.add<ScreenFadeCustom>();
  registry.add<GeradorTelas>();
  registry.add<ScreenWin>();
  registry.add<GameOverButton>();
}

}  // namespace game
