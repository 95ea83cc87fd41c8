package candy.app.ads;

public class BannerAds extends DesktopAd {
  public BannerAds() {
    super("banner");
    nativeInit();
  }

  public native void nativeInit();

  public native void nativeOnBannerLoaded();

  public native void nativeOnBannerFailed(String error);

  public native void nativeOnBannerClicked();

  public native void nativeOnBannerCollapsed();

  public native void nativeOnBannerExpanded();

  public void show() {
    record("show()");
  }

  public void setVisible(boolean visible) {
    record("setVisible(" + visible + ")");
  }

  public void remove() {
    record("remove()");
  }

  public void setLayout(int layout) {
    record("setLayout(" + layout + ")");
  }
}
