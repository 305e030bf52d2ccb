#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/theme/package/theme_metadata.h"
#include "platform/theme/validation/validation_result.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

template <typename T>
using Shared = std::shared_ptr<const T>;

// A variant's token groups, each an immutable record shared until edited.
struct DraftTokens {
    Shared<theme::ThemePalette> palette;
    Shared<theme::ThemeTypography> typography;
    Shared<theme::ThemeShape> shape;
    Shared<theme::ThemeLayout> layout;
    Shared<theme::ThemeMotion> motion;
    Shared<theme::ThemeAccessibility> accessibility;
    Shared<Json> extra;

    static DraftTokens of(const theme::ThemeDesignTokens& tokens);
    theme::ThemeDesignTokens toTokens() const;
};

struct DraftVariant {
    QString id;
    QString code;
    theme::VariantType type = theme::VariantType::light;
    std::optional<QString> extendsVariantId;
    DraftTokens tokens;
    Shared<OrderedMap<theme::ComponentTokenValues>> componentValues;

    static DraftVariant of(const theme::ThemeVariant& variant);
    theme::ThemeVariant toVariant() const;
};

// The optional arguments of ThemeDraftEditingState::updateGeneral; what is
// not given stays as it was.
struct ThemeGeneralChange {
    std::optional<QString> nameEn;
    std::optional<QString> nameAr;
    std::optional<QString> nameTr;
    std::optional<QString> nameKu;
    std::optional<QString> descriptionEn;
    std::optional<theme::ThemeCategory> category;
    std::optional<QStringList> tags;
};

// The package open in the theme editor. Every update builds new records only
// along the path to the one map it changes and shares all others with the
// previous package, so untouched variants and token groups stay the same
// objects. Values are stored as given: the tabs make the checks.
class ThemeDraftEditingState {
public:
    explicit ThemeDraftEditingState(const theme::ThemePackage& package);

    // The package as the theme engine's records (built on each call).
    theme::ThemePackage package() const;
    // The metadata without its variants.
    const theme::ThemeMetadata& header() const { return *header_; }
    const std::vector<Shared<DraftVariant>>& variants() const { return variants_; }
    const Shared<std::optional<theme::BrandProfile>>& brandProfile() const { return brandProfile_; }

    const QString& activeVariantCode() const { return activeVariantCode_; }
    void setActiveVariantCode(const QString& code) { activeVariantCode_ = code; }
    // The variant of the active code, else the first; null without variants.
    const DraftVariant* activeVariant() const;

    int revision() const { return revision_; }
    bool isDirty() const { return dirty_; }
    void markSaved() { dirty_ = false; }
    // Clean again, under the version and status the back end stored it as
    // (an edit of a published version is stored as the next draft version).
    void markSavedAs(const QString& version, theme::ThemeStatus status);

    void updateGeneral(const ThemeGeneralChange& change);
    void updateSeed(const QString& family, const QString& color);
    void updateTone(const QString& family, const QString& tone, const QString& color);
    void updateSemanticColor(const QString& role, const QString& color);
    void updateTypography(std::optional<QString> fontFamily = std::nullopt, std::optional<double> fontScale = std::nullopt);
    void updateLayoutRadius(const QString& key, double value);
    void updateLayoutSpacing(const QString& key, double value);
    void updateMotion(const QString& key, qint64 milliseconds);
    void updateComponentField(const QString& componentId, const QString& field, const Json& value);

    theme::ValidationResult validate() const;
    // Validates a copy marked published; the draft keeps its status.
    theme::ValidationResult validateForPublishing() const;

private:
    template <typename Transform>
    void updateActiveVariant(Transform transform);
    void counted();

    Shared<theme::ThemeMetadata> header_;
    std::vector<Shared<DraftVariant>> variants_;
    Shared<std::optional<theme::BrandProfile>> brandProfile_;
    QString activeVariantCode_ = QStringLiteral("light");
    int revision_ = 0;
    bool dirty_ = false;
};

}  // namespace nuvra
