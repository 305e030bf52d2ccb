#pragma once

#include <QString>

namespace nuvra::sandbox {

// Who may call a route: nobody until it is declared, anyone (the named
// public allow-list), any signed-in account, or one holding a right at the
// scope the request names (its organization, narrowed by its facility), or
// the platform administrator only.
struct AccessRule {
    enum class Kind { Undeclared, Public, SignedIn, Right, PlatformAdministrator };
    Kind kind = Kind::Undeclared;
    QString right;

    static AccessRule publicRoute() { return {Kind::Public, {}}; }
    static AccessRule signedIn() { return {Kind::SignedIn, {}}; }
    static AccessRule holding(const QString& right) { return {Kind::Right, right}; }
    static AccessRule platformAdministrator() { return {Kind::PlatformAdministrator, {}}; }

    // "public", "signed in", "right <name>", "platform administrator" or "undeclared".
    QString describe() const;
    bool operator==(const AccessRule&) const = default;
};

// The declared rule of a route: `path` as registered, with its placeholders.
AccessRule declaredRule(const QString& method, const QString& path);

// Whether the path is one of the public allow-list's: health, sign-in,
// sign-in providers, i18n, fonts and the OAuth stand-in.
bool onPublicAllowList(const QString& path);

}  // namespace nuvra::sandbox
