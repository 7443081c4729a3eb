/*
 * Keeps the registered scenes and carries out the changes between them. Load queues a change and
 * waits frame by frame; ApplyPendingChanges clears the roots, builds the scene and invokes the
 * loaded signal. The shared change record takes the outcome back to the waiting task, including an
 * exception.
 */
#include "Platform/Scene/Scenes.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/ResetHook.h"
#include "Platform/Scene/World.h"

namespace Velmora {

namespace {

struct SceneRecipe {
    std::string name;
    std::function<void()> build;
};

struct SceneChange {
    // A copy, so registering the name again does not alter a change already requested.
    SceneRecipe scene;
    bool applied = false;
    std::exception_ptr failure;
};

struct SceneState {
    std::vector<SceneRecipe> recipes;
    std::vector<std::shared_ptr<SceneChange>> pending;
    std::string activeName;
    Signal<const std::string&> loaded;
} state;

const ResetHook reset{[] { state = {}; }};

} // namespace

void Scenes::Register(std::string name, std::function<void()> build) {
    const auto known = std::ranges::find(state.recipes, name, &SceneRecipe::name);
    // Replacing the builder in place keeps the scene's index.
    if (known != state.recipes.end())
        known->build = std::move(build);
    else
        state.recipes.push_back({std::move(name), std::move(build)});
}

Task<std::string> Scenes::Load(std::string name) {
    const auto recipe = std::ranges::find(state.recipes, name, &SceneRecipe::name);
    if (recipe == state.recipes.end())
        throw std::runtime_error(fmt::format("There is no scene \"{}\".", name));

    // The task shares ownership, since the queue lets go of the record before the task reads its
    // outcome.
    const auto change = state.pending.emplace_back(std::make_shared<SceneChange>(SceneChange{*recipe}));
    while (!change->applied)
        co_await Wait::NextFrame();
    if (change->failure)
        std::rethrow_exception(change->failure);
    co_return name;
}

Task<std::string> Scenes::Load(int index) {
    // An unknown index is looked up as text: with three scenes, 7 becomes "7", which fails unless
    // a scene has that name.
    const bool known = index >= 0 && index < std::ssize(state.recipes);
    return Load(known ? state.recipes[index].name : std::to_string(index));
}

void Scenes::ApplyPendingChanges() {
    // The queue is emptied first, so a Load called by a builder or hook joins a new queue and
    // waits for the next call.
    for (const std::shared_ptr<SceneChange>& change : std::exchange(state.pending, {})) {
        World::Instance().DestroyRoots(/*lastingToo=*/false);
        state.activeName = change->scene.name;
        // Set before the build, so that the waiting task also ends when the build throws.
        change->applied = true;
        try {
            World::Instance().Build(change->scene.build);
            state.loaded.Invoke(change->scene.name);
        } catch (...) {
            change->failure = std::current_exception();
        }
    }
}

const std::string& Scenes::ActiveName() {
    return state.activeName;
}

Signal<const std::string&>& Scenes::Loaded() {
    return state.loaded;
}

std::span<SceneObject* const> Scenes::Roots() {
    return World::Instance().roots;
}

std::span<Component* const> Scenes::Components() {
    return World::Instance().components;
}

SceneObject* Scenes::FindObject(std::string_view name) {
    // The lambda receives itself as an argument in order to recurse. An inactive object hides its
    // whole subtree, so checking each object's own flag on the way down is enough.
    const auto search = [name](const auto& self, std::span<SceneObject* const> objects) -> SceneObject* {
        for (SceneObject* object : objects)
            if (object->IsActive() && !object->IsBeingDestroyed())
                if (SceneObject* match = object->name == name ? object : self(self, object->Children()))
                    return match;
        return nullptr;
    };
    return search(search, Roots());
}

} // namespace Velmora
