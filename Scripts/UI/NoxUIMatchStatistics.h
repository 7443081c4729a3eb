#pragma once

#include <array>
#include <string>

#include "Platform/Scene/Component.h"

namespace Velmora {

class Image;
class Text;

/// One row of figures.
struct NoxUIStatisticItem {
    /// Home, then away.
    std::array<Ref<Text>, 2> side;
    /// Each side's share of the row's total, as a bar; may be empty.
    std::array<Ref<Image>, 2> share;
    Ref<Text> middle;
};

/// The block of figures on the pause, half-time and full-time screens.
class NoxUIMatchStatistics : public Component {
public:
    NoxUIStatisticItem stPossession;
    NoxUIStatisticItem stAttempts;
    NoxUIStatisticItem stAttemptsOnTarget;
    NoxUIStatisticItem stPasses;
    NoxUIStatisticItem stAccuratePasses;
    NoxUIStatisticItem stPassingPercentage;
    NoxUIStatisticItem stBallWinning;
    NoxUIStatisticItem stRunningDistance;
    NoxUIStatisticItem stCorners;

    void updateStatistics();
    /// "999 m" or "12.35 km".
    static std::string getDistance(float metres);

private:
    void OnStart() override { updateStatistics(); }
};

} // namespace Velmora
