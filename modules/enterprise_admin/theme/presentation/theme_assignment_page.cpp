#include "modules/enterprise_admin/theme/presentation/theme_assignment_page.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_list_card.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra {

namespace {

design::NuvraTextField* formField(const QString& objectName, const QString& label, const QString& start, QWidget* parent) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.initialValue = start;
    auto* field = new design::NuvraTextField(params, parent);
    field->setObjectName(objectName);
    return field;
}

}  // namespace

QString themeAssignmentTargetId(const QString& targetName) {
    return targetName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

ThemeAssignmentPage::ThemeAssignmentPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : QWidget(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.assignment"));

    form_ = new QWidget;
    auto* formColumn = new QVBoxLayout(form_);
    formColumn->setSpacing(12);
    formHeading_ = design::makePlainLabel(QStringLiteral("Scope Cascade"), form_);
    formColumn->addWidget(formHeading_);
    scopeChain_ = formField(QStringLiteral("theme_assignment_scope_chain"), QStringLiteral("Scope Chain"),
                            QStringLiteral("Platform > Enterprise > Default"), form_);
    formColumn->addWidget(scopeChain_);
    targetType_ = formField(QStringLiteral("theme_assignment_target_type"), QStringLiteral("Target Type"),
                            QStringLiteral("enterprise"), form_);
    formColumn->addWidget(targetType_);
    targetName_ = formField(QStringLiteral("theme_assignment_target_name"), QStringLiteral("Target Name"),
                            QStringLiteral("Default Enterprise"), form_);
    formColumn->addWidget(targetName_);
    themeField_ = new design::NuvraDropdown<QString>(
        {}, [](const QString& id) { return id; }, form_);
    themeField_->setObjectName(QStringLiteral("theme_assignment_theme"));
    formColumn->addWidget(themeField_);
    formColumn->addStretch(1);

    divider_ = new QFrame;
    divider_->setObjectName(QStringLiteral("theme_assignment_divider"));

    auto* listSide = new QWidget;
    auto* listColumn = new QVBoxLayout(listSide);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(8);
    listHeading_ = design::makePlainLabel(QStringLiteral("Active Assignments"), listSide);
    listHeading_->setObjectName(QStringLiteral("theme_assignment_list_heading"));
    listColumn->addWidget(listHeading_);
    listStack_ = new QStackedWidget(listSide);
    loading_ = new QWidget(listStack_);
    auto* loadingLayout = new QVBoxLayout(loading_);
    loadingLayout->addWidget(new design::NuvraSpinner(32, loading_), 0, Qt::AlignCenter);
    listStack_->addWidget(loading_);
    emptyText_ =
        makeCentredStudioText(listStack_, QStringLiteral("theme_assignment_empty"), QStringLiteral("No active assignments."));
    emptyText_->setContentsMargins(24, 24, 24, 24);
    listStack_->addWidget(emptyText_);
    listScroll_ = new QScrollArea(listStack_);
    listScroll_->setObjectName(QStringLiteral("theme_assignment_list"));
    listScroll_->setWidgetResizable(true);
    listScroll_->setFrameShape(QFrame::NoFrame);
    list_ = new QWidget;
    auto* cards = new QVBoxLayout(list_);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(0);
    cards->addStretch(1);
    rows_ = std::make_unique<design::KeyedRows>(cards);
    listScroll_->setWidget(list_);
    listStack_->addWidget(listScroll_);
    listColumn->addWidget(listStack_, 1);

    auto* content = new QWidget;
    sides_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
    sides_->setSpacing(0);
    sides_->addWidget(form_, 2);
    sides_->addWidget(divider_);
    sides_->addWidget(listSide, 3);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("theme_assignment_body"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidget(content);

    auto* add = makeThemeActionButton(
        QStringLiteral("add"), QStringLiteral("Add Assignment"), [this] { assign(); }, true);
    add->setObjectName(QStringLiteral("theme_assignment_add"));
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(new ThemeStudioScaffold(QStringLiteral("themeAssignmentTitle"), scroll_, {add}, this));
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
    drawThemeField();
    arrange(width());
    reload();
}

ThemeAssignmentPage::~ThemeAssignmentPage() = default;

std::optional<QString> ThemeAssignmentPage::themeToAssign() const {
    if (chosenThemeId_) return chosenThemeId_;
    if (!themes_.empty()) return themes_.front().id;
    return std::nullopt;
}

QWidget* ThemeAssignmentPage::assignmentCard(const QString& assignmentId) const { return rows_->widget(assignmentId); }

void ThemeAssignmentPage::reload() {
    listStack_->setCurrentWidget(loading_);
    fireAndForget(load(++generation_), QStringLiteral("theme assignment load"));
}

QCoro::Task<> ThemeAssignmentPage::load(quint64 generation) {
    QPointer<ThemeAssignmentPage> self(this);
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Each list stands alone: a failure of one leaves the other shown.
    std::vector<ThemeSummaryViewModel> themes;
    std::vector<ThemeAssignmentViewModel> assignments;
    try {
        auto listing = studio->listThemes();
        themes = co_await std::move(listing);
    } catch (const std::exception&) {
    }
    if (!self) co_return;
    try {
        auto listing = studio->listAssignments();
        assignments = co_await std::move(listing);
    } catch (const std::exception&) {
    }
    if (!self) co_return;
    self->loadsEnded_ = std::max(self->loadsEnded_, generation);
    if (generation != self->generation_) co_return;
    self->themes_ = std::move(themes);
    self->assignments_ = std::move(assignments);
    self->drawThemeField();
    self->drawAssignments();
}

void ThemeAssignmentPage::drawThemeField() {
    design::NuvraDropdown<QString>::Params params;
    params.label = QStringLiteral("Theme");
    for (const ThemeSummaryViewModel& theme : themes_) params.options.push_back({theme.id, theme.name});
    if (!themes_.empty()) params.value = themeToAssign();
    QPointer<ThemeAssignmentPage> self(this);
    params.onChanged = [self](const QString& id) {
        if (!self) return;
        self->chosenThemeId_ = id;
        self->drawThemeField();
    };
    themeField_->setParams(std::move(params));
}

void ThemeAssignmentPage::drawAssignments() {
    if (assignments_.empty()) {
        rows_->apply({});
        listStack_->setCurrentWidget(emptyText_);
        return;
    }
    QList<design::KeyedRows::Row> rows;
    for (const ThemeAssignmentViewModel& entry : assignments_) {
        const QString id = entry.id;
        const QString title = entry.themeName;
        const QString subtitle = entry.scopeChain + QStringLiteral(" > ") + entry.targetName;
        rows.append({id, title + QChar(0x1F) + subtitle, [this, id, title, subtitle]() -> QWidget* {
                         design::NuvraIconButtonParams params;
                         params.icon = QStringLiteral("delete_outline");
                         params.onPressed = [this, id] { deleteAssignment(id); };
                         auto* remove = new design::NuvraIconButton(params);
                         remove->setObjectName(QStringLiteral("theme_assignment_delete"));
                         return makeThemeListCard(QStringLiteral("theme_assignment.") + id, title, subtitle, remove);
                     }});
    }
    rows_->apply(rows);
    listStack_->setCurrentWidget(listScroll_);
    if (compact_) listScroll_->setMinimumHeight(list_->sizeHint().height());
}

void ThemeAssignmentPage::assign() { fireAndForget(runAssign(), QStringLiteral("theme assignment")); }

QCoro::Task<> ThemeAssignmentPage::runAssign() {
    QPointer<ThemeAssignmentPage> self(this);
    const std::optional<QString> themeId = themeToAssign();
    if (!themeId) co_return;
    // The texts as they stand when the button was pressed.
    const QString scopeChain = scopeChain_->text();
    const QString targetType = targetType_->text();
    const QString targetName = targetName_->text();
    std::shared_ptr<ThemeStudioService> studio = studio_;
    std::optional<theme::ThemePackage> package;
    try {
        auto loading = studio->loadTheme(*themeId);
        package = co_await std::move(loading);
    } catch (const std::exception& error) {
        if (self)
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error,
                                        QStringLiteral("Failed to assign: ") + nuvra::errorText(error));
        co_return;
    }
    if (!self || !package) co_return;
    studio->createAssignment(scopeChain, themeAssignmentTargetId(targetName), targetName, targetType, package->metadata.id,
                             package->metadata.name.get(QStringLiteral("en")));
    self->reload();
}

void ThemeAssignmentPage::deleteAssignment(const QString& assignmentId) {
    studio_->deleteAssignment(assignmentId);
    reload();
}

void ThemeAssignmentPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(event->size().width());
}

void ThemeAssignmentPage::arrange(int width) {
    const bool compact = ThemeStudioScaffold::isCompact(width);
    if (arranged_ && compact == compact_) return;
    arranged_ = true;
    compact_ = compact;
    // Wide: the form and the list side by side, two fifths to three, the list
    // scrolling by itself. Compact: one scrolling column.
    sides_->setDirection(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    sides_->setStretch(0, compact ? 0 : 2);
    sides_->setStretch(2, compact ? 0 : 3);
    sides_->setSpacing(compact ? 8 : 0);
    form_->layout()->setContentsMargins(16, 16, 16, 16);
    divider_->setFrameShape(compact ? QFrame::HLine : QFrame::VLine);
    listHeading_->setVisible(compact);
    listHeading_->setContentsMargins(compact ? QMargins(16, 8, 16, 0) : QMargins());
    scroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    listScroll_->setVerticalScrollBarPolicy(compact ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    listScroll_->setMinimumHeight(compact ? list_->sizeHint().height() : 0);
}

void ThemeAssignmentPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(formHeading_, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
    design::applyLabelStyle(listHeading_, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
    design::applyLabelStyle(emptyText_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
    divider_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.outlineVariant.name()));
}

}  // namespace nuvra
