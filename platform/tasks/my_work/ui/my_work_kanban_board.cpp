/*
 * Sorts a page's work items into status columns, draws each as a card and turns a permitted drop
 * into a claim, release or complete callback. Data enters through setItems(), which stores the
 * busy flag and the time that buildCard() reads later, groups the items and hands a full set of
 * parameters to the generic kanban board. Drops come back through canMoveToStatus() and
 * handleMoveItem(), which change no item themselves, so a card changes column when setItems()
 * brings its new status. The order of columnIds() ties the grouping, the accents and the column
 * titles together.
 */
#include "platform/tasks/my_work/ui/my_work_kanban_board.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/kanban/nuvra_kanban_board.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/line_limited_label.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/tasks/models/task_ui_labels.h"
#include "platform/tasks/my_work/ui/my_work_banner.h"
#include "platform/tasks/my_work/ui/my_work_item_elements.h"
#include "platform/tasks/my_work/ui/my_work_pill.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {
namespace {

using design::ControlTheme;

// Native tasks that are not voided.
bool isOnBoard(const WorkItemModel& item) { return item.isNativeTask() && item.status != QLatin1String("VOIDED"); }

// The three statuses a drop can lead to. The other two columns are spelled out in columnIds()
// alone, since the drop rule accepts neither as a target.
const QString kOpen = QStringLiteral("OPEN");
const QString kInProgress = QStringLiteral("IN_PROGRESS");
const QString kCompleted = QStringLiteral("COMPLETED");

QWidget* codeTag(QWidget* parent, const QString& code, const ControlTheme& t) {
    auto* tag = design::plainText(new QLabel(code, parent));
    tag->setFont(design::themeFont(t, t.type.labelSmall, 700));
    // The two-string arg() fills %1 and %2 in one pass, which leaves %3 as the lowest marker for
    // the radius.
    tag->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: %3px; padding: 1px 6px;")
                           .arg(t.primaryContainer.value_or(t.muted).name(), t.primary.name())
                           .arg(int(t.radius.sm)));
    tag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return tag;
}

// A small filled dot before the title of an unseen item.
class UnseenDot : public QWidget {
public:
    UnseenDot(const QColor& color, QWidget* parent) : QWidget(parent) {
        setFixedSize(8, 8);
        QPalette p = palette();
        p.setColor(QPalette::Window, color);
        setPalette(p);
        setAutoFillBackground(false);
        // A radius of 4 is half the 8 pixel side, so the square is drawn as a circle. A QWidget
        // subclass without its own painting shows this background only with WA_StyledBackground
        // set.
        setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;").arg(color.name()));
        setAttribute(Qt::WA_StyledBackground);
    }
};

}  // namespace

MyWorkKanbanBoard::MyWorkKanbanBoard(MyWorkTranslate translate, MyWorkItemCallbacks callbacks, QWidget* parent)
    : QWidget(parent), translate_(std::move(translate)), callbacks_(std::move(callbacks)) {
    setObjectName(QStringLiteral("my_work_kanban"));
    // setItems() adds the board through layout(), so the column layout has to be in place from
    // construction on.
    design::flushColumn(this);
}

const QStringList& MyWorkKanbanBoard::columnIds() {
    static const QStringList ids{kOpen, kInProgress, QStringLiteral("ON_HOLD"), kCompleted, QStringLiteral("CANCELLED")};
    return ids;
}

// Each target is tied to one action: an OPEN item with CLAIM may go to IN_PROGRESS, but the same
// item is refused on ON_HOLD, because targets without a matching action fall through to false.
bool MyWorkKanbanBoard::canMoveToStatus(const WorkItemModel& item, const QString& target) {
    if (!item.isNativeTask()) return false;
    if (target == item.status) return false;
    if (target == kInProgress) return item.hasAction(QStringLiteral("CLAIM"));
    if (target == kOpen) return item.hasAction(QStringLiteral("RELEASE"));
    if (target == kCompleted) return item.hasAction(QStringLiteral("COMPLETE"));
    return false;
}

// Checks the rule again, so a direct call is held to the same limits as a drop. The three targets
// are distinct, so at most one callback is picked, and one that was left empty is skipped without
// an error.
void MyWorkKanbanBoard::handleMoveItem(const WorkItemModel& item, const QString& target) const {
    if (!canMoveToStatus(item, target)) return;
    const MyWorkItemCallbacks::Call* call = nullptr;
    if (target == kInProgress) call = &callbacks_.onClaim;
    if (target == kOpen) call = &callbacks_.onRelease;
    if (target == kCompleted) call = &callbacks_.onComplete;
    if (call != nullptr && *call) (*call)(item);
}

std::vector<WorkItemModel> MyWorkKanbanBoard::boardItems(const std::vector<WorkItemModel>& items) {
    std::vector<WorkItemModel> board;
    for (const WorkItemModel& item : items) {
        if (isOnBoard(item)) board.push_back(item);
    }
    return board;
}

// Starts with one empty list per column id, so a column without items still has its place. Items
// with the statuses OPEN, COMPLETED and OPEN give lists of 2, 0, 0, 1 and 0 items, each in the
// given order.
std::vector<std::vector<WorkItemModel>> MyWorkKanbanBoard::columnItems(const std::vector<WorkItemModel>& items) {
    std::vector<std::vector<WorkItemModel>> columns(size_t(columnIds().size()));
    for (const WorkItemModel& item : items) {
        if (!isOnBoard(item)) continue;
        // indexOf() gives -1 for a status without a column; the check keeps that from becoming a
        // huge unsigned index.
        if (const qsizetype at = columnIds().indexOf(item.status); at >= 0) columns[size_t(at)].push_back(item);
    }
    return columns;
}

bool MyWorkKanbanBoard::showsNativeOnlyBanner(const std::vector<WorkItemModel>& items) {
    return std::any_of(items.begin(), items.end(), [](const WorkItemModel& item) { return !item.isNativeTask(); });
}

// Builds the banner on the first call and keeps it; later calls only renew its message. The look
// is taken from the theme at the time of building.
QWidget* MyWorkKanbanBoard::banner() {
    const QString text = translate_(QStringLiteral("myWorkKanbanNativeOnlyHint"), {});
    if (banner_ != nullptr) {
        banner_->setMessage(text);
        return banner_;
    }
    const ControlTheme t = design::controlThemeFor(this);
    MyWorkBannerLook look;
    look.icon = QStringLiteral("info");
    look.iconColor = t.primary;
    look.background = t.surfaceContainerHighest.value_or(t.muted);
    look.border = t.border;
    look.text = t.textSecondary;
    look.font = design::themeFont(t, t.type.labelMedium);
    banner_ = new MyWorkBanner(QStringLiteral("banner_kanban_native_only"), text, look, this);
    return banner_;
}

// Runs whenever the board asks for a card and takes busy_ and now_ from the last setItems(). The
// parts are created under `content`, which is then handed to the card, and the card sits in a
// plain holder that is returned.
QWidget* MyWorkKanbanBoard::buildCard(QWidget* parent, const WorkItemModel& item) const {
    const ControlTheme t = design::controlThemeFor(parent);
    auto* content = new QWidget;
    auto* column = design::flushColumn(content, int(t.spacing.xs));

    auto* top = new QHBoxLayout;
    top->setSpacing(int(t.spacing.xs));
    const QString code = MyWorkItemPresentation::code(item);
    if (!code.isEmpty()) top->addWidget(codeTag(content, code, t));
    top->addStretch(1);
    top->addWidget(MyWorkItemElements::priorityPill(content, item, translate_));
    column->addLayout(top);

    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(int(t.spacing.xs));
    if (item.hasUnseenChanges) {
        auto* dot = new UnseenDot(t.primary, content);
        dot->setObjectName(QStringLiteral("unseen_dot_") + item.id);
        titleRow->addWidget(dot, 0, Qt::AlignVCenter);
    }
    titleRow->addWidget(
        MyWorkItemElements::textLines(content, item.title, 2, design::themeFont(t, t.type.bodyMedium, 700), t.textPrimary), 1);
    column->addLayout(titleRow);
    if (!item.summary.isEmpty()) {
        column->addWidget(
            MyWorkItemElements::textLines(content, item.summary, 2, design::themeFont(t, t.type.bodySmall), t.textSecondary));
    }

    // The row is created before it is known whether anything goes in it, because the due label and
    // the assignee pill need it as their parent.
    auto* pills = new QWidget(content);
    auto* flow = new design::FlowLayout(pills, int(t.spacing.xs), int(t.spacing.xs));
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setCentredAcross(true);
    if (QWidget* due = MyWorkItemElements::dueLabel(pills, item, translate_, true, now_)) flow->addWidget(due);
    if (item.assignedTo && !item.assignedTo->displayName.isEmpty()) {
        flow->addWidget(new MyWorkPill(item.assignedTo->displayName, t.surfaceContainerHighest.value_or(t.muted),
                                       t.onSurfaceVariant.value_or(t.textSecondary), QStringLiteral("person"),
                                       QStringLiteral("assignee_") + item.id, pills));
    }
    // An empty row would still cost the column its spacing, so it is dropped here. It is not yet
    // in the column layout, and deleting it takes its flow layout along.
    if (flow->count() > 0)
        column->addWidget(pills);
    else
        delete pills;
    if (QWidget* bar = MyWorkItemElements::progressBar(content, item)) column->addWidget(bar);
    column->addWidget(new MyWorkItemActions(item, busy_, translate_, callbacks_, content));

    design::NuvraCardParams params;
    params.padding = QMargins(int(t.spacing.sm), int(t.spacing.sm), int(t.spacing.sm), int(t.spacing.sm));
    params.style.variant = design::NuvraCardVariant::raised;
    // Unseen changes show twice on a card: as the dot before the title and as this outline in the
    // same primary colour.
    if (item.hasUnseenChanges) {
        params.style.variant = design::NuvraCardVariant::outlined;
        params.style.borderColor = t.primary;
    }
    // The board names the widget it drags; the card inside keeps its own key.
    auto* holder = new QWidget(parent);
    auto* layout = design::flushColumn(holder);
    auto* card = new design::NuvraCard(content, params, holder);
    card->setObjectName(QStringLiteral("kanban_card_") + item.id);
    layout->addWidget(card);
    return holder;
}

// Both members are set before the board gets its parameters, since the card builder reads them and
// may run as soon as the board has its items.
void MyWorkKanbanBoard::setItems(std::vector<WorkItemModel> items, bool busy, const QDateTime& now) {
    busy_ = busy;
    now_ = now;
    const ControlTheme t = design::controlThemeFor(this);
    const auto title = [this](const QString& status) {
        return TaskUiLabels::status([this](const QString& key) { return translate_(key, {}); }, status);
    };
    // Grouping copies the items and leaves `items` whole, because the banner check further down
    // needs the ones that are on no column.
    std::vector<std::vector<WorkItemModel>> byColumn = columnItems(items);
    design::NuvraKanbanBoardParams<WorkItemModel> params;
    // Matched to columnIds() by position, so both lists must keep the same length and order; a
    // sixth id without an accent would be read past the end.
    const std::vector<std::pair<QString, QColor>> accents{{QStringLiteral("radio_button_unchecked"), t.primary},
                                                          {QStringLiteral("timelapse"), t.secondary},
                                                          {QStringLiteral("pause_circle_outline"), t.warning},
                                                          {QStringLiteral("check_circle_outline"), t.success},
                                                          {QStringLiteral("cancel"), t.textSecondary}};
    for (int i = 0; i < columnIds().size(); ++i) {
        design::NuvraKanbanColumn<WorkItemModel> column;
        column.id = columnIds()[i];
        column.title = title(column.id);
        column.icon = accents[size_t(i)].first;
        column.color = accents[size_t(i)].second;
        column.items = std::move(byColumn[size_t(i)]);
        params.columns.push_back(std::move(column));
    }
    params.readOnly = busy;
    params.emptyColumnText = translate_(QStringLiteral("myWorkKanbanEmptyColumn"), {});
    params.transitionNotAllowedText = translate_(QStringLiteral("myWorkKanbanTransitionNotAllowed"), {});
    params.columnWidth = kColumnWidth;
    // One item from another provider is enough to show the hint, while an empty list shows none.
    if (showsNativeOnlyBanner(items)) params.header = banner();
    // The builder and the move handler capture `this`. The board is created as a child of this
    // widget, so they are tied to the same lifetime.
    params.cardBuilder = [this](QWidget* parent, const WorkItemModel& item) { return buildCard(parent, item); };
    params.itemIdOf = [](const WorkItemModel& item) { return item.id; };
    params.columnIdOf = [](const WorkItemModel& item) { return item.status; };
    params.canMoveTo = [](const WorkItemModel& item, const QString& target) { return canMoveToStatus(item, target); };
    params.onMoveItem = [this](const WorkItemModel& item, const QString& target) { handleMoveItem(item, target); };
    // The board is created once, on the first call, so board() is null until then. Later calls
    // replace its parameters and keep the widget.
    if (board_ == nullptr) {
        board_ = new design::NuvraKanbanBoard(std::move(params), this);
        board_->setObjectName(QStringLiteral("my_work_kanban_board"));
        layout()->addWidget(board_);
        return;
    }
    board_->setParams(std::move(params));
}

}  // namespace nuvra
