# Sourced by the browser build's test and bench: Chromium, puppeteer-core from npm (installed
# once into the cache, pinned by web/test/package-lock.json) and the built page served on
# 127.0.0.1.
web_page_tools() {  # installs Chromium, and npm where no Node.js brought its own
  tools/setup.sh chromium
  command -v npm >/dev/null || tools/setup.sh npm
}

web_page_modules() {  # prints the node_modules folder
  local key dir
  key="$(cat web/test/package.json web/test/package-lock.json | sha256sum | cut -c1-16)"
  dir="${XDG_CACHE_HOME:-$HOME/.cache}/rookie-designer-web/npm-$key"
  mkdir -p "$(dirname "$dir")"
  (
    # Two checkouts testing at once share the folder: the second waits and finds it there.
    flock 9
    [ -f "$dir/.complete" ] && exit 0
    rm -rf "$dir"
    mkdir -p "$dir"
    cp web/test/package.json web/test/package-lock.json "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund --silent >&2) || { echo "web: cannot install puppeteer-core" >&2; exit 1; }
    touch "$dir/.complete"
  ) 9>"$dir.lock" || return 1
  echo "$dir/node_modules"
}

# Starts the server on a free port; sets web_url and web_server_pid, and exports
# RD_WEB_SERVE_LOG, the file where the server notes each response (the page's test reads it).
web_page_serve() {
  local log
  log="$(mktemp)"
  RD_WEB_SERVE_LOG="$(mktemp)"
  export RD_WEB_SERVE_LOG
  RD_WEB_SERVE_QUIET=1 python3 tools/web-serve.py build/web 127.0.0.1 0 >"$log" 2>&1 &
  web_server_pid=$!
  for _ in $(seq 100); do
    web_url="$(grep -o 'http://[^ ]*' "$log" || true)"
    [ -n "$web_url" ] && break
    sleep 0.1
  done
  rm -f "$log"
  [ -n "$web_url" ] || { echo "web: the page server did not start" >&2; return 1; }
  trap 'kill "$web_server_pid" 2>/dev/null || true; rm -f "$RD_WEB_SERVE_LOG"' EXIT
}
