/*
 * Keeps two containers that live as long as the process, the builders by page id and the set of
 * ids that are placeholders, and picks the builder that opens a page. Registration updates both
 * together, so an id in the placeholder set also has a builder. Lookup wraps platform views and
 * screen contracts so that callers get the same builder signature from any source.
 */
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/navigation/page_registry.h"

#include <QHash>
#include <QSet>

namespace nuvra::lab {

namespace {

QHash<QString, LabPageBuilder>& registry() {
    static auto* pages = new QHash<QString, LabPageBuilder>;  // lives as long as the process
    return *pages;
}

QSet<QString>& placeholders() {
    static auto* ids = new QSet<QString>;  // lives as long as the process
    return *ids;
}

}  // namespace

void LabPageRegistrar::registerPage(const QString& pageId, LabPageBuilder builder) {
    registry().insert(pageId, std::move(builder));
    placeholders().remove(pageId);
}

void LabPageRegistrar::registerPlaceholder(const QString& pageId, LabPageBuilder builder) {
    registerPage(pageId, std::move(builder));
    // Must come after registerPage, which takes the id out of this set.
    placeholders().insert(pageId);
}

bool LabPageRegistrar::isPlaceholder(const QString& pageId) { return placeholders().contains(pageId); }

bool LabPageRegistrar::hasPage(const QString& pageId) { return registry().contains(pageId); }

std::optional<LabPageBuilder> LabPageRegistrar::resolve(const QString& pageId) {
    const auto own = registry().constFind(pageId);
    if (own != registry().constEnd()) return *own;
    if (std::optional<ViewBuilder> platform = PageRegistry::instance().resolve(pageId)) {
        // A platform view takes only a parent, so the shell state is dropped here.
        return LabPageBuilder([view = std::move(*platform)](QWidget* parent, LabShellState&) { return view(parent); });
    }
    if (ScreenRuntimeRegistry::isScreenRegistered(pageId)) {
        return LabPageBuilder(
            [pageId](QWidget* parent, LabShellState&) { return ScreenRuntimeRegistry::buildScreenWidget(parent, pageId); });
    }
    return std::nullopt;
}

void LabPageRegistrar::resetForTesting() {
    registry().clear();
    placeholders().clear();
}

}  // namespace nuvra::lab
