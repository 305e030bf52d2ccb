// The outline (headings of the body) and the objects pane (tables, controls,
// report objects, pictures); each entry moves the caret there. Texts from the
// document go in as text.
import { TextSelection } from 'prosemirror-state';
import { HEADING_LEVELS } from '../schema.js';

export class Panes {
  constructor({ root, studio, texts, layer }) {
    this.studio = studio;
    this.texts = texts;
    this.layer = layer;
    this.side = layer.side;
  }

  update() {
    const { outline, catalog } = this.studio.view;
    this.side.hidden = !outline && !catalog;
    const sections = [];
    if (outline) sections.push(this.section(this.texts.outline, this.headings()));
    if (catalog) sections.push(this.section(this.texts.catalog, this.objects()));
    this.side.replaceChildren(...sections);
  }

  section(title, entries) {
    const box = document.createElement('section');
    const heading = document.createElement('h2');
    heading.textContent = title;
    const list = document.createElement('ul');
    for (const entry of entries) {
      const item = document.createElement('li');
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = entry.label;
      button.style.paddingInlineStart = `${(entry.level ?? 0) * 12}px`;
      button.addEventListener('click', () => this.goTo(entry.pos));
      item.append(button);
      list.append(item);
    }
    box.append(heading, list);
    return box;
  }

  headings() {
    const out = [];
    this.studio.states.main.doc.forEach((node, offset) => {
      const level = HEADING_LEVELS.indexOf(node.attrs?.heading);
      if (node.type.name === 'paragraph' && level >= 0 && node.textContent.trim()) out.push({ label: node.textContent, level, pos: offset + 1 });
    });
    return out;
  }

  objects() {
    const out = [];
    this.studio.states.main.doc.descendants((node, pos) => {
      const name = node.type.name;
      if (name === 'table') out.push({ label: `▦ ${node.attrs.tableId ?? ''}`.trim(), pos: pos + 3 });
      else if (name === 'report_object') out.push({ label: `◆ ${node.attrs.label || node.attrs.objectId}`, pos });
      else if (name === 'form_control') out.push({ label: `☐ ${node.attrs.placeholder || node.attrs.controlType}`, pos });
      else if (name === 'variable') out.push({ label: `{${node.attrs.name}}`, pos });
      else if (name === 'image') out.push({ label: '🖼', pos });
      return true;
    });
    return out;
  }

  goTo(pos) {
    const studio = this.studio;
    if (studio.activeZone !== 'main') studio.setActiveZone('main');
    const doc = studio.state.doc;
    const at = Math.min(pos, doc.content.size);
    studio.dispatch(studio.state.tr.setSelection(TextSelection.near(doc.resolve(at))).scrollIntoView());
  }
}
