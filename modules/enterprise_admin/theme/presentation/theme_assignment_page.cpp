/*
 * Shows a form for assigning a theme beside the list of active assignments. Both the theme choices
 * and the list come from one asynchronous load, which is numbered so that only the newest one may
 * draw. Adding or deleting goes to the service and then starts a fresh load rather than editing
 * the list in place. Coroutines here may outlive the page, so they check a QPointer after each
 * wait before touching it.
 */
#include "modules/enterprise_admin/theme/presentation/theme_assignment_page.h"
#include "platform/design_system/support/flush_layouts.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_list_card.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_split_body.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"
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

// "Default Enterprise" becomes "default-enterprise". Each space turns into its own dash, and names
// that differ only in case give the same id.
QString themeAssignmentTargetId(const QString& targetName) {
    return targetName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

ThemeAssignmentPage::ThemeAssignmentPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent)
    : ThemeWidthAwarePage(parent), studio_(std::move(studio)) {
    setObjectName(QStringLiteral("enterprise.studios.theme.assignment"));

    form_ = new QWidget;
    auto* formColumn = design::paddedColumn(form_, QMargins(16, 16, 16, 16), 12);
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

    body_ = new ThemeSplitBody(form_, QStringLiteral("Active Assignments"), 2, 3);
    QStackedWidget* listStack = body_->listStack();
    loading_ = addStudioLoadingPane(listStack);
    emptyText_ =
        makeCentredStudioText(listStack, QStringLiteral("theme_assignment_empty"), QStringLiteral("No active assignments."));
    emptyText_->setContentsMargins(24, 24, 24, 24);
    listStack->addWidget(emptyText_);
    rows_ = std::make_unique<design::KeyedRows>(body_->listColumn());

    auto* add = makeThemeActionButton(
        QStringLiteral("add"), QStringLiteral("Add Assignment"), [this] { assign(); }, true);
    add->setObjectName(QStringLiteral("theme_assignment_add"));
    // Both labels that restyle() works on exist by now, so the callback may run from here on.
    mountInStudioScaffold(this, QStringLiteral("themeAssignmentTitle"), body_, {add}, [this] { restyle(); });
    drawThemeField();
    arrangeFor(width());
    reload();
}

// Defined where KeyedRows is a complete type, which the unique_ptr in rows_ needs in order to
// delete it.
ThemeAssignmentPage::~ThemeAssignmentPage() = default;

// The user's own choice comes first and survives a reload. Until there is one, the first listed
// theme counts as chosen; with no themes there is nothing to assign.
std::optional<QString> ThemeAssignmentPage::themeToAssign() const {
    if (chosenThemeId_) return chosenThemeId_;
    if (!themes_.empty()) return themes_.front().id;
    return std::nullopt;
}

QWidget* ThemeAssignmentPage::assignmentCard(const QString& assignmentId) const { return rows_->widget(assignmentId); }

void ThemeAssignmentPage::reload() {
    body_->listStack()->setCurrentWidget(loading_);
    // The raised number marks every earlier load as outdated. After two quick reloads, load 1
    // finds generation_ at 2 and drops its results, and the loading pane stays until load 2 is
    // done.
    fireAndForget(load(++generation_), QStringLiteral("theme assignment load"));
}

QCoro::Task<> ThemeAssignmentPage::load(quint64 generation) {
    QPointer<ThemeAssignmentPage> self(this);
    // The coroutine holds its own share of the service, which therefore lives through the waits
    // even if the page is destroyed.
    std::shared_ptr<ThemeStudioService> studio = studio_;
    // Each list stands alone: a failure of one leaves the other shown.
    std::vector<ThemeSummaryViewModel> themes;
    std::vector<ThemeAssignmentViewModel> assignments;
    // A failed listing leaves its vector empty and the load goes on. The assignments are requested
    // only after the theme listing has ended.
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
    // Outdated loads are counted too, hence the place before the generation check. The maximum
    // keeps a late older load from lowering the number: 2 stays 2 when load 1 ends after it.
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
    // With no themes the value stays unset, so the dropdown never names an id that has no option.
    if (!themes_.empty()) params.value = themeToAssign();
    QPointer<ThemeAssignmentPage> self(this);
    params.onChanged = [self](const QString& id) {
        if (!self) return;
        // The choice must be stored before the redraw, because drawThemeField reads it back
        // through themeToAssign to set the shown value.
        self->chosenThemeId_ = id;
        self->drawThemeField();
    };
    themeField_->setParams(std::move(params));
}

void ThemeAssignmentPage::drawAssignments() {
    if (assignments_.empty()) {
        // Clears the old cards, which would otherwise remain in the hidden list after the last
        // assignment is gone.
        rows_->apply({});
        body_->listStack()->setCurrentWidget(emptyText_);
        return;
    }
    QList<design::KeyedRows::Row> rows;
    for (const ThemeAssignmentViewModel& entry : assignments_) {
        const QString id = entry.id;
        const QString title = entry.themeName;
        const QString subtitle = entry.scopeChain + QStringLiteral(" > ") + entry.targetName;
        // The second value joins both texts on the card, so it changes when either does. The
        // separator U+001F keeps "ab" with "c" apart from "a" with "bc". The builder captures
        // copies, since assignments_ is replaced by later loads.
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
    body_->listStack()->setCurrentWidget(body_->listScroll());
    body_->listChanged();
}

void ThemeAssignmentPage::assign() { fireAndForget(runAssign(), QStringLiteral("theme assignment")); }

QCoro::Task<> ThemeAssignmentPage::runAssign() {
    QPointer<ThemeAssignmentPage> self(this);
    const std::optional<QString> themeId = themeToAssign();
    // With no theme to assign, the press ends here without a message.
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
        // The failure can be shown only while the page still exists; otherwise the coroutine just
        // ends.
        if (self)
            design::NuvraSnackBar::show(self, design::NuvraSnackBarType::error,
                                        QStringLiteral("Failed to assign: ") + nuvra::errorText(error));
        co_return;
    }
    // If the page is closed while the theme loads, no assignment is created.
    if (!self || !package) co_return;
    // Id and name come from the loaded package, not from the dropdown, and the name is requested
    // in English. The target is sent twice, as a derived id and as typed.
    studio->createAssignment(scopeChain, themeAssignmentTargetId(targetName), targetName, targetType, package->metadata.id,
                             package->metadata.name.get(QStringLiteral("en")));
    self->reload();
}

// The deleted card stays in rows_ behind the loading pane until the new load redraws the list.
void ThemeAssignmentPage::deleteAssignment(const QString& assignmentId) {
    studio_->deleteAssignment(assignmentId);
    reload();
}

void ThemeAssignmentPage::arrange(bool compact) { body_->setCompact(compact); }

// Font and colour are read from the current theme on each call, so this can run again after any
// theme change.
void ThemeAssignmentPage::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    design::applyLabelStyle(formHeading_, design::themeFont(theme, theme.type.titleMedium), theme.onSurface);
    design::applyLabelStyle(emptyText_, design::themeFont(theme, theme.type.bodyMedium), theme.textSecondary);
}

}  // namespace nuvra
