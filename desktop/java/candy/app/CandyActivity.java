package candy.app;

/** The host activity: its set-up hands the Java VM to the game. */
public class CandyActivity {
  public native void nativeInit();

  public void onCreate() {
    nativeInit();
  }
}
