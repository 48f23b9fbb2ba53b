#pragma once
// Everything a behaviour of the game sees of the runtime, in one include: the component base
// with its designer fields and messages, its object and scene, time, input, the store,
// randomness, physics bodies, colliders and queries, animators, audio sources, sprites and
// the GUI. None of it reaches SDL or Box2D, so every behaviour runs in a headless test.
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/gui_text.h"
#include "engine/render/gui_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/store.h"
