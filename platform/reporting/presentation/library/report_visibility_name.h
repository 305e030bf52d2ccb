#pragma once

#include <QString>

namespace nuvra::reporting {

// A template's visibility in words in the interface language
// ("APPLICATION_SHARED" → "Shared in the application"); a visibility the
// catalogue does not name reads as its code in words.
QString reportVisibilityName(const QString& visibility);

}  // namespace nuvra::reporting
