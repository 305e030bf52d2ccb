// Entry of the bundle: reads the page address, connects to the host and
// mounts the studio; without a session it shows an error and posts nothing.
import { connect, findHost, pageParameters } from './transport.js';
import { isRightToLeft, textsFor } from './texts.js';
import { mountStudio } from './view/app.js';

function showError(text) {
  const box = document.createElement('div');
  box.className = 'nv-error-page';
  box.setAttribute('role', 'alert');
  box.textContent = text;
  document.body.replaceChildren(box);
}

function start() {
  const { session, locale } = pageParameters(window.location.search);
  const texts = textsFor(locale);
  document.documentElement.lang = locale;
  document.documentElement.dir = isRightToLeft(locale) ? 'rtl' : 'ltr';
  if (!session) return showError(texts.noSession);
  const host = findHost(window);
  if (!host) return showError(texts.noHost);
  let dispatch = () => {};
  const send = connect(host, (data) => dispatch(data));
  const assetHash = window.__NUVRA_BUILD__?.assetHash ?? '';
  const studio = mountStudio({ root: document.body, session, locale, assetHash, send });
  dispatch = studio.dispatch;
  studio.ready();
}

if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
else start();
