#pragma once

#include "Platform/Core/Resources.h"
#include "Platform/Scene/SceneObject.h"

namespace Velmora {

/// A recipe for an object with its components and children.
struct ObjectTemplate {
    std::string name;
    SceneObject::Builder build;

    SceneObject& Instantiate(SceneObject* parent = nullptr) const { return SceneObject::Build(name, parent, build); }
};

/// Makes a builder loadable as the ObjectTemplate at a path. Its instances are named after the path's last part.
void RegisterTemplate(const std::string& path, SceneObject::Builder build);

/// A new instance of the template at a path; empty, after one error, when there is none.
Ref<SceneObject> Instantiate(std::string_view path, SceneObject* parent = nullptr);

using TemplateReference = AssetReference<ObjectTemplate>;

/// Instantiates on a later frame; release the instance by destroying it. Dropped if the parent has gone by then.
Task<Ref<SceneObject>> InstantiateAsync(TemplateReference reference, Ref<SceneObject> parent = {});

} // namespace Velmora
