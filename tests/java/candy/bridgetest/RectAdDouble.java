package candy.bridgetest;

/** A rect ad whose Java side has no remove(). */
public class RectAdDouble extends AdDouble {
  public RectAdDouble() {
    super("rect");
  }

  public native void nativeInit();

  public native void nativeOnRectLoaded();

  public native void nativeOnRectFailed(String error);

  public native void nativeOnRectClicked();

  public native void nativeOnRectCollapsed();

  public native void nativeOnRectExpanded();

  public void show() {
    record("show");
  }

  public void setVisible(boolean visible) {
    record("setVisible", visible);
  }
}
