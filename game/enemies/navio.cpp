/*
 * Counts frame time and, once attackInterval is reached, runs a salvo. The number drawn picks a
 * row of kSalvos, which sets the order in which cannons get their message and where the bomb
 * appears. cannon and spawnPoint turn the table's numbers, counted from 1, into the designer's
 * references.
 */
#include "game/enemies/navio.h"

#include <array>
#include <string>

#include "game/common/effects.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr int kFire = 1;
constexpr int kRest = 2;

// For each drawn cannon: the cannons told, in order, with what; then its spawn point.
struct SalvoOrder {
  std::array<int, 5> cannons;
  int spawnPoint;
};
// Runs parallel to SalvoOrder::cannons. For draw 2 the order 2, 2, 1, 3, 4 means cannon 2 gets
// kRest and then kFire, and cannons 1, 3 and 4 get kRest.
constexpr std::array<int, 5> kArguments = {kRest, kFire, kRest, kRest, kRest};
// Row n - 1 serves draw n. Each row must name its drawn cannon in the first two places, because
// kFire sits in the second.
constexpr std::array<SalvoOrder, 4> kSalvos = {{
    {{1, 1, 2, 3, 4}, 1},
    {{2, 2, 1, 3, 4}, 2},
    {{3, 3, 2, 1, 4}, 3},
    {{4, 4, 2, 3, 1}, 3},
}};
}  // namespace

void Navio::describe(eng::ClassBuilder<Navio>& c) {
  c.field("gera1", &Navio::gera1)
      .field("gera2", &Navio::gera2)
      .field("gera3", &Navio::gera3)
      .field("canhao1", &Navio::canhao1)
      .field("canhao2", &Navio::canhao2)
      .field("canhao3", &Navio::canhao3)
      .field("canhao4", &Navio::canhao4)
      .field("fumaca", &Navio::fumaca)
      .field("bala", &Navio::bala)
      .field("attackInterval", &Navio::attackInterval);
}

void Navio::update() {
  intervalCount += time().deltaTime();
  if (intervalCount < attackInterval) return;
  Salvo();
}

void Navio::Salvo() {
  bomba = random().range(1, static_cast<int>(kSalvos.size()));
  const SalvoOrder& order = kSalvos[static_cast<std::size_t>(bomba - 1)];
  for (std::size_t i = 0; i < order.cannons.size(); ++i) {
    const eng::ObjectRef& target = cannon(order.cannons[i]);
    // A missing cannon is reported and the loop goes on, so the others still get their message.
    if (target) target->sendMessage(msg::Atirar, kArguments[i]);
    else reportMissing("canhao" + std::to_string(order.cannons[i]));
  }
  if (const eng::ObjectRef& at = spawnPoint(order.spawnPoint)) {
    bombaPosition = at->position().xy();
    spawnAt(*this, bala, "bala template", bombaPosition, object().eulerAngles());
  } else {
    reportMissing("gera" + std::to_string(order.spawnPoint));
  }
  bomba2 = bomba;
  // Restarts from 0 even when a cannon or spawn point was missing, so the next try waits a full
  // interval.
  intervalCount = 0;
}

// n must be 1 to 4, as it is not checked here. The array holds pointers, so the result refers to
// the member itself and outlives the array.
const eng::ObjectRef& Navio::cannon(int n) const {
  const std::array<const eng::ObjectRef*, 4> all = {&canhao1, &canhao2, &canhao3, &canhao4};
  return *all[static_cast<std::size_t>(n - 1)];
}

const eng::ObjectRef& Navio::spawnPoint(int n) const {
  const std::array<const eng::ObjectRef*, 3> all = {&gera1, &gera2, &gera3};
  return *all[static_cast<std::size_t>(n - 1)];
}

}  // namespace game
