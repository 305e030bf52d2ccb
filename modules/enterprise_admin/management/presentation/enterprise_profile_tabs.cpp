// The five tabs of the organization profile page and the form they bind.

#include "modules/enterprise_admin/management/presentation/enterprise_profile_page.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_tags_input.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/text_controller.h"
#include "platform/localization/localization_extension.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using TypeScale = design::ControlTheme::TypeScale;
namespace parts = page_parts;

// The object name goes on the card and not on the body, so a lookup by that name finds the outer
// widget.
design::NuvraCard* raisedCard(QWidget* body, const QString& name) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(name);
    return card;
}

// A tab's scrolling list: the cards one under another, capped in width.
QScrollArea* tabList(std::initializer_list<QWidget*> cards, const QString& name) {
    auto* column = new QWidget;
    auto* layout = design::paddedColumn(column, QMargins(16, 16, 16, 32), 24);
    for (QWidget* card : cards) layout->addWidget(card);
    // The stretch takes the spare height, so a tab with little content keeps its cards together at
    // the top.
    layout->addStretch();
    // The width cap is applied inside the scroll area, so the area itself can span the tab while
    // its column stays limited.
    auto* scroll = parts::scrollingColumn(EnterpriseProfilePage::wrapInMaxConstraint(column));
    scroll->setObjectName(name);
    return scroll;
}

// Stacks the items in the order given. Adding them to the layout makes them children of body,
// which is why callers can create them without a parent.
QWidget* column(std::initializer_list<QWidget*> items) {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setSpacing(16);
    for (QWidget* item : items) layout->addWidget(item);
    return body;
}

// A business section's header: the tinted 40 x 40 tile, the bold title over
// the small muted subtitle.
QWidget* sectionHeader(const QString& icon, const QString& title, const QString& subtitle) {
    auto* header = new QWidget;
    auto* row = design::flushRow(header, 12);
    auto* tile = parts::glyph(icon, 22, parts::primary(), header);
    tile->setFixedSize(40, 40);
    // The fill is worked out inside the restyle hook from the tile's own theme, not fixed once
    // while the header is built.
    design::watchRestyle(tile, [tile] {
        const design::ControlTheme theme = design::controlThemeFor(tile);
        // Themes without a primaryContainer colour fall back to primary.
        QColor fill = theme.primaryContainer.value_or(theme.primary);
        // Halves the colour's own alpha instead of setting a fixed one: an opaque fill goes from
        // 1.0 to 0.5, and one at 0.6 goes to 0.3.
        fill.setAlphaF(fill.alphaF() * 0.5);
        tile->setDisc(fill, 9);
    });
    // Top alignment keeps the tile beside the title when the texts wrap and the row grows taller.
    row->addWidget(tile, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    QLabel* titleLabel = parts::label(title, &TypeScale::titleSmall, 700, {}, header);
    titleLabel->setWordWrap(true);
    texts->addWidget(titleLabel);
    QLabel* subtitleLabel = parts::label(subtitle, &TypeScale::bodySmall, {}, parts::muted(), header);
    subtitleLabel->setWordWrap(true);
    texts->addWidget(subtitleLabel);
    // The stretch gives the texts all the width the tile leaves, which the wrapping labels need to
    // break at a sensible point.
    row->addLayout(texts, 1);
    return header;
}

}  // namespace

// Builds a field around a controller the page also holds. What the user types is therefore
// readable from the controller without asking the field, and refreshForm has no text fields to
// update.
QWidget* EnterpriseProfilePage::textField(const Controller& controller, const QString& label, const char* name, int lines,
                                          const QString& hint) {
    design::NuvraTextFieldParams params;
    params.label = label;
    params.controller = controller;
    params.maxLines = lines;
    // A field of several lines gets the same minimum and maximum, so lines = 3 asks for exactly
    // three. With lines = 1 the minimum keeps its default.
    if (lines > 1) params.minLines = lines;
    // An empty hint leaves the parameter at its default instead of setting it to an empty string.
    if (!hint.isEmpty()) params.hint = hint;
    auto* field = new design::NuvraTextField(params);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// Creates the box with its label and hint only. Options, value and change handler come from
// refreshForm, which finds the box through the entry added to dropdowns_, so the box has nothing
// to choose from until the first refresh.
design::NuvraDropdown<QString>* EnterpriseProfilePage::boundDropdown(const char* name, const QString& label, const QString& hint,
                                                                     std::span<const ProfileOption> table,
                                                                     std::function<std::optional<QString>()> value,
                                                                     std::function<void(const QString&)> choose) {
    design::NuvraDropdown<QString>::Params params;
    params.label = label;
    params.hint = hint;
    // The values are already strings, so the mapping returns them unchanged.
    auto* box = new design::NuvraDropdown<QString>(std::move(params), [](const QString& v) { return v; });
    box->setObjectName(QString::fromLatin1(name));
    dropdowns_.push_back({box, table, std::move(value), std::move(choose)});
    return box;
}

// Builds all five tabs at once, so tabs_, save_, saveBar_, both image cards, both tag inputs and
// the dropdown entries are all set when it returns. refreshForm relies on that, since it touches
// widgets from several tabs in one pass.
QWidget* EnterpriseProfilePage::buildForm() {
    auto* view = new QWidget;
    auto* layout = design::flushColumn(view, 0);
    tabs_ = new QTabWidget(view);
    tabs_->setObjectName(QStringLiteral("profileTabs"));
    tabs_->setDocumentMode(true);
    // With expanding turned off below, tabs keep their natural width, and the scroll buttons make
    // them reachable when they do not all fit.
    tabs_->setUsesScrollButtons(true);
    tabs_->tabBar()->setExpanding(false);
    tabs_->addTab(buildGeneralTab(), nuvra::tr("tabGeneral"));
    tabs_->addTab(buildLegalTab(), nuvra::tr("tabLegal"));
    tabs_->addTab(buildContactTab(), nuvra::tr("tabContact"));
    tabs_->addTab(buildBrandingTab(), nuvra::tr("tabBranding"));
    tabs_->addTab(buildBusinessInfoTab(), nuvra::tr("tabBusinessInfo"));
    // Icons match tabs by position, so index 3, palette, goes to the branding tab. The loop is
    // bounded by the tab count and not by this array: a new tab needs an icon at the same index,
    // or the read would run past the end.
    const char* icons[] = {"info", "gavel", "contact_phone", "palette", "business_center"};
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabIcon(i, design::themedIcon(QString::fromLatin1(icons[i]), 18, Qt::gray));
    // The tabs take the spare height, which leaves the save bar at its own height below them.
    layout->addWidget(tabs_, 1);

    // The bar sits outside the tab widget, so one save button stays visible whichever tab is open.
    auto* bar = new QWidget(view);
    bar->setObjectName(QStringLiteral("profileSaveBar"));
    saveBar_ = design::paddedRow(bar, QMargins(16, 12, 16, 12));
    save_ = parts::primaryButton(nuvra::tr("btnSaveProfile"), QStringLiteral("save"), "profileSave", [this] { saveProfile(); });
    saveBar_->addWidget(save_, 0, Qt::AlignTrailing);
    layout->addWidget(bar);
    return view;
}

// These fields need no entry in refreshForm, because each one shares its controller with the page.
// The description asks for three lines, the others use the default of one.
QWidget* EnterpriseProfilePage::buildGeneralTab() {
    return tabList({raisedCard(column({textField(name_, nuvra::tr("lblEnterpriseName"), "profileName"),
                                       textField(code_, nuvra::tr("lblEnterpriseCode"), "profileCode"),
                                       textField(description_, nuvra::tr("lblDescription"), "profileDescription", 3)}),
                               QStringLiteral("profileGeneralCard"))},
                   QStringLiteral("profileGeneralTab"));
}

QWidget* EnterpriseProfilePage::buildLegalTab() {
    // The legal entity is stored as text but edited as a choice. Reading passes the text through
    // legalEntitySelection to find what the box should show, while a pick is written to the
    // controller as it is.
    auto* legal = boundDropdown(
        "profileLegalEntity", nuvra::tr("lblLegalEntity"), byDirection("اختر الكيان القانوني...", "Select legal entity..."),
        profile_options::legalEntities(), [this] { return legalEntitySelection(legalEntity_->text()); },
        [this](const QString& v) { legalEntity_->setText(v); });
    return tabList({raisedCard(column({textField(crNumber_, nuvra::tr("lblCrNumber"), "profileCrNumber"),
                                       textField(taxNumber_, nuvra::tr("lblTaxNumber"), "profileTaxNumber"), legal}),
                               QStringLiteral("profileLegalCard"))},
                   QStringLiteral("profileLegalTab"));
}

// Every field here, the address included, uses the default of one line, so none of them sets a
// minimum line count.
QWidget* EnterpriseProfilePage::buildContactTab() {
    return tabList({raisedCard(column({textField(primaryEmail_, nuvra::tr("lblPrimaryEmail"), "profilePrimaryEmail"),
                                       textField(primaryPhone_, nuvra::tr("lblPrimaryPhone"), "profilePrimaryPhone"),
                                       textField(supportPhone_, nuvra::tr("lblSupportPhone"), "profileSupportPhone"),
                                       textField(website_, nuvra::tr("lblWebsite"), "profileWebsite"),
                                       textField(address_, nuvra::tr("lblAddress"), "profileAddress")}),
                               QStringLiteral("profileContactCard"))},
                   QStringLiteral("profileContactTab"));
}

// Gives the two cards only what does not change: title, accepted extensions and recommended size.
// Their images, upload flags and pick and remove handlers are attached by refreshForm, so the
// cards do not reach the page's upload methods before that has run.
QWidget* EnterpriseProfilePage::buildBrandingTab() {
    QLabel* title = parts::label(nuvra::tr("tabBranding"), &TypeScale::titleMedium, 700);
    QLabel* intro =
        parts::label(byDirection("إدارة الأصول البصرية الرسمية، الشعار ورمز المتصفح مع معاينة مباشرة وتخزين سحابي معزول.",
                                 "Manage official visual assets, logo, and favicon with live preview and isolated storage."),
                     &TypeScale::bodySmall, {}, parts::muted());
    intro->setWordWrap(true);
    design::NuvraImageUploadCardParams logo;
    logo.title = byDirection("شعار المؤسسة الرسمي", "Official Enterprise Logo");
    logo.allowedExtensions = {QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                              QStringLiteral("webp")};
    logo.recommendedSize = QStringLiteral("512x512 PNG / SVG");
    logo_.card = new design::NuvraImageUploadCard(logo);
    logo_.card->setObjectName(QStringLiteral("profileLogoCard"));
    design::NuvraImageUploadCardParams favicon;
    favicon.title = byDirection("رمز المتصفح (Favicon)", "Browser Favicon Icon");
    // The accepted types differ from the logo's: ico is added, while jpg, jpeg and webp are left
    // out.
    favicon.allowedExtensions = {QStringLiteral("ico"), QStringLiteral("png"), QStringLiteral("svg")};
    favicon.recommendedSize = QStringLiteral("32x32 ICO / PNG");
    favicon_.card = new design::NuvraImageUploadCard(favicon);
    favicon_.card->setObjectName(QStringLiteral("profileFaviconCard"));
    auto* body = column({title, intro, logo_.card, favicon_.card});
    return tabList({raisedCard(body, QStringLiteral("profileBrandingCard"))}, QStringLiteral("profileBrandingTab"));
}

// Copies state one way, from the page's members into the widgets. Code that changes a choice, a
// tag list, an image or saving_ has to call it for the change to show. Text typed into fields is
// not touched here.
void EnterpriseProfilePage::refreshForm() {
    if (!formView_) return;
    for (const BoundDropdown& bound : dropdowns_) {
        // Starts from blank parameters, so the label and hint given at build time have to be
        // carried over from the box, or they would be lost on the first refresh.
        design::NuvraDropdown<QString>::Params params;
        params.label = bound.box->viewParams().label;
        params.hint = bound.box->viewParams().hint;
        // The value is read from the page's state and not from the box, so a change made in code
        // shows up as well as one made by the user.
        params.value = bound.value();
        params.options = dropdownOptionsOf(bound.table, this);
        // The state changes only on a choice the user makes.
        params.onChanged = [this, choose = bound.choose](const QString& v) {
            // choose is captured as a copy, because bound refers to an element of dropdowns_ and
            // the handler outlives this loop.
            choose(v);
            // Refreshing after the store makes the box show what was kept, which can differ from
            // what was passed. An empty pick on a choice member, for example, is kept as nullopt
            // and shown as no value.
            refreshForm();
        };
        bound.box->setParams(std::move(params));
    }
    // Tag inputs are given just their list; their labels, suggestions and handlers stay as set
    // when they were built.
    competencies_->setTags(coreCompetencies_);
    markets_->setTags(targetMarket_);
    // Unlike the dropdowns, a card's parameters start as a copy of those it shows, so title,
    // extensions and recommended size survive without being named here.
    const auto imageParams = [](const design::NuvraImageUploadCardParams& shown, const Image& image) {
        design::NuvraImageUploadCardParams params = shown;
        // Address and preview are assigned even when unset, so clearing either on the page also
        // clears it in the card.
        params.imageUrl = image.url;
        params.imageBytes = image.preview;
        params.isUploading = image.uploading;
        return params;
    };
    auto logo = imageParams(logo_.card->params(), logo_);
    // The handlers are added outside the shared lambda because each card must reach its own pair
    // of page methods.
    logo.onImagePicked = [this](const design::NuvraPickedImageData& picked) { uploadLogo(picked); };
    logo.onRemove = [this] { removeLogo(); };
    logo_.card->setParams(std::move(logo));
    auto favicon = imageParams(favicon_.card->params(), favicon_);
    favicon.onImagePicked = [this](const design::NuvraPickedImageData& picked) { uploadFavicon(picked); };
    favicon.onRemove = [this] { removeFavicon(); };
    favicon_.card->setParams(std::move(favicon));
    // Only the loading flag changes; the button's other parameters are carried over by the copy.
    save_->setParams(save_->params().copyWith({.isLoading = saving_}));
}

// Lays out four sections, each in a card of its own. The local helpers come first, then the sector
// box and the tag inputs, since the sections take those as finished widgets.
QWidget* EnterpriseProfilePage::buildBusinessInfoTab() {
    // Does the work of column with a header placed first, then wraps the result in a named card.
    const auto section = [](const char* icon, const QString& title, const QString& subtitle,
                            std::initializer_list<QWidget*> items, const char* name) {
        auto* body = new QWidget;
        auto* layout = new QVBoxLayout(body);
        layout->setSpacing(16);
        layout->addWidget(sectionHeader(QString::fromLatin1(icon), title, subtitle));
        for (QWidget* item : items) layout->addWidget(item);
        return raisedCard(body, QString::fromLatin1(name));
    };
    // Turns a pointer to an optional member into the reader and writer that boundDropdown expects,
    // so the choices below need no lambdas of their own.
    const auto selection = [this](std::optional<QString> EnterpriseProfilePage::*member) {
        // Both functions capture by value because they are kept in dropdowns_ long after this
        // method returns. The writer maps an empty string to nullopt and keeps any other string,
        // so an absent choice has a single form in the state.
        return std::pair<std::function<std::optional<QString>()>, std::function<void(const QString&)>>(
            [this, member] { return this->*member; },
            [this, member](const QString& v) { this->*member = v.isEmpty() ? std::nullopt : std::optional(v); });
    };
    // Capturing by reference is enough here: the lambda runs only while the tab is being built,
    // and what it hands on holds no reference to these locals.
    const auto choice = [&](const char* name, const char* labelAr, const char* labelEn, const char* hintAr, const char* hintEn,
                            std::span<const ProfileOption> table, std::optional<QString> EnterpriseProfilePage::*member) {
        auto [value, choose] = selection(member);
        return boundDropdown(name, byDirection(labelAr, labelEn), byDirection(hintAr, hintEn), table, std::move(value),
                             std::move(choose));
    };
    // The sector cannot go through choice, because it is kept in a text controller and not in an
    // optional member.
    auto* sector = boundDropdown(
        "profileSector", byDirection("القطاع الرئيسي (Primary Sector)", "Primary Sector"),
        byDirection("اختر القطاع الرئيسي...", "Select primary sector..."), profile_options::primarySectors(),
        [this]() -> std::optional<QString> {
            // Empty text reads as no selection. An empty pick therefore needs no special case in
            // the writer: it clears the text, and the next refresh gets nullopt.
            if (sector_->text().isEmpty()) return std::nullopt;
            return sector_->text();
        },
        [this](const QString& v) { sector_->setText(v); });
    // Builds a tag input over one of the page's lists, named by a member pointer so that both
    // inputs share the same code. The pointer is captured by value and stays usable for as long as
    // the handler does.
    const auto tags = [this](const QString& label, const QString& hint, QStringList suggestions,
                             QStringList EnterpriseProfilePage::*list, const char* name) {
        design::NuvraTagsInputParams params;
        params.label = label;
        params.hint = hint;
        // The list as it stands now is shown from the start; later changes arrive through setTags
        // in refreshForm.
        params.tags = this->*list;
        params.suggestions = std::move(suggestions);
        params.onChanged = [this, list](const QStringList& all) {
            // The handler's argument replaces the stored list and is not merged into it: if A and
            // B are stored and it delivers only B, then A is gone. The store happens at once, so
            // only the redraw waits for the event loop.
            this->*list = all;
            // The chip that asked may still be delivering its click.
            QMetaObject::invokeMethod(
                this, [this] { refreshForm(); }, Qt::QueuedConnection);
        };
        auto* input = new design::NuvraTagsInput(params);
        input->setObjectName(QString::fromLatin1(name));
        return input;
    };
    // Both inputs are assigned before the third section is built, because it places them by
    // reading these members. Built later, they would still be null at that point.
    competencies_ =
        tags(byDirection("التخصصات الرئيسية ومجالات الخبرة (Core Competencies)", "Core Competencies (Tags)"),
             byDirection("أضف تخصصاً واضغط إضافة أو Enter...", "Add a competency and press Enter..."),
             profile_options::coreCompetencySuggestions(), &EnterpriseProfilePage::coreCompetencies_, "profileCoreCompetencies");
    markets_ = tags(byDirection("العملاء والشركاء المستهدفون (Target Market)", "Target Market & Clients"),
                    byDirection("أضف شريكاً أو عميلاً واضغط إضافة...", "Add client/partner and press Enter..."),
                    profile_options::targetMarketSuggestions(), &EnterpriseProfilePage::targetMarket_, "profileTargetMarket");

    // The items appear in the order listed. Sector and ISIC code are held as text in controllers,
    // while sub-sector and business type are optional members that can be unset.
    QWidget* first = section(
        "account_tree", byDirection("1. التصنيف والقطاع (Industry Classification)", "1. Industry Classification"),
        byDirection("تحديد القطاع الرئيسي والمعياري والترميز الاقتصادي الدولي",
                    "Define primary sector, economic activity and international ISIC classification"),
        {sector,
         choice("profileSubSector", "القطاع الفرعي / التخصصي (Sub-sector)", "Sub-sector", "اختر القطاع الفرعي التخصصي...",
                "Select sub-sector...", profile_options::subSectors(), &EnterpriseProfilePage::subSector_),
         textField(isicCode_, byDirection("رمز النشاط الاقتصادي الدولي (ISIC / Economic Code)", "Economic Activity Code (ISIC)"),
                   "profileIsicCode", 1,
                   byDirection("مثال: J6201 - برمجة النظم واستشارات الحاسوب", "e.g. J6201 - Computer Programming")),
         choice("profileBusinessType", "طبيعة النشاط التجاري (Business Type)", "Business Type", "اختر طبيعة النشاط...",
                "Select business type...", profile_options::businessTypes(), &EnterpriseProfilePage::businessType_)},
        "profileBusinessClassification");
    // Three of the four items are choices over optional members. The founding year is free text,
    // so its controller holds a string and not a number.
    QWidget* second =
        section("corporate_fare", byDirection("2. حجم ونطاق المؤسسة (Business Scale & Reach)", "2. Business Scale & Reach"),
                byDirection("بيانات حجم العمليات، الانتشار الجغرافي، وسنة التأسيس",
                            "Operational capacity, geographic presence, workforce, and foundation year"),
                {choice("profileEnterpriseSize", "حجم المؤسسة (Enterprise Size)", "Enterprise Size", "اختر تصنيف حجم المنشأة...",
                        "Select enterprise size...", profile_options::enterpriseSizes(), &EnterpriseProfilePage::enterpriseSize_),
                 textField(foundingYear_, byDirection("سنة التأسيس (Founding Year)", "Founding Year"), "profileFoundingYear", 1,
                           byDirection("مثال: 2020", "e.g. 2020")),
                 choice("profileGeographicalScope", "النطاق الجغرافي للأعمال (Geographical Scope)", "Geographical Scope",
                        "اختر النطاق الجغرافي...", "Select geographical scope...", profile_options::geographicalScopes(),
                        &EnterpriseProfilePage::geographicalScope_),
                 choice("profileWorkforceSize", "عدد العاملين / الكادر التشغيلي (Workforce Size)", "Workforce Size",
                        "اختر نطاق عدد الموظفين...", "Select workforce range...", profile_options::workforceSizes(),
                        &EnterpriseProfilePage::workforceSize_)},
                "profileBusinessScale");
    // The two tag inputs sit between the other items and keep their own labels. The offerings
    // field asks for three lines, so its minimum and maximum are both three.
    QWidget* third = section(
        "hub", byDirection("3. التخصص ونموذج العمل (Specialization & Operating Model)", "3. Specialization & Operating Model"),
        byDirection("نماذج تقديم القيمة، مجالات الخبرة الدقيقة، وقوائم الشركاء والخدمات",
                    "Operating frameworks, specialized competencies, offerings, and target partners"),
        {choice("profileBusinessModel", "نموذج العمل الرئيسي (Business Model)", "Primary Business Model", "اختر نموذج العمل...",
                "Select business model...", profile_options::businessModels(), &EnterpriseProfilePage::businessModel_),
         competencies_,
         textField(keyOfferings_, byDirection("الخدمات والمنتجات الرئيسية (Key Offerings)", "Key Offerings & Solutions"),
                   "profileKeyOfferings", 3,
                   byDirection("اكتب ملخصاً بالمنتجات أو الخدمات الأساسية التي تقدمها المؤسسة...",
                               "Summarize core products or services provided by the organization...")),
         markets_},
        "profileBusinessSpecialization");
    // The investment sector is free text in its own controller, separate from the primary sector
    // picked in the first section; changing one leaves the other alone.
    QWidget* fourth = section(
        "verified_user",
        byDirection("4. التصنيف المهني والسعة الاستثمارية (Vendor Rating & Capacity)", "4. Vendor Rating & Investment Capacity"),
        byDirection("التأهيل المؤسسي للمناقصات والعقود الحكومية وحدود السقف المالي",
                    "Enterprise qualification grade for public tenders and project financial limits"),
        {choice("profileVendorGrade", "درجة / فئة التصنيف المؤسسي (Vendor Grade)", "Vendor Qualification Grade",
                "اختر درجة التصنيف...", "Select vendor grade...", profile_options::vendorGrades(),
                &EnterpriseProfilePage::vendorGrade_),
         textField(
             investmentSector_,
             byDirection("القطاع الاستثماري المستهدف (Investment Sector / Focus)", "Investment Sector / Focus"),
             "profileInvestmentSector", 1,
             byDirection("مثال: التحول الرقمي، البنية التحتية، التقنية المالية", "e.g. Digital Transformation, Infrastructure")),
         choice("profileProjectBudgetRange", "حجم المشروعات المستهدفة / السقف المالي (Project Budget Range)",
                "Target Project Budget Range", "اختر النطاق المالي للمشاريع...", "Select budget range...",
                profile_options::projectBudgetRanges(), &EnterpriseProfilePage::projectBudgetRange_)},
        "profileBusinessVendor");
    // The order here must follow the numbers written into the section titles, since nothing
    // computes those numbers.
    return tabList({first, second, third, fourth}, QStringLiteral("profileBusinessTab"));
}

}  // namespace nuvra
