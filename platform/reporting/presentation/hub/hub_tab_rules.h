#pragma once

#include <QString>

#include <functional>

namespace nuvra::reporting::HubTabRules {

// The requested first tab, clamped to queries (0) .. issued documents (2).
int clampedTab(int requested);

// A tab's title: the translation unless it failed, is empty, contains
// "data_hub" or is the key itself; then the fixed fallback.
QString tabTitle(const std::function<QString()>& translate, const QString& key, const QString& fallback);

// The hub's three titles; `index` outside 0..2 gives the empty text.
QString hubTabTitle(int index);

}  // namespace nuvra::reporting::HubTabRules
