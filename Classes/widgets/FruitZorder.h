#pragma once

// Stacking order of a cuttable food's pieces.
enum FruitZorder {
  kLaterPiecesOnTop = 0,    // the last piece lies on top
  kEarlierPiecesOnTop = 1,  // the first piece lies on top (the default)
};
