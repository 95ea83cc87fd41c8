package candy.app.ads;

public class CrosspromoAds extends DesktopAd {
  public CrosspromoAds() {
    super("crosspromo");
    nativeInit();
  }

  public native void nativeInit();

  public native void nativeOnCrosspromoLoaded();

  public native void nativeOnCrosspromoFailed(String error);

  public native void nativeOnCrosspromoClicked();

  public native void nativeOnCrosspromoCollapsed();

  public native void nativeOnCrosspromoExpanded();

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
