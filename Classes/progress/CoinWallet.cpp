/*
 * Reads and writes one settings integer, with a missing key counting as zero coins.
 */
#include "progress/CoinWallet.h"

#include "engine/storage/Settings.h"

int CoinWallet::balance() { return engine::Settings::instance().getInt(kKey, 0); }

void CoinWallet::store(int coins) {
  engine::Settings& settings = engine::Settings::instance();
  settings.setInt(kKey, coins);
  settings.flush();
}
