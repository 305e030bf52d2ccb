// Word files in and out. Export writes the three zones with the docx library
// (text and its marks with highlights, headings, lists and checklists, line
// spacing, indents, data: pictures, alignment, direction, tables with cell
// shading and borders, page breaks, columns, page numbers and the watermark;
// report objects as their labels). Import counts what the editor cannot keep
// in the file's XML, turns the file into HTML with mammoth and imports that
// through the same sanitising path as HTML.
import {
  AlignmentType,
  Document,
  Footer,
  Header,
  HeadingLevel,
  ImageRun,
  LevelFormat,
  Packer,
  BorderStyle,
  PageBreak,
  PageNumber,
  PageOrientation,
  Paragraph,
  ShadingType,
  Table,
  TableCell,
  TableRow,
  TextRun,
  WidthType,
} from 'docx';
import { TextWatermark } from 'docx/watermarks';
import mammoth from 'mammoth';
import JSZip from 'jszip';
import { HEADING_LEVELS } from './schema.js';
import { StudioError } from './errors.js';
import { checkImportSize, importHtml } from './html_io.js';
import { pageSize, resolveLayout } from './layout.js';

const hex = (color) => String(color).replace('#', '').slice(0, 6);
const shade = (color) => ({ type: ShadingType.CLEAR, color: 'auto', fill: hex(color) });

const HEADINGS = [HeadingLevel.HEADING_1, HeadingLevel.HEADING_2, HeadingLevel.HEADING_3, HeadingLevel.HEADING_4, HeadingLevel.HEADING_5, HeadingLevel.HEADING_6];
const ALIGN = { left: AlignmentType.LEFT, center: AlignmentType.CENTER, right: AlignmentType.RIGHT, alignment: AlignmentType.JUSTIFIED };
const TWIPS_PER_PX = 15;
// The editor indents by 40 pixels a level.
const INDENT_PX = 40;
const NUMBERED = 'nv-numbered';

function runsOf(block) {
  const runs = [];
  block.forEach((node) => {
    if (node.isText) {
      const options = { text: node.text };
      for (const mark of node.marks) {
        const name = mark.type.name;
        if (name === 'bold') options.bold = true;
        else if (name === 'italic') options.italics = true;
        else if (name === 'underline') options.underline = {};
        else if (name === 'strikeout') options.strike = true;
        else if (name === 'superscript') options.superScript = true;
        else if (name === 'subscript') options.subScript = true;
        else if (name === 'color') options.color = hex(mark.attrs.color);
        else if (name === 'highlight') options.shading = shade(mark.attrs.color);
        else if (name === 'size') options.size = Math.round(Number(mark.attrs.size) * 2);
        else if (name === 'font') options.font = String(mark.attrs.family);
      }
      runs.push(new TextRun(options));
    } else if (node.type.name === 'report_object') {
      runs.push(new TextRun({ text: node.attrs.label || node.attrs.objectId }));
    } else if (node.type.name === 'variable') {
      runs.push(new TextRun({ text: `{${node.attrs.name}}` }));
    } else if (node.type.name === 'formula') {
      runs.push(new TextRun({ text: String(node.attrs.value) }));
    } else if (node.type.name === 'image') {
      const picture = imageRun(node.attrs);
      if (picture) runs.push(picture);
    } else if (node.type.name === 'form_control') {
      runs.push(new TextRun({ text: node.attrs.placeholder || '' }));
    }
  });
  return runs;
}

const IMAGE_TYPES = { png: 'png', jpeg: 'jpg', jpg: 'jpg', gif: 'gif', bmp: 'bmp' };

/** A data: picture as a Word picture; other sources are not written. */
function imageRun({ src, width, height }) {
  const match = /^data:image\/([a-z]+);base64,([A-Za-z0-9+/=\s]+)$/i.exec(String(src));
  const type = match && IMAGE_TYPES[match[1].toLowerCase()];
  if (!type) return null;
  const data = base64ToBytes(match[2]);
  return new ImageRun({ type, data, transformation: { width: width || 120, height: height || width || 120 } });
}

/** The table's border choice as Word borders; without one, the library's own. */
function tableBorders({ borderType, borderColor }) {
  if (!borderType) return {};
  const line = { style: BorderStyle.SINGLE, size: 4, color: borderColor ? hex(borderColor) : 'auto' };
  const none = { style: BorderStyle.NONE, size: 0, color: 'auto' };
  const outer = borderType === 'all' || borderType === 'outer' ? line : none;
  const inner = borderType === 'all' || borderType === 'inner' ? line : none;
  return { borders: { top: outer, bottom: outer, left: outer, right: outer, insideHorizontal: inner, insideVertical: inner } };
}

/** The page number paragraph of the layout's format: its tokens become Word's page fields. */
function pageNumberParagraph(pageNumber) {
  const children = pageNumber.format
    .split(/(\{pageNo\}|\{pageCount\})/)
    .filter(Boolean)
    .map((part) => (part === '{pageNo}' ? PageNumber.CURRENT : part === '{pageCount}' ? PageNumber.TOTAL_PAGES : part));
  return new Paragraph({ alignment: ALIGN[pageNumber.align] ?? AlignmentType.CENTER, children: [new TextRun({ children })] });
}

/** The watermark as Word's own: a header shape behind the text of every page, as the canvas draws it. */
function watermarkParagraphs(watermark) {
  if (!watermark) return [];
  return [new Paragraph({ children: [new TextWatermark({ text: watermark.text, color: '78828F', opacity: 0.16, bold: true, rotation: -35 })] })];
}

function blocksOf(content) {
  const out = [];
  content.forEach((block) => {
    const name = block.type.name;
    if (name === 'paragraph') {
      const a = block.attrs;
      const level = HEADING_LEVELS.indexOf(a.heading);
      const box = a.checklist === null || a.checklist === undefined ? [] : [new TextRun({ text: a.checklist ? '☒ ' : '☐ ' })];
      out.push(
        new Paragraph({
          children: [...box, ...runsOf(block)],
          ...(Number(a.lineSpacing) > 0 ? { spacing: { line: Math.round(240 * Number(a.lineSpacing)) } } : {}),
          ...(a.indent > 0 ? { indent: { start: a.indent * INDENT_PX * TWIPS_PER_PX } } : {}),
          ...(level >= 0 ? { heading: HEADINGS[level] } : {}),
          ...(ALIGN[a.align] ? { alignment: ALIGN[a.align] } : {}),
          ...(a.direction === 'rtl' ? { bidirectional: true } : {}),
          ...(a.listType === 'ul' ? { bullet: { level: 0 } } : {}),
          ...(a.listType === 'ol' ? { numbering: { reference: NUMBERED, level: 0 } } : {}),
        }),
      );
    } else if (name === 'page_break') {
      out.push(new Paragraph({ children: [new PageBreak()] }));
    } else if (name === 'separator') {
      out.push(new Paragraph({ border: { bottom: { style: 'single', size: 6, color: '8A929C', space: 1 } }, children: [] }));
    } else if (name === 'table') {
      const rows = [];
      block.forEach((row) => {
        const cells = [];
        row.forEach((cell) => {
          const children = blocksOf(cell.content);
          cells.push(
            new TableCell({
              children: children.length ? children : [new Paragraph({ children: [] })],
              ...(cell.attrs.colspan > 1 ? { columnSpan: cell.attrs.colspan } : {}),
              ...(cell.attrs.rowspan > 1 ? { rowSpan: cell.attrs.rowspan } : {}),
              ...(cell.attrs.background ? { shading: shade(cell.attrs.background) } : {}),
            }),
          );
        });
        rows.push(new TableRow({ children: cells, tableHeader: row.firstChild?.type.name === 'table_header' }));
      });
      out.push(new Table({ rows, width: { size: 100, type: WidthType.PERCENTAGE }, ...tableBorders(block.attrs) }));
    }
  });
  return out;
}

/** The document as a Word file, in standard Base64 without a prefix. */
export async function exportDocx(studio) {
  const layout = resolveLayout(studio.layout);
  const paper = pageSize(layout);
  const [top, right, bottom, left] = layout.margins;
  const twips = (px) => Math.round(px * TWIPS_PER_PX);
  const section = {
    properties: {
      page: {
        size: { width: twips(paper.width), height: twips(paper.height), orientation: layout.orientation === 'horizontal' ? PageOrientation.LANDSCAPE : PageOrientation.PORTRAIT },
        margin: { top: twips(top), right: twips(right), bottom: twips(bottom), left: twips(left) },
        ...(layout.pageNumber.enabled ? { pageNumbers: { start: layout.pageNumber.startPageNo } } : {}),
      },
      ...(layout.columns.count > 1 ? { column: { count: layout.columns.count, space: twips(layout.columns.gap), equalWidth: true } } : {}),
    },
    headers: { default: new Header({ children: [...blocksOf(studio.states.header.doc.content), ...watermarkParagraphs(layout.watermark)] }) },
    footers: {
      default: new Footer({
        children: [...blocksOf(studio.states.footer.doc.content), ...(layout.pageNumber.enabled ? [pageNumberParagraph(layout.pageNumber)] : [])],
      }),
    },
    children: blocksOf(studio.states.main.doc.content),
  };
  const numbering = { config: [{ reference: NUMBERED, levels: [{ level: 0, format: LevelFormat.DECIMAL, text: '%1.', alignment: AlignmentType.START }] }] };
  const doc = new Document({ creator: 'Nuvra', numbering, sections: [section] });
  return { contentBase64: await Packer.toBase64String(doc) };
}

// What the editor cannot keep, by the Word markup that carries it.
const WORD_PARTS = [
  ['textBox', /<w:txbxContent[\s>]/g],
  ['smartArt', /<a:graphicData[^>]*uri="[^"]*\/diagram"/g],
  ['embeddedChart', /<a:graphicData[^>]*uri="[^"]*\/chart"/g],
  ['shape', /<wps:wsp[\s>]/g],
  ['equation', /<m:oMath[\s>]/g],
  ['footnote', /<w:footnoteReference[\s>/]/g],
  ['endnote', /<w:endnoteReference[\s>/]/g],
  ['comment', /<w:commentReference[\s>/]/g],
  ['trackedChange', /<w:(?:ins|del)[\s>]/g],
  ['contentControl', /<w:sdt[\s>]/g],
  ['field', /<w:fldSimple[\s>]|<w:fldChar[^>]*w:fldCharType="begin"/g],
  ['formControl', /<w:ffData[\s>]/g],
  ['embeddedObject', /<w:object[\s>]/g],
  ['media', /<a:(?:videoFile|audioFile)[\s>/]/g],
];

function base64ToBytes(text) {
  const clean = text.replace(/\s+/g, '');
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(clean) || clean.length % 4 === 1) throw new StudioError('ERR_INVALID_PAYLOAD', 'contentBase64 is not Base64');
  const binary = atob(clean);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** Counts of what the Word file holds that the editor drops or simplifies. */
export async function wordDropped(zip) {
  const dropped = {};
  const add = (name, n) => {
    if (n > 0) dropped[name] = (dropped[name] ?? 0) + n;
  };
  const main = (await zip.file('word/document.xml')?.async('string')) ?? '';
  for (const [name, pattern] of WORD_PARTS) add(name, (main.match(pattern) ?? []).length);
  const columns = (main.match(/<w:cols\b[^>]*w:num="(\d+)"/g) ?? []).filter((m) => Number(/w:num="(\d+)"/.exec(m)[1]) > 1).length;
  add('columns', columns);
  add('sections', Math.max(0, (main.match(/<w:sectPr[\s>]/g) ?? []).length - 1));
  // Pictures linked from outside the file (r:link, or an External image relationship).
  const rels = (await zip.file('word/_rels/document.xml.rels')?.async('string')) ?? '';
  const external = new Set();
  for (const rel of rels.match(/<Relationship\b[^>]*>/g) ?? []) {
    if (/TargetMode="External"/.test(rel) && /Type="[^"]*\/image"/.test(rel)) external.add(/Id="([^"]+)"/.exec(rel)?.[1]);
  }
  add('externalImage', (main.match(/<a:blip\b[^>]*r:link="[^"]+"/g) ?? []).length + [...(main.matchAll(/<v:imagedata\b[^>]*r:id="([^"]+)"/g) ?? [])].filter((m) => external.has(m[1])).length);
  return dropped;
}

/** Replaces the body with a Word file's content; answers {dropped}. */
export async function importDocx(studio, win, contentBase64) {
  if (typeof contentBase64 !== 'string') throw new StudioError('ERR_INVALID_PAYLOAD', 'contentBase64 must be a text');
  // Measured before decoding: 4 Base64 characters carry 3 bytes.
  checkImportSize(Math.floor((contentBase64.replace(/\s+/g, '').length * 3) / 4));
  const bytes = base64ToBytes(contentBase64);
  checkImportSize(bytes.length);
  let zip;
  try {
    zip = await JSZip.loadAsync(bytes);
  } catch {
    throw new StudioError('ERR_INVALID_ARGUMENT', 'the file is not a Word document');
  }
  if (!zip.file('word/document.xml')) throw new StudioError('ERR_INVALID_ARGUMENT', 'the file is not a Word document');
  const dropped = await wordDropped(zip);
  // Pictures become data: images; mammoth's own default does the same.
  const result = await mammoth.convertToHtml({ arrayBuffer: bytes, buffer: bytes });
  return importHtml(studio, win, result.value, dropped);
}
