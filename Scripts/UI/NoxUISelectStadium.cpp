/*
 * Steps through the stadiums in a ring and stores each choice at once, so that OnStart can bring
 * it back. Every path goes through selectStadium, which keeps the index, the settings and the
 * picture in step.
 */
#include "Scripts/UI/NoxUISelectStadium.h"

#include "Platform/Services/StoredSettings.h"
#include "Scripts/UI/ClickSounds.h"

namespace Velmora {
namespace {

constexpr float BackwardPitch = 0.8F;

} // namespace

void NoxUISelectStadium::OnStart() {
    selectStadium(StoredSettings::GetIndex("STADIUM_SELECTED_INDEX", Count()));
}

void NoxUISelectStadium::selectStadium(int index) {
    indexSelected = index;
    const NoxUISelectStadiumConfig& stadium = lstStadiums.at(index);
    StoredSettings::SetInt("STADIUM_SELECTED_INDEX", index);
    StoredSettings::SetInt("STADIUM_SELECTED_CODE", ToInt(stadium.sceneStadium));
    imageStadium->sprite = stadium.stadiumSprite;
    Nox_STATICS::updateLocalization(textStadiumName, stadium.stadiumNameKey);
}

void NoxUISelectStadium::previous() {
    // Count is added first to avoid a negative remainder: of 4 stadiums, index 0 leads to 3.
    selectStadium((indexSelected + Count() - 1) % Count());
    PlaySimpleClick(1, BackwardPitch);
}

void NoxUISelectStadium::next() {
    selectStadium((indexSelected + 1) % Count());
    PlaySimpleClick(1);
}

} // namespace Velmora
