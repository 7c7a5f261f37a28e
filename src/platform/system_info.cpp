/*
 * Gathers facts about the build, the kernel, the processor and the graphics device into one engine
 * record, and looks through the network interfaces for a connection. The facts come from SDL,
 * `uname` and /proc/cpuinfo. A processor fact that is not found there stays empty or 0, while a
 * missing asset folder still throws.
 */
#include "platform/system_info.h"

#include <cstdlib>
#include <fstream>

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/storage/file_assets.h"

namespace platform {
namespace {

constexpr int kFramesPerSecond = 60;

/// What follows the colon in the first line of /proc/cpuinfo that begins with `key`.
std::string ProcessorFact(std::string_view key) {
  std::ifstream file("/proc/cpuinfo");
  for (std::string line; std::getline(file, line);) {
    // The key is only a prefix, as padding may stand before the colon: "cpu MHz : 2400.123" gives
    // "2400.123".
    const std::size_t colon = line.find(": ");
    if (line.starts_with(key) && colon != std::string::npos) return line.substr(colon + 2);
  }
  return {};
}

void ReadGraphics(engine::SystemInfo& system) {
  // OpenGL can be asked only through a context that is current on this thread; without one the
  // graphics fields keep their defaults.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext()) return;
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  system.graphicsApi = "OpenGL";
  if (name) system.graphicsDeviceName = reinterpret_cast<const char*>(name);
}

}  // namespace

engine::SystemInfo ReadSystemInfo(std::string dataFolder) {
  utsname kernel{};
  uname(&kernel);
  const std::string assetFolder = FileAssets::FindFolder();
  // The program folder is the asset folder without its last part: "/opt/game/assets" gives
  // "/opt/game". `atoi` stops at the decimal point, so "2400.123" gives 2400, and an empty text 0.
  engine::SystemInfo system{.productName = "Quendrix",
                            .packageId = "zubeno.game.tarvel.kesh",
                            .version = QUENDRIX_VERSION,
                            .company = "Zubeno",
                            .engineVersion = QUENDRIX_VERSION,
                            .targetFrameRate = kFramesPerSecond,
                            .programFolder = assetFolder.substr(0, assetFolder.rfind('/')),
                            .dataFolder = std::move(dataFolder),
                            .assetFolder = assetFolder,
                            .platform = SDL_GetPlatform(),
                            .operatingSystem = fmt::format("{} {}", kernel.sysname, kernel.release),
                            .deviceModel = fmt::format("PC ({})", kernel.machine),
                            .deviceType = "Desktop",
                            .processorType = ProcessorFact("model name"),
                            .processorCount = SDL_GetCPUCount(),
                            .processorMegahertz = std::atoi(ProcessorFact("cpu MHz").c_str()),
                            .memoryMegabytes = SDL_GetSystemRAM()};
  ReadGraphics(system);
  return system;
}

bool HasInternet() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isConnected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // Masking both flags and comparing with one demands an interface that is running and is not
    // the loopback, which would otherwise count as a connection on an offline machine.
    isConnected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return isConnected;
}

}  // namespace platform
