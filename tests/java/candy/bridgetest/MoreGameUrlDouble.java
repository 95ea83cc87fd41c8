package candy.bridgetest;

/** Stands in for the host's helper class: answers the more-games URL a test sets. */
public final class MoreGameUrlDouble {
  public static String url = "";

  private MoreGameUrlDouble() {}

  public static String getMoreGameUrl() {
    CallLog.record("getMoreGameUrl");
    return url;
  }
}
