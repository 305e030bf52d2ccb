import { ENGINE_BUILD_ID, ENGINE_VERSION, PROTOCOL_VERSION, REGISTRY_VERSION } from './constants.js';
import { COMMANDS } from './commands.js';

/**
 * The describeCapabilities reply: the five pinned strings and every command
 * this canvas executes. No `capabilities` map: the host derives it.
 * @param {string} assetHash "sha256:" and the bundle's digest, from build-info.js
 */
export function handshake(assetHash) {
  return {
    engineVersion: ENGINE_VERSION,
    engineBuildId: ENGINE_BUILD_ID,
    assetHash,
    protocolVersion: PROTOCOL_VERSION,
    registryVersion: REGISTRY_VERSION,
    supportedSemanticCommands: Object.keys(COMMANDS),
    features: { pageLayer: true, headerFooterZones: true, tables: true, reportObjects: true, importExport: true, preview: true },
  };
}
