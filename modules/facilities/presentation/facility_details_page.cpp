/*
 * Loads one facility when the page is constructed, shows it in tabs and writes the edits back.
 * loadData() fetches the record, fill() copies it into shown_, the selections and the images, and
 * render() replaces the whole view with a loading, not-found or tabbed one. A save compares
 * currentValues() with shown_, sends the difference and takes the answer as the new shown_.
 * Uploads and removals change only the images in memory until a save sends their addresses. The
 * page may be deleted during any wait, so the coroutines check a QPointer before they touch it
 * again.
 */
#include "modules/facilities/presentation/facility_details_page.h"

#include "modules/facilities/integration/facilities_facade.h"
#include "modules/facilities/presentation/facility_contact_tab.h"
#include "modules/facilities/presentation/facility_page_states.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_image_preview.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/services/error_presentation_service.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

// Turns an empty address into nullopt, so that an image the record lacks differs from one the user
// removed, which removeLogo() and removeFavicon() hold as an empty string.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

}  // namespace

FacilityDetailsPage::FacilityDetailsPage(FacilityDetailsArguments arguments, QWidget* parent)
    : QWidget(parent), arguments_(std::move(arguments)) {
    setObjectName(QStringLiteral("facilityDetailsPage"));
    root_ = new QVBoxLayout(this);
    // root_ has to exist by now, because render() adds the view to it. This first call draws the
    // loading view; loadData() replaces it once the answers are in.
    render();
    fireAndForget(loadData(), QStringLiteral("facility details load"));
}

// The types are fetched first and may fail on their own. The facility is then fetched by id, or by
// the id of the first one in the registry when the arguments hold none. An error at that step
// leaves the facility unset, so a failed request and a missing record both end in the not-found
// view.
QCoro::Task<> FacilityDetailsPage::loadData() {
    QPointer<FacilityDetailsPage> self(this);
    std::vector<FacilityTypeDTO> types;
    try {
        auto fetching = FacilitiesFacade::instance().facilityService().getFacilityTypes();
        types = co_await std::move(fetching);
    } catch (...) {
        // The type choice then offers the facility's own type only.
    }
    // The page may have gone during the wait, and arguments_ is read just below.
    if (!self) co_return;
    std::optional<FacilityDTO> loaded;
    try {
        // A copy in the coroutine's frame. From here to the next check only locals and the facade
        // are used, so the wait for the listing needs no check of its own.
        QString id = arguments_.facilityId;
        if (id.isEmpty()) {
            auto listing = FacilitiesFacade::instance().facilityService().load(FacilityFilter::firstPage(10));
            const RegistryResult<FacilityDTO> first = co_await std::move(listing);
            // An empty registry leaves id empty, and loaded then stays nullopt.
            if (!first.items.empty()) id = first.items.front().id;
        }
        // Without an id there is nothing to ask for: the not-found view shows.
        if (!id.isEmpty()) {
            auto reading = FacilitiesFacade::instance().facilityService().getFacility(id);
            loaded = co_await std::move(reading);
        }
    } catch (...) {
        loaded.reset();
        // The types may have arrived already; without a facility no view offers them.
        types.clear();
    }
    if (!self) co_return;
    types_ = std::move(types);
    facility_ = std::move(loaded);
    // Goes before render(), because the tabs are built from the values, selections and images set
    // here.
    if (facility_) fill(*facility_);
    // With the flag still set, render() would draw the loading view again.
    loading_ = false;
    render();
}

// Makes the record the new baseline for edits, after a load and after a successful save. It draws
// nothing, so the caller has to refresh the controls.
void FacilityDetailsPage::fill(const FacilityDTO& facility) {
    shown_ = FacilityFormValues::of(facility);
    // Taken from shown_ and not from the record, so the selections carry the same fallbacks. A
    // record without a status selects ACTIVE, which equals shown_.status and is not counted as an
    // edit.
    selectedType_ = shown_.typeCode;
    selectedStatus_ = shown_.status;
    logo_.url = nonEmpty(shown_.logoUrl);
    favicon_.url = nonEmpty(shown_.faviconUrl);
    // Bytes left from an upload belong to the previous address and must not be shown for the new
    // one.
    logo_.bytes.reset();
    favicon_.bytes.reset();
}

// Picks the view from the state: loading_ is tested first, then facility_.
void FacilityDetailsPage::render() {
    // deleteLater() keeps the old view alive until control is back in the event loop, so a handler
    // still running in one of its widgets can finish.
    if (view_) view_->deleteLater();
    // The tab widget goes with the old view. Only buildFacilityView() sets it again, so tabs()
    // returns null in the other two views.
    tabs_ = nullptr;
    if (loading_) {
        view_ = facilityLoadingView();
    } else if (!facility_) {
        view_ = new QWidget;
        view_->setObjectName(QStringLiteral("facilityNotFound"));
        auto* column = new QVBoxLayout(view_);
        column->addStretch();
        QLabel* message = makePlainLabel(facTr(QStringLiteral("msgFacilityNotFound"), QStringLiteral("Facility not found.")));
        QPalette palette = message->palette();
        palette.setColor(QPalette::WindowText, controlThemeFor(this).error);
        message->setPalette(palette);
        column->addWidget(message, 0, Qt::AlignHCenter);
        NuvraButtonParams back;
        back.label = facTr(QStringLiteral("lblBackToRegistry"), QStringLiteral("Back to Registry"));
        back.onPressed = [] {
            FacilitiesFacade::instance().navigationAdapter().navigateTo(QStringLiteral("enterprise.facilities.registry"));
        };
        auto* backButton = new NuvraButton(back);
        backButton->setObjectName(QStringLiteral("lblBackToRegistry"));
        column->addWidget(backButton, 0, Qt::AlignHCenter);
        column->addStretch();
    } else {
        view_ = buildFacilityView();
    }
    root_->addWidget(view_);
}

// Needs facility_ to be set, since buildHeader() dereferences it. The tabs are built first and
// filled afterwards, because the values, the images and the visibility of the save buttons all go
// through pointers set while building.
QWidget* FacilityDetailsPage::buildFacilityView() {
    auto* scroll = design::makeFlatScrollArea();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(buildHeader());
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("facilityDetailsTabs"));
    tabs_->setFixedHeight(620 + tabs_->tabBar()->sizeHint().height());
    tabs_->addTab(buildBasicInfoTab(), facTr(QStringLiteral("tabBasicInfo"), QStringLiteral("المعلومات الأساسية")));
    // The tab only reports that a save was asked for; the page reads the tab's values itself in
    // currentValues().
    contact_ = new FacilityContactTab([this] { fireAndForget(saveContact(), QStringLiteral("facility contact save")); });
    tabs_->addTab(contact_, facTr(QStringLiteral("tabContactAndAddress"), QStringLiteral("العنوان والتواصل")));
    FacilityBrandingCallbacks callbacks;
    // The image comes by reference and is copied into the by-value parameter of the upload, so the
    // coroutine still has its data after this callback returns.
    callbacks.onLogoPicked = [this](const NuvraPickedImageData& image) {
        fireAndForget(uploadLogo(image), QStringLiteral("facility logo upload"));
    };
    callbacks.onFaviconPicked = [this](const NuvraPickedImageData& image) {
        fireAndForget(uploadFavicon(image), QStringLiteral("facility favicon upload"));
    };
    callbacks.onLogoRemoved = [this] { removeLogo(); };
    callbacks.onFaviconRemoved = [this] { removeFavicon(); };
    callbacks.onSave = [this] { fireAndForget(saveBranding(), QStringLiteral("facility branding save")); };
    branding_ = new FacilityBrandingTab(callbacks);
    tabs_->addTab(branding_, facTr(QStringLiteral("tabVisualIdentity"), QStringLiteral("الهوية البصرية والأصول")));
    column->addWidget(tabs_);
    column->addStretch();
    // The scroll area takes ownership of body, so deleting the returned widget deletes the header
    // and the tabs with it.
    scroll->setWidget(body);
    contact_->setValues({shown_.phone, shown_.email, shown_.address, shown_.city, shown_.governorate, shown_.country});
    renderImages();
    // Without the facility's manage right the page is for reading only.
    const bool manages = mayManage();
    // Decided once per build: a change of rights shows at the next render().
    saveBasic_->setVisible(manages);
    contact_->saveButton()->setVisible(manages);
    branding_->saveButton()->setVisible(manages);
    return scroll;
}

// Reads the record itself rather than shown_, so an empty status stays empty here and does not
// become ACTIVE.
QWidget* FacilityDetailsPage::buildHeader() {
    const FacilityDTO& f = *facility_;
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("facilityDetailsHeader"));
    auto* row = new QHBoxLayout(body);
    auto* placeholder = new IconView;
    placeholder->setIcon(QStringLiteral("business"), 24, controlThemeFor(this).primary);
    NuvraImagePreviewOptions options;
    options.bytes = logo_.bytes.value_or(QByteArray());
    options.fit = ImageFit::contain;
    QWidget* avatar = NuvraImageUploadCard::buildImagePreview(placeholder, logo_.url, options);
    avatar->setFixedSize(44, 44);
    row->addWidget(avatar);
    auto* texts = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    QLabel* name = facilityTextLabel(f.shownName(), 3, true);
    top->addWidget(name);
    QLabel* status = makePlainLabel(f.status);
    const ControlTheme theme = controlThemeFor(this);
    // Compared in upper case, so "active" gets the primary colour too. Any other status, an empty
    // one included, gets the secondary colour.
    const QColor colour = f.status.toUpper() == QLatin1String("ACTIVE") ? theme.primary : theme.secondary;
    // One arg() call fills both %1 places, the text colour and the border.
    status->setStyleSheet(
        QStringLiteral("QLabel { color: %1; border: 1px solid %1; border-radius: 8px; padding: 1px 6px; }").arg(colour.name()));
    top->addWidget(status);
    top->addStretch();
    texts->addLayout(top);
    // Joins the code, the short code if there is one, and the type. Code F-1 with no short code
    // and the type name Clinic gives "F-1 • Clinic".
    QString line = f.code;
    if (!f.shortCode.isEmpty()) line += QStringLiteral(" • ") + f.shortCode;
    // The type's name wins over its code, and a general label stands in when both are empty.
    const QString typeLabel = !f.typeName.isEmpty() ? f.typeName
                              : !f.type.isEmpty()   ? f.type
                                                  : facTr(QStringLiteral("generalFacility"), QStringLiteral("منشأة عامة"));
    line += QStringLiteral(" • ") + formatFacilityType(typeLabel, locale().language() == QLocale::Arabic);
    texts->addWidget(makePlainLabel(line));
    row->addLayout(texts, 1);
    NuvraButtonParams studio;
    studio.label = facTr(QStringLiteral("btnPortalStudio"), QStringLiteral("استوديو البوابة"));
    studio.icon = QStringLiteral("storefront");
    studio.variant = NuvraButtonVariant::outlined;
    // Id and name are copied into the handler, because f refers to facility_, which a save
    // overwrites.
    studio.onPressed = [id = f.id, name = f.name] {
        FacilitiesFacade::instance().navigationAdapter().navigateTo(
            QStringLiteral("enterprise.facilities.portal_studio"),
            QVariantMap{{QStringLiteral("facilityId"), id}, {QStringLiteral("facilityName"), name}});
    };
    auto* studioButton = new NuvraButton(studio);
    studioButton->setObjectName(QStringLiteral("btnPortalStudio"));
    row->addWidget(studioButton);
    return facilityRaisedCard(body);
}

QWidget* FacilityDetailsPage::buildBasicInfoTab() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    QLabel* title = makePlainLabel(facTr(QStringLiteral("lblEditBasicInfo"), QStringLiteral("Edit Basic Information")));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    NuvraTextFieldParams name;
    name.label = facTr(QStringLiteral("lblFacilityName"), QStringLiteral("Facility Name"));
    name_ = new NuvraTextField(name);
    name_->setObjectName(QStringLiteral("facilityName"));
    {
        // setText() emits textChanged; with the signals blocked, filling the field is not
        // announced as an edit.
        const QSignalBlocker blocker(name_->lineEdit());
        name_->lineEdit()->setText(shown_.name);
    }
    column->addWidget(name_);
    const auto self = [](const QString& value) { return value; };
    type_ = new NuvraDropdown<QString>({}, self);
    type_->setObjectName(QStringLiteral("facilityType"));
    column->addWidget(type_);
    status_ = new NuvraDropdown<QString>({}, self);
    status_->setObjectName(QStringLiteral("facilityStatus"));
    column->addWidget(status_);
    // Created bare; renderBasic() gives it its label, icon, busy state and handler.
    saveBasic_ = new NuvraButton;
    saveBasic_->setObjectName(QStringLiteral("btnSaveBasicInfo"));
    column->addWidget(saveBasic_, 0, Qt::AlignLeading);
    column->addStretch();
    // Has to come after all three controls exist: renderBasic() tests only type_ but goes on to
    // use status_ and saveBasic_.
    renderBasic();
    auto* tab = new QWidget;
    auto* outer = new QVBoxLayout(tab);
    outer->addWidget(facilityRaisedCard(body));
    return tab;
}

// Writes the page's state into the two dropdowns and the save button. The selection is held by the
// page, so a change of type, status or busy state comes back through here to be seen.
void FacilityDetailsPage::renderBasic() {
    // A save called before the tabs are built gets here through setSaving(), with no controls to
    // draw.
    if (!type_) return;
    NuvraDropdown<QString>::Params type;
    type.label = facTr(QStringLiteral("lblFacilityType"), QStringLiteral("Facility Type"));
    // If the types could not be loaded and CLINIC is selected, the list is the single entry
    // CLINIC.
    for (const auto& [id, label] : facilityTypeEntries(types_, selectedType_)) type.options.push_back({id, label});
    // A record without a type shows none chosen rather than an invented one.
    if (!selectedType_.isEmpty()) type.value = selectedType_;
    type.onChanged = [this](const QString& value) { selectType(value); };
    type_->setParams(type);
    NuvraDropdown<QString>::Params status;
    status.label = facTr(QStringLiteral("lblFacilityStatus"), QStringLiteral("Facility Status"));
    for (const auto& [code, label] : facilityStatusEntries(selectedStatus_)) status.options.push_back({code, label});
    // The entries are in upper case, so the value is raised to match one. selectedStatus_ keeps
    // the record's spelling: a record with "active" is shown as ACTIVE, yet still equals
    // shown_.status and is not sent.
    status.value = selectedStatus_.toUpper();
    status.onChanged = [this](const QString& value) { selectStatus(value); };
    status_->setParams(status);
    NuvraButtonParams save;
    save.label = facTr(QStringLiteral("btnSaveBasicInfo"), QStringLiteral("Save Basic Info"));
    save.icon = QStringLiteral("save");
    save.isLoading = savingBasic_;
    save.onPressed = [this] { fireAndForget(saveBasicInfo(), QStringLiteral("facility basic save")); };
    saveBasic_->setParams(save);
}

// Without an identity context or a loaded facility the answer is no; otherwise mayManageFacility()
// decides from the context's permissions and its facility.
bool FacilityDetailsPage::mayManage() const {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context || !facility_) return false;
    return mayManageFacility(context->authorization.effectivePermissions, context->execution.facilityId, facility_->id);
}

void FacilityDetailsPage::renderImages() {
    // Does nothing before the branding tab exists; buildFacilityView() calls it again once it
    // does.
    if (branding_) branding_->setImages(logo_, favicon_);
}

void FacilityDetailsPage::selectType(const QString& type) {
    // Stored before the redraw, which reads it. Nothing is sent until a save.
    selectedType_ = type;
    renderBasic();
}

void FacilityDetailsPage::selectStatus(const QString& status) {
    selectedStatus_ = status;
    renderBasic();
}

// Each tab has its own flag, so the end of one save does not clear the busy state of another. The
// flag is kept even when the tab's controls do not exist yet.
void FacilityDetailsPage::setSaving(Tab tab, bool saving) {
    switch (tab) {
    case Tab::basic:
        savingBasic_ = saving;
        renderBasic();
        break;
    case Tab::contact:
        savingContact_ = saving;
        if (contact_) contact_->setSaving(saving);
        break;
    case Tab::branding:
        savingBranding_ = saving;
        if (branding_) branding_->setSaving(saving);
        break;
    }
}

// Starts from shown_, so a control that does not exist yet keeps the loaded value and counts as
// unedited. It reads all three tabs, so a save begun in one also carries the pending edits of the
// others.
FacilityFormValues FacilityDetailsPage::currentValues() const {
    FacilityFormValues now = shown_;
    if (name_) now.name = name_->text();
    now.typeCode = selectedType_;
    now.status = selectedStatus_;
    if (contact_) {
        const FacilityContactValues contact = contact_->values();
        now.phone = contact.phone;
        now.email = contact.email;
        now.address = contact.address;
        now.city = contact.city;
        now.governorate = contact.governorate;
        now.country = contact.country;
    }
    // An unset and a removed image both read as an empty string. If a logo was loaded, the empty
    // string differs from shown_.logoUrl and the removal is sent; if there was none, nothing
    // differs.
    now.logoUrl = logo_.url.value_or(QString());
    now.faviconUrl = favicon_.url.value_or(QString());
    return now;
}

// Puts the tab's busy state around a save. saveFacilityChanges() catches the errors of the
// request, so the state is cleared after a failure as well as after a success.
QCoro::Task<> FacilityDetailsPage::saveTab(Tab tab, QString successMessage) {
    QPointer<FacilityDetailsPage> self(this);
    setSaving(tab, true);
    auto saving = saveFacilityChanges(std::move(successMessage));
    co_await std::move(saving);
    if (self) setSaving(tab, false);
}

// Not a coroutine itself: it hands on the task of saveTab(), so awaiting it covers the request,
// the message and the end of the busy state.
QCoro::Task<> FacilityDetailsPage::saveBasicInfo() {
    return saveTab(Tab::basic,
                   facTr(QStringLiteral("msgBasicInfoSavedSuccess"), QStringLiteral("Basic info saved successfully")));
}

QCoro::Task<> FacilityDetailsPage::saveContact() {
    return saveTab(Tab::contact,
                   facTr(QStringLiteral("msgContactSavedSuccess"), QStringLiteral("Contact and address saved successfully")));
}

QCoro::Task<> FacilityDetailsPage::saveBranding() {
    return saveTab(Tab::branding,
                   facTr(QStringLiteral("msgBrandingSavedSuccess"), QStringLiteral("تم حفظ الهوية البصرية بنجاح!")));
}

// Sends the difference between shown_ and the controls, then refreshes both from the answer. A
// failure leaves them untouched, so the edits stay on screen and the next save sends them again.
// Without a loaded facility there is nothing to apply the edits to.
QCoro::Task<> FacilityDetailsPage::saveFacilityChanges(QString successMessage) {
    if (!facility_) co_return;
    QPointer<FacilityDetailsPage> self(this);
    // Read before the wait, so the request carries the values as they stood when the save began.
    const FacilityFormValues sent = currentValues();
    const FacilityDTO edited = facility_->copyWith(facilityFormChanges(shown_, sent));
    try {
        auto updating = FacilitiesFacade::instance().facilityService().updateFacility(edited);
        const FacilityDTO saved = co_await std::move(updating);
        // Nothing below suspends again, so this one check covers every later use of the page in
        // the block.
        if (!self) co_return;
        // The next save applies its changes to this record, so it has to be the stored one and not
        // the copy that was sent.
        facility_ = saved;
        // The answer as it comes; an empty image address keeps the one shown.
        const BrandingImage logo = logo_, favicon = favicon_;
        fill(saved);
        // fill() has turned an empty address into nullopt, which is what is tested here. A logo
        // the user removed was held as an empty string before the save, so restoring it keeps it
        // removed.
        if (!logo_.url) logo_ = logo;
        if (!favicon_.url) favicon_ = favicon;
        if (name_) {
            const QSignalBlocker blocker(name_->lineEdit());
            name_->lineEdit()->setText(shown_.name);
        }
        if (contact_)
            contact_->setValues({shown_.phone, shown_.email, shown_.address, shown_.city, shown_.governorate, shown_.country});
        // Type and status may come back different from what was sent, so the dropdowns are redrawn
        // from the selections fill() has just set.
        renderBasic();
        renderImages();
        NuvraSnackBar::show(this, NuvraSnackBarType::success, successMessage);
    } catch (...) {
        // std::current_exception() is null outside a handler, so it is read here. The text needs
        // no page, and only showing it depends on the check below.
        const QString reason = ErrorPresentationService::instance().getLocalizedErrorMessage(std::current_exception());
        if (self)
            NuvraSnackBar::show(
                self, NuvraSnackBarType::error,
                facTr(QStringLiteral("msgSaveError"), QStringLiteral("Save error")) + QStringLiteral(": ") + reason);
    }
}

// Serves both images; target names the member to work on. The uploading flag is raised before the
// wait and lowered whether or not an address comes back. The facility itself changes only when a
// save sends the new address.
QCoro::Task<> FacilityDetailsPage::upload(NuvraPickedImageData image, BrandingImage FacilityDetailsPage::*target) {
    QPointer<FacilityDetailsPage> self(this);
    (this->*target).uploading = true;
    renderImages();
    // Kept before image is moved away on the next line, so the picture can be shown from memory
    // after the upload.
    const QByteArray bytes = image.bytes;
    auto uploading = NuvraImageUploadCard::uploadBrandingAsset(std::move(image));
    const std::optional<QString> address = co_await std::move(uploading);
    if (!self) co_return;
    // Bound only after the check, since it refers into the page.
    BrandingImage& shown = this->*target;
    shown.uploading = false;
    // Without a stored address the previous image stays: an inline data
    // address is never saved as the facility's image.
    if (address && !address->isEmpty()) {
        shown.url = *address;
        shown.bytes = bytes;
    } else {
        NuvraSnackBar::show(this, NuvraSnackBarType::error,
                            facTr(QStringLiteral("msgImageUploadError"), QStringLiteral("The image could not be uploaded.")));
    }
    renderImages();
}

QCoro::Task<> FacilityDetailsPage::uploadLogo(NuvraPickedImageData image) {
    return upload(std::move(image), &FacilityDetailsPage::logo_);
}

QCoro::Task<> FacilityDetailsPage::uploadFavicon(NuvraPickedImageData image) {
    return upload(std::move(image), &FacilityDetailsPage::favicon_);
}

// Sends nothing by itself: the next save finds the empty address different from the loaded one and
// sends it. The bytes go too, or a picture uploaded just before would still be handed to the
// preview.
void FacilityDetailsPage::removeLogo() {
    logo_.url = QString();
    logo_.bytes.reset();
    renderImages();
}

// Works on the favicon as removeLogo() does on the logo.
void FacilityDetailsPage::removeFavicon() {
    favicon_.url = QString();
    favicon_.bytes.reset();
    renderImages();
}

}  // namespace nuvra::facilities
