/*
 * Builds a modal window of stored drafts in which one can be restored or deleted, or a new
 * definition begun. show() creates the dialog and waits for it to close; the choice itself comes
 * back through the two callbacks, not through the task's result. refresh() reads the storage
 * service and rebuilds the cards, filling drafts_ and the button lists in the same order so their
 * indexes agree. Restoring or starting anew closes the dialog before the callback runs, whereas
 * deleting keeps it open and queues another refresh().
 */
#include "platform/dynamic_builder/presentation/dynamic_drafts_manager_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/localization/platform_localization_engine.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra::dynamic_builder {

QString DynamicDraftsManagerDialog::draftTitle(const DynamicDefinitionDTO& draft, const QString& languageCode) {
    const QString name = draft.getLocalizedName(languageCode);
    if (!name.isEmpty()) return name;
    if (!draft.definitionCode.isEmpty()) return draft.definitionCode;
    return views::text("untitledDefinition");
}

// Builds the fixed parts once and leaves the cards to refresh(), which has to come after list_ is
// created. Either callback may be empty, as both are tested before use.
DynamicDraftsManagerDialog::DynamicDraftsManagerDialog(QString definitionType, std::function<void()> onNewDefinition,
                                                       RestoreAction onRestore, QWidget* parent)
    : QDialog(parent),
      definitionType_(std::move(definitionType)),
      onNewDefinition_(std::move(onNewDefinition)),
      onRestore_(std::move(onRestore)) {
    setModal(true);
    setWindowTitle(views::text("lblManageDrafts"));
    setMaximumSize(650, 600);
    resize(650, 480);
    const auto theme = design::controlThemeFor(this);
    auto* column = design::paddedColumn(this, QMargins(20, 16, 20, 16), 10);
    auto* header = new QHBoxLayout();
    header->addWidget(views::icon(QStringLiteral("drafts"), 24, theme.primary, this));
    header->addWidget(views::label(views::text("lblManageDrafts"), this, true, theme.onSurface, 18), 1);
    header->addWidget(new design::NuvraButton({.onPressed = [this] { reject(); },
                                               .variant = design::NuvraButtonVariant::text,
                                               .icon = QStringLiteral("close"),
                                               .tooltip = views::text("dynBuilderCancel"),
                                               .isIconOnly = true},
                                              this));
    column->addLayout(header);
    new_ = new design::NuvraButton({.label = views::text("btnNewDefinition"),
                                    .onPressed =
                                        [this] {
                                            // The callback is copied to a local first, so nothing
                                            // is read from the dialog once accept() has ended it.
                                            const auto action = onNewDefinition_;
                                            accept();
                                            if (action) action();
                                        },
                                    .icon = QStringLiteral("add")},
                                   this);
    column->addWidget(new_, 0, Qt::AlignLeading);
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    // Stays hidden until a deletion fails; remove() fills it and hides it again after the next
    // success.
    error_ = views::label({}, this, false, theme.error);
    error_->setWordWrap(true);
    error_->hide();
    column->addWidget(error_);
    auto* scroll = design::makeFlatScrollArea(this);
    auto* body = new QWidget(scroll);
    auto* bodyColumn = design::flushColumn(body);
    // The cards get a layout of their own inside the body, so refresh() can empty it and leave the
    // stretch below, which keeps a short list at the top.
    list_ = new QVBoxLayout();
    list_->setSpacing(6);
    bodyColumn->addLayout(list_);
    bodyColumn->addStretch(1);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);
    refresh();
}

void DynamicDraftsManagerDialog::refresh() {
    drafts_ = DynamicDraftStorageService::instance().getDrafts(definitionType_);
    // Deletes the old cards along with their buttons, so the three pointer lists must be cleared
    // in the same pass or they would hold dangling pointers.
    design::clearLayout(list_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    cards_.clear();
    restores_.clear();
    deletes_.clear();
    if (drafts_.isEmpty()) {
        const auto theme = design::controlThemeFor(this);
        auto* empty = new QWidget();
        auto* column = new QVBoxLayout(empty);
        column->addWidget(views::icon(QStringLiteral("inbox"), 48, theme.outline, empty), 0, Qt::AlignHCenter);
        column->addWidget(views::label(views::text("draftsEmpty"), empty, false, theme.outline), 0, Qt::AlignHCenter);
        // The placeholder counts as a card: with no drafts cards_ has one entry while drafts_ and
        // both button lists have none.
        cards_.append(empty);
        list_->addWidget(empty);
        return;
    }
    for (const DynamicDefinitionDTO& draft : std::as_const(drafts_)) {
        QWidget* card = cardFor(draft);
        cards_.append(card);
        list_->addWidget(card);
    }
}

// Makes one card and, as a side effect, appends its two buttons to restores_ and deletes_. It must
// run once per draft in the order of drafts_, or the indexes drift apart.
QWidget* DynamicDraftsManagerDialog::cardFor(const DynamicDefinitionDTO& draft) {
    const auto theme = design::controlThemeFor(this);
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setSpacing(10);
    auto* badge = views::icon(QStringLiteral("description"), 24, theme.primary, content);
    row->addWidget(badge);
    auto* texts = new QVBoxLayout();
    auto* title = views::label(draftTitle(draft, PlatformLocalizationEngine::currentLanguage()), content, true, theme.onSurface);
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    texts->addWidget(title);
    auto* facts = new QHBoxLayout();
    facts->setSpacing(8);
    if (!draft.definitionCode.isEmpty()) facts->addWidget(views::label(draft.definitionCode, content, false, theme.primary));
    facts->addWidget(views::label(QString::number(draft.fields.size()) + QLatin1Char(' ') + views::text("fieldsCount"), content,
                                  false, theme.outline));
    auto* scope = views::label(draft.scope, content, true, theme.onSurface, 10);
    scope->setObjectName(QStringLiteral("scopeChip"));
    scope->setStyleSheet(
        QStringLiteral("#scopeChip { border: 1px solid %1; border-radius: 6px; padding: 1px 6px; }").arg(theme.outline.name()));
    facts->addWidget(scope);
    facts->addStretch(1);
    texts->addLayout(facts);
    row->addLayout(texts, 1);
    // The lambda holds its own copy of the draft, since the parameter refers to an element of
    // drafts_, which the next refresh() replaces.
    auto* restore = new design::NuvraButton({.label = views::text("btnRestoreDraft"),
                                             .onPressed =
                                                 [this, draft] {
                                                     const auto action = onRestore_;
                                                     accept();
                                                     if (action) action(draft);
                                                 },
                                             .icon = QStringLiteral("open_in_new"),
                                             .isCompact = true},
                                            content);
    // Captures the id by value for the same reason. The explicit this-> is needed because the
    // local variable declared here hides the method of the same name.
    auto* remove = new design::NuvraButton({.onPressed = [this, id = draft.id] { this->remove(id); },
                                            .variant = design::NuvraButtonVariant::destructive,
                                            .icon = QStringLiteral("delete"),
                                            .tooltip = views::text("btnDeleteDraft"),
                                            .isIconOnly = true},
                                           content);
    restores_.append(restore);
    deletes_.append(remove);
    row->addWidget(restore);
    row->addWidget(remove);
    return views::raisedCard(content);
}

// Deletes one draft from the store. A DraftStorageError is shown above the list and the dialog
// stays open; other exception types are not caught here. The list is redrawn in both cases, but
// from the event loop, and passing the dialog as the timer's context drops that call if the dialog
// is destroyed first.
void DynamicDraftsManagerDialog::remove(const QString& id) {
    try {
        DynamicDraftStorageService::instance().deleteDraft(id);
        error_->hide();
    } catch (const DraftStorageError& e) {
        error_->setText(views::feedbackError(views::text("draftDeleteFailed"), QString::fromUtf8(e.what())));
        error_->show();
    }
    // The button that asked lives in the list being replaced.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

// The string and the callbacks are taken by value, so the coroutine owns them and can move them
// into the dialog. The integer result of the dialog is awaited and dropped.
QCoro::Task<> DynamicDraftsManagerDialog::show(QWidget* context, QString definitionType, std::function<void()> onNewDefinition,
                                               RestoreAction onRestore) {
    auto* dialog =
        new DynamicDraftsManagerDialog(std::move(definitionType), std::move(onNewDefinition), std::move(onRestore), context);
    QCoro::Task<int> shown = design::openDialog(dialog);
    co_await std::move(shown);
}

}  // namespace nuvra::dynamic_builder
