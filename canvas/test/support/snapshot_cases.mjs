// Documents the canvas builds, written as a shared fixture so the C++
// document validator can check what the canvas really snapshots.
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { binding, canvas, document } from './harness.mjs';
import { fixture, repoRoot } from './fixtures.mjs';

export const SNAPSHOT_FIXTURE = path.join(repoRoot, 'testing', 'fixtures', 'document-studio', 'canvas-snapshots.json');

/** Report objects in text, a table cell, the header (as a PREFIX … POSTFIX run) and the footer. */
export const OBJECTS_EVERYWHERE = {
  main: [
    { value: 'Total: ' },
    { type: 'control', value: 'Total', controlId: 'rb-1', reportObjectKind: 'SCALAR' },
    { value: '\n', align: 'center' },
    {
      type: 'table',
      value: '',
      trList: [
        { tdList: [{ value: [{ value: 'A' }, { value: '\n' }] }, { value: [{ type: 'control', value: 'Sales', controlId: 'rb-2', reportObjectKind: 'CHART' }] }] },
        { tdList: [{ value: [{ value: 'B', bold: true }] }, { colspan: 1, value: [] }] },
      ],
    },
  ],
  header: [{ value: 'Org: ' }, { value: '', controlId: 'rb-3', controlComponent: 'PREFIX', reportObjectKind: 'SCALAR' }, { value: 'Acme', controlId: 'rb-3' }, { value: '', controlId: 'rb-3', controlComponent: 'POSTFIX' }],
  footer: [{ type: 'control', value: 'Card', controlId: 'rb-4', reportObjectKind: 'SCALAR' }],
  bindings: [binding('rb-1'), binding('rb-2', 'CHART', { presentation: 'CHART' }), binding('rb-3'), binding('rb-4', 'SCALAR', { presentation: 'CARD' })],
};

/** One of everything the element lists carry besides report objects. */
export const EVERY_ELEMENT = [
  { value: 'Bold', bold: true, color: '#112233', size: 14, font: 'Cairo' },
  { value: ' link', url: 'https://example.org/a' },
  { value: '\n', align: 'alignment', direction: 'rtl', heading: 'second', lineSpacing: 1.5, indent: 2 },
  { value: 'item' },
  { value: '\n', listType: 'ol' },
  { type: 'pageBreak', value: '' },
  { type: 'separator', value: '', style: 'dashed' },
  { type: 'variable', value: '', name: 'today' },
  { type: 'formula', value: '=SUM(A1:A3)' },
  { type: 'image', value: 'data:image/png;base64,AAAA', display: 'block', width: 120, height: 80, crop: { x: 10, y: 0, width: 50, height: 100 } },
  { value: '\n', checklist: true },
  {
    type: 'table',
    value: '',
    tableId: 't1',
    borderType: 'outer',
    borderColor: '#445566',
    trList: [
      { tdList: [{ colspan: 2, rowspan: 1, header: true, background: '#eeeeee', verticalAlign: 'middle', value: [{ value: 'H' }, { value: '\n' }] }] },
      { tdList: [{ colspan: 1, rowspan: 1, value: [{ value: '\n' }] }, { colspan: 1, rowspan: 1, value: [{ value: '\n' }] }] },
    ],
  },
];

function snapshotOf(setup) {
  const c = canvas();
  setup(c);
  return c.call('snapshot').result;
}

export function snapshotCases() {
  const cases = [{ name: 'a new page', document: snapshotOf(() => {}), bindingIds: [] }];
  for (const row of fixture('canonical-document.json').cases) {
    if (!row.expect || row.catalogue) continue;
    cases.push({ name: `loaded: ${row.name}`, document: snapshotOf((c) => c.call('load', row.document)), bindingIds: row.expect.bindingIds });
  }
  cases.push({
    name: 'report objects in text, a cell, the header and the footer, and a form control',
    document: snapshotOf((c) => {
      c.call('load', document(OBJECTS_EVERYWHERE));
      c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
      c.studio.select(3);
      c.run('insert.control', { type: 'select', placeholder: 'Pick', options: ['A', 'B'] });
    }),
    bindingIds: ['rb-1', 'rb-2', 'rb-3', 'rb-4'],
  });
  cases.push({ name: 'every kind of element', document: snapshotOf((c) => c.call('load', document({ main: EVERY_ELEMENT }))), bindingIds: [] });
  cases.push({
    name: 'built by commands',
    document: snapshotOf((c) => {
      c.call('load', document({ main: [{ value: 'Report' }], bindings: [] }));
      c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
      c.run('insert.table', { rows: 2, cols: 3 });
      c.run('insert.variable', { name: 'total' });
      c.run('insert.control', { type: 'date', placeholder: 'When' });
      c.run('layout.zone', { zone: 'header' });
      c.run('insert.date', { value: '2026-12-28' });
      c.run('layout.zone', { zone: 'footer' });
      c.run('insert.hyperlink', { text: 'Site', url: 'https://example.org' });
      c.run('layout.paperMargin', { margins: [100, 120, 100, 120] });
      c.run('layout.pageNumber', { enabled: true, format: 'Page {pageNo}', align: 'center', startPageNo: 1, fromPageNo: 0 });
      c.run('layout.watermark', { text: 'DRAFT' });
    }),
    bindingIds: [],
  });
  cases.push({
    name: 'report objects inserted, rebound, moved and copied through the actions',
    document: snapshotOf((c) => {
      c.call('load', document({ main: [{ value: 'Sales ' }, { value: '\n' }], bindings: [] }));
      c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
      c.studio.select(7);
      for (const [id, kind, displayConfig] of [
        ['9b1d7e2a-5c4f-4a3b-8e6d-1f2a3b4c5d6e', 'SCALAR', { presentation: 'CARD', label: 'Total' }],
        ['4c2e8f1b-6d5a-4b7c-9e8f-2a3b4c5d6e7f', 'CHART', { presentation: 'CHART' }],
      ]) {
        const { fieldMappings, savedQueryRef, bindingSpec } = binding(id, kind);
        c.call('insertReportObject', { kind, savedQueryRef, fieldMappings, label: kind, objectId: id, bindingSpec, displayConfig });
      }
      c.call('updateReportObjectBinding', { objectId: '9b1d7e2a-5c4f-4a3b-8e6d-1f2a3b4c5d6e', bindingSpec: { specVersion: '1.0', objectId: '9b1d7e2a-5c4f-4a3b-8e6d-1f2a3b4c5d6e', formatter: 'INTEGER' } });
      c.call('moveReportObject', { objectId: '4c2e8f1b-6d5a-4b7c-9e8f-2a3b4c5d6e7f', direction: 'up' });
      c.studio.select(7, 8);
      c.run('edit.copy');
      c.studio.select(1);
      c.run('edit.paste');
    }),
    bindingIds: ['00000000-0000-4000-8000-000000000001', '4c2e8f1b-6d5a-4b7c-9e8f-2a3b4c5d6e7f', '9b1d7e2a-5c4f-4a3b-8e6d-1f2a3b4c5d6e'],
  });
  return cases;
}

export function snapshotFixtureText() {
  return `${JSON.stringify({ cases: snapshotCases() }, null, 1)}\n`;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  writeFileSync(SNAPSHOT_FIXTURE, snapshotFixtureText());
  console.log(`wrote ${path.relative(repoRoot, SNAPSHOT_FIXTURE)}`);
}
