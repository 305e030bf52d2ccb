#pragma once

#include "modules/enterprise_admin/theme/presentation/shared/theme_width_aware_page.h"
#include "platform/design_system/design_forward.h"
#include "platform/theme/package/theme_metadata.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace nuvra {

class ThemeSplitBody;
class ThemeStudioService;

// Theme packages in and out as JSON text: a pasted payload is saved as a
// draft package, and a stored package's JSON is written into the same field
// for the user to copy. The status line tells the outcome of the last try.
class ThemeImportExportPage : public ThemeWidthAwarePage {
    Q_OBJECT
public:
    explicit ThemeImportExportPage(std::shared_ptr<ThemeStudioService> studio, QWidget* parent = nullptr);
    ~ThemeImportExportPage() override;

    QPlainTextEdit* payload() const { return payload_; }
    QLabel* statusLine() const { return status_; }
    design::NuvraButton* importButton() const { return importButton_; }
    const std::vector<theme::ThemePackage>& packages() const { return packages_; }
    // The export button of a listed package, or null.
    QWidget* exportButton(const QString& themeId) const;
    // Loads were started and all have ended.
    bool isSettled() const { return loadsEnded_ == generation_; }

    void loadThemes();
    void importPayload();
    void exportTheme(const QString& themeId);

private:
    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> runImport(QString text);
    QCoro::Task<> runExport(QString themeId);
    void drawPackages();
    void arrange(bool compact) override;
    void restyle();

    std::shared_ptr<ThemeStudioService> studio_;
    std::vector<theme::ThemePackage> packages_;
    quint64 generation_ = 0;
    quint64 loadsEnded_ = 0;

    QWidget* importSide_;
    QLabel* payloadHeading_;
    QPlainTextEdit* payload_;
    design::NuvraButton* importButton_;
    QLabel* status_;
    ThemeSplitBody* body_;
    std::unique_ptr<design::KeyedRows> exportRows_;
};

}  // namespace nuvra
