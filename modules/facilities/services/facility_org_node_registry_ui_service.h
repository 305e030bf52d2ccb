#pragma once

#include "modules/facilities/infrastructure/facility_org_node_api_client.h"
#include "modules/facilities/models/facility_org_node_records.h"
#include "platform/network/pagination.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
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

    // Each changes the filter (back to page 1), notifies and starts the
    // loads it needs without waiting for them.
    void setSearchQuery(const QString& text);
    void setNodeTypeFilter(const std::optional<QString>& nodeType);
    // None removes the active condition: every unit, active or not.
    void setActiveFilter(std::optional<bool> active);
    // The current mode loads nothing.
    void setViewMode(FacilityOrgNodeViewMode mode);
    // The current page, one below 1 or one past the known last page load nothing.
    void setPage(int page);

    // Each sends its request, then reloads the tree and the registry in turn.
    // False on failure, with the failure's text as the error message.
    QCoro::Task<bool> createNode(FacilityOrgNodeCreateDTO body);
    QCoro::Task<bool> updateNode(QString id, FacilityOrgNodeUpdateDTO body);
    QCoro::Task<bool> moveNode(QString id, std::optional<QString> newParentId);
    QCoro::Task<bool> deleteNode(QString id);

signals:
    void changed();

private:
    void startLoads();
    void replaceFilter(const FacilityOrgNodeFilterDTO::Changes& changes);
    // Ends the loading step of a write: a failure stays as the error text,
    // a success reloads the tree and then the registry.
    // One write: the call `send` makes, then the reloads (or the failure's text).
    QCoro::Task<bool> write(std::function<QCoro::Task<>()> send);
    QCoro::Task<bool> finishWrite(std::optional<QString> failure);
    void replaceSelected(const FacilityOrgNodeDTO& node);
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
