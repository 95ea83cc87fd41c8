package candy.bridgetest;

public class InterstitialAdDouble extends AdDouble {
  public InterstitialAdDouble() {
    super("interstitial");
  }

  public native void nativeInit();

  public native void nativeOnInterstitialLoaded();

  public native void nativeOnInterstitialFailed(String error);

  public native void nativeOnInterstitialClicked();

  public native void nativeOnInterstitialCollapsed();

  public native void nativeOnInterstitialExpanded();

  public boolean show() {
    record("show");
    return showAnswer;
  }

  public boolean isPreloaded() {
    record("isPreloaded");
    return true;
  }
}
