#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/identifications/services/label_template_dto.h"
#include "platform/identifications/services/platform_identification_facade.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QLabel;

namespace nuvra::identifications {

class LabelPrinter;

struct BarcodePrintCenterArgs {
    QStringList tokens{};
    QStringList displayCodes{};  // by position; a missing or empty one prints the token
    QString facilityName{};      // the title of every label
    bool isReprint = false;
};

// Seams of the print centre; the defaults are the real ones.
struct BarcodePrintCenterServices {
    std::shared_ptr<LabelPrinter> printer{};    // none: Qt Print Support with the print dialog
    std::optional<PlatformApiClient> client{};  // none: a new default client
    std::function<QDateTime()> now{};           // none: the local time
};

// The dialog in which labels are printed or reprinted for a list of tokens.
class BarcodePrintCenterDialog : public QDialog {
    Q_OBJECT
public:
    static const QStringList kReprintReasons;

    // True after a successful print; false when the user closed it.
    static QCoro::Task<bool> show(QWidget* context, BarcodePrintCenterArgs args, BarcodePrintCenterServices services = {});

    BarcodePrintCenterDialog(BarcodePrintCenterArgs args, BarcodePrintCenterServices services, QWidget* parent);

    const QList<LabelTemplateDTO>& templates() const { return templates_; }
    const QString& selectedTemplateCode() const { return selectedCode_; }
    int copies() const { return copies_; }
    const QString& reprintReason() const { return reason_; }
    bool isPrinting() const { return printing_; }

    void selectTemplate(const QString& code);
    void setCopies(int copies);
    void selectReprintReason(const QString& reason);
    // The print step; completes when it has ended either way.
    QCoro::Task<> print();

    // The code the preview shows and the token it draws.
    static QString previewToken(const QStringList& tokens);
    static QString previewCode(const QStringList& tokens, const QStringList& displayCodes);
    // A template list entry: "name (WxHmm)", sizes truncated.
    static QString templateEntryText(const LabelTemplateDTO& labelTemplate);

    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> loadTemplates();
    LabelTemplateDTO chosenTemplate() const;
    void render();
    void retranslate();
    void restyle();

    BarcodePrintCenterArgs args_;
    std::shared_ptr<LabelPrinter> printer_;
    PlatformIdentificationFacade facade_;
    std::function<QDateTime()> now_;

    QList<LabelTemplateDTO> templates_;
    QString selectedCode_ = QStringLiteral("LAB_SAMPLE_50X25");
    int copies_ = 1;
    QString reason_ = QStringLiteral("DAMAGED_LABEL");
    bool printing_ = false;

    QLabel* title_;
    QLabel* count_;
    QLabel* previewLabel_;
    QLabel* templateLabel_;
    QLabel* copiesLabel_;
    QLabel* copiesValue_;
    QLabel* reasonPrompt_ = nullptr;
    design::DropdownView* templateList_;
    design::DropdownView* reasonList_ = nullptr;
    design::NuvraTextField* notes_ = nullptr;
    design::NuvraButton* minus_;
    design::NuvraButton* plus_;
    QWidget* page_;
    design::NuvraButton* cancel_;
    design::NuvraButton* printButton_;
    design::NuvraButton* close_;
    design::IconView* iconTile_;
};

}  // namespace nuvra::identifications
