/*
 * Keeps an organization's profile as page state that its widgets show and edit. Text lives in
 * shared controllers that the text fields use directly, while choices, tag lists and images live
 * in plain members. The tab builders create the widgets and register the dropdowns, then
 * refreshForm pushes the plain members into them, so it has to run after a build and after a
 * change to those members. Loading, saving and uploading are coroutines, with flags that tell
 * callers what is in progress.
 */
#pragma once

#include "modules/enterprise_admin/management/models/enterprise_records.h"
#include "modules/enterprise_admin/management/presentation/organization_watch.h"
#include "modules/enterprise_admin/management/presentation/profile_form.h"
#include "modules/enterprise_admin/management/presentation/profile_options.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QHBoxLayout;
class QStackedLayout;
class QTabWidget;

namespace nuvra {

// The organization's own profile and branding in five tabs; the whole
// record is saved at once, then the branding.
class EnterpriseProfilePage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kContentMaxWidth = 1080;
    // The comparison in saveFillsBar is strict: a width of 767 fills the bar, 768 does not.
    static constexpr int kNarrowWidth = 768;

    explicit EnterpriseProfilePage(QWidget* parent = nullptr);

    void loadProfile();
    void saveProfile();
    void uploadLogo(const design::NuvraPickedImageData& image);
    void uploadFavicon(const design::NuvraPickedImageData& image);
    void removeLogo();
    void removeFavicon();

    // The form as it stands.
    EnterpriseProfileForm form() const;
    bool isLoading() const { return loading_; }
    bool isSaving() const { return saving_; }
    bool isUploading() const { return logo_.uploading || favicon_.uploading; }
    const std::optional<QString>& errorText() const { return error_; }
    const std::optional<EnterpriseProfileDTO>& loadedProfile() const { return loadedProfile_; }
    const std::optional<EnterpriseBrandingDTO>& loadedBranding() const { return loadedBranding_; }
    const std::optional<QString>& logoUrl() const { return logo_.url; }
    const std::optional<QString>& faviconUrl() const { return favicon_.url; }
    QTabWidget* tabs() const { return tabs_; }

    // The view limited to the content width, at the top of the start side.
    static QWidget* wrapInMaxConstraint(QWidget* view);
    // Below the narrow width the save button fills its bar.
    static bool saveFillsBar(int width) { return width < kNarrowWidth; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // State of one uploadable image. refreshForm copies url, preview and uploading into the card,
    // which is null until buildBrandingTab creates it.
    struct Image {
        std::optional<QString> url;
        std::optional<QByteArray> preview;
        bool uploading = false;
        design::NuvraImageUploadCard* card = nullptr;
    };
    // Ties a dropdown to the state behind it: value is read on each refresh, choose runs when the
    // user picks. The span does not own its options, so the table must outlive the page's use of
    // it.
    struct BoundDropdown {
        design::NuvraDropdown<QString>* box;
        std::span<const ProfileOption> table;
        std::function<std::optional<QString>()> value;
        std::function<void(const QString&)> choose;
    };
    using Controller = std::shared_ptr<design::NuvraTextController>;
    // The form's fields beside the page's parts that hold them.
    template <typename Field, typename Part>
    using FieldSlot = std::pair<Field EnterpriseProfileForm::*, Part EnterpriseProfilePage::*>;
    // Member pointer pairs let one loop handle every field of a kind. There are three vectors
    // because the pointer types differ between texts, choices and lists.
    struct FieldSlots {
        std::vector<FieldSlot<QString, Controller>> texts;
        std::vector<FieldSlot<std::optional<QString>, std::optional<QString>>> choices;
        std::vector<FieldSlot<QStringList, QStringList>> lists;
    };
    static const FieldSlots& fieldSlots();

    // The id is taken by value so that the coroutine keeps its own copy across suspension.
    QCoro::Task<> runLoad(quint64 ticket, QString organizationId);
    QCoro::Task<> runSave(EnterpriseProfileDTO profile, std::optional<EnterpriseBrandingDTO> branding);
    QCoro::Task<> runUpload(Image* image, design::NuvraPickedImageData picked);
    bool isStale(quint64 ticket, const QString& organizationId) const;
    void apply(const EnterpriseProfileDTO& profile);
    void upload(Image& image, const design::NuvraPickedImageData& picked);
    void render();
    void retranslate();
    void refreshForm();
    void placeSaveButton();
    QWidget* buildForm();
    QWidget* buildGeneralTab();
    QWidget* buildLegalTab();
    QWidget* buildContactTab();
    QWidget* buildBrandingTab();
    QWidget* buildBusinessInfoTab();
    QWidget* textField(const Controller& controller, const QString& label, const char* name, int lines = 1,
                       const QString& hint = {});
    design::NuvraDropdown<QString>* boundDropdown(const char* name, const QString& label, const QString& hint,
                                                  std::span<const ProfileOption> table,
                                                  std::function<std::optional<QString>()> value,
                                                  std::function<void(const QString&)> choose);
    // The Arabic text comes first. Both parameters have the same type, so swapped arguments would
    // still compile.
    QString byDirection(const char* arabic, const char* english) const;

    OrganizationWatch watch_;
    quint64 loadGeneration_ = 0;
    // Starts true, so a new page reports loading before any result exists.
    bool loading_ = true;
    bool saving_ = false;
    std::optional<QString> error_;
    std::optional<EnterpriseProfileDTO> loadedProfile_;
    std::optional<EnterpriseBrandingDTO> loadedBranding_;
    Image logo_, favicon_;

    // legalEntity_ and sector_ are controllers too, although dropdowns edit them.
    Controller name_, code_, description_, crNumber_, taxNumber_, legalEntity_, primaryEmail_, primaryPhone_, supportPhone_,
        website_, address_, sector_, isicCode_, foundingYear_, keyOfferings_, investmentSector_;
    // nullopt means that nothing is chosen.
    std::optional<QString> subSector_, businessType_, enterpriseSize_, geographicalScope_, workforceSize_, businessModel_,
        vendorGrade_, projectBudgetRange_;
    QStringList coreCompetencies_, targetMarket_;

    QStackedLayout* stack_;
    QWidget* spinner_ = nullptr;
    QWidget* failure_ = nullptr;
    // refreshForm returns early while this is null. Once it is set, the cards, tag inputs and save
    // button must exist, because they are used unchecked.
    QWidget* formView_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    design::NuvraButton* save_ = nullptr;
    QHBoxLayout* saveBar_ = nullptr;
    // boundDropdown only appends, so a rebuild of the form needs this emptied first, or refreshes
    // would still reach the former boxes.
    std::vector<BoundDropdown> dropdowns_;
    design::NuvraTagsInput* competencies_ = nullptr;
    design::NuvraTagsInput* markets_ = nullptr;
};

}  // namespace nuvra
