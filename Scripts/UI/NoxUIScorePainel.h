#pragma once

#include "Platform/Scene/Component.h"

namespace Velmora {

class Image;
class Text;

/// Both teams and the score, with the home side on the left.
class NoxUIScorePainel : public Component {
public:
    /// The winner gets a star.
    bool finalScore = false;
    Ref<Image> flagLeft;
    Ref<Image> flagRight;
    Ref<Text> nameTeamLeft;
    Ref<Text> nameTeamRight;
    Ref<Text> scoreLeft;
    Ref<Text> scoreRight;
    Ref<Image> starLeft;
    Ref<Image> starRight;

    void updateScore();

private:
    void OnStart() override { updateScore(); }
};

} // namespace Velmora
