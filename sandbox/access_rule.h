#pragma once

#include <QString>

namespace nuvra::sandbox {

// Who may call a route: nobody until it is declared, anyone (the named
// public allow-list), any signed-in account, one holding a right, or the
// platform administrator only. A right is held at the scope the request
// names (its organization, narrowed by its facility), checked before the
// handler runs, or at the scope of the record the route touches, which only
// the handler can find and check.
struct AccessRule {
    enum class Kind { Undeclared, Public, SignedIn, Right, PlatformAdministrator };
    enum class Scope { Request, Record };
    Kind kind = Kind::Undeclared;
    QString right;
    Scope scope = Scope::Request;
    // A second right that passes as well (on the record only), empty when there is none.
    QString otherRight;
    // What a refusal of the platform administrator's route is audited as.
    QString guarded;

    static AccessRule publicRoute() { return {Kind::Public, {}}; }
    static AccessRule signedIn() { return {Kind::SignedIn, {}}; }
    static AccessRule holding(const QString& right) { return {Kind::Right, right}; }
    static AccessRule holdingOnRecord(const QString& right) { return {Kind::Right, right, Scope::Record}; }
    static AccessRule holdingEitherOnRecord(const QString& right, const QString& otherRight) {
        return {Kind::Right, right, Scope::Record, otherRight};
    }
    static AccessRule platformAdministrator(const QString& guarded = QStringLiteral("platform.administrator")) {
        return {Kind::PlatformAdministrator, {}, Scope::Request, {}, guarded};
    }

    // "public", "signed in", "right <name>", "right <name> on the record",
    // "right <name> or <other> on the record",
    // "platform administrator" or "undeclared".
    QString describe() const;
    bool operator==(const AccessRule&) const = default;
};

// The declared rule of a route: `path` exactly as registered, with its placeholders.
AccessRule declaredRule(const QString& method, const QString& path);

// Whether the path is one of the public allow-list's: health, sign-in,
// sign-in providers, i18n, fonts and the OAuth stand-in.
bool onPublicAllowList(const QString& path);

}  // namespace nuvra::sandbox
