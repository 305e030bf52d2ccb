#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/theme/package/theme_enums.h"

#include <QStringList>

class QLabel;

namespace nuvra {

namespace design {
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace design

// A label in small muted text above its value in bold.
class ReadOnlyField : public QWidget {
    Q_OBJECT
public:
    ReadOnlyField(const QString& label, QWidget* parent = nullptr);
    void setValue(const QString& value);
    QString value() const;

private:
    QLabel* value_;
};

// Splits typed tags at every comma, trims them and drops empty pieces.
QStringList tagsFromText(const QString& text);

// The package's names, description, category and tags, and its system
// metadata read-only.
class EditorGeneralTab : public EditorTab {
    Q_OBJECT
public:
    EditorGeneralTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr);

    void render() override;

    // Name fields in the order Arabic, English, Turkish, Kurdish.
    design::NuvraTextField* nameField(const QString& language) const;
    design::NuvraTextField* descriptionField() const { return description_; }
    design::NuvraTextField* tagsField() const { return tags_; }
    design::NuvraDropdown<theme::ThemeCategory>* categoryField() const { return category_; }
    ReadOnlyField* systemField(const QString& key) const;

private:
    std::vector<std::pair<QString, design::NuvraTextField*>> names_;
    design::NuvraTextField* description_;
    design::NuvraTextField* tags_;
    design::NuvraDropdown<theme::ThemeCategory>* category_;
    std::vector<std::pair<QString, ReadOnlyField*>> system_;
};

}  // namespace nuvra
