package candy.app.ads;

public class InterstitialAds extends DesktopAd {
  public InterstitialAds() {
    super("interstitial");
    nativeInit();
  }

  public native void nativeInit();

  public native void nativeOnInterstitialLoaded();

  public native void nativeOnInterstitialFailed(String error);

  public native void nativeOnInterstitialClicked();

  public native void nativeOnInterstitialCollapsed();

  public native void nativeOnInterstitialExpanded();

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
