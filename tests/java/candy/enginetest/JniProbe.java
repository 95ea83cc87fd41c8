package candy.enginetest;

import java.util.ArrayList;
import java.util.List;

/** Answers the engine's JNI tests: one method per kind of call, plus natives calling back into C++. */
public class JniProbe {
  private int touches;

  public void touch() {
    touches++;
  }

  public int touchCount() {
    return touches;
  }

  public boolean yes() {
    return true;
  }

  public boolean no() {
    return false;
  }

  public float half() {
    return 0.5f;
  }

  public String greeting() {
    return "hello";
  }

  public String nothing() {
    return null;
  }

  public void fail() {
    throw new IllegalStateException("probe failure");
  }

  public boolean failBoolean() {
    throw new IllegalStateException("boolean failure");
  }

  public float failFloat() {
    throw new IllegalStateException("float failure");
  }

  public String failObject() {
    throw new IllegalStateException("object failure");
  }

  public static String staticGreeting() {
    return "static hello";
  }

  public static String echo(String text) {
    return text;
  }

  /** The code points of `text` in hex, space-separated: checks what C++ sent, independently of the way back. */
  public static String codePoints(String text) {
    if (text == null) {
      return "null";
    }
    List<String> parts = new ArrayList<>();
    text.codePoints().forEach(cp -> parts.add(Integer.toHexString(cp)));
    return String.join(" ", parts);
  }

  /** Text built from code points, so the way back to C++ is checked on its own. */
  public static String fromCodePoints(int first, int second) {
    return new String(new int[] {first, second}, 0, 2);
  }

  public static String currentThreadName() {
    return Thread.currentThread().getName();
  }

  public static int liveThreadsNamed(String name) {
    int count = 0;
    for (Thread thread : Thread.getAllStackTraces().keySet()) {
      if (thread.getName().equals(name)) {
        count++;
      }
    }
    return count;
  }

  public static native int nativeAdd(int a, int b);

  public static native void nativeReceive(String text);

  public static int addThroughNative(int a, int b) {
    return nativeAdd(a, b);
  }

  public static void sendThroughNative(String text) {
    nativeReceive(text);
  }
}
