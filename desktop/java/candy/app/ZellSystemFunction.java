package candy.app;

import candy.desktop.DesktopHost;
import java.util.ArrayList;
import java.util.List;

/**
 * The platform services on the desktop: there is no store, mail app or media index, so those
 * calls are logged; shared storage is the host's storage folder's shared/ folder. Every call is
 * recorded with its arguments.
 */
public class ZellSystemFunction {
  private static final List<String> calls = new ArrayList<>();

  public native void nativeInit();

  public native void nativeDestroy();

  public void onCreate() {
    nativeInit();
  }

  public void onDestroy() {
    nativeDestroy();
  }

  /** The calls since the last take, one a line. */
  public static synchronized String takeCalls() {
    String joined = String.join("\n", calls);
    calls.clear();
    return joined;
  }

  private static synchronized void record(String call) {
    calls.add(call);
  }

  private static void logged(String call, String why) {
    record(call);
    DesktopHost.log(call + ": " + why);
  }

  public void sendMailByIntent(String subject, String body) {
    record("sendMailByIntent(" + subject + ", " + body + ")");
  }

  public void popAlertDialog(String text) {
    record("popAlertDialog(" + text + ")");
  }

  public void makeToast(String text) {
    record("makeToast(" + text + ")");
  }

  public void showMoreGame() {
    logged("showMoreGame()", "no store on the desktop");
  }

  public void go2MarketDetail(String packageName) {
    record("go2MarketDetail(" + packageName + ")");
  }

  public void rating() {
    logged("rating()", "no store on the desktop");
  }

  public void contactUs() {
    record("contactUs()");
  }

  public void sendEmailAndAssetPic(String subject, String body, String asset) {
    record("sendEmailAndAssetPic(" + subject + ", " + body + ", " + asset + ")");
  }

  public void sendEmailAndFilePic(String subject, String body, String file) {
    record("sendEmailAndFilePic(" + subject + ", " + body + ", " + file + ")");
  }

  public String getSdCardPath() {
    record("getSdCardPath()");
    String storage = DesktopHost.nativeStorageFolder();
    if (storage == null || storage.isEmpty()) return "";
    return storage.endsWith("/") ? storage + "shared" : storage + "/shared";
  }

  public boolean checkNetworkAvailable() {
    record("checkNetworkAvailable()");
    return false;
  }

  public boolean isTabletAvailable() {
    record("isTabletAvailable()");
    return false;
  }

  public float densityScale() {
    record("densityScale()");
    return 1.0f;
  }

  public void newsBlast() {
    logged("newsBlast()", "no news message on the desktop");
  }

  public void endSession() {
    logged("endSession()", "analytics session ended");
  }

  public void refreshDCIM(String path) {
    logged("refreshDCIM(" + path + ")", "no media index on the desktop");
  }

  /** The more-games service's URL: there is none on the desktop. */
  public static String getMoreGameUrl() {
    logged("getMoreGameUrl()", "no more-games service on the desktop");
    return "";
  }
}
