package candy.bridgetest;

/** The host activity: its set-up hands the VM to the native side. */
public class RecordingActivity {
  public native void nativeInit();

  public void onCreate() {
    nativeInit();
  }
}
