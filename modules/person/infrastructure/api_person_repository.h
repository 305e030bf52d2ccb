#pragma once

#include "modules/person/infrastructure/my_profile_dtos.h"
#include "platform/network/platform_api_client.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra {

// A change of the own profile: field keys to text values, sent in key order.
using ProfileChanges = std::vector<std::pair<QString, QString>>;

// The own profile over the back end. Every failure gives none: callers
// show one message per operation and cannot tell a refusal from a network
// failure.
class ApiPersonRepository {
public:
    explicit ApiPersonRepository(PlatformApiClient client = PlatformApiClient());

    QCoro::Task<std::optional<MyProfileProjectionDTO>> getMyProfile();
    QCoro::Task<std::optional<MyProfileProjectionDTO>> updateMyProfile(ProfileChanges changes);
    QCoro::Task<std::optional<MyProfileProjectionDTO>> uploadAvatar(QByteArray bytes, QString fileName);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
