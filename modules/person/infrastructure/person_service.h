/*
 * Passes the own-profile calls on to a person repository held by value, adding no checks, caching
 * or error handling of its own.
 */
#pragma once

#include "modules/person/infrastructure/api_person_repository.h"

namespace nuvra {

// The own-profile calls of the profile settings screen.
class PersonService {
public:
    explicit PersonService(ApiPersonRepository repository = ApiPersonRepository()) : repository_(std::move(repository)) {}

    // None of these methods is a coroutine: each returns the repository's task as it is, so the
    // caller awaits that task directly and gets its result unchanged.
    QCoro::Task<std::optional<MyProfileProjectionDTO>> getMyProfile() { return repository_.getMyProfile(); }
    QCoro::Task<std::optional<MyProfileProjectionDTO>> updateMyProfile(ProfileChanges changes) {
        return repository_.updateMyProfile(std::move(changes));
    }
    QCoro::Task<std::optional<MyProfileProjectionDTO>> uploadAvatarFile(QByteArray bytes, QString fileName) {
        return repository_.uploadAvatar(std::move(bytes), std::move(fileName));
    }

private:
    ApiPersonRepository repository_;
};

}  // namespace nuvra
