/*
 * Gathers one snapshot of a run into an ordered JSON object and writes it to a file as indented
 * text. endState() reads the runtime's scene, clock and store, and takes the visited scenes and
 * texture figures from its caller. Floats pass through number() and absent values become null, so
 * the keys stay the same from run to run. writeEndState() builds the whole text before it opens
 * the file.
 */
#include "app/end_state.h"

#include <charconv>
#include <cstdio>

#include "engine/core/runtime.h"
#include "engine/store/store.h"
#include "engine/store/store_text.h"
#include "game/common/vocabulary.h"
#include "game/player/player_stats.h"

namespace app {

namespace {

// A float as the JSON number with the fewest digits that reads back as the same float
// ("0.1", not 0.10000000149011612).
nlohmann::ordered_json number(float v) {
  // JSON numbers are held as doubles, and widening the float directly would bring its extra digits
  // along. Parsing the short text gives the double nearest to that text instead; text that does
  // not parse leaves 0.
  const std::string text = eng::storetext::formatFloat(v);
  double d = 0;
  std::from_chars(text.data(), text.data() + text.size(), d);
  return d;
}

nlohmann::ordered_json optionalInt(const std::optional<int>& v) {
  return v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json(nullptr);
}

// The tag lookup comes first; the walk over all objects is the fallback, and the first match in
// list order wins. Returns null when no object has the tag.
eng::GameObject* findPlayer(eng::Scene& scene) {
  if (eng::GameObject* active = scene.findWithTag(game::tag::Player)) return active;
  for (eng::GameObject* o : scene.allObjects()) {
    if (o->compareTag(game::tag::Player)) return o;  // an inactive girl is still where she is
  }
  return nullptr;
}

nlohmann::ordered_json objectList(eng::Scene& scene) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (eng::GameObject* o : scene.allObjects()) {
    const eng::Vec3 p = o->position();
    nlohmann::ordered_json behaviours = nlohmann::ordered_json::array();
    for (const auto& c : o->components()) behaviours.push_back(c->info().name);
    list.push_back({{"name", o->name()},
                    {"tag", o->tag()},
                    {"x", number(p.x)},
                    {"y", number(p.y)},
                    {"active", o->activeInHierarchy()},
                    {"behaviours", std::move(behaviours)}});
  }
  return list;
}

}  // namespace

nlohmann::ordered_json endState(eng::Runtime& runtime, const std::vector<int>& visited,
                                const eng::TextureMemory& textures) {
  nlohmann::ordered_json state;
  eng::Scene& scene = runtime.scene();
  const auto failed = runtime.failedScene();
  // A failed request wins over the scene still loaded: if scene 4 is in play and loading 7 failed,
  // this is 7.
  state["scene"] = failed ? *failed : scene.buildIndex();
  state["frame"] = runtime.time().frameCount();
  if (eng::GameObject* player = findPlayer(scene)) {
    const eng::Vec3 p = player->position();
    state["player"] = {{"x", number(p.x)}, {"y", number(p.y)}};
  } else {
    state["player"] = nullptr;
  }
  const game::PlayerStats stats = game::readPlayerStats(scene);
  state["lives"] = optionalInt(stats.lives);
  state["hp"] = optionalInt(stats.hitPoints);
  state["candies"] = optionalInt(stats.candies);
  nlohmann::ordered_json store = nlohmann::ordered_json::object();
  for (const auto& [key, value] : runtime.store().values()) {
    // Integers stay JSON integers and go around number(). What is not an int must be a float here,
    // as std::get throws for any other type.
    if (const int* i = std::get_if<int>(&value)) store[key] = *i;
    else store[key] = number(std::get<float>(value));
  }
  state["store"] = std::move(store);
  state["visited"] = visited;
  state["textures"] = textures.textures;
  state["textureBytes"] = textures.bytes;
  state["objects"] = objectList(scene);
  return state;
}

bool writeEndState(eng::Runtime& runtime, const std::vector<int>& visited, const std::string& path,
                   std::string& error, const eng::TextureMemory& textures) {
  // A store key (or an object name) that is not valid UTF-8 shows with U+FFFD instead of
  // failing the dump.
  const std::string text = endState(runtime, visited, textures).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    error = path + ": cannot write the end state";
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts too, since buffered bytes may reach the disk only then.
  if (std::fclose(file) != 0 || !written) {
    error = path + ": writing the end state failed";
    return false;
  }
  return true;
}

}  // namespace app
