#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab.h"
#include "platform/common/clock.h"
#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"
#include "platform/theme/compiler/compiled_theme_package.h"

#include <optional>
#include <vector>

namespace nuvra {

class ColorTokenField;

// The card icon of a component.
QString componentCardIcon(const QString& componentId);
// "headerBackground" -> "Header Background".
QString componentFieldLabel(const QString& key);
// A token value as the fields show it; empty for none.
QString componentValueText(const Json* value);

// One card per component of the standard registry with a field per token.
// The values in force come from one compilation of the draft, refreshed after
// the quiet time (on the injected clock) and at once when the tab is shown
// or the variant changes; overrides show as soon as they are made. Without an
// injected compile, the tab compiles in a session of its own, which builds
// again only what the draft's changes reach.
class EditorComponentsTab : public EditorTab {
    Q_OBJECT
public:
    using Compile = std::function<theme::CompiledThemePackage(const theme::ThemeMetadata&)>;
    static constexpr int kQuietMs = 250;

    EditorComponentsTab(std::shared_ptr<ThemeDraftEditingState> draft, std::function<void()> onChanged, QWidget* parent = nullptr,
                        Clock* clock = nullptr, Compile compile = {});
    ~EditorComponentsTab() override;

    void render() override;

    // The value a field shows: override, compiled value, registry default.
    QString valueInForce(const QString& componentId, const QString& key) const;
    int compilationCount() const { return compilations_; }
    bool isWaiting() const { return pending_.has_value(); }

    QWidget* card(const QString& componentId) const;
    // "card.border": a ColorTokenField or a NuvraTextField.
    ColorTokenField* colorField(const QString& fieldKey) const;
    design::NuvraTextField* textField(const QString& fieldKey) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Field {
        QString componentId;
        QString key;
        ColorTokenField* color = nullptr;
        design::NuvraTextField* text = nullptr;
        QString lastValue;
        std::string keyUtf8;
        QString defaultText;
    };

    QWidget* buildCard(const theme::ComponentTokenDefinition& definition);
    void compileNow();
    // Compiles once kQuietMs have passed since the last change.
    void schedule();
    void waitFor(qint64 ms);
    void fill();
    // The value shown for `field`, given its component's overrides and compiled tokens.
    QString valueOf(const Field& field, const Json* overrides, const Json* compiled) const;

    Clock& clock_;
    Compile compile_;
    std::optional<Clock::CallId> pending_;
    qint64 lastChangeMs_ = 0;
    Json compiled_ = Json::object();
    int compilations_ = 0;
    int compiledRevision_ = -1;
    QString compiledVariant_;
    bool compiledOnce_ = false;
    // The overrides this tab's last edit produced: the fields already show them.
    const void* ownOverrides_ = nullptr;
    std::vector<Field> fields_;
    std::vector<std::pair<QString, QWidget*>> cards_;
};

}  // namespace nuvra
