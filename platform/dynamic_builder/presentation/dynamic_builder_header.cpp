/*
 * Builds the band once from the handlers it is given, then keeps it in step with the definition
 * through setState. The constructor walks kFaces and creates a button only where a handler exists,
 * filing it in buttons_ for lookup and in order_ for display order. On setState, the lifecycle
 * status decides through offered which buttons are visible, while the running step and the error
 * flag decide which can be pressed. The chip and the button parameters are rewritten only when
 * they differ from what is shown.
 */
#include "platform/dynamic_builder/presentation/dynamic_builder_header.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/presentation/builder_views.h"
#include "platform/localization/platform_localization_engine.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>

namespace nuvra::dynamic_builder {

namespace {

using design::NuvraButtonVariant;

// A row has no effect until a handler for its action is passed in. Back has no row because it sits
// beside the title and is built separately.
struct ActionFace {
    BuilderAction action;
    const char* labelKey;  // null: an icon button
    NuvraButtonVariant variant;
    const char* icon;
};

// In the order they are shown.
const ActionFace kFaces[] = {
    {BuilderAction::drafts, "lblDrafts", NuvraButtonVariant::outlined, "drafts"},
    {BuilderAction::newDefinition, "btnNewTest", NuvraButtonVariant::outlined, "add_circle_outline"},
    {BuilderAction::preview, nullptr, NuvraButtonVariant::text, "visibility"},
    {BuilderAction::createRevision, "btnCreateRevision", NuvraButtonVariant::primary, "content_copy"},
    {BuilderAction::rename, "btnRename", NuvraButtonVariant::outlined, "drive_file_rename_outline"},
    {BuilderAction::deprecate, "btnDeprecate", NuvraButtonVariant::outlined, "archive"},
    {BuilderAction::reactivate, "btnReactivate", NuvraButtonVariant::primary, "restore"},
    {BuilderAction::saveDraft, "btnSaveDraft", NuvraButtonVariant::secondary, "save"},
    {BuilderAction::validate, "btnValidate", NuvraButtonVariant::secondary, "checklist"},
    {BuilderAction::publish, "btnPublish", NuvraButtonVariant::primary, "publish"},
};

// The preview button shows the mode it switches to.
struct PreviewFace {
    QString icon;
    QString tooltip;
    NuvraButtonVariant variant;
};

// In preview mode this gives the editor face, otherwise the preview face. setState uses it both to
// test whether the button is outdated and to update it.
PreviewFace previewFace(bool isPreviewMode) {
    if (isPreviewMode) return {QStringLiteral("edit_note"), views::text("modeEditor"), NuvraButtonVariant::secondary};
    return {QStringLiteral("visibility"), views::text("modePreview"), NuvraButtonVariant::text};
}

// Compares exactly the fields that PreviewFace carries. A field added there must be compared here
// too, or a change in it alone would not reach the button.
bool sameFace(const design::NuvraButtonParams& params, const PreviewFace& face) {
    return params.icon == face.icon && params.tooltip == face.tooltip && params.variant == face.variant;
}

// A validated definition still counts as open, so it can be saved, validated again or published.
// The other statuses lead to a new revision instead.
bool isEditable(DefinitionLifecycleStatus status) {
    return status == DefinitionLifecycleStatus::draft || status == DefinitionLifecycleStatus::validated;
}

}  // namespace

DynamicBuilderHeader::DynamicBuilderHeader(BuilderActionHandlers handlers, QWidget* parent)
    : QWidget(parent), handlers_(std::move(handlers)) {
    const auto theme = design::controlThemeFor(this);
    setObjectName(QStringLiteral("builderHeader"));
    // A QWidget subclass paints style sheet borders only with this attribute. The selector by
    // object name keeps the border off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#builderHeader { border-bottom: 1px solid %1; }").arg(theme.outlineVariant.name()));

    auto* identity = new QHBoxLayout();
    identity->setSpacing(10);
    // QMap::value returns an empty function for an absent key, so a missing handler and an empty
    // one are treated alike: no button.
    if (handlers_.value(BuilderAction::back)) {
        auto* back = new design::NuvraButton({.onPressed = handlers_.value(BuilderAction::back),
                                              .variant = NuvraButtonVariant::text,
                                              .icon = design::glyphIconName(design::DirectionalGlyph::back, layoutDirection()),
                                              .tooltip = views::text("btnBack"),
                                              .isIconOnly = true},
                                             this);
        buttons_.insert(BuilderAction::back, back);
        identity->addWidget(back);
    }
    identity->addWidget(views::icon(QStringLiteral("dashboard"), 28, theme.primary, this));
    auto* texts = new QVBoxLayout();
    texts->setSpacing(2);
    auto* titleRow = new QHBoxLayout();
    titleRow->setSpacing(8);
    title_ = views::label({}, this, true, theme.onSurface, theme.type.titleMedium.pixelSize);
    chip_ = views::label({}, this, true, {}, theme.type.labelSmall.pixelSize);
    chip_->setObjectName(QStringLiteral("statusChip"));
    titleRow->addWidget(title_);
    titleRow->addWidget(chip_);
    titleRow->addStretch(1);
    version_ = views::label({}, this, false, theme.muted, theme.type.bodySmall.pixelSize);
    texts->addLayout(titleRow);
    texts->addWidget(version_);
    identity->addLayout(texts, 1);

    // Created without a parent because the scroll area takes ownership in setWidget below.
    auto* actions = new QWidget();
    auto* actionRow = design::flushRow(actions, 8);
    for (const ActionFace& face : kFaces) {
        if (!handlers_.value(face.action)) continue;
        design::NuvraButtonParams params{.label = face.labelKey ? views::text(face.labelKey) : QString(),
                                         .onPressed = handlers_.value(face.action),
                                         .variant = face.variant,
                                         .icon = QString::fromLatin1(face.icon),
                                         .isCompact = true,
                                         .isIconOnly = face.labelKey == nullptr};
        auto* button = new design::NuvraButton(params, actions);
        buttons_.insert(face.action, button);
        // Back is never appended here, so shownActions leaves it out although buttons_ holds it.
        order_.append(face.action);
        actionRow->addWidget(button);
    }
    auto* scroll = design::makeFlatScrollArea(this);
    scroll->setWidget(actions);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Measured once, after the buttons are in the row and before setState hides some of them, so
    // the height does not depend on the status. The vertical bar is off, so content taller than
    // this could not be scrolled to.
    scroll->setFixedHeight(actions->sizeHint().height() + 14);

    band_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    band_->setContentsMargins(16, 10, 16, 10);
    band_->setSpacing(12);
    band_->addLayout(identity, 1);
    band_->addWidget(scroll, 0);
}

// Looks at the status only; whether a handler exists was settled when the buttons were built. A
// published definition gets createRevision, rename and deprecate, a deprecated one createRevision,
// rename and reactivate, and a draft saveDraft, validate and publish. Back, drafts, newDefinition
// and preview fall to the default and are offered in any status.
bool DynamicBuilderHeader::offered(BuilderAction action, const DynamicDefinitionDTO& definition) const {
    const auto status = definition.status;
    switch (action) {
    case BuilderAction::createRevision:
    case BuilderAction::rename: return !isEditable(status);
    case BuilderAction::deprecate:
        return status == DefinitionLifecycleStatus::published || status == DefinitionLifecycleStatus::active;
    case BuilderAction::reactivate: return status == DefinitionLifecycleStatus::deprecated;
    case BuilderAction::saveDraft:
    case BuilderAction::validate:
    case BuilderAction::publish: return isEditable(status);
    default: return true;
    }
}

void DynamicBuilderHeader::setState(const DynamicDefinitionDTO& definition, const BuilderHeaderState& state) {
    const QString language = PlatformLocalizationEngine::currentLanguage();
    const QString name = definition.getLocalizedName(language);
    title_->setText(name.isEmpty() ? views::text("untitledDefinition") : name);
    // Restyling is costly; the chip's look changes with the status only.
    if (shownStatus_ != definition.status) {
        const QColor color = views::statusColor(design::controlThemeFor(this), definition.status);
        QColor tint = color;
        tint.setAlphaF(0.15);
        // The tint needs HexArgb because the plain name() drops the alpha. With 0.15 the alpha
        // byte is 26 in hex, so #112233 becomes #26112233.
        chip_->setStyleSheet(QStringLiteral("#statusChip { color: %1; background: %2; border-radius: 8px; padding: 2px 8px; }")
                                 .arg(color.name(), tint.name(QColor::HexArgb)));
    }
    // shownStatus_ is updated here and not in the block above, as both conditions need the old
    // value. The language is compared as well, so the chip is translated again after a language
    // switch with an unchanged status.
    if (shownStatus_ != definition.status || chipLanguage_ != language) {
        shownStatus_ = definition.status;
        chipLanguage_ = language;
        chip_->setText(
            PlatformLocalizationEngine::translate(QStringLiteral("status_") + definition.status.wireValue().toLower()));
    }
    version_->setText(versionLine(definition));

    for (auto it = buttons_.cbegin(); it != buttons_.cend(); ++it) {
        const BuilderAction action = it.key();
        design::NuvraButton* button = it.value();
        const bool shown = offered(action, definition);
        // isHidden reports the button's own flag, whereas isVisible would also be false while the
        // window is not shown yet.
        if (button->isHidden() == shown) button->setVisible(shown);
        // A running step blocks all buttons; errors block publish alone. With saveDraft running,
        // each button loses its handler and only saveDraft gets the loading mark.
        const bool blocked = state.running.has_value() || (action == BuilderAction::publish && state.hasErrors);
        const bool isPreview = action == BuilderAction::preview;
        const design::NuvraButtonParams& shownParams = button->params();
        // Most changes leave every button as it is; its parameters are copied only when one differs.
        if (bool(shownParams.onPressed) == !blocked && shownParams.isLoading == (state.running == action) &&
            (!isPreview || sameFace(shownParams, previewFace(state.isPreviewMode)))) {
            continue;
        }
        auto params = shownParams;
        // An empty handler is how a button is disabled, so the real one has to be fetched from
        // handlers_ again when the block ends.
        params.onPressed = blocked ? std::function<void()>() : handlers_.value(action);
        params.isLoading = state.running == action;
        if (isPreview) {
            const PreviewFace face = previewFace(state.isPreviewMode);
            params.icon = face.icon;
            params.tooltip = face.tooltip;
            params.variant = face.variant;
        }
        button->setParams(std::move(params));
    }
}

QList<BuilderAction> DynamicBuilderHeader::shownActions() const {
    QList<BuilderAction> shown;
    for (BuilderAction action : order_) {
        // Tests the hidden flag, so the answer is right even before the header itself is on
        // screen.
        if (!buttons_.value(action)->isHidden()) shown.append(action);
    }
    return shown;
}

QString DynamicBuilderHeader::versionLine(const DynamicDefinitionDTO& definition) {
    const QString code = definition.definitionCode.isEmpty() ? QStringLiteral("NEW") : definition.definitionCode;
    // The ".0" is fixed text, since only a whole version number is stored: 12 reads as v12.0.
    return code + QStringLiteral(" • v") + QString::number(definition.definitionVersion) + QStringLiteral(".0 (Schema ") +
           definition.schemaVersion + QLatin1Char(')');
}

// The limit is exclusive: at 899 pixels the actions move below, at 900 they stay beside the title.
void DynamicBuilderHeader::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The actions go under the identity when the two do not fit side by side.
    band_->setDirection(event->size().width() < 900 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

}  // namespace nuvra::dynamic_builder
