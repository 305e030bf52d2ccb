import test from 'node:test';
import assert from 'node:assert/strict';
import { binding, canvas, document } from './support/harness.mjs';
import { fixture } from './support/fixtures.mjs';
import { collectionRefusal } from './support/strict.mjs';
import { schema } from '../src/schema.js';

const validCases = fixture('canonical-document.json').cases.filter((row) => row.expect && !row.catalogue);

/** The text a zone list shows: runs, report objects' labels, cells in order. */
function shownText(list) {
  if (!Array.isArray(list)) return '';
  return list
    .map((e) => {
      if (!e || typeof e !== 'object') return '';
      if (Array.isArray(e.trList)) {
        const rows = e.trList.filter((r) => r && Array.isArray(r.tdList));
        return rows.map((r) => r.tdList.filter((td) => td && typeof td === 'object').map((td) => shownText(td.value)).join('|')).join('/');
      }
      return typeof e.value === 'string' ? e.value.replace(/\n/g, '') : '';
    })
    .join('');
}

const byId = (list) => Object.fromEntries(list.map((b) => [String(b.id).trim(), b]));

test('load then snapshot of each valid fixture gives an equal document', () => {
  assert.ok(validCases.length >= 10);
  for (const row of validCases) {
    const c = canvas();
    assert.equal(c.call('load', row.document).error, null, row.name);
    const first = c.call('snapshot').result;
    assert.equal(collectionRefusal(first), null, row.name);
    assert.deepEqual(first.bindings.map((b) => b.id.trim()).sort(), [...row.expect.bindingIds].sort(), row.name);
    assert.deepEqual(byId(first.bindings), byId(row.document.bindings), row.name);
    assert.deepEqual(first.layout, row.document.layout ?? {}, row.name);
    for (const zone of ['main', 'header', 'footer']) assert.equal(shownText(first.editor.value[zone]), shownText(row.document.editor.value[zone]), `${row.name}: ${zone}`);
    assert.equal('canvas' in first, false);
    // Our own form reads back to itself.
    c.call('load', first);
    assert.deepEqual(c.call('snapshot').result, first, row.name);
  }
});

test('report objects in text, cells, header and footer make a snapshot the validator accepts', () => {
  const c = canvas();
  const main = [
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
  ];
  const header = [{ value: 'Org: ' }, { value: '', controlId: 'rb-3', controlComponent: 'PREFIX', reportObjectKind: 'SCALAR' }, { value: 'Acme', controlId: 'rb-3' }, { value: '', controlId: 'rb-3', controlComponent: 'POSTFIX' }];
  const footer = [{ type: 'control', value: 'Card', controlId: 'rb-4', reportObjectKind: 'SCALAR' }];
  const bindings = [binding('rb-1'), binding('rb-2', 'CHART'), binding('rb-3'), binding('rb-4', 'SCALAR', { presentation: 'CARD' })];
  assert.equal(c.call('load', document({ main, header, footer, bindings })).error, null);
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  // A form control is no report object and its id is no binding id.
  c.studio.select(3);
  assert.equal(c.run('insert.control', { type: 'text', placeholder: 'Name' }).error, null);
  const snap = c.call('snapshot').result;
  assert.equal(collectionRefusal(snap), null);
  assert.deepEqual(snap.bindings.map((b) => b.id), ['rb-1', 'rb-2', 'rb-3', 'rb-4']);
  const elements = [];
  const walk = (list) => list.forEach((e) => (elements.push(e), e.trList?.forEach((r) => r.tdList.forEach((td) => walk(td.value)))));
  Object.values(snap.editor.value).forEach(walk);
  const objects = elements.filter((e) => e.reportObjectKind);
  assert.deepEqual(objects.map((e) => [e.type, e.controlId, e.reportObjectKind]), [
    ['control', 'rb-3', 'SCALAR'],
    ['control', 'rb-1', 'SCALAR'],
    ['control', 'rb-2', 'CHART'],
    ['control', 'rb-4', 'SCALAR'],
  ].sort((a, b) => elements.findIndex((e) => e.controlId === a[1]) - elements.findIndex((e) => e.controlId === b[1])));
  const form = elements.find((e) => e.controlType === 'text');
  assert.equal(form.type, 'control');
  assert.ok(!snap.bindings.some((b) => b.id === form.controlId));
  // Deleting an object in the editor takes its binding out of the snapshot.
  const state = c.studio.states.footer;
  c.studio.dispatch(state.tr.delete(1, 2), 'footer');
  const after = c.call('snapshot').result;
  assert.deepEqual(after.bindings.map((b) => b.id), ['rb-1', 'rb-2', 'rb-3']);
  assert.equal(collectionRefusal(after), null);
});

test('formatting, paragraphs, atoms and tables survive a snapshot and a load', () => {
  const c = canvas();
  const main = [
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
    { type: 'table', value: '', tableId: 't1', borderType: 'outer', borderColor: '#445566', trList: [{ tdList: [{ colspan: 2, rowspan: 1, header: true, background: '#eeeeee', verticalAlign: 'middle', value: [{ value: 'H' }, { value: '\n' }] }] }, { tdList: [{ colspan: 1, rowspan: 1, value: [{ value: '\n' }] }, { colspan: 1, rowspan: 1, value: [{ value: '\n' }] }] }] },
  ];
  c.call('load', document({ main, layout: { paperWidth: 816, paperHeight: 1056, orientation: 'horizontal' } }));
  const snap = c.call('snapshot').result;
  assert.deepEqual(snap.editor.value.main, main);
  assert.deepEqual(snap.layout, { paperWidth: 816, paperHeight: 1056, orientation: 'horizontal' });
  assert.deepEqual(snap.editor.value.header, []);
});

test('a document that cannot be shown is refused and the shown one stays', () => {
  const c = canvas();
  c.call('load', document({ main: [{ value: 'kept' }] }));
  const rows = [
    ['x', 'ERR_INVALID_PAYLOAD: the payload must be an object'],
    [{ ...document(), schemaVersion: 1.5 }, 'ERR_INVALID_DOCUMENT: UNSUPPORTED_SCHEMA_VERSION'],
    [{ ...document(), layout: null }, 'ERR_INVALID_DOCUMENT: INVALID_LAYOUT_TYPE'],
    [{ ...document(), bindings: {} }, 'ERR_INVALID_DOCUMENT: INVALID_BINDINGS_TYPE'],
    [{ ...document(), editor: { engine: 'prosemirror', engineVersion: '0.9.137', value: {} } }, 'ERR_INVALID_DOCUMENT: INVALID_ENGINE'],
  ];
  for (const [doc, expected] of rows) assert.equal(c.call('load', doc).error, expected);
  assert.equal(c.studio.states.main.doc.textContent, 'kept');
});

test('only http, https and mailto links are kept', () => {
  const c = canvas();
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  const rows = [
    ['https://example.org', true],
    ['HTTP://example.org', true],
    ['mailto:a@example.org', true],
    ['javascript:alert(1)', false],
    ['file:///etc/passwd', false],
    ['data:text/html,x', false],
    ['//example.org', false],
  ];
  for (const [url, kept] of rows) {
    const reply = c.run('insert.hyperlink', { text: 'here', url });
    assert.equal(reply.error === null, kept, `${url}: ${reply.error}`);
  }
  const links = [];
  c.studio.states.main.doc.descendants((n) => n.marks?.forEach((m) => m.type === schema.marks.link && links.push(m.attrs.href)));
  assert.deepEqual([...new Set(links)], ['https://example.org', 'HTTP://example.org', 'mailto:a@example.org']);
});

