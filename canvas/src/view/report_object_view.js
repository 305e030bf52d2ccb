// The report object in the page: its design look or preview value (built
// with textContent only), and a small menu whose choices go to the host as
// reportObjectCommand.
import { objectDisplay, previewValueOf } from '../report_display.js';
import { OBJECT_MENU_COMMANDS, reportTextsFor } from '../report_texts.js';

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

/** Node views for every zone; `refresh` redraws them all after a preview or a rebinding. */
export function reportObjectViews({ studio, locale, post }) {
  const live = new Set();
  const texts = reportTextsFor(locale);

  class ReportObjectView {
    constructor(node) {
      this.node = node;
      this.dom = el('span');
      this.dom.contentEditable = 'false';
      this.dom.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        this.openMenu();
      });
      live.add(this);
      this.render();
    }

    render() {
      const { objectId } = this.node.attrs;
      const shown = objectDisplay(this.node.attrs, studio.bindings.get(objectId), locale, previewValueOf(studio, objectId));
      const inline = shown.type === 'text' || (shown.type === 'error' && shown.kind === 'SCALAR');
      this.dom.className = `nv-report-object nv-report-${shown.kind.toLowerCase()} nv-report-${shown.type}${inline ? '' : ' nv-report-block'}${shown.preview ? ' nv-report-preview' : ''}`;
      this.dom.dataset.objectId = objectId;
      this.dom.replaceChildren();
      if (shown.title && !inline) this.dom.append(el('span', 'nv-report-title', shown.title));
      if (shown.type === 'table') {
        const table = el('table', 'nv-report-table');
        const head = el('tr');
        for (const column of shown.columns) head.append(el('th', '', column));
        table.append(head);
        for (const row of shown.rows) {
          const tr = el('tr');
          for (const cell of row) tr.append(el('td', '', cell));
          table.append(tr);
        }
        this.dom.append(table);
      } else if (shown.type === 'chart') {
        const img = el('img', 'nv-report-chart');
        img.src = shown.src;
        img.width = shown.width;
        img.height = shown.height;
        img.alt = shown.title;
        this.dom.append(img);
      } else {
        this.dom.append(el('span', 'nv-report-value', shown.text));
      }
      if (!shown.preview) {
        const button = el('button', 'nv-report-menu-button', '⋮');
        button.type = 'button';
        button.title = texts.objectMenu;
        button.addEventListener('mousedown', (event) => {
          event.preventDefault();
          this.openMenu();
        });
        this.dom.append(button);
      }
    }

    openMenu() {
      if (studio.preview) return;
      this.closeMenu();
      const menu = el('span', 'nv-report-menu');
      menu.setAttribute('role', 'menu');
      for (const command of OBJECT_MENU_COMMANDS) {
        const item = el('button', 'nv-report-menu-item', texts[command]);
        item.type = 'button';
        item.dataset.command = command;
        item.addEventListener('mousedown', (event) => {
          event.preventDefault();
          this.closeMenu();
          post('reportObjectCommand', { command, objectId: this.node.attrs.objectId });
        });
        menu.append(item);
      }
      this.menu = menu;
      this.dom.append(menu);
      const close = (event) => {
        if (!menu.contains(event.target)) this.closeMenu();
      };
      // Listened for from the next turn, so the press that opened it does not close it.
      setTimeout(() => {
        if (this.menu !== menu) return;
        this.closeListener = close;
        menu.ownerDocument.addEventListener('mousedown', close, true);
      }, 0);
    }

    closeMenu() {
      if (this.closeListener) this.menu?.ownerDocument.removeEventListener('mousedown', this.closeListener, true);
      this.closeListener = null;
      this.menu?.remove();
      this.menu = null;
    }

    update(node) {
      if (node.type !== this.node.type) return false;
      this.node = node;
      this.render();
      return true;
    }

    stopEvent(event) {
      return event.target instanceof Element && event.target.closest('.nv-report-menu, .nv-report-menu-button') !== null;
    }

    ignoreMutation() {
      return true;
    }

    destroy() {
      this.closeMenu();
      live.delete(this);
    }
  }

  return {
    nodeViews: { report_object: (node) => new ReportObjectView(node) },
    refresh: () => live.forEach((view) => view.render()),
  };
}
