#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::jni {
class EmbeddedJvm;
}

namespace engine::host {

// --- HTTP: polled at the start of every frame, cancelled at the end of the run -------------
void pollHttp();
void shutdownHttp();

// --- folders -------------------------------------------------------------------------------
// $XDG_DATA_HOME/candy when that is an absolute path, else ~/.local/share/candy; "" when
// neither can be known.
std::string defaultStorageFolder();
// <folder of the running executable>/Resources.
std::string defaultResourcesFolder();
std::string executableFolder();

// Points the file utilities and the settings store at `storage` and creates it with its
// shared/ folder below. "" on success, else why not.
std::string prepareStorage(const std::string& storage);
// Sets the resource root; a folder named on the command line must exist ("" on success).
std::string prepareResources(const std::string& resources, bool mustExist);

// --seed fixes the seed for the run; without it the time seeds the generators.
void seedForRun(std::optional<unsigned> seed);

// --- Java ----------------------------------------------------------------------------------
// Runs once the VM is up (the game's native methods are registered here).
using JavaSetup = std::function<void(jni::EmbeddedJvm&)>;
void setJavaSetup(JavaSetup setup);

// Starts the embedded VM with the desktop jar; null (logged) when there is no JDK or it
// fails, and the run goes on without Java.
std::unique_ptr<jni::EmbeddedJvm> startJava();
// <folder of the executable>/java/desktop.jar.
std::string desktopJarPath();

}  // namespace engine::host
