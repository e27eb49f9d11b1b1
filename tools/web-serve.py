#!/usr/bin/env python3
"""Serves the browser build with its precompressed files, as a phone would get them.

A request for game.wasm gets game.wasm.br or game.wasm.gz when the browser takes that encoding.
With RD_WEB_SERVE_LOG set, each response's path and body size is appended to that file as a
line (what the page's test counts as downloaded).
"""

import argparse
import functools
import http.server
import os
import threading

TYPES = {".wasm": "application/wasm", ".webmanifest": "application/manifest+json", ".data": "application/octet-stream",
         ".js": "text/javascript", ".html": "text/html; charset=utf-8", ".svg": "image/svg+xml", ".png": "image/png"}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
TRANSFERS = threading.Lock()


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        chosen, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, name
                break
        body = open(chosen, "rb")
        size = os.fstat(body.fileno()).st_size
        self.note_transfer(size)
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(size))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        # The offline worker keeps the files; the server always answers with the newest build.
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return body

    def note_transfer(self, size):
        log = os.environ.get("RD_WEB_SERVE_LOG")
        if not log:
            return
        with TRANSFERS, open(log, "a", encoding="utf-8") as out:
            out.write(f"{self.path} {size}\n")

    def log_message(self, format, *args):
        if os.environ.get("RD_WEB_SERVE_QUIET") != "1":
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("host")
    parser.add_argument("port", type=int, help="0 for any free port")
    args = parser.parse_args()
    folder, host, port = args.folder, args.host, args.port
    server = http.server.ThreadingHTTPServer((host, port), functools.partial(Handler, directory=folder))
    print(f"web: serving {folder} on http://{host}:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
