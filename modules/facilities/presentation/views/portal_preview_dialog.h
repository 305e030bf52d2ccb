#pragma once

#include "platform/common/json.h"

#include <QDialog>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace nuvra::facilities {

class FacilityPortalFacadeService;

// How the back end renders the portal in one language and colour mode,
// drawn as a simple page in a desktop-wide or phone-wide frame. It sends
// only these choices and the theme; unsaved studio edits do not reach it.
class PortalPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PortalPreviewDialog(QString portalId, QString language, QString theme, FacilityPortalFacadeService& facade,
                        QWidget* parent = nullptr);

    const QString& locale() const { return locale_; }
    const QString& theme() const { return theme_; }
    const QString& colorMode() const { return colorMode_; }
    bool isMobile() const { return isMobile_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<Json>& previewData() const { return previewData_; }

    // The controls, as a user chooses them.
    void chooseMobile(bool mobile);
    void chooseLocale(const QString& language);
    void chooseColorMode(const QString& mode);

    QFrame* frame() const { return frame_; }
    QLabel* titleLabel() const { return title_; }
    // The heading and body labels of the drawn block cards.
    QList<QLabel*> blockHeadings() const;
    QList<QLabel*> blockBodies() const;

private:
    QCoro::Task<> fetchPreview();
    void render();
    void renderPage();

    QString portalId_;
    QString locale_;
    QString theme_;
    QString colorMode_ = QStringLiteral("light");
    bool isMobile_ = false;
    bool isLoading_ = true;
    std::optional<Json> previewData_;
    // Only the newest call's answer is shown.
    int generation_ = 0;
    FacilityPortalFacadeService& facade_;

    QButtonGroup* frameChoice_;
    QComboBox* languages_;
    QComboBox* colorModes_;
    QStackedWidget* body_;
    QFrame* frame_;
    QLabel* title_;
    QLabel* badge_;
    QFrame* divider_;
    QWidget* blocks_;
    QVBoxLayout* blockColumn_;
};

}  // namespace nuvra::facilities
