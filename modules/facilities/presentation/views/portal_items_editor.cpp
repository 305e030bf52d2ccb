/*
 * Builds the editor for the items of one block in one language: a header with the add and paste
 * buttons, then a card for each stored object. The widgets are filled from a copy of the list,
 * while each write finds the block again by key and the item by index. Typing changes the stored
 * item in place, whereas adding, deleting, pasting and choosing a level or date also ask for a
 * redraw, since the cards no longer match the data. The date and paste dialogs are awaited in
 * coroutines that work from local copies once the answer arrives.
 */
#include "modules/facilities/presentation/views/portal_items_editor.h"

#include "modules/facilities/presentation/views/portal_block_content.h"
#include "modules/facilities/presentation/views/portal_block_editor.h"
#include "modules/facilities/presentation/views/portal_builder_context.h"
#include "modules/facilities/presentation/views/portal_label.h"
#include "modules/facilities/presentation/views/portal_media_fields.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QCoro/QCoroSignal>

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

// The pointers refer to string literals, which live as long as the program. They hold UTF-8 and go
// through QString::fromUtf8 before they are shown.
struct ItemLabels {
    const char* heading;
    const char* add;
    const char* title;
    const char* body;
};

// An unrecognised kind falls through to the gallery texts, so a new kind needs its own branch
// here.
ItemLabels labelsOf(const QString& kind) {
    if (kind == QLatin1String("Announcements"))
        return {"الإعلانات المنشورة", "إضافة إعلان جديد", "عنوان الإعلان أو التنبيه", "نص وتفاصيل الإعلان"};
    if (kind == QLatin1String("News")) return {"الأخبار والفعاليات", "إضافة خبر", "عنوان الخبر", "موجز أو نص الخبر"};
    if (kind == QLatin1String("Services")) return {"الخدمات المتاحة", "إضافة خدمة", "اسم الخدمة", "تفاصيل ووصف الخدمة"};
    if (kind == QLatin1String("FAQ")) return {"الأسئلة والإجابات", "إضافة سؤال", "السؤال", "الجواب"};
    return {"صور المعرض", "إضافة صورة", "وصف الصورة", ""};
}

}  // namespace

// The language is fixed when the editor is built. Its fields keep writing to the language they
// were filled from, even if the studio switches to another one before this widget is replaced.
PortalItemsEditor::PortalItemsEditor(PortalBuilderContext& context, QString blockKey, PortalBlockKind kind,
                                     std::function<void()> redraw, QWidget* parent)
    : QWidget(parent),
      context_(context),
      blockKey_(std::move(blockKey)),
      language_(context.editingLocale()),
      kind_(std::move(kind)),
      redraw_(std::move(redraw)) {
    setObjectName(QStringLiteral("portalItemsEditor_") + blockKey_);
    const ItemLabels labels = labelsOf(kind_.wireName);
    Json* block = context_.block(blockKey_);
    Json* items = block ? portalItemsOf(*block, language_) : nullptr;
    // A copy, so building the cards does not depend on the stored list staying where it is. A
    // missing block or list gives an empty array and a heading with (0).
    const Json list = items ? *items : Json::array();

    auto* column = design::flushColumn(this);
    auto* header = new QHBoxLayout;
    // The number counts stored elements, including those that get no card.
    QLabel* heading =
        portalLabel(QString::fromUtf8(labels.heading) + QStringLiteral(" (") + QString::number(list.size()) + u')', true);
    heading->setObjectName(QStringLiteral("portalItemsHeading"));
    header->addWidget(heading);
    header->addStretch();
    design::NuvraButtonParams paste;
    paste.label = QStringLiteral("لصق عدة عناصر");
    paste.icon = QStringLiteral("list");
    paste.variant = design::NuvraButtonVariant::text;
    paste.isCompact = true;
    paste.onPressed = [this] { fireAndForget(bulkPaste(), QStringLiteral("portal bulk paste")); };
    paste_ = new design::NuvraButton(paste);
    paste_->setObjectName(QStringLiteral("portalItemsPaste"));
    header->addWidget(paste_);
    design::NuvraButtonParams add;
    add.label = QString::fromUtf8(labels.add);
    add.icon = QStringLiteral("add");
    add.variant = design::NuvraButtonVariant::secondary;
    add.isCompact = true;
    // The block is looked up at the press, not at construction, because the list may have changed
    // in between. The redraw follows even if the block is gone.
    add.onPressed = [this] {
        if (Json* target = context_.block(blockKey_)) addPortalItem(*target, language_, kind_, context_.today());
        redraw_();
    };
    add_ = new design::NuvraButton(add);
    add_->setObjectName(QStringLiteral("portalItemsAdd"));
    header->addWidget(add_);
    column->addLayout(header);

    // The index is the place in the stored list, not the count of cards. With a plain text at 0
    // and an object at 1, the only card has index 1 and shows the number 2, and its writes reach
    // the right element.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Elements that are not objects stay stored and are not shown.
        if (list[i].is_object()) column->addWidget(buildItem(i, list[i]));
    }
}

// Use the result at once and do not keep it: a change to the blocks or their items can move what
// it points to. It is null when the block or the item is no longer there.
Json* PortalItemsEditor::item(std::size_t index) const {
    Json* block = context_.block(blockKey_);
    return block ? portalItemAt(*block, language_, index) : nullptr;
}

// Gives a field its change handler. The handler holds the editor itself, so it must not outlive
// it, but it owns its copies of the index and key. Text for a vanished item is dropped. There is
// no redraw, which would rebuild the field while someone is typing in it.
std::function<void(const QString&)> PortalItemsEditor::itemWriter(std::size_t index, std::string key, bool trimmed) const {
    return [this, index, key, trimmed](const QString& text) {
        if (Json* target = item(index)) (*target)[key] = toStdString(trimmed ? text.trimmed() : text);
    };
}

// The value belongs to the constructor's copy of the list and is gone after construction. It may
// fill widgets here, but the handlers must capture the index and fetch the stored item through it.
QWidget* PortalItemsEditor::buildItem(std::size_t index, const Json& value) {
    const ItemLabels labels = labelsOf(kind_.wireName);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Keeps the names of cards apart across blocks, languages and positions: block b1, language ar
    // and index 0 give b1_ar_0.
    const QString prefix = blockKey_ + u'_' + language_ + u'_' + QString::number(index);
    auto* box = new QFrame;
    box->setObjectName(QStringLiteral("portalItem_") + prefix);
    box->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(box);

    auto* header = new QHBoxLayout;
    QLabel* number = portalLabel(QString::number(index + 1));
    number->setAlignment(Qt::AlignCenter);
    // A 24 pixel square with a 12 pixel corner radius is drawn as a circle.
    number->setFixedSize(24, 24);
    number->setStyleSheet(
        QStringLiteral("border-radius: 12px; background: %1; color: %2;").arg(theme.primary.name(), theme.onPrimary.name()));
    header->addWidget(number);
    if (kind_.wireName == QLatin1String("Announcements")) {
        for (const PortalAnnouncementLevel& level : portalAnnouncementLevels()) {
            auto* chip = new design::NuvraChip(level.label, design::NuvraChipKind::choice);
            chip->setObjectName(QStringLiteral("portalItemLevel_") + level.level);
            const bool selected = isPortalLevelSelected(value, level);
            chip->setSelected(selected);
            QFont small = chip->font();
            small.setPointSizeF(11 * 0.75);
            chip->setFont(small);
            if (selected) {
                QColor tint(level.tint);
                tint.setAlphaF(0.2);
                // The format with alpha is needed, as the default colour name leaves it out. An
                // alpha of 0.2 is 51 of 255, so the name starts with #33.
                chip->setStyleSheet(QStringLiteral("background: %1;").arg(tint.name(QColor::HexArgb)));
            }
            // The level is captured by copy because the loop's reference ends before any click.
            // The redraw then moves the selection and its tint to the new chip.
            connect(chip, &QAbstractButton::clicked, this, [this, index, level] {
                if (Json* target = item(index)) setPortalItemLevel(*target, level);
                redraw_();
            });
            header->addWidget(chip);
        }
    }
    header->addStretch();
    design::NuvraIconButtonParams remove;
    remove.icon = QStringLiteral("delete");
    remove.tooltip = QStringLiteral("حذف العنصر");
    remove.color = theme.danger;
    // Deleting shifts the later items down: once item 1 is removed, the former item 2 answers to
    // index 1. The redraw is therefore required, or the remaining cards would write to their
    // neighbours.
    remove.onPressed = [this, index] {
        if (Json* block = context_.block(blockKey_)) removePortalItem(*block, language_, index);
        redraw_();
    };
    auto* removeButton = new design::NuvraIconButton(remove);
    removeButton->setObjectName(QStringLiteral("portalItemDelete"));
    header->addWidget(removeButton);
    column->addLayout(header);

    const std::string titleKey = toStdString(kind_.itemTitleKey);
    column->addWidget(portalTextField(QStringLiteral("portalItemTitle"), readText(value, titleKey),
                                      QString::fromUtf8(labels.title), itemWriter(index, titleKey, false)));
    // A kind without a body key gets the title field alone, which is why the gallery labels can
    // leave the body text empty.
    if (!kind_.itemBodyKey.isEmpty()) {
        const std::string bodyKey = toStdString(kind_.itemBodyKey);
        column->addWidget(portalTextField(QStringLiteral("portalItemBody"), readText(value, bodyKey),
                                          QString::fromUtf8(labels.body), itemWriter(index, bodyKey, false), 3));
    }
    const bool announcement = kind_.wireName == QLatin1String("Announcements");
    if (announcement || kind_.wireName == QLatin1String("News")) {
        auto* row = new QHBoxLayout;
        design::NuvraButtonParams date;
        date.label = portalItemDateLabel(value);
        date.icon = QStringLiteral("event");
        date.variant = design::NuvraButtonVariant::outlined;
        date.isCompact = true;
        date.onPressed = [this, index] { fireAndForget(chooseDate(index), QStringLiteral("portal item date")); };
        auto* dateButton = new design::NuvraButton(date);
        dateButton->setObjectName(QStringLiteral("portalItemDate"));
        row->addWidget(dateButton);
        // Announcements and news share this row, but the second field edits a different key for
        // each. Both are stored trimmed, unlike the title and body, which keep the spaces as
        // typed.
        const std::string key = announcement ? "link" : "author";
        auto* side = portalTextField(
            announcement ? QStringLiteral("portalItemLink") : QStringLiteral("portalItemAuthor"), readText(value, key),
            announcement ? QStringLiteral("رابط الإعلان أو التفاصيل (اختياري)") : QStringLiteral("المحرر / القسم المسؤول"),
            itemWriter(index, key, true));
        side->setFixedWidth(announcement ? 260 : 200);
        row->addWidget(side);
        row->addStretch();
        column->addLayout(row);
    }
    if (kind_.wireName == QLatin1String("Services")) {
        auto* row = new QHBoxLayout;
        // The tag is read and written through its own pair of helpers instead of a plain key, so
        // keep the two together when changing how it is stored.
        row->addWidget(portalTextField(QStringLiteral("portalItemTag"), portalServiceTag(value),
                                       QStringLiteral("تصنيف الخدمة / وسم الفلتر (مثل: تحاليل، استشارة)"),
                                       [this, index](const QString& text) {
                                           if (Json* target = item(index)) setPortalServiceTag(*target, text.trimmed());
                                       }),
                       1);
        // The text shown comes from a helper, while an edit goes straight to the actionLabel key.
        row->addWidget(
            portalTextField(QStringLiteral("portalItemAction"), portalServiceActionLabel(value),
                            QStringLiteral("نص زر الإجراء (مثل: طلب الخدمة، حجز)"), itemWriter(index, "actionLabel", true)),
            1);
        column->addLayout(row);
        column->addWidget(portalTextField(QStringLiteral("portalItemServiceLink"), readText(value, "link"),
                                          QStringLiteral("رابط الإجراء المباشر (اتركه فارغاً للتوجيه لمساحة العمل #workspace)"),
                                          itemWriter(index, "link", true)));
    }
    if (kind_.wireName != QLatin1String("FAQ")) {
        PortalImageFieldParams image;
        image.keyPrefix = prefix;
        image.label = QStringLiteral("صورة العنصر");
        image.previewHeight = 64;
        image.link = readText(value, "imageUrl");
        // These fallbacks only fill the controls. Building the card writes nothing, so an item
        // gains the keys when its settings are changed.
        image.height = readText(value, "customHeight", QStringLiteral("160"));
        image.fit = readText(value, "imageFit", QStringLiteral("cover"));
        image.size = readText(value, "imageSize", QStringLiteral("medium"));
        image.setLink = [this, index](const QString& link) {
            Json* target = item(index);
            if (!target) return;
            // An empty link removes the key, so a cleared image leaves the item without one
            // instead of with an empty text.
            if (link.isEmpty()) {
                target->erase("imageUrl");
            } else {
                (*target)["imageUrl"] = toStdString(link);
            }
        };
        // An item keeps a cleared height as an empty text.
        image.setHeight = itemWriter(index, "customHeight", false);
        image.setFit = itemWriter(index, "imageFit", false);
        image.setSize = itemWriter(index, "imageSize", false);
        image.redraw = redraw_;
        column->addWidget(new PortalImageField(context_, std::move(image)));
    }
    return box;
}

// Asks for a date and stores it in the item. The editor may be replaced while the dialog is open,
// so everything needed after the wait is copied into locals first, and no member may be used past
// that point. The context is held by reference and has to outlive the wait.
QCoro::Task<> PortalItemsEditor::chooseDate(std::size_t index) {
    const Json* current = item(index);
    if (!current) co_return;
    const QDate start = portalItemPickerStart(*current, context_.today());
    // The items of this block, wherever the block has moved meanwhile.
    PortalBuilderContext& context = context_;
    const QString blockKey = blockKey_;
    const QString language = language_;
    const std::function<void()> redraw = redraw_;
    // Becomes null when the owner widget is destroyed. The owner is also the dialog's parent, so
    // the dialog goes with it.
    const QPointer<QWidget> owner = context.owner;
    QPointer<design::NuvraDateDialog> dialog = new design::NuvraDateDialog(
        start, portalPickerFirstDate(), portalPickerLastDate(), QGuiApplication::layoutDirection() == Qt::RightToLeft, owner);
    dialog->setObjectName(QStringLiteral("portalItemDateDialog"));
    dialog->open();
    // Deleted after the answer: one deleted on close can be gone before the
    // awaited signal arrives.
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    // Without the dialog there is no date left to read.
    if (!dialog) co_return;
    const QDate chosen = dialog->selectedDate();
    dialog->deleteLater();
    if (!owner || result != QDialog::Accepted) co_return;
    // The pointer from before the wait is not reused: the list may have changed while the dialog
    // was open, so both block and item are looked up again.
    Json* block = context.block(blockKey);
    Json* target = block ? portalItemAt(*block, language, index) : nullptr;
    if (!target) co_return;
    (*target)["date"] = toStdString(portalDateText(chosen));
    redraw();
}

// Adds many items from one pasted text. As with the date, only locals are used after the wait.
// Unlike the date, which stays with the language of its card, the new items belong to no card yet
// and follow the language being edited at that moment.
QCoro::Task<> PortalItemsEditor::bulkPaste() {
    PortalBuilderContext& context = context_;
    const QString blockKey = blockKey_;
    const PortalBlockKind kind = kind_;
    const std::function<void()> redraw = redraw_;
    const QPointer<QWidget> owner = context.owner;
    auto asking = askPortalBulkPaste(owner, portalBulkPasteHint(kind));
    const std::optional<QString> text = co_await std::move(asking);
    // An absent text means the dialog was dismissed. An empty text that was confirmed is still a
    // value and goes on to the parser.
    if (!owner || !text) co_return;
    std::vector<Json> items = parsePortalBulkPaste(kind, *text);
    // Counted before the items are moved into the block, since the vector can no longer be relied
    // on for its size afterwards.
    const std::size_t count = items.size();
    // The language edited when the dialog closed.
    if (Json* block = context.block(blockKey)) appendPortalItems(*block, context.editingLocale(), std::move(items));
    redraw();
    context.notify(QStringLiteral("أُضيف ") + QString::number(count) + QStringLiteral(" عنصر"), false);
}

// Returns the text after a confirmation and none after a cancel, a close or the loss of the
// dialog. The hint is taken by value so that the coroutine owns it, and the parent is used only
// before the first wait.
QCoro::Task<std::optional<QString>> askPortalBulkPaste(QWidget* parent, QString hint) {
    QPointer<QDialog> dialog = new QDialog(parent);
    dialog->setObjectName(QStringLiteral("portalBulkPasteDialog"));
    dialog->setWindowTitle(QStringLiteral("لصق عدة عناصر"));
    auto* column = new QVBoxLayout(dialog);
    column->addWidget(portalLabel(QStringLiteral("لصق عدة عناصر"), true));
    auto* area = new QPlainTextEdit;
    area->setObjectName(QStringLiteral("portalBulkPasteText"));
    area->setPlaceholderText(hint);
    area->setFixedWidth(520);
    // Ten text lines plus 12 pixels: a line spacing of 20 gives a height of 212.
    area->setFixedHeight(area->fontMetrics().lineSpacing() * 10 + 12);
    column->addWidget(area);
    const QPointer<QPlainTextEdit> text(area);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    design::NuvraButtonParams cancel;
    cancel.label = QStringLiteral("إلغاء");
    cancel.variant = design::NuvraButtonVariant::text;
    // Rejecting or accepting emits the finished signal awaited below, which is how the buttons
    // resume the coroutine. The guarded pointer makes a late press harmless.
    cancel.onPressed = [dialog] {
        if (dialog) dialog->reject();
    };
    auto* cancelButton = new design::NuvraButton(cancel);
    cancelButton->setObjectName(QStringLiteral("portalBulkPasteCancel"));
    design::NuvraButtonParams confirm;
    confirm.label = QStringLiteral("إضافة");
    confirm.onPressed = [dialog] {
        if (dialog) dialog->accept();
    };
    auto* confirmButton = new design::NuvraButton(confirm);
    confirmButton->setObjectName(QStringLiteral("portalBulkPasteAdd"));
    buttons->addWidget(cancelButton);
    buttons->addWidget(confirmButton);
    column->addLayout(buttons);
    // Opening returns at once and leaves the event loop running, so the answer has to come through
    // the awaited signal and not from this call.
    dialog->open();
    area->setFocus();
    const int result = co_await qCoro(dialog.data(), &QDialog::finished);
    if (!dialog) co_return std::nullopt;
    // Read the text before the dialog is scheduled for deletion, because the text area is its
    // child and is destroyed with it.
    const QString typed = text ? text->toPlainText() : QString();
    dialog->deleteLater();
    if (result != QDialog::Accepted) co_return std::nullopt;
    co_return typed;
}

}  // namespace nuvra::facilities
