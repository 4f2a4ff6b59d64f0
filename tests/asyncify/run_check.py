#!/usr/bin/env python3
"""Runs the check builds of the program in headless Chromium through the paths
on which they wait (check.js), and compares the functions on the waiting stacks
with the program's Asyncify list: a run that traps (a function the list leaves
out) fails, and so does an entry of the list that no waiting stack has."""

import argparse
import http.server
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading

FRAME = re.compile(r"^\s*at (.+?) \([^()]*wasm-function\[\d+\][^()]*\)\s*$")


def serve(directory, results):
    class Handler(http.server.SimpleHTTPRequestHandler):
        def __init__(self, *args, **kwargs):
            super().__init__(*args, directory=directory, **kwargs)

        def do_POST(self):
            body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            self.send_response(204)
            self.end_headers()
            result = json.loads(body)
            results.setdefault(result["variant"], result)
            results["arrived"].set()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def run_variant(chromium, port, variant, results):
    with tempfile.TemporaryDirectory() as profile:
        browser = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
             f"--user-data-dir={profile}", f"http://127.0.0.1:{port}/check.html?variant={variant}"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            while variant not in results:
                results["arrived"].clear()
                if not results["arrived"].wait(120) and variant not in results:
                    return {"variant": variant, "outcome": "fail", "failures": ["no result from the page"],
                            "waitStacks": []}
        finally:
            os.killpg(browser.pid, signal.SIGKILL)
            browser.wait()
    return results[variant]


def pattern(entry):
    return re.compile("^" + ".*".join(re.escape(part) for part in entry.split("*")) + "$")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--chromium", required=True)
    parser.add_argument("--directory", required=True)
    parser.add_argument("--list", required=True)
    parser.add_argument("variants", nargs="+")
    args = parser.parse_args()

    entries = [line.strip() for line in open(args.list, encoding="utf-8") if line.strip()]
    results = {"arrived": threading.Event()}
    server = serve(args.directory, results)
    failed = False
    on_stacks = set()
    try:
        for variant in args.variants:
            result = run_variant(args.chromium, server.server_address[1], variant, results)
            if result["outcome"] != "pass":
                failed = True
                print(f"{variant}: FAILED", *result["failures"], sep="\n  ")
            else:
                print(f"{variant}: got through {len(result['waitStacks'])} waits")
            for stack in result["waitStacks"]:
                on_stacks.update(m.group(1) for m in map(FRAME.match, stack.splitlines()) if m)
    finally:
        server.shutdown()

    unlisted = sorted(name for name in on_stacks if not any(pattern(e).match(name) for e in entries))
    unused = [e for e in entries if not any(pattern(e).match(name) for name in on_stacks)]
    for name in unlisted:
        print(f"on a waiting stack, not in the list: {name}")
    for entry in unused:
        print(f"in the list, on no waiting stack: {entry}")
    if failed or unlisted or unused:
        print("The functions on the waiting stacks:", *sorted(on_stacks), sep="\n  ")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
