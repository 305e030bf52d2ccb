// The readers in support/strict.mjs agree with the shared fixtures, so the
// other tests can hold the canvas's payloads against them.
import test from 'node:test';
import assert from 'node:assert/strict';
import { casesWithWholeReals, fixture, fixtureText, patched } from './support/fixtures.mjs';
import { COLLECTION_CODES, collectionRefusal, handshakeRefusal, readStats, selectionRefusal } from './support/strict.mjs';

test('the selection reader refuses and accepts as the fixtures say', () => {
  const unreadable = casesWithWholeReals(fixtureText('selection-change.json'));
  let checked = 0;
  for (const row of fixture('selection-change.json')) {
    if (unreadable.has(row.name)) continue;
    assert.equal(selectionRefusal(row.payload), row.error ?? null, row.name);
    checked++;
  }
  assert.ok(checked >= 50, `only ${checked} cases checked`);
});

test('the statistics reader agrees with the fixtures', () => {
  const { base, cases } = fixture('document-stats.json');
  const unreadable = casesWithWholeReals(fixtureText('document-stats.json'));
  for (const row of cases) {
    if (unreadable.has(row.name)) continue;
    const read = readStats(patched(base, row));
    if (row.expect === null) assert.equal(read, null, row.name);
    else for (const [key, value] of Object.entries(row.expect)) assert.equal(read?.[key], value, `${row.name}: ${key}`);
  }
});

test('the handshake reader refuses the fixtures\' malformed handshakes with their messages', () => {
  const { base, cases } = fixture('capability-handshake.json');
  const early = [
    'Malformed Document Studio capability handshake.',
    'Document Studio handshake build identity is missing or invalid.',
    'Capability handshake contains an invalid command identifier.',
    'Capability handshake contains an invalid feature entry.',
  ];
  let refused = 0;
  for (const row of cases) {
    const expected = early.includes(row.error) ? row.error : null;
    assert.equal(handshakeRefusal(patched(base, row)), expected, row.name);
    if (expected) refused++;
  }
  assert.ok(refused >= 5, `only ${refused} refusals checked`);
});

test('the control collection agrees with the document fixtures', () => {
  let checked = 0;
  for (const row of fixture('canonical-document.json').cases) {
    const code = row.error?.code;
    if (code && !COLLECTION_CODES.includes(code)) continue;
    if (!row.expect && !code) continue;
    assert.equal(collectionRefusal(row.document), code ?? null, row.name);
    checked++;
  }
  assert.ok(checked >= 20, `only ${checked} cases checked`);
});
