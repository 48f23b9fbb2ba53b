#pragma once
// The names that behaviours and level data share: tags, object names, layers, input names,
// messages and scenes by build index. All comparisons are exact and case-sensitive:
// "Killhole" (pits) and "KillHole" (zones that burst falling projectiles) are both in use.
#include <string_view>

namespace game {

namespace tag {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view CamBeginBarrier = "CamBeginBarrier";
inline constexpr std::string_view CamFinishBarrier = "CamFinishBarrier";
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Wall2 = "Wall2";
inline constexpr std::string_view WallPlataforma = "WallPlataforma";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view EnemyFly = "EnemyFly";
inline constexpr std::string_view EnemySpike = "EnemySpike";
inline constexpr std::string_view Projectile = "Projectile";
inline constexpr std::string_view Boss1 = "Boss1";
inline constexpr std::string_view Boss3 = "Boss3";
inline constexpr std::string_view Killhole = "Killhole";
inline constexpr std::string_view KillHole = "KillHole";
inline constexpr std::string_view Cogumelo = "Cogumelo";
inline constexpr std::string_view Exit = "Exit";
inline constexpr std::string_view CheckPoint = "CheckPoint";
inline constexpr std::string_view BeginPoint = "BeginPoint";
inline constexpr std::string_view Star = "Star";
inline constexpr std::string_view Health = "Health";
inline constexpr std::string_view Bala = "Bala";
inline constexpr std::string_view Boneca = "Boneca";
inline constexpr std::string_view Puzzle = "Puzzle";
inline constexpr std::string_view Galinha = "Galinha";
inline constexpr std::string_view Gato = "Gato";
inline constexpr std::string_view Urso = "Urso";
inline constexpr std::string_view Ovo = "Ovo";
inline constexpr std::string_view Pancada = "Pancada";
inline constexpr std::string_view Tijolo = "Tijolo";
inline constexpr std::string_view Balao = "Balao";
}  // namespace tag

namespace objname {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Rato = "Rato";
inline constexpr std::string_view PlayButton = "PlayButton";
}  // namespace objname

namespace layer {
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view Platform = "Platform";
inline constexpr std::string_view Player = "Player";
}  // namespace layer

namespace axis {
inline constexpr std::string_view Horizontal = "Horizontal";
}
namespace button {
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Fire1 = "Fire1";
inline constexpr std::string_view Pause = "Pause";  // Escape, P, a gamepad's Start
}

namespace msg {
inline constexpr std::string_view OnPauseGame = "OnPauseGame";
inline constexpr std::string_view PauseControls = "PauseControls";
inline constexpr std::string_view Atirar = "Atirar";                // ship to cannon: 1 fires
inline constexpr std::string_view ButtonClicked = "ButtonClicked";  // 1 left arrow, 2 right arrow
inline constexpr std::string_view SelectDW = "SelectDW";            // the chosen world or entry
inline constexpr std::string_view SelectLevel = "SelectLevel";      // the chosen door or entry
inline constexpr int kPaused = 1;
inline constexpr int kResumed = 2;
}  // namespace msg

// Boolean parameters of the animators.
namespace param {
// The girl.
inline constexpr std::string_view Walking = "Walking";
inline constexpr std::string_view Jumping = "Jumping";
inline constexpr std::string_view Damaged = "Damaged";
inline constexpr std::string_view DamagedJump = "DamagedJump";
inline constexpr std::string_view Dead = "Dead";
inline constexpr std::string_view Win = "Win";
inline constexpr std::string_view IsGalinha = "IsGalinha";
inline constexpr std::string_view IsGato = "IsGato";
inline constexpr std::string_view IsUrso = "IsUrso";
// Enemies, projectiles and bosses.
inline constexpr std::string_view morreu = "morreu";
inline constexpr std::string_view atirou = "atirou";
inline constexpr std::string_view sapoAttack = "sapoAttack";
inline constexpr std::string_view sapoJump = "sapoJump";
inline constexpr std::string_view explodiu = "explodiu";
inline constexpr std::string_view Atirou = "Atirou";
inline constexpr std::string_view pulou = "pulou";
}  // namespace param

// Animation controllers loaded by name at run time.
namespace resource {
inline constexpr std::string_view Abelha = "Abelha";
inline constexpr std::string_view Cobra = "Cobra";
}  // namespace resource

// Scenes by build index.
namespace scene {
inline constexpr int Boot = 0;
inline constexpr int MainMenu = 1;
inline constexpr int WorldSelection = 2;
inline constexpr int World1Map = 3;
inline constexpr int AfterShortLoading = 4;
inline constexpr int World1PuzzleScene = 5;
inline constexpr int Level1_2 = 6;
inline constexpr int World2Map = 13;
inline constexpr int World2PuzzleScene = 14;
inline constexpr int World3Map = 22;
inline constexpr int World3PuzzleScene = 23;
inline constexpr int World4Map = 31;
inline constexpr int World4PuzzleScene = 32;
inline constexpr int StoryIntro = 40;
inline constexpr int FirstLevelWorld1 = 41;  // 41 to 44: the first level of worlds 1 to 4
inline constexpr int BonusLevelWorld1 = 45;  // 45 to 48: their bonus forms
inline constexpr int EndingNormal = 49;
inline constexpr int Credits = 50;
inline constexpr int EndingSpecial = 51;
inline constexpr int GameOver = 52;
inline constexpr int World1PuzzleDone = 53;
inline constexpr int World2PuzzleDone = 54;
inline constexpr int World3PuzzleDone = 55;
inline constexpr int World4PuzzleDone = 56;
inline constexpr int Loading = 57;
inline constexpr int kLastIndex = 57;
}  // namespace scene

}  // namespace game
