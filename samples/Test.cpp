/*
 * Writes nine device facts to the log when the component starts, one line each.
 */
#include "samples/Test.h"

#include "engine/Device.h"
#include "engine/Log.h"

namespace RovaSamples {

void Test::Start() {
    using engine::Device;
    using engine::Log;
    Log::Info("deviceName: " + Device::Name());
    Log::Info("deviceModel: " + Device::Model());
    Log::Info("deviceType: " + Device::DeviceType());
    Log::Info("deviceUniqueIdentifier: " + Device::UniqueId());
    Log::Info("operatingSystem: " + Device::PlatformName());
    Log::Info("operatingSystemFamily: " + Device::OperatingSystemFamily());
    Log::Info("processorType: " + Device::ProcessorType());
    // The numbers go through to_string because adding an integer to a string literal would move
    // the pointer instead of appending digits.
    Log::Info("processorCount: " + std::to_string(Device::ProcessorCount()));
    Log::Info("systemMemorySize: " + std::to_string(Device::SystemMemoryMB()));
}

}  // namespace RovaSamples
