import { test } from 'node:test';
import assert from 'node:assert/strict';
import { closeHistory } from 'prosemirror-history';
import { canvas, document } from './support/harness.mjs';
import { collectionRefusal } from './support/strict.mjs';

const QUERY = '3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e';
const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

function insertPayload(objectId, kind = 'SCALAR', extra = {}) {
  return {
    kind,
    savedQueryRef: QUERY,
    fieldMappings: [{ sourceField: 'total', targetRole: 'value' }],
    label: `Label ${objectId}`,
    objectId,
    bindingSpec: { specVersion: '1.0', objectId },
    displayConfig: { presentation: kind === 'SCALAR' ? 'INLINE' : kind },
    ...extra,
  };
}

/** An editable canvas with "Total: " typed in the body and the caret after it. */
function editable() {
  const c = canvas();
  c.call('load', document({ main: [{ value: 'Total: ' }, { value: '\n' }] }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  c.studio.select(8);
  return c;
}

const ids = (payload) => payload.bindings.map((b) => b.id);

test('an insert answers verified, is the host\'s own and not reported, and the snapshot carries the binding', () => {
  for (const [kind, sent, cardinality] of [
    ['SCALAR', 'SCALAR', 'ONE'],
    ['TABLE', 'TABLE', 'MANY'],
    ['CHART', 'chart', 'MANY'],
  ]) {
    const c = editable();
    const { replies } = c.request('insertReportObject', insertPayload('rb-1', sent));
    const [reply] = replies();
    assert.equal(reply.error, null, kind);
    assert.deepEqual(reply.result, { verified: { verified: true, objectId: 'rb-1', kind } });
    assert.deepEqual(c.events('reportObjectsChanged'), [], 'the host lists it when it commits the insert');
    const expected = {
      id: 'rb-1',
      canvasControlId: 'rb-1',
      savedQueryRef: QUERY,
      kind,
      cardinality,
      fieldMappings: [{ sourceField: 'total', targetRole: 'value' }],
      displayConfig: { presentation: sent.toUpperCase() === 'SCALAR' ? 'INLINE' : sent },
      bindingSpec: { specVersion: '1.0', objectId: 'rb-1' },
    };
    const snap = c.call('snapshot').result;
    assert.deepEqual(snap.bindings, [expected]);
    assert.deepEqual(Object.keys(snap.bindings[0]), Object.keys(expected), 'canonical key order');
    assert.equal(collectionRefusal(snap), null);
    assert.deepEqual(snap.editor.value.main.slice(0, 2), [{ value: 'Total: ' }, { type: 'control', value: 'Label rb-1', controlId: 'rb-1', reportObjectKind: kind }]);
  }
});

test('a field group commits against the list as it stands: its members are not reported one by one', () => {
  const c = editable();
  const before = [];
  c.studio.select(1);
  c.run('text.bold'); // an edit of the page's own, made before the group
  const member = (id) => insertPayload(id, 'SCALAR', { displayConfig: { presentation: 'INLINE', groupId: 'g-1' } });
  for (const id of ['m-1', 'm-2', 'm-3']) {
    assert.equal(c.call('insertReportObject', member(id)).error, null, id);
    before.push(...c.events('reportObjectsChanged'));
  }
  assert.deepEqual(before, [], 'nothing the host would find listed when it commits');
  assert.deepEqual(ids(c.call('snapshot').result), ['m-1', 'm-2', 'm-3']);
  // The group's compensation: removing a member reports it gone.
  assert.equal(c.call('removeReportObject', { objectId: 'm-2' }).error, null);
  assert.deepEqual(c.events('reportObjectsChanged'), [{ bindings: c.call('snapshot').result.bindings, deletedControlIds: ['m-2'], clonedObjectIds: {} }]);
  assert.deepEqual(ids(c.events('reportObjectsChanged').at(-1)), ['m-1', 'm-3']);
});

test('an edit of the page still pending when an insert arrives is reported before the insert\'s reply', () => {
  const c = editable();
  c.call('insertReportObject', insertPayload('rb-1'));
  c.studio.select(8, 9);
  c.studio.dispatch(c.studio.state.tr.deleteSelection()); // the page's own edit, its report not yet out
  const { replies } = c.request('insertReportObject', insertPayload('rb-2'));
  const reportAt = c.sent.findIndex((m) => m.event === 'reportObjectsChanged');
  assert.ok(reportAt >= 0 && reportAt < c.sent.indexOf(replies()[0]), 'the earlier edit first');
  assert.deepEqual(c.events('reportObjectsChanged'), [{ bindings: [], deletedControlIds: ['rb-1'], clonedObjectIds: {} }]);
});

test('refused report-object requests change nothing and report nothing', () => {
  const cases = [
    ['kind not known', 'insertReportObject', insertPayload('rb-9', 'KPI'), 'ERR_INVALID_ARGUMENT'],
    ['blank object id', 'insertReportObject', insertPayload(' '), 'ERR_INVALID_ARGUMENT'],
    ['no query', 'insertReportObject', insertPayload('rb-9', 'SCALAR', { savedQueryRef: '' }), 'ERR_INVALID_ARGUMENT'],
    ['mappings not a list', 'insertReportObject', insertPayload('rb-9', 'SCALAR', { fieldMappings: {} }), 'ERR_INVALID_ARGUMENT'],
    ['spec for another object', 'insertReportObject', insertPayload('rb-9', 'SCALAR', { bindingSpec: { objectId: 'rb-8' } }), 'ERR_INVALID_ARGUMENT'],
    ['id already in the document', 'insertReportObject', insertPayload('rb-1'), 'ERR_INVALID_ARGUMENT'],
    ['update of an absent object', 'updateReportObjectBinding', { objectId: 'rb-9', bindingSpec: {} }, 'ERR_INVALID_ARGUMENT'],
    ['update without a spec', 'updateReportObjectBinding', { objectId: 'rb-1' }, 'ERR_INVALID_ARGUMENT'],
    ['move sideways', 'moveReportObject', { objectId: 'rb-1', direction: 'left' }, 'ERR_INVALID_ARGUMENT'],
    ['move of an absent object', 'moveReportObject', { objectId: 'rb-9', direction: 'up' }, 'ERR_INVALID_ARGUMENT'],
  ];
  for (const [name, action, payload, code] of cases) {
    const c = editable();
    c.call('insertReportObject', insertPayload('rb-1'));
    c.events('reportObjectsChanged');
    const before = JSON.stringify(c.call('snapshot').result);
    const count = c.events('reportObjectsChanged').length;
    const reply = c.call(action, payload);
    assert.match(String(reply.error), new RegExp(`^${code}`), name);
    assert.equal(JSON.stringify(c.call('snapshot').result), before, name);
    assert.equal(c.events('reportObjectsChanged').length, count, name);
  }
  const c = editable();
  c.call('setReadOnly', { readOnly: true });
  for (const action of ['insertReportObject', 'removeReportObject', 'moveReportObject', 'updateReportObjectBinding']) {
    assert.match(String(c.call(action, insertPayload('rb-1')).error), /^ERR_READONLY/, action);
  }
});

test('update keeps the id and what it is not given; move swaps neighbours; remove reports the deleted id', () => {
  const c = editable();
  c.call('insertReportObject', insertPayload('rb-1'));
  c.call('insertReportObject', insertPayload('rb-2', 'TABLE'));
  assert.deepEqual(c.events('reportObjectsChanged'), [], 'the host lists its own inserts');

  assert.equal(c.call('updateReportObjectBinding', { objectId: 'rb-1', bindingSpec: { specVersion: '1.0', objectId: 'rb-1', formatter: 'x' } }).error, null);
  const updated = c.events('reportObjectsChanged').at(-1).bindings[0];
  assert.deepEqual(updated.bindingSpec, { specVersion: '1.0', objectId: 'rb-1', formatter: 'x' });
  assert.deepEqual(updated.fieldMappings, [{ sourceField: 'total', targetRole: 'value' }]);
  assert.deepEqual(updated.displayConfig, { presentation: 'INLINE' });
  assert.equal(updated.id, 'rb-1');

  assert.deepEqual(c.call('moveReportObject', { objectId: 'rb-2', direction: 'up' }).result, { moved: true });
  assert.deepEqual(ids(c.events('reportObjectsChanged').at(-1)), ['rb-2', 'rb-1']);
  const count = c.events('reportObjectsChanged').length;
  assert.deepEqual(c.call('moveReportObject', { objectId: 'rb-2', direction: 'up' }).result, { moved: false });
  assert.equal(c.events('reportObjectsChanged').length, count, 'nothing moved, nothing reported');
  assert.equal(collectionRefusal(c.call('snapshot').result), null);

  assert.equal(c.call('removeReportObject', { objectId: 'rb-2' }).error, null);
  assert.deepEqual(c.events('reportObjectsChanged').at(-1), {
    bindings: [c.call('snapshot').result.bindings[0]],
    deletedControlIds: ['rb-2'],
    clonedObjectIds: {},
  });
  // Removing again succeeds and reports nothing new.
  const after = c.events('reportObjectsChanged').length;
  assert.equal(c.call('removeReportObject', { objectId: 'rb-2' }).error, null);
  assert.equal(c.events('reportObjectsChanged').length, after);
});

test('cut and undo report the object leaving and coming back', () => {
  const c = editable();
  c.call('insertReportObject', insertPayload('rb-1'));
  // The cut is its own undo step, as it is after a pause in the page.
  c.studio.dispatch(closeHistory(c.studio.state.tr));
  c.studio.select(8, 9);
  c.run('edit.cut');
  assert.deepEqual(c.events('reportObjectsChanged').at(-1), { bindings: [], deletedControlIds: ['rb-1'], clonedObjectIds: {} });
  c.run('edit.undo');
  assert.deepEqual(ids(c.events('reportObjectsChanged').at(-1)), ['rb-1']);
});

test('a pasted copy gets a fresh UUID v4 everywhere and is listed as a clone; a cut object pasted back keeps its id', () => {
  const c = editable();
  c.call('insertReportObject', insertPayload('rb-1', 'CHART'));
  c.studio.select(8, 9);
  c.run('edit.copy');
  c.studio.select(1);
  c.run('edit.paste');
  c.run('edit.paste');
  const changes = c.events('reportObjectsChanged');
  const last = changes.at(-1);
  const fresh = ids(last).filter((id) => id !== 'rb-1');
  assert.equal(fresh.length, 2);
  assert.notEqual(fresh[0], fresh[1]);
  const cloned = Object.assign({}, ...changes.map((p) => p.clonedObjectIds));
  for (const id of fresh) {
    assert.match(id, UUID_V4);
    assert.equal(cloned[id], 'rb-1');
    const b = last.bindings.find((x) => x.id === id);
    assert.equal(b.canvasControlId, id);
    assert.equal(b.bindingSpec.objectId, id);
    assert.equal(b.kind, 'CHART');
  }
  const snap = c.call('snapshot').result;
  assert.equal(collectionRefusal(snap), null);
  assert.equal(snap.bindings.length, 3);

  const m = editable();
  m.call('insertReportObject', insertPayload('rb-1'));
  m.studio.select(8, 9);
  m.run('edit.cut');
  m.studio.select(1);
  m.run('edit.paste');
  assert.deepEqual(m.events('reportObjectsChanged').at(-1), { bindings: m.call('snapshot').result.bindings, deletedControlIds: [], clonedObjectIds: {} });
  assert.deepEqual(ids(m.events('reportObjectsChanged').at(-1)), ['rb-1']);
});

test('loading a document reports nothing', () => {
  const c = editable();
  c.call('load', document({ main: [{ type: 'control', value: 'T', controlId: 'rb-1', reportObjectKind: 'SCALAR' }], bindings: [] }));
  assert.deepEqual(c.events('reportObjectsChanged'), []);
});
