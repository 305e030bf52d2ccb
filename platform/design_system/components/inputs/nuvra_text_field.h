#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nuvra::design {

class NuvraTextController;

enum class NuvraKeyboardType { text, number, emailAddress, visiblePassword };
enum class NuvraTextInputAction { none, next, done };

struct NuvraTextFieldParams {
    QString label{};
    std::optional<QString> hint{};
    std::optional<QString> errorText{};
    std::optional<QString> initialValue{};  // used only without a controller
    std::shared_ptr<NuvraTextController> controller{};
    std::function<void(const QString&)> onChanged{};
    // Form validation: an error text, or none when the text is valid.
    std::function<std::optional<QString>(const QString&)> validator{};
    QString prefixIcon{};
    QString suffixIcon{};
    std::function<void()> onSuffixTap{};
    bool obscureText = false;
    bool readOnly = false;
    int maxLines = 1;
    std::optional<int> minLines{};
    std::optional<Qt::LayoutDirection> textDirection{};
    Qt::Alignment textAlign = Qt::AlignLeading;
    QStringList autofillHints{};
    std::optional<NuvraKeyboardType> keyboardType{};
    std::optional<NuvraTextInputAction> textInputAction{};
    // Asks on-screen keyboards for capitals; what is typed stays as typed.
    bool preferUppercase = false;
    std::function<void(const QString&)> onSubmitted{};
};

// A labelled text field.
class NuvraTextField : public QWidget {
    Q_OBJECT
public:
    explicit NuvraTextField(NuvraTextFieldParams params, QWidget* parent = nullptr);

    void setParams(NuvraTextFieldParams params);
    const NuvraTextFieldParams& params() const { return params_; }

    QString text() const;
    // Runs the validator and shows its error (or the given errorText);
    // true when valid.
    bool validate();

    // The editing widget: a QLineEdit for one line, else a QPlainTextEdit.
    QWidget* editor() const;
    QLineEdit* lineEdit() const { return line_; }
    QPlainTextEdit* textEdit() const { return multi_; }
    QLabel* captionLabel() const { return caption_; }
    QLabel* errorLabel() const { return error_; }
    QAction* suffixAction() const { return suffix_; }

private:
    void restyle();
    void buildEditor();
    void followController();
    void edited(const QString& text);
    void showError(const std::optional<QString>& error);

    NuvraTextFieldParams params_;
    QLabel* caption_;
    QLabel* error_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* multi_ = nullptr;
    QAction* prefix_ = nullptr;
    QAction* suffix_ = nullptr;
    std::optional<QString> validationError_;
};

}  // namespace nuvra::design
