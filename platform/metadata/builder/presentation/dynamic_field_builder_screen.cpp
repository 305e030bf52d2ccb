/*
 * Puts the field builder on one page and keeps its widgets in step with a FieldBuilderController.
 * The constructor builds two nested stacks, loading or ready and, within ready, design or preview;
 * it then connects the controller, draws once and starts the load. User actions call the
 * controller, whose changed signal runs render(), and render() rewrites texts, buttons and page
 * indexes from the controller's state. The screen keeps no copy of the fields. A close request
 * from the controller ends in closeWith(), which reports the result and deletes the screen.
 */
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/design_services.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/localization/localization_extension.h"
#include "platform/metadata/builder/presentation/builder_panel.h"
#include "platform/metadata/builder/presentation/field_builder_canvas.h"
#include "platform/metadata/builder/presentation/field_builder_design_workspace.h"
#include "platform/metadata/builder/presentation/field_builder_inspector.h"
#include "platform/metadata/builder/presentation/field_builder_library.h"
#include "platform/metadata/builder/presentation/field_builder_preview_view.h"
#include "platform/metadata/builder/workspace/field_builder_preview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

namespace {

// The enumerators are page indexes of body_ and modes_, so their order must match the addWidget()
// calls in the constructor: loading 0 and ready 1, design 0 and preview 1.
enum BodyPage { loadingPage, readyPage };
enum ModePage { designPage, previewPage };

std::shared_ptr<DynamicAttributesPlatformService> ownService() {
    return std::make_shared<DynamicAttributesPlatformService>(
        std::make_shared<ApiDynamicAttributesPlatformRepository>(PlatformApiClient()));
}

design::NuvraSnackBarType snackBarType(BuilderMessageKind kind) {
    switch (kind) {
    case BuilderMessageKind::success: return design::NuvraSnackBarType::success;
    case BuilderMessageKind::warning: return design::NuvraSnackBarType::warning;
    case BuilderMessageKind::error: return design::NuvraSnackBarType::error;
    }
    // A kind without a case above is shown as plain information.
    return design::NuvraSnackBarType::info;
}

}  // namespace

DynamicFieldBuilderScreen::DynamicFieldBuilderScreen(QString entityType, QString title, QWidget* parent)
    : DynamicFieldBuilderScreen(ownService(), std::move(entityType), std::move(title), {}, parent) {}

DynamicFieldBuilderScreen::DynamicFieldBuilderScreen(std::shared_ptr<DynamicAttributesPlatformService> service,
                                                     QString entityType, QString title,
                                                     FieldBuilderController::MicrosecondClock clock, QWidget* parent)
    : QWidget(parent),
      title_(std::move(title)),
      controller_(new FieldBuilderController(std::move(service), std::move(entityType), std::move(clock), this)) {
    setObjectName(QStringLiteral("DynamicFieldBuilderScreen"));
    setAutoFillBackground(true);
    auto* column = design::flushColumn(this, 0);
    // The two bar builders create labels and buttons without texts or actions. render() fills them
    // through the member pointers, so both must have run before its first call.
    column->addWidget(buildAppBar());

    body_ = new QStackedWidget(this);
    auto* loading = new QWidget(body_);
    auto* loadingColumn = new QVBoxLayout(loading);
    auto* spinner = new design::NuvraSpinner(32, loading);
    spinner->setObjectName(QStringLiteral("builder_loading"));
    loadingColumn->addWidget(spinner, 0, Qt::AlignCenter);
    body_->addWidget(loading);

    auto* ready = new QWidget(body_);
    auto* readyColumn = new QVBoxLayout(ready);
    readyColumn->setSpacing(int(design::controlThemeFor(this).spacing.md));
    readyColumn->addWidget(buildContextBar());
    modes_ = new QStackedWidget(ready);
    // The three panels are created without a parent and handed to the workspace. Canvas and
    // inspector work on the same controller, while the library knows only this callback, which
    // adds a field of the chosen type.
    library_ = new FieldBuilderLibrary([this](DynamicFieldType type) { controller_->add(type); });
    canvas_ = new FieldBuilderCanvas(*controller_);
    inspector_ = new FieldBuilderInspector(*controller_);
    workspace_ = new FieldBuilderDesignWorkspace(library_, canvas_, inspector_, modes_);
    modes_->addWidget(workspace_);
    preview_ = new FieldBuilderPreviewView(modes_);
    modes_->addWidget(preview_);
    readyColumn->addWidget(modes_, 1);
    body_->addWidget(ready);
    column->addWidget(body_, 1);

    // The signals are connected before the load starts, so that no change or message from it is
    // missed.
    connect(controller_, &FieldBuilderController::changed, this, &DynamicFieldBuilderScreen::render);
    connect(controller_, &FieldBuilderController::message, this, [this](BuilderMessageKind kind, const QString& text) {
        design::NuvraSnackBar::show(this, snackBarType(kind), text);
    });
    connect(controller_, &FieldBuilderController::closeRequested, this, &DynamicFieldBuilderScreen::closeWith);
    render();
    // The load is not waited for: the constructor returns at once, and what the load changes
    // reaches the screen through the connections above.
    fireAndForget(controller_->loadWorkspace(), QStringLiteral("field builder load"));
}

// The controller and the widgets are children in Qt's object tree and go with the screen, so
// nothing is deleted by hand.
DynamicFieldBuilderScreen::~DynamicFieldBuilderScreen() = default;

QWidget* DynamicFieldBuilderScreen::buildAppBar() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("builder_app_bar"));
    auto* row = design::paddedRow(bar, QMargins(8, 8, 12, 8), 8);
    auto* back = new design::NuvraIconButton({QStringLiteral("arrow_back"),
                                              {},
                                              [this] {
                                                  // The service is looked up at the press, not when
                                                  // the button is built. If no goBack is set, the
                                                  // press does nothing.
                                                  if (const auto& goBack = design::designServices().goBack) goBack(this);
                                              }},
                                             bar);
    back->setObjectName(QStringLiteral("builder_back"));
    row->addWidget(back);
    titleLabel_ = lookLabel({}, TextLook::appTitle, bar);
    titleLabel_->setObjectName(QStringLiteral("builder_title"));
    // With an ignored size hint a long title cannot widen the bar; it gets the width the buttons
    // leave and is cut off beyond that.
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(titleLabel_, 1);
    modeSwitch_ = new design::NuvraIconButton({}, bar);
    modeSwitch_->setObjectName(QStringLiteral("builder_mode_switch"));
    row->addWidget(modeSwitch_);
    save_ = new design::NuvraButton({}, bar);
    save_->setObjectName(QStringLiteral("builder_save_draft"));
    row->addWidget(save_);
    publish_ = new design::NuvraButton({}, bar);
    publish_->setObjectName(QStringLiteral("builder_publish"));
    row->addWidget(publish_);
    return bar;
}

QWidget* DynamicFieldBuilderScreen::buildContextBar() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    // No parent is given here because the card receives the content. The flow layout wraps the
    // items onto further rows when the bar is narrow.
    auto* content = new QWidget;
    auto* flow = new design::FlowLayout(content, int(theme.spacing.md), int(theme.spacing.sm));
    flow->setCentredAcross(true);
    flow->addWidget(primaryIcon(QStringLiteral("account_tree"), 22, content));
    target_ = lookLabel({}, TextLook::title, content);
    target_->setObjectName(QStringLiteral("builder_target"));
    flow->addWidget(target_);
    scope_ = new design::NuvraBadge({}, design::NuvraBadgeVariant::info, content);
    scope_->setObjectName(QStringLiteral("builder_scope_badge"));
    flow->addWidget(scope_);
    hint_ = lookLabel({}, TextLook::caption, content);
    hint_->setObjectName(QStringLiteral("builder_hint"));
    flow->addWidget(hint_);
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(content, params, this);
    card->setObjectName(QStringLiteral("builder_context_bar"));
    return card;
}

// Can run at any time after construction and as often as needed, since it creates no widgets
// itself and overwrites what it shows from the controller's current state.
void DynamicFieldBuilderScreen::render() {
    const FieldBuilderController& state = *controller_;
    titleLabel_->setText(nuvra::tr("builderTitle") + QStringLiteral(" — ") + title_);
    const bool preview = state.preview();
    // The icon shows where a press leads: edit_note while the preview is up, visibility while
    // designing.
    modeSwitch_->setIconParams({preview ? QStringLiteral("edit_note") : QStringLiteral("visibility"),
                                nuvra::tr(preview ? "builderCanvasTitle" : "builderTitle"),
                                [this] { controller_->togglePreview(); }});
    design::NuvraButtonParams save;
    save.label = nuvra::tr("builderSaveDraft");
    save.icon = QStringLiteral("save");
    save.variant = design::NuvraButtonVariant::secondary;
    // Save and publish read the same saving() flag, so either request makes both buttons show as
    // loading and a second one cannot be started beside it.
    save.isLoading = state.saving();
    save.onPressed = [this] { fireAndForget(controller_->saveDraft(), QStringLiteral("field builder save")); };
    save_->setParams(save);
    design::NuvraButtonParams publish;
    publish.label = nuvra::tr("builderPublishVersion");
    publish.icon = QStringLiteral("publish");
    publish.isLoading = state.saving();
    publish.onPressed = [this] { fireAndForget(controller_->publish(), QStringLiteral("field builder publish")); };
    publish_->setParams(publish);

    target_->setText(nuvra::tr("builderTargetLabel") + u' ' + state.entityType());
    scope_->setBadge(nuvra::tr("builderScopeLabel") + u' ' + kBuilderScope, design::NuvraBadgeVariant::info);
    hint_->setText(nuvra::tr("builderDraftSavedSuccess"));

    body_->setCurrentIndex(state.loading() ? loadingPage : readyPage);
    // The ready page is hidden during a load, so its panels are left alone until a render finds
    // the load over.
    if (state.loading()) return;
    modes_->setCurrentIndex(preview ? previewPage : designPage);
    if (preview) {
        // The schema is made anew from the controller's fields, so unsaved edits show up too.
        // Canvas and inspector are not refreshed meanwhile; the first render back in design mode
        // brings them up to date.
        preview_->render(previewSchema(state.fields()));
        return;
    }
    const bool editable = state.editable();
    // The casts give the braced list a single element type, which the loop needs. Only the panels
    // are disabled here; the app bar, with its way back, is not.
    for (QWidget* panel : {static_cast<QWidget*>(library_), static_cast<QWidget*>(canvas_), static_cast<QWidget*>(inspector_)}) {
        panel->setEnabled(editable);
    }
    canvas_->render();
    inspector_->render();
}

void DynamicFieldBuilderScreen::closeWith(bool result) {
    // Deletion is deferred, so another close request could still arrive before it happens; the
    // flag keeps finished to one emission.
    if (closing_) return;
    closing_ = true;
    // Listeners hear the result while the screen still exists. Deletion waits for the event loop
    // because this runs inside a signal of the controller, which is a child of the screen and
    // would be destroyed in the middle of its own emission.
    emit finished(result);
    // Deleting itself closes the page in its host.
    deleteLater();
}

void DynamicFieldBuilderScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The screen's translated texts are looked up in render(), so running it again is enough to
    // change their language.
    if (event->type() == QEvent::LanguageChange) render();
}

}  // namespace nuvra::metadata::builder
