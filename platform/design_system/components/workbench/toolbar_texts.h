#pragma once

#include <QString>

namespace nuvra::design {

// The toolbar's own texts: the "platform" translation of the key, else the
// built-in bilingual text ("filters", "active_filters", "filter_clear",
// "filter_apply"). Never a raw or humanized key.
QString toolbarText(const QString& key);

}  // namespace nuvra::design
