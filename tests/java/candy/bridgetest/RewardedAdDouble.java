package candy.bridgetest;

public class RewardedAdDouble extends AdDouble {
  public RewardedAdDouble() {
    super("rewarded");
  }

  public native void nativeInit();

  public native void nativeOnRewardedLoaded();

  public native void nativeOnRewardedFailed(String error);

  public native void nativeOnRewardedClicked();

  public native void nativeOnRewardedCollapsed();

  public native void nativeOnRewardedExpanded();

  public native void nativeOnRewarded(String item, int amount, boolean isSkipped);

  public boolean show() {
    record("show");
    return showAnswer;
  }

  public boolean isPreloaded() {
    record("isPreloaded");
    return true;
  }
}
