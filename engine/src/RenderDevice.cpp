/*
 * Keeps live devices in a map by serial number. Serials count up and aren't reused, so the serial
 * of a destroyed device finds null, even if a new device has its address.
 */
#include "eng/RenderDevice.h"

#include <unordered_map>

namespace eng {
namespace {
uint64_t lastSerial = 0;
std::unordered_map<uint64_t, RenderDevice*>& liveDevices() {
    static std::unordered_map<uint64_t, RenderDevice*> devices;
    return devices;
}
}  // namespace

RenderDevice::RenderDevice() : serial_(++lastSerial) { liveDevices()[serial_] = this; }

RenderDevice::~RenderDevice() { liveDevices().erase(serial_); }

RenderDevice* RenderDevice::findBySerial(uint64_t serial) {
    auto it = liveDevices().find(serial);
    return it == liveDevices().end() ? nullptr : it->second;
}

}  // namespace eng
