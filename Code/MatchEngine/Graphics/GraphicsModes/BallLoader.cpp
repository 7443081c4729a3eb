/*
 * Instantiates a chosen or random ball model under a holder and remembers its type and instance,
 * which UnloadBall needs to release it.
 */
#include "Code/MatchEngine/Graphics/GraphicsModes/BallLoader.h"

#include "Code/MatchEngine/Ball/Ball.h"
#include "Platform/Core/Random.h"

namespace Velmora::MatchEngine::Graphics::GraphicsModes {

Task<> BallLoader::LoadBall(int ballType, Ref<SceneObject> holder) {
    activeBallType = ballType;
    activeBall = co_await balls.Instantiate(ballType, holder).For(this);
}

Task<> BallLoader::LoadRandomBall() {
    const int ballType = Random::Range(0, static_cast<int>(balls.Entries.size()));
    return LoadBall(ballType, Balls::Ball::Current()->ballAssetPoint);
}

void BallLoader::UnloadBall() {
    // The ball may already be going away by other means, in which case it is not released here.
    if (activeBall && !activeBall->IsBeingDestroyed())
        balls.ReleaseInstantiated(activeBallType, activeBall);
}

} // namespace Velmora::MatchEngine::Graphics::GraphicsModes
