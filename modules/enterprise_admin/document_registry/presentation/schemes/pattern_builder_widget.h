#pragma once

#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace nuvra {

// The pattern tokens as chips that insert themselves into the pattern
// field, and the live sample of the number the pattern gives.
class PatternBuilderWidget : public QWidget {
    Q_OBJECT
public:
    using Today = std::function<QDate()>;

    PatternBuilderWidget(QLineEdit* patternEditor, QString prefix, QString suffix, int padding, QWidget* parent = nullptr);

    void setPrefix(const QString& prefix);
    // Tests fix the date of the preview.
    void setToday(Today today);

    void insertToken(const QString& token);
    QString computeLivePreview(const QString& pattern) const;

    QLabel* previewLabel() const { return preview_; }
    QToolButton* chip(const QString& token) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void retranslate();
    void updatePreview();

    QLineEdit* editor_;
    QString prefix_;
    QString suffix_;
    int padding_;
    Today today_ = [] { return QDate::currentDate(); };
    // The field has had no caret yet (never focused, or only appended to).
    bool hasCaret_ = false;
    QLabel* caption_;
    QLabel* previewCaption_;
    QLabel* preview_;
    QWidget* panel_;
    std::vector<QToolButton*> chips_;
};

}  // namespace nuvra
