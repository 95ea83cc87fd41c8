#pragma once

#include <string>

#include "../progress/GameFixture.h"
#include "making/FlavourCatalogue.h"
#include "making/MakeBatterScene.h"
#include "shell/SceneManager.h"
#include "widgets/FruitSprite.h"
#include "widgets/SalaSprite.h"
#include "widgets/KnifeSprite.h"

// The dough step entered as the cooking step enters it, with a flavour chosen as the flavour
// choice chooses it, and helpers that play its stages through.
class BatterFixture : public GameFixture {
 protected:
  void enterWithFlavour(int flavour) {
    g_waste_index = flavour;
    g_vChooseTaste = ingredientsOf(flavour);
    SingleTon<SceneManager>::getInstance()->enterMakeBatterScene();
    host->frames(1);
    screen = findScreen();
  }
  static MakeBatterScene* findScreen() {
    for (engine::Node* child : runningScene()->children())
      if (auto* layer = dynamic_cast<MakeBatterScene*>(child)) return layer;
    return nullptr;
  }
  // The opening slide is over and the screen takes touches.
  void settle() { host->wait(1.6); }
  engine::Vec2 doughCentre() const { return centreOf(screen->getDough()); }
  // Counting moves, alternating right and left, on a point the screen takes.
  void rub(engine::Vec2 at, int moves, float dx = 20) { host->rub(at.x, at.y, dx, 0, moves); }
  void rollTheDough() {
    rub(doughCentre(), 121);
    host->wait(1.7);  // the 1.5 s delay, then the knife slides to the first cut
  }
  // Drags the bound knife along its cut, past its cutting point.
  void strokeKnife() {
    KnifeSprite* knife = screen->getKnife();
    const engine::Vec2 from = knife->toWorld(knife->anchorInPoints());
    const engine::Vec2 to = from + (knife->getEndVec() - knife->position());
    host->drag(from.x, from.y, to.x, to.y, 0.3, 12);
    host->wait(0.2);
  }
  void cutTheDough() {
    for (int i = 0; i < 4; ++i) strokeKnife();
    host->wait(1.7);  // glass in, pieces out and spread
  }
  // Drags the waiting piece onto the board zone.
  void putPieceOnBoard(ToolSprite* piece) {
    const engine::Vec2 from = centreOf(piece);
    const engine::Rect zone = screen->boardZone();
    const engine::Vec2 to(zone.midX() + piece->contentSize().width / 2,
                          zone.midY() + piece->contentSize().height / 2);
    host->drag(from.x, from.y, to.x, to.y, 0.4, 12);
    host->wait(0.1);
  }
  engine::Vec2 boardCentre() const {
    const engine::Rect zone = screen->boardZone();
    return engine::Vec2(zone.midX(), zone.midY());
  }
  void rollBall() { rub(boardCentre(), 30); }
  // One piece onto the board, rolled, flown and landed.
  void makeBall(ToolSprite* piece) {
    putPieceOnBoard(piece);
    rollBall();
    host->wait(1.3);
  }

  MakeBatterScene* screen = nullptr;
};
