// A static server for build/web on 127.0.0.1, as a host would serve it: the right MIME types (.wasm as
// application/wasm) and gzip for the clients that take it. Used by scripts/serve-web.sh and the tests.
//   node serve.mjs FOLDER [PORT]      prints the address once it listens
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {gzipSync} from "node:zlib";
import {extname, join, normalize, resolve} from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
  ".json": "application/json", ".txt": "text/plain; charset=utf-8",
};

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const zipped = new Map();
  const server = createServer(async (req, res) => {
    let path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    if (!file.startsWith(root + "/")) return res.writeHead(403).end();
    try {
      if (!(await stat(file)).isFile()) throw new Error("not a file");
      let body = await readFile(file);
      const headers = {"Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-cache"};
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        if (!zipped.has(file)) zipped.set(file, gzipSync(body, {level: 9}));
        body = zipped.get(file);
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers).end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ok) => server.listen(port, "127.0.0.1", () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const server = await serve(process.argv[2] || "build/web", Number(process.argv[3] || 8080));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
