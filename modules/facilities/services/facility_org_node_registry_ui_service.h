#pragma once

#include "modules/facilities/infrastructure/facility_org_node_api_client.h"
#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/network/pagination.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

enum class FacilityOrgNodeViewMode { tree, table };

// The state of a facility's units registry that every view of it shares:
// the facility, the filter, one registry page, the tree, the selection and
// the expanded units. Emits changed() after every change.
class FacilityOrgNodeRegistryUiService : public QObject {
    Q_OBJECT
public:
    // Over a new REST client. Starts the tree and the registry loads at once.
    explicit FacilityOrgNodeRegistryUiService(QString facilityId, QObject* parent = nullptr);
    FacilityOrgNodeRegistryUiService(FacilityOrgNodeApiClient client, QString facilityId, QObject* parent = nullptr);

    const QString& facilityId() const { return facilityId_; }
    FacilityOrgNodeViewMode viewMode() const { return viewMode_; }
    const FacilityOrgNodeFilterDTO& filter() const { return filter_; }
    const PaginationResponse<FacilityOrgNodeDTO>& registry() const { return registry_; }
    const std::vector<FacilityOrgNodeDTO>& treeNodes() const { return treeNodes_; }
    const std::optional<FacilityOrgNodeDTO>& selectedNode() const { return selectedNode_; }
    const QSet<QString>& expandedIds() const { return expandedIds_; }
    // True while any load runs (the tree and the registry load side by side).
    bool isLoading() const { return runningLoads_ > 0; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // The same id changes nothing. Another one resets the page, the selection
    // and the expanded units, then reloads the tree and the registry.
    void setFacility(const QString& id);
    // Nothing is sent without a facility. An answer is kept only while it is
    // the newest of its kind and its facility is still the selected one.
    QCoro::Task<> loadNodes();
    QCoro::Task<> loadTree();
    // Notifies also when the unit was already selected.
    void selectNode(std::optional<FacilityOrgNodeDTO> node);

signals:
    void changed();

private:
    void startLoads();
    void beginLoad();
    void endLoad();

    FacilityOrgNodeApiClient client_;
    QString facilityId_;
    FacilityOrgNodeViewMode viewMode_ = FacilityOrgNodeViewMode::tree;
    FacilityOrgNodeFilterDTO filter_;
    PaginationResponse<FacilityOrgNodeDTO> registry_;
    std::vector<FacilityOrgNodeDTO> treeNodes_;
    std::optional<FacilityOrgNodeDTO> selectedNode_;
    QSet<QString> expandedIds_;
    int runningLoads_ = 0;
    std::optional<QString> errorMessage_;
    quint64 nodesGeneration_ = 0;
    quint64 treeGeneration_ = 0;
};

}  // namespace nuvra
