#pragma once

#include "platform/dynamic_builder/capability_panels/reference_range_draft.h"

#include <QDialog>
#include <QList>
#include <QMap>

#include <functional>

class QLabel;
class QStackedWidget;
class QTabBar;

namespace nuvra {
class Clock;
}

namespace nuvra::design {
class FlowLayout;
class NuvraButton;
class NuvraChip;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::dynamic_builder {

// Creates or edits one reference range on a working copy; only Apply hands a
// range over. A tap outside does not close it.
class DynamicReferenceRangeEditorDialog final : public QDialog {
    Q_OBJECT
public:
    using ApplyAction = std::function<void(const DynamicReferenceRangeDTO&)>;

    struct Config {
        QList<DynamicFieldDefinitionDTO> fields;
        DynamicReferenceRangeDTO range;
        bool isNew = false;
        bool readOnly = false;
        ApplyAction onApply;
        const Clock* clock = nullptr;  // none: the system clock
    };

    explicit DynamicReferenceRangeEditorDialog(Config config, QWidget* parent = nullptr);

    // Opens the dialog over `context` with openDialog; it deletes itself when closed.
    static DynamicReferenceRangeEditorDialog* showOver(QWidget* context, Config config);

    const ReferenceRangeDraft& draft() const { return draft_; }
    QTabBar* tabs() const { return tabs_; }
    design::NuvraDropdown<QString>* targetDropdown() const { return target_; }
    const QList<design::NuvraChip*>& typeChips() const { return typeChips_; }
    // Every text field by its label key.
    design::NuvraTextField* field(const QString& labelKey) const;
    design::NuvraButton* addValueButton() const { return addValue_; }
    const QList<design::NuvraChip*>& acceptableChips() const { return valueChips_; }
    QLabel* canonicalUnitLabel() const { return canonical_; }
    design::NuvraButton* applyButton() const { return apply_; }
    design::NuvraButton* cancelButton() const { return cancel_; }
    design::NuvraButton* closeButton() const { return close_; }

    // Builds the range, hands it over and closes.
    void applyAndClose();

private:
    QWidget* definitionTab();
    QWidget* applicabilityTab();
    QWidget* specificationTab();
    design::NuvraTextField* addField(const char* labelKey, const char* hint, QString ReferenceRangeDraft::*member,
                                     QWidget* parent);
    void refresh();
    void redrawAcceptableValues();

    Config config_;
    ReferenceRangeDraft draft_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    design::NuvraDropdown<QString>* target_ = nullptr;
    QList<design::NuvraChip*> typeChips_;
    QWidget* qualitative_ = nullptr;
    QWidget* numeric_ = nullptr;
    QMap<QString, design::NuvraTextField*> fields_;
    design::NuvraButton* addValue_ = nullptr;
    design::FlowLayout* valueFlow_ = nullptr;
    QList<design::NuvraChip*> valueChips_;
    QLabel* canonical_ = nullptr;
    design::NuvraButton* apply_ = nullptr;
    design::NuvraButton* cancel_;
    design::NuvraButton* close_;
};

}  // namespace nuvra::dynamic_builder
