// The chart dialog's drawing options in the canvas's SVG chart: each changes
// the picture as a generated report reads it, and without them the picture is
// the one drawn before these options were drawn.
import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { chartSvg } from '../src/chart.js';
import { formatNumber, chartOptions } from '../src/chart_style.js';

const before = JSON.parse(readFileSync(new URL('./support/chart_before_options.json', import.meta.url), 'utf8'));
const fieldMappings = [
  { sourceField: 'month', targetRole: 'category' },
  { sourceField: 'sales', targetRole: 'measure' },
  { sourceField: 'cost', targetRole: 'measure' },
];
const series = [
  { month: 'Jan', sales: 5, cost: 2.5 },
  { month: 'Feb', sales: 10, cost: 4 },
  { month: 'Mar', sales: 7, cost: 6 },
];
const draw = (chartType, options, data = series) => chartSvg({ fieldMappings, bindingSpec: { chartType }, displayConfig: options === undefined ? {} : { chartOptions: options } }, data);
const legendKeys = (svg) => [...svg.matchAll(/<rect class="nv-chart-legend" x="([\d.]+)" y="([\d.]+)"/g)].map((m) => ({ x: Number(m[1]), y: Number(m[2]) }));
const plotLeft = (svg) => Number(/<line x1="([\d.]+)"/.exec(svg)[1]);
const plotRight = (svg) => Number(/<line x1="[\d.]+" y1="[\d.]+" x2="([\d.]+)"/.exec(svg)[1]);
const axisY = (svg) => Number(/<line x1="[\d.]+" y1="([\d.]+)"/.exec(svg)[1]);
const values = (svg) => [...svg.matchAll(/class="nv-chart-value"[^>]*>([^<]*)</g)].map((m) => m[1]);

test('without stored options, and with the defaults stored, every chart type draws what it drew before', () => {
  const defaults = {
    legend: { show: true, position: 'TOP' },
    axes: { labelRotate: 'AUTO' },
    appearance: { smooth: false, barRadius: 0, fontSize: 11 },
    numberFormat: { kind: 'AUTO' },
    subtitle: '  ',
  };
  for (const [name, svg] of Object.entries(before)) {
    const [type, data] = name.split(' ');
    const rows = data === 'series' ? series : null;
    assert.equal(draw(type, undefined, rows), svg, `${name}, nothing stored`);
    assert.equal(draw(type, defaults, rows), svg, `${name}, the defaults stored`);
  }
});

test('the legend stands where its position puts it', () => {
  const top = legendKeys(draw('BAR', {}));
  const cases = [
    ['TOP', (keys, svg) => keys.every((k) => k.y === 10) && keys[1].x > keys[0].x && axisY(svg) === 266],
    ['bottom', (keys, svg) => keys.every((k) => k.y > axisY(svg)) && keys[1].x > keys[0].x],
    ['LEFT', (keys, svg) => keys.every((k) => k.x + 10 < plotLeft(svg)) && keys[1].y > keys[0].y && keys[0].x === keys[1].x],
    ['RIGHT', (keys, svg) => keys.every((k) => k.x > plotRight(svg)) && keys[1].y > keys[0].y && keys[0].x === keys[1].x],
    ['MIDDLE', (keys) => JSON.stringify(keys) === JSON.stringify(top)],
  ];
  for (const [position, holds] of cases) {
    for (const type of ['BAR', 'LINE', 'PIE']) {
      const svg = draw(type, { legend: { position } });
      // A pie names its three slices; the others their two series.
      assert.equal(legendKeys(svg).length, type === 'PIE' ? 3 : 2, `${position} ${type}`);
      if (type === 'BAR') assert.ok(holds(legendKeys(svg), svg), `${position}: ${svg.slice(0, 600)}`);
    }
  }
  assert.ok(!draw('BAR', { legend: { show: false, position: 'LEFT' } }).includes('nv-chart-legend'), 'a hidden legend has no side');
  // A pie moves over to leave the legend its column.
  const pieCentre = (svg) => Number(/<circle cx="([\d.]+)"|<path d="M([\d.]+)/.exec(svg).slice(1).find(Boolean));
  assert.ok(pieCentre(draw('PIE', { legend: { position: 'LEFT' } })) > pieCentre(draw('PIE', {})));
  assert.ok(pieCentre(draw('PIE', { legend: { position: 'RIGHT' } })) < pieCentre(draw('PIE', {})));
});

test('the category labels turn as the label rotation asks', () => {
  const long = series.map((p) => ({ ...p, month: `${p.month}uary of the long year 2026` }));
  const turns = (svg) => [...svg.matchAll(/<text [^>]*transform="rotate\((-?\d+) [^"]*"[^>]*>([^<]*)</g)].map((m) => [m[1], m[2]]);
  const cases = [
    ['HORIZONTAL', series, []],
    ['HORIZONTAL', long, []],
    ['SLANTED', series, [['-45', 'Jan'], ['-45', 'Feb'], ['-45', 'Mar']]],
    ['VERTICAL', series, [['-90', 'Jan'], ['-90', 'Feb'], ['-90', 'Mar']]],
    ['AUTO', series, []],
    ['AUTO', long, long.map((p) => ['-45', p.month])],
    [undefined, long, long.map((p) => ['-45', p.month])],
  ];
  for (const [labelRotate, data, expected] of cases) {
    for (const type of ['BAR', 'LINE']) {
      const svg = draw(type, { axes: { labelRotate } }, data);
      assert.deepEqual(turns(svg), expected, `${labelRotate} ${type} ${data[0].month}`);
      if (expected.length) assert.ok(axisY(svg) < 266, 'turned labels get room under the axis');
    }
  }
  // A horizontal bar chart's labels stand beside its bars, never turned.
  assert.deepEqual(turns(draw('BAR_HORIZONTAL', { axes: { labelRotate: 'VERTICAL' } })), []);
});

test('a smoothed line is curves that pass through every point without overshooting them', () => {
  const ups = [
    { month: 'a', sales: 1, cost: 0 },
    { month: 'b', sales: 9, cost: 0 },
    { month: 'c', sales: 2, cost: 0 },
    { month: 'd', sales: 8, cost: 0 },
  ];
  for (const [type, smooth, curved] of [
    ['LINE', true, true],
    ['AREA', true, true],
    ['LINE', false, false],
    ['LINE', 'yes', false],
    ['BAR', true, false],
  ]) {
    const svg = draw(type, { appearance: { smooth } }, ups);
    const paths = [...svg.matchAll(/<path class="nv-chart-line" d="([^"]*)"/g)].map((m) => m[1]);
    assert.equal(paths.length, curved ? 2 : 0, `${type} ${smooth}`);
    assert.equal(svg.includes('<polyline'), !curved && type !== 'BAR', `${type} ${smooth}: straight lines stay polylines`);
    if (!curved) continue;
    if (type === 'AREA') assert.ok(/<path d="M[^"]*C[^"]*Z" fill="#3366cc" fill-opacity="0.3"/.test(svg), 'the area fills under the curve');
    const commands = paths[0].match(/[MC][^MC]*/g);
    assert.deepEqual(commands.map((c) => c[0]), ['M', 'C', 'C', 'C']);
    const numbers = commands.map((c) => c.slice(1).trim().split(/[ ,]+/).map(Number));
    for (let i = 1; i < numbers.length; i += 1) {
      const fromY = numbers[i - 1].at(-1);
      const [, c1y, , c2y, , toY] = numbers[i];
      const low = Math.min(fromY, toY);
      const high = Math.max(fromY, toY);
      for (const y of [c1y, c2y]) assert.ok(y >= low - 1e-9 && y <= high + 1e-9, `segment ${i}: control ${y} within ${low}..${high}`);
    }
    // The curve ends at each point the straight line joins.
    const straight = draw(type, {}, ups).match(/<polyline points="([^"]*)"/)[1].split(' ');
    assert.deepEqual(numbers.map((n) => `${n.at(-2).toFixed(1)},${n.at(-1).toFixed(1)}`), straight);
  }
});

test('rounded bars are arcs at the value end; a stack rounds only its outer end', () => {
  const arcs = (svg) => [...svg.matchAll(/<path class="nv-chart-bar" d="([^"]*)"/g)].map((m) => m[1]);
  const cases = [
    ['BAR', 6, 6, 6, /^M[\d.]+,266\.0 V[\d.]+ A6\.0,6\.0 0 0 1 [\d.,]+ H[\d.]+ A6\.0,6\.0 0 0 1 [\d.]+,[\d.]+ V266\.0 Z$/],
    ['BAR', 40, 6, 16, /A16\.0,16\.0/],
    ['BAR', 0, 0, 0, null],
    ['BAR', -3, 0, 0, null],
    ['BAR', '8', 0, 0, null],
    ['BAR_HORIZONTAL', 5, 6, 5, /^M44\.0,[\d.]+ H[\d.]+ A5\.0,5\.0 0 0 1 [\d.,]+ V[\d.]+ A5\.0,5\.0 0 0 1 [\d.,]+ H44\.0 Z$/],
    ['BAR_STACKED', 4, 3, 4, /A4\.0,4\.0/],
  ];
  for (const [type, barRadius, count, radius, shape] of cases) {
    const svg = draw(type, { appearance: { barRadius } });
    const rounded = arcs(svg);
    assert.equal(rounded.length, count, `${type} ${barRadius}`);
    if (shape) rounded.forEach((d) => assert.match(d, shape, `${type} ${barRadius}`));
    if (radius) assert.ok(rounded.every((d) => d.includes(`A${radius.toFixed(1)},`)));
  }
  // Stacked, the cost part sits on top of sales: only it is rounded, and where cost is 0 sales is the outer part.
  const stack = draw('BAR_STACKED', { appearance: { barRadius: 4 } }, [{ month: 'Jan', sales: 5, cost: 2 }, { month: 'Feb', sales: 5, cost: 0 }]);
  assert.deepEqual([...stack.matchAll(/<path class="nv-chart-bar" d="[^"]*" fill="([^"]*)"/g)].map((m) => m[1]), ['#dc7633', '#3366cc']);
});

test('the font size sizes the chart texts; out of range it stays 11', () => {
  for (const [fontSize, size] of [[9, 9], [14, 14], [18, 18], [8, 11], [19, 11], [12.5, 11], ['14', 11], [undefined, 11]]) {
    const svg = draw('BAR', { appearance: { fontSize } });
    assert.match(svg, new RegExp(`^<svg [^>]* font-size="${size}">`), String(fontSize));
  }
  const wide = legendKeys(draw('BAR', { appearance: { fontSize: 18 } }));
  assert.ok(wide[1].x - wide[0].x > 120, 'a larger font spreads the legend');
});

test('the number format writes the value labels, the value axis and the pie labels', () => {
  const format = (numberFormat) => ({ labels: { show: true }, numberFormat });
  const cases = [
    [undefined, ['5', '2.5', '10', '4', '7', '6'], '10'],
    [{ kind: 'INTEGER' }, ['5', '3', '10', '4', '7', '6'], '10'],
    [{ kind: 'DECIMAL' }, ['5.00', '2.50', '10.00', '4.00', '7.00', '6.00'], '10.00'],
    [{ kind: 'DECIMAL', options: { decimalPlaces: 1 } }, ['5.0', '2.5', '10.0', '4.0', '7.0', '6.0'], '10.0'],
    [{ kind: 'decimal', decimalPlaces: 3 }, ['5.000', '2.500', '10.000', '4.000', '7.000', '6.000'], '10.000'],
    [{ kind: 'PERCENT' }, ['5%', '3%', '10%', '4%', '7%', '6%'], '10%'],
    [{ kind: 'PERCENT', options: { isFractional: true } }, ['500%', '250%', '1000%', '400%', '700%', '600%'], '1000%'],
    [{ kind: 'CURRENCY' }, ['5 IQD', '3 IQD', '10 IQD', '4 IQD', '7 IQD', '6 IQD'], '10 IQD'],
    [{ kind: 'CURRENCY', options: { currencyCode: 'usd' } }, ['5.00 USD', '2.50 USD', '10.00 USD', '4.00 USD', '7.00 USD', '6.00 USD'], '10.00 USD'],
    [{ kind: 'CURRENCY', options: { currencyCode: 'EUR', decimalPlaces: 0 } }, ['5 EUR', '3 EUR', '10 EUR', '4 EUR', '7 EUR', '6 EUR'], '10 EUR'],
    [{ kind: 'ROMAN' }, ['5', '2.5', '10', '4', '7', '6'], '10'],
  ];
  for (const [numberFormat, labels, axisTop] of cases) {
    const svg = draw('BAR', format(numberFormat));
    assert.deepEqual(values(svg), labels, JSON.stringify(numberFormat));
    assert.ok(svg.includes(`text-anchor="end">${axisTop}</text>`), `${JSON.stringify(numberFormat)}: the axis`);
  }
  assert.ok(draw('PIE', format({ kind: 'CURRENCY', options: { currencyCode: 'USD' } })).includes('>Feb: 10.00 USD<'));
  // A long written value moves the value axis in from the edge, beside its title too.
  const money = format({ kind: 'CURRENCY', options: { currencyCode: 'USD' } });
  assert.equal(plotLeft(draw('BAR', format())), 44);
  assert.ok(plotLeft(draw('BAR', money)) > 44 + 20);
  assert.ok(plotLeft(draw('BAR', { ...money, axes: { yTitle: 'Sales' } })) > plotLeft(draw('BAR', money)));
  assert.deepEqual(values(draw('LINE', format({ kind: 'PERCENT', options: { decimalPlaces: 1 } }))), ['5.0%', '10.0%', '7.0%', '2.5%', '4.0%', '6.0%']);
  // Halves round away from zero, as the report rounds them.
  const integer = chartOptions({ chartOptions: { numberFormat: { kind: 'INTEGER' } } }).numberFormat;
  assert.deepEqual([2.5, -2.5, -0.4, 1.49].map((v) => formatNumber(v, integer)), ['3', '-3', '0', '1']);
});

test('the subtitle is written above the chart, escaped, and moves the chart down', () => {
  for (const type of ['BAR', 'LINE', 'PIE']) {
    const plain = draw(type, {});
    const svg = draw(type, { subtitle: ' By month <2026> ', appearance: { fontSize: 14 } });
    assert.match(svg, /<text class="nv-chart-subtitle" x="280" y="18" text-anchor="middle">By month &lt;2026&gt;<\/text>/, type);
    const below = legendKeys(svg)[0].y;
    assert.ok(below > legendKeys(plain)[0].y && below > 18, `${type}: the legend under the subtitle`);
  }
  assert.ok(!draw('BAR', { subtitle: 42 }).includes('nv-chart-subtitle'));
});

const legendEntries = (svg) =>
  [...svg.matchAll(/<rect class="nv-chart-legend" x="[\d.]+" y="[\d.]+" width="10" height="10" fill="([^"]+)"\/><text [^>]*>([^<]*)</g)].map((m) => ({ colour: m[1], name: m[2] }));
const sliceColours = (svg) => [...svg.matchAll(/<(?:path d="M[^"]*"|circle cx="[^"]*" cy="[^"]*" r="[^"]*") fill="([^"]+)"/g)].map((m) => m[1]).filter((c) => c !== '#ffffff');

test('a pie and a donut name each slice in their legend, in the slice\'s colour', () => {
  const demo = [
    { material: 'AGGREGATE', count: 8 },
    { material: 'CONCRETE_CUBE', count: 6 },
    { material: 'SOIL', count: 5 },
    { material: 'STEEL_BAR', count: 4 },
    { material: 'ASPHALT', count: 3 },
    { material: 'WATER', count: 8 },
  ];
  const mappings = [
    { sourceField: 'material', targetRole: 'category' },
    { sourceField: 'count', targetRole: 'measure' },
  ];
  const palette = ['#1565c0', '#2e7d32', '#ef6c00', '#6a1b9a', '#c62828', '#00838f'];
  for (const type of ['PIE', 'DONUT']) {
    for (const position of ['TOP', 'BOTTOM', 'LEFT', 'RIGHT']) {
      const svg = chartSvg({ fieldMappings: mappings, bindingSpec: { chartType: type }, displayConfig: { chartOptions: { legend: { position }, appearance: { palette } } } }, demo);
      const entries = legendEntries(svg);
      assert.deepEqual(entries.map((e) => e.name), demo.map((d) => d.material), `${type} ${position}`);
      assert.deepEqual(entries.map((e) => e.colour), sliceColours(svg), `${type} ${position}: a swatch per slice, in its colour`);
      // Every swatch stands inside the picture.
      for (const key of legendKeys(svg)) assert.ok(key.x >= 0 && key.x + 10 <= 560 && key.y >= 0 && key.y + 10 <= 300, `${type} ${position} ${JSON.stringify(key)}`);
    }
  }
  // The series keep naming the legend of the other types.
  assert.deepEqual(legendEntries(draw('BAR', {})).map((e) => e.name), ['sales', 'cost']);
});

test('bars lying down carry value labels at their ends, whole category labels and a value scale along them', () => {
  const demo = [
    { material: 'AGGREGATE', count: 8 },
    { material: 'CONCRETE_CUBE', count: 6 },
    { material: 'WATER', count: 3 },
  ];
  const mappings = [
    { sourceField: 'material', targetRole: 'category' },
    { sourceField: 'count', targetRole: 'measure' },
  ];
  const svg = chartSvg({ fieldMappings: mappings, bindingSpec: { chartType: 'BAR_HORIZONTAL' }, displayConfig: { chartOptions: { labels: { show: true }, axes: { showGrid: true } } } }, demo);
  assert.deepEqual(values(svg), ['8', '6', '3']);
  const bars = [...svg.matchAll(/<rect x="([\d.]+)" y="([\d.]+)" width="([\d.]+)" height="([\d.]+)" fill="#/g)].map((m) => m.slice(1).map(Number));
  const labels = [...svg.matchAll(/<text class="nv-chart-value" x="([\d.]+)" y="([\d.]+)"/g)].map((m) => [Number(m[1]), Number(m[2])]);
  assert.equal(bars.length, 3);
  bars.forEach(([x, y, w, h], i) => {
    assert.ok(labels[i][0] >= x + w, `label ${i} after the end of its bar`);
    assert.ok(labels[i][1] > y && labels[i][1] <= y + h + 4, `label ${i} beside its bar`);
  });
  // Each category label ends left of the plot and starts inside the picture.
  const left = plotLeft(svg);
  for (const name of ['AGGREGATE', 'CONCRETE_CUBE', 'WATER']) {
    const x = Number(new RegExp(`<text x="([\\d.]+)" y="[\\d.]+" text-anchor="end">${name}<`).exec(svg)?.[1]);
    assert.ok(x <= left && x - name.length * 11 * 0.6 >= 0, `${name} whole at ${x}`);
  }
  // The scale is written under the plot, and the grid stands upright.
  const axis = axisY(svg);
  assert.ok(new RegExp(`<text x="[\\d.]+" y="${axis + 16}" text-anchor="end">8<`).test(svg), 'the largest value under the plot\'s end');
  const grid = [...svg.matchAll(/class="nv-chart-grid" x1="([\d.]+)" y1="[\d.]+" x2="([\d.]+)"/g)];
  assert.equal(grid.length, 3);
  for (const line of grid) assert.equal(line[1], line[2], 'an upright grid line');
});

test('the design view names its sample categories by the field\'s label', () => {
  const sample = chartSvg({ fieldMappings, bindingSpec: { chartType: 'BAR' }, displayConfig: { chartOptions: { categorySample: { label: 'Month of sale', kind: 'text' } } } });
  for (let i = 1; i <= 5; i += 1) assert.ok(sample.includes(`>Month of sale ${i}<`), `sample ${i}`);
  assert.ok(!sample.includes('>month 1<'));
  // Without a label the field's key stands in, as before.
  assert.ok(draw('BAR', {}, null).includes('>month 1<'));
});
