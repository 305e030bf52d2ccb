/** A refusal the canvas answers with: an upper-case code, then the detail. */
export class StudioError extends Error {
  constructor(code, detail) {
    super(detail ? `${code}: ${detail}` : code);
    this.code = code;
  }
}
