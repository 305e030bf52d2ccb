/*
 * Shows one governance section at a time under a row of chips. A chip's id is its section number
 * as text, so a click turns the id back into an int and goes through selectSection, the same entry
 * a caller can use. That method moves section_ first, since both the chip highlight and
 * makeSection read it, then swaps the widget in slot_. Pages are built on demand and not cached,
 * so what a user had open or typed in a section goes with its page.
 */
#include "modules/education/attendance/presentation/department/department_governance_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_claim_requests_page.h"
#include "modules/education/attendance/presentation/department/department_excuses_page.h"
#include "modules/education/attendance/presentation/department/review_case_pages.h"
#include "modules/education/attendance/presentation/department/roster_approval_pages.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QFrame>
#include <QVBoxLayout>

namespace nuvra::attendance {

using edutext::et;

DepartmentGovernancePage::DepartmentGovernancePage(std::optional<QString> facilityId, DepartmentRuntimeSource runtimeSource,
                                                   QWidget* parent)
    : QWidget(parent), facilityId_(std::move(facilityId)), runtimeSource_(std::move(runtimeSource)) {
    setObjectName(QStringLiteral("dept_governance_page"));
    auto* column = design::flushColumn(this, 0);
    chips_ = new ChoiceChipRow(QStringLiteral("governance_section"), [this](const QString& id) { selectSection(id.toInt()); });
    chips_->setContentsMargins(16, 12, 16, 12);
    chips_->addChip(QString::number(reviews), et("edu_dept_tab_reviews"), QStringLiteral("fact_check"));
    chips_->addChip(QString::number(rosters), et("edu_dept_tab_rosters"), QStringLiteral("playlist_add_check"));
    chips_->addChip(QString::number(claims), et("edu_dept_tab_claims"), QStringLiteral("how_to_reg"));
    chips_->addChip(QString::number(excuses), et("edu_dept_tab_excuses"), QStringLiteral("medical_information"));
    column->addWidget(chips_);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);
    slot_ = new QVBoxLayout;
    column->addLayout(slot_, 1);
    page_ = makeSection();
    slot_->addWidget(page_);
    chips_->showSelected([this](const QString& id) { return id.toInt() == section_; });
}

void DepartmentGovernancePage::selectSection(int section) {
    // Text that is no number converts to 0, which is reviews, so a bad chip id would land there
    // and not be refused here.
    if (section == section_ || section < reviews || section > excuses) return;
    section_ = section;
    chips_->showSelected([this](const QString& id) { return id.toInt() == section_; });
    if (page_) {
        // deleteLater leaves the old page alive until the event loop runs, so without the hide
        // both pages would briefly share slot_.
        page_->hide();
        page_->deleteLater();
    }
    page_ = makeSection();
    slot_->addWidget(page_);
}

QWidget* DepartmentGovernancePage::makeSection() {
    switch (section_) {
    // Rosters and reviews get the runtime source alone; claims and excuses also need the facility
    // id.
    case rosters: return makeRosterApprovalsPage(runtimeSource_, this);
    case claims: return new DepartmentClaimRequestsPage(facilityId_, runtimeSource_, this);
    case excuses: return new DepartmentExcusesPage(facilityId_, runtimeSource_, this);
    default: return makeReviewQueuePage(runtimeSource_, this);
    }
}

}  // namespace nuvra::attendance
