#include "platform/network/platform_api_config.h"

#include "core/config/nuvra_app_config.h"

namespace nuvra {

QString PlatformApiConfig::baseUrl() const { return configuredBaseUrl ? *configuredBaseUrl : NuvraAppConfig::apiBaseUrl(); }

}  // namespace nuvra
