/*
 * Declares a widget that keeps the whole state of a multi-step form in its own members: the step
 * index, the chosen category, a flag for a running submission and plain pointers to its child
 * widgets. next() and back() are the public controls, while command() gives the form's contents as
 * one value. The read accessors let other code observe that state without changing it, except
 * types(), which hands out a mutable reference.
 */
#pragma once

#include "platform/design_system/design_forward.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra {
// Declared but not defined here, which is enough to declare command(). Code that calls command()
// needs the full definition, because the result is returned by value.
struct CreateFacilityCommand;
}

namespace nuvra::facilities {

class FacilityWizardStepIndicator;
class FacilityWizardTypes;

// Creates a facility in three steps: basic information, type and category,
// and a review; then reports and runs the completion callback or returns to
// the registry.
class CreateFacilityWizardPage : public QWidget {
    Q_OBJECT
public:
    // An empty onCompleted is a normal case, being the default, so it has to be tested before it
    // is called: calling an empty std::function throws. nullopt keeps "no organization" apart from
    // an empty id.
    explicit CreateFacilityWizardPage(std::optional<QString> organizationId = std::nullopt,
                                      std::function<void()> onCompleted = {}, QWidget* parent = nullptr);

    FacilityWizardTypes& types() const { return *types_; }
    int currentStep() const { return step_; }
    bool isSubmitting() const { return submitting_; }
    const QString& selectedCategory() const { return category_; }
    // Continue (steps 1 and 2) or create (step 3).
    void next();
    void back();
    // The command the review would send now.
    CreateFacilityCommand command() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildStep1BasicInfo();
    QWidget* buildStep2TypeAndCategory();
    QWidget* buildReview();
    void showStep(int step);
    void renderTypeStep();
    void renderActions();
    bool validateBasicInfo();
    void close();
    // A coroutine does not keep its widget alive, so code running after a suspension may touch
    // members only while the page still exists.
    QCoro::Task<> submit();

    std::optional<QString> organizationId_;
    std::function<void()> onCompleted_;
    // Has no initializer, unlike the pointers below, so the constructor must set it before types()
    // dereferences it.
    FacilityWizardTypes* types_;
    int step_ = 0;
    bool submitting_ = false;
    bool compact_ = false;
    bool narrowActions_ = false;
    // Preset, so selectedCategory() returns a usable name before the user has chosen one.
    QString category_ = QStringLiteral("General");
    QVBoxLayout* root_ = nullptr;
    FacilityWizardStepIndicator* indicator_ = nullptr;
    QStackedWidget* steps_ = nullptr;
    QVBoxLayout* typeStep_ = nullptr;
    QWidget* typeView_ = nullptr;
    QWidget* review_ = nullptr;
    QVBoxLayout* reviewColumn_ = nullptr;
    QHBoxLayout* actions_ = nullptr;
    design::NuvraTextField* code_ = nullptr;
    design::NuvraTextField* name_ = nullptr;
    design::NuvraTextField* owner_ = nullptr;
    design::NuvraButton* primary_ = nullptr;
    design::NuvraButton* cancel_ = nullptr;
    design::NuvraButton* back_ = nullptr;
};

}  // namespace nuvra::facilities
