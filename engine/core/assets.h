#pragma once
// Handles to loaded assets. Behaviours pass them around (a texture for a HUD element,
// a clip to play) without knowing how they are stored; the owning subsystems define them.
#include <memory>

namespace eng {

struct SpriteAsset;              // render/sprite_asset.h
struct SoundAsset;               // audio/sound_asset.h
struct AnimatorControllerAsset;  // anim/animator_controller.h
struct ObjectDesc;               // core/object_desc.h

using SpriteRef = std::shared_ptr<const SpriteAsset>;
using SoundRef = std::shared_ptr<const SoundAsset>;
using AnimatorControllerRef = std::shared_ptr<const AnimatorControllerAsset>;
using TemplateRef = std::shared_ptr<const ObjectDesc>;

}  // namespace eng
