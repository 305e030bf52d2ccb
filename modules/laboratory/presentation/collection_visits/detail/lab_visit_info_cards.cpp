/*
 * Builds four cards of the visit detail: appointment and team, target tests, site location, and
 * request context. Each constructor reads the records it is given and creates its widgets once, so
 * changed data needs a new card. The wording and fallback choices for team, date, totals, grid and
 * tiles come from the rule functions, while the code here decides which blocks appear. The cards
 * draw their inner panels with one shared box widget, which doubles as a button when it gets an
 * action.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_info_cards.h"

#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/line_limited_label.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// A rounded box painted behind its children; clickable when given an action.
class DetailBox final : public QWidget {
public:
    DetailBox(QColor fill, QColor border, double radius, QWidget* parent, std::function<void()> onClick = {})
        : QWidget(parent), fill_(std::move(fill)), border_(std::move(border)), radius_(radius), onClick_(std::move(onClick)) {
        // An empty action leaves a plain panel with the default cursor and no focus, so Tab passes
        // over it.
        if (onClick_) {
            setCursor(Qt::PointingHandCursor);
            setFocusPolicy(Qt::StrongFocus);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { paintDetailBox(this, fill_, border_, radius_); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The action is tested first because calling an empty std::function throws. The release
        // must also fall inside the box, so dragging off cancels the click.
        if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (onClick_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
            onClick_();
            return;
        }
        // Keys that are not handled, and every key on a box without an action, take the normal
        // route to the parent widgets.
        QWidget::keyPressEvent(event);
    }

private:
    QColor fill_;
    QColor border_;
    double radius_;
    std::function<void()> onClick_;
};

QWidget* divider(const design::ControlTheme& theme, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    // QColor::name() gives the #rrggbb form, which a style sheet accepts but which carries no
    // alpha, so the line is drawn opaque.
    line->setStyleSheet(QStringLiteral("background: %1;").arg(theme.border.name()));
    return line;
}

}  // namespace

// An appointment or a task is enough to count as scheduled, whatever the visit's status says. This
// one flag picks between two bodies: date, team, notes and members, or the team tile with a prompt
// to schedule. It is settled here and does not change later.
LabVisitAppointmentAndTeamCard::LabVisitAppointmentAndTeamCard(const CollectionVisitRequestDTO& visit,
                                                               const std::optional<SampleCollectionTaskDTO>& activeTask,
                                                               std::function<void()> onSchedule, QWidget* parent)
    : LabDetailCard(parent), hasSchedule_(!visit.appointments.empty() || activeTask.has_value()) {
    setObjectName(QStringLiteral("lab_visit_appointment_team_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(int(theme.spacing.sm));
    heading->addWidget(new LabDetailSectionTitle(QStringLiteral("groups"), detailText("section_appointment_team"), body()), 1);
    if (!hasSchedule_) {
        auto* chip = detailChip(detailText("lbl_needs_scheduling"), theme.warning, detailColorAt(theme.warning, 0.1),
                                std::nullopt, body());
        chip->setObjectName(QStringLiteral("lab_needs_scheduling_chip"));
        heading->addWidget(chip);
    }
    column()->addLayout(heading);
    // Worked out before the split because both bodies show it, and it still has a text when no
    // team is known.
    const QString team = labAssignedTeamText(visit, activeTask);
    if (hasSchedule_) {
        auto* date =
            new DetailBox(detailColorAt(theme.primary, 0.05), detailColorAt(theme.primary, 0.15), theme.radius.md, body());
        date->setObjectName(QStringLiteral("lab_scheduled_date_box"));
        auto* dateColumn = design::paddedColumn(date, QMargins(12, 10, 12, 10), 4);
        auto* dateHeading = new QHBoxLayout;
        dateHeading->setSpacing(6);
        dateHeading->addWidget(detailIconView(QStringLiteral("schedule"), 16, theme.primary, date));
        dateHeading->addWidget(detailLabel(detailText("lbl_scheduled_date"), 11, 700, theme.primary, date, 1), 1);
        dateColumn->addLayout(dateHeading);
        auto* when =
            detailLabel(labScheduledDateText(visit, activeTask), theme.type.titleSmall.pixelSize, 700, theme.textPrimary, date);
        when->setObjectName(QStringLiteral("lab_scheduled_date"));
        dateColumn->addWidget(when);
        column()->addWidget(date);
        column()->addWidget(
            new LabDetailTile({detailText("lbl_assigned_team"), team, QStringLiteral("people_alt"), true}, body()));
        // A visit can get here through its task alone, with no appointments, and front() on an
        // empty vector is undefined; hence the test. Only the first appointment's notes are shown,
        // even when there are several.
        const auto notes = visit.appointments.empty() ? std::nullopt : visit.appointments.front().notes;
        if (notes && !notes->isEmpty()) {
            column()->addWidget(new LabDetailTile({detailText("lbl_notes"), *notes, QStringLiteral("notes"), false}, body()));
        }
        // Members come from the task alone, so a visit with just an appointment ends after the
        // team tile or the notes, with no divider or heading left hanging.
        if (activeTask && !activeTask->members.empty()) {
            column()->addWidget(divider(theme, body()));
            column()->addWidget(
                detailLabel(detailText("lbl_team_members"), theme.type.labelMedium.pixelSize, 700, theme.textPrimary, body()));
            auto* members = new QWidget(body());
            members->setObjectName(QStringLiteral("lab_team_members"));
            auto* flow = new design::FlowLayout(members, int(theme.spacing.sm), int(theme.spacing.sm));
            flow->setContentsMargins(0, 0, 0, 0);
            for (const auto& member : activeTask->members) {
                flow->addWidget(detailChip(labTeamMemberText(member), theme.textPrimary, theme.canvas, theme.border, members,
                                           QStringLiteral("person"), theme.radius.circular, 400));
            }
            column()->addWidget(members);
        }
        // Leaves before the prompt is built, so scheduleButton() returns null for a scheduled
        // visit and callers must check it.
        return;
    }
    // The same tile as in the scheduled body, but not highlighted.
    column()->addWidget(new LabDetailTile({detailText("lbl_assigned_team"), team, QStringLiteral("people_alt"), false}, body()));
    auto* empty = new DetailBox(theme.canvas, theme.border, theme.radius.md, body());
    empty->setObjectName(QStringLiteral("lab_needs_scheduling_box"));
    auto* emptyColumn = design::paddedColumn(empty, QMargins(16, 16, 16, 16), int(theme.spacing.sm));
    emptyColumn->addWidget(detailIconView(QStringLiteral("event_busy"), 36, theme.subtle, empty), 0, Qt::AlignHCenter);
    auto* text = detailLabel(detailText("lbl_needs_scheduling"), theme.type.bodyMedium.pixelSize, 400, theme.subtle, empty);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    emptyColumn->addWidget(text);
    design::NuvraButtonParams params;
    params.label = detailText("btn_schedule_visit");
    params.icon = QStringLiteral("calendar_month");
    // Captures its own copy of the callback, since the constructor's parameter is gone by the time
    // the button is pressed. An empty callback makes the press do nothing.
    params.onPressed = [onSchedule] {
        if (onSchedule) onSchedule();
    };
    scheduleButton_ = new design::NuvraButton(params, empty);
    scheduleButton_->setObjectName(QStringLiteral("lab_empty_schedule_button"));
    emptyColumn->addWidget(scheduleButton_, 0, Qt::AlignHCenter);
    column()->addWidget(empty);
}

// The two figures in the heading measure different things: the title counts the entries in the
// list, while the pill shows the samples expected over all of them. Two tests wanting 3 and 2
// samples give "(2)" in the title and 5 in the pill.
LabVisitTargetTestsCard::LabVisitTargetTestsCard(const std::vector<LabTargetTestDTO>& targetTests, QWidget* parent)
    : LabDetailCard(parent) {
    setObjectName(QStringLiteral("lab_visit_target_tests_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* heading = new QWidget(body());
    auto* flow = new design::FlowLayout(heading, int(theme.spacing.sm), int(theme.spacing.sm));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpaceBetween(true);
    auto* title = new LabDetailSectionTitle(
        QStringLiteral("science"),
        detailText("lbl_target_tests") + QStringLiteral(" (") + QString::number(targetTests.size()) + QLatin1Char(')'), heading);
    title->setObjectName(QStringLiteral("lab_target_tests_title"));
    flow->addWidget(title);
    auto* pill = detailChip(
        QString::number(labExpectedSamplesTotal(targetTests)) + QLatin1Char(' ') + detailText("lbl_expected_samples_count"),
        theme.primary, detailColorAt(theme.primary, 0.08), detailColorAt(theme.primary, 0.15), heading);
    pill->setObjectName(QStringLiteral("lab_expected_samples_pill"));
    flow->addWidget(pill);
    column()->addWidget(heading);
    // The heading is already in place, so an empty list still shows "(0)" and its pill, followed
    // by a single box with the explanation.
    if (targetTests.empty()) {
        auto* empty = new DetailBox(theme.canvas, theme.border, theme.radius.md, body());
        empty->setObjectName(QStringLiteral("lab_target_tests_empty"));
        auto* box = design::paddedColumn(empty, QMargins(16, 16, 16, 16));
        auto* text = detailLabel(detailText("empty_target_tests_desc"), theme.type.bodySmall.pixelSize, 400, theme.subtle, empty);
        text->setHorizontalAlignment(Qt::AlignHCenter);
        box->addWidget(text);
        column()->addWidget(empty);
        return;
    }
    // One box per entry, in the order received; repeated tests are neither merged nor dropped,
    // which keeps the number of boxes equal to the count in the title.
    for (const LabTargetTestDTO& test : targetTests) {
        auto* entry = new DetailBox(theme.surface, theme.border, theme.radius.md, body());
        entry->setObjectName(QStringLiteral("lab_target_test"));
        auto* entryColumn = design::paddedColumn(entry, QMargins(12, 12, 12, 12), int(theme.spacing.sm));
        auto* top = new QHBoxLayout;
        top->setSpacing(12);
        // The border colour has zero opacity, so only the tinted fill is seen.
        auto* square =
            new DetailBox(detailColorAt(theme.primary, 0.08), detailColorAt(theme.primary, 0.0), theme.radius.sm, entry);
        // The 8-pixel margins on both sides leave 38 - 16 = 22, exactly the icon's size; adjust
        // the three numbers together.
        square->setFixedSize(38, 38);
        auto* squareLayout = design::paddedColumn(square, QMargins(8, 8, 8, 8));
        squareLayout->addWidget(detailIconView(QStringLiteral("biotech"), 22, theme.primary, square));
        top->addWidget(square, 0, Qt::AlignTop);
        auto* names = new QVBoxLayout;
        names->setSpacing(2);
        // nameAr is preferred and nameEn stands in when it is empty. If both are empty the name
        // line is blank, though the code below it may still identify the test.
        const QString name = test.nameAr.isEmpty() ? test.nameEn : test.nameAr;
        names->addWidget(detailLabel(name, 14, 700, theme.textPrimary, entry));
        if (!test.laboratoryTestCode.isEmpty())
            names->addWidget(detailLabel(test.laboratoryTestCode, 12, 600, theme.primary, entry, 1));
        top->addLayout(names, 1);
        entryColumn->addLayout(top);
        auto* count = new DetailBox(theme.canvas, theme.border, theme.radius.sm, entry);
        auto* countRow = design::paddedRow(count, QMargins(8, 4, 8, 4), 6);
        countRow->addWidget(detailIconView(QStringLiteral("inventory_2"), 14, theme.subtle, count));
        countRow->addWidget(detailLabel(detailText("lbl_expected_samples_count") + QStringLiteral(": ") +
                                            QString::number(test.expectedSamplesCount),
                                        12, 700, theme.textPrimary, count, 1),
                            1);
        entryColumn->addWidget(count);
        column()->addWidget(entry);
    }
}

// The address is kept in the card because the click comes after the constructor has returned, when
// the visit passed in may no longer exist. A missing address and an empty one are treated alike:
// both leave mapUrl_ empty.
LabVisitSiteLocationCard::LabVisitSiteLocationCard(const CollectionVisitRequestDTO& visit, QWidget* parent)
    : LabDetailCard(parent), mapUrl_(visit.externalMapUrl.value_or(QString())) {
    setObjectName(QStringLiteral("lab_visit_site_location_card"));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* heading = new QWidget(body());
    auto* flow = new design::FlowLayout(heading, int(theme.spacing.sm), int(theme.spacing.sm));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpaceBetween(true);
    flow->addWidget(new LabDetailSectionTitle(QStringLiteral("pin_drop"), detailText("section_collection_visit"), heading));
    // Without an address there is nothing to copy, so no button is made and mapButton() stays
    // null.
    if (!mapUrl_.isEmpty()) {
        // The box calls back into the card through this, so it must not outlive the card. Its fill
        // is transparent, leaving only the outline and the contents visible.
        auto* button =
            new DetailBox(Qt::transparent, detailColorAt(theme.primary, 0.4), theme.radius.sm, heading, [this] { copyMapUrl(); });
        button->setObjectName(QStringLiteral("lab_open_in_maps"));
        button->setAccessibleName(detailText("btn_open_in_maps"));
        auto* row = design::paddedRow(button, QMargins(10, 4, 10, 4), 6);
        row->addWidget(detailIconView(QStringLiteral("map"), 16, theme.primary, button));
        row->addWidget(detailLabel(detailText("btn_open_in_maps"), 12, 600, theme.primary, button, 1));
        // Maximum makes the size hint the upper limit for the width, so the button hugs its icon
        // and text instead of stretching along the heading.
        button->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
        flow->addWidget(button);
        mapButton_ = button;
    }
    column()->addWidget(heading);
    // The rule function decides which cells there are and in what order; the grid only receives
    // the finished list.
    grid_ = new LabInfoGrid(labSiteLocationItems(visit), body());
    column()->addWidget(grid_);
}

// The message repeats the full address after the button's label, so the user can see what was put
// on the clipboard.
void LabVisitSiteLocationCard::copyMapUrl() {
    Clipboard::current().setText(mapUrl_);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success,
                                detailText("btn_open_in_maps") + QStringLiteral(": ") + mapUrl_);
}

LabVisitRequestContextCard::LabVisitRequestContextCard(const CollectionVisitRequestDTO& visit, QWidget* parent)
    : LabDetailCard(parent) {
    setObjectName(QStringLiteral("lab_visit_request_context_card"));
    column()->addWidget(new LabDetailSectionTitle(QStringLiteral("folder"), detailText("section_request_context"), body()));
    // Tiles are added in the order the rule function returns them, so adding, dropping or moving
    // one is done there and needs no change here. An empty list would leave just the section
    // title.
    for (const LabDetailTileData& tile : labRequestContextTiles(visit)) column()->addWidget(new LabDetailTile(tile, body()));
}

}  // namespace nuvra::lab
