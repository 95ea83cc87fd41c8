package candy.bridgetest;

public class CrosspromoAdDouble extends AdDouble {
  public CrosspromoAdDouble() {
    super("crosspromo");
  }

  public native void nativeInit();

  public native void nativeOnCrosspromoLoaded();

  public native void nativeOnCrosspromoFailed(String error);

  public native void nativeOnCrosspromoClicked();

  public native void nativeOnCrosspromoCollapsed();

  public native void nativeOnCrosspromoExpanded();

  public boolean show() {
    record("show");
    return showAnswer;
  }

  public boolean isPreloaded() {
    record("isPreloaded");
    return true;
  }
}
