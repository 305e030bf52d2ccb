/*
 * Moves a list page between its loading view, its error view and a scrolling card of rows.
 * reload() starts load(), which awaits the subclass's fetchRows() and then either shows the
 * failure or hands the rows to render(). One view at a time sits in the layout, and the old one is
 * deleted before the next is added.
 */
#include "modules/organization/pages/org_list_page.h"

#include "modules/organization/pages/org_page_parts.h"
#include "modules/organization/pages/organization_localization.h"
#include "platform/common/async.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/services/error_presentation_service.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::organization {

OrgListPage::OrgListPage(QString titleKey, QWidget* parent) : QWidget(parent), titleKey_(std::move(titleKey)) {
    layout_ = design::flushColumn(this);
}

OrgListPage::~OrgListPage() = default;

void OrgListPage::reload() { fireAndForget(load(), QStringLiteral("organization structure list")); }

QCoro::Task<> OrgListPage::load() {
    const QPointer<OrgListPage> self(this);
    // Each load takes the next number. Two quick reloads take 1 and 2; the first then finds 2 in
    // generation_ and stops, whichever answer arrives first.
    const int generation = ++generation_;
    // A reload over drawn rows skips this block, so the rows stay visible and loading_ stays
    // false. rows_ works on a layout inside view_, so it is dropped before the view.
    if (!failure_.isEmpty() || !view_) {
        failure_.clear();
        loading_ = true;
        rows_.reset();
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
    // The page may have been deleted during the wait, so self is tested before any member is read.
    if (!self || generation != generation_) co_return;
    loading_ = false;
    if (!failure.isEmpty()) {
        rows_.reset();
        delete view_;
        failure_ = failure;
        view_ = OrgPageParts::failure(
            failure, [this] { reload(); }, this);
        layout_->addWidget(view_);
        co_return;
    }
    render(rows);
}

void OrgListPage::render(const std::vector<OrgRow>& rows) {
    // rows_ is null on the first success and after an error; otherwise the scroll area is reused
    // and keeps its position.
    if (!rows_) {
        delete view_;
        auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("orgListScroll"));
        auto* content = new QWidget;
        auto* column = design::paddedColumn(content, QMargins(24, 24, 24, 24), 16);
        column->addWidget(OrgPageParts::headline(orgTr(titleKey_), content));
        auto* list = new QWidget;
        auto* lines = design::flushColumn(list, 0);
        rows_ = std::make_unique<design::KeyedRows>(lines);
        column->addWidget(OrgPageParts::raisedCard(list, content));
        column->addStretch(1);
        scroll->setWidget(content);
        view_ = scroll;
        layout_->addWidget(view_);
    }
    QList<design::KeyedRows::Row> keyed;
    QHash<QString, int> seen;
    for (const OrgRow& row : rows) {
        // A record without an id (or listed twice) still gets a key of its own.
        const int repeat = seen[row.key]++;
        const QString key = repeat == 0 ? row.key : row.key + u'#' + QString::number(repeat);
        // The joined texts stand for what the row shows, so a new title gets it built again. The
        // builder copies row and key because it runs after this loop step has ended.
        keyed.append({key, QStringList{row.icon, row.title, row.subtitle, row.chip}.join(u'\n'), [row, key] {
                          auto* holder = new QWidget;
                          holder->setObjectName(QStringLiteral("orgRow_") + key);
                          auto* stack = design::flushColumn(holder, 0);
                          auto* divider = new QFrame(holder);
                          divider->setFrameShape(QFrame::HLine);
                          divider->setObjectName(QStringLiteral("orgRowDivider"));
                          stack->addWidget(divider);
                          stack->addWidget(OrgPageParts::row(row.icon, row.title, row.subtitle, row.chip, holder));
                          return holder;
                      }});
    }
    rowsBuilt_ += rows_->apply(keyed);
    // A divider between rows: the first row's stays hidden wherever it moved from.
    for (int i = 0; i < keyed.size(); ++i) {
        if (auto* divider = rows_->widget(keyed[i].key)->findChild<QFrame*>(QStringLiteral("orgRowDivider")))
            divider->setVisible(i > 0);
    }
    rowCount_ = int(rows.size());
}

}  // namespace nuvra::organization
