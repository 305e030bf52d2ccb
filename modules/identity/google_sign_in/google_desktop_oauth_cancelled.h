#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra::google {

// A flow that ended without a code: the user refused, the browser went
// away, or the time limit passed. Reasons: "timeout", "closed", "no code",
// or the redirect's `error` value.
class GoogleDesktopOAuthCancelled : public std::runtime_error {
public:
    explicit GoogleDesktopOAuthCancelled(QString reason);
    const QString& reason() const { return reason_; }
    // "GoogleDesktopOAuthCancelled(" + reason + ")".
    QString text() const;

private:
    QString reason_;
};

}  // namespace nuvra::google
