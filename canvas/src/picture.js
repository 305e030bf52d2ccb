// Pictures the host puts into the document: kept inside it as data: images,
// in the formats the Word export writes, and small enough that a document
// holding a few still fits the 5 MB the server stores.
import { StudioError } from './errors.js';

export const PICTURE_LIMIT_BYTES = 2 * 1024 * 1024;
// What the pictures of one document may take, as the Base64 text saved: the
// server stores 5 MiB of a document, and the rest of it needs some room too.
export const DOCUMENT_PICTURES_LIMIT_CHARS = 4.5 * 1024 * 1024;
const PICTURE = /^data:image\/(png|jpeg|gif|bmp);base64,([A-Za-z0-9+/]+={0,2})$/;

/** The picture source as given, or an error saying what is wrong with it. */
export function checkedPicture(src) {
  const match = typeof src === 'string' ? PICTURE.exec(src) : null;
  if (!match) throw new StudioError('ERR_INVALID_ARGUMENT', 'src must be a PNG, JPEG, GIF or BMP picture as a data: image in Base64');
  const bytes = Math.floor((match[2].length * 3) / 4) - (match[2].endsWith('==') ? 2 : match[2].endsWith('=') ? 1 : 0);
  if (bytes > PICTURE_LIMIT_BYTES) throw new StudioError('ERR_PICTURE_TOO_LARGE', `${bytes} bytes; a picture may have at most ${PICTURE_LIMIT_BYTES}`);
  return src;
}

/**
 * Refuses a picture that would take the document's pictures (in every zone)
 * past what a saved document may hold; `replaced` is the source it takes the
 * place of, when it replaces one.
 */
export function checkRoomFor(states, src, replaced = '') {
  let taken = 0;
  for (const state of Object.values(states)) {
    state.doc.descendants((node) => {
      if (node.type.name === 'image' && typeof node.attrs.src === 'string') taken += node.attrs.src.length;
    });
  }
  const after = taken - replaced.length + src.length;
  if (after > DOCUMENT_PICTURES_LIMIT_CHARS) {
    throw new StudioError('ERR_DOCUMENT_TOO_LARGE', `the document's pictures would take ${after} characters; a document may hold ${DOCUMENT_PICTURES_LIMIT_CHARS}`);
  }
}
