/*
 * Gives tests a footballer's model on the headless platform, ready to be dressed, animated and
 * measured.
 */
#pragma once

#include "Content/Footballer/FootballerModel.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Backends/Headless/HeadlessPlatform.h"
#include "Tests/Support/RuntimeFixture.h"

namespace Velmora::Testing {

/// Footballers' models without their bodies' logic.
class FootballerFixture : public RuntimeFixture {
protected:
    FootballerFixture() {
        InstallHeadlessPlatform(runtime);
        Content::RegisterFootballer();
    }

    // The model is made inside the build callback and carried out through the optional, so Build
    // has to run the callback before it returns.
    static Content::FootballerModel SpawnModel() {
        std::optional<Content::FootballerModel> model;
        SceneObject::Build("Body", nullptr,
                           [&](SceneObject& body) { model.emplace(Content::AddFootballerModel(body)); });
        return *model;
    }
};

} // namespace Velmora::Testing
