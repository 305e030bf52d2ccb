// The stand-in's demo template (LAB-MONTHLY) is this shared fixture: the
// canvas must open it and give back the same report objects.
import test from 'node:test';
import assert from 'node:assert/strict';
import { canvas } from './support/harness.mjs';
import { fixture } from './support/fixtures.mjs';
import { collectionRefusal } from './support/strict.mjs';
import { REPORT_KINDS } from '../src/report_objects.js';
import { chartData } from '../src/chart.js';

const template = fixture('demo-report-template.json');

/** Every report-object element of a zone list, cells included. */
function objectsOf(list, out = []) {
  for (const element of list ?? []) {
    if (element?.reportObjectKind) out.push(element);
    for (const row of element?.trList ?? []) for (const td of row.tdList ?? []) objectsOf(td.value, out);
  }
  return out;
}

test('the demo template loads and snapshots with its bindings unchanged', () => {
  const c = canvas();
  assert.equal(c.call('load', template).error, null);
  const snap = c.call('snapshot').result;
  assert.equal(collectionRefusal(snap), null);
  const byId = (list) => Object.fromEntries(list.map((b) => [b.id, b]));
  assert.deepEqual(byId(snap.bindings), byId(template.bindings));
  const placed = Object.values(snap.editor.value).flatMap((zone) => objectsOf(zone));
  assert.deepEqual(placed.map((e) => e.controlId).sort(), template.bindings.map((b) => b.id).sort());
});

test('the demo template holds a report object of every kind and presentation', () => {
  assert.deepEqual([...new Set(template.bindings.map((b) => b.kind))].sort(), [...REPORT_KINDS].sort());
  const presentations = new Set(template.bindings.map((b) => b.displayConfig.presentation));
  for (const presentation of ['INLINE', 'CARD', 'FIELD_GROUP', 'TABLE', 'CHART']) assert.ok(presentations.has(presentation), presentation);
  const groups = template.bindings.filter((b) => b.displayConfig.presentation === 'FIELD_GROUP');
  assert.ok(groups.length >= 2 && groups.every((b) => b.displayConfig.groupId === groups[0].displayConfig.groupId));
});

test("the demo template's chart names its sample categories as its field reads, not by the field's key", () => {
  const chart = template.bindings.find((b) => b.kind === 'CHART');
  const { categories } = chartData(chart);
  assert.equal(categories[0], 'Material 1');
  const key = chart.fieldMappings.find((m) => m.targetRole === 'category').sourceField;
  assert.ok(categories.every((c) => !c.includes(key)), categories.join(', '));
});
