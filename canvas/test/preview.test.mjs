import { test } from 'node:test';
import assert from 'node:assert/strict';
import { binding, canvas, document } from './support/harness.mjs';
import { objectDisplay, previewValueOf } from '../src/report_display.js';
import { PREVIEW_FAILURE_KEYS, previewFailureText, reportTextsFor } from '../src/report_texts.js';
import { chartData, chartSvg } from '../src/chart.js';

const LOCALES = ['ar', 'en', 'ku', 'tr'];
// The keys the preview sends with a failed object.
const FAILURE_KEYS = [
  'document_preview_failed',
  'document_preview_permission_denied',
  'document_preview_timeout',
  'document_preview_scope_denied',
  'document_preview_chart_measure_not_numeric',
  'document_preview_chart_single_measure_required',
  'document_preview_invalid_mapping',
  'document_preview_missing_query',
  'document_preview_schema_not_found',
  'document_preview_payload_mismatch',
  'document_preview_missing_parameter',
  'document_preview_invalid_parameter',
  'document_preview_invalid_presentation',
];

const svgOf = (src) => decodeURIComponent(src.replace(/^data:image\/svg\+xml;charset=utf-8,/, ''));

function withMappings(b, fieldMappings) {
  return { ...b, fieldMappings };
}

test('preview values take their shape from the object kind', () => {
  const table = withMappings(binding('t', 'TABLE'), [
    { sourceField: 'name', targetRole: 'column' },
    { sourceField: 'amount', targetRole: 'column' },
    { sourceField: 'name', targetRole: 'column' },
  ]);
  const chart = withMappings(binding('c', 'CHART'), [
    { sourceField: 'month', targetRole: 'category' },
    { sourceField: 'sales', targetRole: 'measure' },
  ]);
  const texts = reportTextsFor('en');
  const cases = [
    ['scalar display text', binding('s'), '1,234 IQD', { type: 'text', text: '1,234 IQD' }],
    ['scalar raw number', binding('s'), 42, { type: 'text', text: '42' }],
    ['scalar without value', binding('s'), null, { type: 'text', text: texts.noValue }],
    ['card', binding('k', 'SCALAR', { presentation: 'CARD' }), 7, { type: 'card', text: '7' }],
    [
      'table rows in mapping order, display values first, other keys dropped',
      table,
      [
        { name: 'A', amount: 1000, extra: 'x', displayValues: { amount: '1,000' } },
        { amount: 2, name: 'B' },
      ],
      { type: 'table', columns: ['name', 'amount'], rows: [['A', '1,000'], ['B', '2']] },
    ],
    ['table without rows', table, [], { type: 'table', columns: ['name', 'amount'], rows: [] }],
  ];
  for (const [name, b, value, expected] of cases) {
    const shown = objectDisplay({ objectId: b.id, kind: b.kind, label: 'L' }, b, 'en', { has: true, value });
    for (const [key, want] of Object.entries(expected)) assert.deepEqual(shown[key], want, `${name}: ${key}`);
    assert.equal(shown.preview, true, name);
  }
  const series = [
    { month: 'Jan', sales: 5 },
    { month: 'Feb', sales: 10 },
  ];
  const shown = objectDisplay({ objectId: 'c', kind: 'CHART', label: 'L' }, chart, 'en', { has: true, value: series });
  assert.equal(shown.type, 'chart');
  const svg = svgOf(shown.src);
  assert.ok(svg.includes('>Jan<') && svg.includes('>Feb<'), 'categories from the series');
  assert.deepEqual(chartData(chart, series), { categories: ['Jan', 'Feb'], measures: [{ name: 'sales', values: [5, 10] }] });
  // The design view shows the mapped fields with sample placeholders.
  const design = objectDisplay({ objectId: 't', kind: 'TABLE', label: '' }, table, 'tr');
  assert.deepEqual(design.rows, [[reportTextsFor('tr').sampleValue, reportTextsFor('tr').sampleValue]]);
  assert.equal(design.preview, false);
});

test('table columns are headed by the labels the table binding gives them, else by the field', () => {
  const table = withMappings(binding('t', 'TABLE'), [
    { sourceField: 'test_request.status', targetRole: 'column' },
    { sourceField: 'test_request.code', targetRole: 'column' },
    { sourceField: 'amount', targetRole: 'column' },
  ]);
  table.bindingSpec = {
    columns: [
      { fieldKey: 'test_request.status', label: 'Status' },
      { fieldKey: 'test_request.code', label: '  ' },
      { fieldKey: 'other', label: 'Other' },
    ],
  };
  const expected = ['Status', 'test_request.code', 'amount'];
  assert.deepEqual(objectDisplay({ objectId: 't', kind: 'TABLE', label: '' }, table, 'en').columns, expected);
  const rows = [{ 'test_request.status': 'open', 'test_request.code': 'R1', amount: 3 }];
  const shown = objectDisplay({ objectId: 't', kind: 'TABLE', label: '' }, table, 'en', { has: true, value: rows });
  assert.deepEqual(shown.columns, expected);
  assert.deepEqual(shown.rows, [['open', 'R1', '3']]);
});

test('every failure marker reads as the canvas text of its key, in each of the four languages', () => {
  assert.deepEqual([...PREVIEW_FAILURE_KEYS].sort(), [...FAILURE_KEYS].sort());
  const b = binding('s');
  for (const locale of LOCALES) {
    const seen = new Set();
    for (const key of FAILURE_KEYS) {
      const marker = { __nuvraPreviewError: true, code: 'X', localizationKey: key };
      const shown = objectDisplay({ objectId: 's', kind: 'SCALAR', label: 'Total' }, b, locale, { has: true, value: marker });
      assert.equal(shown.type, 'error', `${locale} ${key}`);
      assert.ok(shown.text && shown.text !== key, `${locale} ${key}`);
      if (locale !== 'en') assert.notEqual(shown.text, previewFailureText('en', key), `${locale} ${key} is translated`);
      if (locale === 'ar' || locale === 'ku') assert.match(shown.text, /[\u0600-\u06FF]/, `${locale} ${key} in Arabic script`);
      seen.add(shown.text);
    }
    assert.equal(seen.size, FAILURE_KEYS.length, `${locale}: one text per key`);
    assert.equal(previewFailureText(locale, 'document_preview_unheard_of'), previewFailureText(locale, 'document_preview_failed'));
  }
  // A table or chart object with a marker shows the marker, not rows or a picture.
  for (const kind of ['TABLE', 'CHART']) {
    const marker = { __nuvraPreviewError: true, code: 'PERMISSION_DENIED', localizationKey: 'document_preview_permission_denied' };
    const shown = objectDisplay({ objectId: 'x', kind, label: '' }, binding('x', kind), 'ar', { has: true, value: marker });
    assert.equal(shown.text, previewFailureText('ar', 'document_preview_permission_denied'));
  }
});

test('the preview is allowed while read-only, never changes the snapshot or the dirty state, and exit restores the design', () => {
  const c = canvas();
  c.call('load', document({ main: [{ type: 'control', value: 'Total', controlId: 'rb-1', reportObjectKind: 'SCALAR' }], bindings: [binding('rb-1')] }));
  c.call('initializeSession', { policyReadOnly: true, userRequestedReadOnly: false });
  const changes = [];
  c.studio.subscribe((change) => changes.push(change));
  const before = JSON.stringify(c.call('snapshot').result);

  assert.equal(c.call('previewReportBindings', { resolvedValues: { 'rb-1': '99' } }).error, null);
  assert.deepEqual(previewValueOf(c.studio, 'rb-1'), { has: true, value: '99' });
  assert.equal(JSON.stringify(c.call('snapshot').result), before);
  c.call('setReadOnly', { readOnly: false });
  assert.match(c.run('text.bold').error, /^ERR_READONLY/, 'the preview is a read-only display');
  assert.match(c.call('insertReportObject', { kind: 'SCALAR' }).error, /^ERR_READONLY/);

  assert.equal(c.call('exitPreviewMode', {}).error, null);
  assert.deepEqual(previewValueOf(c.studio, 'rb-1'), { has: false });
  assert.equal(JSON.stringify(c.call('snapshot').result), before);
  assert.ok(changes.every((change) => change.docChanged === false), 'nothing marked the document changed');
  assert.deepEqual(c.events('reportObjectsChanged'), []);
  assert.equal(c.run('text.bold').error, null, 'editing again after the preview');

  for (const resolvedValues of [undefined, [], 'x']) {
    assert.match(c.call('previewReportBindings', { resolvedValues }).error, /^ERR_INVALID_PAYLOAD/);
  }
});

test('describeChart draws the binding as an SVG picture with escaped texts', () => {
  const c = canvas();
  const fieldMappings = [
    { sourceField: 'region<script>', targetRole: 'category' },
    { sourceField: 'sales', targetRole: 'measure' },
    { sourceField: 'cost', targetRole: 'value' },
  ];
  const pictures = new Set();
  for (const [chartType, mark] of [
    ['BAR', '<rect'],
    ['BAR_HORIZONTAL', '<rect'],
    ['BAR_STACKED', '<rect'],
    ['LINE', '<polyline'],
    ['AREA', '<polygon'],
    ['PIE', '<path'],
    ['DONUT', '<circle'],
  ]) {
    const reply = c.call('describeChart', { savedQueryRef: 'q', fieldMappings, bindingSpec: { chartType }, displayConfig: {} });
    assert.equal(reply.error, null, chartType);
    const { src, width, height } = reply.result;
    assert.equal(width, 560);
    assert.equal(height, 300);
    assert.match(src, /^data:image\/svg\+xml;/);
    const svg = svgOf(src);
    assert.ok(svg.startsWith('<svg xmlns="http://www.w3.org/2000/svg"'), chartType);
    assert.ok(svg.includes(mark), `${chartType} draws ${mark}`);
    assert.ok(!svg.includes('<script'), `${chartType}: field names are escaped`);
    assert.ok(svg.includes('region&lt;script&gt; 1'), `${chartType}: sample categories`);
    pictures.add(svg);
  }
  assert.equal(pictures.size, 7, 'each chart type draws its own picture');
  // Grouped bars: one bar per category and measure.
  const bars = svgOf(c.call('describeChart', { fieldMappings, bindingSpec: {}, displayConfig: {} }).result.src).match(/<rect /g).length;
  assert.equal(bars, 1 + 2 + 5 * 2, 'background, two legend keys, five categories of two bars');
  assert.match(c.call('describeChart', { fieldMappings: 'x' }).error, /^ERR_INVALID_ARGUMENT/);
});

test('the chart dialog options are drawn: colours, legend, value labels, grid, axis titles, sort and limit', () => {
  const base = {
    fieldMappings: [
      { sourceField: 'month', targetRole: 'category' },
      { sourceField: 'sales', targetRole: 'measure' },
    ],
    bindingSpec: { chartType: 'BAR' },
  };
  const series = [
    { month: 'Jan', sales: 5 },
    { month: 'Feb', sales: 10 },
    { month: 'Mar', sales: 7 },
  ];
  const plain = chartSvg({ ...base, displayConfig: {} }, series);
  assert.ok(plain.includes('#3366cc') && plain.includes('nv-chart-legend') && !plain.includes('nv-chart-value') && !plain.includes('nv-chart-grid'));
  assert.ok(plain.indexOf('>Jan<') < plain.indexOf('>Feb<'), 'without a sort the series order holds');
  const chartOptions = {
    appearance: { palette: ['#ff0000', 'red"/><script>'] },
    legend: { show: false },
    labels: { show: true },
    axes: { showGrid: true, xTitle: 'Month <b>', yTitle: 'Sales' },
    sorting: { direction: 'DESC' },
    topN: 2,
  };
  const drawn = chartSvg({ ...base, displayConfig: { chartOptions } }, series);
  assert.ok(drawn.includes('fill="#ff0000"') && !drawn.includes('#3366cc'), 'the palette colours the bars');
  assert.ok(!drawn.includes('<script>'), 'a palette entry that is no colour is left out');
  assert.ok(!drawn.includes('nv-chart-legend'), 'no legend');
  assert.ok(drawn.includes('nv-chart-grid'));
  assert.ok(drawn.includes('>Month &lt;b&gt;<') && drawn.includes('>Sales<'), 'escaped axis titles');
  assert.ok(drawn.indexOf('>Feb<') < drawn.indexOf('>Mar<') && !drawn.includes('>Jan<'), 'largest first, the first two only');
  assert.deepEqual([...drawn.matchAll(/class="nv-chart-value"[^>]*>([^<]*)</g)].map((m) => m[1]), ['10', '7']);
  const named = chartSvg({ ...base, displayConfig: { chartOptions: { series: [{ field: 'sales', label: 'Monthly sales' }] } } }, series);
  assert.ok(named.includes('>Monthly sales<'), 'the legend names the series by its label');
  const pie = chartSvg({ ...base, bindingSpec: { chartType: 'PIE' }, displayConfig: { chartOptions: { labels: { show: true } } } }, series);
  assert.ok(pie.includes('>Feb: 10<'), 'slices carry their values');
});
