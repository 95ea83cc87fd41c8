package candy.app.ads;

public class RectAds extends DesktopAd {
  public RectAds() {
    super("rect");
    nativeInit();
  }

  public native void nativeInit();

  public native void nativeOnRectLoaded();

  public native void nativeOnRectFailed(String error);

  public native void nativeOnRectClicked();

  public native void nativeOnRectCollapsed();

  public native void nativeOnRectExpanded();

  public void show() {
    record("show()");
  }

  public void setVisible(boolean visible) {
    record("setVisible(" + visible + ")");
  }

  public void remove() {
    record("remove()");
  }
}
