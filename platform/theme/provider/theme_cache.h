#pragma once

#include "platform/theme/compiler/compiled_theme_package.h"
#include "platform/theme/package/theme_metadata.h"

#include <QHash>
#include <QString>

#include <memory>

namespace nuvra::theme {

using CompiledThemePtr = std::shared_ptr<const CompiledThemePackage>;

// Compiled themes of one provider's lifetime, by theme state: a published
// version compiles once, a draft once per update time.
class ThemeCache {
public:
    // "id@version" when published, else "id@draft#<updatedAt ms since epoch>".
    static QString keyFor(const ThemeMetadata& metadata);

    // Throws the compiler's error for a theme that does not validate.
    CompiledThemePtr getOrCompile(const ThemeMetadata& metadata);
    int size() const { return int(entries_.size()); }

private:
    QHash<QString, CompiledThemePtr> entries_;
};

}  // namespace nuvra::theme
