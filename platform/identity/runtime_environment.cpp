/*
 * Reads and writes the device and locale part of the context. Each reader starts from a
 * default-constructed value and replaces what the reply supplies, so a partial reply gives a fully
 * filled result. RuntimeEnvironmentDTO only finds the two nested objects and leaves their members
 * to the other two types.
 */
#include "platform/identity/runtime_environment.h"

#include "platform/identity/context_json.h"

namespace nuvra {

using namespace contextjson;

DeviceIdentityDTO DeviceIdentityDTO::fromJson(const Json& json) {
    DeviceIdentityDTO device;
    device.deviceId = text(json, "device_id", device.deviceId);
    device.platformOs = text(json, "platform_os", device.platformOs);
    device.browserSignature = text(json, "browser_signature", device.browserSignature);
    device.networkSignature = text(json, "network_signature", device.networkSignature);
    device.secureKey = text(json, "secure_key");
    // A list in the reply replaces the default instead of extending it: ["CAM"] does not keep
    // DISPLAY.
    if (const Json* capabilities = strictList(json, "capabilities")) device.capabilities = textList(*capabilities);
    device.isTrusted = strictBool(json, "is_trusted").value_or(true);
    return device;
}

// Defaults are written like received values, so a placeholder id goes out as ordinary text and
// reads back unchanged.
Json DeviceIdentityDTO::toJson() const {
    return Json{{"device_id", toStdString(deviceId)},
                {"platform_os", toStdString(platformOs)},
                {"browser_signature", toStdString(browserSignature)},
                {"network_signature", toStdString(networkSignature)},
                {"secure_key", toStdString(secureKey)},
                {"capabilities", textListJson(capabilities)},
                {"is_trusted", isTrusted}};
}

LocaleDTO LocaleDTO::fromJson(const Json& json) {
    LocaleDTO locale;
    // Members fall back one by one: {"language":"en"} still gets Asia/Riyadh and RTL, since the
    // direction is not derived from the language.
    locale.language = text(json, "language", locale.language);
    locale.timezone = text(json, "timezone", locale.timezone);
    locale.textDirection = text(json, "text_direction", locale.textDirection);
    return locale;
}

Json LocaleDTO::toJson() const {
    return Json{
        {"language", toStdString(language)}, {"timezone", toStdString(timezone)}, {"text_direction", toStdString(textDirection)}};
}

RuntimeEnvironmentDTO RuntimeEnvironmentDTO::fromJson(const Json& json) {
    RuntimeEnvironmentDTO environment;
    const Json* device = strictObject(json, "device");
    // A missing object is read as an empty one, so the defaults come from a single code path; one
    // of the wrong kind throws in strictObject.
    environment.device = DeviceIdentityDTO::fromJson(device ? *device : Json::object());
    const Json* locale = strictObject(json, "locale");
    environment.locale = LocaleDTO::fromJson(locale ? *locale : Json::object());
    return environment;
}

Json RuntimeEnvironmentDTO::toJson() const { return Json{{"device", device.toJson()}, {"locale", locale.toJson()}}; }

}  // namespace nuvra
