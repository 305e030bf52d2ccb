/*
 * Builds the form that edits one portal block in the current editing language. A table per kind
 * gives the text rows, then come the block image and, for kinds with items, the items editor. The
 * widgets are seeded once from the block's JSON; after that the callbacks look the block up again
 * by its key and do nothing when it is not found. Text rows write to the language that was current
 * when the form was built, so another language needs a new form, while image settings go into all
 * languages.
 */
#include "modules/facilities/presentation/views/portal_block_editor.h"

#include "modules/facilities/presentation/views/portal_block_content.h"
#include "modules/facilities/presentation/views/portal_builder_context.h"
#include "modules/facilities/presentation/views/portal_items_editor.h"
#include "modules/facilities/presentation/views/portal_media_fields.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

// One row of the form: `key` names the member in the language's content and `lines` is the most
// lines the field shows. `pairedWithNext` puts the field beside the following one, so the row
// after it must be a text row: the shared layout joins the form only when that second field
// arrives.
struct TextFieldRow {
    const char* label;
    const char* key;
    int lines;
    bool pairedWithNext = false;
};

// A row that stands for the location panel.
constexpr const char* kLocation = "";

// The order of the rows is the order on screen. Kinds without a branch of their own, such as
// Services or FAQ, and unknown kinds get the title and body rows at the end.
std::vector<TextFieldRow> textFieldsOf(const QString& kind) {
    if (kind == QLatin1String("Hero")) {
        return {{"عبارة الترحيب (مثل: مرحباً بكم في)", "heading", 1},
                {"العنوان البارز (اسم المنشأة)", "title", 1},
                {"الوصف أو الشعار التعريفي", "body", 3},
                {"شارة الحالة والتوفر (مثل: متاح الآن)", "status", 1, true},
                {"نص زر التوجيه (مثل: استكشف الخدمات)", "ctaLabel", 1},
                {"رابط زر التوجيه (افتراضياً: #services)", "ctaLink", 1}};
    }
    if (kind == QLatin1String("About")) {
        return {
            {"العنوان", "title", 1}, {"قصة المنشأة ونبذة عنها", "body", 4}, {"الرؤية والرسالة والأهداف (اختياري)", "vision", 2}};
    }
    if (kind == QLatin1String("OpeningHours")) {
        return {{"العنوان (مثل: ساعات العمل والدوام)", "title", 1},
                {"ملاحظات الدوام العام", "body", 2},
                {"الدوام الرسمي (الأحد - الخميس)", "weekdays", 1, true},
                {"عطلة نهاية الأسبوع (الجمعة والسبت)", "weekend", 1},
                {"دوام الطوارئ والمناوبة (مثل: 24 ساعة)", "emergencyHours", 1}};
    }
    if (kind == QLatin1String("ContactInformation")) {
        return {{"العنوان (مثل: معلومات التواصل والزيارة)", "title", 1},
                {"إرشادات التواصل واستقبال الزوار", "body", 2},
                {"هاتف المنشأة المباشر", "phone", 1, true},
                {"البريد الإلكتروني الرسمي", "email", 1},
                {"رقم واتساب أو خط الدعم السريع", "whatsapp", 1},
                {kLocation, kLocation, 0}};
    }
    if (kind == QLatin1String("Location")) {
        return {{"العنوان (مثل: الخريطة والوصول)", "title", 1},
                {"وصف الموقع الجغرافي والحي", "body", 2},
                {kLocation, kLocation, 0},
                {"أقرب المعالم ومواقف السيارات وإرشادات الوصول", "landmarks", 2}};
    }
    if (kind == QLatin1String("CallToAction")) {
        return {{"العنوان المشجع لاتخاذ إجراء", "title", 1},
                {"النص التوضيحي", "body", 3},
                {"نص الزر (مثل: احجز موعدك الآن)", "buttonText", 1, true},
                {"رابط الزر (مثل: #services أو #workspace)", "buttonLink", 1}};
    }
    return {{"العنوان", "title", 1}, {"الوصف أو المقدمة", "body", 3}};
}

}  // namespace

design::NuvraTextField* portalTextField(const QString& objectName, const QString& value, const QString& label,
                                        std::function<void(const QString&)> onChanged, int maxLines) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.initialValue = value;
    params.maxLines = maxLines;
    // A one-line field stays at one line; a field of 2, 3 or 4 lines starts at two.
    params.minLines = maxLines == 1 ? 1 : 2;
    params.onChanged = std::move(onChanged);
    auto* field = new design::NuvraTextField(params);
    field->setObjectName(objectName);
    return field;
}

QWidget* buildPortalBlockEditor(PortalBuilderContext& context, const QString& blockKey, const PortalEditorHooks& hooks) {
    // The widget has no parent yet, so the caller takes it over. The fields and panels below
    // become its children through the layout.
    auto* editor = new QWidget;
    editor->setObjectName(QStringLiteral("portalBlockEditor_") + blockKey);
    auto* column = new QVBoxLayout(editor);
    Json* block = context.block(blockKey);
    const QString language = context.editingLocale();
    // This lookup adds an empty entry when the language is missing, so opening an editor can
    // already change the block's JSON.
    Json* content = block ? portalLocaleContent(*block, language) : nullptr;
    // Without usable content the caller still gets a widget, just an empty one, and need not check
    // for null.
    if (!content) return editor;
    const PortalBlockKind kind = portalKindOfBlock(*block);

    // Holds the half-filled line between two passes of the loop. For "Hero" the "status" row opens
    // it, "ctaLabel" completes it at equal width and resets it, and "ctaLink" gets a line of its
    // own.
    QHBoxLayout* pair = nullptr;
    for (const TextFieldRow& row : textFieldsOf(kind.wireName)) {
        // A row with an empty key places the location panel at this point of the form and makes no
        // text field.
        if (QLatin1String(row.key).isEmpty()) {
            column->addWidget(new PortalLocationFields(context, blockKey, hooks.redraw));
            continue;
        }
        // Copied out of the row because the callback outlives the table, which is a temporary of
        // this loop.
        const std::string key = row.key;
        const bool isTitle = key == "title";
        // Captures the key and language by value and fetches the content again on each edit, since
        // `content` points into JSON that may have moved by then. `context` is held by reference
        // and must outlive the editor.
        auto write = [&context, blockKey, language, key, isTitle, hooks](const QString& text) {
            Json* target = context.block(blockKey);
            Json* edited = target ? portalLocaleContent(*target, language) : nullptr;
            if (!edited) return;
            (*edited)[key] = toStdString(text);
            // The title feeds the card's subtitle. A full redraw here would replace the field
            // while it is being typed in.
            if (isTitle) hooks.refreshHeader();
        };
        auto* field = portalTextField(QStringLiteral("portalBlockField_") + blockKey + u'_' + QLatin1String(row.key),
                                      readText(*content, key), QString::fromUtf8(row.label), std::move(write), row.lines);
        if (pair) {
            pair->addWidget(field, 1);
            column->addLayout(pair);
            pair = nullptr;
        } else if (row.pairedWithNext) {
            pair = new QHBoxLayout;
            pair->addWidget(field, 1);
        } else {
            column->addWidget(field);
        }
    }

    // Image values are shared: read from "ar" first.
    const auto shared = [&](const std::string& key) { return portalBlockSharedValue(*block, language, key); };
    // Makes a setter for one key. The inner function copies the key because the parameter is a
    // reference that ends with this call, whereas `shared` above is used only while the form is
    // being built.
    const auto everywhere = [&context, blockKey](const std::string& key, bool removeWhenEmpty) {
        return [&context, blockKey, key, removeWhenEmpty](const QString& text) {
            Json* target = context.block(blockKey);
            if (!target) return;
            if (removeWhenEmpty) {
                setPortalBlockValueEverywhere(*target, key, text);
            } else {
                storePortalBlockValueEverywhere(*target, key, text);
            }
        };
    };
    PortalImageFieldParams image;
    image.keyPrefix = blockKey;
    image.label = kind.wireName == QLatin1String("Hero") ? QStringLiteral("صورة الغلاف الرئيسية") : QStringLiteral("صورة القسم");
    image.link = shared("imageUrl");
    const QString height = shared("customHeight");
    // The fallbacks "300", "cover" and "medium" are for display: they are not written to the block
    // here. They also replace a value that is stored but empty.
    image.height = height.isEmpty() ? QStringLiteral("300") : height;
    const QString fit = shared("imageFit");
    image.fit = fit.isEmpty() ? QStringLiteral("cover") : fit;
    const QString size = shared("imageSize");
    image.size = size.isEmpty() ? QStringLiteral("medium") : size;
    // Clearing the link or the height removes the key from all languages, while fit and size stay
    // stored even when empty.
    image.setLink = everywhere("imageUrl", true);
    image.setHeight = everywhere("customHeight", true);
    image.setFit = everywhere("imageFit", false);
    image.setSize = everywhere("imageSize", false);
    image.redraw = hooks.redraw;
    column->addWidget(new PortalImageField(context, std::move(image)));

    if (kind.hasItems()) {
        auto* divider = new QFrame;
        divider->setFrameShape(QFrame::HLine);
        column->addWidget(divider);
        // The items editor receives the kind and the redraw hook, but no content pointer; it finds
        // the block through the context and the key.
        column->addWidget(new PortalItemsEditor(context, blockKey, kind, hooks.redraw));
    }
    return editor;
}

}  // namespace nuvra::facilities
