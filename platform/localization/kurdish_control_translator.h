#pragma once

#include <QTranslator>

#include <memory>

namespace nuvra {

class MaterialLocalizations;

// Gives Qt's own control texts (dialog buttons, the text-field context menu,
// the calendar's month buttons) the labels of a MaterialLocalizations set;
// installed while the UI language is Kurdish, for which Qt ships nothing.
class KurdishControlTranslator final : public QTranslator {
public:
    KurdishControlTranslator();
    ~KurdishControlTranslator() override;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;

private:
    std::shared_ptr<const MaterialLocalizations> labels_;
};

}  // namespace nuvra
