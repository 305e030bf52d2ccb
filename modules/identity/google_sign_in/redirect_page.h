#pragma once

#include <QByteArray>

namespace nuvra::google {

// The small bilingual page the browser tab shows after the redirect.
QByteArray page(bool good);

}  // namespace nuvra::google
