#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace nuvra {

// The inert sample application of the editor's preview: a clinical
// dashboard coloured by the theme around it. Built once; a new language
// only replaces its texts. Arabic for "ar", English for every other language.
class MiniAppShell : public QWidget {
    Q_OBJECT
public:
    explicit MiniAppShell(QWidget* parent = nullptr);

    void setLanguage(const QString& languageCode);
    const QString& languageCode() const { return language_; }
    QLabel* title() const { return title_; }

private:
    // Each sample text and where it goes.
    struct Text {
        const char* english;
        const char* arabic;
        std::function<void(const QString&)> put;
    };
    void addText(const char* english, const char* arabic, std::function<void(const QString&)> put);

    QString language_;
    QLabel* title_ = nullptr;
    std::vector<Text> texts_;
};

// One sample text in the preview language: `arabic` for "ar", else `english`.
QString miniAppText(const QString& languageCode, const char* english, const char* arabic);

}  // namespace nuvra
