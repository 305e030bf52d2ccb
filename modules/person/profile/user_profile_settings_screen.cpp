/*
 * Shows the signed-in person's own profile as a screen of six tabs: two identity forms, avatar,
 * password, device sessions and appearance. The constructor builds every widget first, then starts
 * two independent loads, one for the profile and one for the devices. A profile that comes back
 * from a load, a save or an avatar upload goes through applyProjection, which refills the fields
 * and keeps the projection that later saves and texts depend on. Slow work runs in coroutines that
 * hold a guarded pointer to the screen and test it after waiting, because the screen may be closed
 * meanwhile. Busy and failure flags live in members, and showLoadState, showDevices and
 * refreshButtons turn them into what is visible, so they must be called after a flag changes.
 */
#include "modules/person/profile/user_profile_settings_screen.h"

#include "core/config/nuvra_app_config.h"
#include "modules/person/profile/profile_appearance_tab.h"
#include "modules/person/profile/profile_avatar.h"
#include "modules/person/profile/profile_avatar_view.h"
#include "platform/common/async.h"
#include "platform/common/new_password_rule.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/details/nuvra_date_picker.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/localization_extension.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/services/iraq_geography_data.h"
#include "platform/services/platform_sound_service.h"

#include <QCompleter>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvra {

using design::NuvraButton;
using design::NuvraButtonParams;
using design::NuvraSnackBar;
using design::NuvraSnackBarType;

namespace {

// One closer is shared by all instances of the screen. Keeping it as a static inside the function
// means it is constructed on first use, whatever the order in which other globals are initialised.
UserProfileSettingsScreen::PageCloser& pageCloser() {
    static UserProfileSettingsScreen::PageCloser closer;
    return closer;
}

// A text whose key is looked up again when the language changes.
struct KeyedText {
    // Guarded, because the list does not own the label: if Qt deletes the label first, this turns
    // null and retranslate skips the entry.
    QPointer<QLabel> label;
    QString key;
};

// A text field with its caption above it.
struct CaptionedField {
    QWidget* box;
    QLabel* caption;
    QLineEdit* edit;
};

// Builds the box without a parent and leaves the caption empty. The caller has to put the box into
// a layout, which gives it an owner, and has to supply the caption's text; Fields::field does
// both.
CaptionedField captionedField(const QString& objectName, QLineEdit::EchoMode echo = QLineEdit::Normal) {
    auto* box = new QWidget;
    auto* column = design::flushColumn(box, 4);
    auto* caption = design::plainText(new QLabel);
    auto* edit = new QLineEdit;
    edit->setObjectName(objectName);
    edit->setEchoMode(echo);
    edit->setMinimumHeight(36);
    column->addWidget(caption);
    column->addWidget(edit);
    return {box, caption, edit};
}

// Suggestions that contain the typed text, any letter case, shown on focus.
QCompleter* attachSuggestions(QLineEdit* edit, const QStringList& choices) {
    // Built from a string list, the completer gets a QStringListModel of its own;
    // refreshCityChoices relies on that to swap the cities later. The field is the parent, so both
    // go together.
    auto* completer = new QCompleter(choices, edit);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    edit->setCompleter(completer);
    // Focus with an empty field offers every suggestion.
    class PopupOnFocus : public QObject {
    public:
        using QObject::QObject;
        // The cast to QLineEdit holds because the filter is installed on nothing but the field
        // passed to attachSuggestions. Returning false lets the field handle its focus event as
        // usual.
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FocusIn) {
                auto* line = static_cast<QLineEdit*>(watched);
                // Waits for the next turn of the event loop, so that the popup opens after the
                // field has finished taking the focus. With the field as context object, the call
                // is dropped if the field is destroyed before then.
                QTimer::singleShot(0, line, [line] {
                    if (!line->completer()) return;
                    // The completer normally learns its prefix from typing, so it is set by hand
                    // here. An empty prefix matches every entry, while "bas" would list only
                    // entries containing those letters.
                    line->completer()->setCompletionPrefix(line->text());
                    line->completer()->complete();
                });
            }
            return false;
        }
    };
    edit->installEventFilter(new PopupOnFocus(edit));
    return completer;
}

// Centres the content in a card that grows with the window up to maxWidth, inside a scroll area.
// The card has the only stretch factor, so it takes width first and the two spacers share what is
// left. With maxWidth 900 and a page 1200 wide, the margins leave 1168, the card takes 900 and
// about 134 remains on each side.
QWidget* centredCard(QWidget* content, int maxWidth) {
    auto* card = new design::NuvraCard(content, design::NuvraCardParams{
                                                    .style = {.variant = design::NuvraCardVariant::raised},
                                                });
    card->setMaximumWidth(maxWidth);
    auto* page = new QWidget;
    auto* row = design::paddedRow(page, QMargins(16, 16, 16, 16));
    row->addStretch();
    row->addWidget(card, 1);
    row->addStretch();
    auto* outer = new QWidget;
    auto* column = design::flushColumn(outer);
    column->addWidget(page);
    // Takes up spare height below the card, so that a short form stays at the top instead of being
    // stretched.
    column->addStretch();
    auto* scroll = design::makeFlatScrollArea();
    scroll->setWidget(outer);
    return scroll;
}

QWidget* spinnerPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(new design::NuvraSpinner(32), 0, Qt::AlignCenter);
    layout->addStretch();
    return page;
}

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    // A disabled frame is drawn with the disabled colours of the palette, which normally makes the
    // line fainter than the text around it.
    line->setEnabled(false);
    return line;
}

// Looks the key up at the moment of showing, so callers pass a translation key and not finished
// text.
void snack(QWidget* context, NuvraSnackBarType type, const char* key) { NuvraSnackBar::show(context, type, nuvra::tr(key)); }

}  // namespace

// Holds the widgets and the few input values that have no widget to be read back from. The widgets
// belong to their Qt parents, so the raw pointers here are for access only and must not be
// deleted. They are null until the matching build method has run, which is why the constructor
// builds all tabs before it calls anything that reads them.
struct UserProfileSettingsScreen::Fields {
    std::vector<KeyedText> texts;
    std::vector<QPointer<NuvraButton>> retryButtons;  // their label follows the language
    // Creates a retry button and remembers it, so that retranslate can renew its label. The button
    // has no parent until the caller adds it to a layout.
    NuvraButton* retryButton(const char* name, std::function<void()> retry) {
        auto* button = new NuvraButton(NuvraButtonParams{
            .label = nuvra::tr("btnRetry"),
            .onPressed = std::move(retry),
            .variant = design::NuvraButtonVariant::secondary,
            .icon = QStringLiteral("refresh"),
        });
        button->setObjectName(QString::fromLatin1(name));
        retryButtons.push_back(button);
        return button;
    }
    // Registers a label for translation but does not set its text. The constructor's call to
    // retranslate fills in all labels registered during building, so a label registered later
    // stays empty until retranslate runs again. An existing label can be passed in, as field does
    // with its caption.
    QLabel* keyed(const char* key, QLabel* label = nullptr) {
        if (!label) label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        texts.push_back({label, QString::fromLatin1(key)});
        return label;
    }
    // Adds a captioned field to the grid and returns just the edit, since the caption is looked
    // after by keyed from here on.
    QLineEdit* field(QGridLayout* grid, int row, int column, const char* key, const char* name,
                     QLineEdit::EchoMode echo = QLineEdit::Normal) {
        const CaptionedField made = captionedField(QString::fromLatin1(name), echo);
        keyed(key, made.caption);
        grid->addWidget(made.box, row, column);
        return made.edit;
    }
    QLabel* sectionTitle(const char* key) {
        QLabel* title = keyed(key);
        QFont font = title->font();
        font.setBold(true);
        // Scales relative to the label's own font, so titles follow the application font: 10
        // points become 11.5.
        font.setPointSizeF(font.pointSizeF() * 1.15);
        title->setFont(font);
        return title;
    }

    QLabel* personCode = nullptr;
    QLineEdit *firstName = nullptr, *secondName = nullptr, *thirdName = nullptr, *surname = nullptr, *displayName = nullptr;
    QLineEdit *nationalId = nullptr, *placeOfBirth = nullptr;
    design::NuvraDropdown<QString>* gender = nullptr;
    // Stands in until a profile arrives and applyProjection replaces it. It cannot be saved in
    // that time, because refreshButtons gives the save buttons no action before a projection
    // exists.
    QString genderCode = QStringLiteral("M");
    design::NuvraDatePicker* dateOfBirth = nullptr;
    // Kept next to dateText, and both are always written together, by the picker's callback or by
    // applyProjection. form hands over both, so changing one alone would make them disagree.
    std::optional<QDate> date;
    QString dateText;
    QLineEdit *email = nullptr, *phone = nullptr, *country = nullptr, *governorate = nullptr, *city = nullptr, *street = nullptr;
    QCompleter* citySuggestions = nullptr;
    QLineEdit *oldPassword = nullptr, *newPassword = nullptr, *confirmPassword = nullptr;
    NuvraButton *saveDemographics = nullptr, *saveAddress = nullptr, *changeAvatar = nullptr, *changePassword = nullptr;
    ProfileAvatarView* avatar = nullptr;
    QLabel *avatarName = nullptr, *avatarEmail = nullptr;
    QStackedWidget* devicesStack = nullptr;
    QVBoxLayout* deviceRows = nullptr;
    QLabel* title = nullptr;
    design::NuvraIconButton* back = nullptr;
};

// Replaces the closer for screens that are already open too, since goBack looks it up at each
// press. An empty closer brings back the plain return to the home page.
void UserProfileSettingsScreen::setPageCloser(PageCloser closer) { pageCloser() = std::move(closer); }

// The order of steps matters. The tabs are built first, because the build methods fill the
// pointers in Fields; retranslate and refreshButtons then give labels and buttons their texts and
// actions; only after that do the loads start, which switch pages on stacks that must already
// exist.
UserProfileSettingsScreen::UserProfileSettingsScreen(UserProfileSettingsScreenParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), fields_(std::make_unique<Fields>()), tabs_(new QTabWidget) {
    setObjectName(QStringLiteral("userProfileSettingsScreen"));
    // When the caller supplies no file dialog service, one tied to this widget is created, so
    // pickAndUploadAvatar can use the pointer without testing it.
    if (!params_.fileDialogs) params_.fileDialogs = std::make_shared<WidgetFileDialogService>(this);
    Fields& f = *fields_;

    auto* header = new QHBoxLayout;
    f.back = new design::NuvraIconButton({.icon = QStringLiteral("arrow_back"), .onPressed = [this] { goBack(); }});
    f.back->setObjectName(QStringLiteral("profileBackButton"));
    f.title = f.sectionTitle("userProfileTitle");
    header->addWidget(f.back);
    header->addWidget(f.title, 1);

    tabs_->setObjectName(QStringLiteral("profileTabs"));
    tabs_->setUsesScrollButtons(true);
    tabs_->setDocumentMode(true);
    // The position of a tab is its identity elsewhere. showLoadState treats the first two as the
    // profile forms, and retranslate assigns texts and icons by index 0 to 5, so inserting or
    // moving a tab means changing both. The titles are left empty here because retranslate sets
    // them.
    tabs_->addTab(formTabStack(buildDemographicsTab(), 900), {});
    tabs_->addTab(formTabStack(buildAddressTab(), 900), {});
    tabs_->addTab(formTabStack(centredCard(buildAvatarTab(), 700), 0), {});
    tabs_->addTab(formTabStack(centredCard(buildSecurityTab(), 700), 0), {});
    tabs_->addTab(formTabStack(centredCard(buildDevicesTab(), 800), 0), {});
    tabs_->addTab(formTabStack(new ProfileAppearanceTab, 0), {});

    auto* column = design::paddedColumn(this, QMargins(0, 8, 0, 0));
    column->addLayout(header);
    column->addWidget(tabs_, 1);

    retranslate();
    refreshButtons();
    showLoadState();
    fireAndForget(loadProfile(), QStringLiteral("profile load"));
    fireAndForget(loadSecurityData(), QStringLiteral("device sessions load"));
}

// Defined here because Fields is a complete type only in this file, and the unique_ptr needs that
// to delete it. Members are destroyed before the QWidget base deletes the child widgets, so
// nothing the children do while being destroyed may reach fields_.
UserProfileSettingsScreen::~UserProfileSettingsScreen() = default;

// Wraps a tab in a stack whose pages showLoadState picks by number: 0 is the spinner, 1 the
// content and, for the forms alone, 2 the load error with its retry button. A maxWidth above zero
// marks a form; zero means the content is already wrapped and gets no error page. Stacks are
// recorded in the order of the calls, which must match the tab order.
QWidget* UserProfileSettingsScreen::formTabStack(QWidget* content, int maxWidth) {
    auto* stack = new QStackedWidget;
    stack->addWidget(spinnerPage());
    // The identity forms are wrapped in their card here; the others come wrapped.
    stack->addWidget(maxWidth > 0 ? centredCard(content, maxWidth) : content);
    if (maxWidth > 0) {
        auto* failed = new QWidget;
        auto* layout = new QVBoxLayout(failed);
        layout->addStretch();
        QLabel* message = fields_->keyed("profileLoadError");
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        layout->addWidget(message);
        NuvraButton* retry =
            fields_->retryButton("profileRetryButton", [this] { fireAndForget(loadProfile(), QStringLiteral("profile load")); });
        layout->addWidget(retry, 0, Qt::AlignCenter);
        layout->addStretch();
        stack->addWidget(failed);
    }
    formStacks_.push_back(stack);
    return stack;
}

// Lays out the identity form in a grid of two columns; headings and divider span both. The save
// button is placed bare, because refreshButtons supplies its label, icon and action.
QWidget* UserProfileSettingsScreen::buildDemographicsTab() {
    Fields& f = *fields_;
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->addWidget(f.sectionTitle("sectionCoreDemographics"));
    heading->addStretch();
    f.personCode = design::plainText(new QLabel);
    f.personCode->setObjectName(QStringLiteral("profilePersonCode"));
    f.personCode->setStyleSheet(
        QStringLiteral("QLabel { border: 1px solid palette(mid); border-radius: 10px; padding: 2px 10px; }"));
    heading->addWidget(f.personCode);
    grid->addLayout(heading, 0, 0, 1, 2);
    f.firstName = f.field(grid, 1, 0, "lblFirstName", "profileFirstName");
    f.secondName = f.field(grid, 1, 1, "lblSecondName", "profileSecondName");
    f.thirdName = f.field(grid, 2, 0, "lblThirdName", "profileThirdName");
    f.surname = f.field(grid, 2, 1, "lblSurname", "profileSurname");
    f.displayName = f.field(grid, 3, 0, "lblDisplayName", "profileDisplayName");
    grid->addWidget(divider(), 4, 0, 1, 2);
    grid->addWidget(f.sectionTitle("sectionOfficialIdentity"), 5, 0, 1, 2);
    f.nationalId = f.field(grid, 6, 0, "lblNationalId", "profileNationalId");
    f.placeOfBirth = f.field(grid, 6, 1, "lblPlaceOfBirth", "profilePlaceOfBirth");

    // The shared drop-down draws its arrow inside its own box in either direction.
    f.gender = new design::NuvraDropdown<QString>({}, [](const QString& code) { return code; });
    f.gender->setObjectName(QStringLiteral("profileGender"));
    grid->addWidget(f.gender, 7, 0);

    design::NuvraDatePickerParams date;
    date.firstDate = QDate(1900, 1, 1);
    date.lastDate = QDate::currentDate();
    // Offers a starting point eighteen years back and does not count as a chosen value: date stays
    // empty until the user picks or a profile supplies one. Started on 29 February, the result is
    // 28 February, because the year eighteen years earlier is never a leap year.
    date.initialDate = QDate::currentDate().addYears(-18);
    date.onChanged = [this](const QDate& picked) {
        fields_->date = picked;
        // The text form has a fixed pattern that does not depend on the user's locale: 7 March
        // 1990 becomes "1990-03-07".
        fields_->dateText = picked.toString(QStringLiteral("yyyy-MM-dd"));
    };
    f.dateOfBirth = new design::NuvraDatePicker(date);
    f.dateOfBirth->setObjectName(QStringLiteral("profileDateOfBirth"));
    grid->addWidget(f.dateOfBirth, 7, 1);

    f.saveDemographics = new NuvraButton;
    f.saveDemographics->setObjectName(QStringLiteral("profileSaveDemographics"));
    grid->addWidget(f.saveDemographics, 8, 1, Qt::AlignTrailing);
    return content;
}

QWidget* UserProfileSettingsScreen::buildAddressTab() {
    Fields& f = *fields_;
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->addWidget(f.sectionTitle("sectionContactInfo"), 0, 0, 1, 3);
    f.email = f.field(grid, 1, 0, "lblEmail", "profileEmail");
    // The address is shown but cannot be edited here; its tooltip is set in retranslate.
    f.email->setReadOnly(true);
    f.phone = f.field(grid, 1, 1, "lblPhone", "profilePhone");
    grid->addWidget(divider(), 2, 0, 1, 3);
    grid->addWidget(f.sectionTitle("sectionAddressIraq"), 3, 0, 1, 3);
    f.country = f.field(grid, 4, 0, "lblCountry", "profileCountry");
    f.governorate = f.field(grid, 4, 1, "lblGovernorate", "profileGovernorate");
    f.city = f.field(grid, 4, 2, "lblCity", "profileCity");
    f.street = f.field(grid, 5, 0, "lblStreetAddress", "profileStreetAddress");
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    // These are suggestions and not a closed list, so any other text may still be typed. The same
    // goes for governorate and city.
    attachSuggestions(f.country, {kDefaultCountry, QStringLiteral("Iraq")});
    QCompleter* governorates = attachSuggestions(f.governorate, IraqGeographyData::governorateNames());
    // Only a governorate chosen from the list empties the city; typing keeps it.
    connect(governorates, qOverload<const QString&>(&QCompleter::activated), this, [this](const QString& chosen) {
        // refreshCityChoices reads the governorate from the field, so the chosen text has to be in
        // place before it is called, whether or not the completer has already written it.
        fields_->governorate->setText(chosen);
        fields_->city->clear();
        refreshCityChoices();
    });
    // textEdited fires for typing only and not for setText, so filling the form from a profile
    // does not come through here; applyProjection refreshes the cities itself.
    connect(f.governorate, &QLineEdit::textEdited, this, [this] { refreshCityChoices(); });
    f.citySuggestions = attachSuggestions(f.city, IraqGeographyData::getCitiesForGovernorate({}));

    f.saveAddress = new NuvraButton;
    f.saveAddress->setObjectName(QStringLiteral("profileSaveAddress"));
    grid->addWidget(f.saveAddress, 6, 2, Qt::AlignTrailing);
    return content;
}

// Swaps the strings inside the completer's existing model, so the completer and its popup settings
// stay attached to the city field. The city already entered is not touched; emptying it is left to
// the caller.
void UserProfileSettingsScreen::refreshCityChoices() {
    auto* model = qobject_cast<QStringListModel*>(fields_->citySuggestions->model());
    if (model) model->setStringList(IraqGeographyData::getCitiesForGovernorate(fields_->governorate->text()));
}

// Name and e-mail are plain labels without translation keys, because their text comes from the
// profile and is set in applyProjection. They are forced to plain text, so markup in a name is
// shown literally.
QWidget* UserProfileSettingsScreen::buildAvatarTab() {
    Fields& f = *fields_;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setSpacing(12);
    f.avatar = new ProfileAvatarView(64);
    column->addWidget(f.avatar, 0, Qt::AlignCenter);
    f.avatarName = new QLabel;
    f.avatarName->setObjectName(QStringLiteral("profileAvatarName"));
    f.avatarEmail = new QLabel;
    f.avatarEmail->setObjectName(QStringLiteral("profileAvatarEmail"));
    f.avatarEmail->setForegroundRole(QPalette::PlaceholderText);
    for (QLabel* label : {f.avatarName, f.avatarEmail}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    QFont bold = f.avatarName->font();
    bold.setBold(true);
    // Relative to the default font again: 10 points become 12.
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    f.avatarName->setFont(bold);
    f.changeAvatar = new NuvraButton;
    f.changeAvatar->setObjectName(QStringLiteral("profileChangeAvatar"));
    column->addWidget(f.changeAvatar, 0, Qt::AlignCenter);
    return content;
}

QWidget* UserProfileSettingsScreen::buildSecurityTab() {
    Fields& f = *fields_;
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setVerticalSpacing(12);
    grid->addWidget(f.sectionTitle("tabSecurity"), 0, 0);
    f.oldPassword = f.field(grid, 1, 0, "lblOldPassword", "profileOldPassword", QLineEdit::Password);
    f.newPassword = f.field(grid, 2, 0, "lblNewPassword", "profileNewPassword", QLineEdit::Password);
    f.confirmPassword = f.field(grid, 3, 0, "lblConfirmPassword", "profileConfirmPassword", QLineEdit::Password);
    f.changePassword = new NuvraButton;
    f.changePassword->setObjectName(QStringLiteral("profileChangePassword"));
    grid->addWidget(f.changePassword, 4, 0, Qt::AlignTrailing);
    return content;
}

// The order in which the pages are added fixes their numbers, and showDevices depends on them: 0
// spinner, 1 no devices, 2 load error with retry, 3 the rows.
QWidget* UserProfileSettingsScreen::buildDevicesTab() {
    Fields& f = *fields_;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(f.sectionTitle("tabDevices"));
    f.devicesStack = new QStackedWidget;
    f.devicesStack->setObjectName(QStringLiteral("profileDevicesStack"));
    f.devicesStack->addWidget(spinnerPage());
    QLabel* empty = f.keyed("noActiveDevices");
    empty->setAlignment(Qt::AlignCenter);
    f.devicesStack->addWidget(empty);
    auto* failed = new QWidget;
    auto* failedColumn = new QVBoxLayout(failed);
    QLabel* failedText = f.keyed("devicesLoadError");
    failedText->setAlignment(Qt::AlignCenter);
    failedColumn->addWidget(failedText);
    NuvraButton* retry = f.retryButton("profileDevicesRetry",
                                       [this] { fireAndForget(loadSecurityData(), QStringLiteral("device sessions load")); });
    failedColumn->addWidget(retry, 0, Qt::AlignCenter);
    f.devicesStack->addWidget(failed);
    auto* rows = new QWidget;
    // This layout is the part that showDevices empties and fills again; the stack and its other
    // pages stay for the life of the screen.
    f.deviceRows = design::flushColumn(rows);
    f.devicesStack->addWidget(rows);
    column->addWidget(f.devicesStack);
    return content;
}

// Takes a snapshot of what the screen holds at this moment. Text fields are read as typed, without
// trimming. Gender and date come from the values their callbacks store in Fields, not from the
// widgets, so those callbacks must keep the values current.
ProfileForm UserProfileSettingsScreen::form() const {
    const Fields& f = *fields_;
    ProfileForm form;
    form.firstName = f.firstName->text();
    form.secondName = f.secondName->text();
    form.thirdName = f.thirdName->text();
    form.surname = f.surname->text();
    form.displayName = f.displayName->text();
    form.nationalId = f.nationalId->text();
    form.placeOfBirth = f.placeOfBirth->text();
    form.dateOfBirth = f.date;
    form.dateOfBirthText = f.dateText;
    form.gender = f.genderCode;
    form.email = f.email->text();
    form.phone = f.phone->text();
    form.country = f.country->text();
    form.governorate = f.governorate->text();
    form.city = f.city->text();
    form.streetAddress = f.street->text();
    return form;
}

// Rebuilds the drop-down's complete parameters from genderCode, so it serves both a new profile
// and a change of language. The choice survives because onChanged has already stored it in
// genderCode. Codes M and F are what is stored; only the labels are translated.
void UserProfileSettingsScreen::showGender() {
    Fields& f = *fields_;
    if (f.gender == nullptr) return;
    design::NuvraDropdown<QString>::Params gender;
    gender.label = nuvra::tr("lblGender");
    gender.options = {{QStringLiteral("M"), nuvra::tr("lblGenderMale")}, {QStringLiteral("F"), nuvra::tr("lblGenderFemale")}};
    gender.value = f.genderCode;
    gender.onChanged = [this](const QString& code) { fields_->genderCode = code; };
    f.gender->setParams(std::move(gender));
}

void UserProfileSettingsScreen::applyProjection(const MyProfileProjectionDTO& projection) {
    // Stored first, because retranslate at the end reads projection_ for the person code and the
    // tooltip of the national ID.
    projection_ = projection;
    const ProfileForm form = ProfileForm::fromProjection(projection);
    Fields& f = *fields_;
    const std::vector<std::pair<QLineEdit*, QString>> texts{{f.firstName, form.firstName},
                                                            {f.secondName, form.secondName},
                                                            {f.thirdName, form.thirdName},
                                                            {f.surname, form.surname},
                                                            {f.displayName, form.displayName},
                                                            {f.nationalId, form.nationalId},
                                                            {f.placeOfBirth, form.placeOfBirth},
                                                            {f.email, form.email},
                                                            {f.phone, form.phone},
                                                            {f.country, form.country},
                                                            {f.governorate, form.governorate},
                                                            {f.city, form.city},
                                                            {f.street, form.streetAddress}};
    for (const auto& [edit, text] : texts) {
        // Keeps the fields from reporting this filling as a change. The blocker lasts for one pass
        // of the loop, so each field signals again as soon as it is filled.
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
    // A code the screen does not offer stays selected under its own text.
    f.genderCode = form.gender;
    showGender();
    f.date = form.dateOfBirth;
    f.dateText = form.dateOfBirthText;
    // Starts from the picker's current parameters, so that the allowed range, the label and the
    // onChanged callback are carried over and only the value differs.
    design::NuvraDatePickerParams date = f.dateOfBirth->params();
    date.value = form.dateOfBirth;
    f.dateOfBirth->setParams(date);
    // Has to come after the governorate field has been filled, since the city list is looked up
    // from its text.
    refreshCityChoices();

    // The profile itself says whether the national ID may be edited. When it may not, the field
    // stays readable and a tooltip gives the reason.
    const bool locked = !projection.editability.canEditNationalId;
    f.nationalId->setReadOnly(locked);
    f.nationalId->setToolTip(locked ? nuvra::tr("nationalIdLockedTooltip") : QString());
    f.personCode->setVisible(!projection.person.personCode.isEmpty());
    const IdentityProjectionDTO& identity = projection.identity;
    f.avatarName->setText(identity.displayName);
    f.avatarEmail->setText(identity.emailDisplay);
    f.avatar->setInitials(identity.avatarPresentation.initials);
    // The address from the profile is resolved together with the configured API base address
    // before the view receives it.
    f.avatar->setPictureUrl(resolveAvatarUrl(identity.avatarPresentation.url, NuvraAppConfig::apiBaseUrl()));
    retranslate();
}

// Chooses the page of every tab stack from the two profile flags. While loading, all six tabs show
// the spinner. After a failure, tabs 0 and 1 go to page 2, and tabs 2 to 5 go to page 1, since
// they were built without an error page and do not need the profile fields.
void UserProfileSettingsScreen::showLoadState() {
    for (size_t i = 0; i < formStacks_.size(); ++i) {
        const bool formTab = i < 2;
        int page = 1;
        if (profileLoading_) page = 0;
        if (!profileLoading_ && profileFailed_ && formTab) page = 2;
        formStacks_[i]->setCurrentIndex(page);
    }
}

// Fetches the profile and moves the tabs from spinner to content or error. An empty result means
// the load failed; the retry button simply starts this method again.
QCoro::Task<> UserProfileSettingsScreen::loadProfile() {
    QPointer<UserProfileSettingsScreen> self(this);
    profileLoading_ = true;
    showLoadState();
    // Copies: the calls keep their clients should the screen close meanwhile.
    PersonService people = params_.people;
    auto loading = people.getMyProfile();
    const std::optional<MyProfileProjectionDTO> loaded = co_await std::move(loading);
    // From here on members are touched, so the method must stop if the screen was destroyed during
    // the wait.
    if (!self) co_return;
    if (loaded) applyProjection(*loaded);
    // A failed load counts as a failure only if no projection is held. With one from before, the
    // forms keep showing it instead of the error page.
    profileFailed_ = !loaded && !projection_;
    profileLoading_ = false;
    showLoadState();
    // The save buttons get their actions only now, because refreshButtons checks whether a
    // projection exists.
    refreshButtons();
}

// Fetches the device list and keeps "failed" apart from "empty". No result sets devicesFailed_ and
// leads to the error page, while a result holding zero devices leads to the page saying there are
// none. It runs at start, from the retry button and after a session was revoked.
QCoro::Task<> UserProfileSettingsScreen::loadSecurityData() {
    QPointer<UserProfileSettingsScreen> self(this);
    devicesLoading_ = true;
    showDevices();
    UserSecurityService security = params_.security;
    auto fetching = security.fetchDevices();
    std::optional<std::vector<PlatformDeviceDTO>> fetched = co_await std::move(fetching);
    if (!self) co_return;
    devicesFailed_ = !fetched;
    devices_ = fetched ? std::move(*fetched) : std::vector<PlatformDeviceDTO>{};
    devicesLoading_ = false;
    showDevices();
}

// Draws the devices tab anew from the flags and devices_, without fetching anything, so it can be
// called whenever colours or language change. Loading is tested before failure and failure before
// emptiness: a retry after an error therefore shows the spinner, although devicesFailed_ is still
// set from the last attempt.
void UserProfileSettingsScreen::showDevices() {
    Fields& f = *fields_;
    // Later, not now: a palette change arrives while Qt repolishes every widget
    // for a new style sheet, and deleting rows then leaves it a dangling one.
    design::clearLayout(f.deviceRows, design::TakenWidgets::unparentedThenDeletedLater);
    if (devicesLoading_) {
        f.devicesStack->setCurrentIndex(0);
        return;
    }
    if (devicesFailed_) {
        f.devicesStack->setCurrentIndex(2);
        return;
    }
    if (devices_.empty()) {
        f.devicesStack->setCurrentIndex(1);
        return;
    }
    const QColor primary = palette().color(QPalette::Highlight);
    for (size_t i = 0; i < devices_.size(); ++i) {
        const PlatformDeviceDTO& device = devices_[i];
        // Dividers go between rows only, so three devices give two lines.
        if (i > 0) f.deviceRows->addWidget(divider());
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("profileDeviceRow"));
        auto* line = new QHBoxLayout(row);
        auto* icon = new QLabel;
        icon->setPixmap(
            design::iconPixmap(device.isMobile() ? QStringLiteral("smartphone") : QStringLiteral("laptop"), 28, primary));
        line->addWidget(icon);
        auto* texts = new QVBoxLayout;
        auto* name = new QLabel(device.deviceName);
        auto* detail = new QLabel(device.platform + QStringLiteral(" • ") + device.lastSeen.value_or(QString()));
        for (QLabel* label : {name, detail}) label->setTextFormat(Qt::PlainText);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        detail->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(name);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        // A device marked as trusted gets a chip in place of the delete button, so its session
        // cannot be revoked from this list.
        if (device.trusted) {
            auto* chip = design::makePlainLabel(nuvra::tr("currentDevice"));
            chip->setObjectName(QStringLiteral("profileCurrentDevice"));
            QColor fill = primary;
            fill.setAlphaF(0.1);
            chip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px; padding: 3px 10px; }")
                                    .arg(fill.name(QColor::HexArgb), primary.name()));
            line->addWidget(chip);
        } else {
            // Copied for the button's callback, because device refers into devices_, which is
            // replaced at the next load.
            const QString id = device.id;
            auto* revoke = new design::NuvraIconButton(
                {.icon = QStringLiteral("delete_outline"),
                 .tooltip = nuvra::tr("btnRevokeSession"),
                 .onPressed = [this, id] { fireAndForget(revokeDeviceSession(id), QStringLiteral("session revoke")); },
                 .color = QColor(0xBA, 0x1A, 0x1A)});
            revoke->setObjectName(QStringLiteral("profileRevokeSession"));
            line->addWidget(revoke);
        }
        f.deviceRows->addWidget(row);
    }
    f.devicesStack->setCurrentIndex(3);
}

// Gives the four buttons their full parameters anew: label in the current language, icon, action
// and busy state. Since setParams receives a fresh set each time, the busy flag must be passed on
// every call, and a change to a flag shows only after this method has run. Avatar and password
// changes do not depend on a loaded profile, so their actions are always set.
void UserProfileSettingsScreen::refreshButtons() {
    Fields& f = *fields_;
    // Nothing is saved before a stored profile has been shown.
    const bool loaded = projection_.has_value();
    const auto button = [](NuvraButton* target, const char* key, const char* icon, bool busy, std::function<void()> press) {
        target->setParams(NuvraButtonParams{
            .label = nuvra::tr(key), .onPressed = std::move(press), .icon = QString::fromLatin1(icon), .isLoading = busy});
    };
    button(f.saveDemographics, "btnSaveDemographics", "check_circle", savingDemographics_,
           loaded ? std::function<void()>([this] { fireAndForget(saveDemographics(), QStringLiteral("demographics save")); })
                  : std::function<void()>());
    button(f.saveAddress, "btnSaveAddress", "check_circle", savingAddress_,
           loaded ? std::function<void()>([this] { fireAndForget(saveAddress(), QStringLiteral("address save")); })
                  : std::function<void()>());
    button(f.changeAvatar, "btnChangeAvatar", "photo_camera", uploadingAvatar_,
           [this] { fireAndForget(pickAndUploadAvatar(), QStringLiteral("avatar upload")); });
    button(f.changePassword, "btnChangePassword", "key", changingPassword_,
           [this] { fireAndForget(changePassword(), QStringLiteral("password change")); });
}

// Common path for both save buttons. The changes are taken by value, so they live in the coroutine
// while it waits. busy points at a member of this screen, savingDemographics_ or savingAddress_,
// and may therefore be written after the wait only once self has been found alive.
QCoro::Task<> UserProfileSettingsScreen::saveChanges(ProfileChanges changes, bool* busy) {
    QPointer<UserProfileSettingsScreen> self(this);
    *busy = true;
    refreshButtons();
    std::optional<MyProfileProjectionDTO> saved;
    try {
        PersonService people = params_.people;
        auto saving = people.updateMyProfile(std::move(changes));
        saved = co_await std::move(saving);
    } catch (...) {
        // An exception must not leave the button spinning, so the flag is reset first, provided
        // the screen still exists. The exception is then passed on to whoever runs the task.
        if (self) {
            *busy = false;
            refreshButtons();
        }
        throw;
    }
    if (!self) co_return;
    if (saved) {
        // Shows what the server returned and not what was typed, and makes it the projection for
        // the next comparison in saveDemographics.
        applyProjection(*saved);
        PlatformSoundService::playClick();
        snack(this, NuvraSnackBarType::success, "profileSaveSuccess");
    } else {
        snack(this, NuvraSnackBarType::error, "profileSaveError");
    }
    *busy = false;
    refreshButtons();
}

QCoro::Task<> UserProfileSettingsScreen::saveDemographics() {
    // The form is read before any waiting starts, so edits made during the save are not part of
    // it. The projection is handed over as well, which saveAddress has no need of.
    auto saving = saveChanges(form().demographicsChanges(projection_), &savingDemographics_);
    co_await std::move(saving);
}

QCoro::Task<> UserProfileSettingsScreen::saveAddress() {
    auto saving = saveChanges(form().addressChanges(), &savingAddress_);
    co_await std::move(saving);
}

// Picks a picture, checks it here and uploads it. The busy flag is set only after the checks, so a
// cancelled dialog or a rejected file leaves the button as it was.
QCoro::Task<> UserProfileSettingsScreen::pickAndUploadAvatar() {
    QPointer<UserProfileSettingsScreen> self(this);
    OpenFilesRequest request;
    request.extensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("webp")};
    request.maxBytes = kMaxAvatarBytes;
    // A shared pointer of its own keeps the dialog service alive while the dialog is open, even if
    // the screen and its params_ are gone by then.
    const std::shared_ptr<FileDialogService> dialogs = params_.fileDialogs;
    auto picking = dialogs->openFiles(request);
    const std::vector<PickedFile> picked = co_await std::move(picking);
    // An empty list means that nothing was picked, which ends the method without a message.
    if (!self || picked.empty()) co_return;
    const PickedFile& file = picked.front();
    const std::optional<QString> problem =
        file.sizeInBytes() > kMaxAvatarBytes ? QStringLiteral("avatarUploadError") : avatarPictureProblem(file.bytes);
    if (problem) {
        // The result of the check is itself a translation key. The temporary byte array lives
        // until the call returns, which is long enough for the lookup.
        snack(this, NuvraSnackBarType::warning, problem->toUtf8().constData());
        co_return;
    }
    uploadingAvatar_ = true;
    refreshButtons();
    std::optional<MyProfileProjectionDTO> uploaded;
    try {
        PersonService people = params_.people;
        auto uploading = people.uploadAvatarFile(file.bytes, file.name);
        uploaded = co_await std::move(uploading);
    } catch (...) {
        if (self) {
            uploadingAvatar_ = false;
            refreshButtons();
        }
        throw;
    }
    if (!self) co_return;
    if (uploaded) {
        applyProjection(*uploaded);
        const std::optional<QString>& url = uploaded->identity.avatarPresentation.url;
        // Copies the new picture's address to the session, if there is one, in the form the
        // profile returned it, not in the resolved form given to the avatar view.
        if (params_.session && url) writeAvatarIntoSession(*params_.session, *url);
        PlatformSoundService::playClick();
        snack(this, NuvraSnackBarType::success, "avatarUploadSuccess");
    } else {
        snack(this, NuvraSnackBarType::error, "avatarUploadError");
    }
    uploadingAvatar_ = false;
    refreshButtons();
}

// Checks the two entries on the spot, sends old and new password, and empties the fields on
// success only, so that a refused change can be corrected without typing everything again. Both
// local checks return before the busy flag is set, so they have nothing to undo.
QCoro::Task<> UserProfileSettingsScreen::changePassword() {
    QPointer<UserProfileSettingsScreen> self(this);
    Fields& f = *fields_;
    // Compared as typed: a stray space on one side is a mismatch.
    if (f.newPassword->text() != f.confirmPassword->text()) {
        snack(this, NuvraSnackBarType::warning, "errPasswordMismatch");
        co_return;
    }
    // Sign-up's rule, which the back end holds too: the user learns why before anything is sent.
    if (!meetsNewPasswordRule(f.newPassword->text().trimmed())) {
        snack(this, NuvraSnackBarType::warning, "errPasswordShort");
        co_return;
    }
    changingPassword_ = true;
    refreshButtons();
    bool changed = false;
    try {
        UserSecurityService security = params_.security;
        auto changing = security.changePassword(f.oldPassword->text().trimmed(), f.newPassword->text().trimmed());
        changed = co_await std::move(changing);
    } catch (...) {
        if (self) {
            changingPassword_ = false;
            refreshButtons();
        }
        throw;
    }
    if (!self) co_return;
    if (changed) {
        PlatformSoundService::playClick();
        for (QLineEdit* edit : {f.oldPassword, f.newPassword, f.confirmPassword}) edit->clear();
        snack(this, NuvraSnackBarType::success, "passwordChangeSuccess");
    } else {
        snack(this, NuvraSnackBarType::error, "passwordChangeError");
    }
    changingPassword_ = false;
    refreshButtons();
}

// Ends one session and, once that is confirmed, loads the list again, so the rows show the
// server's state and not a local guess. The id is taken by value because the reload removes the
// row whose button started this.
QCoro::Task<> UserProfileSettingsScreen::revokeDeviceSession(QString deviceId) {
    QPointer<UserProfileSettingsScreen> self(this);
    UserSecurityService security = params_.security;
    auto revoking = security.revokeDevice(std::move(deviceId));
    const bool revoked = co_await std::move(revoking);
    if (!self || !revoked) co_return;
    PlatformSoundService::playAlert();
    snack(this, NuvraSnackBarType::success, "sessionRevokeSuccess");
    auto reloading = loadSecurityData();
    co_await std::move(reloading);
}

// The closer decides by its return value: true means it has dealt with the screen, while false, or
// no closer at all, leads back to the home page.
void UserProfileSettingsScreen::goBack() {
    if (pageCloser() && pageCloser()(this)) return;
    returnToQuillonHome();
}

// Sets all texts that depend on the language, and the tab icons, which are drawn in the current
// text colour. It also runs at the end of applyProjection, because the person code combines a
// translated caption with profile data. Buttons handled by refreshButtons and the device rows are
// not covered; changeEvent calls those separately.
void UserProfileSettingsScreen::retranslate() {
    Fields& f = *fields_;
    for (const KeyedText& text : f.texts) {
        if (text.label) text.label->setText(nuvra::tr(text.key));
    }
    f.back->setToolTip(nuvra::tr("btnBackToHome"));
    for (NuvraButton* retry : f.retryButtons) {
        if (!retry) continue;
        // Works on a copy of the current parameters, so the retry action, icon and variant are
        // kept and only the label changes.
        NuvraButtonParams look = retry->params();
        look.label = nuvra::tr("btnRetry");
        retry->setParams(look);
    }
    const std::vector<std::pair<const char*, const char*>> tabs{{"tabDemographics", "person_outline"},
                                                                {"tabContacts", "location_on"},
                                                                {"tabAvatar", "account_circle"},
                                                                {"tabSecurity", "shield"},
                                                                {"tabDevices", "devices"}};
    const QColor iconColor = palette().color(QPalette::WindowText);
    for (int i = 0; i < int(tabs.size()); ++i) {
        tabs_->setTabText(i, nuvra::tr(tabs[i].first));
        tabs_->setTabIcon(i, design::themedIcon(QString::fromLatin1(tabs[i].second), 18, iconColor));
    }
    // The sixth tab stays out of the table because its title carries both languages at once and
    // needs no lookup.
    tabs_->setTabText(5, QStringLiteral("المظهر / Appearance"));
    tabs_->setTabIcon(5, design::themedIcon(QStringLiteral("palette"), 18, iconColor));
    design::NuvraDatePickerParams date = f.dateOfBirth->params();
    date.label = nuvra::tr("lblDateOfBirth");
    f.dateOfBirth->setParams(date);
    showGender();
    f.email->setToolTip(nuvra::tr("emailLoginLockedTooltip"));
    if (projection_) {
        f.personCode->setText(nuvra::tr("lblPersonCode") + QStringLiteral(": ") + projection_->person.personCode);
        f.nationalId->setToolTip(projection_->editability.canEditNationalId ? QString() : nuvra::tr("nationalIdLockedTooltip"));
    } else {
        // Without a profile there is no code to show. applyProjection decides on visibility once
        // one arrives, and hides the label if the code is empty.
        f.personCode->hide();
    }
}

void UserProfileSettingsScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Texts follow the language; icons and chips are drawn in the palette's colours.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) {
        // None of the three calls fetches anything: they redraw from the projection, the busy
        // flags and the stored devices, so running operations and unsaved text in the fields are
        // left alone.
        retranslate();
        refreshButtons();
        showDevices();
    }
}

}  // namespace nuvra
