#pragma once

// The player's coins, the settings key "coinNum". Every change is flushed at once so that
// no coin is lost when the app dies.
class CoinWallet {
 public:
  static constexpr const char* kKey = "coinNum";

  static int balance();
  // Writes the new balance and flushes the settings store.
  static void store(int coins);
};
