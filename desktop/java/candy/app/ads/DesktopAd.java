package candy.app.ads;

import java.util.ArrayList;
import java.util.List;

/** No ad service runs on the desktop: an ad never loads or shows; calls are only recorded. */
abstract class DesktopAd {
  private static final List<String> calls = new ArrayList<>();
  private final String name;

  DesktopAd(String name) {
    this.name = name;
  }

  /** The calls since the last take, one a line, as "banner.remove()". */
  public static synchronized String takeCalls() {
    String joined = String.join("\n", calls);
    calls.clear();
    return joined;
  }

  protected void record(String call) {
    synchronized (DesktopAd.class) {
      calls.add(name + "." + call);
    }
  }

  public void preload() {
    record("preload()");
  }

  public void setAutoShow(boolean autoShow) {
    record("setAutoShow(" + autoShow + ")");
  }

  public boolean isAutoShow() {
    record("isAutoShow()");
    return false;
  }

  public void setDebugMode(boolean debug) {
    record("setDebugMode(" + debug + ")");
  }
}
