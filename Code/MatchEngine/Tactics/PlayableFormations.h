/*
 * Holds the TeamTactics of each formation in one shared asset, looked up by formation.
 */
#pragma once

#include "Code/Data/Formations.h"
#include "Code/MatchEngine/Tactics/TeamTactics.h"
#include "Code/Utilities/SerializableAssetCollection.h"
#include "Code/Utilities/SerializedSingletonScriptable.h"

namespace Velmora::MatchEngine::Tactics {

/// The tactics of every formation.
class PlayableFormations : public SerializedSingletonScriptable<PlayableFormations> {
public:
    // Shares its name with the key type, hence the Data:: qualifier.
    SerializableAssetCollection<Data::Formations, TeamTactics> Formations;
};

} // namespace Velmora::MatchEngine::Tactics
