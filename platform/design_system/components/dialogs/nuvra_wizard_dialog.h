#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;
class QScrollArea;

namespace nuvra::design {

class GlyphButton;
class NuvraButton;

struct NuvraWizardParams {
    QString title{};
    int currentStep = 0;  // 0-based
    int stepCount = 1;    // at least 1
    std::function<void()> onBack{};
    std::function<void()> onNext{};  // none disables next
    std::function<void()> onSubmit{};
    bool isBusy = false;
    QString errorMessage{};  // empty: none
    QString backLabel{}, nextLabel{}, submitLabel{};
};

// What the footer and header show for a set of parameters.
struct WizardButtonState {
    bool backShown = false, backEnabled = false;
    bool nextShown = false, nextEnabled = false;
    bool submitShown = false, submitEnabled = false, submitLoading = false;
    bool closeEnabled = false, cancelEnabled = false;
    double progress = 0;
};

WizardButtonState wizardButtonState(const NuvraWizardParams& params);

// The toolkit's cancel label for a language code.
QString localizedCancelLabel(const QString& languageCode);

// The frame of a multi-step creation dialog. Its owner keeps the step, the
// busy flag and the error, places it in its own QDialog and rebuilds it;
// the close and cancel buttons reject that dialog (no result).
class NuvraWizardDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 600;
    static constexpr int kMaxHeight = 720;

    explicit NuvraWizardDialog(NuvraWizardParams params, QWidget* content = nullptr, QWidget* parent = nullptr);

    void setParams(NuvraWizardParams params);
    // Replaces the shown step's content (the old one is deleted).
    void setContent(QWidget* content);
    const NuvraWizardParams& params() const { return params_; }

    NuvraButton* backButton() const { return back_; }
    NuvraButton* nextButton() const { return next_; }
    NuvraButton* submitButton() const { return submit_; }
    NuvraButton* cancelButton() const { return cancel_; }
    GlyphButton* closeButton() const { return close_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* errorLabel() const { return error_; }

signals:
    // Emitted by close and cancel; the enclosing dialog is also rejected.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void requestClose();

    NuvraWizardParams params_;
    QLabel* title_;
    GlyphButton* close_;
    QProgressBar* progress_;
    QWidget* errorBox_;
    QLabel* error_;
    QScrollArea* scroll_;
    QWidget* backSlot_;
    NuvraButton* back_;
    NuvraButton* cancel_;
    NuvraButton* next_;
    NuvraButton* submit_;
    QWidget* divider_;
    double radius_ = 8;
};

}  // namespace nuvra::design
