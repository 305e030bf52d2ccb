/*
 * Reads a sign-in session from JSON, with each text field's initial value as its fallback.
 */
#include "modules/person/infrastructure/platform_device_dto.h"

#include "modules/person/infrastructure/json_fields.h"

namespace nuvra {

PlatformDeviceDTO PlatformDeviceDTO::fromJson(const Json& json) {
    PlatformDeviceDTO device;
    device.id = readText(json, "id");
    device.deviceName = readText(json, "device_name", device.deviceName);
    device.deviceType = readText(json, "device_type", device.deviceType);
    device.platform = readText(json, "platform_os", device.platform);
    // Only a JSON true counts; the type is checked before the value is taken, so "true" or 1 gives
    // false.
    const Json* trusted = findMember(json, "is_trusted");
    device.trusted = trusted && trusted->is_boolean() && trusted->get<bool>();
    device.lastSeen = person::firstText(json, {"last_seen"});
    return device;
}

// Ignores case and matches anywhere in the text, so "mobile_app" counts too.
bool PlatformDeviceDTO::isMobile() const { return deviceType.toUpper().contains(QLatin1String("MOBILE")); }

}  // namespace nuvra
