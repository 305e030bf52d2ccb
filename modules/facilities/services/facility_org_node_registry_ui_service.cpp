#include "modules/facilities/services/facility_org_node_registry_ui_service.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

FacilityOrgNodeRegistryUiService::FacilityOrgNodeRegistryUiService(QString facilityId, QObject* parent)
    : FacilityOrgNodeRegistryUiService(FacilityOrgNodeApiClient(PlatformApiClient()), std::move(facilityId), parent) {}

FacilityOrgNodeRegistryUiService::FacilityOrgNodeRegistryUiService(FacilityOrgNodeApiClient client, QString facilityId,
                                                                   QObject* parent)
    : QObject(parent), client_(std::move(client)), facilityId_(std::move(facilityId)) {
    startLoads();
}

void FacilityOrgNodeRegistryUiService::setFacility(const QString& id) {
    if (id == facilityId_) return;
    facilityId_ = id;
    filter_ = filter_.copyWith({.facilityId = std::optional<QString>(id), .page = 1});
    selectedNode_.reset();
    expandedIds_.clear();
    emit changed();
    startLoads();
}

void FacilityOrgNodeRegistryUiService::startLoads() {
    fireAndForget(loadTree(), QStringLiteral("org unit tree load"));
    fireAndForget(loadNodes(), QStringLiteral("org unit registry load"));
}

void FacilityOrgNodeRegistryUiService::beginLoad() {
    ++runningLoads_;
    errorMessage_.reset();
    emit changed();
}

void FacilityOrgNodeRegistryUiService::endLoad() {
    --runningLoads_;
    emit changed();
}

QCoro::Task<> FacilityOrgNodeRegistryUiService::loadNodes() {
    if (facilityId_.isEmpty()) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    const QString facility = facilityId_;
    const quint64 generation = ++nodesGeneration_;
    beginLoad();
    FacilityOrgNodeFilterDTO filter = filter_;
    filter.facilityId = facility;
    std::optional<PaginationResponse<FacilityOrgNodeDTO>> page;
    std::optional<QString> failure;
    try {
        auto requesting = client_.getNodesRegistry(std::move(filter));
        page = co_await std::move(requesting);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    if (generation == nodesGeneration_ && facility == facilityId_) {
        if (page) registry_ = std::move(*page);
        if (failure) errorMessage_ = failure;
    }
    endLoad();
}

QCoro::Task<> FacilityOrgNodeRegistryUiService::loadTree() {
    if (facilityId_.isEmpty()) co_return;
    QPointer<FacilityOrgNodeRegistryUiService> self(this);
    const QString facility = facilityId_;
    const quint64 generation = ++treeGeneration_;
    beginLoad();
    std::optional<FacilityOrgNodeTreeResponseDTO> tree;
    std::optional<QString> failure;
    try {
        auto requesting = client_.getFacilityTree(facility, filter_.isActive);
        tree = co_await std::move(requesting);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    if (!self) co_return;
    if (generation == treeGeneration_ && facility == facilityId_) {
        if (tree) {
            treeNodes_ = std::move(tree->nodes);
            for (const FacilityOrgNodeDTO& node : treeNodes_) {
                if (!node.parentId) expandedIds_.insert(node.id);
            }
        }
        if (failure) errorMessage_ = failure;
    }
    endLoad();
}

void FacilityOrgNodeRegistryUiService::selectNode(std::optional<FacilityOrgNodeDTO> node) {
    selectedNode_ = std::move(node);
    emit changed();
}

}  // namespace nuvra
