// Requests from the host and their replies. Every request of this session is
// answered exactly once, within the reply budget; messages of another channel
// or session get nothing.
import { CHANNEL, REPLY_BUDGET_MS } from './constants.js';
import { StudioError } from './errors.js';
import { systemClock } from './events.js';

/** The 20 actions the host may send. */
export const ACTIONS = [
  'initializeSession',
  'describeCapabilities',
  'executeSemanticCommand',
  'snapshot',
  'load',
  'setReadOnly',
  'insertContent',
  'testReconciliation',
  'insertReportObject',
  'removeReportObject',
  'moveReportObject',
  'describeChart',
  'exportDocumentHtml',
  'importDocumentHtml',
  'exportDocx',
  'importDocx',
  'updateReportObjectBinding',
  'previewReportBindings',
  'exitPreviewMode',
  'printDocument',
];

/** Decodes one host message: JSON text or an object; anything else is null. */
export function decodeMessage(data) {
  let message = data;
  if (typeof data === 'string') {
    try {
      message = JSON.parse(data);
    } catch {
      return null;
    }
  }
  return message !== null && typeof message === 'object' && !Array.isArray(message) ? message : null;
}

function errorText(error) {
  if (error instanceof StudioError) return error.message;
  return `ERR_INTERNAL: ${error && error.message ? error.message : String(error)}`;
}

/**
 * @param {{ session: string,
 *           send: (message: object) => void,
 *           handlers: Record<string, (payload: any) => any>,
 *           clock?: typeof systemClock, afterReply?: () => void }} options
 * `handlers` holds the actions this canvas serves; the rest of the allow-list
 * is answered with ERR_UNSUPPORTED_ACTION. `afterReply` runs after each reply
 * is sent (events a request caused go out behind its reply).
 */
export function createDispatcher({ session, send, handlers, clock = systemClock, afterReply = () => {} }) {
  const reply = (requestId, result, error) => {
    send({ channel: CHANNEL, session, requestId, result: error ? null : result ?? {}, error: error ?? null });
    afterReply();
  };

  return function dispatch(data) {
    const message = decodeMessage(data);
    if (!message || message.channel !== CHANNEL || message.session !== session) return false;
    const { requestId, action, payload } = message;
    if (typeof requestId !== 'string' || requestId === '') return false;

    let answered = false;
    const answer = (result, error) => {
      if (answered) return;
      answered = true;
      clock.clearTimeout(timer);
      reply(requestId, result, error);
    };
    const timer = clock.setTimeout(() => answer(null, `ERR_TIMEOUT: "${action}" took too long`), REPLY_BUDGET_MS);

    try {
      if (!ACTIONS.includes(action)) throw new StudioError('ERR_UNKNOWN_ACTION', `"${String(action)}" is not an action of this protocol`);
      const handler = Object.hasOwn(handlers, action) ? handlers[action] : null;
      if (!handler) throw new StudioError('ERR_UNSUPPORTED_ACTION', `"${action}" is not served by this canvas`);
      if (payload !== undefined && (payload === null || typeof payload !== 'object' || Array.isArray(payload))) {
        throw new StudioError('ERR_INVALID_PAYLOAD', 'the payload must be an object');
      }
      const outcome = handler(payload ?? {});
      if (outcome && typeof outcome.then === 'function') {
        outcome.then(
          (result) => answer(result, null),
          (error) => answer(null, errorText(error)),
        );
      } else {
        answer(outcome, null);
      }
    } catch (error) {
      answer(null, errorText(error));
    }
    return true;
  };
}
