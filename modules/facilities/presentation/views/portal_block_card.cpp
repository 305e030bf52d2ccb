/*
 * Shows one portal block as a card: a header with thumbnail, titles and actions, and below it an
 * editor that is built when the card opens and dropped when it closes. The card stores the block's
 * key, not a pointer, and finds the block again for each read or change, since the list it lives
 * in can be reordered. Its buttons change the blocks in the shared state and then ask the context
 * to redraw; render() brings position, visibility and expansion back into the widgets.
 */
#include "modules/facilities/presentation/views/portal_block_card.h"

#include "modules/facilities/presentation/views/portal_block_editor.h"
#include "modules/facilities/presentation/views/portal_blocks.h"
#include "modules/facilities/presentation/views/portal_builder_context.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

constexpr int kThumbnail = 52;

design::NuvraIconButton* cardAction(const QString& objectName, const QString& icon, const QString& tooltip,
                                    std::function<void()> onPressed, std::optional<QColor> colour = std::nullopt) {
    design::NuvraIconButtonParams params;
    params.icon = icon;
    params.tooltip = tooltip;
    params.color = colour;
    params.onPressed = std::move(onPressed);
    auto* button = new design::NuvraIconButton(params);
    button->setObjectName(objectName);
    return button;
}

// An icon button is enabled exactly when it has an action.
void setActionEnabled(design::NuvraIconButton* button, bool enabled, std::function<void()> action) {
    design::NuvraIconButtonParams params = button->iconParams();
    // Returning when nothing changes keeps the old action. That still works after a move, because
    // the move actions find their block by key when pressed and hold no index.
    if (bool(params.onPressed) == enabled) return;
    params.onPressed = enabled ? std::move(action) : std::function<void()>();
    button->setIconParams(params);
}

}  // namespace

PortalBlockCard::PortalBlockCard(PortalBuilderContext& context, QString blockKey, std::function<void()> toggleExpanded,
                                 QWidget* parent)
    : QWidget(parent),
      context_(context),
      blockKey_(std::move(blockKey)),
      toggleExpanded_(std::move(toggleExpanded)),
      thumbnail_(new QLabel),
      title_(new QLabel),
      subtitle_(new QLabel),
      switch_(new design::NuvraSwitch),
      fade_(new QGraphicsOpacityEffect(this)) {
    setObjectName(QStringLiteral("portalBlockCard_") + blockKey_);
    setAttribute(Qt::WA_StyledBackground);
    const design::ControlTheme theme = design::controlThemeFor(this);
    setStyleSheet(QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: 10px; }")
                      .arg(objectName(), theme.cardBackground.name(), theme.border.name()));
    fade_->setOpacity(1.0);
    // The effect covers the whole card with its children, so the opacity set in render() also dims
    // an open editor.
    setGraphicsEffect(fade_);
    body_ = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    thumbnail_->setFixedSize(kThumbnail, kThumbnail);
    thumbnail_->setAlignment(Qt::AlignCenter);
    QColor container = theme.primary;
    container.setAlpha(30);
    thumbnail_->setStyleSheet(QStringLiteral("background: %1; border-radius: 8px;").arg(container.name(QColor::HexArgb)));
    header->addWidget(thumbnail_);
    auto* titles = new QVBoxLayout;
    title_->setObjectName(QStringLiteral("portalBlockTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    subtitle_->setObjectName(QStringLiteral("portalBlockSubtitle"));
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    header->addLayout(titles, 1);
    up_ = cardAction(QStringLiteral("portalBlockUp"), QStringLiteral("arrow_upward"), QStringLiteral("نقل للأعلى"),
                     [this] { moveBy(-1); });
    down_ = cardAction(QStringLiteral("portalBlockDown"), QStringLiteral("arrow_downward"), QStringLiteral("نقل للأسفل"),
                       [this] { moveBy(+1); });
    switch_->setObjectName(QStringLiteral("portalBlockVisible"));
    connect(switch_, &design::NuvraSwitch::toggleRequested, this, [this](bool on) {
        if (Json* block = context_.block(blockKey_)) setPortalBlockVisible(*block, on);
        context_.redraw();
    });
    delete_ = cardAction(
        QStringLiteral("portalBlockDelete"), QStringLiteral("delete"), QStringLiteral("حذف القسم"),
        [this] {
            std::vector<Json>& blocks = context_.state.editableBlocks();
            for (std::size_t i = 0; i < blocks.size(); ++i) {
                if (portalBlockKey(blocks[i], i) != blockKey_) continue;
                blocks.erase(blocks.begin() + qint64(i));
                // Stop after one: erasing B from A, B, C moves C from index 2 to 1, and going on
                // would skip it.
                break;
            }
            context_.redraw();
        },
        theme.danger);
    header->addWidget(up_);
    header->addWidget(down_);
    header->addWidget(switch_);
    header->addWidget(delete_);
    body_->addLayout(header);
}

double PortalBlockCard::opacity() const { return fade_->opacity(); }

void PortalBlockCard::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the header (outside its actions) opens or closes the card.
    if (event->button() == Qt::LeftButton && event->position().y() <= kThumbnail + 24) toggleExpanded_();
    // The base call still uses this card, so toggleExpanded_ must not delete it on the spot;
    // deleteLater would do.
    QWidget::mouseReleaseEvent(event);
}

void PortalBlockCard::moveBy(int step) {
    std::vector<Json>& blocks = context_.state.editableBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (portalBlockKey(blocks[i], i) != blockKey_) continue;
        movePortalBlock(blocks, i, step);
        // The scan ends here because the move changes the order it runs over; after a step down,
        // going on could meet the same block again and move it twice.
        break;
    }
    context_.redraw();
}

void PortalBlockCard::render(std::size_t index, std::size_t count, bool expanded, bool reseed) {
    Json* block = context_.block(blockKey_);
    if (!block) return;
    title_->setText(portalKindOfBlock(*block).label);
    refreshHeader();
    setActionEnabled(up_, index > 0, [this] { moveBy(-1); });
    // With three blocks the first has no way up and the last none down. Adding to the index, not
    // subtracting from the unsigned count, also holds when count is 0.
    setActionEnabled(down_, index + 1 < count, [this] { moveBy(+1); });
    const bool visible = isPortalBlockVisible(*block);
    switch_->setChecked(visible);
    fade_->setOpacity(visible ? 1.0 : 0.55);
    if (!expanded) {
        // Closing discards the editor, so opening the card again builds a new one from the block
        // as it then stands.
        if (editor_) editor_->deleteLater();
        editor_ = nullptr;
        return;
    }
    // An open editor survives a render unless `reseed` asks for a new one; rebuilding it each time
    // would lose the focus and cursor in its fields.
    if (!editor_ || reseed) rebuildEditor();
}

void PortalBlockCard::refreshHeader() {
    Json* block = context_.block(blockKey_);
    if (!block) return;
    const PortalBlockKind kind = portalKindOfBlock(*block);
    const Json* content = portalLocaleContent(*block, context_.editingLocale());
    // No content in the editing locale gives an empty object, so the reads below meet missing
    // fields and not a null pointer.
    const Json shown = content ? *content : Json::object();
    const QString subtitle = portalBlockSubtitle(shown);
    // Cut to the label's current width, with a floor of 120 pixels: a label 40 wide still gets
    // text cut for 120. The tooltip keeps it whole.
    subtitle_->setText(subtitle_->fontMetrics().elidedText(subtitle, Qt::ElideRight, qMax(120, subtitle_->width())));
    subtitle_->setToolTip(subtitle);
    const QString link = readText(shown, "imageUrl");
    // The flag matters on the first pass: a block with no image has an empty link, equal to a
    // thumbnailLink_ not yet set, and without the flag its icon would not be drawn. Later passes
    // with the same link keep the image as it is.
    if (thumbnailDrawn_ && link == thumbnailLink_) return;
    thumbnailDrawn_ = true;
    thumbnailLink_ = link;
    if (thumbnailImage_) thumbnailImage_->deleteLater();
    const design::ControlTheme theme = design::controlThemeFor(this);
    thumbnail_->setPixmap(design::iconPixmap(kind.icon, 26, theme.primary));
    if (!link.isEmpty()) {
        auto* fallback = new QLabel;
        fallback->setPixmap(design::iconPixmap(kind.icon, 26, theme.primary));
        fallback->setAlignment(Qt::AlignCenter);
        thumbnailImage_ = design::NuvraImageUploadCard::buildImagePreview(fallback, link);
        thumbnailImage_->setParent(thumbnail_);
        thumbnailImage_->setObjectName(QStringLiteral("portalBlockThumbnailImage"));
        thumbnailImage_->setGeometry(0, 0, kThumbnail, kThumbnail);
        // setParent() hides a widget, so it has to be shown again; the thumbnail has no layout,
        // hence the geometry set by hand.
        thumbnailImage_->show();
    }
}

void PortalBlockCard::rebuildEditor() {
    // The old editor may be running the action that asked for this.
    if (editor_) {
        // deleteLater waits for the event loop; until then the old editor would show beside the
        // new one if it were not hidden.
        editor_->hide();
        editor_->deleteLater();
    }
    PortalEditorHooks hooks;
    // Uploads and dialogs may finish after the card is gone.
    const QPointer<PortalBlockCard> self(this);
    hooks.redraw = [self] {
        if (!self) return;
        self->rebuildEditor();
        self->context_.redraw();
    };
    hooks.refreshHeader = [self] {
        if (self) self->refreshHeader();
    };
    editor_ = buildPortalBlockEditor(context_, blockKey_, hooks);
    body_->addWidget(editor_);
}

}  // namespace nuvra::facilities
