#include "modules/facilities/org_nodes/facility_org_node_registry_screen.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_chart/interactive_org_chart_view.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "modules/facilities/services/facility_service.h"
#include "platform/common/async.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace nuvra {

namespace {

// A generous bound on pages, so a server that always reports more cannot loop forever.
constexpr int kMaxFacilityPages = 1000;

std::optional<QString> contextFacilityId() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return std::nullopt;
    return context->execution.facilityId;
}

}  // namespace

FacilityOrgNodeRegistryScreen::FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName, QWidget* parent)
    : FacilityOrgNodeRegistryScreen(std::move(facilityId), std::move(facilityName), nullptr, parent) {}

FacilityOrgNodeRegistryScreen::FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName,
                                                             FacilityOrgNodeRegistryUiService* service, QWidget* parent)
    : QWidget(parent), selection_(initialFacilitySelection(facilityId, facilityName, contextFacilityId())) {
    setObjectName(QStringLiteral("facilityOrgNodeRegistryScreen"));
    if (service) {
        service_ = service;
        service_->setFacility(selection_.id);
    } else {
        // Parented to the screen, so it goes when the screen does.
        service_ = new FacilityOrgNodeRegistryUiService(selection_.id, this);
        serviceMade_ = true;
    }
    build();
    connect(service_, &FacilityOrgNodeRegistryUiService::changed, this, &FacilityOrgNodeRegistryScreen::renderStatus);
    fireAndForget(loadFacilities(), QStringLiteral("org unit screen facilities"));
}

void FacilityOrgNodeRegistryScreen::build() {
    auto* layout = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("orgNodeScreenTitle"));
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() + 3);
    title_->setFont(titleFont);
    facilityLabel_ = new QLabel(this);
    facilitySelector_ = new QComboBox(this);
    facilitySelector_->setObjectName(QStringLiteral("orgNodeFacilitySelector"));
    facilitySelector_->setMinimumWidth(240);
    refreshButton_ = new QToolButton(this);
    refreshButton_->setObjectName(QStringLiteral("orgNodeRefresh"));
    refreshButton_->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    refreshButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->addWidget(title_);
    header->addStretch(1);
    header->addWidget(facilityLabel_);
    header->addWidget(facilitySelector_);
    header->addWidget(refreshButton_);
    layout->addLayout(header);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("orgNodeStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    layout->addWidget(status_);
    chart_ = new InteractiveOrgChartView(service_, selection_.name, this);
    layout->addWidget(chart_, 1);

    connect(facilitySelector_, &QComboBox::activated, this, [this](int index) {
        selectFacility(facilitySelector_->itemData(index).toString(), facilitySelector_->itemText(index));
    });
    connect(refreshButton_, &QToolButton::clicked, this,
            [this] { fireAndForget(refresh(), QStringLiteral("org unit refresh")); });
    retranslate();
    renderFacilities();
    renderStatus();
}

void FacilityOrgNodeRegistryScreen::retranslate() {
    title_->setText(facilities::facTr(QStringLiteral("titleOrgNodes")));
    facilityLabel_->setText(facilities::facTr(QStringLiteral("lblFacility")));
    refreshButton_->setText(facilities::facTr(QStringLiteral("lblRefresh")));
    refreshButton_->setToolTip(refreshButton_->text());
    refreshButton_->setAccessibleName(refreshButton_->toolTip());
    renderFacilities();
    renderStatus();
}

void FacilityOrgNodeRegistryScreen::renderFacilities() {
    const QSignalBlocker blocker(facilitySelector_);
    facilitySelector_->clear();
    for (const FacilityDTO& facility : facilities_) facilitySelector_->addItem(facility.name, facility.id);
    if (!selection_.id.isEmpty() && facilitySelector_->findData(selection_.id) < 0) {
        facilitySelector_->addItem(selection_.name.isEmpty() ? selection_.id : selection_.name, selection_.id);
    }
    if (facilitySelector_->count() == 0) {
        facilitySelector_->addItem(
            facilities::facTr(loadingFacilities_ ? QStringLiteral("lblLoading") : QStringLiteral("lblSelectFacility")));
    }
    facilitySelector_->setCurrentIndex(std::max(0, facilitySelector_->findData(selection_.id)));
    facilitySelector_->setEnabled(!loadingFacilities_ && !facilities_.empty());
}

void FacilityOrgNodeRegistryScreen::renderStatus() {
    if (!service_) return;
    QString text;
    if (service_->isLoading()) {
        text = facilities::facTr(QStringLiteral("lblLoading"));
    } else if (service_->errorMessage()) {
        text = facilities::facTr(QStringLiteral("lblError")) + QStringLiteral(": ") + *service_->errorMessage();
    } else if (!service_->facilityId().isEmpty() && service_->treeNodes().empty()) {
        text = facilities::facTr(QStringLiteral("lblNoOrgNodes"));
    }
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
    refreshButton_->setEnabled(!service_->facilityId().isEmpty());
}

QCoro::Task<> FacilityOrgNodeRegistryScreen::loadFacilities() {
    QPointer<FacilityOrgNodeRegistryScreen> self(this);
    loadingFacilities_ = true;
    renderFacilities();
    std::vector<FacilityDTO> loaded;
    bool failed = false;
    try {
        const FacilityService facilityService;
        FacilityFilter filter = FacilityFilter::firstPage(100);
        for (int page = 1; page <= kMaxFacilityPages; ++page) {
            filter.page = page;
            auto loading = facilityService.load(filter);
            RegistryResult<FacilityDTO> result = co_await std::move(loading);
            if (!self) co_return;
            for (FacilityDTO& facility : result.items) loaded.push_back(std::move(facility));
            if (!result.hasNext || result.items.empty()) break;
        }
    } catch (const std::exception&) {
        failed = true;
    }
    if (!self) co_return;
    loadingFacilities_ = false;
    if (!failed) {
        facilities_ = std::move(loaded);
        const FacilityListOutcome outcome = afterFacilitiesLoaded(selection_, facilities_);
        if (outcome.select) {
            selectFacility(outcome.select->id, outcome.select->name);
        } else if (outcome.name) {
            selection_.name = *outcome.name;
            chart_->setFacilityName(selection_.name);
        }
    }
    renderFacilities();
}

void FacilityOrgNodeRegistryScreen::selectFacility(const QString& id, const QString& name) {
    selection_ = {id, name};
    loadingFacilities_ = false;
    renderFacilities();
    chart_->setFacilityName(name);
    if (service_) service_->setFacility(id);
}

void FacilityOrgNodeRegistryScreen::setArguments(const QString& facilityId, const QString& facilityName) {
    if (!facilityId.isEmpty() && facilityId != selection_.id) selectFacility(facilityId, facilityName);
}

QCoro::Task<> FacilityOrgNodeRegistryScreen::refresh() {
    QPointer<FacilityOrgNodeRegistryUiService> service = service_;
    if (!service) co_return;
    auto tree = service->loadTree();
    co_await std::move(tree);
    if (!service) co_return;
    auto nodes = service->loadNodes();
    co_await std::move(nodes);
}

void FacilityOrgNodeRegistryScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

}  // namespace nuvra
