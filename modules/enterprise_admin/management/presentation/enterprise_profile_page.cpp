/*
 * Loads, edits and saves the organization's profile and branding. The edited values live in the
 * page's members rather than in the form's widgets, and one table pairs them with the form's
 * fields, so apply() and form() copy both ways by the same list. A load shows a cached copy first
 * and then the fetched one, and it carries a ticket and an organization id so that an outdated
 * load stops without changing the page. render() chooses between spinner, failure view and form,
 * and the coroutines check that the page still exists before they touch it.
 */
#include "modules/enterprise_admin/management/presentation/enterprise_profile_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/management/presentation/branding_image_check.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_tags_input.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/support/direction.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/design_system/support/text_controller.h"
#include "platform/localization/localization_extension.h"
#include "platform/services/error_presentation_service.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedLayout>
#include <QTabWidget>

namespace nuvra {

namespace {

using design::NuvraSnackBarType;

std::shared_ptr<design::NuvraTextController> controller() { return std::make_shared<design::NuvraTextController>(); }

}  // namespace

EnterpriseProfilePage::EnterpriseProfilePage(QWidget* parent)
    : QWidget(parent), watch_(this, [this] { loadProfile(); }), stack_(new QStackedLayout(this)) {
    // The controllers must exist before a load or a form build, because apply() and form() use
    // each of them without a null check.
    for (const auto& [field, text] : fieldSlots().texts) this->*text = controller();
    setObjectName(QStringLiteral("enterpriseProfilePage"));
    design::watchRetranslate(this, [this] { retranslate(); });
    loadProfile();
}

void EnterpriseProfilePage::retranslate() {
    // The form is built again in the new language; what it shows lives in the
    // page's controllers and selections, so nothing typed or picked is lost.
    if (formView_) {
        // The open tab is kept only by the tab widget, so it has to be read before the old form
        // goes.
        const int tab = tabs_->currentIndex();
        stack_->removeWidget(formView_);
        formView_->hide();
        formView_->deleteLater();
        // The old form's widgets are about to be deleted, so pointers to them would dangle. A null
        // formView_ is also what makes render() build a new form.
        formView_ = nullptr;
        tabs_ = nullptr;
        save_ = nullptr;
        saveBar_ = nullptr;
        competencies_ = nullptr;
        markets_ = nullptr;
        logo_.card = nullptr;
        favicon_.card = nullptr;
        dropdowns_.clear();
        render();
        // render() may have shown the spinner or the failure view instead of building a form, and
        // then there are no tabs.
        if (tabs_) tabs_->setCurrentIndex(tab);
        return;
    }
    render();
}

QString EnterpriseProfilePage::byDirection(const char* arabic, const char* english) const {
    return design::builtInText(this, QString::fromUtf8(arabic), QString::fromUtf8(english));
}

QWidget* EnterpriseProfilePage::wrapInMaxConstraint(QWidget* view) {
    auto* holder = new QWidget;
    auto* row = design::flushRow(holder);
    view->setMaximumWidth(kContentMaxWidth);
    row->addWidget(view, 1, Qt::AlignTop);
    // What is left of a wide view stays empty at the end side.
    row->addStretch(0);
    return holder;
}

const EnterpriseProfilePage::FieldSlots& EnterpriseProfilePage::fieldSlots() {
    using Page = EnterpriseProfilePage;
    using Form = EnterpriseProfileForm;
    // Pointers to members let one table serve both directions. Texts go through their controllers;
    // choices and lists are copied directly. A new form field needs a row here: without one,
    // apply() does not show it and form() leaves it at its default, whatever the page holds.
    static const FieldSlots table{
        {{&Form::name, &Page::name_},
         {&Form::code, &Page::code_},
         {&Form::description, &Page::description_},
         {&Form::crNumber, &Page::crNumber_},
         {&Form::taxNumber, &Page::taxNumber_},
         {&Form::legalEntity, &Page::legalEntity_},
         {&Form::primaryEmail, &Page::primaryEmail_},
         {&Form::primaryPhone, &Page::primaryPhone_},
         {&Form::supportPhone, &Page::supportPhone_},
         {&Form::website, &Page::website_},
         {&Form::address, &Page::address_},
         {&Form::sector, &Page::sector_},
         {&Form::isicCode, &Page::isicCode_},
         {&Form::foundingYear, &Page::foundingYear_},
         {&Form::keyOfferings, &Page::keyOfferings_},
         {&Form::investmentSector, &Page::investmentSector_}},
        {{&Form::subSector, &Page::subSector_},
         {&Form::businessType, &Page::businessType_},
         {&Form::enterpriseSize, &Page::enterpriseSize_},
         {&Form::geographicalScope, &Page::geographicalScope_},
         {&Form::workforceSize, &Page::workforceSize_},
         {&Form::businessModel, &Page::businessModel_},
         {&Form::vendorGrade, &Page::vendorGrade_},
         {&Form::projectBudgetRange, &Page::projectBudgetRange_}},
        {{&Form::coreCompetencies, &Page::coreCompetencies_}, {&Form::targetMarket, &Page::targetMarket_}},
    };
    return table;
}

EnterpriseProfileForm EnterpriseProfilePage::form() const {
    EnterpriseProfileForm form;
    const FieldSlots& table = fieldSlots();
    for (const auto& [field, text] : table.texts) form.*field = (this->*text)->text();
    for (const auto& [field, choice] : table.choices) form.*field = this->*choice;
    for (const auto& [field, list] : table.lists) form.*field = this->*list;
    return form;
}

// Overwrites what is in the fields, typed text included, and keeps the whole profile as the base
// that a later save combines with the form.
void EnterpriseProfilePage::apply(const EnterpriseProfileDTO& profile) {
    const EnterpriseProfileForm filled = profileForm(profile);
    const FieldSlots& table = fieldSlots();
    for (const auto& [field, text] : table.texts) (this->*text)->setText(filled.*field);
    for (const auto& [field, choice] : table.choices) this->*choice = filled.*field;
    for (const auto& [field, list] : table.lists) this->*list = filled.*field;
    loadedProfile_ = profile;
}

// Once load 5 has started, a load with ticket 4 is stale. The organization is compared as well, so
// a load is also dropped when the session has changed organization and no newer load has begun.
bool EnterpriseProfilePage::isStale(quint64 ticket, const QString& organizationId) const {
    return ticket != loadGeneration_ || OrganizationWatch::current() != organizationId;
}

void EnterpriseProfilePage::loadProfile() {
    // Ticket and organization are fixed at the start, so the load is later measured against what
    // it was started for.
    fireAndForget(runLoad(++loadGeneration_, OrganizationWatch::current()), QStringLiteral("enterprise profile load"));
}

QCoro::Task<> EnterpriseProfilePage::runLoad(quint64 ticket, QString organizationId) {
    QPointer<EnterpriseProfilePage> self(this);
    EnterpriseManagementService& service = EnterpriseAdminFacade::instance().management();
    auto readingProfile = service.getCachedProfile();
    const std::optional<EnterpriseProfileDTO> cachedProfile = co_await std::move(readingProfile);
    auto readingBranding = service.getCachedBranding();
    const std::optional<EnterpriseBrandingDTO> cachedBranding = co_await std::move(readingBranding);
    // The page may have been destroyed during the waits. isStale() reads members, so self has to
    // be tested first.
    if (!self || isStale(ticket, organizationId)) co_return;
    // Another organization's copy is never shown for this one.
    if (cachedProfile && cachedProfile->id == organizationId) {
        apply(*cachedProfile);
        if (cachedBranding) {
            loadedBranding_ = cachedBranding;
            logo_.url = cachedBranding->logoUrl;
            favicon_.url = cachedBranding->faviconUrl;
        }
        loading_ = false;
    } else if (!loadedProfile_ || loadedProfile_->id != organizationId) {
        // Only a page without a profile of this organization turns to the spinner. A reload with
        // no usable cached copy leaves the present form up.
        loading_ = true;
        error_.reset();
    }
    // Drawn before the fetch, so the cached form or the spinner is there while the back end
    // answers.
    render();
    try {
        auto fetching = service.getProfile();
        const EnterpriseProfileDTO profile = co_await std::move(fetching);
        std::optional<EnterpriseBrandingDTO> branding;
        // The inner handler keeps a branding failure from reaching the outer one, where the
        // profile just fetched would be lost.
        try {
            auto fetchingBranding = service.getBranding();
            branding = co_await std::move(fetchingBranding);
        } catch (const std::exception&) {
            // A branding that cannot be read counts as none.
        }
        if (!self || isStale(ticket, organizationId)) co_return;
        apply(profile);
        loadedBranding_ = branding;
        // Without a branding the address is unset, which is not the same as the empty address
        // removeLogo() stores.
        logo_.url = branding ? std::optional(branding->logoUrl) : std::nullopt;
        favicon_.url = branding ? std::optional(branding->faviconUrl) : std::nullopt;
        logo_.preview.reset();
        favicon_.preview.reset();
        loading_ = false;
        error_.reset();
        render();
    } catch (const std::exception& failure) {
        if (!self || isStale(ticket, organizationId)) co_return;
        // With a profile shown from the cache the failure changes nothing.
        if (loadedProfile_ && loadedProfile_->id == organizationId) co_return;
        error_ = nuvra::errorText(failure);
        loading_ = false;
        render();
    }
}

void EnterpriseProfilePage::saveProfile() {
    // A second save is ignored while one runs, and without a loaded profile there is no base to
    // combine the form with.
    if (saving_ || !loadedProfile_) return;
    if (name_->text().trimmed().isEmpty()) {
        page_parts::toast(this, NuvraSnackBarType::error, byDirection("اسم المؤسسة مطلوب", "Enterprise Name is required"));
        return;
    }
    // A profile read for another organization must not be written over this one's.
    if (loadedProfile_->id != OrganizationWatch::current()) {
        page_parts::toast(this, NuvraSnackBarType::error, nuvra::tr("profileOtherOrganization"));
        return;
    }
    // Set before the task starts, so another call returns at the first check.
    saving_ = true;
    render();
    // The task receives its own copies of the values, so what is typed while it runs is not part
    // of this save.
    fireAndForget(runSave(profileFromForm(form(), *loadedProfile_), brandingToSave(loadedBranding_, logo_.url, favicon_.url)),
                  QStringLiteral("enterprise profile save"));
}

// Saves the profile first and the branding second. A failed profile ends the save before any
// branding is sent; a failed branding leaves the profile saved and only turns the message into a
// warning.
QCoro::Task<> EnterpriseProfilePage::runSave(EnterpriseProfileDTO profile, std::optional<EnterpriseBrandingDTO> branding) {
    QPointer<EnterpriseProfilePage> self(this);
    EnterpriseManagementService& service = EnterpriseAdminFacade::instance().management();
    std::optional<QString> profileFailure;
    try {
        auto saving = service.saveProfile(profile);
        co_await std::move(saving);
    } catch (const std::exception& failure) {
        // The back end's reason, as creating an organization shows it: a taken code says so.
        profileFailure = ErrorPresentationService::instance().getLocalizedErrorMessage(failure);
    }
    if (profileFailure) {
        if (!self) co_return;
        saving_ = false;
        render();
        page_parts::toast(
            this, NuvraSnackBarType::error,
            (isRightToLeft() ? QStringLiteral("حدث خطأ أثناء حفظ البيانات: ") : QStringLiteral("Failed to save changes: ")) +
                *profileFailure);
        co_return;
    }
    std::optional<QString> brandingFailure;
    // The page is not checked before this step, so closing it after the profile was saved does not
    // skip the branding. Only the update of loadedBranding_ needs the page.
    if (branding) {
        try {
            auto savingBranding = service.saveBranding(*branding);
            co_await std::move(savingBranding);
            if (self) loadedBranding_ = branding;
        } catch (const std::exception& failure) {
            brandingFailure = nuvra::errorText(failure);
        }
    }
    if (!self) co_return;
    // What was saved becomes the base of the next save.
    loadedProfile_ = profile;
    saving_ = false;
    render();
    if (brandingFailure) {
        page_parts::toast(this, NuvraSnackBarType::warning,
                          nuvra::tr("profileBrandingNotSaved", {{QStringLiteral("error"), *brandingFailure}}));
    } else {
        page_parts::toast(this, NuvraSnackBarType::success, nuvra::tr("msgSaveSuccess"));
    }
}

void EnterpriseProfilePage::uploadLogo(const design::NuvraPickedImageData& image) { upload(logo_, image); }
void EnterpriseProfilePage::uploadFavicon(const design::NuvraPickedImageData& image) { upload(favicon_, image); }

void EnterpriseProfilePage::upload(Image& image, const design::NuvraPickedImageData& picked) {
    // A refused image leaves the address alone, so the next save still carries the earlier one.
    if (const auto problem = brandingImageProblem(picked.fileName, picked.bytes)) {
        // An empty preview puts the stored image back on the card.
        image.preview = QByteArray();
        refreshForm();
        page_parts::toast(this, NuvraSnackBarType::error,
                          nuvra::tr(*problem == BrandingImageProblem::tooLarge ? "profileImageTooLarge" : "profileImageInvalid"));
        return;
    }
    image.uploading = true;
    refreshForm();
    // The pointer leads to logo_ or favicon_, which live inside the page. It is valid only as long
    // as the page is, and runUpload() therefore checks the page before using it.
    fireAndForget(runUpload(&image, picked), QStringLiteral("branding image upload"));
}

QCoro::Task<> EnterpriseProfilePage::runUpload(Image* image, design::NuvraPickedImageData picked) {
    QPointer<EnterpriseProfilePage> self(this);
    auto uploading = design::NuvraImageUploadCard::uploadBrandingAsset(picked);
    const std::optional<QString> url = co_await std::move(uploading);
    if (!self) co_return;
    image->uploading = false;
    if (url) {
        // The address is only kept on the page here; the branding record gets it with the next
        // save. The picked bytes serve as the preview.
        image->url = *url;
        image->preview = picked.bytes;
    } else {
        image->preview = QByteArray();
    }
    refreshForm();
    if (!url) page_parts::toast(this, NuvraSnackBarType::error, nuvra::tr("profileUploadFailed"));
}

void EnterpriseProfilePage::removeLogo() {
    // An empty address rather than an unset one records the removal, and like an upload it waits
    // for the next save.
    logo_.url = QString();
    logo_.preview.reset();
    refreshForm();
}

void EnterpriseProfilePage::removeFavicon() {
    favicon_.url = QString();
    favicon_.preview.reset();
    refreshForm();
}

// Loading goes before a failure, and a failure before the form. Spinner and form are built once
// and reused.
void EnterpriseProfilePage::render() {
    QWidget* wanted = nullptr;
    if (loading_) {
        if (!spinner_) stack_->addWidget(spinner_ = page_parts::spinnerView());
        wanted = spinner_;
    } else if (error_) {
        // A failure view has its text fixed when it is built, so a new one is made each time and
        // the old one leaves the stack first.
        if (failure_) {
            stack_->removeWidget(failure_);
            failure_->deleteLater();
        }
        failure_ = page_parts::failureView(
            QStringLiteral("profile"), *error_, nuvra::tr("btnRetry"), [this] { loadProfile(); }, true);
        stack_->addWidget(failure_);
        wanted = failure_;
    } else {
        if (!formView_) {
            stack_->addWidget(formView_ = buildForm());
            // A new form may not be followed by a resize event, so its save button is placed at
            // once.
            placeSaveButton();
        }
        refreshForm();
        wanted = formView_;
    }
    stack_->setCurrentWidget(wanted);
}

void EnterpriseProfilePage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeSaveButton();
}

void EnterpriseProfilePage::placeSaveButton() {
    // Resize events also arrive while no form exists, and then there is no bar to arrange.
    if (!saveBar_) return;
    const bool fill = saveFillsBar(width());
    save_->setParams(save_->params().copyWith({.isExpanded = fill}));
    // No alignment lets the button fill the bar. The trailing alignment keeps it at its own width
    // on the end side, which is the left in a right-to-left layout.
    saveBar_->setAlignment(save_, fill ? Qt::Alignment() : Qt::Alignment(Qt::AlignTrailing));
}

}  // namespace nuvra
