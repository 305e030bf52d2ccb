#pragma once

#include "platform/design_system/components/tables/table_layout_state.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace nuvra {
class PreferenceStore;
}

namespace nuvra::design {

// Where table layouts live between runs.
class NuvraTableLayoutStore {
public:
    virtual ~NuvraTableLayoutStore() = default;
    // None when nothing is stored; decoding and format errors are thrown.
    virtual QCoro::Task<std::optional<NuvraTableLayoutState>> load(QString tableId) = 0;
    // The default layout removes the key instead of being written.
    virtual QCoro::Task<> save(QString tableId, NuvraTableLayoutState layout) = 0;
    virtual QCoro::Task<> clear(QString tableId) = 0;
};

// Layouts as JSON text in the preference store. Without a store of its own
// it writes through the process-wide one that start-up installs.
class SharedPrefsTableLayoutStore final : public NuvraTableLayoutStore {
public:
    explicit SharedPrefsTableLayoutStore(std::shared_ptr<PreferenceStore> preferences = {});

    static QString keyFor(const QString& tableId);

    // The store the whole process shares (an in-memory one until set).
    static void setPreferenceStore(std::shared_ptr<PreferenceStore> preferences);
    static std::shared_ptr<PreferenceStore> preferenceStore();

    QCoro::Task<std::optional<NuvraTableLayoutState>> load(QString tableId) override;
    QCoro::Task<> save(QString tableId, NuvraTableLayoutState layout) override;
    QCoro::Task<> clear(QString tableId) override;

private:
    std::shared_ptr<PreferenceStore> preferences() const;

    std::shared_ptr<PreferenceStore> own_;
};

}  // namespace nuvra::design
