package candy.bridgetest;

import java.util.ArrayList;
import java.util.List;

/** Every call the bridge doubles receive, in order, as "method(arg, ...)". */
public final class CallLog {
  private static final List<String> calls = new ArrayList<>();

  private CallLog() {}

  static synchronized void record(String method, Object... args) {
    StringBuilder line = new StringBuilder(method).append('(');
    for (int i = 0; i < args.length; i++) {
      if (i > 0) line.append(", ");
      line.append(args[i]);
    }
    calls.add(line.append(')').toString());
  }

  /** The calls since the last take, one a line, and forgets them. */
  public static synchronized String take() {
    String joined = String.join("\n", calls);
    calls.clear();
    return joined;
  }
}
