// The org chart over 5,000 units of a seeded random tree: building the
// graph and laying it out, set against adding the same number of rectangle
// and path items to a bare QGraphicsScene in the same run (counter ratio);
// and drawing 5,000 unit cards with their palettes and quick actions, set
// against as many bare rectangle-and-text items (counter card_ratio).

#include "bench/run_benchmarks.h"
#include "modules/facilities/org_chart/org_card_rules.h"
#include "modules/facilities/org_chart/org_chart_graph.h"
#include "modules/facilities/org_chart/org_chart_node_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/tree_layout/tidy_tree_layout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <random>

namespace {

using namespace nuvra;

constexpr int kUnits = 5000;

// The fixed seed gives the same tree on every call, so both benchmarks and all their iterations
// work on equal input.
std::vector<FacilityOrgNodeDTO> randomUnits() {
    std::mt19937 random(20261219);
    std::vector<FacilityOrgNodeDTO> units(kUnits);
    for (int i = 0; i < kUnits; ++i) {
        units[i].id = QStringLiteral("unit-%1").arg(i);
        units[i].code = QStringLiteral("U-%1").arg(i);
        units[i].name = units[i].code;
        // A parent is drawn from the 40 units before its child, so unit 100 hangs under one of 60
        // to 99 and unit 3 under one of 0 to 2. Unit 0 alone has no parent, which leaves a single
        // root and no cycles.
        if (i > 0)
            units[i].parentId =
                QStringLiteral("unit-%1").arg(std::uniform_int_distribution<int>(std::max(0, i - 40), i - 1)(random));
    }
    return units;
}

// Times only the adding of items, one rectangle and one curve per box, with no drawing. The clock
// is read before the scene goes out of scope, so destroying the items is not counted.
double bareSceneMs(int boxes) {
    QElapsedTimer timer;
    timer.start();
    QGraphicsScene scene;
    for (int i = 0; i < boxes; ++i) {
        scene.addRect(QRectF(i * 3.0, (i % 50) * 90.0, 160, 48));
        QPainterPath path(QPointF(i * 3.0, 0));
        path.cubicTo(QPointF(i * 3.0, 30), QPointF(i * 3.0 + 10, 30), QPointF(i * 3.0 + 10, 60));
        scene.addPath(path);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Draws the whole scene once into an image, so every item paints.
void drawAll(QGraphicsScene& scene) {
    QImage image(2000, 2000, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The source rectangle takes in all items and is scaled down to fit the image. 5,000 cards
    // fill 70 columns and 72 rows, about 14,000 by 13,000 units, and are drawn at roughly a
    // seventh of their size.
    scene.render(&painter, image.rect(), scene.itemsBoundingRect());
}

// Row by row, 70 to a row: i = 75 lands in column 5 of row 1, at (1000, 180). The steps exceed the
// 190 by 140 of a bare card, so those do not overlap.
QPointF gridPlace(int i) { return QPointF((i % 70) * 200.0, (i / 70) * 180.0); }

// The split of cardsMs: making the cards (into the scene) and drawing them.
double cardsBuildMs = 0, cardsDrawMs = 0;

double cardsMs(const std::vector<FacilityOrgNodeDTO>& units) {
    const char* types[] = {"DEPARTMENT", "DIVISION", "SECTION", "UNIT", "TEAM", "OFFICE"};
    const design::ControlTheme theme = design::ControlTheme::builtInLight();
    const QFont font = QApplication::font();
    QElapsedTimer timer;
    timer.start();
    QGraphicsScene scene;
    for (int i = 0; i < int(units.size()); ++i) {
        // A copy, because type, depth and child count are set for variety here while the caller's
        // list is also used for the bare cards.
        FacilityOrgNodeDTO unit = units[i];
        unit.nodeType = QLatin1String(types[i % 6]);
        unit.depth = i % 4;
        unit.childrenCount = i % 3;
        const auto run = [] {};
        auto* card =
            new OrgChartNodeCard(unit, orgCardPalette(unit, i == 0, theme), i % 97 == 0, false, font, {run, run, run, run, run});
        card->setPos(gridPlace(i));
        // The scene takes ownership of the card and deletes it when it goes out of scope.
        scene.addItem(card);
    }
    // Must be read before drawAll, as the drawing time is worked out as the total less this value.
    cardsBuildMs = double(timer.nsecsElapsed()) / 1e6;
    drawAll(scene);
    const double total = double(timer.nsecsElapsed()) / 1e6;
    cardsDrawMs = total - cardsBuildMs;
    return total;
}

// The yardstick for cardsMs: the same grid and the same drawing, but one rectangle and one plain
// text per unit. Making and drawing are timed together, like the total that cardsMs returns.
double bareCardsMs(const std::vector<FacilityOrgNodeDTO>& units) {
    QElapsedTimer timer;
    timer.start();
    QGraphicsScene scene;
    for (int i = 0; i < int(units.size()); ++i) {
        scene.addRect(QRectF(gridPlace(i), QSizeF(190, 140)), QPen(Qt::gray), QBrush(QColor(0x15, 0x65, 0xC0)));
        QGraphicsSimpleTextItem* text = scene.addSimpleText(units[i].name);
        text->setPos(gridPlace(i) + QPointF(10, 10));
    }
    drawAll(scene);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_OrgChartCards(benchmark::State& state) {
    const std::vector<FacilityOrgNodeDTO> units = randomUnits();
    double cards = 0, bare = 0;
    for (auto _ : state) {
        // Assigned, not summed: the counters show the last of the three iterations, and so do the
        // build and draw times that cardsMs leaves in the file's variables.
        cards = cardsMs(units);
        bare = bareCardsMs(units);
    }
    state.counters["cards_ms"] = cards;
    state.counters["cards_build_ms"] = cardsBuildMs;
    state.counters["cards_draw_ms"] = cardsDrawMs;
    state.counters["bare_ms"] = bare;
    state.counters["card_ratio"] = bare > 0 ? cards / bare : 0;
}
BENCHMARK(BM_OrgChartCards)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_OrgChart(benchmark::State& state) {
    const std::vector<FacilityOrgNodeDTO> units = randomUnits();
    double graphMs = 0, layoutMs = 0, sceneMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const OrgChartGraph graph = buildOrgChartGraph(units, QStringLiteral("f1"), QStringLiteral("Facility"));
        graphMs = double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        const std::vector<int> parents = graph.parentIndexes();
        std::vector<TidyTreeNode> nodes(parents.size());
        // Widths run from 120 to 180 in steps of 10 (i = 9 gives 140), so the layout cannot rely
        // on equal boxes. Node i keeps the parent index at position i.
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i] = {QSizeF(120 + double(i % 7) * 10, 48), parents[i]};
        const std::vector<QRectF> boxes = layoutTidyTree(nodes, TidyTreeSettings{28, 36, 60});
        benchmark::DoNotOptimize(boxes.data());
        layoutMs = double(timer.nsecsElapsed()) / 1e6;

        // The box count comes from the graph and not from kUnits, so the bare scene gets a
        // rectangle and a path for each node the graph really has.
        sceneMs = bareSceneMs(int(graph.nodeKeys.size()));
    }
    state.counters["graph_ms"] = graphMs;
    state.counters["layout_ms"] = layoutMs;
    state.counters["scene_ms"] = sceneMs;
    state.counters["ratio"] = sceneMs > 0 ? (graphMs + layoutMs) / sceneMs : 0;
}
BENCHMARK(BM_OrgChart)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
