#pragma once

#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace nuvra::attendance {

// A wrapping row of choice chips keyed by id. What a choice means is the
// owner's rule: the row only reports it and shows what the owner selects.
class ChoiceChipRow : public QWidget {
    Q_OBJECT
public:
    ChoiceChipRow(const QString& name, std::function<void(const QString&)> onChosen, QWidget* parent = nullptr);
    void addChip(const QString& id, const QString& label, const QString& icon = {});
    // The pending, approved and rejected chips of a list of decisions.
    void addDecisionStatusChips();
    void showSelected(const std::function<bool(const QString&)>& isSelected);
    design::NuvraChip* chip(const QString& id) const;
    const QList<design::NuvraChip*>& chips() const { return chips_; }

private:
    QString name_;
    std::function<void(const QString&)> onChosen_;
    QList<design::NuvraChip*> chips_;
    QStringList ids_;
};

// A single-line field of the input dialogs; a numeric one reads left to right.
design::NuvraTextField* formTextField(const QString& name, const QString& label, const QString& initial, bool leftToRight,
                                      bool numeric = false);
// Two fields side by side, sharing the width.
QWidget* formFieldPair(QWidget* first, QWidget* second);

// The frame of the academic input dialogs: a title, a column of fields,
// "edu_cancel" and a primary confirm that always closes.
class AcademicFormDialog : public QDialog {
    Q_OBJECT
public:
    AcademicFormDialog(const QString& name, const QString& title, const QString& confirmLabel, bool scrolling,
                       QWidget* parent = nullptr);

    design::NuvraTextField* addTextField(const QString& name, const QString& label, const QString& initial, bool leftToRight);
    void addHeading(const QString& text);
    ChoiceChipRow* addChipRow(const QString& name, std::function<void(const QString&)> onChosen);
    void addWidget(QWidget* widget);
    // While it answers false the confirm does nothing and the dialog stays open.
    void setConfirmGuard(std::function<bool()> guard) { guard_ = std::move(guard); }

    // Opens over `context`'s window; true only when confirmed. `collect`
    // runs as the dialog closes, while its fields still exist.
    static QCoro::Task<bool> run(AcademicFormDialog* dialog, QWidget* context, std::function<void()> collect);

    // As tall as the fields need, up to most of the screen; again after fields show or hide.
    void fitToFields();

private:
    QVBoxLayout* fields_;
    std::function<bool()> guard_;
    QScrollArea* scroll_ = nullptr;  // only in dialogs that scroll
};

}  // namespace nuvra::attendance
