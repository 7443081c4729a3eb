/*
 * Keeps a register of object names and a count of starts for the whole process, both emptied by
 * the reset hook, to decide which copy of an object stays.
 */
#include "Scripts/NoxPersistence.h"

#include <map>

#include "Platform/Core/ResetHook.h"

namespace Velmora {
namespace {

/// A name stays taken even after its object has gone.
std::map<std::string, Ref<SceneObject>> dictBug;
int executionCount = 0;

const ResetHook reset{[] {
    dictBug.clear();
    executionCount = 0;
}};

} // namespace

void NoxCheckBugAssistItem::OnCreate() {
    const auto [kept, isFirst] = dictBug.try_emplace(Object().name, Object());
    if (isFirst) {
        // Detached first, so that it does not go with its parent.
        Object().SetParent(nullptr);
        Object().KeepAcrossScenes();
        SetEnabled(false);
    } else if (kept->second != &Object()) {
        Object().Destroy();
    }
}

void NoxCheckInstances::OnStart() {
    for (SceneObject* listed : lstToCheck) {
        if (!listed || listed->IsActive())
            continue;
        // The count is shared whatever the lists hold, so a second component destroys its own
        // inactive objects too.
        if (executionCount == 0)
            listed->SetActive(true);
        else
            listed->Destroy();
    }
    ++executionCount;
}

} // namespace Velmora
