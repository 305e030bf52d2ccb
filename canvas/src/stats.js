// The documentStats payload (without seq). Counts cover the body.
import { pageSize, resolveLayout } from './layout.js';

const WORD = /[\p{L}\p{N}\p{M}]+(?:['’.-][\p{L}\p{N}\p{M}]+)*/gu;

export function countWords(text) {
  return (text.match(WORD) || []).length;
}

export function countCharacters(text) {
  return [...text.replace(/\s/g, '')].length;
}

export function statsPayload(studio) {
  const main = studio.states.main;
  const all = main.doc.textBetween(0, main.doc.content.size, '\n', ' ');
  const state = studio.state;
  const selected = state.doc.textBetween(state.selection.from, state.selection.to, '\n', ' ');
  const size = pageSize(resolveLayout(studio.layout));
  const pages = Math.max(1, studio.pages.count);
  return {
    pages,
    page: Math.min(pages, Math.max(1, studio.pages.current)),
    words: countWords(all),
    characters: countCharacters(all),
    selectedWords: countWords(selected),
    selectedCharacters: countCharacters(selected),
    zoomPercent: Math.min(1000, Math.max(10, Math.round(studio.view.zoom * 100))),
    paperWidth: Math.round(size.width),
    paperHeight: Math.round(size.height),
  };
}
