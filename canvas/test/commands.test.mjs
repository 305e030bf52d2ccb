import test from 'node:test';
import assert from 'node:assert/strict';
import { NodeSelection } from 'prosemirror-state';
import { CellSelection } from 'prosemirror-tables';
import { canvas, document } from './support/harness.mjs';
import { fixture } from './support/fixtures.mjs';
import { PICTURE_LIMIT_BYTES } from '../src/picture.js';

const MAIN = [
  { value: 'Hello total world' },
  { value: '\n', heading: 'first' },
  { type: 'table', value: '', trList: [{ tdList: [{ value: [{ value: 'a' }] }, { value: [{ value: 'b' }] }] }, { tdList: [{ value: [{ value: 'c' }] }, { value: [{ value: 'd' }] }] }] },
  { type: 'image', value: 'data:image/png;base64,AAAA', display: 'block' },
  { value: '\n' },
];

function find(doc, type) {
  const found = [];
  doc.descendants((node, pos) => {
    if (node.type.name === type) found.push({ node, pos });
  });
  return found;
}

/** A writable session on MAIN with the caret where a command of `context` needs it. */
function session(context) {
  const c = canvas();
  c.call('load', document({ main: MAIN }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  const s = c.studio;
  if (context === 'table') s.select(find(s.state.doc, 'table_cell')[0].pos + 2);
  else if (context === 'image') s.dispatch(s.state.tr.setSelection(NodeSelection.create(s.state.doc, find(s.state.doc, 'image')[0].pos)));
  else s.select(7, 12); // "total"
  return c;
}

const PIXEL = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';
const TOO_LARGE = `data:image/png;base64,${'A'.repeat(Math.ceil((PICTURE_LIMIT_BYTES + 1) / 3) * 4)}`;
const PICTURE_REFUSED = 'ERR_INVALID_ARGUMENT: src must be a PNG, JPEG, GIF or BMP picture as a data: image in Base64';

const marksOn = (s, name) => s.states.main.doc.nodeAt(7).marks.find((m) => m.type.name === name)?.attrs;
const firstParagraph = (s) => s.states.main.doc.firstChild.attrs;
const cell = (s) => find(s.states.main.doc, 'table_cell')[0].node.attrs;
const image = (s) => find(s.states.main.doc, 'image')[0].node.attrs;
const layout = (c) => c.call('snapshot').result.layout;

// What each builder's arguments from the shared fixture must change.
const EFFECTS = {
  'text.bold': ({ s }) => assert.ok(marksOn(s, 'bold')),
  'text.fontFamily': ({ s, args }) => assert.equal(marksOn(s, 'font').family, args.font),
  'text.fontSize': ({ s, args }) => assert.equal(marksOn(s, 'size').size, args.size),
  'text.color': ({ s, args }) => assert.equal(marksOn(s, 'color').color, args.color),
  'text.highlight': ({ s, args }) => assert.equal(marksOn(s, 'highlight').color, args.color),
  'text.fontSizeMinus': ({ s }) => assert.equal(marksOn(s, 'size').size, 11),
  'paragraph.align': ({ s, args }) => assert.equal(firstParagraph(s).align, args.align),
  'paragraph.list': ({ s, args }) => assert.equal(firstParagraph(s).listType, args.type),
  'paragraph.lineSpacing': ({ s, args }) => assert.equal(firstParagraph(s).lineSpacing, args.margin),
  'paragraph.direction': ({ s, args }) => assert.equal(firstParagraph(s).direction, args.direction),
  'paragraph.heading': ({ s, args }) => assert.equal(firstParagraph(s).heading, args.level),
  'edit.copy': ({ s, result }) => {
    assert.equal(result.text, 'total');
    assert.equal(s.states.main.doc.firstChild.textContent, 'Hello total world');
  },
  'edit.cut': ({ s, result }) => {
    assert.equal(result.text, 'total');
    assert.equal(s.states.main.doc.firstChild.textContent, 'Hello  world');
  },
  'insert.table': ({ s, args }) => {
    const tables = find(s.states.main.doc, 'table');
    assert.equal(tables.length, 2);
    const made = tables.find((t) => t.node.attrs.tableId).node;
    assert.equal(made.childCount, args.rows);
    assert.equal(made.firstChild.childCount, args.cols);
  },
  'insert.separator': ({ s, args }) => assert.equal(find(s.states.main.doc, 'separator')[0].node.attrs.style, args.style),
  'insert.hyperlink': ({ s, args }) => {
    const node = s.states.main.doc.nodeAt(7);
    assert.equal(node.text, args.text);
    assert.equal(node.marks.find((m) => m.type.name === 'link').attrs.href, args.url);
  },
  'insert.date': ({ s, args }) => assert.equal(s.states.main.doc.firstChild.textContent, `Hello ${args.value} world`),
  'insert.control': ({ s, args, result }) => {
    const [{ node }] = find(s.states.main.doc, 'form_control');
    assert.deepEqual([node.attrs.controlType, node.attrs.placeholder, node.attrs.options], [args.type, args.placeholder, args.options ?? null]);
    assert.equal(result.controlId, node.attrs.controlId);
  },
  'insert.variable': ({ s, args }) => assert.equal(find(s.states.main.doc, 'variable')[0].node.attrs.name, args.name),
  'layout.paperMargin': ({ c, args }) => assert.deepEqual(layout(c).margins, args.margins),
  'layout.paperSize': ({ c, args }) => assert.deepEqual([layout(c).paperWidth, layout(c).paperHeight], [args.width, args.height]),
  'layout.columns': ({ c, args }) => assert.deepEqual(layout(c).columns, args),
  'layout.zone': ({ s, args }) => assert.equal(s.activeZone, args.zone),
  'layout.pageNumber': ({ c, args }) => assert.deepEqual(layout(c).pageNumber, args),
  'review.search': ({ s, result }) => {
    assert.equal(result.count, 1);
    assert.deepEqual(s.search.matches, [{ from: 7, to: 12 }]);
  },
  'review.replace': ({ s, args, result }) => {
    assert.equal(result.replaced, 1);
    assert.equal(s.states.main.doc.firstChild.textContent, `Hello ${args.replacement} world`);
  },
  'view.zoomScale': ({ s, args }) => assert.equal(s.view.zoom, args.scale),
  'view.pageMode': ({ s, args }) => assert.equal(s.view.pageMode, args.mode),
  'view.zoomReset': ({ s }) => assert.equal(s.view.zoom, 1),
  'table.deleteRow': ({ s }) => assert.equal(find(s.states.main.doc, 'table_row').length, 1),
  'table.verticalAlign': ({ s, args }) => assert.equal(cell(s).verticalAlign, args.align),
  'table.borderType': ({ s, args }) => assert.equal(find(s.states.main.doc, 'table')[0].node.attrs.borderType, args.type),
  'table.shading': ({ s, args }) => assert.equal(cell(s).background, args.color),
  'image.display': ({ s, args }) => assert.equal(image(s).display, args.display),
  'image.dimensions': ({ s, args }) => {
    for (const key of ['width', 'height']) assert.equal(image(s)[key], args[key] ?? null, key);
  },
  'image.crop': ({ s, args }) => assert.deepEqual(image(s).crop, args),
  'insert.image': ({ s, args }) => {
    const pictures = find(s.states.main.doc, 'image').map((p) => p.node.attrs);
    assert.equal(pictures.length, 2);
    const made = pictures.find((p) => p.src === args.src);
    assert.deepEqual([made.width, made.height, made.display], [args.width, args.height, 'inline']);
  },
  'image.replace': ({ s, args }) => {
    assert.deepEqual([image(s).src, image(s).width, image(s).height], [args.src, args.width, args.height]);
    assert.equal(image(s).display, 'block', 'the picture still sits as the old one did');
  },
};

test('each command built by the host applies its arguments', () => {
  const rows = fixture('semantic-commands.json');
  assert.ok(rows.length >= 40);
  for (const row of rows) {
    const c = session(row.context);
    const s = c.studio;
    if (row.command === 'view.zoomReset') c.run('view.zoomScale', { scale: 2 });
    const payload = { command: row.command, isMutation: row.isMutation, ...(row.args ? { args: row.args } : {}) };
    const reply = c.call('executeSemanticCommand', payload);
    assert.equal(reply.error, null, `${row.builder} ${JSON.stringify(row.args)}: ${reply.error}`);
    const effect = EFFECTS[row.command];
    assert.ok(effect, `no effect listed for ${row.command}`);
    effect({ c, s, args: row.args ?? {}, result: reply.result });
  }
});

test('commands out of their context, or with bad arguments, are refused and change nothing', () => {
  const rows = [
    ['table.deleteRow', undefined, null, 'ERR_CONTEXT_REQUIRED: table'],
    ['table.borderColor', { color: '#112233' }, null, 'ERR_CONTEXT_REQUIRED: table'],
    ['image.crop', { x: 0, y: 0, width: 10, height: 10 }, 'table', 'ERR_CONTEXT_REQUIRED: image'],
    ['image.crop', { x: 60, y: 0, width: 50, height: 10 }, 'image', 'ERR_INVALID_ARGUMENT: the crop must lie inside the picture'],
    ['text.color', { color: 'red' }, null, 'ERR_INVALID_ARGUMENT: color must be a #RRGGBB colour'],
    ['text.fontSize', { size: 0 }, null, 'ERR_INVALID_ARGUMENT: size must be a size in points'],
    ['paragraph.align', { align: 'start' }, null, 'ERR_INVALID_ARGUMENT: align must be left, center, right or alignment'],
    ['insert.table', { rows: 0, cols: 2 }, null, 'ERR_INVALID_ARGUMENT: rows must be a whole number from 1 to 100'],
    ['layout.paperMargin', { margins: [1, 2, 3] }, null, 'ERR_INVALID_ARGUMENT: margins must be four lengths'],
    ['review.replace', { replacement: 'x' }, null, 'ERR_NO_SEARCH: search for a text first'],
    ['edit.paste', undefined, null, 'ERR_CLIPBOARD_EMPTY: nothing was copied in this document'],
    ['table.mergeCells', undefined, 'table', 'ERR_NOT_APPLICABLE: the command does not apply at the caret'],
    ['image.replace', { src: PIXEL }, 'table', 'ERR_CONTEXT_REQUIRED: image'],
    ['insert.image', { src: 'https://example.org/p.png' }, null, PICTURE_REFUSED],
    ['insert.image', { src: 'data:image/svg+xml;base64,PHN2Zy8+' }, null, PICTURE_REFUSED],
    ['insert.image', {}, null, PICTURE_REFUSED],
    ['insert.image', { src: PIXEL, width: 0 }, null, 'ERR_INVALID_ARGUMENT: width must be a length'],
    ['image.replace', { src: TOO_LARGE }, 'image', `ERR_PICTURE_TOO_LARGE: ${Math.ceil((PICTURE_LIMIT_BYTES + 1) / 3) * 3} bytes; a picture may have at most ${PICTURE_LIMIT_BYTES}`],
  ];
  for (const [command, args, context, error] of rows) {
    const c = session(context);
    const before = JSON.stringify(c.call('snapshot').result);
    assert.equal(c.run(command, args).error, error, command);
    assert.equal(JSON.stringify(c.call('snapshot').result), before, command);
  }
});

test('history, clipboard, painter and the table commands the fixture leaves out', () => {
  const c = session(null);
  const s = c.studio;
  const text = () => s.states.main.doc.firstChild.textContent;
  c.run('text.bold');
  c.run('edit.undo');
  assert.equal(marksOn(s, 'bold'), undefined);
  c.run('edit.redo');
  assert.ok(marksOn(s, 'bold'));
  c.call('executeSemanticCommand', { command: 'edit.copy', isMutation: false });
  s.select(1);
  c.run('edit.paste');
  assert.equal(text(), 'totalHello total world');
  c.run('text.superscript');
  s.select(1, 6);
  c.run('text.superscript');
  c.run('text.subscript');
  assert.deepEqual(s.states.main.doc.nodeAt(1).marks.map((m) => m.type.name).filter((n) => n.endsWith('script')), ['subscript']);
  // The painter carries the caret's formatting to the next selection.
  s.select(8);
  c.run('edit.formatPainter');
  assert.equal(s.painter !== null, true);
  c.run('edit.formatPainter');
  assert.equal(s.painter, null);

  const t = session('table');
  const ts = t.studio;
  const shape = () => find(ts.states.main.doc, 'table_row').map((r) => r.node.childCount);
  t.run('table.insertRowBelow');
  t.run('table.insertColRight');
  assert.deepEqual(shape(), [3, 3, 3]);
  t.run('table.deleteCol');
  assert.deepEqual(shape(), [2, 2, 2]);
  t.run('table.splitVertical');
  assert.deepEqual(shape(), [3, 2, 2]);
  const cells = find(ts.states.main.doc, 'table_cell');
  ts.dispatch(ts.state.tr.setSelection(CellSelection.create(ts.state.doc, cells[0].pos, cells[1].pos)));
  t.run('table.mergeCells');
  assert.deepEqual(shape(), [2, 2, 2]);
  assert.equal(find(ts.states.main.doc, 'table_cell')[0].node.attrs.colspan, 2);
  t.run('table.cancelMerge');
  assert.deepEqual(shape(), [3, 2, 2]);
  t.run('table.splitHorizontal');
  assert.deepEqual(shape(), [3, 1, 2, 2]);
  t.run('table.headerRow');
  const firstRow = find(ts.states.main.doc, 'table_row')[0].node;
  firstRow.forEach((cellNode) => assert.equal(cellNode.type.name, 'table_header'));
  t.run('table.deleteTable');
  assert.equal(find(ts.states.main.doc, 'table').length, 0);
});

test('layout, view and paragraph toggles', () => {
  const c = session(null);
  const s = c.studio;
  c.run('layout.watermark', { text: 'DRAFT' });
  assert.deepEqual(layout(c).watermark, { text: 'DRAFT' });
  c.run('layout.deleteWatermark');
  assert.equal(layout(c).watermark, null);
  c.run('paragraph.indentIncrease');
  c.run('paragraph.indentIncrease');
  c.run('paragraph.indentDecrease');
  assert.equal(firstParagraph(s).indent, 1);
  c.run('paragraph.checklist');
  assert.equal(firstParagraph(s).checklist, false);
  c.run('paragraph.checklist');
  assert.equal(firstParagraph(s).checklist, null);
  c.run('paragraph.list', { type: 'ol' });
  c.run('paragraph.list', { type: 'ol' });
  assert.equal(firstParagraph(s).listType, null);
  const zooms = [];
  for (const id of ['view.zoomIn', 'view.zoomIn', 'view.zoomOut']) zooms.push(c.call('executeSemanticCommand', { command: id, isMutation: false }).result.scale);
  assert.deepEqual(zooms, [1.1, 1.2, 1.1]);
  assert.equal(c.run('view.zoomScale', { scale: 50 }).result.scale, 10);
  for (const key of ['ruler', 'outline', 'catalog']) {
    assert.equal(c.call('executeSemanticCommand', { command: `view.${key}`, isMutation: false }).result[key], true);
    assert.equal(c.call('executeSemanticCommand', { command: `view.${key}`, isMutation: false }).result[key], false);
  }
  c.run('text.clearFormatting');
  c.run('insert.pageBreak');
  c.run('insert.formula', { value: '=A1+B1' });
  const kinds = c.call('snapshot').result.editor.value.main.map((e) => e.type ?? 'text');
  assert.ok(kinds.includes('pageBreak') && kinds.includes('formula'), kinds.join());
});

test('replace finds the text it is given, not the last search, and says when nothing matched', () => {
  const c = canvas();
  c.call('load', document({ main: [{ value: 'Ahmed paid in 2025. Ahmed left in 2025.' }] }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  const text = () => c.studio.states.main.doc.textContent;
  assert.equal(c.run('review.search', { keyword: '2025', matchCase: false }).result.count, 2);
  const replaced = c.run('review.replace', { keyword: 'Ahmed', matchCase: false, replacement: 'Ali' });
  assert.equal(replaced.error, null);
  assert.equal(replaced.result.replaced, 2);
  assert.equal(text(), 'Ali paid in 2025. Ali left in 2025.');

  const cases = [
    [{ keyword: 'ali', matchCase: true, replacement: 'X' }, 0, 'Ali paid in 2025. Ali left in 2025.'],
    [{ keyword: 'ali', matchCase: false, replacement: 'Sara' }, 2, 'Sara paid in 2025. Sara left in 2025.'],
    [{ keyword: 'nowhere', matchCase: false, replacement: 'X' }, 0, 'Sara paid in 2025. Sara left in 2025.'],
    [{ keyword: ' in 2025', matchCase: false, replacement: '' }, 2, 'Sara paid. Sara left.'],
  ];
  for (const [args, count, after] of cases) {
    const reply = c.run('review.replace', args);
    assert.equal(reply.error, null, JSON.stringify(args));
    assert.equal(reply.result.replaced, count, JSON.stringify(args));
    assert.equal(text(), after, JSON.stringify(args));
  }
  const blank = c.run('review.replace', { keyword: '', replacement: 'X' });
  assert.match(blank.error ?? '', /ERR_INVALID_ARGUMENT/);
  assert.equal(text(), 'Sara paid. Sara left.');
});

test('a picture that would take the document past what a saved document holds is refused, and the document stays as it was', () => {
  // A valid PNG header padded to about `bytes` bytes.
  const picture = (bytes) => `data:image/png;base64,iVBORw0KGgo${'A'.repeat(Math.ceil(bytes / 3) * 4)}`;
  const c = canvas();
  c.call('load', document({ main: [{ value: 'Pictures' }] }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  const pictures = () => find(c.studio.states.main.doc, 'image').length;
  const big = picture(PICTURE_LIMIT_BYTES - 64);
  assert.equal(c.run('insert.image', { src: big }).error, null);
  assert.equal(pictures(), 1);
  const refused = c.run('insert.image', { src: picture(PICTURE_LIMIT_BYTES - 64) });
  assert.match(refused.error ?? '', /^ERR_DOCUMENT_TOO_LARGE: /);
  assert.equal(pictures(), 1, 'nothing was inserted');
  // What stays within the room is taken, and the room a replaced picture leaves counts.
  assert.equal(c.run('insert.image', { src: picture(512 * 1024) }).error, null);
  assert.equal(pictures(), 2);
  const s = c.studio;
  s.dispatch(s.state.tr.setSelection(NodeSelection.create(s.state.doc, find(s.state.doc, 'image')[0].pos)));
  assert.equal(c.run('image.replace', { src: picture(PICTURE_LIMIT_BYTES - 128) }).error, null);
  // Together they stay inside what the server stores of one document, with room for the text.
  const saved = JSON.stringify(c.call('snapshot').result);
  assert.ok(saved.includes('data:image/png'), 'the snapshot holds the pictures');
  assert.ok(saved.length < 5 * 1024 * 1024, `${saved.length} characters`);
});
