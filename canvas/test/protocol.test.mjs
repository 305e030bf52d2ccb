import test from 'node:test';
import assert from 'node:assert/strict';
import { SESSION, canvas, document } from './support/harness.mjs';
import { CHANNEL } from '../src/constants.js';
import { REPLY_BUDGET_MS } from '../src/constants.js';

const code = (reply) => (reply.error ?? '').split(':')[0];

test('every request of the session gets one reply with its id, channel and session', () => {
  const c = canvas();
  const rows = [
    ['initializeSession', { policyReadOnly: false, userRequestedReadOnly: false }, null],
    ['describeCapabilities', undefined, null],
    ['snapshot', undefined, null],
    ['load', document({ main: [{ value: 'x' }] }), null],
    ['setReadOnly', { readOnly: true }, null],
    ['printDocument', {}, null],
    ['executeSemanticCommand', { command: 'view.zoomIn', isMutation: false }, null],
    ['renameEverything', {}, 'ERR_UNKNOWN_ACTION'],
    ['insertContent', {}, 'ERR_UNSUPPORTED_ACTION'],
    ['testReconciliation', {}, 'ERR_UNSUPPORTED_ACTION'],
    ['insertReportObject', { kind: 'SCALAR' }, 'ERR_READONLY'],
    ['importDocx', { contentBase64: '' }, 'ERR_READONLY'],
    ['previewReportBindings', { resolvedValues: {} }, null],
    ['exitPreviewMode', {}, null],
    ['load', { schemaId: 'nuvra.document-studio' }, 'ERR_INVALID_DOCUMENT'],
    ['setReadOnly', { readOnly: 'yes' }, 'ERR_INVALID_PAYLOAD'],
    ['executeSemanticCommand', { command: 'text.sparkle', isMutation: true }, 'ERR_UNSUPPORTED_COMMAND'],
    ['executeSemanticCommand', { command: 'table.deleteRow', isMutation: true }, 'ERR_READONLY'],
  ];
  for (const [action, payload, expected] of rows) {
    const { requestId, replies } = c.request(action, payload);
    c.clock.advance(REPLY_BUDGET_MS * 2);
    const got = replies();
    assert.equal(got.length, 1, `${action}: ${got.length} replies`);
    const [reply] = got;
    assert.deepEqual(Object.keys(reply), ['channel', 'session', 'requestId', 'result', 'error'], action);
    assert.equal(reply.channel, CHANNEL);
    assert.equal(reply.session, SESSION);
    assert.equal(reply.requestId, requestId);
    if (expected === null) assert.equal(reply.error, null, `${action}: ${reply.error}`);
    else {
      assert.equal(code(reply), expected, `${action}: ${reply.error}`);
      assert.match(reply.error, /^[A-Z_]+(: .+)?$/);
    }
  }
});

test('messages of another channel or session, or without a request id, get nothing', () => {
  const c = canvas();
  const rows = [
    { channel: 'nuvra.document-studio.V1' },
    { channel: undefined },
    { session: 'sess_ffffffffffffffffffffffffffffffff' },
    { session: undefined },
    { requestId: undefined },
    { requestId: '' },
  ];
  for (const overrides of rows) {
    const { replies } = c.request('snapshot', undefined, overrides);
    c.clock.advance(REPLY_BUDGET_MS * 2);
    assert.equal(replies().length, 0, JSON.stringify(overrides));
  }
  for (const junk of ['not json', '[1,2]', 'null', 42]) c.dispatch(junk);
  assert.equal(c.sent.length, 0);
  // An object (not text) from the host is read too.
  c.dispatch({ channel: CHANNEL, session: SESSION, requestId: 'req_x', action: 'snapshot' });
  assert.equal(c.sent.length, 1);
});

test('the canvas is read-only until initializeSession and refuses mutations itself', () => {
  const c = canvas();
  c.call('load', document({ main: [{ value: 'Hello' }] }));
  c.studio.select(1, 6);
  // The host marks the command as no mutation; the canvas knows better.
  const lying = c.call('executeSemanticCommand', { command: 'text.bold', isMutation: false });
  assert.equal(code(lying), 'ERR_READONLY');
  assert.equal(c.call('executeSemanticCommand', { command: 'review.search', args: { keyword: 'ell', matchCase: false }, isMutation: false }).error, null);
  assert.equal(c.call('executeSemanticCommand', { command: 'edit.copy', isMutation: false }).error, null);
  const rows = [
    [{ policyReadOnly: true, userRequestedReadOnly: false }, true],
    [{ policyReadOnly: false, userRequestedReadOnly: true }, true],
    [{ policyReadOnly: false, userRequestedReadOnly: false }, false],
  ];
  for (const [payload, readOnly] of rows) {
    assert.equal(c.call('initializeSession', payload).error, null);
    assert.equal(c.studio.readOnly, readOnly, JSON.stringify(payload));
    const reply = c.run('text.bold');
    assert.equal(code(reply), readOnly ? 'ERR_READONLY' : '', JSON.stringify(payload));
  }
  c.call('setReadOnly', { readOnly: true });
  assert.equal(code(c.run('review.replace', { replacement: 'x' })), 'ERR_READONLY');
  c.call('setReadOnly', { readOnly: false });
  assert.equal(c.run('review.replace', { replacement: 'ELL' }).error, null);
  assert.equal(c.studio.states.main.doc.textContent, 'HELLo');
});

test('a request whose work does not finish in time is answered once with a time-out', async () => {
  let finish;
  const c = canvas({ handlers: { exportDocx: () => new Promise((resolve) => (finish = resolve)) } });
  const { replies } = c.request('exportDocx', {});
  c.clock.advance(REPLY_BUDGET_MS - 1);
  assert.equal(replies().length, 0);
  c.clock.advance(1);
  assert.equal(replies().length, 1);
  assert.equal(code(replies()[0]), 'ERR_TIMEOUT');
  finish({ contentBase64: 'late' });
  await new Promise((resolve) => setImmediate(resolve));
  assert.equal(replies().length, 1);
  assert.ok(REPLY_BUDGET_MS < 10000);
});

test('asynchronous work that finishes in time gives its result; a failure gives its code', async () => {
  const c = canvas({
    handlers: {
      exportDocumentHtml: async () => ({ html: '<p>x</p>' }),
      importDocumentHtml: async () => {
        throw new Error('parser broke');
      },
    },
  });
  const ok = c.request('exportDocumentHtml', {});
  const bad = c.request('importDocumentHtml', { html: '' });
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(ok.replies()[0].result, { html: '<p>x</p>' });
  assert.equal(bad.replies()[0].error, 'ERR_INTERNAL: parser broke');
  c.clock.advance(REPLY_BUDGET_MS * 2);
  assert.equal(ok.replies().length + bad.replies().length, 2);
});

test('printDocument replies first and prints on a later turn', () => {
  const c = canvas();
  const reply = c.call('printDocument', {});
  assert.equal(reply.error, null);
  assert.equal(c.printed.length, 0);
  c.clock.advance(1);
  assert.equal(c.printed.length, 1);
});

test('the page address gives the session and the language', async () => {
  const { pageParameters, eventMessage } = await import('../src/transport.js');
  const rows = [
    ['?locale=ar&bridgeSession=sess_abc', { session: 'sess_abc', locale: 'ar' }],
    ['?bridgeSession=%20sess_abc%20', { session: 'sess_abc', locale: 'en' }],
    ['?locale=TR', { session: null, locale: 'tr' }],
    ['?bridgeSession=&locale=ku', { session: null, locale: 'ku' }],
    ['', { session: null, locale: 'en' }],
  ];
  for (const [search, expected] of rows) assert.deepEqual(pageParameters(search), expected, search);
  assert.deepEqual(Object.keys(eventMessage('sess_abc', 'bridgeReady', {})), ['channel', 'session', 'event', 'payload']);
});
