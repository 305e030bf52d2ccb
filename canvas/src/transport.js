// The host's channel into the page: `window.nuvraStudioHost` (the desktop
// shim), or the same API under `window.chrome.webview`.
import { CHANNEL } from './constants.js';

export function findHost(win) {
  return win.nuvraStudioHost ?? win.chrome?.webview ?? null;
}

/** Reads the session and language from the page address; null session when absent. */
export function pageParameters(search) {
  const params = new URLSearchParams(search);
  const session = (params.get('bridgeSession') ?? '').trim();
  const locale = (params.get('locale') ?? 'en').trim().toLowerCase() || 'en';
  return { session: session || null, locale };
}

/** One outgoing event message. */
export function eventMessage(session, event, payload) {
  return { channel: CHANNEL, session, event, payload };
}

export function connect(host, onMessage) {
  host.addEventListener('message', (e) => onMessage(e && 'data' in e ? e.data : e));
  return (message) => host.postMessage(JSON.stringify(message));
}
