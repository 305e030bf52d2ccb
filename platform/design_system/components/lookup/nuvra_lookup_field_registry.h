#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace nuvra::design {

struct NuvraLookupFieldRequest {
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    bool facilityScoped = false;
    // Empty or none: the registered builders take the active facility.
    std::optional<QString> scopeId;
    std::function<void(const std::optional<QString>& id)> onChanged;
    std::function<void(const std::optional<QString>& id, const std::optional<QString>& title)> onSelected;
};

// Lookup fields of entity kinds whose module a screen must not depend on,
// registered by those modules under a dotted key at start-up.
class NuvraLookupFieldRegistry {
public:
    using Builder = std::function<QWidget*(QWidget* parent, const NuvraLookupFieldRequest& request)>;

    // A later registration under the same key replaces the earlier one.
    static void registerBuilder(const QString& key, Builder builder);
    static std::optional<Builder> resolve(const QString& key);
    static void resetForTesting();
};

// A lookup field named by its key only. Without a registered builder it
// shows a disabled input with the label and hint and logs a warning.
class NuvraRegisteredLookupField : public QWidget {
    Q_OBJECT
public:
    NuvraRegisteredLookupField(QString lookupKey, NuvraLookupFieldRequest request, QWidget* parent = nullptr);

    const QString& lookupKey() const { return key_; }
    // The builder's view, or the disabled stand-in input.
    QWidget* content() const { return content_; }
    bool isRegistered() const { return registered_; }

private:
    QString key_;
    QWidget* content_ = nullptr;
    bool registered_ = false;
};

}  // namespace nuvra::design
