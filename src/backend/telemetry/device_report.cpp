/*
 * Gathers facts about the device and the program into one JSON object, filled once in the
 * constructor and not changed afterwards. The same object serves both outputs: Info() gives it
 * whole to the device report request, and GenerateReport() prints it as text for the log, so a
 * fact added to the list reaches both.
 */
#include "backend/telemetry/device_report.h"

#include <fmt/core.h>

#include "backend/json/json_text.h"

namespace backend {

ZubenoDataGatherer::ZubenoDataGatherer(const engine::SystemInfo& system,
                                       const std::string& deviceId)
    : info_{
          {"ProductName", system.productName},
          {"ProductBundle", system.packageId},
          {"Version", system.version},
          {"Company", system.company},
          {"Platform", system.platform},
          {"GraphicsMultiThreaded", system.isGraphicsMultiThreaded},
          {"GraphicsType", system.graphicsApi},
          {"DataPath", system.programFolder},
          {"PersistentDataPath", system.dataFolder},
          {"StreamingAssetsPath", system.assetFolder},
          {"TargetFrameRate", system.targetFrameRate},
          {"QentzVersion", system.engineVersion},
          {"RunInBackground", false},
          {"DeviceModel", system.deviceModel},
          {"DeviceType", system.deviceType},
          {"DeviceUniqueId", deviceId},
          {"OperatingSystem", system.operatingSystem},
          {"GraphicsDeviceId", system.graphicsDeviceId},
          {"GraphicsDeviceName", system.graphicsDeviceName},
          {"GraphicsMemorySize", system.graphicsMemoryMegabytes},
          {"GraphicsShaderLevel", system.graphicsShaderLevel},
          {"SystemMemorySize", system.memoryMegabytes},
          {"ProcessorCount", system.processorCount},
          {"ProcessorFrequency", system.processorMegahertz},
          {"ProcessorType", system.processorType},
          {"SupportsAccelerometer", system.hasAccelerometer},
          {"SupportsGyroscope", system.hasGyroscope},
          {"SupportsLocationService", system.hasLocationService},
      } {}

// The text starts with a header line, and the facts follow in the order in which JsonObject
// iterates. Masking is left to the receiver: ZubenoLogger masks the text in its constructor, which
// works because ZubenoClient registers the device id as a secret before a logger can be made.
std::string ZubenoDataGatherer::GenerateReport() const {
  std::string report = "Logging System Info: ========================================\n";
  for (const auto& [name, value] : info_) {
    report += fmt::format("System Info - {}: {}\n", name, ToDisplayText(value));
  }
  return report;
}

}  // namespace backend
