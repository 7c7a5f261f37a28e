#pragma once

#include <string>

namespace engine {

/// Facts about the application and the device. What a platform cannot tell stays empty or 0.
struct SystemInfo {
  std::string productName;
  std::string packageId;
  std::string version;
  std::string company;
  std::string engineVersion;
  int targetFrameRate = 0;

  std::string programFolder;
  std::string dataFolder;
  std::string assetFolder;

  /// "Android", "iOS", "Linux", "Windows".
  std::string platform;
  std::string operatingSystem;
  std::string deviceModel;
  /// "Handheld" or "Desktop".
  std::string deviceType;

  std::string graphicsApi;
  std::string graphicsDeviceName;
  int graphicsDeviceId = 0;
  int graphicsMemoryMegabytes = 0;
  int graphicsShaderLevel = 0;
  bool isGraphicsMultiThreaded = false;

  std::string processorType;
  int processorCount = 0;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;

  bool hasAccelerometer = false;
  bool hasGyroscope = false;
  bool hasLocationService = false;
};

}  // namespace engine
