/*
 * Connects a run to the engine's HTTP client, files, settings, random numbers and Java. The folder
 * helpers return "" when a path can't be worked out, and the prepare functions return "" for
 * success or the reason for failure. Storage and a named resources folder can stop a run; a
 * missing default resources folder, jar or VM is only logged.
 */
#include "engine/host/HostServices.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/EmbeddedJvm.h"
#include "engine/network/HttpClient.h"
#include "engine/storage/Settings.h"

namespace engine::host {

void pollHttp() {
  auto& client = network::HttpClient::instance();
  // Frames with no request pending skip the poll.
  if (client.pendingCount() > 0) client.poll();
}

void shutdownHttp() { network::HttpClient::instance().shutdown(); }

std::string defaultStorageFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The base-directory rules say a relative value is to be ignored.
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/candy";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/candy";
  return std::string();
}

std::string executableFolder() {
  // readlink() returns a length and writes no terminating zero, so the buffer is cut to that
  // length. "/opt/candy/game" then gives "/opt/candy".
  std::string buffer(4096, '\0');
  ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return std::string();
  buffer.resize(static_cast<size_t>(length));
  size_t slash = buffer.rfind('/');
  return slash == std::string::npos ? std::string() : buffer.substr(0, slash);
}

std::string defaultResourcesFolder() {
  std::string folder = executableFolder();
  return folder.empty() ? std::string() : folder + "/Resources";
}

std::string prepareStorage(const std::string& storage) {
  if (storage.empty()) return "no storage folder: set --storage, XDG_DATA_HOME or HOME";
  FileUtils& fs = files();
  // Must come first: the shared folder and the settings store below are both placed by
  // writablePath(), which is read back instead of reusing `storage`.
  if (!fs.setWritablePath(storage)) return "cannot create the storage folder " + storage;
  if (!fs.makeDirs(fs.writablePath() + "shared")) return "cannot create " + fs.writablePath() + "shared/";
  Settings::resetForTests(fs.writablePath());
  return std::string();
}

std::string prepareResources(const std::string& resources, bool mustExist) {
  FileUtils& fs = files();
  // Only a folder the user named is an error when missing. The default one gets a warning and is
  // still set as the root.
  if (mustExist && !fs.dirExists(resources)) return "the resources folder " + resources + " is not a folder";
  if (!resources.empty() && !fs.dirExists(resources))
    logAt(LogLevel::Warn, "resources folder %s is missing", resources.c_str());
  fs.setResourceRoot(resources);
  return std::string();
}

void seedForRun(std::optional<unsigned> seed) {
  if (seed) {
    setFixedSeed(*seed);
  } else {
    // Drops a seed fixed earlier in the same process, so that the time decides.
    clearFixedSeed();
    seedRandom(static_cast<unsigned>(std::time(nullptr)));
  }
}

namespace {
JavaSetup& javaSetupSlot() {
  static JavaSetup setup;
  return setup;
}
}  // namespace

void setJavaSetup(JavaSetup setup) { javaSetupSlot() = std::move(setup); }

std::string desktopJarPath() {
  std::string folder = executableFolder();
  return folder.empty() ? std::string() : folder + "/java/desktop.jar";
}

// The VM is started even when the jar is absent, just with nothing added to the class path.
std::unique_ptr<jni::EmbeddedJvm> startJava() {
  jni::JvmOptions options;
  std::string jar = desktopJarPath();
  if (!jar.empty() && files().exists(jar)) {
    options.classPath.push_back(jar);
  } else {
    logAt(LogLevel::Warn, "desktop Java side not found at %s", jar.c_str());
  }
  jni::JvmStartResult started = jni::EmbeddedJvm::start(options);
  if (!started.jvm) {
    logAt(LogLevel::Warn, "running without Java: %s", jni::toString(started.status));
    return nullptr;
  }
  // Runs while `started` still owns the VM, so the setup is done before the caller receives it.
  if (const JavaSetup& setup = javaSetupSlot()) setup(*started.jvm);
  // The move is required: `jvm` is a member of a local, not a local itself, so it would not be
  // moved implicitly.
  return std::move(started.jvm);
}

}  // namespace engine::host
