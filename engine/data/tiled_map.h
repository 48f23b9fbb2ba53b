#pragma once
// Tiled maps (.tmj, JSON, as Tiled 1.8 saves them) into scene descriptions. Tile layers
// become drawn tiles plus one static object whose box colliders cover the solid tiles;
// object layers give the objects, each made from a template or a class named by its Tiled
// class, with custom properties for tags, layers and fields. One tile is one world unit and
// the map's bottom-left corner is at world (0, 0), y up. Format: docs/data.md.
#include <map>
#include <string>
#include <vector>

#include "engine/core/object_desc.h"
#include "engine/data/tiled_tileset.h"

namespace eng {

class ClassRegistry;
class Resources;

class TiledMapLoader {
 public:
  TiledMapLoader(std::string dataDir, Resources& resources, const ClassRegistry& registry);

  // Loads the map at `mapPath` (relative to the data folder). Every problem goes to
  // `problems`, one line each naming the file, the layer or object and the field; returns
  // true when there was none.
  bool load(const std::string& mapPath, SceneDesc& out, std::vector<std::string>& problems);
  // The same for a map whose text is already read (the fuzzer feeds it this way).
  bool loadText(const std::string& mapPath, const std::string& text, SceneDesc& out,
                std::vector<std::string>& problems);

 private:
  bool readMap(const std::string& mapPath, const std::string& text, SceneDesc& out, std::vector<std::string>& problems);
  struct Offset {
    float x = 0, y = 0;  // pixels, y down, as Tiled writes layer offsets
  };
  void readLayers(const Json& layers, Offset offset, bool active, int depth, SceneDesc& out);
  void readTileLayer(const Json& layer, const std::string& name, Offset offset, bool active, SceneDesc& out);
  void readObjectLayer(const Json& layer, const std::string& name, Offset offset, bool active, SceneDesc& out);
  void readImageLayer(const Json& layer, const std::string& name, Offset offset, bool active, SceneDesc& out);
  bool readObject(const Json& j, Offset offset, ObjectDesc& o);
  bool readLayerData(const Json& layer, const std::string& name, std::vector<unsigned>& gids);
  void checkLinks(const SceneDesc& scene);
  // Fields declared required that an object of the map leaves empty.
  void checkRequired(const ObjectDesc& o);

  void layerProblem(const std::string& layer, const std::string& what);
  void objectProblem(const ObjectDesc& o, const std::string& what);
  bool setEngineField(ObjectDesc& o, const char* className, const char* fieldName, FieldValue value,
                      const std::string& context);
  Vec2 toWorld(float px, float py) const;
  // Whether the class names a template file (asked once per class and map: a level places
  // the same few classes hundreds of times).
  bool isTemplateFile(const std::string& cls);

  std::string dataDir_;
  Resources& resources_;
  const ClassRegistry& registry_;

  // The map being loaded.
  std::string file_;
  std::vector<std::string>* problems_ = nullptr;
  std::vector<Tileset> tilesets_;
  int width_ = 0, height_ = 0;
  int tileWidth_ = 0, tileHeight_ = 0;
  int nextInnerId_ = -1;  // ids for the objects inside placed templates count down
  long long tilesDrawn_ = 0;
  long long objectsPlaced_ = 0;
  std::map<std::string, bool, std::less<>> templateFiles_;  // class -> whether templates/<class>.json is a file
};

}  // namespace eng
