#!/usr/bin/env bash
# Runs a window test on a private X display with openbox, so that the
# window manager frames and places the test's windows.
# Usage: with_window_manager.sh TEST [ARGUMENTS...]
set -euo pipefail
source "$(dirname "$0")/../e2e/x_session.sh"
"$@"
