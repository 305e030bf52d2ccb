/*
 * Decides whether a page may be opened by walking from it up through its parents until one of them
 * gives an answer. A page on the open list allows it, a navigation item leaves it to the shell
 * state, and a page with neither passes the question to its parent. Running out of parents means
 * no.
 */
#include "modules/laboratory/presentation/shell/frame/lab_page_gate.h"

#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include <QHash>
#include <QStringList>

namespace nuvra::lab {

namespace {

// Matches whole ids, but a child page also opens when the walk reaches one of these as its parent.
bool openToEveryone(const QString& pageId) {
    static const QStringList open{"platform.my_work",
                                  "lab.my_work",
                                  "lab.my_tasks",
                                  "platform.task_detail",
                                  "platform.task_assign",
                                  "platform.notifications",
                                  "lab.notifications",
                                  "platform.support.create",
                                  "platform.contact_support",
                                  "lab.contact_support"};
    return open.contains(pageId);
}

// Pages whose parent is not in the hierarchy registry, or not the hub whose rule they follow.
std::optional<QString> fixedParent(const QString& pageId) {
    static const QHash<QString, QString> parents{{"lab.results.detail", "lab.results"},
                                                 {"lab.samples.intake", "lab.samples"},
                                                 {"lab.dashboard", "lab.command_center"},
                                                 {"platform.reporting.library", "lab.statistical_reports"}};
    const auto found = parents.constFind(pageId);
    if (found == parents.constEnd()) return std::nullopt;
    return *found;
}

}  // namespace

bool labPageIsOpen(const LabShellState& state, const QString& pageId) {
    if (state.isAdmin()) return true;
    QString at = pageId;
    // Up the parents; the depth bound guards against a cycle in registered parents.
    for (int depth = 0; depth < 16; ++depth) {
        if (openToEveryone(at)) return true;
        // The first navigation item found decides alone; rules further up are not consulted, even
        // after a refusal.
        if (const std::optional<LabNavItem> item = LabNavigationProvider::findItem(at)) return state.canOpenItem(*item);
        // Asked before the registry, so an entry here overrides a registered parent:
        // "lab.samples.intake" continues at "lab.samples".
        std::optional<QString> parent = fixedParent(at);
        if (!parent) parent = NuvraNavigationHierarchyRegistry::instance().parentOf(at);
        if (!parent || parent->isEmpty()) return false;
        at = *parent;
    }
    return false;
}

}  // namespace nuvra::lab
