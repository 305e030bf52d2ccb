#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/text_controller.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextItem>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::design {
namespace {

QString intText(const int& v) { return QString::number(v); }

TEST(TextField, ControllerWinsOverInitialValue) {
    auto controller = std::make_shared<NuvraTextController>("from controller");
    NuvraTextField field({.label = "Name", .initialValue = QString("initial"), .controller = controller});
    EXPECT_EQ(field.text(), QStringLiteral("from controller"));
    NuvraTextField own({.label = "Name", .initialValue = QString("initial")});
    EXPECT_EQ(own.text(), QStringLiteral("initial"));
}

TEST(TextField, EditsReachTheCallbackAndTheController) {
    auto controller = std::make_shared<NuvraTextController>();
    QStringList changes;
    NuvraTextField field({.label = "Code", .controller = controller, .onChanged = [&](const QString& t) { changes << t; }});
    QTest::keyClicks(field.lineEdit(), "ab");
    EXPECT_EQ(changes, QStringList({"a", "ab"}));
    EXPECT_EQ(controller->text(), QStringLiteral("ab"));
    // Set from state: the field follows without reporting an edit.
    controller->setText("xyz");
    EXPECT_EQ(field.text(), QStringLiteral("xyz"));
    EXPECT_EQ(changes.size(), 2);
}

TEST(TextField, SuffixReactsOnlyWithACallback) {
    int taps = 0;
    NuvraTextField plain({.label = "A", .suffixIcon = "search"});
    ASSERT_NE(plain.suffixAction(), nullptr);
    plain.suffixAction()->trigger();
    NuvraTextField tappable({.label = "B", .suffixIcon = "clear", .onSuffixTap = [&] { ++taps; }});
    tappable.suffixAction()->trigger();
    EXPECT_EQ(taps, 1);
}

TEST(TextField, ValidatorErrorAndMultiLine) {
    NuvraTextField field({.label = "Email", .validator = [](const QString& t) -> std::optional<QString> {
                              if (t.contains('@')) return std::nullopt;
                              return QString("Invalid e-mail");
                          }});
    EXPECT_FALSE(field.validate());
    EXPECT_FALSE(field.errorLabel()->isHidden());
    EXPECT_EQ(field.errorLabel()->text(), QStringLiteral("Invalid e-mail"));
    QTest::keyClicks(field.lineEdit(), "a@b");
    EXPECT_TRUE(field.validate());
    EXPECT_TRUE(field.errorLabel()->isHidden());
    NuvraTextField notes({.label = "Notes", .initialValue = QString("line"), .maxLines = 4});
    ASSERT_NE(notes.textEdit(), nullptr);
    EXPECT_EQ(notes.lineEdit(), nullptr);
    EXPECT_EQ(notes.text(), QStringLiteral("line"));
    NuvraTextField password({.label = "Password", .obscureText = true});
    EXPECT_EQ(password.lineEdit()->echoMode(), QLineEdit::Password);
    EXPECT_GE(password.lineEdit()->minimumHeight(), 48);
}

TEST(Dropdown, OutsideValueIsShownFirst) {
    const std::vector<NuvraDropdownOption<int>> options{{1, "One"}, {2, "Two"}, {3, "Three"}};
    const auto shown = dropdownShownOptions(options, std::optional<int>(7), intText);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].value, 7);
    EXPECT_EQ(shown[0].label, QStringLiteral("7"));
    EXPECT_EQ(dropdownShownOptions(options, std::optional<int>(2), intText).size(), 3u);
    EXPECT_EQ(dropdownShownOptions(options, std::optional<int>(), intText).size(), 3u);

    NuvraDropdown<int> dropdown({.value = 7, .options = options, .onChanged = [](const int&) {}}, intText);
    EXPECT_EQ(dropdown.comboBox()->count(), 4);
    EXPECT_EQ(dropdown.comboBox()->currentText(), QStringLiteral("7"));
    EXPECT_EQ(dropdown.comboBox()->itemText(1), QStringLiteral("One"));
}

TEST(Dropdown, CaptionLineAndChoice) {
    const std::vector<NuvraDropdownOption<QString>> options{{"a", "Alpha"}, {"b", "Beta"}};
    QString chosen;
    auto text = [](const QString& v) { return v; };
    NuvraDropdown<QString> noLabel({.label = QString(""), .options = options, .onChanged = [&](const QString& v) { chosen = v; }},
                                   text);
    EXPECT_TRUE(noLabel.captionLabel()->isHidden());
    emit noLabel.comboBox()->activated(1);
    EXPECT_EQ(chosen, QStringLiteral("b"));
    NuvraDropdown<QString> disabled({.label = QString("Kind"), .options = options}, text);
    EXPECT_FALSE(disabled.comboBox()->isEnabled());
    EXPECT_FALSE(disabled.captionLabel()->isHidden());
}

// Read by the handler below after it has replaced the dropdown's params: not
// through its own captures, which may be gone by then.
std::weak_ptr<int> handlerState;
bool handlerStateAlive = false;

TEST(Dropdown, AHandlerThatSetsNewParamsKeepsRunningOnItsOwnCopy) {
    const std::vector<NuvraDropdownOption<int>> options{{1, "One"}, {2, "Two"}};
    auto state = std::make_shared<int>(0);
    handlerState = state;
    NuvraDropdown<int>* dropdown = nullptr;
    NuvraDropdown<int> shown({.options = options,
                              .onChanged =
                                  [state, &dropdown, options](const int& value) {
                                      *state = value;
                                      // The owner redraws from inside the handler, as pages do.
                                      dropdown->setParams({.value = value, .options = options, .onChanged = [](const int&) {}});
                                      handlerStateAlive = !handlerState.expired();
                                  }},
                             intText);
    dropdown = &shown;
    state.reset();
    emit shown.comboBox()->activated(1);
    EXPECT_TRUE(handlerStateAlive) << "the running handler's captures stay alive until it returns";
    EXPECT_TRUE(handlerState.expired()) << "and go with it afterwards";
    EXPECT_EQ(shown.comboBox()->currentText(), QStringLiteral("Two"));
}

// A paint device that keeps the texts drawn on it, to read what a widget paints.
class TextRecordingEngine : public QPaintEngine {
public:
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // The defaults of the two call each other: shapes are of no interest here.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
};

class TextRecordingDevice : public QPaintDevice {
public:
    explicit TextRecordingDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 96;
        }
    }

private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

QStringList paintedTexts(QWidget& widget) {
    TextRecordingDevice device(widget.size());
    widget.render(&device);
    return device.texts();
}

TEST(Dropdown, ShowsTheUsersChoiceWithoutTheScreenSettingItAgain) {
    const std::vector<NuvraDropdownOption<int>> options{{1, "Incoming mail"}, {2, "Outgoing letters"}, {3, "Circulars"}};
    enum class Way { mouse, keyboard };
    for (const auto style : {NuvraDropdownStyle::standard, NuvraDropdownStyle::filter}) {
        for (const Way way : {Way::mouse, Way::keyboard}) {
            std::optional<int> chosen;
            NuvraDropdown<int> dropdown({.label = QString("Scheme"),
                                         .value = 1,
                                         .options = options,
                                         .onChanged = [&](const int& value) { chosen = value; },
                                         .style = style,
                                         .maxWidth = 400},
                                        intText);
            dropdown.resize(400, dropdown.sizeHint().height());
            dropdown.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dropdown));
            ASSERT_TRUE(dropdown.shownText().contains("Incoming mail"));
            QComboBox* combo = dropdown.comboBox();
            if (way == Way::mouse) {
                combo->showPopup();
                QAbstractItemView* list = combo->view();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
                // The popup ignores a release that comes sooner than a double click could.
                QTest::qWait(QApplication::doubleClickInterval() + 100);
                const QPoint at = list->visualRect(list->model()->index(1, 0)).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            } else {
                combo->setFocus();
                QTest::keyClick(combo, Qt::Key_Down);
            }
            ASSERT_EQ(chosen, std::optional<int>(2));
            EXPECT_TRUE(dropdown.shownText().contains("Outgoing letters")) << dropdown.shownText().toStdString();
            const QStringList painted = paintedTexts(dropdown);
            EXPECT_TRUE(painted.filter("Outgoing letters").size() == 1) << painted.join('|').toStdString();
            EXPECT_TRUE(painted.filter("Incoming mail").isEmpty()) << painted.join('|').toStdString();
        }
    }
}

TEST(Dropdown, FilterTexts) {
    struct Case {
        std::optional<QString> label, hint;
        QString caption;
    };
    const Case cases[] = {
        {QString("Status"), QString("Any"), "Status: Any"},
        {QString("Status"), std::nullopt, "Status"},
        {QString(""), QString("Any"), "Any"},
        {std::nullopt, QString("Any"), "Any"},
        {std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(filterCaption(c.label, c.hint), c.caption);
    EXPECT_EQ(filterSelectionText(QString("Status"), "Open"), QStringLiteral("Status: Open"));
    EXPECT_EQ(filterSelectionText(std::nullopt, "Open"), QStringLiteral("Open"));

    const std::vector<NuvraDropdownOption<int>> options{{1, "Open"}, {2, "A very long option label indeed"}};
    for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        NuvraDropdown<int> filter({.label = QString("Status"),
                                   .options = options,
                                   .onChanged = [](const int&) {},
                                   .hint = QString("Any"),
                                   .style = NuvraDropdownStyle::filter},
                                  intText);
        filter.setLayoutDirection(direction);
        EXPECT_EQ(filter.shownText(), QStringLiteral("Status: Any"));
        EXPECT_EQ(filter.height(), 48);
        EXPECT_GE(filter.width(), 110);
        EXPECT_LE(filter.width(), 180);
        EXPECT_EQ(filter.minimumWidth(), 110);
        EXPECT_EQ(filter.maximumWidth(), 180);
        auto params = NuvraDropdown<int>::Params{.label = QString("Status"),
                                                 .value = 2,
                                                 .options = options,
                                                 .onChanged = [](const int&) {},
                                                 .hint = QString("Any"),
                                                 .style = NuvraDropdownStyle::filter,
                                                 .minWidth = 90,
                                                 .maxWidth = 300};
        filter.setParams(params);
        EXPECT_EQ(filter.shownText(), QStringLiteral("Status: A very long option label indeed"));
        // Never narrower than its shown text, within the bounds.
        const int text = QFontMetrics(filter.comboBox()->font()).horizontalAdvance(filter.shownText());
        EXPECT_GT(filter.minimumWidth(), text);
        EXPECT_GT(filter.minimumWidth(), 90);
        EXPECT_EQ(filter.width(), filter.minimumWidth());
        EXPECT_EQ(filter.maximumWidth(), 300);
    }
}

TEST(SearchBox, TrailingButtonsAndTokens) {
    NuvraSearchBox bare({.hint = QString("Search")});
    EXPECT_TRUE(bare.clearButton()->isHidden());
    EXPECT_TRUE(bare.scanButton()->isHidden());
    EXPECT_EQ(bare.height(), 48);
    int clears = 0, scans = 0;
    NuvraSearchBox full({.onClear = [&] { ++clears; }, .onScan = [&] { ++scans; }, .scanTooltip = QString("Scan")});
    EXPECT_FALSE(full.clearButton()->isHidden());  // also while the text is empty
    EXPECT_EQ(full.scanButton()->toolTip(), QStringLiteral("Scan"));
    full.clearButton()->click();
    full.scanButton()->click();
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(scans, 1);

    ControlTheme t = ControlTheme::builtInLight();
    EXPECT_EQ(searchBoxLook(t).fill, t.searchBoxBackground);
    EXPECT_EQ(searchBoxLook(t).border, t.inputBorder);
    t.componentTokens = Json{{"searchBox", {{"background", "#101010"}, {"border", "nope"}, {"radius", "20"}}}};
    EXPECT_EQ(searchBoxLook(t).fill, QColor("#101010"));
    EXPECT_EQ(searchBoxLook(t).border, t.inputBorder);
    EXPECT_EQ(searchBoxLook(t).radius, 20);
}

TEST(SearchBox, EditsCallOnChangedOnly) {
    QStringList changes;
    int clears = 0;
    NuvraSearchBox box({.onChanged = [&](const QString& t) { changes << t; }, .onClear = [&] { ++clears; }});
    QTest::keyClicks(box.lineEdit(), "q");
    EXPECT_EQ(changes, QStringList({"q"}));
    box.clearButton()->click();
    EXPECT_EQ(box.lineEdit()->text(), QStringLiteral("q"));  // the owner empties it
    EXPECT_EQ(clears, 1);
}

}  // namespace
}  // namespace nuvra::design
