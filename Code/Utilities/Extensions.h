/*
 * Switches a whole group of scene objects on or off with one call.
 */
#pragma once

#include <span>

#include "Platform/Scene/SceneObject.h"

namespace Velmora::Extensions {

inline void SetActive(std::span<const Ref<SceneObject>> objects, bool value) {
    for (const Ref<SceneObject>& object : objects)
        object->SetActive(value);
}

} // namespace Velmora::Extensions
