import test from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { canvas } from './support/harness.mjs';
import { fixture, repoRoot } from './support/fixtures.mjs';
import { handshakeRefusal } from './support/strict.mjs';
import { COMMANDS } from '../src/commands.js';
import { digestOf, manifest } from '../build.mjs';

const bundle = path.join(repoRoot, 'assets', 'document-studio');

test('the handshake gives the pinned identity, the executed commands and no capabilities', () => {
  const hash = `sha256:${'0f'.repeat(32)}`;
  const c = canvas({ assetHash: hash });
  const { result, error } = c.call('describeCapabilities');
  assert.equal(error, null);
  assert.equal(handshakeRefusal(result), null);
  const pinned = fixture('capability-handshake.json').base;
  for (const key of ['engineVersion', 'engineBuildId', 'protocolVersion', 'registryVersion']) assert.equal(result[key], pinned[key], key);
  assert.equal(result.assetHash, hash);
  assert.equal('capabilities' in result, false);
  assert.deepEqual(result.supportedSemanticCommands, Object.keys(COMMANDS));
  // Picture and Change Picture, and the borders, are served, so the ribbon shows them.
  for (const id of ['insert.image', 'image.replace', 'table.borderColor']) assert.ok(result.supportedSemanticCommands.includes(id), id);
  // Every command listed is one the host's catalogue knows.
  const known = new Set(pinned.supportedSemanticCommands);
  for (const id of result.supportedSemanticCommands) assert.ok(known.has(id), id);
});

test('every listed command is executed, none answers unsupported', () => {
  const c = canvas();
  c.call('initializeSession', { policyReadOnly: false, userRequestedReadOnly: false });
  for (const id of Object.keys(COMMANDS)) {
    const reply = c.call('executeSemanticCommand', { command: id, args: {}, isMutation: COMMANDS[id].mutation });
    assert.notEqual((reply.error ?? '').split(':')[0], 'ERR_UNSUPPORTED_COMMAND', id);
  }
});

test('the committed bundle carries the digest of its own files', () => {
  const info = readFileSync(path.join(bundle, 'build-info.js'), 'utf8');
  const match = /"assetHash":"(sha256:[0-9a-f]{64})"/.exec(info);
  assert.ok(match, info);
  return manifest(bundle).then((text) => {
    assert.ok(text.includes('  index.html\n'));
    assert.equal(text.includes('build-info.js'), false);
    assert.equal(digestOf(text), match[1]);
  });
});

test('the digest is the one the C++ reader computes for the fixture folder', async () => {
  const folder = path.join(repoRoot, 'testing', 'fixtures', 'document-studio', 'asset-bundle');
  const text = await manifest(folder);
  assert.equal(text, readFileSync(`${folder}.manifest`, 'utf8'));
  assert.equal(digestOf(text), `sha256:${readFileSync(`${folder}.digest`, 'utf8').trim()}`);
});
