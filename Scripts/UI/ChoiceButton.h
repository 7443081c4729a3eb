#pragma once

#include "Platform/Widgets/Image.h"

namespace Velmora {

/// One of a set of sibling buttons, of which the last one clicked is framed.
class ChoiceButton : public Component {
public:
    Ref<SceneObject> selectedFrame;
    /// Dimmed while another is chosen; a button may have none.
    Ref<Image> myImage;

    void onClick();
    /// Clicks it and gives it the focus, as a picker does with the stored choice when it opens.
    void Preselect();

private:
    virtual void OnChosen() = 0;
};

} // namespace Velmora
