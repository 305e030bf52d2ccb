/*
 * Holds a theme package as a tree of shared, read-only records and edits it by swapping pointers.
 * The constructor splits the package into header, variants and brand profile, and package() joins
 * them again. Variant updates go through updateActiveVariant, which hands each matching variant's
 * copy to a lambda; the lambda in turn replaces one token group or the component values through
 * edited(). General changes replace the header instead. Both routes end in counted(), which raises
 * the revision and marks the draft dirty, while the saved markers clear only the dirty flag.
 */
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"

#include "platform/theme/validation/theme_validators.h"

namespace nuvra {

namespace {

// Moves the value into a const record, so whoever holds the pointer can't change it in place;
// edits have to go through edited().
template <typename T>
Shared<T> shared(T value) {
    return std::make_shared<const T>(std::move(value));
}

// A copy of `record` changed by `edit`, as a new shared record.
template <typename T, typename Edit>
Shared<T> edited(const Shared<T>& record, Edit edit) {
    // The old record is never written, so earlier holders keep seeing the old values. The result
    // is a new object even when `edit` changes nothing, which means a changed pointer does not
    // prove a changed value.
    T copy = *record;
    edit(copy);
    return shared(std::move(copy));
}

// No value leaves the text alone, while an empty string counts as a value and is stored: nullopt
// keeps the Arabic name, QString() blanks it.
theme::LocalizedString withText(const theme::LocalizedString& text, const QString& language,
                                const std::optional<QString>& value) {
    if (!value) return text;
    OrderedMap<QString> texts = text.texts();
    texts.set(language, *value);
    return theme::LocalizedString(std::move(texts));
}

// Always overwrites tone 40 but fills in 100 and 0 only where they are missing. A new family
// seeded with #7D5260 ends up with 40, 100 and 0; one that already has both ends changes in tone
// 40 alone.
void setSeedTones(theme::ColorFamily& family, const QString& color) {
    family.set(QStringLiteral("40"), color);
    if (!family.contains(QStringLiteral("100"))) family.append(QStringLiteral("100"), QStringLiteral("#FFFFFF"));
    if (!family.contains(QStringLiteral("0"))) family.append(QStringLiteral("0"), QStringLiteral("#000000"));
}

// The palette with one family replaced by `edit` of its copy (empty when new).
template <typename Edit>
DraftTokens withFamily(const DraftTokens& tokens, const QString& key, Edit edit) {
    // Copies seven pointers, not the token data; only the palette pointer is then replaced.
    DraftTokens next = tokens;
    next.palette = edited(tokens.palette, [&](theme::ThemePalette& palette) {
        const theme::ColorFamily* current = palette.materialFamilies.find(key);
        theme::ColorFamily family = current ? *current : theme::ColorFamily();
        edit(family);
        palette.materialFamilies.set(key, std::move(family));
    });
    return next;
}

}  // namespace

// Deep-copies each group once into its own record, so that a later edit of one group can leave the
// other six pointers as they are.
DraftTokens DraftTokens::of(const theme::ThemeDesignTokens& tokens) {
    return DraftTokens{shared(tokens.palette), shared(tokens.typography),    shared(tokens.shape), shared(tokens.layout),
                       shared(tokens.motion),  shared(tokens.accessibility), shared(tokens.extra)};
}

theme::ThemeDesignTokens DraftTokens::toTokens() const {
    theme::ThemeDesignTokens tokens;
    tokens.palette = *palette;
    tokens.typography = *typography;
    tokens.shape = *shape;
    tokens.layout = *layout;
    tokens.motion = *motion;
    tokens.accessibility = *accessibility;
    tokens.extra = *extra;
    return tokens;
}

DraftVariant DraftVariant::of(const theme::ThemeVariant& variant) {
    return DraftVariant{variant.id,
                        variant.code,
                        variant.type,
                        variant.extendsVariantId,
                        DraftTokens::of(variant.tokens),
                        shared(variant.componentValues)};
}

theme::ThemeVariant DraftVariant::toVariant() const {
    theme::ThemeVariant variant;
    variant.id = id;
    variant.code = code;
    variant.type = type;
    variant.tokens = tokens.toTokens();
    variant.componentValues = *componentValues;
    variant.extendsVariantId = extendsVariantId;
    return variant;
}

// Revision, dirty flag and active code keep their member defaults, so a freshly opened draft is
// clean at revision 0 with "light" active, whether or not the package has such a variant.
ThemeDraftEditingState::ThemeDraftEditingState(const theme::ThemePackage& package) {
    theme::ThemeMetadata header = package.metadata;
    // The variants live in variants_ alone. Left in the header as well, they would be copied on
    // each header edit, and package() would append the current ones after the stale ones.
    header.variants.clear();
    header_ = shared(std::move(header));
    for (const theme::ThemeVariant& variant : package.metadata.variants) variants_.push_back(shared(DraftVariant::of(variant)));
    brandProfile_ = shared(package.brandProfile);
}

// Copies all records out, so changes to the result never reach the draft. Variants keep their
// order.
theme::ThemePackage ThemeDraftEditingState::package() const {
    theme::ThemePackage package;
    package.metadata = *header_;
    package.metadata.variants.reserve(variants_.size());
    for (const Shared<DraftVariant>& variant : variants_) package.metadata.variants.push_back(variant->toVariant());
    package.brandProfile = *brandProfile_;
    return package;
}

// The pointer is borrowed from variants_; an update that replaces the variant can destroy the
// record behind it, so fetch it again after each edit.
const DraftVariant* ThemeDraftEditingState::activeVariant() const {
    for (const Shared<DraftVariant>& variant : variants_)
        if (variant->code == activeVariantCode_) return variant.get();
    return variants_.empty() ? nullptr : variants_.front().get();
}

// Runs for updates that change no value too, so the revision counts calls, not differences.
void ThemeDraftEditingState::counted() {
    ++revision_;
    dirty_ = true;
}

template <typename Transform>
void ThemeDraftEditingState::updateActiveVariant(Transform transform) {
    // Matches on the code of the variant found, not on activeVariantCode_: with "dark" active and
    // only "light" present, the "light" variant is edited. Variants sharing that code are all
    // edited.
    if (const DraftVariant* active = activeVariant()) {
        const QString code = active->code;
        std::vector<Shared<DraftVariant>> next = variants_;
        for (Shared<DraftVariant>& variant : next)
            if (variant->code == code) variant = edited(variant, transform);
        // Replaced only once all copies are made, so a transform that throws leaves the draft
        // unchanged and uncounted.
        variants_ = std::move(next);
    }
    // Outside the condition, so an update on a package without variants still counts.
    counted();
}

void ThemeDraftEditingState::markSavedAs(const QString& version, theme::ThemeStatus status) {
    // With version and status both unchanged, the header stays the same object. Neither path
    // raises the revision, since a save is not an edit.
    if (version != header_->version || status != header_->status) {
        header_ = edited(header_, [&](theme::ThemeMetadata& metadata) {
            metadata.version = version;
            metadata.status = status;
        });
    }
    dirty_ = false;
}

void ThemeDraftEditingState::updateGeneral(const ThemeGeneralChange& change) {
    header_ = edited(header_, [&](theme::ThemeMetadata& metadata) {
        theme::LocalizedString name = metadata.name;
        name = withText(name, QStringLiteral("en"), change.nameEn);
        name = withText(name, QStringLiteral("ar"), change.nameAr);
        name = withText(name, QStringLiteral("tr"), change.nameTr);
        name = withText(name, QStringLiteral("ku"), change.nameKu);
        metadata.name = std::move(name);
        metadata.description = withText(metadata.description, QStringLiteral("en"), change.descriptionEn);
        // A given value replaces the field as a whole: an empty tag list clears the tags.
        if (change.category) metadata.category = *change.category;
        if (change.tags) metadata.tags = *change.tags;
    });
    counted();
}

void ThemeDraftEditingState::updateSeed(const QString& family, const QString& color) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens = withFamily(variant.tokens, family, [&](theme::ColorFamily& tones) { setSeedTones(tones, color); });
    });
}

// Sets just the one tone; unlike updateSeed it adds no 0 or 100, so a new family starts with a
// single entry.
void ThemeDraftEditingState::updateTone(const QString& family, const QString& tone, const QString& color) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens = withFamily(variant.tokens, family, [&](theme::ColorFamily& tones) { tones.set(tone, color); });
    });
}

void ThemeDraftEditingState::updateSemanticColor(const QString& role, const QString& color) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens.palette = edited(variant.tokens.palette, [&](theme::ThemePalette& p) { p.semantic.set(role, color); });
    });
}

void ThemeDraftEditingState::updateTypography(std::optional<QString> fontFamily, std::optional<double> fontScale) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens.typography = edited(variant.tokens.typography, [&](theme::ThemeTypography& typography) {
            if (fontFamily) {
                // The new map replaces the whole primary family: {default: Roboto, heading: Cairo}
                // given "Cairo" becomes {default: Cairo}. Other families, such as mono, stay.
                OrderedMap<QString> primary;
                primary.append(QStringLiteral("default"), *fontFamily);
                typography.fontFamilies.set(QStringLiteral("primary"), std::move(primary));
            }
            if (fontScale) typography.fontScale = *fontScale;
        });
    });
}

// Despite the name, the radius belongs to the shape group; the layout record is not touched.
void ThemeDraftEditingState::updateLayoutRadius(const QString& key, double value) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens.shape = edited(variant.tokens.shape, [&](theme::ThemeShape& shape) { shape.radius.set(key, value); });
    });
}

void ThemeDraftEditingState::updateLayoutSpacing(const QString& key, double value) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens.layout =
            edited(variant.tokens.layout, [&](theme::ThemeLayout& layout) { layout.spacing.set(key, value); });
    });
}

void ThemeDraftEditingState::updateMotion(const QString& key, qint64 milliseconds) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.tokens.motion =
            edited(variant.tokens.motion, [&](theme::ThemeMotion& motion) { motion.durationsMs.set(key, milliseconds); });
    });
}

void ThemeDraftEditingState::updateComponentField(const QString& componentId, const QString& field, const Json& value) {
    updateActiveVariant([&](DraftVariant& variant) {
        variant.componentValues = edited(variant.componentValues, [&](OrderedMap<theme::ComponentTokenValues>& values) {
            const theme::ComponentTokenValues* current = values.find(componentId);
            // Works on a copy of the component's fields, so its other fields survive. A missing
            // component, or one whose values are not an object, starts from an empty object,
            // because indexing by name needs one.
            Json fields = current && current->values.is_object() ? current->values : Json::object();
            fields[field.toStdString()] = value;
            values.set(componentId, theme::ComponentTokenValues{componentId, std::move(fields)});
        });
    });
}

// The registry passed is empty, so the draft's component values are checked without any registered
// components. The brand profile takes no part.
theme::ValidationResult ThemeDraftEditingState::validate() const {
    return theme::ThemeValidator::validate(package().metadata, theme::ComponentTokenRegistry());
}

theme::ValidationResult ThemeDraftEditingState::validateForPublishing() const {
    // The status is set on the rebuilt metadata before validating, because some checks apply to
    // published themes alone: a draft with just a light variant passes the variant check here only
    // while it stays a draft.
    const theme::ThemeMetadata published = package().metadata.withStatus(theme::ThemeStatus::published);
    return theme::ThemeValidator::validate(published, theme::ComponentTokenRegistry());
}

}  // namespace nuvra
