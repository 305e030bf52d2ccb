/*
 * Declares a widget that shows one page of persons and changes what it displays as its service
 * loads, filters or fails. The service carries the rows, filter and paging, while the widget keeps
 * pointers to the controls it has to update. Exactly one state of the content stack applies at a
 * time, and table and cards are two forms of the same loaded list.
 */
#pragma once

#include "modules/person/registry/person_registry_kpis.h"
#include "modules/person/registry/person_registry_table.h"
#include "modules/person/registry/person_registry_ui_service.h"
#include "platform/design_system/design_forward.h"
#include "platform/services/workbench_view_mode.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra {

// The organization's persons, a page at a time: header, KPI tiles that
// double as quick filters, search and view mode, the table or the cards,
// and the pagination bar. It renders in place whenever the service changes.
class PersonRegistryScreen : public QWidget {
    Q_OBJECT
public:
    // empty means a load that matched nobody. error also follows a refused create, so it can
    // replace a list that had loaded well.
    enum class Content { spinner, error, empty, table, cards };

    explicit PersonRegistryScreen(std::shared_ptr<PersonApiClient> client = std::make_shared<PersonApiClient>(),
                                  QWidget* parent = nullptr);

    PersonRegistryUiService& service() const { return *service_; }
    Content content() const;
    // The tile's numeric value is the index, so KpiTile must stay within 0 to 3 to fit the
    // four-element array.
    design::NuvraKpiCard* kpiCard(person_registry::KpiTile tile) const { return kpis_[size_t(tile)]; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraDataTable<PersonDTO>* table() const { return table_; }
    QLabel* paginationLabel() const { return pageText_; }
    design::NuvraIconButton* previousPageButton() const { return previous_; }
    design::NuvraIconButton* nextPageButton() const { return next_; }

    void openPersonDetailsSheet(const PersonDTO& person);
    void openCreatePersonModal();
    // A linked person gets the read-only warning instead of the form.
    void openEditPersonModal(const PersonDTO& person);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildKpis();
    QWidget* buildToolbar();
    QWidget* buildContent();
    QWidget* buildPagination();
    void render();
    void renderRows();
    void showCards(bool shown);
    person_registry::PersonActions rowActions();
    void arrange();
    void updateSearchClear();
    // Both coroutines take their arguments by value: the coroutine frame owns the copies, so they
    // outlive the form that supplied them.
    QCoro::Task<> create(PersonCreateDTO person);
    QCoro::Task<> update(QString personId, PersonUpdateDTO person);

    std::shared_ptr<PersonApiClient> client_;
    // Has no default, unlike the widget pointers, so the constructor must set it before service()
    // dereferences it.
    PersonRegistryUiService* service_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    QScrollArea* scroll_ = nullptr;
    QBoxLayout* headerLayout_ = nullptr;
    QWidget* kpiRow_ = nullptr;
    std::array<design::NuvraKpiCard*, 4> kpis_{};
    QBoxLayout* toolbarLayout_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraViewModeSelector* selector_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QLabel* errorText_ = nullptr;
    design::NuvraDataTable<PersonDTO>* table_ = nullptr;
    QWidget* cards_ = nullptr;
    design::FlowLayout* cardFlow_ = nullptr;
    QLabel* pageText_ = nullptr;
    design::NuvraIconButton* previous_ = nullptr;
    design::NuvraIconButton* next_ = nullptr;
};

}  // namespace nuvra
