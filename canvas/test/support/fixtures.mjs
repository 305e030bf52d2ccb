import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '..', '..', '..');

/** The raw text of a shared fixture (the C++ tests read the same files). */
export function fixtureText(name) {
  return readFileSync(path.join(repoRoot, 'testing', 'fixtures', 'document-studio', name), 'utf8');
}

export function fixture(name) {
  return JSON.parse(fixtureText(name));
}

/** base with row.set put in and row.remove taken out, as the fixtures describe variants. */
export function patched(base, row) {
  const out = structuredClone(base);
  for (const [key, value] of Object.entries(row.set ?? {})) out[key] = value;
  for (const key of row.remove ?? []) delete out[key];
  return out;
}

/**
 * Names of cases whose text writes a whole number with a fraction (2.0):
 * JSON.parse reads those as integers, so a reader in JavaScript cannot tell.
 */
export function casesWithWholeReals(text) {
  const names = new Set();
  const parts = text.split(/"name":\s*/).slice(1);
  for (const part of parts) {
    const name = JSON.parse(part.slice(0, part.indexOf('"', 1) + 1));
    const body = part.slice(0, part.search(/\n\s*\}\s*,?\s*\n\s*\{|$/));
    if (/[:\[,\s]-?\d+\.0+\b(?!\d)/.test(body)) names.add(name);
  }
  return names;
}
