// Pictures the host puts into the document: kept inside it as data: images,
// in the formats the Word export writes, and small enough that a document
// holding a few still fits the 5 MB the server stores.
import { StudioError } from './errors.js';

export const PICTURE_LIMIT_BYTES = 2 * 1024 * 1024;
const PICTURE = /^data:image\/(png|jpeg|gif|bmp);base64,([A-Za-z0-9+/]+={0,2})$/;

/** The picture source as given, or an error saying what is wrong with it. */
export function checkedPicture(src) {
  const match = typeof src === 'string' ? PICTURE.exec(src) : null;
  if (!match) throw new StudioError('ERR_INVALID_ARGUMENT', 'src must be a PNG, JPEG, GIF or BMP picture as a data: image in Base64');
  const bytes = Math.floor((match[2].length * 3) / 4) - (match[2].endsWith('==') ? 2 : match[2].endsWith('=') ? 1 : 0);
  if (bytes > PICTURE_LIMIT_BYTES) throw new StudioError('ERR_PICTURE_TOO_LARGE', `${bytes} bytes; a picture may have at most ${PICTURE_LIMIT_BYTES}`);
  return src;
}
