#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/capability_panels/method_draft.h"

#include <QDialog>
#include <QMap>

#include <functional>

namespace nuvra {
class Clock;
}

namespace nuvra::dynamic_builder {

// Adds or edits one test method on a working copy; Apply hands the saved
// method over. A tap outside does not close it.
class DynamicMethodDialog final : public QDialog {
    Q_OBJECT
public:
    using ApplyAction = std::function<void(const MethodDefinitionDTO&)>;

    struct Config {
        MethodDefinitionDTO method;  // the method the dialog starts from
        bool isNew = false;
        bool readOnly = false;
        ApplyAction onApply;
        const Clock* clock = nullptr;  // none: the system clock
    };

    explicit DynamicMethodDialog(Config config, QWidget* parent = nullptr);
    static DynamicMethodDialog* showOver(QWidget* context, Config config);

    const MethodDraft& draft() const { return draft_; }
    // The text fields by label key.
    design::NuvraTextField* field(const QString& labelKey) const { return fields_.value(labelKey); }
    design::NuvraButton* applyButton() const { return apply_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

    void applyAndClose();

private:
    design::NuvraTextField* addField(const char* labelKey, const char* hint, QString MethodDraft::*member, QWidget* parent,
                                     int lines = 1);

    Config config_;
    MethodDraft draft_;
    QMap<QString, design::NuvraTextField*> fields_;
    design::NuvraButton* apply_ = nullptr;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra::dynamic_builder
