import test from 'node:test';
import assert from 'node:assert/strict';
import { contentBox, pageNumberText, pageSize, pageStarts, resolveLayout } from '../src/layout.js';

test('pages start where the next block no longer fits, or after a forced break', () => {
  const b = (height, forcedBreak = false) => ({ height, forcedBreak });
  const rows = [
    ['everything fits', [b(100), b(200), b(300)], 700, []],
    ['the third block moves on', [b(300), b(300), b(300)], 700, [2]],
    ['a block taller than a page keeps a page of its own', [b(100), b(900), b(100)], 700, [1, 2]],
    ['a forced break starts a page', [b(100), b(0, true), b(100)], 700, [2]],
    ['a forced break at the end opens an empty page', [b(100), b(0, true)], 700, [2]],
    ['a break right after an overflow does not add a blank page', [b(600), b(200), b(0, true), b(10)], 700, [1, 3]],
  ];
  for (const [name, blocks, height, expected] of rows) assert.deepEqual(pageStarts(blocks, height), expected, name);
});

test('paper, orientation and margins come from the layout, with defaults for the rest', () => {
  const rows = [
    [{}, { width: 794, height: 1123 }, { width: 602, height: 931 }],
    [{ orientation: 'horizontal' }, { width: 1123, height: 794 }, { width: 931, height: 602 }],
    [{ paperWidth: 1056, paperHeight: 816, orientation: 'vertical', margins: [10, 20, 30, 40] }, { width: 816, height: 1056 }, { width: 756, height: 1016 }],
    [{ paperWidth: -1, margins: [1, 2] }, { width: 794, height: 1123 }, { width: 602, height: 931 }],
  ];
  for (const [given, size, box] of rows) {
    const resolved = resolveLayout(given);
    assert.deepEqual(pageSize(resolved), size, JSON.stringify(given));
    assert.deepEqual(contentBox(resolved), box, JSON.stringify(given));
  }
});

test('page numbers follow format, start number and first numbered page', () => {
  const layout = resolveLayout({ pageNumber: { enabled: true, format: 'Page {pageNo} of {pageCount}', startPageNo: 3, fromPageNo: 1 } });
  assert.deepEqual([0, 1, 2].map((i) => pageNumberText(layout, i, 3)), ['', 'Page 3 of 3', 'Page 4 of 3']);
  assert.equal(pageNumberText(resolveLayout({ pageNumber: { enabled: false } }), 0, 1), '');
  assert.equal(pageNumberText(resolveLayout({ pageNumber: { enabled: true } }), 1, 2), '2');
});
