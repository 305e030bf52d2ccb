#pragma once

#include "platform/navigation/nuvra_navigation_entry.h"

#include <QList>
#include <QObject>

#include <optional>

namespace nuvra {

// The bounded back stack of one module shell. `changed` is emitted after
// every change and only then.
class NuvraNavigationHistoryController final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaximumDepth = 50;

    explicit NuvraNavigationHistoryController(NuvraNavigationEntry initial, QObject* parent = nullptr);

    // False (and no change) when the entry equals the current one.
    bool push(const NuvraNavigationEntry& entry);
    // Makes the entry current without stacking the old one.
    void replace(const NuvraNavigationEntry& entry);
    bool goBack();
    // Clears the stack; always notifies.
    void goHome(const NuvraNavigationEntry& entry);
    bool canGoBack() const { return !stack_.isEmpty(); }
    // Drops every entry of another (or no) context.
    void invalidateContext(const QString& contextKey);

    const std::optional<NuvraNavigationEntry>& current() const { return current_; }
    // Earlier entries, oldest first.
    const QList<NuvraNavigationEntry>& stack() const { return stack_; }

signals:
    void changed();

private:
    QList<NuvraNavigationEntry> stack_;
    std::optional<NuvraNavigationEntry> current_;
};

}  // namespace nuvra
