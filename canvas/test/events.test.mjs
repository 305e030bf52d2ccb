import test from 'node:test';
import assert from 'node:assert/strict';
import { NodeSelection } from 'prosemirror-state';
import { binding, canvas, document, manualClock } from './support/harness.mjs';
import { admitsSeq, readStats, selectionRefusal } from './support/strict.mjs';
import { createEventReporter, shortcutFor } from '../src/events.js';
import { selectionPayload } from '../src/selection.js';
import { statsPayload } from '../src/stats.js';
import { DIRTY_THROTTLE_MS } from '../src/constants.js';
import { createHandlers } from '../src/session.js';
import { Studio } from '../src/studio.js';

function reporter() {
  const clock = manualClock();
  const events = [];
  const r = createEventReporter({ post: (event, payload) => events.push([clock.now(), event, payload]), clock });
  return { clock, events, r };
}

test('dirtyChanged: true at once, then at most one per window with the last kept; false only after a load', () => {
  const { clock, events, r } = reporter();
  const log = [];
  const script = [
    [0, 'change'],
    [100, 'change'],
    [200, 'change'],
    [700, 'change'],
    [1300, 'change'],
    [1350, 'change'],
    [1400, 'load'],
    [2500, 'change'],
  ];
  let at = 0;
  for (const [time, what] of script) {
    clock.advance(time - at);
    at = time;
    if (what === 'change') r.changed();
    else r.loaded();
  }
  clock.advance(5000);
  for (const [time, event, payload] of events) log.push([time, event, payload.dirty]);
  assert.deepEqual(log, [
    [0, 'dirtyChanged', true],
    [DIRTY_THROTTLE_MS, 'dirtyChanged', true], // the trailing one of 100 and 200
    [1000, 'dirtyChanged', true], // 700 waits for the window that began at 500
    [1400, 'dirtyChanged', false], // the load drops the pending true of 1350
    [2500, 'dirtyChanged', true],
  ]);
});

test('flush sends a held-back dirtyChanged at once and leaves nothing for the window end', () => {
  const { clock, events, r } = reporter();
  r.changed();
  clock.advance(100);
  r.changed();
  r.flush();
  r.flush();
  clock.advance(5000);
  assert.deepEqual(
    events.map(([time, event, payload]) => [time, event, payload.dirty]),
    [
      [0, 'dirtyChanged', true],
      [100, 'dirtyChanged', true],
    ],
  );
});

test('a snapshot sends the held-back dirtyChanged before it answers, so a save knows of the last edit', () => {
  const { clock, events, r } = reporter();
  const studio = new Studio({ newId: () => 'ctl_1', newUuid: () => '00000000-0000-4000-8000-000000000001' });
  const handlers = createHandlers(studio, { assetHash: `sha256:${'ab'.repeat(32)}`, changes: r });
  r.changed();
  clock.advance(100);
  r.changed();
  assert.equal(events.length, 1, 'the second change waits for the window end');
  handlers.snapshot();
  assert.equal(events.length, 2);
  assert.deepEqual(events[1].slice(1), ['dirtyChanged', { dirty: true }]);
  clock.advance(5000);
  assert.equal(events.length, 2);
});

test('selectionChange and documentStats count their own seq and go out only on a change', () => {
  const { events, r } = reporter();
  r.selection({ formatting: { bold: false }, context: {} });
  r.selection({ formatting: { bold: false }, context: {} });
  r.stats({ pages: 1 });
  r.selection({ formatting: { bold: true }, context: {} });
  r.stats({ pages: 1 });
  r.stats({ pages: 1 }, true);
  r.stats({ pages: 2 });
  assert.deepEqual(
    events.map(([, e, p]) => [e, p.seq]),
    [
      ['selectionChange', 1],
      ['documentStats', 1],
      ['selectionChange', 2],
      ['documentStats', 2],
      ['documentStats', 3],
    ],
  );
});

test('Ctrl or Meta with S or P are the save and print shortcuts', () => {
  const rows = [
    [{ ctrlKey: true, key: 's' }, 'save'],
    [{ metaKey: true, key: 'S' }, 'save'],
    [{ ctrlKey: true, key: 'p' }, 'print'],
    [{ metaKey: true, key: 'p' }, 'print'],
    [{ key: 's' }, null],
    [{ ctrlKey: true, key: 'b' }, null],
    [{ ctrlKey: true, shiftKey: true, key: 's' }, null],
    [{ ctrlKey: true, altKey: true, key: 'p' }, null],
  ];
  for (const [event, expected] of rows) assert.equal(shortcutFor(event), expected, JSON.stringify(event));
});

test('selection payloads pass the strict reader in every kind of place', () => {
  const c = canvas();
  const main = [
    { value: 'Plain ', color: '#123456' },
    { value: 'bold', bold: true, font: 'Amiri', size: 16, highlight: '#ffee0080' },
    { value: '\n', align: 'alignment', heading: 'first', listType: 'ul', lineSpacing: 1.15, direction: 'rtl' },
    { type: 'control', value: 'KPI', controlId: 'rb-1', reportObjectKind: 'SCALAR' },
    { type: 'control', value: '', controlId: 'ctl_9', controlType: 'select', options: ['a'] },
    { type: 'image', value: 'data:image/png;base64,AAAA' },
    { value: '\n', checklist: false },
    { type: 'table', value: '', tableId: 't-1', trList: [{ tdList: [{ value: [{ value: 'a' }] }, { value: [{ value: 'b' }] }] }, { tdList: [{ value: [{ value: 'c' }] }, { value: [{ value: 'd' }] }] }] },
  ];
  c.call('load', document({ main, header: [{ value: 'Head' }], bindings: [binding('rb-1', 'SCALAR', { presentation: 'card', groupId: ' g1 ' })] }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  const s = c.studio;
  const doc = () => s.states.main.doc;
  const at = (type) => {
    let found = -1;
    doc().descendants((node, pos) => {
      if (found < 0 && node.type.name === type) found = pos;
    });
    return found;
  };
  const pick = (type) => s.dispatch(s.state.tr.setSelection(NodeSelection.create(doc(), at(type))));
  const places = [
    ['caret in plain text', () => s.select(2)],
    ['a range over two formats', () => s.select(2, 9)],
    ['a report object', () => pick('report_object')],
    ['a form control', () => pick('form_control')],
    ['a picture', () => pick('image')],
    ['a table cell', () => s.select(doc().content.size - 3)],
    ['the header', () => s.setActiveZone('header')],
  ];
  const seen = {};
  for (const [name, place] of places) {
    place();
    const payload = { seq: 1, ...selectionPayload(s) };
    assert.equal(selectionRefusal(payload), null, `${name}: ${JSON.stringify(payload)}`);
    seen[name] = payload;
    if (name !== 'the header') s.setActiveZone('main');
  }
  assert.equal(seen['a range over two formats'].formatting.bold, 'mixed');
  assert.equal(seen['a range over two formats'].formatting.fontFamily, 'mixed');
  assert.equal(seen['caret in plain text'].formatting.color, '#123456');
  assert.equal(seen['caret in plain text'].formatting.alignment, 'alignment');
  assert.deepEqual(
    seen['a report object'].context,
    { isTable: false, isImage: false, isControl: true, activeZone: 'main', isReportObject: true, controlId: 'rb-1', reportObjectKind: 'SCALAR', reportObjectPresentation: 'CARD', reportObjectGroupId: 'g1' },
  );
  assert.equal(seen['a form control'].context.controlId, 'ctl_9');
  assert.equal(seen['a picture'].context.isImage, true);
  assert.deepEqual([seen['a table cell'].context.isTable, seen['a table cell'].context.trIndex, seen['a table cell'].context.tdIndex, seen['a table cell'].context.tableId], [true, 1, 1, 't-1']);
  assert.equal(seen['the header'].context.activeZone, 'header');
});

test('the events a session raises pass the bridge admission and the strict readers', () => {
  const c = canvas();
  const events = [];
  const r = createEventReporter({ post: (event, payload) => events.push({ event, payload }), clock: c.clock });
  c.studio.subscribe((change) => {
    if (change.loaded) r.loaded();
    else if (change.docChanged) r.changed();
    r.selection(selectionPayload(c.studio));
    r.stats(statsPayload(c.studio), change.loaded === true);
  });
  c.call('load', document({ main: [{ value: 'one two three' }], layout: { paperWidth: 793.7, paperHeight: 1122.5 } }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  c.studio.select(1, 4);
  c.run('text.bold');
  c.run('view.zoomScale', { scale: 1.234 });
  c.run('layout.paperDirection', { direction: 'horizontal' });
  c.clock.advance(1000);
  const stats = events.filter((e) => e.event === 'documentStats');
  const selections = events.filter((e) => e.event === 'selectionChange');
  assert.deepEqual(stats.map((e) => e.payload.seq), stats.map((_, i) => i + 1));
  assert.deepEqual(selections.map((e) => e.payload.seq), selections.map((_, i) => i + 1));
  for (const { payload } of stats) {
    assert.ok(admitsSeq(payload));
    assert.notEqual(readStats(payload), null, JSON.stringify(payload));
  }
  for (const { payload } of selections) assert.equal(selectionRefusal(payload), null);
  const last = readStats(stats.at(-1).payload);
  assert.deepEqual(
    { words: last.words, characters: last.characters, selectedWords: last.selectedWords, zoomPercent: last.zoomPercent, paperWidth: last.paperWidth, paperHeight: last.paperHeight },
    { words: 3, characters: 11, selectedWords: 1, zoomPercent: 123, paperWidth: 1123, paperHeight: 794 },
  );
  assert.equal(selections.at(-1).payload.formatting.bold, true);
  assert.deepEqual(events.filter((e) => e.event === 'dirtyChanged').map((e) => e.payload.dirty), [false, true, true]);
});
