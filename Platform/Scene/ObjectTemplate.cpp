/*
 * Registers object builders as loadable resources and makes instances from them, at once or after
 * an awaited load.
 */
#include "Platform/Scene/ObjectTemplate.h"

namespace Velmora {

void RegisterTemplate(const std::string& path, SceneObject::Builder build) {
    // With no slash, rfind gives npos, and adding 1 wraps to 0, so "Crate" stays whole while
    // "Props/Crate" gives "Crate".
    const ObjectTemplate recipe{path.substr(path.rfind('/') + 1), std::move(build)};
    Resources::Register<ObjectTemplate>(path, [recipe] { return std::make_shared<ObjectTemplate>(recipe); });
}

Ref<SceneObject> Instantiate(std::string_view path, SceneObject* parent) {
    const std::shared_ptr<ObjectTemplate> recipe = Resources::Load<ObjectTemplate>(path);
    return recipe ? &recipe->Instantiate(parent) : nullptr;
}

Task<Ref<SceneObject>> InstantiateAsync(TemplateReference reference, Ref<SceneObject> parent) {
    const std::shared_ptr<ObjectTemplate> recipe = co_await reference.LoadAsync().For(parent);
    co_return recipe->Instantiate(parent);
}

} // namespace Velmora
