package candy.bridgetest;

/** What every ad double answers; each call is recorded under the ad's name. */
public abstract class AdDouble {
  public static boolean showAnswer = false;
  private final String name;

  protected AdDouble(String name) {
    this.name = name;
  }

  protected void record(String method, Object... args) {
    CallLog.record(name + "." + method, args);
  }

  public void preload() {
    record("preload");
  }

  public void setAutoShow(boolean autoShow) {
    record("setAutoShow", autoShow);
  }

  public boolean isAutoShow() {
    record("isAutoShow");
    return true;
  }

  public void setDebugMode(boolean debug) {
    record("setDebugMode", debug);
  }
}
