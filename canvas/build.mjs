// Builds the canvas bundle into a folder (default ../assets/document-studio):
// app.js (one minified IIFE for Chromium 102), app.css, index.html, fonts.css
// with the fonts and their licences, and build-info.js with the digest of all
// the other files. The same sources give the same bytes.
import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rm, writeFile, copyFile } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as esbuild from 'esbuild';

const here = path.dirname(fileURLToPath(import.meta.url));
const out = path.resolve(process.argv[2] ?? path.join(here, '..', 'assets', 'document-studio'));

/** The manifest the host hashes: "<sha256>  <relative path>\n" per file, sorted bytewise. */
export async function manifest(folder) {
  const files = [];
  const walk = async (dir) => {
    for (const entry of await readdir(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) await walk(full);
      else files.push(path.relative(folder, full).split(path.sep).join('/'));
    }
  };
  await walk(folder);
  const lines = [];
  for (const file of files.filter((f) => f !== 'build-info.js').sort((a, b) => Buffer.compare(Buffer.from(a), Buffer.from(b)))) {
    const hash = createHash('sha256').update(await readFile(path.join(folder, file))).digest('hex');
    lines.push(`${hash}  ${file}\n`);
  }
  return lines.join('');
}

export function digestOf(manifestText) {
  return `sha256:${createHash('sha256').update(manifestText, 'utf8').digest('hex')}`;
}

async function bundleScript() {
  const result = await esbuild.build({
    entryPoints: [path.join(here, 'src', 'main.js')],
    bundle: true,
    minify: true,
    format: 'iife',
    target: 'chrome102',
    legalComments: 'none',
    charset: 'utf8',
    write: false,
    metafile: true,
    logLevel: 'warning',
  });
  return { code: result.outputFiles[0].contents, inputs: Object.keys(result.metafile.inputs) };
}

/**
 * The licence of every npm package bundled into app.js, as licenses/<name>.txt
 * (a scoped name's slash becomes "__"), plus a list of names, versions and
 * licence kinds.
 */
async function packageLicences(inputs) {
  const names = new Set();
  for (const input of inputs) {
    const parts = input.split('/');
    const at = parts.lastIndexOf('node_modules');
    if (at < 0) continue;
    names.add(parts[at + 1].startsWith('@') ? `${parts[at + 1]}/${parts[at + 2]}` : parts[at + 1]);
  }
  const files = [];
  const list = [];
  for (const name of [...names].sort()) {
    const dir = path.join(here, 'node_modules', ...name.split('/'));
    const pkg = JSON.parse(await readFile(path.join(dir, 'package.json'), 'utf8'));
    const licence = (await readdir(dir)).filter((f) => /^(licen[cs]e|copying)/i.test(f)).sort()[0];
    const file = `${name.replace('/', '__')}.txt`;
    const text = licence ? await readFile(path.join(dir, licence), 'utf8') : `${name} ${pkg.version}: ${pkg.license ?? 'no licence file'}\n`;
    files.push([file, text]);
    list.push(`${name} ${pkg.version} ${pkg.license ?? ''} ${file}`.trim());
  }
  return { files, list: `${list.join('\n')}\n` };
}

async function fontFiles() {
  const config = JSON.parse(await readFile(path.join(here, 'fonts', 'fonts.json'), 'utf8'));
  const copies = []; // [source, bundle name]
  const css = [];
  const face = (family, weight, file, range) =>
    `@font-face{font-family:"${family}";font-style:normal;font-weight:${weight};font-display:block;src:url(fonts/${file})${range ? `;unicode-range:${range}` : ''}}\n`;
  for (const entry of config.families) {
    const names = [entry.family, ...entry.aliases];
    const slug = entry.family.toLowerCase().replace(/\s+/g, '-');
    if (entry.files) {
      for (const [weight, file] of Object.entries(entry.files)) {
        copies.push([path.join(here, 'fonts', file), file]);
        for (const name of names) css.push(face(name, weight, file));
      }
      copies.push([path.join(here, 'fonts', entry.license), `${slug}-LICENSE.txt`]);
      continue;
    }
    const pkg = path.join(here, 'node_modules', ...entry.package.split('/'));
    for (const weight of config.weights) {
      const text = await readFile(path.join(pkg, `${weight}.css`), 'utf8');
      for (const block of text.matchAll(/\/\* (\S+) \*\/\s*@font-face \{([^}]*)\}/g)) {
        const [, id, body] = block;
        const subset = entry.subsets.find((s) => id === `${path.basename(pkg)}-${s}-${weight}-normal`);
        if (!subset) continue;
        const file = `${id}.woff2`;
        const range = /unicode-range:\s*([^;]+);/.exec(body)?.[1];
        copies.push([path.join(pkg, 'files', file), file]);
        for (const name of names) css.push(face(name, weight, file, range));
      }
    }
    copies.push([path.join(pkg, 'LICENSE'), `${slug}-LICENSE.txt`]);
  }
  return { copies, css: css.join('') };
}

async function build() {
  await rm(out, { recursive: true, force: true });
  await mkdir(path.join(out, 'fonts'), { recursive: true });
  const script = await bundleScript();
  await writeFile(path.join(out, 'app.js'), script.code);
  const licences = await packageLicences(script.inputs);
  await mkdir(path.join(out, 'licenses'), { recursive: true });
  for (const [file, text] of licences.files) await writeFile(path.join(out, 'licenses', file), text);
  await writeFile(path.join(out, 'licenses', 'packages.txt'), licences.list);
  const css = await esbuild.transform(await readFile(path.join(here, 'static', 'app.css'), 'utf8'), { loader: 'css', minify: true, target: 'chrome102' });
  await writeFile(path.join(out, 'app.css'), css.code);
  await copyFile(path.join(here, 'static', 'index.html'), path.join(out, 'index.html'));
  const fonts = await fontFiles();
  const seen = new Set();
  for (const [source, name] of fonts.copies) {
    if (seen.has(name)) continue;
    seen.add(name);
    await copyFile(source, path.join(out, 'fonts', name));
  }
  await writeFile(path.join(out, 'fonts.css'), fonts.css);
  const digest = digestOf(await manifest(out));
  await writeFile(path.join(out, 'build-info.js'), `window.__NUVRA_BUILD__ = ${JSON.stringify({ assetHash: digest })};\n`);
  console.log(`canvas bundle ${digest} in ${out}`);
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) await build();
