#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QStringList>

class QLabel;

namespace nuvra {

class StepSlider;

// The primary font and the font scale of the active variant, with a
// two-language specimen drawn in that font.
class EditorTypographyTab : public EditorTab {
    Q_OBJECT
public:
    EditorTypographyTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged,
                        QWidget* parent = nullptr);

    void render() override;

    static const QStringList& fontFamilies();
    static inline const QString kDefaultFont = QStringLiteral("Noto Sans Arabic");
    // The stored primary default font, else the default.
    QString currentFont() const;

    design::NuvraDropdown<QString>* fontSelector() const { return font_; }
    QLabel* scaleText() const { return scaleText_; }
    StepSlider* scaleSlider() const { return scale_; }
    const std::vector<QLabel*>& specimen() const { return specimen_; }
    // The family the specimen is drawn in when it is installed or bundled.
    const QString& specimenFamily() const { return specimenFamily_; }

private:
    design::NuvraDropdown<QString>::Params fontParams_;
    design::NuvraDropdown<QString>* font_;
    QLabel* scaleText_;
    StepSlider* scale_;
    std::vector<QLabel*> specimen_;
    QString specimenFamily_;
};

}  // namespace nuvra
