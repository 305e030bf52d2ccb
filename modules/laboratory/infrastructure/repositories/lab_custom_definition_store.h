#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "platform/common/async.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace nuvra {
class Clock;
class PlatformIdentityRuntime;
class PreferenceStore;
}  // namespace nuvra

namespace nuvra::lab {

struct LabCustomDefinitionStoreDependencies {
    using StoreOpener = std::function<QCoro::Task<std::shared_ptr<PreferenceStore>>()>;
    // Default: the application's settings file. The task it gives must not
    // refer to the opener itself: it may outlive the store.
    StoreOpener openStore;
    // Default: the system clock.
    Clock* clock = nullptr;
    // Whose lists are kept; none: nobody is signed in.
    PlatformIdentityRuntime* identity = nullptr;
};

// The catalog versions this client saved or published, per tenant, newest
// first: shared by every catalog repository of the process and kept in the
// preference store. The lists belong to the signed-in user; another user,
// or nobody, sees none of them.
class LabCustomDefinitionStore final : public QObject {
    Q_OBJECT

public:
    using Dependencies = LabCustomDefinitionStoreDependencies;

    static constexpr std::chrono::milliseconds kObtainLimit{150};
    static constexpr char kStorageKey[] = "nuvra_lab_custom_definitions_v1";

    // Created on first use, following the process's identity runtime.
    static LabCustomDefinitionStore& instance();
    // Tests only: a fresh, empty store built from `dependencies`.
    static void resetForTesting(Dependencies dependencies = {});

    // The preference key of one user's lists.
    static QString storageKey(const QString& userId);

    // Loads the stored copy once per user and process; never fails.
    QCoro::Task<> ensureLoaded();
    // The tenant's list as it is in memory.
    std::vector<LabTestVersionDTO> versions(const QString& tenantId) const;

    // A saved draft goes first, replacing every entry with its id.
    QCoro::Task<> putSaved(QString tenantId, LabTestVersionDTO saved);
    // A published version replaces its entry in place, else goes first.
    QCoro::Task<> putPublished(QString tenantId, LabTestVersionDTO published);
    // Drops every entry whose id or definition id is `definitionId`.
    enum class SaveWait { awaited, started };
    QCoro::Task<> removeDefinition(QString tenantId, QString definitionId, SaveWait wait = SaveWait::awaited);

private:
    explicit LabCustomDefinitionStore(Dependencies dependencies);

    void follow(PlatformIdentityRuntime& identity);
    void switchUser(const QString& userId);
    QCoro::Task<> load();
    QCoro::Task<std::shared_ptr<PreferenceStore>> obtainStore();
    void readStored(const QString& text);
    QCoro::Task<> persist();
    // Runs the load, then `change` unless the user changed meanwhile.
    QCoro::Task<> change(std::function<void()> change, SaveWait wait);

    Dependencies::StoreOpener openStore_;
    Clock& clock_;
    QString userId_;
    // Changes with every user switch, so work begun for one user never
    // lands in another's lists.
    quint64 generation_ = 0;
    bool loadTried_ = false;
    SharedTask<void> loading_;
    QMap<QString, std::vector<LabTestVersionDTO>> byTenant_;
};

}  // namespace nuvra::lab
