#pragma once

#include "modules/enterprise_admin/theme/models/theme_view_models.h"
#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra {

class ThemePreviewCard;

// "apply", "edit", "preview" or "assign" for one library entry.
using ThemeEntryActionHandler = std::function<void(const ThemeSummaryViewModel& entry, const QString& action)>;

// What a card and a row share: the entry, its own preview variant ("light"
// when made), the variant toggles and the actions.
class ThemeLibraryEntryView : public QWidget {
    Q_OBJECT
public:
    enum class Form { card, row };

    // `canApply` false leaves "Apply" disabled (no organization to apply to).
    ThemeLibraryEntryView(ThemeSummaryViewModel entry, Form form, bool canApply, ThemeEntryActionHandler onAction,
                          QWidget* parent = nullptr);

    const ThemeSummaryViewModel& entry() const { return entry_; }
    const QString& previewVariant() const { return variant_; }
    void setPreviewVariant(const QString& variant);
    ThemePreviewCard* preview() const { return preview_; }
    design::NuvraButton* applyButton() const { return apply_; }

private:
    QWidget* buildCard(bool canApply);
    QWidget* buildRow(bool canApply);
    QWidget* variantToggles(Qt::Orientation orientation, bool onDarkChip);
    QWidget* statusChip();
    QWidget* actionButtons(QWidget* parent);
    void restyle();

    ThemeSummaryViewModel entry_;
    Form form_;
    ThemeEntryActionHandler onAction_;
    QString variant_ = QStringLiteral("light");
    ThemePreviewCard* preview_ = nullptr;
    design::NuvraButton* apply_ = nullptr;
    design::GlyphButton* sun_ = nullptr;
    design::GlyphButton* moon_ = nullptr;
    QLabel* chip_ = nullptr;
    std::vector<QLabel*> texts_;
    bool onDarkChip_ = false;
};

}  // namespace nuvra
