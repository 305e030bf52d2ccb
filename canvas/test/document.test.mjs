import test from 'node:test';
import assert from 'node:assert/strict';
import { canvas, document } from './support/harness.mjs';
import { fixture } from './support/fixtures.mjs';
import { collectionRefusal } from './support/strict.mjs';
import { EVERY_ELEMENT, OBJECTS_EVERYWHERE, snapshotFixtureText } from './support/snapshot_cases.mjs';
import { readFileSync } from 'node:fs';
import { SNAPSHOT_FIXTURE } from './support/snapshot_cases.mjs';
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
// A specVersion written 1.0 reaches JavaScript as the number 1 and goes back as "1.0".
const asSent = (list) =>
  list.map((b) => (b.bindingSpec?.specVersion === 1 ? { ...b, bindingSpec: { ...b.bindingSpec, specVersion: '1.0' } } : b));

test('load then snapshot of each valid fixture gives an equal document', () => {
  assert.ok(validCases.length >= 10);
  for (const row of validCases) {
    const c = canvas();
    assert.equal(c.call('load', row.document).error, null, row.name);
    const first = c.call('snapshot').result;
    assert.equal(collectionRefusal(first), null, row.name);
    assert.deepEqual(first.bindings.map((b) => b.id.trim()).sort(), [...row.expect.bindingIds].sort(), row.name);
    assert.deepEqual(byId(first.bindings), byId(asSent(row.document.bindings)), row.name);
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
  assert.equal(c.call('load', document(OBJECTS_EVERYWHERE)).error, null);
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
  const main = EVERY_ELEMENT;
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


test('the shared fixture of canvas snapshots is what the canvas builds now', () => {
  // The C++ document validator checks these (scripts/build-canvas.sh writes them).
  assert.equal(readFileSync(SNAPSHOT_FIXTURE, 'utf8'), snapshotFixtureText());
  for (const row of JSON.parse(snapshotFixtureText()).cases) assert.equal(collectionRefusal(row.document), null, row.name);
});
