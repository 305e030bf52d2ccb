#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra {

class PreferenceStore;

// Where downloaded bundles are kept between runs.
class CatalogCache {
public:
    virtual ~CatalogCache() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Throws when the value could not be stored.
    virtual QCoro::Task<> write(QString key, QString text) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

// Text values in the preference store.
class PrefsCatalogCache final : public CatalogCache {
public:
    explicit PrefsCatalogCache(std::shared_ptr<PreferenceStore> store) : store_(std::move(store)) {}

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString text) override;
    QCoro::Task<> remove(QString key) override;

private:
    std::shared_ptr<PreferenceStore> store_;
};

}  // namespace nuvra
