#include "modules/organization/pages/org_list_page.h"

#include "modules/organization/pages/org_page_parts.h"
#include "modules/organization/pages/organization_localization.h"
#include "platform/common/async.h"
#include "platform/services/error_presentation_service.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::organization {

OrgListPage::OrgListPage(QString titleKey, QWidget* parent) : QWidget(parent), titleKey_(std::move(titleKey)) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
}

void OrgListPage::reload() { fireAndForget(load(), QStringLiteral("organization structure list")); }

QCoro::Task<> OrgListPage::load() {
    const QPointer<OrgListPage> self(this);
    const int generation = ++generation_;
    if (!failure_.isEmpty() || !view_) {
        failure_.clear();
        loading_ = true;
        delete view_;
        view_ = OrgPageParts::loading(this);
        layout_->addWidget(view_);
    }
    std::vector<OrgRow> rows;
    QString failure;
    try {
        auto fetching = fetchRows();
        rows = co_await std::move(fetching);
    } catch (...) {
        failure = ErrorPresentationService::instance().getLocalizedErrorMessage(std::current_exception());
    }
    if (!self || generation != generation_) co_return;
    loading_ = false;
    delete view_;
    if (!failure.isEmpty()) {
        failure_ = failure;
        view_ = OrgPageParts::failure(
            failure, [this] { reload(); }, this);
        layout_->addWidget(view_);
        co_return;
    }
    render(rows);
}

void OrgListPage::render(const std::vector<OrgRow>& rows) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("orgListScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);
    column->addWidget(OrgPageParts::headline(orgTr(titleKey_), content));
    auto* list = new QWidget;
    auto* lines = new QVBoxLayout(list);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            auto* divider = new QFrame(list);
            divider->setFrameShape(QFrame::HLine);
            divider->setObjectName(QStringLiteral("orgRowDivider"));
            lines->addWidget(divider);
        }
        lines->addWidget(OrgPageParts::row(rows[i].icon, rows[i].title, rows[i].subtitle, rows[i].chip, list));
    }
    rowCount_ = int(rows.size());
    column->addWidget(OrgPageParts::raisedCard(list, content));
    column->addStretch(1);
    scroll->setWidget(content);
    view_ = scroll;
    layout_->addWidget(view_);
}

}  // namespace nuvra::organization
