// HTML in and out of the document body. Imported HTML (also the HTML made
// from a Word file) is parsed into an inert document and copied through an
// allow-list: no script, event attributes, frames, objects, forms or
// javascript: links, pictures only as data: images. What is removed is
// counted by kind for the host's import report.
import createDOMPurify from 'dompurify';
import { DOMParser as PMDOMParser, DOMSerializer } from 'prosemirror-model';
import { schema, isAllowedLink } from './schema.js';
import { StudioError } from './errors.js';
import { isRightToLeft } from './texts.js';

export const IMPORT_LIMIT_BYTES = 10 * 1024 * 1024;

const ALLOWED_TAGS = [
  'p', 'br', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'b', 'strong', 'i', 'em', 'u', 's', 'strike', 'del', 'ins', 'sup', 'sub',
  'span', 'div', 'a', 'ul', 'ol', 'li', 'table', 'thead', 'tbody', 'tfoot', 'tr', 'td', 'th', 'caption', 'img', 'hr',
  'blockquote', 'pre', 'code', 'header', 'footer', 'main', 'section', 'article', 'body',
];
const ALLOWED_ATTR = ['href', 'src', 'alt', 'title', 'colspan', 'rowspan', 'dir'];

const KIND_OF_TAG = {
  script: 'script',
  noscript: 'script',
  iframe: 'frame',
  frame: 'frame',
  frameset: 'frame',
  object: 'embeddedObject',
  embed: 'embeddedObject',
  applet: 'embeddedObject',
  form: 'formControl',
  input: 'formControl',
  select: 'formControl',
  textarea: 'formControl',
  button: 'formControl',
  option: 'formControl',
  svg: 'vectorGraphic',
  math: 'equation',
  audio: 'media',
  video: 'media',
};

export function utf8Length(text) {
  return new TextEncoder().encode(text).length;
}

export function checkImportSize(bytes) {
  if (bytes > IMPORT_LIMIT_BYTES) throw new StudioError('ERR_IMPORT_TOO_LARGE', `${bytes} bytes; at most ${IMPORT_LIMIT_BYTES} are imported`);
}

function count(dropped, name, n = 1) {
  dropped[name] = (dropped[name] ?? 0) + n;
}

/**
 * The sanitised body of `html` as a DOM node of an inert document, and what was dropped.
 * @param {Window} win a window whose DOMParser and DOMPurify are used
 */
export function sanitizeHtml(win, html, dropped = {}) {
  const inert = new win.DOMParser().parseFromString(html, 'text/html');
  // Only the body is imported; what the head would have run is counted too.
  for (const element of inert.head.querySelectorAll('*')) {
    const kind = KIND_OF_TAG[element.localName];
    if (kind) count(dropped, kind);
  }
  const purify = createDOMPurify(win);
  purify.addHook('uponSanitizeAttribute', (node, data) => {
    const name = data.attrName;
    if (/^on/i.test(name)) {
      count(dropped, 'script');
      data.keepAttr = false;
    } else if (name === 'href' && !isAllowedLink(data.attrValue)) {
      if (/^\s*javascript:/i.test(data.attrValue)) count(dropped, 'script');
      data.keepAttr = false;
    } else if (name === 'src') {
      if (node.nodeName.toLowerCase() !== 'img' || !/^data:image\//i.test(data.attrValue.trim())) {
        if (node.nodeName.toLowerCase() === 'img') count(dropped, 'externalImage');
        data.keepAttr = false;
      }
    }
  });
  purify.addHook('uponSanitizeElement', (node, data) => {
    const tag = data.tagName;
    if (node.nodeType !== 1) return;
    const outsidePicture = tag === 'img' && !/^data:image\//i.test((node.getAttribute('src') ?? '').trim());
    if (ALLOWED_TAGS.includes(tag) && !outsidePicture) return;
    // A removed element's attributes are never looked at: count its handlers here.
    count(dropped, outsidePicture ? 'externalImage' : KIND_OF_TAG[tag] ?? 'otherElement');
    for (const attr of [...node.attributes]) if (/^on/i.test(attr.name)) count(dropped, 'script');
    if (outsidePicture) node.remove();
  });
  const body = purify.sanitize(inert.body, {
    ALLOWED_TAGS,
    ALLOWED_ATTR,
    ALLOW_DATA_ATTR: false,
    IN_PLACE: false,
    RETURN_DOM: true,
    WHOLE_DOCUMENT: false,
    FORBID_CONTENTS: ['script', 'style', 'noscript', 'template', 'iframe', 'object', 'embed', 'svg', 'math', 'select', 'textarea', 'audio', 'video'],
  });
  return { body, dropped };
}

/** Replaces the body (main zone) with the imported content; answers {dropped}. */
export function importHtml(studio, win, html, dropped = {}) {
  if (typeof html !== 'string') throw new StudioError('ERR_INVALID_PAYLOAD', 'html must be a text');
  checkImportSize(utf8Length(html));
  const { body } = sanitizeHtml(win, html, dropped);
  const doc = PMDOMParser.fromSchema(schema).parse(body);
  const state = studio.states.main;
  studio.dispatch(state.tr.replaceWith(0, state.doc.content.size, doc.content), 'main');
  return { dropped };
}

/** A self-contained page of the document: no script, no outside files. */
export function exportHtml(studio, doc) {
  const serializer = DOMSerializer.fromSchema(schema);
  const html = doc.implementation.createHTMLDocument('');
  const root = html.documentElement;
  root.setAttribute('lang', studio.locale);
  root.setAttribute('dir', isRightToLeft(studio.locale) ? 'rtl' : 'ltr');
  const charset = html.createElement('meta');
  charset.setAttribute('charset', 'utf-8');
  html.head.append(charset);
  const style = html.createElement('style');
  style.textContent =
    'body{font-family:Arial,"Noto Naskh Arabic",sans-serif;font-size:12pt;margin:2cm}' +
    'table{border-collapse:collapse;width:100%}td,th{border:1px solid #8a929c;padding:2px 6px;vertical-align:top}' +
    'img{max-width:100%}';
  html.head.append(style);
  for (const [zone, tag] of [['header', 'header'], ['main', 'main'], ['footer', 'footer']]) {
    const content = studio.states[zone].doc.content;
    if (zone !== 'main' && content.size <= 2) continue;
    const part = html.createElement(tag);
    part.append(serializer.serializeFragment(content, { document: html }));
    html.body.append(part);
  }
  listsAsHtml(html);
  // Pictures that are not data: images would reach outside; links only as allowed.
  for (const img of [...html.querySelectorAll('img')]) if (!/^data:image\//i.test(img.getAttribute('src') ?? '')) img.remove();
  for (const a of [...html.querySelectorAll('a')]) if (!isAllowedLink(a.getAttribute('href'))) a.removeAttribute('href');
  return { html: `<!DOCTYPE html>\n${root.outerHTML}` };
}

/** List paragraphs become ul/ol items, so any reader (and our import) sees lists. */
function listsAsHtml(html) {
  for (const p of [...html.querySelectorAll('[data-list]')]) {
    const type = p.getAttribute('data-list') === 'ol' ? 'ol' : 'ul';
    const before = p.previousElementSibling;
    const list = before && before.localName === type && before.dataset.fromList === '1' ? before : html.createElement(type);
    if (list !== before) {
      list.dataset.fromList = '1';
      p.before(list);
    }
    const item = html.createElement('li');
    for (const attr of ['style', 'dir']) if (p.hasAttribute(attr)) item.setAttribute(attr, p.getAttribute(attr));
    item.append(...p.childNodes);
    list.append(item);
    p.remove();
  }
  for (const list of html.querySelectorAll('[data-from-list]')) list.removeAttribute('data-from-list');
}
