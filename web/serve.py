#!/usr/bin/python3
"""Serves the built page on localhost; a file with a .gz copy beside it goes out gzip-compressed to
browsers that accept that.

Usage: serve.py SITE_DIR PORT   (PORT 0 picks a free one; the port is printed as "serving PORT")
"""
import http.server
import os
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if (os.path.isfile(path) and os.path.isfile(packed)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            f = open(packed, "rb")
            try:
                self.send_response(200)
                self.send_header("Content-Type", self.guess_type(path))
                self.send_header("Content-Encoding", "gzip")
                self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
                self.end_headers()
                return f
            except BaseException:
                f.close()
                raise
        return super().send_head()

    def end_headers(self):
        # A rebuilt page is fetched again (the browser still revalidates rather than refetching all).
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *a, **kw: PageHandler(*a, directory=site, **kw)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print("serving %d" % server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
