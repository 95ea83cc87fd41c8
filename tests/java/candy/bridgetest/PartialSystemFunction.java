package candy.bridgetest;

/** A services object from an older Java side: it lacks showMoreGame and refreshDCIM. */
public class PartialSystemFunction {
  public void sendMailByIntent(String subject, String body) {
    CallLog.record("sendMailByIntent", subject, body);
  }

  public void popAlertDialog(String text) {
    CallLog.record("popAlertDialog", text);
  }

  public void makeToast(String text) {
    CallLog.record("makeToast", text);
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
    return "/partial";
  }

  public boolean checkNetworkAvailable() {
    return false;
  }

  public boolean isTabletAvailable() {
    return false;
  }

  public float densityScale() {
    return 2.0f;
  }

  public void newsBlast() {
    CallLog.record("newsBlast");
  }

  public void endSession() {
    CallLog.record("endSession");
  }
}
