/*
 * Runs the three profile operations as typed client requests and decodes each answer into an
 * optional projection. Decoders may throw on a malformed answer; the catch in each method turns
 * that, like a transport error, into none.
 */
#include "modules/person/infrastructure/api_person_repository.h"

#include "modules/person/infrastructure/own_profile_endpoints.h"

namespace nuvra {

namespace {
// Null data gives none; anything else must read as a projection.
std::optional<MyProfileProjectionDTO> projectionOf(const Json& data) {
    // Checked before the object test, so null is a valid answer without a profile, while an array
    // or a text throws.
    if (data.is_null()) return std::nullopt;
    if (!data.is_object()) throw MalformedResponse("expected a JSON object");
    return MyProfileProjectionDTO::fromJson(data);
}

// Starts from an explicit object, so an empty change list is sent as {} and not as null. If a key
// occurs twice, the later value wins.
Json bodyOf(const ProfileChanges& changes) {
    Json body = Json::object();
    for (const auto& [key, value] : changes) body[toStdString(key)] = toStdString(value);
    return body;
}
}  // namespace

ApiPersonRepository::ApiPersonRepository(PlatformApiClient client) : client_(std::move(client)) {}

QCoro::Task<std::optional<MyProfileProjectionDTO>> ApiPersonRepository::getMyProfile() {
    try {
        auto requesting =
            client_.request<std::optional<MyProfileProjectionDTO>>(OwnProfileEndpoints::profile(), {}, projectionOf);
        auto response = co_await std::move(requesting);
        // The data is itself an optional, so an answer without a profile reaches the caller as
        // none, just like a failure.
        co_return std::move(response.data);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<MyProfileProjectionDTO>> ApiPersonRepository::updateMyProfile(ProfileChanges changes) {
    try {
        RequestArgs args;
        args.data = bodyOf(changes);
        auto requesting = client_.request<std::optional<MyProfileProjectionDTO>>(OwnProfileEndpoints::updateProfile(),
                                                                                 std::move(args), projectionOf);
        auto response = co_await std::move(requesting);
        co_return std::move(response.data);
    } catch (...) {
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<MyProfileProjectionDTO>> ApiPersonRepository::uploadAvatar(QByteArray bytes, QString fileName) {
    try {
        auto uploading = client_.uploadBytes<std::optional<MyProfileProjectionDTO>>(
            OwnProfileEndpoints::uploadAvatar(), std::move(bytes), QStringLiteral("file"), std::move(fileName), {},
            [](const Json& body) -> std::optional<MyProfileProjectionDTO> {
                if (!body.is_object()) return std::nullopt;
                return MyProfileProjectionDTO::fromJson(body);
            });
        auto response = co_await std::move(uploading);
        co_return std::move(response.data);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace nuvra
