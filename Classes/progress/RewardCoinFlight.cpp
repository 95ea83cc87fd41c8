/*
 * Runs a coin's whole flight as one action sequence on the coin itself. The landed callback comes
 * 1.0 s after the delay and the faded one at 1.83 s; the coin is not removed here.
 */
#include "progress/RewardCoinFlight.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine;

const char* const kRewardCoinPicture = "tovi_studio/studio_ui/choose_flavor/coin.png";

void flyRewardCoin(Node* coin, float delay, Vec2 target, std::function<void()> landed,
                   std::function<void()> faded) {
  if (!coin) return;
  coin->runAction(Sequence::create(
      Delay::create(delay), JumpBy::create(0.5f, Vec2(0, 0), 150, 1),
      EaseSineIn::create(MoveTo::create(0.5f, target)), Call::create([coin, landed] {
        coin->setLocalZ(0);
        if (landed) landed();
      }),
      MoveTo::create(0.2f, target + Vec2(20, 20)), MoveTo::create(0.2f, target + Vec2(-20, 20)),
      MoveTo::create(0.2f, target), FadeOut::create(0.23f), Call::create([faded] {
        if (faded) faded();
      })));
}
