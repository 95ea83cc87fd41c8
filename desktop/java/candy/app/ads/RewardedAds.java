package candy.app.ads;

public class RewardedAds extends DesktopAd {
  public RewardedAds() {
    super("rewarded");
    nativeInit();
  }

  public native void nativeInit();

  public native void nativeOnRewardedLoaded();

  public native void nativeOnRewardedFailed(String error);

  public native void nativeOnRewardedClicked();

  public native void nativeOnRewardedCollapsed();

  public native void nativeOnRewardedExpanded();

  public native void nativeOnRewarded(String item, int amount, boolean isSkipped);

  /** Nothing to show on the desktop. */
  public boolean show() {
    record("show()");
    return false;
  }

  public boolean isPreloaded() {
    record("isPreloaded()");
    return false;
  }
}
