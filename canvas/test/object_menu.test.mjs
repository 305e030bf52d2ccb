import { test } from 'node:test';
import assert from 'node:assert/strict';
import { binding, canvas, document as canonical, testWindow } from './support/harness.mjs';
import { reportObjectViews } from '../src/view/report_object_view.js';
import { OBJECT_MENU_COMMANDS, reportTextsFor } from '../src/report_texts.js';
import { schema } from '../src/schema.js';

test('the object menu sends reportObjectCommand with each of its five commands, and the preview has no menu', () => {
  const win = testWindow();
  globalThis.document = win.document;
  try {
    const c = canvas();
    c.call('load', canonical({ main: [{ type: 'control', value: 'T', controlId: 'rb-1', reportObjectKind: 'TABLE' }], bindings: [binding('rb-1', 'TABLE')] }));
    for (const locale of ['ar', 'en', 'ku', 'tr']) {
      const posted = [];
      const views = reportObjectViews({ studio: c.studio, locale, post: (event, payload) => posted.push({ event, payload }) });
      const view = views.nodeViews.report_object(schema.nodes.report_object.create({ objectId: 'rb-1', kind: 'TABLE', label: 'T' }));
      const press = (el) => el.dispatchEvent(new win.MouseEvent('mousedown', { bubbles: true }));
      for (const command of OBJECT_MENU_COMMANDS) {
        press(view.dom.querySelector('.nv-report-menu-button'));
        const items = [...view.dom.querySelectorAll('.nv-report-menu-item')];
        assert.deepEqual(items.map((i) => i.textContent), OBJECT_MENU_COMMANDS.map((k) => reportTextsFor(locale)[k]), locale);
        press(items.find((i) => i.dataset.command === command));
        assert.equal(view.dom.querySelector('.nv-report-menu'), null, 'the menu closes');
      }
      assert.deepEqual(posted, OBJECT_MENU_COMMANDS.map((command) => ({ event: 'reportObjectCommand', payload: { command, objectId: 'rb-1' } })));
      // Texts from the binding go in as text.
      assert.deepEqual([...view.dom.querySelectorAll('th')].map((th) => th.textContent), ['total']);

      c.call('previewReportBindings', { resolvedValues: { 'rb-1': [{ total: '<b>9</b>' }] } });
      views.refresh();
      assert.equal(view.dom.querySelector('.nv-report-menu-button'), null, locale);
      assert.equal(view.dom.querySelector('td').textContent, '<b>9</b>');
      assert.equal(view.dom.querySelector('td b'), null);
      c.call('exitPreviewMode', {});
      views.refresh();
      view.destroy();
    }
  } finally {
    delete globalThis.document;
  }
});
