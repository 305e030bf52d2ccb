import { test } from 'node:test';
import assert from 'node:assert/strict';
import JSZip from 'jszip';
import { binding, canvas, document } from './support/harness.mjs';
import { IMPORT_LIMIT_BYTES } from '../src/html_io.js';

function editable(main = [{ value: 'old body' }], extra = {}) {
  const c = canvas();
  c.call('load', document({ main, ...extra }));
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  return c;
}

/** Every text run of a zone's element list (paragraph ends left out), table cells as a|b/c|d. */
function textOf(list) {
  return list
    .map((e) => (e.type === 'table' ? e.trList.map((r) => r.tdList.map((d) => textOf(d.value)).join('|')).join('/') : e.type || e.value === '\n' ? '' : e.value))
    .join('');
}

/** [text, list kind] of each list paragraph. */
function listsOf(list) {
  return list.flatMap((e, i) => (e.listType ? [[list[i - 1].value, e.listType]] : []));
}

// A 1×1 PNG.
const PIXEL = 'data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==';

const REPORT = [
  { value: 'Quarterly' },
  { value: '\n', heading: 'first' },
  { value: 'Hello ', bold: true },
  { value: 'world', url: 'https://example.org/' },
  { type: 'control', value: 'Total', controlId: 'rb-1', reportObjectKind: 'SCALAR' },
  { value: '\n' },
  { value: 'first point' },
  { value: '\n', listType: 'ul' },
  { value: 'step one' },
  { value: '\n', listType: 'ol' },
  { type: 'image', value: PIXEL, display: 'inline', width: 20, height: 10 },
  { value: '\n' },
  {
    type: 'table',
    value: '',
    trList: [
      { tdList: [{ value: [{ value: 'A' }] }, { value: [{ value: 'B' }] }] },
      { tdList: [{ value: [{ value: 'C' }] }, { value: [{ value: 'D' }] }] },
    ],
  },
];

test('the HTML export is one self-contained page without script, and imports back to the same text', () => {
  const c = editable(REPORT, { bindings: [binding('rb-1')], header: [{ value: 'Head' }] });
  const { html } = c.call('exportDocumentHtml', {}).result;
  assert.match(html, /^<!DOCTYPE html>\n<html lang="en" dir="ltr">/);
  assert.ok(!/<script|\son\w+=|<link|<iframe/i.test(html), 'no script, handler, outside file or frame');
  for (const part of ['<h1', '<ul><li', '<ol><li', '<strong>Hello </strong>', 'href="https://example.org/"', '<table', 'Total', '<header', 'Head']) assert.ok(html.includes(part), part);

  const other = editable();
  const reply = other.call('importDocumentHtml', { html });
  assert.equal(reply.error, null);
  assert.deepEqual(reply.result, { dropped: {} });
  const main = other.call('snapshot').result.editor.value.main;
  // The header comes in as body text; the report object as its label.
  assert.equal(textOf(main), 'HeadQuarterlyHello worldTotalfirst pointstep oneA|B/C|D');
  assert.deepEqual(listsOf(main), [['first point', 'ul'], ['step one', 'ol']]);
  assert.ok(main.some((e) => e.heading === 'first'));
  assert.ok(main.some((e) => e.url === 'https://example.org/'));
  assert.deepEqual(other.call('snapshot').result.bindings, []);
});

test('imported HTML goes through the allow-list and what is removed is counted by kind', () => {
  const c = editable();
  c.call('insertReportObject', {
    kind: 'SCALAR', savedQueryRef: 'q', fieldMappings: [], label: 'x', objectId: 'rb-7', bindingSpec: {}, displayConfig: {},
  });
  const html = [
    '<html><head><title>t</title><style>p{}</style><script src="https://example.org/evil.js"></script></head><body>',
    '<script>window.__ran = true</script>',
    '<p onclick="window.__ran = true" onmouseover="x()">Hi</p>',
    '<iframe src="https://example.org/"></iframe>',
    '<img src="https://example.org/a.png" onerror="window.__ran = true"><img src="data:image/png;base64,AAAA">',
    '<a href="javascript:alert(1)">bad</a> <a href=" HTTPS://ok.example/">ok</a>',
    '<form><input name="q"><button>Go</button></form>',
    '<object data="x.swf"></object><svg><circle r="1"/></svg><marquee>moving</marquee>',
    '</body></html>',
  ].join('');
  const reply = c.call('importDocumentHtml', { html });
  assert.equal(reply.error, null);
  assert.deepEqual(reply.result.dropped, { script: 6, frame: 1, externalImage: 1, formControl: 3, embeddedObject: 1, vectorGraphic: 1, otherElement: 1 });
  const snap = c.call('snapshot').result;
  const text = JSON.stringify(snap);
  for (const gone of ['javascript', 'alert', '__ran', 'example.org', 'onclick', 'onerror', 'swf']) assert.ok(!text.includes(gone), gone);
  assert.equal(textOf(snap.editor.value.main), 'Hibad okGomoving');
  assert.ok(snap.editor.value.main.some((e) => e.type === 'image' && e.value === 'data:image/png;base64,AAAA'));
  assert.ok(snap.editor.value.main.some((e) => e.url === 'HTTPS://ok.example/'));
  // The body was replaced: its report object left, and the host is told.
  assert.deepEqual(c.events('reportObjectsChanged').at(-1), { bindings: [], deletedControlIds: ['rb-7'], clonedObjectIds: {} });
});

test('imports over 10 MiB, read-only imports and bad Base64 are refused and change nothing', async () => {
  const c = editable();
  const before = JSON.stringify(c.call('snapshot').result);
  // Two bytes a letter: fewer letters than the limit, more bytes.
  const big = 'ش'.repeat(IMPORT_LIMIT_BYTES / 2 + 1);
  assert.match(c.call('importDocumentHtml', { html: big }).error, /^ERR_IMPORT_TOO_LARGE/);
  const bigWord = 'A'.repeat(Math.ceil((IMPORT_LIMIT_BYTES * 4) / 3) + 8);
  assert.match((await c.callAsync('importDocx', { contentBase64: bigWord })).error, /^ERR_IMPORT_TOO_LARGE/);
  assert.match((await c.callAsync('importDocx', { contentBase64: 'not base64!' })).error, /^ERR_INVALID_PAYLOAD/);
  assert.match((await c.callAsync('importDocx', { contentBase64: Buffer.from('plain text').toString('base64') })).error, /^ERR_INVALID_ARGUMENT/);
  assert.match(c.call('importDocumentHtml', {}).error, /^ERR_INVALID_PAYLOAD/);
  c.call('setReadOnly', { readOnly: true });
  assert.match(c.call('importDocumentHtml', { html: '<p>x</p>' }).error, /^ERR_READONLY/);
  assert.match((await c.callAsync('importDocx', { contentBase64: '' })).error, /^ERR_READONLY/);
  assert.equal(JSON.stringify(c.call('snapshot').result), before);
});

test('a Word export is a plain Base64 zip, and reading it back keeps the text, headings and a table', async () => {
  const c = editable(REPORT, { bindings: [binding('rb-1')], layout: { orientation: 'horizontal' } });
  const reply = await c.callAsync('exportDocx', {});
  assert.equal(reply.error, null);
  const { contentBase64 } = reply.result;
  assert.match(contentBase64, /^[A-Za-z0-9+/]+=*$/, 'standard Base64, no prefix');
  const zip = await JSZip.loadAsync(Buffer.from(contentBase64, 'base64'));
  const xml = await zip.file('word/document.xml').async('string');
  assert.match(xml, /w:orient="landscape"/);

  const other = editable();
  const imported = await other.callAsync('importDocx', { contentBase64 });
  assert.equal(imported.error, null);
  assert.deepEqual(imported.result, { dropped: {} });
  const main = other.call('snapshot').result.editor.value.main;
  const heading = main.findIndex((e) => e.heading === 'first');
  assert.ok(heading > 0 && main[heading - 1].value === 'Quarterly', 'the heading comes back as a heading');
  assert.ok(main.some((e) => e.value === 'Hello ' && e.bold === true));
  const table = main.find((e) => e.type === 'table');
  assert.deepEqual(table.trList.map((r) => r.tdList.map((d) => textOf(d.value))), [['A', 'B'], ['C', 'D']]);
  assert.ok(textOf(main).includes('Hello worldTotal'));
  assert.deepEqual(listsOf(main), [['first point', 'ul'], ['step one', 'ol']], 'lists come back with their kind');
  assert.deepEqual(main.filter((e) => e.type === 'image').map((e) => e.value), [PIXEL], 'the picture comes back as the same data: image');
});

test('a Word export writes highlights, spacing, indents, checklists, cell shading, borders, columns, page numbers and the watermark', async () => {
  const doc = [
    { value: 'marked', highlight: '#ffff00' },
    { value: '\n', lineSpacing: 1.5, indent: 2 },
    { value: 'todo' },
    { value: '\n', checklist: false },
    { value: 'done' },
    { value: '\n', checklist: true },
    {
      type: 'table',
      value: '',
      borderType: 'outer',
      borderColor: '#336699',
      trList: [{ tdList: [{ value: [{ value: 'A' }], background: '#ff0000' }, { value: [{ value: 'B' }] }] }],
    },
  ];
  const layout = {
    columns: { count: 2, gap: 20 },
    pageNumber: { enabled: true, format: '{pageNo} / {pageCount}', align: 'right', startPageNo: 3 },
    watermark: { text: 'DRAFT <A&B>' },
  };
  const c = editable(doc, { layout });
  const reply = await c.callAsync('exportDocx', {});
  assert.equal(reply.error, null);
  const zip = await JSZip.loadAsync(Buffer.from(reply.result.contentBase64, 'base64'));
  const xml = await zip.file('word/document.xml').async('string');
  assert.match(xml, /<w:shd [^>]*w:fill="ffff00"/, 'the highlight');
  assert.match(xml, /<w:spacing [^>]*w:line="360"/, 'one and a half lines');
  assert.match(xml, /<w:ind [^>]*w:start="1200"/, 'two indent levels of 40 pixels');
  assert.match(xml, /☐ <\/w:t>[\s\S]*todo/);
  assert.match(xml, /☒ <\/w:t>[\s\S]*done/);
  assert.match(xml, /<w:tcPr>[\s\S]*<w:shd [^>]*w:fill="ff0000"/, 'the cell shading');
  assert.match(xml, /<w:tblBorders><w:top w:val="single"[^>]*w:color="336699"/, 'outer borders in the chosen colour');
  assert.match(xml, /<w:insideH w:val="none"/, 'no inner borders');
  assert.match(xml, /<w:cols [^>]*w:num="2"/, 'two columns');
  assert.match(xml, /<w:pgNumType w:start="3"/);
  const footers = Object.keys(zip.files).filter((name) => /^word\/footer\d*\.xml$/.test(name));
  const footerXml = (await Promise.all(footers.map((name) => zip.file(name).async('string')))).join('');
  assert.match(footerXml, /PAGE[\s\S]*NUMPAGES/, 'the page number and count fields');
  assert.match(footerXml, /<w:jc w:val="right"\/>/);
  const headers = Object.keys(zip.files).filter((name) => /^word\/header\d*\.xml$/.test(name));
  const headerXml = (await Promise.all(headers.map((name) => zip.file(name).async('string')))).join('');
  assert.match(headerXml, /<v:textpath [^>]*string="DRAFT &lt;A&amp;B&gt;"/, 'the watermark text, escaped, on every page');
  assert.match(headerXml, /rotation:-35/);

  const plain = await editable(doc).callAsync('exportDocx', {});
  const plainZip = await JSZip.loadAsync(Buffer.from(plain.result.contentBase64, 'base64'));
  const plainHeaders = await Promise.all(Object.keys(plainZip.files).filter((name) => /^word\/header\d*\.xml$/.test(name)).map((name) => plainZip.file(name).async('string')));
  assert.ok(!plainHeaders.join('').includes('v:textpath'), 'no watermark without one in the layout');
});

/** A small Word file with a text box, a footnote and a picture linked from outside. */
async function wordWithDroppedParts() {
  const zip = new JSZip();
  const W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
  const drawing =
    '<w:drawing><wp:inline xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"><wp:extent cx="9525" cy="9525"/><wp:docPr id="1" name="p"/>' +
    '<a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">' +
    '<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="1" name="p"/><pic:cNvPicPr/></pic:nvPicPr>' +
    '<pic:blipFill><a:blip r:link="rIdImg"/></pic:blipFill><pic:spPr/></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>';
  const textBox =
    '<w:pict><v:shape xmlns:v="urn:schemas-microsoft-com:vml" id="tb"><v:textbox><w:txbxContent><w:p><w:r><w:t>Boxed</w:t></w:r></w:p></w:txbxContent></v:textbox></v:shape></w:pict>';
  zip.file(
    '[Content_Types].xml',
    '<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>' +
      '<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/><Override PartName="/word/footnotes.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml"/></Types>',
  );
  zip.file('_rels/.rels', '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>');
  zip.file(
    'word/_rels/document.xml.rels',
    '<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
      '<Relationship Id="rIdImg" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="https://example.org/p.png" TargetMode="External"/>' +
      '<Relationship Id="rIdFn" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes" Target="footnotes.xml"/></Relationships>',
  );
  zip.file(
    'word/footnotes.xml',
    `<?xml version="1.0"?><w:footnotes ${W}><w:footnote w:id="1"><w:p><w:r><w:t>The note</w:t></w:r></w:p></w:footnote></w:footnotes>`,
  );
  zip.file(
    'word/document.xml',
    `<?xml version="1.0"?><w:document ${W}><w:body>` +
      '<w:p><w:r><w:t>Before</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>' +
      `<w:p><w:r>${textBox}</w:r></w:p><w:p><w:r>${drawing}</w:r><w:r><w:t>After</w:t></w:r></w:p>` +
      '<w:sectPr/></w:body></w:document>',
  );
  return (await zip.generateAsync({ type: 'nodebuffer' })).toString('base64');
}

test('a Word file with a text box, a footnote and an outside picture reports those as dropped', async () => {
  const c = editable();
  const reply = await c.callAsync('importDocx', { contentBase64: await wordWithDroppedParts() });
  assert.equal(reply.error, null);
  assert.deepEqual(reply.result.dropped, { textBox: 1, footnote: 1, externalImage: 1 });
  const text = textOf(c.call('snapshot').result.editor.value.main);
  assert.ok(text.includes('Before') && text.includes('After'), text);
  assert.ok(!text.includes('old body'));
  assert.ok(!JSON.stringify(c.call('snapshot').result).includes('example.org'));
});
