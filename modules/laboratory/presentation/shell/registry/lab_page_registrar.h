#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace nuvra::lab {

class LabShellState;

// Builds a new screen for the shell's active page; `parent` is where it
// will be shown, `state` the shell it opens in.
using LabPageBuilder = std::function<QWidget*(QWidget* parent, LabShellState& state)>;

// The pages a laboratory shell can show. The laboratory's own pages come
// first; other page ids open the platform's pages and screen contracts
// inside the laboratory chrome.
class LabPageRegistrar {
public:
    // Replaces an earlier builder of the same page id.
    static void registerPage(const QString& pageId, LabPageBuilder builder);
    static bool hasPage(const QString& pageId);
    // A stand-in page for one not built yet: it opens, but no entry offers
    // it until a real builder replaces it.
    static void registerPlaceholder(const QString& pageId, LabPageBuilder builder);
    static bool isPlaceholder(const QString& pageId);
    // Every default page whose id is not registered yet; an earlier
    // registration wins, so repeated calls change nothing.
    static void registerDefaultPages();
    // The laboratory's builder, else the platform page registry's, else a
    // screen contract's; none when no registry knows the id.
    static std::optional<LabPageBuilder> resolve(const QString& pageId);
    // Tests only: the next use starts from an empty registry.
    static void resetForTesting();
};

}  // namespace nuvra::lab
