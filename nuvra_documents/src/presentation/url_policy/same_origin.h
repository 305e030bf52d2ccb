#pragma once

#include <QUrl>

namespace nuvra::documents {

// Same scheme and host (case aside) and the same effective port: the
// explicit one, else 80 for http, 443 for https, 0 for anything else.
bool isSameOrigin(const QUrl& a, const QUrl& b);

}  // namespace nuvra::documents
