package candy.bridgetest;

/** The services object of the game's bridge, answering with set values and recording each call. */
public class RecordingSystemFunction {
  public static String sdCardPath = "/storage/shared";
  public static boolean networkAvailable = false;
  public static boolean tablet = false;
  public static float density = 1.5f;

  public native void nativeInit();

  public native void nativeDestroy();

  public void sendMailByIntent(String subject, String body) {
    CallLog.record("sendMailByIntent", subject, body);
  }

  public void popAlertDialog(String text) {
    CallLog.record("popAlertDialog", text);
  }

  public void makeToast(String text) {
    CallLog.record("makeToast", text);
  }

  public void showMoreGame() {
    CallLog.record("showMoreGame");
  }

  public void go2MarketDetail(String packageName) {
    CallLog.record("go2MarketDetail", packageName);
  }

  public void rating() {
    CallLog.record("rating");
  }

  public void contactUs() {
    CallLog.record("contactUs");
  }

  public void sendEmailAndAssetPic(String subject, String body, String asset) {
    CallLog.record("sendEmailAndAssetPic", subject, body, asset);
  }

  public void sendEmailAndFilePic(String subject, String body, String file) {
    CallLog.record("sendEmailAndFilePic", subject, body, file);
  }

  public String getSdCardPath() {
    CallLog.record("getSdCardPath");
    return sdCardPath;
  }

  public boolean checkNetworkAvailable() {
    CallLog.record("checkNetworkAvailable");
    return networkAvailable;
  }

  public boolean isTabletAvailable() {
    CallLog.record("isTabletAvailable");
    return tablet;
  }

  public float densityScale() {
    CallLog.record("densityScale");
    return density;
  }

  public void newsBlast() {
    CallLog.record("newsBlast");
  }

  public void endSession() {
    CallLog.record("endSession");
  }

  public void refreshDCIM(String path) {
    CallLog.record("refreshDCIM", path);
  }
}
