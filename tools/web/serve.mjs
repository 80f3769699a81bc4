// A static file server for the browser game on 127.0.0.1, with gzip as a web host would send it.
//     node tools/web/serve.mjs [FOLDER] [PORT]     (PORT 0: any free port)
// Prints the address once it listens. Also imported by the test and the benchmark.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.svg': 'image/svg+xml',
};
const compressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.json', '.webmanifest', '.svg']);

// Resolves with { server, url }. Every response is counted in `sent` (bytes on the wire by path).
export function serve(folder, port = 0, host = '127.0.0.1') {
  const root = path.resolve(folder);
  const gzipped = new Map();  // path -> { mtime, body }
  const sent = new Map();
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch (e) {
      res.writeHead(400).end('bad request');  // a malformed address ends this request only
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) { res.writeHead(403).end(); return; }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) { res.writeHead(404).end('not found'); return; }
      const ext = path.extname(file);
      // Always asked again (the service worker decides what is kept), and answered "not modified"
      // when the asker has this version.
      const etag = `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
      const headers = { 'Content-Type': types[ext] || 'application/octet-stream', 'Cache-Control': 'no-cache', ETag: etag };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
      }
      let body = fs.readFileSync(file);
      if (compressible.has(ext) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        const cached = gzipped.get(file);
        if (cached && cached.mtime === stat.mtimeMs) body = cached.body;
        else {
          const raw = body;
          body = zlib.gzipSync(raw, { level: 9 });
          gzipped.set(file, { mtime: stat.mtimeMs, body });
        }
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      sent.set(name, (sent.get(name) || 0) + body.length);
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    });
  });
  return new Promise((resolve) => {
    server.listen(port, host, () => resolve({ server, sent, url: `http://${host}:${server.address().port}/` }));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const folder = process.argv[2] || 'build/web/site';
  if (!fs.existsSync(path.join(folder, 'index.html'))) {
    console.error(`serve: no game in ${folder}; build it with tools/web/build.sh`);
    process.exit(1);
  }
  const { url } = await serve(folder, Number(process.argv[3] || 8080));
  console.log(`KIVO is served at ${url} (Ctrl+C stops)`);
}
