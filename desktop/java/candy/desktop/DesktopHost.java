package candy.desktop;

import candy.app.CandyActivity;
import candy.app.ZellSystemFunction;
import candy.app.ads.BannerAds;
import candy.app.ads.CrosspromoAds;
import candy.app.ads.InterstitialAds;
import candy.app.ads.RectAds;
import candy.app.ads.RewardedAds;

/** Starts the desktop's Java side as a phone's app would start: activity, services, ads. */
public final class DesktopHost {
  private static CandyActivity activity;
  private static ZellSystemFunction services;
  private static Object[] ads;

  private DesktopHost() {}

  /** Into the engine's log. */
  public static native void nativeLog(String line);

  /** The host's storage folder, with a trailing '/'. */
  public static native String nativeStorageFolder();

  public static void start() {
    activity = new CandyActivity();
    activity.onCreate();
    services = new ZellSystemFunction();
    services.onCreate();
    ads = new Object[] {new BannerAds(), new RectAds(), new InterstitialAds(), new CrosspromoAds(), new RewardedAds()};
  }

  public static void log(String line) {
    nativeLog("desktop: " + line);
  }
}
