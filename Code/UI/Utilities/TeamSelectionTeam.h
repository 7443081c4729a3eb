#pragma once

#include "Code/Database/TeamEntry.h"
#include "Platform/Scene/Component.h"

namespace Velmora {
class Image;
class Text;
} // namespace Velmora

namespace Velmora::UI {
class Selector;
}

namespace Velmora::UI::Utilities {

class ImageFiller;

/// Steps through the teams of the database, starting at a random one.
class TeamSelectionTeam : public Component {
public:
    Ref<Selector> selector;
    Ref<Text> teamNameText;
    Ref<Text> overallText;
    Ref<Image> teamLogoImage;
    Ref<ImageFiller> overallFiller;
    /// Setting it directly changes nothing on screen.
    std::shared_ptr<TeamEntry> SelectedTeam;

    void SetTeam(int teamIndex);
    void SetTeam(std::shared_ptr<TeamEntry> team);

private:
    void OnCreate() override;
};

} // namespace Velmora::UI::Utilities
