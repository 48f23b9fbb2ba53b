#!/usr/bin/env bash
# Installs Debian's chromium for the browser test of the web build (tests/web). Only for
# those who want that test: the default install and CI do without it, and the test then
# says it skipped.
set -euo pipefail
if command -v chromium >/dev/null; then exit 0; fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends chromium
